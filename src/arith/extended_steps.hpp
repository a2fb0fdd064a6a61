// The steps formed in extended precision: each product, quotient and sum on a
// 64-bit significand, rounded to nearest (ties to even), and the result rounded
// to double once when it is stored, as the x87 unit forms them. Two forms with
// the same results: long double, where that is the x87 format, and a portable
// one in integer arithmetic; platform::x87_extended picks one.
#pragma once

#include <cstdint>

#include "arith/platform.hpp"

namespace hoshikaze {

// A constant of the extended format, significand 2^exponent (the significand's
// top bit set), and the same value as a long double: exact wherever long
// double has 64 significant bits or more, and read only where it is the x87 one.
struct ExtendedConstant {
  std::uint64_t significand;
  int exponent;
  long double long_double;
};

constexpr ExtendedConstant extended_constant(std::uint64_t significand, int exponent) {
  auto value = static_cast<long double>(significand);
  for (int e = exponent; e > 0; --e)
    value *= 2.0L;
  for (int e = exponent; e < 0; ++e)
    value *= 0.5L;
  return {significand, exponent, value};
}

// The steps in long double: the x87 unit's results where long double is its
// format (with the 64-bit significand use_extended_precision sets).
namespace long_double_steps {

inline double product(double x, double y) {
  return static_cast<double>(static_cast<long double>(x) * static_cast<long double>(y));
}

inline double product_quotient(double x, double y, double divisor) {
  const long double product = static_cast<long double>(x) * static_cast<long double>(y);
  return static_cast<double>(product / static_cast<long double>(divisor));
}

inline double sum_of_product(double addend, long factor, const ExtendedConstant& constant) {
  return static_cast<double>(static_cast<long double>(addend) +
                             static_cast<long double>(factor) * constant.long_double);
}

}  // namespace long_double_steps

// The same steps from integer arithmetic, on every platform: the same bits as
// the x87 unit for every operand, subnormal results rounded once, overflow to
// inf, zeros, infinities and NaNs as IEEE arithmetic gives them.
namespace portable_steps {
double product(double x, double y);
double product_quotient(double x, double y, double divisor);
double sum_of_product(double addend, long factor, const ExtendedConstant& constant);
}  // namespace portable_steps

// x y; (x y) / divisor; addend + factor constant: each operation in extended
// precision and the result rounded to double once, in the form the platform
// (and the build) chose.
inline double extended_product(double x, double y) {
  if constexpr (platform::x87_extended)
    return long_double_steps::product(x, y);
  else
    return portable_steps::product(x, y);
}

inline double extended_product_quotient(double x, double y, double divisor) {
  if constexpr (platform::x87_extended)
    return long_double_steps::product_quotient(x, y, divisor);
  else
    return portable_steps::product_quotient(x, y, divisor);
}

inline double extended_sum_of_product(double addend, long factor,
                                      const ExtendedConstant& constant) {
  if constexpr (platform::x87_extended)
    return long_double_steps::sum_of_product(addend, factor, constant);
  else
    return portable_steps::sum_of_product(addend, factor, constant);
}

}  // namespace hoshikaze
