// The last phase of the elementary functions: each evaluated at 384 bits (and
// at 768 where that cannot decide) with a proven error bound and rounded once,
// for the arguments whose double-double value lies too near a halfway point.
#pragma once

namespace hoshikaze::elementary_last_phase {

// The level at which each function below starts: 384 bits, then 768 where
// that cannot decide; or 768 bits alone, as where 384 cannot decide, which no
// tested argument needs: for the tests that hold that level against a reference.
enum class Level { first, second };

// Each returns its function of x correctly rounded to double (nearest, ties to
// even), for any finite x in its domain: every x for sin, cos, tan, exp and
// atan (exp overflowing to +inf and underflowing to 0 or a subnormal), x > 0
// for ln and log10, |x| <= 1 for asin and acos. A few microseconds; the
// error bound is below 2^-350 of the value at the first level and 2^-740 at the
// second, far below the distance of any tested value from a halfway point.
double sine(double x, Level start = Level::first);
double cosine(double x, Level start = Level::first);
double tangent(double x, Level start = Level::first);
double exponential(double x, Level start = Level::first);
double natural_log(double x, Level start = Level::first);
double common_log(double x, Level start = Level::first);
double arc_sine(double x, Level start = Level::first);
double arc_cosine(double x, Level start = Level::first);
double arc_tangent(double x, Level start = Level::first);

}  // namespace hoshikaze::elementary_last_phase
