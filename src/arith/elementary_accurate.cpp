// elementary_accurate: sin, cos, tan, exp, ln, log10, asin, acos, atan in
// double-double from IEEE +, -, *, /, sqrt and the exact floor, frexp, ldexp,
// fabs only. Each function reduces its argument exactly (or to about 2^-150),
// evaluates a series in double-double (about 106 bits) and rounds once, or
// where the value lies within 2^-90 of a halfway point hands the argument to
// the last phase (elementary_last_phase.cpp). Every
// a*b+c must be rounded twice: the build passes -ffp-contract=off to every
// target (cmake/build_settings.cmake), since the compilers fuse by default
// wherever the target has FMA.
#include "arith/elementary_accurate.hpp"

#include "arith/double_double.hpp"
#include "arith/elementary.hpp"
#include "arith/elementary_last_phase.hpp"
#include "arith/elementary_tables.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace hoshikaze {
namespace {

using namespace double_double;
using namespace elementary_accurate;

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

// The results below are good to a few units in 2^-104 of themselves; taken:
// 2^-90. Where a value that near to x would round otherwise, the last phase
// (elementary_last_phase.cpp) decides.
constexpr double double_double_bound = 0x1p-90;

// Whether every value within relative_bound |x| of x rounds to the same
// double, and that double. The two sums round once each, from the exact hi +
// (lo -+ bound) less a rounding of lo -+ bound far below the bound; x is never
// subnormal here.
bool rounds_surely(DoubleDouble x, double relative_bound, double& result) {
  const double bound = std::fabs(x.hi) * relative_bound;
  result = x.hi + x.lo;
  return x.hi + (x.lo - bound) == x.hi + (x.lo + bound);
}

bool rounds_surely(DoubleDouble x, double& result) {
  return rounds_surely(x, double_double_bound, result);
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

constexpr int digit_count = static_cast<int>(std::size(elementary_tables::two_over_pi_digits));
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
        sum[j] += limbs[limb] * elementary_tables::two_over_pi_digits[digit - 1];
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
  double result = 0.0;
  if (!rounds_surely(value, result))
    return elementary_last_phase::sine(x);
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
  double result = 0.0;
  return rounds_surely(value, result) ? result : elementary_last_phase::cosine(x);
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
  double result = 0.0;
  if (!rounds_surely(value, result))
    return elementary_last_phase::tangent(x);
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
// a subnormal result, rounded once; and whether every value within `bound` of v
// rounds alike (the sum forming `rest` may round by 2^-53 more).
bool round_to_whole(DoubleDouble v, double bound, double& whole) {
  whole = std::floor(v.hi);
  const double rest = (v.hi - whole) + v.lo;  // v.hi - whole is exact
  const double margin = bound + 0x1p-52;
  const bool sure = std::fabs(rest - 0.5) > margin && std::fabs(rest + 0.5) > margin;
  if (rest > 0.5 || (rest == 0.5 && is_odd(whole))) {
    whole += 1.0;
  } else if (rest < -0.5 || (rest == -0.5 && is_odd(whole))) {
    whole -= 1.0;
  }
  return sure;
}

}  // namespace

elementary_accurate::ScaledExponential elementary_accurate::exponential_parts(DoubleDouble y) {
  const double k = std::floor(y.hi * inverse_ln2 + 0.5);
  const double t = y.hi - k * exp_ln2_part1;  // exact
  DoubleDouble r = subtract(dd(t), two_product(k, exp_ln2_part2));
  r = add(r, dd(y.lo));
  r = add(r, dd(-k * exp_ln2_part3));
  return {polynomial(exp_coefficients, exp_exact_terms, r),
          static_cast<int>(k)};  // e_r in [0.7, 1.42]
}

bool elementary_accurate::exponential_if_sure(DoubleDouble y, double y_error, double& result) {
  result = y.hi;  // a NaN
  if (std::isnan(y.hi))
    return true;
  result = y.hi > 0 ? infinity : 0.0;
  if (y.hi > exp_overflow_bound || y.hi < exp_underflow_bound)
    return true;
  const auto [e_r, k_int] = exponential_parts(y);
  const double relative_bound = double_double_bound + y_error;  // e^y moves by y's error
  if (k_int > least_normal_exponent) {
    double rounded = 0.0;
    const bool sure = rounds_surely(e_r, relative_bound, rounded);
    result = std::ldexp(rounded, k_int);  // exact, or an overflow to inf
    return sure;
  }
  // A subnormal result: round at the place of the least subnormal, once.
  const double units = std::ldexp(1.0, k_int - least_subnormal_exponent);
  const DoubleDouble v = scale(e_r, units);
  double whole = 0.0;
  const bool sure = round_to_whole(v, v.hi * relative_bound, whole);
  result = std::ldexp(whole, least_subnormal_exponent);
  return sure;
}

double elementary_accurate::exponential_of(DoubleDouble y) {
  double result = 0.0;
  exponential_if_sure(y, 0.0, result);
  return result;
}

double accurate::exponential(double x) {
  double result = 0.0;
  return exponential_if_sure(dd(x), 0.0, result) ? result : elementary_last_phase::exponential(x);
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

}  // namespace

DoubleDouble elementary_accurate::log_of_positive(double x) {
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

double accurate::natural_log(double x) {
  double special = 0.0;
  if (log_special_value(x, special))
    return special;
  double result = 0.0;
  return rounds_surely(log_of_positive(x), result) ? result : elementary_last_phase::natural_log(x);
}

double accurate::common_log(double x) {
  double special = 0.0;
  if (log_special_value(x, special))
    return special;
  double result = 0.0;
  return rounds_surely(multiply(log_of_positive(x), inverse_ln10), result)
             ? result
             : elementary_last_phase::common_log(x);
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
  double result = 0.0;
  if (!rounds_surely(value, result))
    return elementary_last_phase::arc_tangent(x);
  return x < 0 ? -result : result;
}

double accurate::arc_sine(double x) {
  const double a = std::fabs(x);
  if (a < wide_identity_limit || std::isnan(x))
    return x;
  if (a > 1.0)
    return not_a_number;
  double result = 0.0;
  if (!rounds_surely(arctan_of_ratio(dd(a), cosine_of_arcsine(a)), result))
    return elementary_last_phase::arc_sine(x);
  return x < 0 ? -result : result;
}

double accurate::arc_cosine(double x) {
  const double a = std::fabs(x);
  if (std::isnan(x))
    return x;
  if (a > 1.0)
    return not_a_number;
  const DoubleDouble value = arctan_of_ratio(cosine_of_arcsine(a), dd(a));  // acos |x|
  double result = 0.0;
  return rounds_surely(x < 0 ? subtract(pi, value) : value, result)
             ? result
             : elementary_last_phase::arc_cosine(x);
}

}  // namespace hoshikaze
