// The parts of the double-double path of the elementary functions that the
// quick phase and the powers build on: the argument limits both phases share,
// the special values of the logarithms, and e^y and ln x in double-double.
#pragma once

#include "arith/double_double.hpp"

#include <cmath>
#include <limits>

namespace hoshikaze::elementary_accurate {

// Below these, sin x and asin x (next term x^3/6) round to x, and so do tan x
// and atan x (x^3/3), and cos x (x^2/2) to 1: the next term is under half an ulp.
constexpr double wide_identity_limit = 0x1p-26;
constexpr double narrow_identity_limit = 0x1p-27;

// Up to this, sin, cos and tan reduce by a few parts of pi/2 (k < 2^20); from
// it on, by the digits of 2/pi in integer arithmetic.
constexpr double moderate_limit = 0x1p20;
constexpr double two_over_pi = 0x1.45f306dc9c883p-1;  // 2/pi, nearest double

// Whether x is one of the arguments whose logarithm no series gives, and that
// logarithm: NaN and +inf themselves, -inf at +-0, NaN below 0. Inline: both
// phases ask it first.
inline bool log_special_value(double x, double& value) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  if (std::isnan(x) || x == infinity) {
    value = x;
  } else if (x == 0.0) {
    value = -infinity;
  } else if (x < 0.0) {
    value = std::numeric_limits<double>::quiet_NaN();
  } else {
    return false;
  }
  return true;
}

// ln x for a positive finite x (subnormals too), to about 2^-104 relative.
double_double::DoubleDouble log_of_positive(double x);

// e^y for a double-double y, rounded once to double: +inf above about 709.8,
// 0 below about -745.2, subnormals rounded once at their last place; NaN for a
// NaN. y's low part takes part in the reduction, so that e^(b ln a) keeps the
// accuracy of its exponent. True where every value within 2^-90 plus y_error
// (y's own absolute error) of e^y, relatively, rounds to the same result;
// false where one might not (result is then the rounding of the double-double
// value, possibly one unit off).
bool exponential_if_sure(double_double::DoubleDouble y, double y_error, double& result);

// The result of exponential_if_sure, sure or not.
double exponential_of(double_double::DoubleDouble y);

// e^y = 2^k e_r, e_r in [0.7, 1.42] to about 2^-102 relative beside y's own
// error, for a double-double y with -745.2 <= y.hi <= 709.8: exponential_of
// before its rounding, for the powers, which round it themselves.
struct ScaledExponential {
  double_double::DoubleDouble e_r;
  int k;
};
ScaledExponential exponential_parts(double_double::DoubleDouble y);

}  // namespace hoshikaze::elementary_accurate
