// quick_exp_log: the double-arithmetic cores of the quick phases that e^x,
// ln x, log10 x and a^b share: e^(x_hi + x_lo) and ln x as unevaluated sums
// hi + lo of doubles, with the error bounds proven below, and the test that a
// bound settles the rounding. Plain IEEE +, -, *, / only (no fused multiply-add:
// the build passes -ffp-contract=off), so every platform computes the same
// bits. Inline, so that each phase compiles into its function. u = 2^-53.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "arith/double_double.hpp"
#include "arith/quick_tables.hpp"

namespace hoshikaze::quick {

// Sums and products of doubles, exact as hi + lo: those of the accurate
// phases (arith/double_double.hpp), the same bits.
using Sum = double_double::DoubleDouble;
using double_double::two_product;
using double_double::two_sum;
// s + e = a + b exactly, s = a + b rounded; needs a == 0 or |a| >= |b|.
constexpr Sum fast_two_sum(double a, double b) {
  return double_double::quick_two_sum(a, b);
}

// Veltkamp's split: hi of 26 significant bits and lo = x - hi, exactly, for
// |x| < 2^995.
inline Sum split(double x) {
  const double t = x * 134217729.0;  // 2^27 + 1
  const double hi = t - (t - x);
  return {hi, x - hi};
}

// The exact square x^2 = hi + lo (Dekker), as two_product(x, x) with one split.
inline Sum exact_square(double x) {
  const Sum xs = split(x);
  const double p = x * x;
  return {p, ((xs.hi * xs.hi - p) + 2.0 * (xs.hi * xs.lo)) + xs.lo * xs.lo};
}

// Whether every value within `bound` of hi + lo (|lo| <= 2^-15 |hi|) rounds to
// the same double, and then that double. lo - bound and lo + bound round
// outward by at most u (|lo| + bound) <= 2^-68 |hi| + u bound, which every
// bound below includes. Rounding is monotonic, so the two ends' roundings
// bracket that of every value between. A NaN fails.
inline bool rounds_surely(double hi, double lo, double bound, double& result) {
  const double low = hi + (lo - bound);
  const double high = hi + (lo + bound);
  result = high;
  return low == high;
}

// Round to the nearest whole number (ties to even) for |x| < 2^51: adding
// 1.5 2^52 leaves the whole part in the low bits of the significand.
constexpr double round_shifter = 0x1.8p52;

// ---- e^x = 2^scale (hi + lo) ----
//
// k = round(128 x / ln 2), |k| <= 130 743 for |x_hi| < 708, x = k (ln 2)/128 + r,
// e^x = 2^(k >> 7) 2^((k & 127)/128) e^r. (ln 2)/128 = L1 + L2 + L3, L1 and L2
// of 36 bits, so that k L1 and k L2 are exact (17 + 36 bits), L3 the nearest
// double to the rest (what the three leave out: below 2^-143, times k 2^-126).
// r1 = x_hi - k L1 is exact: for k != 0, |x_hi| >= 0.0027 is a multiple of
// ulp(x_hi) >= 2^-61, k L1 one of 2^-43, and |r1| < 2^-8 (below 2^53 of the
// coarser unit). x_lo - k L2 rounds by u 2^-30 at most (2^-83; exact for x_lo =
// 0), and two_sum makes r = r_hi + r_lo exact from there, |r_lo| <= u |r_hi|;
// r_lo - k L3 rounds by below 2^-112. So r is within 2^-82 of x - k (ln 2)/128
// (|x_lo| <= 2^-43 here), and |r| <= 0.002708.
//
// T = 2^(j/128) = T_hi + T_lo (quick_tables: T_hi of 27 bits, |T_lo| <= 2^-27
// T, the two within 2^-80 T of T). r_hi = r_h + r_l (26 bits each), so T_hi r_h
// is exact. e^r = 1 + r + q, q = r^2 (1/2 + r/6 + r^2/24 + r^3/120 + r^4/720)
// leaving out below r^7/5040 (1.05 of it) <= 2^-72. Then
//   T e^r = T_hi + T_hi r_h + [T_lo + (T_lo (r_hi + q) + T_hi (r_l + r_lo + q))]
// less T_lo r_lo, below 2^-87 T.
//
// Errors (relative to T e^r >= 0.997 T): q is at most 3.67e-6 (2^-18.05) and
// good to 3.3u of itself (r_hi^2, the coefficients, three roundings), 2^-69.8;
// r_l + r_lo + q and its product with T_hi round by u 2^-18 each, the sums of
// the bracket by u 2^-17.9 twice, the small products below 2^-86: in all
// below 2^-67.2 T. T_hi + T_hi r_h is split exactly (fast_two_sum: |T_hi r_h|
// <= 0.0055 T_hi), and its low part joins the bracket with one more rounding
// (u 2^-17.9). With the table's 2^-80, the series' 2^-72 and the rounding
// test's 2^-71 (u of the low part): below 2^-66.7 of e^r T, before r's own
// error. Taken: 2^-65 (a margin of 3.2).
constexpr double exp_relative_bound = 0x1p-65;
constexpr double exp_limit = 708.0;  // |x| below it: e^x and every step normal

struct ScaledSum {
  double hi;
  double lo;
  int scale;  // the value is 2^scale (hi + lo), hi in [0.99, 2.02]
};

constexpr double steps_over_ln2 = 0x1.71547652b82fep+7;  // 128/ln 2, near enough
constexpr double ln2_over_steps_1 = 0x1.62e42fefa0000p-8;
constexpr double ln2_over_steps_2 = 0x1.cf79abc9e0000p-47;
constexpr double ln2_over_steps_3 = 0x1.d9cc01f97b57ap-86;
// 1/2, 1/3!, ..., 1/6!, each the nearest double.
constexpr double exp_c2 = 0x1p-1;
constexpr double exp_c3 = 0x1.5555555555555p-3;
constexpr double exp_c4 = 0x1.5555555555555p-5;
constexpr double exp_c5 = 0x1.1111111111111p-7;
constexpr double exp_c6 = 0x1.6c16c16c16c17p-10;

// For |x_hi| < 708 and |x_lo| <= 2^-43.
inline ScaledSum exp_parts(double x_hi, double x_lo) {
  const double shifted = x_hi * steps_over_ln2 + round_shifter;
  const double k_double = shifted - round_shifter;
  const auto k = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(shifted) & 0xffffffffU));
  const double r1 = x_hi - k_double * ln2_over_steps_1;
  Sum r = two_sum(r1, x_lo - k_double * ln2_over_steps_2);
  r.lo -= k_double * ln2_over_steps_3;
  const quick_tables::Pair& t = quick_tables::exp2_of_steps[static_cast<std::size_t>(k) & 127U];
  const Sum rs = split(r.hi);
  const double r2 = r.hi * r.hi;
  const double q = r2 * ((exp_c2 + exp_c3 * r.hi) + r2 * ((exp_c4 + exp_c5 * r.hi) + r2 * exp_c6));
  const Sum head = fast_two_sum(t.hi, t.hi * rs.hi);
  const double bracket = t.lo + (t.lo * (r.hi + q) + t.hi * (rs.lo + r.lo + q));
  return {head.hi, head.lo + bracket, k >> 7};
}

// 2^scale for -1022 <= scale <= 1023.
inline double power_of_two(int scale) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(scale + 1023) << 52);
}

// ---- ln x = hi + lo for a positive finite x ----
//
// The reduction (its intervals from elementary_tables.py): x = 2^k z, z in
// [0.705, 1.41), from x's bits less log_offset (k in the top 12, the interval i
// in the next 7), and the interval's reciprocal r_i of at most 8 significant
// bits (quick_tables; 1 in interval 75, around 1). z = z_h + z_l with z_h of
// 45 significant bits (the low 8 cleared), so z_h r_i (53 bits) and z_l r_i
// (16) are exact, and z_h r_i - 1 too (Sterbenz: z_h r_i is within 0.006 of
// 1). t = z r_i - 1 is a multiple of 2^-60 (z one of 2^-53 below 1 and r_i
// of 2^-7 above 1, or 2^-52 and 2^-8) and |t| <= 0.005845 < 2^-7
// (quick_tables.py --figures), so it is a double and the sum of the two parts
// is exact. ln x = k ln 2 - ln r_i + ln(1 +
// t): ln 2 = L1 + L2, L1 a multiple of 2^-42 and -ln r_i = M_hi + M_lo, M_hi one
// too (quick_tables), so k L1 + M_hi is exact (|k| <= 1074, below 2^10 in
// magnitude). ln(1 + t) = t - t^2/2 + t^3 R(t), R = 1/3 - t/4 + ... + t^6/9,
// leaving out t^10/10 (below 2^-77.5 absolutely and, where |t| <= 0.0041 as in
// interval 75, 2^-74.7 of |t|); t^2 = p + e exactly (Dekker), so -t^2/2 = -p/2
// - e/2 exactly.
//   ln x = A + (t - p/2) + [M_lo + k L2 + (-e/2 + t p R)]
// with A = k L1 + M_hi exact, t - p/2 split exactly (fast_two_sum: |p/2| <=
// 0.003 |t|), and A + its high part split exactly (two_sum).
//
// Errors: |t p R| <= 2^-23.8 and good to 3.5u of itself (t p, R, the product):
// 2^-75, and relative to |t| at most 1.2u t^2; the bracket's inner sums round
// by u 2^-23.8 twice, M_lo is within 2^-96, k L2 rounds by 2^-86 and ln 2 - L1 -
// L2 is below 2^-98 (k of it: 2^-87); the last sums round by u 2^-23.8 each,
// three of them; with the series: below 2^-73.4 absolutely. For k != 0, |ln x|
// >= ln 2 - 0.3465: below 2^-71.9 of it, and the rounding test adds u of the
// low part (below 2^-22 |ln x|): 2^-71.8. For k = 0 outside interval 75,
// |ln x| >= 2^-9 (|ln r_i| <= 3.981 |ln x| and |ln r_i| >= 2^-7.006): below
// 2^-64.4 of |ln x|, with the rounding test's u of the low part (below 2^-14
// |ln x|) 2^-64.3. In interval 75 (A = 0, k = 0), every error is at most 2^-68.6
// |t| (the series' product) plus 2^-75 |t| (the roundings, each u of a term at
// most |t|^2/2), and |t| <= 1.003 |ln x|: 2^-68.4 of |ln x|. Taken: 2^-70 |ln
// x| for k != 0 (a margin of 3.5), 2^-63 |ln x| for k = 0 (a margin of 2.5).
constexpr double log_relative_bound = 0x1p-63;
constexpr double log_relative_bound_away_from_1 = 0x1p-70;

struct LogSum {
  double hi;
  double lo;
  double relative_bound;  // of the error of hi + lo
};

constexpr std::uint64_t log_offset = 0x3fe6900000000000;
constexpr int log_index_shift = 45;
constexpr std::uint64_t log_index_mask = 127;
constexpr std::uint64_t exponent_mask = 0xfff0000000000000;
constexpr std::uint64_t least_normal_bits = 0x0010000000000000;
constexpr std::uint64_t low_eight_bits = 0xff;
constexpr double ln2_1 = 0x1.62e42fefa3800p-1;  // a multiple of 2^-42
constexpr double ln2_2 = 0x1.ef35793c76730p-45;
// 1/3, -1/4, ..., 1/9, each the nearest double.
constexpr double log_c3 = 0x1.5555555555555p-2;
constexpr double log_c4 = -0x1p-2;
constexpr double log_c5 = 0x1.999999999999ap-3;
constexpr double log_c6 = -0x1.5555555555555p-3;
constexpr double log_c7 = 0x1.2492492492492p-3;
constexpr double log_c8 = -0x1p-3;
constexpr double log_c9 = 0x1.c71c71c71c71cp-4;

inline LogSum log_parts(double x) {  // x > 0, finite
  auto bits = std::bit_cast<std::uint64_t>(x);
  std::int32_t k = 0;
  if (bits < least_normal_bits) {  // subnormal: made normal, exactly
    bits = std::bit_cast<std::uint64_t>(x * 0x1p52);
    k = -52;
  }
  const std::uint64_t offset_bits = bits - log_offset;  // modulo 2^64
  k += static_cast<std::int32_t>(static_cast<std::int64_t>(offset_bits) >> 52);
  const auto i = static_cast<std::size_t>((offset_bits >> log_index_shift) & log_index_mask);
  const std::uint64_t z_bits = bits - (offset_bits & exponent_mask);
  const auto z = std::bit_cast<double>(z_bits);
  const auto z_h = std::bit_cast<double>(z_bits & ~low_eight_bits);
  const double reciprocal = quick_tables::log_reciprocals[i];
  const double t = (z_h * reciprocal - 1.0) + (z - z_h) * reciprocal;
  const Sum t_squared = exact_square(t);
  const double p = t_squared.hi;
  const double e = t_squared.lo;
  const double t2 = p;
  const double t4 = t2 * t2;
  const double series = ((log_c3 + log_c4 * t) + t2 * (log_c5 + log_c6 * t)) +
                        t4 * ((log_c7 + log_c8 * t) + t2 * log_c9);
  const auto k_double = static_cast<double>(k);
  const quick_tables::Pair& m = quick_tables::minus_log_reciprocals[i];
  const double a = k_double * ln2_1 + m.hi;
  const Sum head = fast_two_sum(t, -0.5 * p);
  const Sum sum = two_sum(a, head.hi);
  const double bracket = (m.lo + k_double * ln2_2) + (t * p * series - 0.5 * e);
  return {sum.hi, sum.lo + (head.lo + bracket),
          k == 0 ? log_relative_bound : log_relative_bound_away_from_1};
}

}  // namespace hoshikaze::quick
