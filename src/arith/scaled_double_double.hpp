// Double-double values with a binary exponent of their own, so that powers can
// be formed and rounded far beyond the range of double, and their exact
// rounding to double, subnormals included.
#pragma once

#include <cstdint>

#include "arith/double_double.hpp"

namespace hoshikaze::scaled {

// significand * 2^exponent, the significand's high part in [0.5, 1) (or zero).
struct Scaled {
  double_double::DoubleDouble significand;
  std::int64_t exponent;
};

// x 2^exponent with x's high part brought into [0.5, 1), exactly.
Scaled normalized(double_double::DoubleDouble x, std::int64_t exponent);

// x y in double-double (relative error at most 4 2^-106), normalized.
Scaled multiply(const Scaled& x, const Scaled& y);

// The double nearest to x, exactly (ties to even): +inf from 2^1024 on, values
// below 2^-1022 rounded once at the last subnormal place, 2^-1074.
double rounded(const Scaled& x);

// Whether every value within relative_bound (below 2^-60) of x rounds to the
// same double, and then that double.
bool rounds_surely(const Scaled& x, double relative_bound, double& result);

}  // namespace hoshikaze::scaled
