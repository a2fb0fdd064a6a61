// The quick first phase of the elementary functions: each evaluates its
// function in long double with a proven error bound and answers only when
// every value within that bound rounds to the same double.
#pragma once

namespace hoshikaze::elementary_quick {

// Each sets result to the correctly rounded value of its function at x and
// returns true, or returns false (result then unspecified) where the bound
// cannot settle the rounding or x lies outside the phase's range: sin, cos and
// tan for 2^-27 <= |x| < 2^20, exp for |x| < 708, asin for 2^-26 <= |x| <= 1,
// acos for |x| <= 1, atan for 2^-27 <= |x| <= the largest double. A NaN gives
// false.
bool sine(double x, double& result);
bool cosine(double x, double& result);
bool tangent(double x, double& result);
bool exponential(double x, double& result);
bool arc_sine(double x, double& result);
bool arc_cosine(double x, double& result);
bool arc_tangent(double x, double& result);

// ln x and log10 x for a positive finite x (subnormals too) only.
bool natural_log(double x, double& result);
bool common_log(double x, double& result);

}  // namespace hoshikaze::elementary_quick
