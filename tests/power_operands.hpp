// Operands for the tests of the powers: random doubles over chosen binary
// exponents, the count of operands a test takes, and the comparison of results
// bit for bit.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace hoshikaze::power_operands {

using Random = std::mt19937_64;

// HOSHIKAZE_POWER_CASES if set, else `usual` (a quarter of it under the
// sanitizers, which make the later phases ten times slower).
inline long case_count(long usual) {
  if (const char* wanted = std::getenv("HOSHIKAZE_POWER_CASES"))
    return std::strtol(wanted, nullptr, 10);
#if defined(__SANITIZE_ADDRESS__)
  return usual / 4;
#else
  return usual;
#endif
}

// The same double, or both NaN.
inline bool same_double(double x, double y) {
  return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y) ||
         (std::isnan(x) && std::isnan(y));
}

inline double uniform(Random& random, double low, double high) {
  return low + (high - low) * std::ldexp(static_cast<double>(random() >> 11), -53);
}

// A positive double with its binary exponent drawn evenly from [low, high]
// (below -1022: subnormal) and a random significand.
inline double random_magnitude(Random& random, int low, int high) {
  const int exponent =
      low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1));
  const std::uint64_t significand = random() >> 12;
  if (exponent < -1022)
    return std::bit_cast<double>(significand | 1);
  return std::bit_cast<double>((static_cast<std::uint64_t>(exponent + 1023) << 52) | significand);
}

}  // namespace hoshikaze::power_operands
