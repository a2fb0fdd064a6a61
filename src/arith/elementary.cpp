// elementary: sin, cos, tan, exp, ln, log10, asin, acos, atan from IEEE +, -,
// *, /, sqrt and the exact floor, frexp, ldexp, fabs only. Each function
// reduces its argument exactly (or to about 2^-150), evaluates a series in
// double-double (about 106 bits) and rounds once; a quick long double phase in
// front (at the end of this file) answers whenever its error bound shows the
// same rounding. ISO C++ mode (no GNU extensions) keeps -ffp-contract off, so
// no a*b+c is fused behind our back.
#include "arith/elementary.hpp"

#include "arith/double_double.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace hoshikaze {
namespace {

using namespace double_double;  // NOLINT(google-build-using-namespace)

// For x >= 0. One Newton step from the hardware root gives the correctly
// rounded root as hi; lo is then taken from hi alone, so that the result does
// not depend on the last bit of the platform's sqrt.
DoubleDouble square_root(DoubleDouble x) {
  if (x.hi <= 0.0)
    return {0.0, 0.0};
  const double first = std::sqrt(x.hi);
  const double hi = first + subtract(x, two_product(first, first)).hi / (2.0 * first);
  return quick_two_sum(hi, subtract(x, two_product(hi, hi)).hi / (2.0 * hi));
}

// x + y where no leading bits cancel (|y| at most about half |x|, as between the
// terms of the series below): cheaper than add, and as accurate there.
constexpr DoubleDouble add_without_cancellation(DoubleDouble x, DoubleDouble y) {
  DoubleDouble s = two_sum(x.hi, y.hi);
  s.lo += x.lo + y.lo;
  return quick_two_sum(s.hi, s.lo);
}

// c[0] + c[1] t + c[2] t^2 + ... by Horner's rule. The terms from c[exact_terms]
// on are below 2^-52 of the sum and are summed in plain double, the rest in
// double-double.
template <std::size_t N>
DoubleDouble polynomial(const std::array<DoubleDouble, N>& c, std::size_t exact_terms,
                        DoubleDouble t) {
  double tail = c[N - 1].hi;
  for (std::size_t i = N - 1; i-- > exact_terms;) {
    tail = tail * t.hi + c[i].hi;
  }
  DoubleDouble sum = dd(tail);
  for (std::size_t i = exact_terms; i-- > 0;) {
    sum = add_without_cancellation(c[i], multiply(sum, t));
  }
  return sum;
}

// Series coefficients, made by the compiler with the operations above (GCC folds
// IEEE arithmetic exactly as the machine does): 1/n! for n = first, first +
// step, ..., each from the last by division; and 1/(2n+1).
template <std::size_t N>
constexpr std::array<DoubleDouble, N> inverse_factorials(int first, int step) {
  std::array<DoubleDouble, N> c{};
  DoubleDouble value{1.0, 0.0};  // 1/n!
  int n = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const int wanted = first + step * static_cast<int>(i);
    while (n < wanted) {
      ++n;
      value = divide(value, dd(static_cast<double>(n)));
    }
    c[i] = value;
  }
  return c;
}

template <std::size_t N>
constexpr std::array<DoubleDouble, N> inverse_odd_numbers() {
  std::array<DoubleDouble, N> c{};
  for (std::size_t i = 0; i < N; ++i) {
    c[i] = divide(dd(1.0), dd(static_cast<double>(2 * i + 1)));
  }
  return c;
}

// Constants, each the nearest double-double to its exact value (printed with
// mpmath at 2000 bits).
constexpr DoubleDouble pi_over_2{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DoubleDouble pi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

double round_to_double(DoubleDouble x) {
  return x.hi + x.lo;
}

// ---------------------------------------------------------------------------
// sin, cos, tan. x = k (pi/2) + r with |r| <= pi/4 (a little more when the
// estimate of k is one off), then sin r or cos r by its Taylor series, the sign
// and the choice by k mod 4.

struct Reduced {
  DoubleDouble r;
  unsigned quadrant;  // k mod 4
};

// Cody and Waite's reduction for 0 <= x < 2^20 (so k < 2^20): pi/2 in five
// parts, the first three of 33 bits or fewer so that k times each is exact
// (mpmath: pi/2 truncated to 33 bits, the rest truncated likewise, then the two
// nearest doubles to what remains); about 200 bits of pi/2 in all, against the
// 2^-61 that a double can come to a multiple of pi/2.
constexpr double moderate_limit = 0x1p20;
constexpr double two_over_pi = 0x1.45f306dc9c883p-1;  // 2/pi, nearest double
constexpr double pi_over_2_part1 = 0x1.921fb54400000p+0;
constexpr double pi_over_2_part2 = 0x1.0b4611a600000p-34;
constexpr double pi_over_2_part3 = 0x1.3198a2e000000p-69;
constexpr double pi_over_2_part4 = 0x1.b839a252049c1p-104;
constexpr double pi_over_2_part5 = 0x1.14cf98e804178p-160;

Reduced reduce_moderate(double x) {
  const double k = std::floor(x * two_over_pi + 0.5);
  const double t = x - k * pi_over_2_part1;  // exact: k * part1 is, and x is near it
  DoubleDouble r = two_sum(t, -k * pi_over_2_part2);
  r = add(r, dd(-k * pi_over_2_part3));
  r = subtract(r, two_product(k, pi_over_2_part4));
  r = add(r, dd(-k * pi_over_2_part5));
  return {r, static_cast<unsigned>(k) & 3U};
}

// 2/pi in 24-bit digits after the point: 2/pi = sum of two_over_pi_digits[i] *
// 2^(-24 (i + 1)) (mpmath at 2000 bits), 1536 bits, enough for the largest double.
constexpr std::uint32_t two_over_pi_digits[] = {
    0xa2f983, 0x6e4e44, 0x1529fc, 0x2757d1, 0xf534dd, 0xc0db62, 0x95993c, 0x439041,
    0xfe5163, 0xabdebb, 0xc561b7, 0x246e3a, 0x424dd2, 0xe00649, 0x2eea09, 0xd1921c,
    0xfe1deb, 0x1cb129, 0xa73ee8, 0x8235f5, 0x2ebb44, 0x84e99c, 0x7026b4, 0x5f7e41,
    0x3991d6, 0x398353, 0x39f49c, 0x845f8b, 0xbdf928, 0x3b1ff8, 0x97ffde, 0x05980f,
    0xef2f11, 0x8b5a0a, 0x6d1f6d, 0x367ecf, 0x27cb09, 0xb74f46, 0x3f669e, 0x5fea2d,
    0x7527ba, 0xc7ebe5, 0xf17b3d, 0x0739f7, 0x8a5292, 0xea6bfb, 0x5fb11f, 0x8d5d08,
    0x560330, 0x46fc7b, 0x6babf0, 0xcfbc20, 0x9af436, 0x1da9e3, 0x91615e, 0xe61b08,
    0x659985, 0x5f14a0, 0x68408d, 0xffd880, 0x4d7327, 0x310606, 0x1556ca, 0x73a8c9};
constexpr int digit_count = static_cast<int>(std::size(two_over_pi_digits));
constexpr std::uint64_t digit_mask = 0xffffff;

// The digits of x * 2/pi kept: the integer part mod 4 and nine digits (216 bits)
// after the point, enough for the 61 zero bits that can follow the point and
// 106 more. Carries from the digits dropped below come to under 2^-200.
constexpr int fraction_digits = 9;

// Payne and Hanek's reduction for x >= 2^20, in exact integer arithmetic: x =
// m 2^e with m a 53-bit integer, and only the digits of 2/pi that can reach the
// integer part mod 4 or the first 216 bits of the fraction are multiplied.
Reduced reduce_large(double x) {
  int exponent = 0;
  const double mantissa = std::frexp(x, &exponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  const int e = exponent - 53;                              // x = m 2^e, e >= -32 here
  const int e_digits = e >= 0 ? e / 24 : -((23 - e) / 24);  // floor(e / 24)
  const int shift = e - 24 * e_digits;                      // 0..23
  // m 2^shift in four 24-bit limbs, least significant first.
  const std::uint64_t limbs[4] = {(m << shift) & digit_mask, (m >> (24 - shift)) & digit_mask,
                                  (m >> (48 - shift)) & digit_mask,
                                  shift > 8 ? (m >> (72 - shift)) & digit_mask : 0};

  // x 2/pi = sum over j of sum[j] 2^(-24 j); j < 0 are multiples of 4 and dropped.
  std::uint64_t sum[fraction_digits + 1] = {};
  for (int j = 0; j <= fraction_digits; ++j) {
    for (int limb = 0; limb < 4; ++limb) {
      const int digit = j + limb + e_digits;  // 1-based index into 2/pi's digits
      if (digit >= 1 && digit <= digit_count)
        sum[j] += limbs[limb] * two_over_pi_digits[digit - 1];
    }
  }
  for (int j = fraction_digits; j > 0; --j) {
    sum[j - 1] += sum[j] >> 24;
    sum[j] &= digit_mask;
  }
  auto quadrant = static_cast<unsigned>(sum[0] & 3);

  // A fraction of a half or more belongs to the next quadrant: take 1 - fraction,
  // by the digits' complement, and negate at the end.
  const bool upper_half = (sum[1] & 0x800000) != 0;
  if (upper_half) {
    quadrant = (quadrant + 1) & 3U;
    std::uint64_t carry = 1;
    for (int j = fraction_digits; j > 0; --j) {
      const std::uint64_t complement = (digit_mask - sum[j]) + carry;
      sum[j] = complement & digit_mask;
      carry = complement >> 24;
    }
  }
  int first = 1;
  while (first < fraction_digits && sum[first] == 0) {
    ++first;
  }
  const int last = first + 6 < fraction_digits ? first + 6 : fraction_digits;
  DoubleDouble fraction{0.0, 0.0};
  for (int j = last; j >= first; --j) {
    fraction = add(fraction, dd(std::ldexp(static_cast<double>(sum[j]), -24 * j)));
  }
  if (upper_half)
    fraction = negate(fraction);
  return {multiply(fraction, pi_over_2), quadrant};
}

Reduced reduce(double x) {  // x >= 0, finite
  return x < moderate_limit ? reduce_moderate(x) : reduce_large(x);
}

// sin r = r (1 - r^2/3! + r^4/5! - ...) and cos r = 1 - r^2/2! + r^4/4! - ...;
// at |r| = 0.8 the first terms left out, r^32/32! and r^33/33!, are below
// 2^-120, and from r^16/17! and r^18/18! on the terms are below 2^-52.
constexpr auto sine_coefficients = inverse_factorials<16>(1, 2);
constexpr auto cosine_coefficients = inverse_factorials<16>(0, 2);
constexpr std::size_t sine_exact_terms = 8;
constexpr std::size_t cosine_exact_terms = 9;

DoubleDouble sine_of_reduced(DoubleDouble r) {
  return multiply(r, polynomial(sine_coefficients, sine_exact_terms, negate(multiply(r, r))));
}

DoubleDouble cosine_of_reduced(DoubleDouble r) {
  return polynomial(cosine_coefficients, cosine_exact_terms, negate(multiply(r, r)));
}

// Below these, sin x and asin x (next term x^3/6) round to x, and so do tan x
// and atan x (x^3/3), and cos x (x^2/2) to 1: the next term is under half an ulp.
constexpr double wide_identity_limit = 0x1p-26;
constexpr double narrow_identity_limit = 0x1p-27;

}  // namespace

double accurate::sine(double x) {
  if (std::fabs(x) < wide_identity_limit)
    return x;  // keeps the sign of zero
  if (!std::isfinite(x))
    return x - x;  // NaN for an infinity, the NaN itself for a NaN
  const Reduced reduced = reduce(std::fabs(x));
  DoubleDouble value =
      (reduced.quadrant & 1) == 0 ? sine_of_reduced(reduced.r) : cosine_of_reduced(reduced.r);
  if ((reduced.quadrant & 2) != 0)
    value = negate(value);
  const double result = round_to_double(value);
  return x < 0 ? -result : result;
}

double accurate::cosine(double x) {
  if (std::fabs(x) < narrow_identity_limit)
    return 1.0;
  if (!std::isfinite(x))
    return x - x;
  const Reduced reduced = reduce(std::fabs(x));
  DoubleDouble value = (reduced.quadrant & 1) == 0 ? cosine_of_reduced(reduced.r)
                                                   : negate(sine_of_reduced(reduced.r));
  if ((reduced.quadrant & 2) != 0)
    value = negate(value);
  return round_to_double(value);
}

double accurate::tangent(double x) {
  if (std::fabs(x) < narrow_identity_limit)
    return x;
  if (!std::isfinite(x))
    return x - x;
  const Reduced reduced = reduce(std::fabs(x));
  const DoubleDouble s = sine_of_reduced(reduced.r);
  const DoubleDouble c = cosine_of_reduced(reduced.r);
  const DoubleDouble value = (reduced.quadrant & 1) == 0 ? divide(s, c) : negate(divide(c, s));
  const double result = round_to_double(value);
  return x < 0 ? -result : result;
}

// ---------------------------------------------------------------------------
// exp. x = k ln 2 + r with |r| <= ln 2 / 2, e^x = 2^k e^r, e^r by its Taylor
// series; at |r| = 0.35 the first term left out, r^25/25!, is below 2^-120, and
// from r^14/14! on the terms are below 2^-52.

namespace {

// ln 2 in three parts (mpmath): the first truncated to 42 bits, so that k times
// it is exact for |k| < 2^11, then the nearest doubles to what remains.
constexpr double inverse_ln2 = 0x1.71547652b82fep+0;  // 1/ln 2, nearest double
constexpr double exp_ln2_part1 = 0x1.62e42fefa3800p-1;
constexpr double exp_ln2_part2 = 0x1.ef35793c76730p-45;
constexpr double exp_ln2_part3 = 0x1.f97b57a079a19p-103;

// e^x overflows above 709.78 and rounds to zero below -745.14 (half the least
// subnormal is e^-745.1332); between these limits and these bounds the scaling
// decides.
constexpr double exp_overflow_bound = 709.8;
constexpr double exp_underflow_bound = -745.2;
constexpr int least_subnormal_exponent = -1074;
constexpr int least_normal_exponent = -1022;

constexpr auto exp_coefficients = inverse_factorials<25>(0, 1);
constexpr std::size_t exp_exact_terms = 14;

bool is_odd(double whole) {
  return whole - 2.0 * std::floor(whole * 0.5) != 0.0;
}

// v >= 0 below 2^52 rounded to a whole number, ties to even: the significand of
// a subnormal result, rounded once.
double round_to_whole(DoubleDouble v) {
  double whole = std::floor(v.hi);
  const double rest = (v.hi - whole) + v.lo;  // v.hi - whole is exact
  if (rest > 0.5 || (rest == 0.5 && is_odd(whole))) {
    whole += 1.0;
  } else if (rest < -0.5 || (rest == -0.5 && is_odd(whole))) {
    whole -= 1.0;
  }
  return whole;
}

// e^y for a double-double y: the reduction takes y's low part along, so that
// a^b = e^(b ln a) keeps the accuracy of its exponent.
double exponential_of(DoubleDouble y) {
  if (std::isnan(y.hi))
    return y.hi;
  if (y.hi > exp_overflow_bound)
    return infinity;
  if (y.hi < exp_underflow_bound)
    return 0.0;
  const double k = std::floor(y.hi * inverse_ln2 + 0.5);
  const double t = y.hi - k * exp_ln2_part1;  // exact
  DoubleDouble r = subtract(dd(t), two_product(k, exp_ln2_part2));
  r = add(r, dd(y.lo));
  r = add(r, dd(-k * exp_ln2_part3));
  const DoubleDouble e_r = polynomial(exp_coefficients, exp_exact_terms, r);  // in [0.7, 1.42]
  const int k_int = static_cast<int>(k);
  if (k_int > least_normal_exponent)
    return std::ldexp(round_to_double(e_r), k_int);  // exact, or an overflow to inf
  // A subnormal result: round at the place of the least subnormal, once.
  const double units = std::ldexp(1.0, k_int - least_subnormal_exponent);
  return std::ldexp(round_to_whole(scale(e_r, units)), least_subnormal_exponent);
}

}  // namespace

double accurate::exponential(double x) {
  return exponential_of(dd(x));
}

// ---------------------------------------------------------------------------
// ln and log10. x = 2^e m with m in [sqrt(1/2), sqrt(2)), ln x = e ln 2 + ln m,
// and ln m = 2 atanh s = 2 (s + s^3/3 + s^5/5 + ...) with s = (m - 1)/(m + 1),
// |s| <= 0.1716; the first term left out, s^45/45, is below 2^-119, and from
// s^20/21 on the terms are below 2^-52 of the sum.

namespace {

constexpr double sqrt_half = 0x1.6a09e667f3bcdp-1;  // sqrt(1/2), nearest double
// ln 2 in three parts (mpmath): the nearest double, then the nearest doubles to
// what remains; e ln 2 to about 2^-150 for |e| < 2^11.
constexpr double ln2_part1 = 0x1.62e42fefa39efp-1;
constexpr double ln2_part2 = 0x1.abc9e3b39803fp-56;
constexpr double ln2_part3 = 0x1.7b57a079a1934p-111;
constexpr DoubleDouble inverse_ln10{0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};  // 1/ln 10

constexpr auto atanh_coefficients = inverse_odd_numbers<22>();
constexpr std::size_t atanh_exact_terms = 10;

// ln x for a positive finite x.
DoubleDouble log_of_positive(double x) {
  int e = 0;
  double m = std::frexp(x, &e);  // exact, subnormals too
  if (m < sqrt_half) {
    m *= 2.0;
    e -= 1;
  }
  const DoubleDouble s = divide(dd(m - 1.0), two_sum(m, 1.0));  // m - 1 is exact
  const DoubleDouble log_m =
      scale(multiply(s, polynomial(atanh_coefficients, atanh_exact_terms, multiply(s, s))), 2.0);
  const auto k = static_cast<double>(e);
  DoubleDouble k_ln2 = add(two_product(k, ln2_part1), two_product(k, ln2_part2));
  k_ln2 = add(k_ln2, dd(k * ln2_part3));
  return add(k_ln2, log_m);
}

}  // namespace

namespace {

// Whether x is one of the arguments whose logarithm no series gives, and that
// logarithm: NaN and +inf themselves, -inf at +-0, NaN below 0.
bool log_special_value(double x, double& value) {
  if (std::isnan(x) || x == infinity) {
    value = x;
  } else if (x == 0.0) {
    value = -infinity;
  } else if (x < 0.0) {
    value = not_a_number;
  } else {
    return false;
  }
  return true;
}

}  // namespace

double accurate::natural_log(double x) {
  double special = 0.0;
  if (log_special_value(x, special))
    return special;
  return round_to_double(log_of_positive(x));
}

double accurate::common_log(double x) {
  double special = 0.0;
  if (log_special_value(x, special))
    return special;
  return round_to_double(multiply(log_of_positive(x), inverse_ln10));
}

double accurate::power_of_positive(double a, double b) {
  return exponential_of(multiply(dd(b), log_of_positive(a)));
}

// ---------------------------------------------------------------------------
// atan, asin, acos. atan t for 0 <= t <= 1 as atan c + atan u with c = j/8 the
// nearest eighth and u = (t - c)/(1 + t c), |u| <= 1/16, by its Taylor series
// u - u^3/3 + u^5/5 - ...; the first term left out, u^31/31, is below 2^-128,
// and from u^14/15 on the terms are below 2^-52. asin and acos are atan of a
// ratio with sqrt(1 - x^2).

namespace {

// atan(j/8) for j = 0..8, each the nearest double-double (mpmath at 2000 bits).
constexpr DoubleDouble arctan_of_eighths[] = {
    {0x0.0p+0, 0x0.0p+0},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};
constexpr auto atan_coefficients = inverse_odd_numbers<15>();
constexpr std::size_t atan_exact_terms = 7;

DoubleDouble arctan_of_reduced(DoubleDouble t) {  // 0 <= t <= 1
  const double eighths = std::floor(t.hi * 8.0 + 0.5);
  const double c = eighths / 8.0;
  // t c is exact in double-double: c has at most four bits.
  const DoubleDouble u = divide(subtract(t, dd(c)), add(dd(1.0), multiply(t, dd(c))));
  const DoubleDouble atan_u =
      multiply(u, polynomial(atan_coefficients, atan_exact_terms, negate(multiply(u, u))));
  return add(arctan_of_eighths[static_cast<int>(eighths)], atan_u);
}

// atan(y / x) in [0, pi/2] for y, x >= 0, not both zero; the smaller is divided
// by the larger.
DoubleDouble arctan_of_ratio(DoubleDouble y, DoubleDouble x) {
  if (y.hi <= x.hi)
    return arctan_of_reduced(divide(y, x));
  return subtract(pi_over_2, arctan_of_reduced(divide(x, y)));
}

// sqrt(1 - a^2) for 0 <= a <= 1; 1 - a^2 is exact in double-double.
DoubleDouble cosine_of_arcsine(double a) {
  return square_root(subtract(dd(1.0), two_product(a, a)));
}

// Above this, atan x = pi/2 - 1/x to far better than 2^-120 (the next term is
// 1/(3x^3)), and 1/x in double-double would overflow Dekker's split.
constexpr double arctan_reciprocal_limit = 0x1p60;

}  // namespace

double accurate::arc_tangent(double x) {
  const double a = std::fabs(x);
  if (a < narrow_identity_limit || std::isnan(x))
    return x;
  const DoubleDouble value =
      a > arctan_reciprocal_limit ? add(pi_over_2, dd(-1.0 / a)) : arctan_of_ratio(dd(a), dd(1.0));
  const double result = round_to_double(value);
  return x < 0 ? -result : result;
}

double accurate::arc_sine(double x) {
  const double a = std::fabs(x);
  if (a < wide_identity_limit || std::isnan(x))
    return x;
  if (a > 1.0)
    return not_a_number;
  const double result = round_to_double(arctan_of_ratio(dd(a), cosine_of_arcsine(a)));
  return x < 0 ? -result : result;
}

double accurate::arc_cosine(double x) {
  const double a = std::fabs(x);
  if (std::isnan(x))
    return x;
  if (a > 1.0)
    return not_a_number;
  const DoubleDouble value = arctan_of_ratio(cosine_of_arcsine(a), dd(a));  // acos |x|
  return round_to_double(x < 0 ? subtract(pi, value) : value);
}

// ---------------------------------------------------------------------------
// The quick first phase (Ziv's strategy). Each function is first evaluated in
// long double (x87, 64-bit significand, on Linux and on MinGW alike) from plain
// +, -, *, / with a proven bound E on its error. If every value within E of the
// result rounds to the same double, that double is the correctly rounded value,
// and so also what the double-double path gives: its own error, about 2^-100
// relative, is far inside the margins below. Otherwise (0.5 to 3.5 calls in
// 100, by function) the double-double path decides. The analyses count in
// u = 2^-64, the relative error of one rounded long double operation; each
// bound taken is several times the error counted.

namespace {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the quick phase needs long double with a 64-bit significand");

// Whether every value in [y - bound, y + bound] rounds to the same double, and
// then that double. The two sums may round inwards by u |y| each, which every
// margin below covers; a NaN fails.
bool rounds_surely(Extended y, Extended bound, double& result) {
  const auto low = static_cast<double>(y - bound);
  const auto high = static_cast<double>(y + bound);
  result = high;
  return low == high;
}

// z, z^2 and z^4: the powers by which estrin below joins its parts.
struct Powers {
  explicit Powers(Extended z) : z1(z), z2(z * z), z4(z2 * z2) {}
  Extended z1, z2, z4;
};

// c[first] + c[first + 1] z + ... + c[N - 1] z^(N - 1 - first) by Estrin's
// scheme: (c[0] + c[1] z) + (z^2 (c[2] + c[3] z) + z^4 (the rest, alike)), so
// that the multiplications of the parts overlap where Horner's rule would wait
// for each in turn. For the short series below, whose terms fall off at least
// fourfold, the inner sum is below a tenth of the value, and the value has a
// relative error of about 2.5u (the roundings of c[0], of c[0] + c[1] z and of
// the last addition; Horner's rule: 2u); each later term adds a few u times
// its own small size.
template <std::size_t first, std::size_t N>
Extended estrin(const std::array<Extended, N>& c, const Powers& z) {
  constexpr std::size_t count = N - first;
  static_assert(count >= 1);
  if constexpr (count == 1) {
    return c[first];
  } else if constexpr (count == 2) {
    return c[first] + c[first + 1] * z.z1;
  } else if constexpr (count == 3) {
    return (c[first] + c[first + 1] * z.z1) + z.z2 * c[first + 2];
  } else if constexpr (count == 4) {
    return (c[first] + c[first + 1] * z.z1) + z.z2 * (c[first + 2] + c[first + 3] * z.z1);
  } else {
    return (c[first] + c[first + 1] * z.z1) +
           (z.z2 * (c[first + 2] + c[first + 3] * z.z1) + z.z4 * estrin<first + 4>(c, z));
  }
}

template <std::size_t N>
Extended estrin(const std::array<Extended, N>& c, const Powers& z) {
  return estrin<0>(c, z);
}

// Series coefficients, each the nearest long double (mpmath at 2000 bits).
// sin r = r + r z (-1/3! + z/5! - ... - z^8/19!), z = r^2; at |r| <= 0.786 the
// first term left out, r^21/21!, is below 2^-72 of sin r.
constexpr std::array<Extended, 9> quick_sine_tail = {
    -0xa.aaaaaaaaaaaaaabp-6L,  0x8.888888888888889p-10L,  -0xd.00d00d00d00d00dp-16L,
    0xb.8ef1d2ab6399c7dp-22L,  -0xd.7322b3faa271c7fp-29L, 0xb.092309d43684be5p-36L,
    -0xd.73f9f399dc0f88fp-44L, 0xc.a963b81856a5359p-52L,  -0x9.7a4da340a0ab926p-60L};
// cos r = 1 + z (-1/2 + z (1/4! - z/6! + ... - z^7/18!)); the first term left
// out, r^20/20!, is below 2^-68.
constexpr std::array<Extended, 8> quick_cosine_tail = {
    0xa.aaaaaaaaaaaaaabp-8L,   -0xb.60b60b60b60b60bp-13L, 0xd.00d00d00d00d00dp-19L,
    -0x9.3f27dbbc4fae397p-25L, 0x8.f76c77fc6c4bdaap-32L,  -0xc.9cba54603e4e906p-40L,
    0xd.73f9f399dc0f88fp-48L,  -0xb.413c31dcbecbbdep-56L};
// e^r = 1 + (r + r^2 (1/2! + r/3! + ... + r^6/8!)); at |r| <= 0.0217 the
// first term left out, r^9/9!, is below 2^-68.
constexpr std::array<Extended, 7> quick_exp_tail = {
    0x8.000000000000000p-4L,  0xa.aaaaaaaaaaaaaabp-6L,  0xa.aaaaaaaaaaaaaabp-8L,
    0x8.888888888888889p-10L, 0xb.60b60b60b60b60bp-13L, 0xd.00d00d00d00d00dp-16L,
    0xd.00d00d00d00d00dp-19L};
// 2^(j/16) for j = 0..15, each the nearest long double (mpmath).
constexpr Extended quick_exp2_of_sixteenths[] = {
    0x8.000000000000000p-3L, 0x8.5aac367cc487b15p-3L, 0x8.b95c1e3ea8bd6e7p-3L,
    0x9.1c3d373ab11c336p-3L, 0x9.837f0518db8a96fp-3L, 0x9.ef5326091a111aep-3L,
    0xa.5fed6a9b15138eap-3L, 0xa.d583eea42a14ac6p-3L, 0xb.504f333f9de6484p-3L,
    0xb.d08a39f580c36bfp-3L, 0xc.5672a115506daddp-3L, 0xc.e248c151f8480e4p-3L,
    0xd.744fccad69d6af4p-3L, 0xe.0ccdeec2a94e111p-3L, 0xe.ac0c6e7dd24392fp-3L,
    0xf.5257d152486cc2cp-3L};
// atan u = u + u w (-1/3 + w/5 - ... - w^6/15), w = u^2; at |u| <= 0.0626 the
// first term left out, u^17/17, is below 2^-68 of u.
constexpr std::array<Extended, 7> quick_atan_tail = {
    -0xa.aaaaaaaaaaaaaabp-5L, 0xc.ccccccccccccccdp-6L,  -0x9.249249249249249p-6L,
    0xe.38e38e38e38e38ep-7L,  -0xb.a2e8ba2e8ba2e8cp-7L, 0x9.d89d89d89d89d8ap-7L,
    -0x8.888888888888889p-7L};

// pi/2 in three parts (mpmath): 44 bits, the next 44 bits, then the nearest
// long double to the rest; k times either of the first two is exact for
// k < 2^20, and what the three leave out is below 2^-152.
constexpr Extended quick_pi_over_2_part1 = 0xc.90fdaa221600000p-3L;
constexpr Extended quick_pi_over_2_part2 = 0x8.c234c4c66200000p-47L;
constexpr Extended quick_pi_over_2_part3 = 0x8.b80dc1cd129024ep-91L;
constexpr Extended quick_pi_over_2 = 0xc.90fdaa22168c235p-3L;  // nearest long double
// ln 2 in two parts (mpmath): 48 bits, so that k times it is exact for |k| <
// 2^16, then the nearest long double to the rest (left out: below 2^-114).
constexpr Extended quick_ln2_part1 = 0xb.17217f7d1cf0000p-4L;
constexpr Extended quick_ln2_part2 = 0xf.35793c7673007e6p-53L;
constexpr Extended quick_inverse_ln10 = 0xd.e5bd8a937287195p-5L;  // nearest long double
// atan(j/8) for j = 0..8, each the nearest long double (mpmath).
constexpr Extended quick_arctan_of_eighths[] = {
    0.0L,
    0xf.eadd4d5617b6e33p-7L,
    0xf.adbafc96406eb15p-6L,
    0xb.7b0ca0f26f78474p-5L,
    0xe.d63382b0dda7b45p-5L,
    0x8.f005d5ef7f59f9bp-4L,
    0xa.4bc7d1934f70924p-4L,
    0xb.8053e2bc2319e74p-4L,
    0xc.90fdaa22168c235p-4L,
};

// ---- sin, cos, tan for 2^-27 <= |x| < 2^20 ----
//
// Reduction: k = round(a 2/pi) < 2^20, r = ((a - k P1) - k P2) - k P3 with
// |r| <= 0.786. k P1 and k P2 are exact (20 + 44 bits); a - k P1 is exact (both
// are multiples of 2^-53 for k >= 1, and the difference is below 1); the other
// two subtractions round by u |r| each (plus u 2^-66 from k P3, whose own
// rounding is below 2^-131), and the parts leave out k 2^-152. So
//   |r - exact| <= 2u |r| + 2^-128.5.
// From there, given r exact: sin r = r + r z S(z): the correction is at most
// 0.103 |r| and has an error of about 6.5u of itself (z, S, two products), then
// the sum rounds: <= 1.7u |sin r|. cos r = 1 + z (-1/2 + z C): the part
// z (...) is at most 0.31 and good to 3.4u of itself, then the sum rounds:
// <= 2u + 0.1u absolute, against cos r >= 0.7. The error in r moves sin r by at
// most as much and cos r by at most 0.71 times as much. In all
//   sin: <= 4u |sin r| + 2^-128.5,   cos: <= 4.7u |cos r|.
// Taken: 2^-60 |y| + 2^-126 (a margin of 3 and more).
constexpr Extended quick_trig_relative_bound = 0x1p-60L;
constexpr Extended quick_trig_absolute_bound = 0x1p-126L;

struct QuickReduced {
  Extended r;
  Powers z;  // of r^2
  unsigned quadrant;
};

QuickReduced reduce_quickly(double a) {  // 0 <= a < 2^20
  // The nearest whole number, or its neighbour where the sum rounds up to the
  // next one: either keeps |r| within the bounds above.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  const auto k = static_cast<std::int32_t>(a * two_over_pi + 0.5);
  const auto k_extended = static_cast<Extended>(k);
  const Extended t = static_cast<Extended>(a) - k_extended * quick_pi_over_2_part1;
  const Extended r = (t - k_extended * quick_pi_over_2_part2) - k_extended * quick_pi_over_2_part3;
  return {r, Powers(r * r), static_cast<unsigned>(k) & 3U};
}

Extended sine_quickly(const QuickReduced& q) {
  return q.r + (q.r * q.z.z1) * estrin(quick_sine_tail, q.z);
}

Extended cosine_quickly(const QuickReduced& q) {
  return 1.0L + q.z.z1 * (-0.5L + q.z.z1 * estrin(quick_cosine_tail, q.z));
}

bool in_quick_trig_range(double a) {  // false for a NaN
  return a >= narrow_identity_limit && a < moderate_limit;
}

bool trig_rounds_surely(Extended y, double& result) {
  return rounds_surely(y, quick_trig_relative_bound * std::fabs(y) + quick_trig_absolute_bound,
                       result);
}

bool quick_sine(double x, double& result) {
  const double a = std::fabs(x);
  if (!in_quick_trig_range(a))
    return false;
  const QuickReduced q = reduce_quickly(a);
  Extended y = (q.quadrant & 1) == 0 ? sine_quickly(q) : cosine_quickly(q);
  if (((q.quadrant & 2) != 0) != (x < 0))
    y = -y;
  return trig_rounds_surely(y, result);
}

bool quick_cosine(double x, double& result) {
  const double a = std::fabs(x);
  if (!in_quick_trig_range(a))
    return false;
  const QuickReduced q = reduce_quickly(a);
  Extended y = (q.quadrant & 1) == 0 ? cosine_quickly(q) : -sine_quickly(q);
  if ((q.quadrant & 2) != 0)
    y = -y;
  return trig_rounds_surely(y, result);
}

// tan = s/c or -c/s: the relative errors of s and c and the division's u add,
// <= 9.7u + 2^-128.5/|s|; taken: |y| (2^-59 + 2^-126/|s|). s is never 0 here (r
// is at least 2^-62); if it were, the bound would be infinite and the test fail.
bool quick_tangent(double x, double& result) {
  const double a = std::fabs(x);
  if (!in_quick_trig_range(a))
    return false;
  const QuickReduced q = reduce_quickly(a);
  const Extended s = sine_quickly(q);
  const Extended c = cosine_quickly(q);
  Extended y = (q.quadrant & 1) == 0 ? s / c : -c / s;
  if (x < 0)
    y = -y;
  const Extended bound = std::fabs(y) * (0x1p-59L + quick_trig_absolute_bound / std::fabs(s));
  return rounds_surely(y, bound, result);
}

// ---- exp for |x| < 708, where e^x is a normal double ----
//
// k = round(16 x / ln 2), |k| <= 16343, x = (k/16) ln 2 + r with |r| <= 0.0217,
// e^x = 2^(k >> 4) 2^((k & 15)/16) e^r. r = (x - k L1/16) - k L2/16: k L1/16 is
// exact (14 + 48 bits), x - k L1/16 too (multiples of 2^-58 for k != 0, below
// 2^-5), then u |r| + 2^-105 (k L2's rounding and what L1 + L2 leave out): e^r
// moves by 0.03u of itself. The series: r^2 E is at most 0.011 |r| and good
// to 5u of itself, r + r^2 E rounds (u |r|), and so does 1 + (...) (u): <= 1.1u
// of e^r >= 0.978; the table entry and the product add u each.
// In all <= 3.2u relative; taken: 2^-61 (a margin of 2.5). 2^((k & 15)/16) e^r
// is in [0.97, 1.96], and e^x is normal, so the scaling by 2^(k >> 4) is exact
// and keeps the rounding.
constexpr double quick_exp_limit = 708.0;
constexpr double sixteen_over_ln2 = 0x1.71547652b82fep+4;  // 16/ln 2, near enough
constexpr Extended quick_ln2_over_16_part1 = quick_ln2_part1 / 16;
constexpr Extended quick_ln2_over_16_part2 = quick_ln2_part2 / 16;
constexpr Extended quick_exp_relative_bound = 0x1p-61L;

bool quick_exponential(double x, double& result) {
  if (!(std::fabs(x) < quick_exp_limit))
    return false;
  const auto k = static_cast<std::int32_t>(x * sixteen_over_ln2 + (x < 0 ? -0.5 : 0.5));
  const auto k_extended = static_cast<Extended>(k);
  const Extended r = (static_cast<Extended>(x) - k_extended * quick_ln2_over_16_part1) -
                     k_extended * quick_ln2_over_16_part2;
  const Powers powers(r);
  const Extended e_r = 1.0L + (r + powers.z2 * estrin(quick_exp_tail, powers));
  const Extended y = quick_exp2_of_sixteenths[k & 15] * e_r;
  if (!rounds_surely(y, quick_exp_relative_bound * y, result))
    return false;
  const auto power_of_two =  // 2^(k >> 4), k >> 4 >= -1022: normal
      std::bit_cast<double>(static_cast<std::uint64_t>((k >> 4) + 1023) << 52);
  result *= power_of_two;
  return true;
}

// ---- ln and log10 for a positive finite x ----
//
// x = 2^k z with z in [0.705, 1.41), taken from x's bits: those of x less
// quick_log_offset give k in their top 12 and, in the next 7, the index i of
// the interval of z, whose bits run from quick_log_offset + i 2^45 to that plus
// 2^45 - 1 (z = 1 lies inside interval 75). Then z r_i = 1 + t, ln x = k ln 2
// - ln r_i + ln(1 + t). Made by tests/tools/quick_log_table.py (mpmath at 2000
// bits), which also prints the figures used below: r_i has at most 11
// significant bits (so z r_i, of 53 + 11, is exact in long double, and so is
// t by Sterbenz's lemma); r_i = 1 in the interval around 1; |t| <= 0.00409;
// |ln r_i| <= 0.3465; and for k = 0 outside interval 75, |ln r_i| <= 2.012
// |ln x| and |ln(1 + t)| <= 1.012 |ln x|.
constexpr std::uint64_t quick_log_offset = 0x3fe6900000000000;
constexpr int quick_log_index_shift = 45;
constexpr std::uint64_t quick_log_index_mask = 127;
constexpr std::uint64_t double_exponent_mask = 0xfff0000000000000;
constexpr std::uint64_t least_normal_bits = 0x0010000000000000;

constexpr double quick_log_reciprocals[] = {
    0x1.6a00000000000p+0, 0x1.6800000000000p+0, 0x1.6600000000000p+0, 0x1.6440000000000p+0,
    0x1.6240000000000p+0, 0x1.6040000000000p+0, 0x1.5e80000000000p+0, 0x1.5c80000000000p+0,
    0x1.5ac0000000000p+0, 0x1.5900000000000p+0, 0x1.5700000000000p+0, 0x1.5540000000000p+0,
    0x1.5380000000000p+0, 0x1.51c0000000000p+0, 0x1.5000000000000p+0, 0x1.4e40000000000p+0,
    0x1.4cc0000000000p+0, 0x1.4b00000000000p+0, 0x1.4940000000000p+0, 0x1.47c0000000000p+0,
    0x1.4600000000000p+0, 0x1.4480000000000p+0, 0x1.42c0000000000p+0, 0x1.4140000000000p+0,
    0x1.3fc0000000000p+0, 0x1.3e40000000000p+0, 0x1.3c80000000000p+0, 0x1.3b00000000000p+0,
    0x1.3980000000000p+0, 0x1.3800000000000p+0, 0x1.3680000000000p+0, 0x1.3540000000000p+0,
    0x1.33c0000000000p+0, 0x1.3240000000000p+0, 0x1.30c0000000000p+0, 0x1.2f80000000000p+0,
    0x1.2e00000000000p+0, 0x1.2c80000000000p+0, 0x1.2b40000000000p+0, 0x1.2a00000000000p+0,
    0x1.2880000000000p+0, 0x1.2740000000000p+0, 0x1.2600000000000p+0, 0x1.2480000000000p+0,
    0x1.2340000000000p+0, 0x1.2200000000000p+0, 0x1.20c0000000000p+0, 0x1.1f80000000000p+0,
    0x1.1e40000000000p+0, 0x1.1d00000000000p+0, 0x1.1bc0000000000p+0, 0x1.1a80000000000p+0,
    0x1.1940000000000p+0, 0x1.1800000000000p+0, 0x1.1700000000000p+0, 0x1.15c0000000000p+0,
    0x1.1480000000000p+0, 0x1.1340000000000p+0, 0x1.1240000000000p+0, 0x1.1100000000000p+0,
    0x1.1000000000000p+0, 0x1.0ec0000000000p+0, 0x1.0dc0000000000p+0, 0x1.0c80000000000p+0,
    0x1.0b80000000000p+0, 0x1.0a80000000000p+0, 0x1.0940000000000p+0, 0x1.0840000000000p+0,
    0x1.0740000000000p+0, 0x1.0640000000000p+0, 0x1.0500000000000p+0, 0x1.0400000000000p+0,
    0x1.0300000000000p+0, 0x1.0200000000000p+0, 0x1.0100000000000p+0, 0x1.0000000000000p+0,
    0x1.fc00000000000p-1, 0x1.f800000000000p-1, 0x1.f440000000000p-1, 0x1.f080000000000p-1,
    0x1.ecc0000000000p-1, 0x1.e900000000000p-1, 0x1.e580000000000p-1, 0x1.e200000000000p-1,
    0x1.de40000000000p-1, 0x1.db00000000000p-1, 0x1.d780000000000p-1, 0x1.d400000000000p-1,
    0x1.d0c0000000000p-1, 0x1.cd80000000000p-1, 0x1.ca40000000000p-1, 0x1.c700000000000p-1,
    0x1.c400000000000p-1, 0x1.c100000000000p-1, 0x1.bdc0000000000p-1, 0x1.bac0000000000p-1,
    0x1.b7c0000000000p-1, 0x1.b500000000000p-1, 0x1.b200000000000p-1, 0x1.af40000000000p-1,
    0x1.ac40000000000p-1, 0x1.a980000000000p-1, 0x1.a6c0000000000p-1, 0x1.a400000000000p-1,
    0x1.a180000000000p-1, 0x1.9ec0000000000p-1, 0x1.9c40000000000p-1, 0x1.9980000000000p-1,
    0x1.9700000000000p-1, 0x1.9480000000000p-1, 0x1.9200000000000p-1, 0x1.8f80000000000p-1,
    0x1.8d40000000000p-1, 0x1.8ac0000000000p-1, 0x1.8880000000000p-1, 0x1.8600000000000p-1,
    0x1.83c0000000000p-1, 0x1.8180000000000p-1, 0x1.7f40000000000p-1, 0x1.7d00000000000p-1,
    0x1.7ac0000000000p-1, 0x1.78c0000000000p-1, 0x1.7680000000000p-1, 0x1.7440000000000p-1,
    0x1.7240000000000p-1, 0x1.7040000000000p-1, 0x1.6e00000000000p-1, 0x1.6c00000000000p-1,
};
// -ln r_i, each the nearest long double.
constexpr Extended quick_minus_log_reciprocals[] = {
    -0xb.1641795ce3ca97bp-5L,  -0xa.e8dedfac04e5284p-5L,
    -0xa.bb3b8ba2ad362a5p-5L,  -0xa.9316f75cc43c8c1p-5L,
    -0xa.64f84f0a961e222p-5L,  -0xa.3696ce1402b364fp-5L,
    -0xa.0dca0e6705f72e0p-5L,  -0x9.dee92758a5b5097p-5L,
    -0x9.b5abbb5e088b4bcp-5L,  -0x9.8c38e4aa20c27d6p-5L,
    -0x9.5c981d5c4e924edp-5L,  -0x9.32b0f899c316911p-5L,
    -0x9.0892acc30b05cf1p-5L,  -0x8.de3ca7e8e4661e7p-5L,
    -0x8.b3ae55d5d30701dp-5L,  -0x8.88e72001f7266e4p-5L,
    -0x8.640ea4305434861p-5L,  -0x8.38dc2fe6ac868e9p-5L,
    -0x8.0d6f1c89cf7bb68p-5L,  -0xf.d00e1ddabe5e08ep-6L,
    -0xf.7856e5ee2c9b291p-6L,  -0xf.2cc76ad43f1765ap-6L,
    -0xe.d42eb106728032ap-6L,  -0xe.87dbf912af2856ap-6L,
    -0xe.3b2dcf26b46adadp-6L,  -0xd.ee23571a25896d0p-6L,
    -0xd.93cbf7231905dd6p-6L,  -0xd.45f67e44178c617p-6L,
    -0xc.f7c1e93b4d19e91p-6L,  -0xc.a92d4e7a2b5a3b2p-6L,
    -0xc.5a37c111b12d9f2p-6L,  -0xc.1820648de796dc7p-6L,
    -0xb.c876a7713199bbdp-6L,  -0xb.78694572b5a5cdfp-6L,
    -0xb.27f74412fe25bf3p-6L,  -0xa.e4a003acb95c9aep-6L,
    -0xa.9372f1d0da1bd17p-6L,  -0xa.41de667371eea52p-6L,
    -0x9.fd92d2ca94656fap-6L,  -0x9.b8fe100f47ba1dep-6L,
    -0x9.66507afaf92843ap-6L,  -0x9.211889dd28717fep-6L,
    -0x8.db956a97b3d0148p-6L,  -0x8.87c721129cd898fp-6L,
    -0x8.419c57fd1414cf3p-6L,  -0xf.f64898edf55d551p-7L,
    -0xf.68bca741bc05d79p-7L,  -0xe.da9380c3ec93bc3p-7L,
    -0xe.4bcbc6bc748ff7bp-7L,  -0xd.bc6415d876d0842p-7L,
    -0xd.2c5b06159191c65p-7L,  -0xc.9baf2aacaf6ee1cp-7L,
    -0xc.0a5f11fc601b238p-7L,  -0xb.78694572b5a5cdfp-7L,
    -0xb.032c549ba861d8fp-7L,  -0xa.70088451ad72e7fp-7L,
    -0x9.dc3acc58db76faap-7L,  -0x9.47c1a2876d46badp-7L,
    -0x8.d07dd0dfc528ff3p-7L,  -0x8.3acc1acc7238981p-7L,
    -0xf.85186008b15330cp-8L,  -0xe.57397dcae10540ep-8L,
    -0xd.64b910b88fc69f8p-8L,  -0xc.34541841fb67718p-8L,
    -0xb.3fca784a5ecc1f4p-8L,  -0xa.4a5661a6c88e3c5p-8L,
    -0x9.1638de7541d2819p-8L,  -0x8.1eaec2f39f77896p-8L,
    -0xe.4c68c6806409eb0p-9L,  -0xc.598fd654d8070ebp-9L,
    -0x9.e75221a352ba77ap-9L,  -0xf.e054587e01f1e7dp-10L,
    -0xb.ee23afc0853b6e9p-10L, -0xf.f015358833c47e2p-11L,
    -0xf.f805515885e0250p-12L, 0.0L,
    0x8.080abac46f38946p-10L,  0x8.102b2c49ac23a50p-9L,
    0xb.e30d8e7aef70370p-9L,   0xf.bd4d8b3c142ad92p-9L,
    0x9.cf83dd075eb129dp-8L,   0xb.c42cad1abbdd3ccp-8L,
    0xd.9aeecdac5d5674dp-8L,   0xf.7518e0035c3dd83p-8L,
    0x8.ba7bb55848b8819p-7L,   0x9.99ebfc0c1fa5b52p-7L,
    0xa.8c43a11309850edp-7L,   0xb.8069857560707a3p-7L,
    0xc.64c2f4dcf641e44p-7L,   0xd.4ab69f656f31bcap-7L,
    0xe.324a51720c52f45p-7L,   0xf.1b83f718243da14p-7L,
    0xf.f4489cedeab2ca7p-7L,   0x8.673f66e6614652ep-6L,
    0x8.de45790a1b59acap-6L,   0x9.4ce986303753402p-6L,
    0x9.bc4e2602099b4f4p-6L,   0xa.2315cee4d9ede9dp-6L,
    0xa.93f2f250dac67d2p-6L,   0xa.fc1850d2e5489a2p-6L,
    0xb.6e780b2fc1b9567p-6L,   0xb.d8048b28a946281p-6L,
    0xc.42403e72b1c77cfp-6L,   0xc.ad2d6e7b80bf914p-6L,
    0xd.0efe2078dbf87c4p-6L,   0xd.7b44ab086dd6fafp-6L,
    0xd.de534b583f40118p-6L,   0xe.4bfc03cea2762c3p-6L,
    0xe.b050bfc81a8a47ep-6L,   0xf.1543bd359608e06p-6L,
    0xf.7ad6f26e7ff2ef7p-6L,   0xf.e10c5f31052ee92p-6L,
    0x8.1ecad0eb3b42f10p-5L,   0x8.528274bdda0612ap-5L,
    0x8.8156051ae60e042p-5L,   0x8.b5ae65d67db9acep-5L,
    0x8.e5146325d729d84p-5L,   0x9.14c0fdf7bcbd7bdp-5L,
    0x9.44b509f04351da0p-5L,   0x9.74f15e70914300cp-5L,
    0x9.a576d6ad8b4555ap-5L,   0x9.d0d640179b31d9ep-5L,
    0xa.01e8436753cddebp-5L,   0xa.3345fa0f7cca1d1p-5L,
    0xa.5f67caecbc8998ap-5L,   0xa.8bc6cd5aaab82a6p-5L,
    0xa.bdfba9e468fd6f7p-5L,   0xa.eadeefacaf97d35p-5L,
};

// ln(1 + t) = t + t^2 Q(t), Q(t) = -1/2 + t/3 - t^2/4 + ... - t^6/8, each
// coefficient the nearest long double; at |t| <= 0.00409 the first term left
// out, t^9/9, is below 0.17u of ln(1 + t).
constexpr std::array<Extended, 7> quick_log1p_tail = {
    -0x8.000000000000000p-4L, 0xa.aaaaaaaaaaaaaabp-5L,  -0x8.000000000000000p-5L,
    0xc.ccccccccccccccdp-6L,  -0xa.aaaaaaaaaaaaaabp-6L, 0x9.249249249249249p-6L,
    -0x8.000000000000000p-6L};

// Errors: t is exact. Q, by Estrin's scheme, is good to 2.5u of itself;
// t^2 Q is at most 0.0021 |t| and good to 6u of itself (0.013u |t|), and the
// sum t + t^2 Q rounds: P = ln(1 + t) to (1 + 0.013 + 0.17)u <= 1.2u of itself.
// -ln r_i is good to 0.5u of itself. k L1 is exact (11 + 48 bits). For k = 0
// the two inner sums below are exact and y = -ln r_i + P rounds once: at most
// 1.2u |y| in interval 75 (where -ln r_i = 0), else (0.5 2.012 + 1.2 1.012
// + 1)u |y| <= 3.3u |y|. For k != 0, |ln x| >= ln 2 - 0.3495 >= 0.3436 and the
// error is at most 0.5u 0.3465 (the table) + u 1.02 |y| (k L1 - ln r_i) + u 0.0042
// (k L2 + P) + u |y| + 2^-104 (what L1 and L2 leave out), 2.6u |y|. In all
// <= 3.3u relative, and 4.8u for log10 (the constant and the product); taken:
// 2^-60 (a margin of 3.3 and more).
constexpr Extended quick_log_relative_bound = 0x1p-60L;

Extended log_quickly(double x) {  // x > 0, finite
  auto bits = std::bit_cast<std::uint64_t>(x);
  std::int32_t k = 0;
  if (bits < least_normal_bits) {  // subnormal: made normal, exactly
    bits = std::bit_cast<std::uint64_t>(x * 0x1p52);
    k = -52;
  }
  const std::uint64_t offset_bits = bits - quick_log_offset;  // modulo 2^64
  k += static_cast<std::int32_t>(static_cast<std::int64_t>(offset_bits) >> 52);
  const auto i =
      static_cast<std::size_t>((offset_bits >> quick_log_index_shift) & quick_log_index_mask);
  const auto z = std::bit_cast<double>(bits - (offset_bits & double_exponent_mask));
  const Extended t =
      static_cast<Extended>(z) * static_cast<Extended>(quick_log_reciprocals[i]) - 1.0L;
  const Powers powers(t);
  const Extended p = t + powers.z2 * estrin(quick_log1p_tail, powers);
  const auto k_extended = static_cast<Extended>(k);
  return (k_extended * quick_ln2_part1 + quick_minus_log_reciprocals[i]) +
         (k_extended * quick_ln2_part2 + p);
}

// ---- atan, asin, acos ----
//
// atan t for 0 <= t <= 1, t exact: j = the eighth nearest to t, c = j/8, u' =
// (t - c)/(1 + t c) with |u'| <= 0.0626: the difference, the product, the sum
// and the quotient round, <= 3.5u of u' (none for j = 0); the series adds the
// sum's rounding and 0.01u, so atan u' is good to 4.6u of itself. Adding
// atan(j/8) (u of itself, and atan(j/8) <= atan t + 0.0625, atan t >= 0.0624
// for j >= 1) and the sum's rounding: <= 7.6u of atan t. An error of k u in t
// itself moves atan t by at most k u of itself.
Extended arctan_quickly(Extended t) {
  // The nearest eighth, or its neighbour where the sum rounds up: |u'| stays
  // within 1/16 + 2^-56.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  const auto j = static_cast<std::int32_t>(static_cast<double>(t) * 8.0 + 0.5);
  const Extended c = static_cast<Extended>(j) * 0.125L;
  const Extended u = (t - c) / (1.0L + t * c);
  const Powers w(u * u);
  return quick_arctan_of_eighths[j] + (u + (u * w.z1) * estrin(quick_atan_tail, w));
}

// atan(y/x) in [0, pi/2] for y, x >= 0 with relative errors of at most k u
// each, not both 0: the smaller divided by the larger (one more rounding), so
// atan of the quotient is good to (2k + 8.6)u. Above pi/4, pi/2 - atan(x/y)
// adds pi/2's u (of at most twice the result) and a rounding: (2k + 11.6)u.
Extended arctan_of_ratio_quickly(Extended y, Extended x) {
  if (y <= x)
    return arctan_quickly(y / x);
  return quick_pi_over_2 - arctan_quickly(x / y);
}

// atan x for 2^-27 <= |x| <= the largest double: x exact, so <= 11.6u.
// Taken: 2^-59 (a margin of 2.7).
constexpr Extended quick_atan_relative_bound = 0x1p-59L;

bool quick_arc_tangent(double x, double& result) {
  const double a = std::fabs(x);
  if (!(a >= narrow_identity_limit && a <= std::numeric_limits<double>::max()))
    return false;
  Extended y = arctan_of_ratio_quickly(static_cast<Extended>(a), 1.0L);
  if (x < 0)
    y = -y;
  return rounds_surely(y, quick_atan_relative_bound * std::fabs(y), result);
}

// asin a = atan(a/d) and acos a = atan(d/a), d = sqrt(1 - a^2) for 0 <= a <= 1:
// 1 - a is exact for a >= 1/2 and rounds (u) below, 1 + a and the product
// round, the root (the IEEE square root, correctly rounded) halves that and
// rounds: d is good to 2.5u, so the atan of the ratio to 16.6u. acos of a
// negative x is pi - acos |x| >= pi/2: pi's u (of at most twice the result)
// and a rounding, <= 19.6u. Taken: 48u = 3 2^-60 (a margin of 2.4).
constexpr Extended quick_arcsine_relative_bound = 0xc.0p-62L;
constexpr Extended quick_pi = 0xc.90fdaa22168c235p-2L;  // nearest long double

Extended cosine_of_arcsine_quickly(double a) {  // 0 <= a <= 1
  const auto extended = static_cast<Extended>(a);
  return std::sqrt((1.0L - extended) * (1.0L + extended));
}

bool quick_arc_sine(double x, double& result) {
  const double a = std::fabs(x);
  if (!(a >= wide_identity_limit && a <= 1.0))
    return false;
  Extended y = arctan_of_ratio_quickly(static_cast<Extended>(a), cosine_of_arcsine_quickly(a));
  if (x < 0)
    y = -y;
  return rounds_surely(y, quick_arcsine_relative_bound * y, result);
}

bool quick_arc_cosine(double x, double& result) {
  const double a = std::fabs(x);
  if (!(a <= 1.0))
    return false;
  Extended y = arctan_of_ratio_quickly(cosine_of_arcsine_quickly(a), static_cast<Extended>(a));
  if (x < 0)
    y = quick_pi - y;
  return rounds_surely(y, quick_arcsine_relative_bound * y, result);
}

}  // namespace

double sine(double x) {
  double result = 0.0;
  return quick_sine(x, result) ? result : accurate::sine(x);
}

double cosine(double x) {
  double result = 0.0;
  return quick_cosine(x, result) ? result : accurate::cosine(x);
}

double tangent(double x) {
  double result = 0.0;
  return quick_tangent(x, result) ? result : accurate::tangent(x);
}

double exponential(double x) {
  double result = 0.0;
  return quick_exponential(x, result) ? result : accurate::exponential(x);
}

double natural_log(double x) {
  double result = 0.0;
  if (log_special_value(x, result))
    return result;
  const Extended y = log_quickly(x);
  if (rounds_surely(y, quick_log_relative_bound * std::fabs(y), result))
    return result;
  return accurate::natural_log(x);
}

double common_log(double x) {
  double result = 0.0;
  if (log_special_value(x, result))
    return result;
  const Extended y = log_quickly(x) * quick_inverse_ln10;
  if (rounds_surely(y, quick_log_relative_bound * std::fabs(y), result))
    return result;
  return accurate::common_log(x);
}

double power_of_positive(double a, double b) {
  return accurate::power_of_positive(a, b);
}

double arc_sine(double x) {
  double result = 0.0;
  return quick_arc_sine(x, result) ? result : accurate::arc_sine(x);
}

double arc_cosine(double x) {
  double result = 0.0;
  return quick_arc_cosine(x, result) ? result : accurate::arc_cosine(x);
}

double arc_tangent(double x) {
  double result = 0.0;
  return quick_arc_tangent(x, result) ? result : accurate::arc_tangent(x);
}

}  // namespace hoshikaze
