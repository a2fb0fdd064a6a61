// The last phase of the elementary functions: each evaluated at 384 bits (and
// at 768 where that cannot decide) with a proven error bound and rounded once,
// for the arguments whose double-double value lies too near a halfway point.
#pragma once

namespace hoshikaze::elementary_last_phase {

// Each returns its function of x correctly rounded to double (nearest, ties to
// even), for any finite x in its domain: every x for sin, cos, tan, exp and
// atan (exp overflowing to +inf and underflowing to 0 or a subnormal), x > 0
// for ln and log10, |x| <= 1 for asin and acos. A few microseconds; the
// error bound is below 2^-350 of the value at the first level and 2^-740 at the
// second, far below the distance of any tested value from a halfway point.
double sine(double x);
double cosine(double x);
double tangent(double x);
double exponential(double x);
double natural_log(double x);
double common_log(double x);
double arc_sine(double x);
double arc_cosine(double x);
double arc_tangent(double x);

}  // namespace hoshikaze::elementary_last_phase
