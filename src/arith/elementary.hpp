// The elementary functions of the calculator (sin, cos, tan, exp, ln, log10,
// asin, acos, atan), identical on every platform: each is evaluated in
// double-double arithmetic built from plain IEEE operations and rounded once,
// after a quick extended-precision phase that answers whenever it safely can,
// and before a multi-precision phase for values too near a halfway point.
#pragma once

namespace hoshikaze {

// Each returns its function of x correctly rounded to double (nearest, ties to
// even) for every double x: where the double-double value lies within 2^-90
// (relative) of a point halfway between two doubles, as the values of the
// hardest arguments do, the last phase decides at 384 bits, or 768. The results are bit for bit the
// same on every platform, unlike the platforms' own maths libraries. Special values are those of C
// (Annex F): a NaN argument gives NaN; an odd function keeps the sign of a zero argument.

// sin, cos, tan of x in radians. Any finite x is reduced exactly (sin(1e300) is
// right); an infinite x gives NaN.
double sine(double x);
double cosine(double x);
double tangent(double x);

// e^x: +inf for x = +inf and above about 709.78, 0 for x = -inf and below about
// -745.13, correctly rounded subnormals between.
double exponential(double x);

// ln x and log10 x: -inf at +-0, NaN below 0, +inf at +inf; log10 of 10^k is k.
double natural_log(double x);
double common_log(double x);

// asin x in [-pi/2, pi/2] and acos x in [0, pi] for |x| <= 1, NaN outside;
// atan x in [-pi/2, pi/2], +-pi/2 (rounded) at +-inf.
double arc_sine(double x);
double arc_cosine(double x);
double arc_tangent(double x);

// The same functions without their quick first phase, in double-double and,
// near a halfway point, the last phase: each returns exactly what its namesake
// above returns, only more slowly. For the tests that show the quick phase
// changes no result.
namespace accurate {
double sine(double x);
double cosine(double x);
double tangent(double x);
double exponential(double x);
double natural_log(double x);
double common_log(double x);
double arc_sine(double x);
double arc_cosine(double x);
double arc_tangent(double x);
}  // namespace accurate

// The quick phases alone: true, with the correctly rounded value in result,
// where the phase's error bound settles the rounding; false (result unspecified)
// where a later phase must decide. For the tests and benchmarks that count how
// often each phase settles it; the functions above call the same code.
namespace quick_phase {
bool sine(double x, double& result);
bool cosine(double x, double& result);
bool tangent(double x, double& result);
bool exponential(double x, double& result);
bool natural_log(double x, double& result);  // x > 0 and finite
bool common_log(double x, double& result);   // x > 0 and finite
bool arc_sine(double x, double& result);
bool arc_cosine(double x, double& result);
bool arc_tangent(double x, double& result);
}  // namespace quick_phase

}  // namespace hoshikaze
