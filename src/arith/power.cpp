// power: binary powering in double-double, with the binary exponent kept apart
// from a significand in [0.5, 1), so that no intermediate value can overflow or
// underflow, whatever the size of the result.
#include "arith/power.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "arith/double_double.hpp"
#include "arith/power_of_positive.hpp"

namespace hoshikaze {
namespace {

using double_double::DoubleDouble;

// A value as significand * 2^exponent, the significand's high part in [0.5, 1).
struct Scaled {
  DoubleDouble significand;
  std::int64_t exponent;
};

// Exact: frexp and ldexp only move the binary point.
Scaled normalized(DoubleDouble x, std::int64_t exponent) {
  int shift = 0;
  const double hi = std::frexp(x.hi, &shift);
  return {{hi, std::ldexp(x.lo, -shift)}, exponent + shift};
}

Scaled multiply(const Scaled& x, const Scaled& y) {
  return normalized(double_double::multiply(x.significand, y.significand), x.exponent + y.exponent);
}

constexpr double max_whole_exponent = 2147483648.0;  // 2^31: exponents stay far inside int64

// From here on |b ln a| >= 2^11 for every positive double a other than 1 (the
// nearest to 1, 1 - 2^-53, has |ln a| > 2^-53), far beyond where e^x overflows
// or vanishes; below it b ln a stays inside the range of the exact product.
constexpr double overwhelming_exponent = 0x1p64;

// significand * 2^exponent rounded once to a double. From 2^1024 on it is
// infinite; below 2^-1022 it is rounded at the last subnormal place, 2^-1074.
double rounded(const Scaled& x) {
  constexpr std::int64_t first_infinite = 1025;  // significand >= 0.5
  constexpr std::int64_t first_normal = -1021;
  constexpr std::int64_t all_zero = -1080;  // below half the least subnormal
  if (x.exponent >= first_infinite)
    return HUGE_VAL;
  if (x.exponent >= first_normal) {
    return std::ldexp(x.significand.hi + x.significand.lo, static_cast<int>(x.exponent));
  }
  if (x.exponent < all_zero)
    return 0.0;
  // Units of 2^-1074: below 2^52 of them, as a double-double exactly.
  const int shift = static_cast<int>(x.exponent) + 1074;
  const double hi = std::ldexp(x.significand.hi, shift);
  const double lo = std::ldexp(x.significand.lo, shift);
  double units = std::floor(hi);
  double fraction = (hi - units) + lo;
  if (fraction < 0) {
    units -= 1;
    fraction += 1;
  }
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(units, 2.0) != 0))
    units += 1;  // ties to even
  return std::ldexp(units, -1074);
}

}  // namespace

double power(double a, double b) {
  if (a == 0.0 || !std::isfinite(a) || !std::isfinite(b) || a == 1.0) {
    return std::pow(a, b);  // the exact special values of C's pow
  }
  if (b != std::floor(b)) {
    // A negative base has no real power of a fractional exponent.
    return a > 0 ? power_of_positive(a, b) : std::numeric_limits<double>::quiet_NaN();
  }
  if (!(std::fabs(b) <= max_whole_exponent)) {
    const double sign = a < 0 && std::fmod(b, 2.0) != 0 ? -1.0 : 1.0;  // 2^53 and above are even
    if (std::fabs(b) >= overwhelming_exponent)
      return sign * ((std::fabs(a) > 1.0) == (b > 0) ? HUGE_VAL : 0.0);
    return sign * power_of_positive(std::fabs(a), b);
  }
  auto count = static_cast<std::uint64_t>(std::fabs(b));
  const bool negative = a < 0 && (count & 1) != 0;
  Scaled result{{1.0, 0.0}, 0};
  Scaled square = normalized({std::fabs(a), 0.0}, 0);
  while (count != 0) {
    if ((count & 1) != 0)
      result = multiply(result, square);
    count >>= 1;
    if (count != 0)
      square = multiply(square, square);
  }
  if (b < 0) {
    result = normalized(double_double::divide({1.0, 0.0}, result.significand), -result.exponent);
  }
  const double magnitude = rounded(result);
  return negative ? -magnitude : magnitude;
}

}  // namespace hoshikaze
