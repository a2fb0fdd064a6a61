// elementary_quick: sin, cos, tan, exp, ln, log10, asin, acos and atan, each
// first by its quick phase (Ziv's strategy): evaluated from plain +, -, *, /
// with a proven bound E on its error. If every value within E of the result
// rounds to the same double, that double is the correctly rounded value, and
// so also what the later phases give. Otherwise (a few calls in 1000, by
// function) the double-double path decides, or where its value is too near a
// halfway point, the last phase. sin, cos, tan, exp, ln and log10 work in
// doubles with double-double steps (u = 2^-53, the relative error of one
// rounded double operation), the same bits on every platform; asin, acos and
// atan still in long double (x87 with the 64-bit significand set at start-up;
// u = 2^-64 in their analyses). Each bound taken is several times the error
// counted. The phase and the functions share this file, so that the phase is
// inlined into each.
#include "arith/elementary.hpp"

#include "arith/elementary_accurate.hpp"
#include "arith/elementary_tables.hpp"
#include "arith/platform.hpp"
#include "arith/quick_exp_log.hpp"
#include "arith/quick_tables.hpp"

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
using elementary_accurate::wide_identity_limit;
using quick::exp_limit;
using quick::exp_parts;
using quick::exp_relative_bound;
using quick::fast_two_sum;
using quick::log_parts;
using quick::power_of_two;
using quick::round_shifter;
using quick::rounds_surely;
using quick::ScaledSum;
using quick::split;
using quick::Sum;
using quick::two_product;
using quick::two_sum;

using Extended = long double;
// The long double phases below (atan, asin, acos) count on the x87 significand:
// elsewhere (or in the build's portable form) they decline every argument, to
// the double-double path.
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

// atan u = u + u w (-1/3 + w/5 - ... - w^6/15), w = u^2; at |u| <= 0.0626 the
// first term left out, u^17/17, is below 2^-68 of u.
constexpr std::array<Extended, 7> quick_atan_tail = {
    -0xa.aaaaaaaaaaaaaabp-5L, 0xc.ccccccccccccccdp-6L,  -0x9.249249249249249p-6L,
    0xe.38e38e38e38e38ep-7L,  -0xb.a2e8ba2e8ba2e8cp-7L, 0x9.d89d89d89d89d8ap-7L,
    -0x8.888888888888889p-7L};

constexpr Extended quick_pi_over_2 = 0xc.90fdaa22168c235p-3L;  // nearest long double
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

// ---- sin, cos, tan for 2^-27 <= |x| < 2^20, in doubles ----
//
// Reduction: k = round(a 256/pi) < 2^26.4, a = k pi/256 + r. pi/256 = P1 + P2
// + P3 + P4, P1 to P3 of at most 26 bits, so that k P1, k P2 and k P3 are exact
// (27 + 26 bits), P4 the nearest double to the rest (what they leave out: below
// 2^-142, times k 2^-115). r1 = a - k P1 is exact: for k != 0, a >= pi/512 is a
// multiple of ulp(a) >= 2^-60, k P1 one of 2^-32, and |r1| < 2^-7. two_sum
// gives r1 - k P2 exactly as s_hi + s_lo (|s_lo| <= u |s_hi|); s_lo - k P3 - k
// P4 rounds by u 2^-34.4 twice, and two_sum splits s_hi + that exactly into r =
// r_hi + r_lo. So r is within 2^-86 of a - k pi/256, |r| <= 0.006136.
//
// With j = k mod 512, quadrant q = j >> 7 and i = j mod 128, a = q pi/2 + theta,
// theta = i pi/256 + r in [-pi/512, pi/2 - pi/512], and sin theta and cos theta
// are both A cos r + B sin r, (A, B) = (S_i, C_i) and (C_i, -S_i) for S_i =
// sin(i pi/256), C_i = cos(i pi/256) (quick_tables: hi of 27 bits, lo within
// 2^-80 of the rest). With s_r = sin r - r = r^3 (-1/6 + r^2/120 - r^4/5040)
// (leaving out below 2^-77 of r) and c_r = cos r - 1 = r^2 (-1/2 + r^2/24 -
// r^4/720) - r_hi r_lo (leaving out r^8/8!, below 2^-74), and r_hi = r_h + r_l
// (26 bits each, so B_hi r_h is exact):
//   A cos r + B sin r = A_hi + B_hi r_h
//                       + [A_lo + ((B_hi (r_l + r_lo) + B_lo r_hi) + (A c_r + B s_r))]
// with A_hi + B_hi r_h split exactly (fast_two_sum: |A_hi| >= 0.01227 >= 2 |B_hi
// r_h| for i >= 1, and A_hi = 0 or B_hi = 0 for i = 0).
//
// Errors: the value v is at least |A|/2 (theta >= a/2 for a = i pi/256, i >=
// 1), and at least |r| (1 - 2^-16) for i = 0 where A = 0. |c_r| <= 2^-15.7 and
// is good to 3.1u of itself (r_hi^2, a product, the inner sum): 2^-67.1 |A|;
// A's sum A_hi + A_lo, its product with c_r, and the five sums of the bracket
// and the last one round by u of at most 2^-15.6 |A| each: 2^-66 |A|; s_r, B's
// sum and the small products add below 2^-75 |v|; the table 2^-80 |A|, the
// series 2^-73 |A|. In all below 2^-65.4 |A|, so 2^-64.4 |v|, and r's error
// moves v by at most 1.01 2^-86. Taken: 2^-63 |v| + 2^-84.
constexpr double steps_over_pi = 0x1.45f306dc9c883p+6;  // 256/pi, near enough
constexpr double pi_step_1 = 0x1.921fb58000000p-7;
constexpr double pi_step_2 = -0x1.dde9740000000p-34;
constexpr double pi_step_3 = 0x1.1a62630000000p-61;
constexpr double pi_step_4 = 0x1.8a2e03707344ap-88;
// -1/3!, 1/5!, -1/7!; -1/2, 1/4!, -1/6!: each the nearest double.
constexpr double sine_c3 = -0x1.5555555555555p-3;
constexpr double sine_c5 = 0x1.1111111111111p-7;
constexpr double sine_c7 = -0x1.a01a01a01a01ap-13;
constexpr double cosine_c2 = -0x1p-1;
constexpr double cosine_c4 = 0x1.5555555555555p-5;
constexpr double cosine_c6 = -0x1.6c16c16c16c17p-10;
constexpr double trig_relative_bound = 0x1p-63;
constexpr double trig_absolute_bound = 0x1p-84;

struct Reduced {
  Sum r;
  Sum r_split;      // r_hi as 26 + 26 bits
  double sine_r;    // sin r - r
  double cosine_r;  // cos r - 1
  unsigned quadrant;
  const quick_tables::SineCosine* step;
};

Reduced reduce(double a) {  // 2^-27 <= a < 2^20
  const double shifted = a * steps_over_pi + round_shifter;
  const double k = shifted - round_shifter;
  const auto j = static_cast<unsigned>(std::bit_cast<std::uint64_t>(shifted) & 511U);
  const Sum s = two_sum(a - k * pi_step_1, -(k * pi_step_2));
  const Sum r = two_sum(s.hi, (s.lo - k * pi_step_3) - k * pi_step_4);
  const double r2 = r.hi * r.hi;
  const double sine_r = (r2 * r.hi) * (sine_c3 + r2 * (sine_c5 + r2 * sine_c7));
  const double cosine_r = r2 * (cosine_c2 + r2 * (cosine_c4 + r2 * cosine_c6)) - r.hi * r.lo;
  return {r, split(r.hi), sine_r, cosine_r, j >> 7, &quick_tables::sine_cosine_of_steps[j & 127U]};
}

// A cos r + B sin r as hi + lo (|lo| <= 2^-15 |hi|).
Sum rotate(const Reduced& q, quick_tables::Pair a, quick_tables::Pair b) {
  const Sum head = fast_two_sum(a.hi, b.hi * q.r_split.hi);
  const double bracket = a.lo + ((b.hi * (q.r_split.lo + q.r.lo) + b.lo * q.r.hi) +
                                 ((a.hi + a.lo) * q.cosine_r + (b.hi + b.lo) * q.sine_r));
  return {head.hi, head.lo + bracket};
}

quick_tables::Pair negated(quick_tables::Pair p) {
  return {-p.hi, -p.lo};
}

Sum sine_of_theta(const Reduced& q) {
  return rotate(q, q.step->sine, q.step->cosine);
}

Sum cosine_of_theta(const Reduced& q) {
  return rotate(q, q.step->cosine, negated(q.step->sine));
}

bool in_quick_trig_range(double a) {  // false for a NaN
  return a >= narrow_identity_limit && a < moderate_limit;
}

bool trig_rounds_surely(Sum y, bool negative, double& result) {
  if (negative)
    y = {-y.hi, -y.lo};
  return rounds_surely(y.hi, y.lo, trig_relative_bound * std::fabs(y.hi) + trig_absolute_bound,
                       result);
}

bool sine(double x, double& result) {
  const double a = std::fabs(x);
  if (!in_quick_trig_range(a))
    return false;
  const Reduced q = reduce(a);
  const Sum y = (q.quadrant & 1U) == 0 ? sine_of_theta(q) : cosine_of_theta(q);
  return trig_rounds_surely(y, ((q.quadrant & 2U) != 0) != (x < 0), result);
}

bool cosine(double x, double& result) {
  const double a = std::fabs(x);
  if (!in_quick_trig_range(a))
    return false;
  const Reduced q = reduce(a);
  const Sum y = (q.quadrant & 1U) == 0 ? cosine_of_theta(q) : sine_of_theta(q);
  return trig_rounds_surely(y, ((q.quadrant + 1U) & 2U) != 0, result);
}

// n/d for n, d as hi + lo with |lo| <= u |hi|: q_hi = n_hi/d_hi, and the
// remainder n - q_hi d formed with the exact product q_hi d_hi (n_hi less its
// high part is exact by Sterbenz's lemma) and divided by d_hi: within 2^-100
// of n/d, relatively.
Sum divide(Sum n, Sum d) {
  const double q = n.hi / d.hi;
  const Sum p = two_product(q, d.hi);
  const double remainder = (((n.hi - p.hi) - p.lo) + n.lo) - q * d.lo;
  return {q, remainder / d.hi};
}

// tan theta = sin theta / cos theta, and tan x = -cos theta / sin theta in the
// odd quadrants. Both are first split exactly into hi + lo with |lo| <= u |hi|.
// |cos theta| >= 0.0061, so its absolute 2^-86 is below 2^-78 of it; where
// |sin theta| < 2^-20 the absolute error would dominate, and the later phases
// decide. Otherwise the relative errors add: 2 2^-64.4 + 2^-66 + 2^-78 +
// 2^-100 <= 2^-63.2. Taken: 2^-62 (a margin of 2.3).
constexpr double tan_relative_bound = 0x1p-62;
constexpr double tan_least_sine = 0x1p-20;

bool tangent(double x, double& result) {
  const double a = std::fabs(x);
  if (!in_quick_trig_range(a))
    return false;
  const Reduced q = reduce(a);
  const Sum s0 = sine_of_theta(q);
  const Sum c0 = cosine_of_theta(q);
  const Sum s = fast_two_sum(s0.hi, s0.lo);
  const Sum c = fast_two_sum(c0.hi, c0.lo);
  if (!(std::fabs(s.hi) >= tan_least_sine))
    return false;
  Sum y = (q.quadrant & 1U) == 0 ? divide(s, c) : divide(c, s);
  if (((q.quadrant & 1U) != 0) != (x < 0))
    y = {-y.hi, -y.lo};
  return rounds_surely(y.hi, y.lo, tan_relative_bound * std::fabs(y.hi), result);
}

// ---- exp for |x| < 708, where e^x is a normal double ----
//
// exp_parts (quick_exp_log.hpp) within 2^-65 relative; the scaling by 2^scale
// is exact and keeps the rounding, since e^x is normal.
bool exponential(double x, double& result) {
  if (!(std::fabs(x) < exp_limit))
    return false;
  const ScaledSum y = exp_parts(x, 0.0);
  if (!rounds_surely(y.hi, y.lo, exp_relative_bound * y.hi, result))
    return false;
  result *= power_of_two(y.scale);
  return true;
}

// ---- ln and log10 for a positive finite x ----
//
// log_parts (quick_exp_log.hpp) within its relative bound b (2^-64 or
// 2^-70) of ln x. For log10, hi + lo split exactly into w_hi + w_lo (|w_lo| <=
// u |w_hi|) times 1/ln 10 = C_hi + C_lo (to 2^-110): w_hi C_hi exactly, plus
// w_lo C_hi + w_hi C_lo, which round by below 2^-104 of the product: in all
// within b + 2^-103 of it; taken: 2 b.
constexpr double inverse_ln10_hi = 0x1.bcb7b1526e50ep-2;
constexpr double inverse_ln10_lo = 0x1.95355baaafad3p-57;

bool natural_log(double x, double& result) {
  const quick::LogSum y = log_parts(x);
  return rounds_surely(y.hi, y.lo, y.relative_bound * std::fabs(y.hi), result);
}

bool common_log(double x, double& result) {
  const quick::LogSum y0 = log_parts(x);
  const Sum w = fast_two_sum(y0.hi, y0.lo);
  const Sum p = two_product(w.hi, inverse_ln10_hi);
  const double lo = p.lo + (w.lo * inverse_ln10_hi + w.hi * inverse_ln10_lo);
  return rounds_surely(p.hi, lo, 2.0 * y0.relative_bound * std::fabs(p.hi), result);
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

namespace quick_phase {
bool sine(double x, double& result) {
  return elementary_quick::sine(x, result);
}
bool cosine(double x, double& result) {
  return elementary_quick::cosine(x, result);
}
bool tangent(double x, double& result) {
  return elementary_quick::tangent(x, result);
}
bool exponential(double x, double& result) {
  return elementary_quick::exponential(x, result);
}
bool natural_log(double x, double& result) {
  return elementary_quick::natural_log(x, result);
}
bool common_log(double x, double& result) {
  return elementary_quick::common_log(x, result);
}
bool arc_sine(double x, double& result) {
  return elementary_quick::arc_sine(x, result);
}
bool arc_cosine(double x, double& result) {
  return elementary_quick::arc_cosine(x, result);
}
bool arc_tangent(double x, double& result) {
  return elementary_quick::arc_tangent(x, result);
}
}  // namespace quick_phase

}  // namespace hoshikaze
