// power_of_positive: a^b = e^(b ln a) for a > 0. A quick phase in doubles
// carries ln a and b ln a as unevaluated sums of two doubles, so that the
// exponent's rounding does not grow with b; where its bound cannot settle the
// rounding, an exact root of the base or the double-double path decides.
#include "arith/power_of_positive.hpp"

#include <cmath>
#include <cstddef>

#include "arith/double_double.hpp"
#include "arith/elementary_accurate.hpp"
#include "arith/multi_precision.hpp"
#include "arith/power.hpp"
#include "arith/quick_exp_log.hpp"
#include "arith/scaled_double_double.hpp"

namespace hoshikaze {

namespace {

// ---- the quick phase, in doubles ----
//
// ln a = hi + lo within its bound b_l |ln a| (log_parts, quick_exp_log.hpp:
// 2^-64 or, for a outside [0.705, 1.41), 2^-70), split exactly into w_hi +
// w_lo (|w_lo| <= u |w_hi|, u = 2^-53). y = b ln a as the exact product b w_hi
// (two_product; |b| < 2^64, and below a product of 2^-969 its low part loses
// less than 2^-1021) plus b w_lo, which rounds by 2^-106 |y|, the sum by
// 2^-105 |y|, then split exactly into y_hi + y_lo: y is within (b_l + 2^-104)
// |y| + 2^-1020 of b ln a, which moves e^y by as much, relatively (and that
// much more again, below 2^-120). e^y = 2^scale (hi + lo) within 2^-65 of
// itself (exp_parts), so a^b is within 2^-65 + 2^-1020 + (b_l + 2^-103) |y| of
// it. Taken: (2^-64 + 2 b_l |y_hi|) (a margin of 1.9 and more). For |y_hi| <
// 708 the result is normal and the scaling by 2^scale exact.
constexpr double quick_power_constant_bound = 0x1p-64;

bool quick_power_of_positive(double a, double b, double& result) {
  if (!(std::fabs(b) < 0x1p64))
    return false;
  const quick::LogSum log_a = quick::log_parts(a);
  const quick::Sum w = quick::fast_two_sum(log_a.hi, log_a.lo);
  const quick::Sum product = quick::two_product(b, w.hi);
  const quick::Sum y = quick::fast_two_sum(product.hi, product.lo + b * w.lo);
  if (!(std::fabs(y.hi) < quick::exp_limit))
    return false;
  const quick::ScaledSum e = quick::exp_parts(y.hi, y.lo);
  const double bound =
      (quick_power_constant_bound + 2.0 * log_a.relative_bound * std::fabs(y.hi)) * e.hi;
  if (!quick::rounds_surely(e.hi, e.lo, bound, result))
    return false;
  result *= quick::power_of_two(e.scale);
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

bool quick_phase::power_of_positive(double a, double b, double& result) {
  return quick_power_of_positive(a, b, result);
}

}  // namespace hoshikaze
