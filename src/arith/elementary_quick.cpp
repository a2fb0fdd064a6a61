// elementary_quick: sin, cos, tan, exp, ln, log10, asin, acos and atan, each
// first by its quick phase (Ziv's strategy): evaluated in long double (x87
// with the 64-bit significand set at start-up) from plain +, -, *, / with a
// proven bound E on its error. If every value within E of the result rounds to
// the same double, that double is the correctly rounded value, and so also
// what the later phases give. Otherwise (0.5 to 3.5 calls in 100, by function)
// the double-double path decides, or where its value is too near a halfway
// point, the last phase. The analyses count in u = 2^-64, the relative error
// of one rounded long double operation; each bound taken is several times the
// error counted. The phase and the functions share this file, so that the
// phase is inlined into each.
#include "arith/elementary.hpp"

#include "arith/elementary_accurate.hpp"
#include "arith/elementary_tables.hpp"
#include "arith/platform.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace hoshikaze {
namespace elementary_quick {
namespace {

using elementary_accurate::moderate_limit;
using elementary_accurate::narrow_identity_limit;
using elementary_accurate::two_over_pi;
using elementary_accurate::wide_identity_limit;

using Extended = long double;
// The bounds below count on the x87 significand: elsewhere (or in the build's
// portable form) the phase declines every argument, to the double-double path.
constexpr bool quick_phase_runs = platform::x87_extended;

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

bool sine(double x, double& result) {
  if (!quick_phase_runs)
    return false;
  const double a = std::fabs(x);
  if (!in_quick_trig_range(a))
    return false;
  const QuickReduced q = reduce_quickly(a);
  Extended y = (q.quadrant & 1) == 0 ? sine_quickly(q) : cosine_quickly(q);
  if (((q.quadrant & 2) != 0) != (x < 0))
    y = -y;
  return trig_rounds_surely(y, result);
}

bool cosine(double x, double& result) {
  if (!quick_phase_runs)
    return false;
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
bool tangent(double x, double& result) {
  if (!quick_phase_runs)
    return false;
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

bool exponential(double x, double& result) {
  if (!quick_phase_runs)
    return false;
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
// - ln r_i + ln(1 + t). The tables are in elementary_tables.hpp, made by
// tests/tools/elementary_tables.py (mpmath at 2000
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
  const Extended t = static_cast<Extended>(z) *
                         static_cast<Extended>(elementary_tables::quick_log_reciprocals[i]) -
                     1.0L;
  const Powers powers(t);
  const Extended p = t + powers.z2 * estrin(quick_log1p_tail, powers);
  const auto k_extended = static_cast<Extended>(k);
  return (k_extended * quick_ln2_part1 + elementary_tables::quick_minus_log_reciprocals[i]) +
         (k_extended * quick_ln2_part2 + p);
}

bool natural_log(double x, double& result) {
  if (!quick_phase_runs)
    return false;
  const Extended y = log_quickly(x);
  return rounds_surely(y, quick_log_relative_bound * std::fabs(y), result);
}

bool common_log(double x, double& result) {
  if (!quick_phase_runs)
    return false;
  const Extended y = log_quickly(x) * quick_inverse_ln10;
  return rounds_surely(y, quick_log_relative_bound * std::fabs(y), result);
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

bool arc_tangent(double x, double& result) {
  if (!quick_phase_runs)
    return false;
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

bool arc_sine(double x, double& result) {
  if (!quick_phase_runs)
    return false;
  const double a = std::fabs(x);
  if (!(a >= wide_identity_limit && a <= 1.0))
    return false;
  Extended y = arctan_of_ratio_quickly(static_cast<Extended>(a), cosine_of_arcsine_quickly(a));
  if (x < 0)
    y = -y;
  return rounds_surely(y, quick_arcsine_relative_bound * y, result);
}

bool arc_cosine(double x, double& result) {
  if (!quick_phase_runs)
    return false;
  const double a = std::fabs(x);
  if (!(a <= 1.0))
    return false;
  Extended y = arctan_of_ratio_quickly(cosine_of_arcsine_quickly(a), static_cast<Extended>(a));
  if (x < 0)
    y = quick_pi - y;
  return rounds_surely(y, quick_arcsine_relative_bound * y, result);
}

}  // namespace
}  // namespace elementary_quick

// The functions themselves: the quick phase, and where it cannot decide the
// double-double path (which hands values too near a halfway point on to the
// last phase).

double sine(double x) {
  double result = 0.0;
  return elementary_quick::sine(x, result) ? result : accurate::sine(x);
}

double cosine(double x) {
  double result = 0.0;
  return elementary_quick::cosine(x, result) ? result : accurate::cosine(x);
}

double tangent(double x) {
  double result = 0.0;
  return elementary_quick::tangent(x, result) ? result : accurate::tangent(x);
}

double exponential(double x) {
  double result = 0.0;
  return elementary_quick::exponential(x, result) ? result : accurate::exponential(x);
}

double natural_log(double x) {
  double result = 0.0;
  if (elementary_accurate::log_special_value(x, result) || elementary_quick::natural_log(x, result))
    return result;
  return accurate::natural_log(x);
}

double common_log(double x) {
  double result = 0.0;
  if (elementary_accurate::log_special_value(x, result) || elementary_quick::common_log(x, result))
    return result;
  return accurate::common_log(x);
}

double arc_sine(double x) {
  double result = 0.0;
  return elementary_quick::arc_sine(x, result) ? result : accurate::arc_sine(x);
}

double arc_cosine(double x) {
  double result = 0.0;
  return elementary_quick::arc_cosine(x, result) ? result : accurate::arc_cosine(x);
}

double arc_tangent(double x) {
  double result = 0.0;
  return elementary_quick::arc_tangent(x, result) ? result : accurate::arc_tangent(x);
}

}  // namespace hoshikaze
