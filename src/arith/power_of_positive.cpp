// power_of_positive: a^b = e^(b ln a) for a > 0. A quick phase in long double
// carries ln a and b ln a as unevaluated pairs, so that the exponent's rounding
// does not grow with b; where its bound cannot settle the rounding, an exact
// root of the base or the double-double path decides.
#include "arith/power_of_positive.hpp"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "arith/double_double.hpp"
#include "arith/elementary_accurate.hpp"
#include "arith/elementary_tables.hpp"
#include "arith/multi_precision.hpp"
#include "arith/platform.hpp"
#include "arith/power.hpp"
#include "arith/power_tables.hpp"
#include "arith/scaled_double_double.hpp"

namespace hoshikaze {

namespace {

using Extended = long double;
// The bound counts on the x87 significand: elsewhere (or in the build's
// portable form) the phase declines every power, to the double-double path.
constexpr bool quick_phase_runs = platform::x87_extended;

// hi + lo, unevaluated.
struct Pair {
  Extended hi;
  Extended lo;
};

// ln a as a pair, and the relative error of the pair in units of u.
struct Logarithm {
  Pair value;
  Extended error;
};

Pair two_sum(Extended a, Extended b) {  // Knuth: exact for any a, b
  const Extended s = a + b;
  const Extended b_virtual = s - a;
  const Extended a_virtual = s - b_virtual;
  return {s, (a - a_virtual) + (b - b_virtual)};
}

// The exact product of a double b (53 bits, |b| < 2^64) and a long double x:
// Veltkamp's split at 32 bits makes every partial product exact.
Pair two_product(Extended b, Extended x) {
  constexpr Extended splitter = 0x1p32L + 1.0L;
  const Extended p = b * x;
  const Extended tb = splitter * b;
  const Extended b_hi = tb - (tb - b);
  const Extended b_lo = b - b_hi;
  const Extended tx = splitter * x;
  const Extended x_hi = tx - (tx - x);
  const Extended x_lo = x - x_hi;
  return {p, ((b_hi * x_hi - p) + b_hi * x_lo + b_lo * x_hi) + b_lo * x_lo};
}

// ---- ln a as a pair ----
//
// The quick logarithm's reduction (elementary_tables): a = 2^k z, z r_i = 1 + t
// exactly, |t| <= 0.00409, ln a = k ln 2 - ln r_i + ln(1 + t); here -ln r_i is
// the table's long double and its tail (to 2^-118), k ln 2 is k L1 (exact, 11 +
// 48 bits) + k L2, and ln(1 + t) = t + t^2 Q(t) is kept as the exact sum of t
// and t^2 Q. t^2 Q is at most 0.0021 |t| and good to 6u of itself (0.013u |t|),
// the series leaves out t^9/9 (0.17u |t|), and the rest rounds below 2^-101
// (for k = 0 only the table's tail, 2^-120, against |ln a| >= 2^-9 outside the
// interval around 1, where the table gives 0). As the quick logarithm shows,
// |t| <= 1.02 |ln a| for k = 0, and |ln a| >= 0.3436 for k != 0, so the pair
// is within 0.22u |ln a| of ln a; for k != 0, where 0.2u |t| <= 0.0024u |ln a|
// and the rest is below 2^-99 |ln a|, within 0.0025u |ln a|. u = 2^-64.
constexpr std::uint64_t log_offset = 0x3fe6900000000000;
constexpr int log_index_shift = 45;
constexpr std::uint64_t log_index_mask = 127;
constexpr std::uint64_t exponent_mask = 0xfff0000000000000;
constexpr std::uint64_t least_normal_bits = 0x0010000000000000;
constexpr Extended ln2_part1 = 0xb.17217f7d1cf0000p-4L;  // 48 bits
constexpr Extended ln2_part2 = 0xf.35793c7673007e6p-53L;
// Q(t) = -1/2 + t/3 - t^2/4 + ... - t^6/8, each the nearest long double.
constexpr Extended log1p_tail[] = {-0x8.000000000000000p-4L, 0xa.aaaaaaaaaaaaaabp-5L,
                                   -0x8.000000000000000p-5L, 0xc.ccccccccccccccdp-6L,
                                   -0xa.aaaaaaaaaaaaaabp-6L, 0x9.249249249249249p-6L,
                                   -0x8.000000000000000p-6L};

Logarithm log_as_pair(double a) {  // a > 0, finite
  auto bits = std::bit_cast<std::uint64_t>(a);
  std::int32_t k = 0;
  if (bits < least_normal_bits) {  // subnormal: made normal, exactly
    bits = std::bit_cast<std::uint64_t>(a * 0x1p52);
    k = -52;
  }
  const std::uint64_t offset_bits = bits - log_offset;  // modulo 2^64
  k += static_cast<std::int32_t>(static_cast<std::int64_t>(offset_bits) >> 52);
  const auto i = static_cast<std::size_t>((offset_bits >> log_index_shift) & log_index_mask);
  const auto z = std::bit_cast<double>(bits - (offset_bits & exponent_mask));
  const Extended t = static_cast<Extended>(z) *
                         static_cast<Extended>(elementary_tables::quick_log_reciprocals[i]) -
                     1.0L;
  // Q by Estrin's scheme, so that its products overlap.
  const Extended t2 = t * t;
  const Extended t4 = t2 * t2;
  const Extended q = (log1p_tail[0] + log1p_tail[1] * t) +
                     (t2 * (log1p_tail[2] + log1p_tail[3] * t) +
                      t4 * ((log1p_tail[4] + log1p_tail[5] * t) + t2 * log1p_tail[6]));
  const Pair series = two_sum(t, t2 * q);
  const auto k_extended = static_cast<Extended>(k);
  const Pair head =
      two_sum(k_extended * ln2_part1, elementary_tables::quick_minus_log_reciprocals[i]);
  const Pair sum = two_sum(head.hi, series.hi);
  const Extended rest =
      head.lo + sum.lo +
      (k_extended * ln2_part2 +
       (static_cast<Extended>(power_tables::quick_minus_log_reciprocal_tails[i]) + series.lo));
  return {{sum.hi, rest}, k == 0 ? 0.22L : 0.0025L};
}

// ---- e^y for y = hi + lo ----
//
// y = b ln a as the exact product of b and the pair's hi plus b lo (rounded:
// u 2u |y|): within (e + 0.01)u |y| of b ln a, e the logarithm's error. k = round(32 y / ln 2), r =
// (hi - k L1/32) - k L2/32 + lo, |r| <= 0.0109: k L1/32 is exact (15 + 48 bits) and so is the
// difference (multiples of ulp(hi) below 2^-6, hi >= 2^-7 when k != 0); the two other sums round
// (0.022u) and the parts leave out 2^-102: e^r moves by 0.023u. e^r = 1 + p, p = r + r^2 E(r) with
// E = 1/2! + r/3! + ... + r^5/7!: the series leaves out 0.09u, r^2 E is at most 0.0055 |r| and good
// to 5u of itself, r + r^2 E rounds (0.011u). Then 2^(j/32) e^r = T + (T p + tail): the product and
// the sum round, 0.011u and u. In all within 1.2u + (e + 0.01)u |y| of itself; taken: (3 + 2 (e +
// 0.01) |y|) 2^-64, a margin of 2 and more. For |y| < 708 the result is normal and the scaling by
// 2^(k >> 5) is exact.
constexpr Extended quick_power_limit = 708.0L;
constexpr double steps_over_ln2 = 0x1.71547652b82fep+5;  // 32/ln 2, near enough
constexpr Extended ln2_over_steps_part1 = ln2_part1 / 32;
constexpr Extended ln2_over_steps_part2 = ln2_part2 / 32;
// E(r) = 1/2! + r/3! + ... + r^5/7!, each the nearest long double.
constexpr Extended exp_tail[] = {0x8.000000000000000p-4L,  0xa.aaaaaaaaaaaaaabp-6L,
                                 0xa.aaaaaaaaaaaaaabp-8L,  0x8.888888888888889p-10L,
                                 0xb.60b60b60b60b60bp-13L, 0xd.00d00d00d00d00dp-16L};
constexpr int double_bias = 1023;

bool quick_power_of_positive(double a, double b, double& result) {
  if (!quick_phase_runs)
    return false;
  if (!(std::fabs(b) < 0x1p64))
    return false;
  const Logarithm logarithm = log_as_pair(a);
  const Pair& log_a = logarithm.value;
  const Pair product = two_product(static_cast<Extended>(b), log_a.hi);
  const Extended hi = product.hi;
  const Extended lo = product.lo + static_cast<Extended>(b) * log_a.lo;
  if (!(std::fabs(hi) < quick_power_limit))
    return false;
  const auto k =
      static_cast<std::int32_t>(static_cast<double>(hi) * steps_over_ln2 + (hi < 0 ? -0.5 : 0.5));
  const auto k_extended = static_cast<Extended>(k);
  const Extended r =
      ((hi - k_extended * ln2_over_steps_part1) - k_extended * ln2_over_steps_part2) + lo;
  const Extended r2 = r * r;
  const Extended e = (exp_tail[0] + exp_tail[1] * r) +
                     r2 * ((exp_tail[2] + exp_tail[3] * r) + r2 * (exp_tail[4] + exp_tail[5] * r));
  const Extended p = r + r2 * e;
  const auto j = static_cast<std::size_t>(k & 31);
  const Extended table = power_tables::exp2_of_steps[j];
  const Extended y =
      table + (table * p + static_cast<Extended>(power_tables::exp2_of_steps_tails[j]));
  const Extended growth = 2.0L * (logarithm.error + 0.01L);
  const Extended bound = (3.0L + growth * std::fabs(hi)) * 0x1p-64L * y;
  const auto low = static_cast<double>(y - bound);
  const auto high = static_cast<double>(y + bound);
  if (low != high)
    return false;
  const auto power_of_two =  // 2^(k >> 5), k >> 5 >= -1022: normal
      std::bit_cast<double>(static_cast<std::uint64_t>((k >> 5) + double_bias) << 52);
  result = high * power_of_two;
  return true;
}

// a = q 2^e (q odd) has an exact 2^k-th root only for q = s^(2^k) with s <
// 2^(53 / 2^k), so k <= 5 for q > 1, and for q = 1 while 2^k divides e, so k
// <= 10 (e = -1024); no more halvings are tried.
bool exact_root(double a, double b, double& root, double& whole) {
  constexpr int max_halvings = 10;
  constexpr double max_whole = 0x1p31;
  int e = 0;
  double m = std::frexp(a, &e);  // a = m 2^e, exact for subnormals too
  double n = b;
  for (int k = 1; k <= max_halvings; ++k) {
    if ((e & 1) != 0) {  // make the exponent even
      m *= 2.0;
      e -= 1;
    }
    const double s = std::sqrt(m);  // correctly rounded; exact when m is a square
    const double_double::DoubleDouble square = double_double::two_product(s, s);
    if (square.hi != m || square.lo != 0.0)
      return false;
    m = s;
    e /= 2;
    n *= 2.0;  // exact
    if (n == std::floor(n)) {
      if (!(std::fabs(n) <= max_whole))
        return false;
      root = std::ldexp(m, e);  // r lies between a and 1: a double
      whole = n;
      return true;
    }
  }
  return false;
}

// ---- double-double ----
//
// ln a to 2^-100 relative (the double-double path's own analysis comes to
// about 2^-104; taken: 16 times that), the product with b adds 2^-104: y is
// within 1.07 2^-100 |y| of b ln a, which moves e^y by as much, relatively;
// e^y's own evaluation is good to about 2^-102 (taken: 2^-100). In all within
// (1.07 |y| + 1) 2^-100; taken: (|y| + 1) 2^-99. Beyond the bounds of the
// exponential the power is surely infinite (e^709.79 > 2^1024) or zero (below
// e^-745.14, half the least subnormal).
constexpr double exp_overflow_bound = 709.8;
constexpr double exp_underflow_bound = -745.2;

bool double_double_power(double a, double b, double& result) {
  const double_double::DoubleDouble y =
      double_double::multiply(double_double::dd(b), elementary_accurate::log_of_positive(a));
  if (y.hi > exp_overflow_bound) {
    result = HUGE_VAL;
    return true;
  }
  if (y.hi < exp_underflow_bound) {
    result = 0.0;
    return true;
  }
  const elementary_accurate::ScaledExponential parts = elementary_accurate::exponential_parts(y);
  return scaled::rounds_surely(scaled::normalized(parts.e_r, parts.k),
                               (std::fabs(y.hi) + 1.0) * 0x1p-99, result);
}

// ---- multi-precision, the last phase ----
//
// Reached only where |b ln a| <= 745.2 (the double-double phase settles the
// rest). ln a has a relative error below 2^(12 - 64 N), the product adds
// 2^(1 - 64 N): y is within 2^(21.6 - 64 N) of b ln a (|y| < 2^9.6), which moves
// e^y by as much, relatively, beside the exponential's own 2^(16 - 64 N): in all
// below 2^(21.7 - 64 N); taken: 2^(24 - 64 N).
template <std::size_t N>
bool multi_precision_power(double a, double b, double& result) {
  const multi_precision::Number<N> y = multi_precision::multiply(
      multi_precision::from_double<N>(b), multi_precision::natural_log<N>(a));
  return multi_precision::round_surely(multi_precision::exponential(y),
                                       -static_cast<int>(multi_precision::bits_of<N> - 24), result);
}

// The last phase at 384 bits (unless `second_level_alone`), then at 768 where
// 384 cannot decide; false only within 2^-743 of a halfway point, which a power
// that is not exact or halfway is not known to come.
bool last_phase_power(double a, double b, bool second_level_alone, double& result) {
  return (!second_level_alone &&
          multi_precision_power<multi_precision::first_level>(a, b, result)) ||
         multi_precision_power<multi_precision::second_level>(a, b, result);
}

// The nearest double to the double-double value, for what no phase decides.
double double_double_guess(double a, double b) {
  return elementary_accurate::exponential_of(
      double_double::multiply(double_double::dd(b), elementary_accurate::log_of_positive(a)));
}

// The last phase alone, from 384 bits or from 768 (after the exact roots); the
// exponents whose power double-double settles as infinite or zero go that way.
double last_phase_alone(double a, double b, bool second_level_alone) {
  double root = 0.0;
  double whole = 0.0;
  if (exact_root(a, b, root, whole))
    return power(root, whole);
  const double y =
      double_double::multiply(double_double::dd(b), elementary_accurate::log_of_positive(a)).hi;
  double result = 0.0;
  if (y >= exp_underflow_bound && y <= exp_overflow_bound &&
      last_phase_power(a, b, second_level_alone, result))
    return result;
  return accurate::power_of_positive(a, b);  // infinite or zero, as double-double settles
}

}  // namespace

double accurate::power_of_positive(double a, double b) {
  double root = 0.0;
  double whole = 0.0;
  if (exact_root(a, b, root, whole))
    return power(root, whole);
  double result = 0.0;
  if (double_double_power(a, b, result) || last_phase_power(a, b, false, result))
    return result;
  return double_double_guess(a, b);
}

double last_phase::power_of_positive(double a, double b) {
  return last_phase_alone(a, b, false);
}

double last_phase::power_of_positive_at_second_level(double a, double b) {
  return last_phase_alone(a, b, true);
}

double guess::power_of_positive(double a, double b) {
  double root = 0.0;
  double whole = 0.0;
  if (exact_root(a, b, root, whole))
    return power(root, whole);
  return double_double_guess(a, b);
}

double power_of_positive(double a, double b) {
  double result = 0.0;
  if (quick_power_of_positive(a, b, result))
    return result;
  return accurate::power_of_positive(a, b);
}

}  // namespace hoshikaze
