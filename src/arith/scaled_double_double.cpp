// scaled_double_double: the normalization, product and exact rounding of
// double-double values with a binary exponent of their own.
#include "arith/scaled_double_double.hpp"

#include <cmath>

namespace hoshikaze::scaled {

// Exact: frexp and ldexp only move the binary point.
Scaled normalized(double_double::DoubleDouble x, std::int64_t exponent) {
  int shift = 0;
  const double hi = std::frexp(x.hi, &shift);
  return {{hi, std::ldexp(x.lo, -shift)}, exponent + shift};
}

Scaled multiply(const Scaled& x, const Scaled& y) {
  return normalized(double_double::multiply(x.significand, y.significand), x.exponent + y.exponent);
}

// From 2^-1021 on the value is normal whatever the sign of the low part; below
// it, in units of 2^-1074 (at most 2^53 of them), hi is exact and so are its
// whole part and the rest, and the rest and lo are compared, not added.
double rounded(const Scaled& x) {
  constexpr std::int64_t first_infinite = 1025;  // significand >= 0.5
  constexpr std::int64_t first_normal = -1020;
  constexpr std::int64_t all_zero = -1080;  // below half the least subnormal
  if (x.exponent >= first_infinite)
    return HUGE_VAL;
  if (x.exponent >= first_normal) {
    return std::ldexp(x.significand.hi + x.significand.lo, static_cast<int>(x.exponent));
  }
  if (x.exponent < all_zero)
    return 0.0;
  const int shift = static_cast<int>(x.exponent) + 1074;
  const double hi = std::ldexp(x.significand.hi, shift);
  const double lo = std::ldexp(x.significand.lo, shift);
  double units = std::floor(hi);
  const double rest = hi - units;  // in [0, 1); the value is units + rest + lo
  const double above_half = rest - 0.5;
  if (rest >= -lo && (above_half > -lo || (above_half == -lo && std::fmod(units, 2.0) != 0)))
    units += 1;  // ties to even; below units (rest < -lo) the value still rounds to units
  return std::ldexp(units, -1074);
}

bool rounds_surely(const Scaled& x, double relative_bound, double& result) {
  const double margin = relative_bound * std::fabs(x.significand.hi);
  const double low =
      rounded(normalized(double_double::add(x.significand, {-margin, 0.0}), x.exponent));
  const double high =
      rounded(normalized(double_double::add(x.significand, {margin, 0.0}), x.exponent));
  result = high;
  return low == high;
}

}  // namespace hoshikaze::scaled
