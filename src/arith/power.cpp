// power: binary powering in double-double (a value as the unevaluated sum of
// two doubles, about 106 bits), with Dekker's exact product so that no fused
// multiply-add is needed. The compiler must not contract a*b+c: ISO C++ mode
// (no GNU extensions) keeps -ffp-contract off.
#include "arith/power.hpp"

#include <cmath>

namespace hoshikaze {
namespace {

struct DoubleDouble {
  double hi;
  double lo;
};

DoubleDouble quick_two_sum(double a, double b) {  // needs |a| >= |b|
  const double s = a + b;
  return {s, b - (s - a)};
}

// The exact product of two doubles as hi + lo (Dekker, with Veltkamp's split).
DoubleDouble two_product(double a, double b) {
  constexpr double splitter = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ta = splitter * a;
  const double a_hi = ta - (ta - a);
  const double a_lo = a - a_hi;
  const double tb = splitter * b;
  const double b_hi = tb - (tb - b);
  const double b_lo = b - b_hi;
  return {p, ((a_hi * b_hi - p) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

DoubleDouble multiply(DoubleDouble x, DoubleDouble y) {
  DoubleDouble p = two_product(x.hi, y.hi);
  p.lo += x.hi * y.lo + x.lo * y.hi;
  return quick_two_sum(p.hi, p.lo);
}

// 1 / x, refined once by Newton's step in double-double.
DoubleDouble reciprocal(DoubleDouble x) {
  const double q1 = 1.0 / x.hi;
  const DoubleDouble product = multiply({q1, 0.0}, x);
  const double remainder = ((1.0 - product.hi) - product.lo);
  const double q2 = remainder / x.hi;
  return quick_two_sum(q1, q2);
}

// Within these magnitudes every intermediate square and product, and Dekker's
// split of it, stays clear of overflow and of the subnormal range.
constexpr double safe_high = 0x1p+995;
constexpr double safe_low = 0x1p-968;
constexpr double max_whole_exponent = 2147483648.0;  // 2^31

bool is_safe(double x) {
  const double magnitude = std::fabs(x);
  return magnitude < safe_high && magnitude > safe_low;
}

}  // namespace

double power(double a, double b) {
  if (!(std::fabs(b) <= max_whole_exponent) || b != std::floor(b) || a == 0.0 || !is_safe(a)) {
    return std::pow(a, b);
  }
  auto count = static_cast<unsigned long>(std::fabs(b));
  DoubleDouble result{1.0, 0.0};
  DoubleDouble square{a, 0.0};
  while (count != 0) {
    if ((count & 1) != 0) {
      result = multiply(result, square);
      if (!is_safe(result.hi))
        return std::pow(a, b);
    }
    count >>= 1;
    if (count != 0) {
      square = multiply(square, square);
      if (!is_safe(square.hi))
        return std::pow(a, b);
    }
  }
  if (b < 0)
    result = reciprocal(result);
  return result.hi + result.lo;
}

}  // namespace hoshikaze
