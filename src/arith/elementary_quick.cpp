// elementary_quick: sin, cos, tan, exp, ln, log10, asin, acos and atan, each
// first by its quick phase (Ziv's strategy): evaluated in doubles with
// double-double steps, from plain +, -, *, / and the square root, with a
// proven bound E on its error. If every value within E of the result rounds to
// the same double, that double is the correctly rounded value, and so also
// what the later phases give. Otherwise (a few calls in 1000, by function) the
// double-double path decides, or where its value is too near a halfway point,
// the last phase. The same bits on every platform: no long double, no fused
// multiply-add. The analyses count in u = 2^-53, the relative error of one
// rounded double operation; each bound taken is several times the error
// counted. The phase and the functions share this file, so that the phase is
// inlined into each.
#include "arith/elementary.hpp"

#include "arith/elementary_accurate.hpp"
#include "arith/quick_exp_log.hpp"
#include "arith/quick_tables.hpp"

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

// ---- sin, cos, tan for 2^-27 <= |x| < 2^20, in doubles ----
//
// Reduction: k = round(a 256/pi) < 2^26.4, a = k pi/256 + r. pi/256 = P1 + P2
// + P3, P1 and P2 of at most 26 bits, so that k P1 and k P2 are exact (27 + 26
// bits), P3 the nearest double to the rest (what they leave out: below 2^-116,
// times k 2^-89.6). r1 = a - k P1 is exact: for k != 0, a >= pi/512 is a
// multiple of ulp(a) >= 2^-60, k P1 one of 2^-32, and |r1| < 2^-7. two_sum
// gives r1 - k P2 exactly as s_hi + s_lo (|s_lo| <= u |s_hi|); k P3 (below
// 2^-34.5) and r_lo = s_lo - k P3 round by 2^-87.5 and 2^-87.3, and r = s_hi +
// r_lo, |r_lo| <= 2^-34.3, is within 2^-86 of a - k pi/256, |r| <= 0.006136.
//
// With j = k mod 512, quadrant q = j >> 7 and i = j mod 128, a = q pi/2 + theta,
// theta = i pi/256 + r in [-pi/512, pi/2 - pi/512], and sin theta and cos theta
// are both A cos r + B sin r, (A, B) = (S_i, C_i) and (C_i, -S_i) for S_i =
// sin(i pi/256), C_i = cos(i pi/256) (quick_tables: hi of 27 bits, lo within
// 2^-80 of the rest, and A', B' the nearest doubles to A, B). With s_0 =
// sin r_hi - r_hi = r_hi^3 (-1/6 + r_hi^2/120 - r_hi^4/5040) (leaving out below
// 2^-77 of r) and c_0 = cos r_hi - 1 = r_hi^2 (-1/2 + r_hi^2/24 - r_hi^4/720)
// (leaving out r^8/8!, below 2^-74), sin r - r = s_r = s_0 + c_0 r_lo and cos r
// - 1 = c_r = c_0 - (r_hi + s_0) r_lo, each leaving out below r_lo^2 <= 2^-68.6;
// and with r_hi = r_h + r_l (26 bits each, so B_hi r_h is exact):
//   A cos r + B sin r = A_hi + B_hi r_h
//                       + [A_lo + ((B_hi (r_l + r_lo) + B_lo (r_hi + r_lo)) + (A' c_r + B' s_r))]
// with A_hi + B_hi r_h split exactly (fast_two_sum: |A_hi| >= 0.01227 >= 2 |B_hi
// r_h| for i >= 1, and A_hi = 0 or B_hi = 0 for i = 0).
//
// Errors: the value v is at least |A|/2 (theta >= a/2 for a = i pi/256, i >=
// 1), and at least |r| (1 - 2^-16) for i = 0 where A = 0. |c_r| <= 2^-15.7 and
// is good to 3.1u of itself (r_hi^2, a product, the inner sum): 2^-67.1 |A|;
// A', its product with c_r, and the five sums of the bracket and the last one
// round by u of at most 2^-15.6 |A| each: 2^-66 |A|; s_r, B' and the small
// products add below 2^-75 |v|; the table 2^-80 |A|, the series 2^-73 |A|, the
// terms in r_lo^2 2^-68.6 |A|, the rounding test's u of the low part 2^-68.6
// |A|. In all below 2^-65.2 |A|, so 2^-64.2 |v|, and r's error moves v by at
// most 1.01 2^-86. Taken: 2^-63 |v| + 2^-84 (a margin of 2.3).
constexpr double steps_over_pi = 0x1.45f306dc9c883p+6;  // 256/pi, near enough
constexpr double pi_step_1 = 0x1.921fb58000000p-7;
constexpr double pi_step_2 = -0x1.dde9740000000p-34;
constexpr double pi_step_3 = 0x1.1a62633145c07p-61;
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
  Sum r;            // r_lo up to 2^-34.3
  Sum r_split;      // r_hi as 26 + 26 bits
  double sine_r;    // sin r - r
  double cosine_r;  // cos r - 1
  unsigned quadrant;
  const quick_tables::SineCosine* step;
};

// Inlined into each of sin, cos and tan, whose reductions would otherwise go
// through memory.
[[gnu::always_inline]] inline Reduced reduce(double a) {  // 2^-27 <= a < 2^20
  const double shifted = a * steps_over_pi + round_shifter;
  const double k = shifted - round_shifter;
  const auto j = static_cast<unsigned>(std::bit_cast<std::uint64_t>(shifted) & 511U);
  const Sum s = two_sum(a - k * pi_step_1, -(k * pi_step_2));
  const Sum r{s.hi, s.lo - k * pi_step_3};
  const double r2 = r.hi * r.hi;
  const double sine_0 = (r2 * r.hi) * (sine_c3 + r2 * (sine_c5 + r2 * sine_c7));
  const double cosine_0 = r2 * (cosine_c2 + r2 * (cosine_c4 + r2 * cosine_c6));
  return {r,
          split(r.hi),
          sine_0 + cosine_0 * r.lo,
          cosine_0 - (r.hi + sine_0) * r.lo,
          j >> 7,
          &quick_tables::sine_cosine_of_steps[j & 127U]};
}

// A cos r + B sin r as hi + lo (|lo| <= 2^-15 |hi|).
Sum rotate(const Reduced& q, quick_tables::Triple a, quick_tables::Triple b) {
  const Sum head = fast_two_sum(a.hi, b.hi * q.r_split.hi);
  const double bracket = a.lo + ((b.hi * (q.r_split.lo + q.r.lo) + b.lo * (q.r.hi + q.r.lo)) +
                                 (a.value * q.cosine_r + b.value * q.sine_r));
  return {head.hi, head.lo + bracket};
}

quick_tables::Triple negated(quick_tables::Triple p) {
  return {-p.hi, -p.lo, -p.value};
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
Sum quick_quotient(Sum n, Sum d) {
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
  Sum y = (q.quadrant & 1U) == 0 ? quick_quotient(s, c) : quick_quotient(c, s);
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
// atan t for t = t_hi + t_lo >= 0 with |t_lo| <= u t_hi:
//
// For t_hi <= 1: j = round(64 t_hi), c = j/64, u' = (t - c)/(1 + c t), atan t
// = atan c + atan u'. t_hi - c is exact (for j >= 1, t_hi >= 2^-7 is a
// multiple of 2^-59 and |t_hi - c| <= 2^-7), and two_sum adds t_lo exactly: the
// numerator N. c has at most 6 significant bits (1 for j = 64), so with t_hi =
// t_h + t_l, t_h of 47 bits (the low 6 cleared), c t_h is exact and 1 + c t_h
// splits exactly (fast_two_sum: c t_h <= 1); c t_l + c t_lo joins the low part,
// rounding by below 2^-100, and the whole is split again: the denominator D.
// For t_hi > 1: atan t = pi/2 - atan c - atan u', c = j/64 for j =
// round(64/t_hi), u' = (1 - c t)/(t + c). 1 - c t_h is exact (Sterbenz: c t_h
// is in [0.66, 2] for j >= 1, and 0 for j = 0), and two_sum subtracts c t_l + c
// t_lo (rounded by below 2^-100) exactly; t_hi + c splits exactly (two_sum) and
// t_lo joins its low part, and the whole is split again. In both, |u'| <= 1/128
// (1 + 2^-40), and u' = N/D = q_hi + q_lo within 2^-99 of itself (divide).
//
// atan u' = u' + u'^3 P(u'^2), P(w) = -1/3 + w/5 - w^2/7 + w^3/9, leaving out
// below u'^11/11 <= 2^-80 |u'|; with atan(j/64) = A_hi + A_lo and pi/2 -
// atan(j/64) = B_hi + B_lo (quick_tables, to 2^-106):
//   atan t = A_hi + q_hi + [A_lo + (q_lo + q_hi^3 P)]   (t_hi <= 1)
//   atan t = B_hi - q_hi + [B_lo - (q_lo + q_hi^3 P)]   (t_hi > 1)
// A_hi + q_hi splits exactly (fast_two_sum: |A_hi| >= 0.0156 >= 2 |q_hi| for j
// >= 1, A = 0 for j = 0), and so does B_hi - q_hi (B_hi >= pi/4).
//
// Errors: |q_hi^3 P| <= 2^-22.5 and good to 4u of itself (2^-73.5), the three
// sums of the bracket and the last one round by u 2^-22.4 each (2^-73.4): for j
// >= 1, where atan t >= 0.0078, below 2^-65.6 of atan t; for j = 0 (atan t
// within 2^-14 of q_hi) the series' error is 4u (q_hi^2/3) <= 2^-66.6 of it and
// the roundings below 2^-70; for t_hi > 1, atan t >= pi/4: below 2^-72. With
// q's own 2^-99, the series' 2^-80 and the rounding test's u of the low part
// (2^-68): below 2^-65.3 of atan t. An error of e
// relative in t moves atan t by at most e relatively. Taken: 2^-63 (a margin
// of 5), for atan, asin and acos alike (asin and acos add below 2^-95).
constexpr double arctan_relative_bound = 0x1p-63;
constexpr double arctan_steps = 64.0;
constexpr double arctan_step = 0x1p-6;
constexpr std::uint64_t low_six_bits = 0x3f;
// -1/3, 1/5, -1/7, 1/9, each the nearest double.
constexpr double arctan_c3 = -0x1.5555555555555p-2;
constexpr double arctan_c5 = 0x1.999999999999ap-3;
constexpr double arctan_c7 = -0x1.2492492492492p-3;
constexpr double arctan_c9 = 0x1.c71c71c71c71cp-4;
constexpr double pi_hi = 0x1.921fb54442d18p+1;
constexpr double pi_lo = 0x1.1a62633145c07p-53;

// The whole number nearest to x >= 0 (below 2^51), as a double and an index.
double nearest_whole(double x, std::size_t& index) {
  const double shifted = x + round_shifter;
  index = static_cast<std::size_t>(std::bit_cast<std::uint64_t>(shifted) & 0xffffffffU);
  return shifted - round_shifter;
}

// atan c + atan u' (or pi/2 less that, above 1) for u' = q_hi + q_lo and c =
// j/64, as above.
Sum arctan_of_reduced(Sum q, std::size_t j, bool above_1) {
  const double w = q.hi * q.hi;
  const double series =
      ((q.hi * w) * ((arctan_c3 + w * arctan_c5) + (w * w) * (arctan_c7 + w * arctan_c9))) + q.lo;
  const quick_tables::ArctanSteps& step = quick_tables::arctan_of_steps[j];
  if (above_1) {
    const Sum head = fast_two_sum(step.complement.hi, -q.hi);
    return {head.hi, head.lo + (step.complement.lo - series)};
  }
  const Sum head = fast_two_sum(step.arctan.hi, q.hi);
  return {head.hi, head.lo + (step.arctan.lo + series)};
}

double with_low_six_bits_cleared(double x) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & ~low_six_bits);
}

// For an argument that is one double (t_lo = 0), the terms in t_lo drop out.
template <bool with_low_part>
Sum arctan_quickly(Sum t) {  // t_hi >= 0, |t_lo| <= u t_hi
  const bool above_1 = t.hi > 1.0;
  std::size_t j = 0;
  const double c =
      nearest_whole(above_1 ? arctan_steps / t.hi : arctan_steps * t.hi, j) * arctan_step;
  const double t_h = with_low_six_bits_cleared(t.hi);
  double c_t_rest = c * (t.hi - t_h);
  if constexpr (with_low_part)
    c_t_rest += c * t.lo;
  Sum n{};
  Sum d{};
  if (above_1) {
    n = two_sum(1.0 - c * t_h, -c_t_rest);
    d = two_sum(t.hi, c);
    if constexpr (with_low_part)
      d.lo += t.lo;
    d = fast_two_sum(d.hi, d.lo);
  } else {
    if constexpr (with_low_part)
      n = two_sum(t.hi - c, t.lo);
    else
      n = {t.hi - c, 0.0};
    const Sum sum = fast_two_sum(1.0, c * t_h);
    d = fast_two_sum(sum.hi, sum.lo + c_t_rest);
  }
  return arctan_of_reduced(quick_quotient(n, d), j, above_1);
}

bool arctan_rounds_surely(Sum y, double& result) {
  return rounds_surely(y.hi, y.lo, arctan_relative_bound * std::fabs(y.hi), result);
}

// atan x for 2^-27 <= |x| <= the largest double (x exact).
bool arc_tangent(double x, double& result) {
  const double a = std::fabs(x);
  if (!(a >= narrow_identity_limit && a <= std::numeric_limits<double>::max()))
    return false;
  Sum y = arctan_quickly<false>({a, 0.0});
  if (x < 0)
    y = {-y.hi, -y.lo};
  return arctan_rounds_surely(y, result);
}

// sqrt(1 - a^2) = d_hi + d_lo for 0 <= a < 1, within 2^-100 of itself: a^2 =
// p + e exactly (exact_square), 1 - p exactly by two_sum, e subtracted from its
// low part (rounding by u of it) and the whole split again: m; then s =
// sqrt(m_hi) (correctly rounded), s^2 exactly, m_hi less its high part exactly
// (Sterbenz), and the rest of m - s^2 divided by 2s: the Newton step, whose own
// error is below (m - s^2)^2/(8 s^3), 2^-104 of s.
Sum cosine_of_arcsine_quickly(double a) {
  const Sum square = quick::exact_square(a);
  const Sum difference = two_sum(1.0, -square.hi);
  const Sum m = fast_two_sum(difference.hi, difference.lo - square.lo);
  const double s = std::sqrt(m.hi);
  const Sum s2 = quick::exact_square(s);
  return fast_two_sum(s, (((m.hi - s2.hi) - s2.lo) + m.lo) / (2.0 * s));
}

// atan(y/x) for y, x >= 0 as hi + lo (|lo| <= u |hi|), not both 0, without
// forming y/x: with (n, m) = (y, x) where y <= x and (x, y) above, j =
// round(64 n_hi/m_hi) and c = j/64, the reduced argument is u' = (n - c m)/(m +
// c n), and atan(y/x) = atan c + atan u' (pi/2 - atan c - atan u' above 1).
// With m_hi = m_h + m_l and n_hi = n_h + n_l, m_h and n_h of 47 bits, c m_h
// and c n_h are exact; n_hi - c m_h is split exactly (two_sum), the rest n_lo -
// c m_l - c m_lo rounds by below 2^-98 m and joins it, split exactly again
// (two_sum): the numerator, within 2^-98 m, so u' within 2^-97; m_hi + c n_h
// splits exactly (fast_two_sum: c n_h <= n_hi <= m_hi), m_lo + c n_l + c n_lo
// joins its low part (below 2^-98 of m) and the whole is split again; the
// quotient is within 2^-99 of itself (divide). An absolute 2^-96 in u' is
// below 2^-66 of atan(y/x) >= atan(2^-26) (asin and acos call this for n_hi >=
// 2^-26 m_hi... or for the reduction's j >= 1, atan(y/x) >= 0.0078); the
// rest is as for arctan_quickly above.
Sum arctan_of_ratio_quickly(Sum y, Sum x) {
  const bool above_1 = y.hi > x.hi;
  const Sum n = above_1 ? x : y;
  const Sum m = above_1 ? y : x;
  std::size_t j = 0;
  const double c = nearest_whole(arctan_steps * (n.hi / m.hi), j) * arctan_step;
  const double m_h = with_low_six_bits_cleared(m.hi);
  const double n_h = with_low_six_bits_cleared(n.hi);
  const Sum n0 = two_sum(n.hi, -(c * m_h));
  const Sum numerator = two_sum(n0.hi, n0.lo + ((n.lo - c * (m.hi - m_h)) - c * m.lo));
  const Sum d0 = fast_two_sum(m.hi, c * n_h);
  const Sum denominator = fast_two_sum(d0.hi, d0.lo + ((m.lo + c * (n.hi - n_h)) + c * n.lo));
  return arctan_of_reduced(quick_quotient(numerator, denominator), j, above_1);
}

// asin a = atan(a/d) and acos a = atan(d/a), d = sqrt(1 - a^2), for a < 1 (and
// a > 0 for acos), by arctan_of_ratio_quickly: within 2^-65.3 + 2^-99 of the
// value. acos of a negative x is pi - acos |x| >= pi/2, which halves the
// relative error at least; pi = pi_hi + pi_lo to 2^-107, and pi_hi - y_hi
// splits exactly (fast_two_sum).
bool arc_sine(double x, double& result) {
  const double a = std::fabs(x);
  if (!(a >= wide_identity_limit && a < 1.0))
    return false;
  Sum y = arctan_of_ratio_quickly({a, 0.0}, cosine_of_arcsine_quickly(a));
  if (x < 0)
    y = {-y.hi, -y.lo};
  return arctan_rounds_surely(y, result);
}

bool arc_cosine(double x, double& result) {
  const double a = std::fabs(x);
  if (!(a > 0.0 && a < 1.0))
    return false;
  Sum y = arctan_of_ratio_quickly(cosine_of_arcsine_quickly(a), {a, 0.0});
  if (x < 0) {
    const Sum head = fast_two_sum(pi_hi, -y.hi);
    y = {head.hi, head.lo + (pi_lo - y.lo)};
  }
  return arctan_rounds_surely(y, result);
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
