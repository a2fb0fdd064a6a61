// a^b for a positive base and a fractional exponent (or a whole one beyond
// 2^31), as e^(b ln a): the path of "^" and "pow" where the exponent is not a
// whole number that binary powering takes.
#pragma once

namespace hoshikaze {

// a^b for a finite a > 0 and a finite b with |b| < 2^64 (beyond, b ln a would
// overflow the exact product; "^" settles those itself), nearest with ties to
// even: overflow gives +inf, underflow 0 or a subnormal rounded once. A quick
// phase in doubles answers where its error bound settles the rounding; then a
// power that is exact or halfway between two doubles (a whole power of an
// exact root of a) is taken by the whole path of "^", and the rest by
// double-double with a proven bound, and where that cannot decide either
// (within about 2^-90 of a halfway point), at 384 and then 768 bits with proven
// bounds: correctly rounded unless a^b lies within 2^-743 of a halfway point.
double power_of_positive(double a, double b);

namespace accurate {
// The same without the quick phase: the same result, only more slowly. For
// the tests that show the quick phase changes no result.
double power_of_positive(double a, double b);
}  // namespace accurate

namespace quick_phase {
// The quick phase alone: true, with the correctly rounded a^b in result, where
// its error bound settles the rounding; false where a later phase must decide.
// For the tests and benchmarks that count how often it settles it.
bool power_of_positive(double a, double b, double& result);
}  // namespace quick_phase

namespace last_phase {
// The multi-precision phase alone (after the exact roots): the same result
// again, slower still; for the tests that hold it against a reference.
double power_of_positive(double a, double b);
// The same at 768 bits alone, as where 384 bits cannot decide, which no tested
// power needs: for the tests that hold that level against a reference.
double power_of_positive_at_second_level(double a, double b);
}  // namespace last_phase

namespace guess {
// After the exact roots, no phase deciding: the nearest double to the
// double-double value of e^(b ln a), the last resort of the phases above
// (wrong only within about 2^-89 of a halfway point); for the tests that hold
// it against a reference.
double power_of_positive(double a, double b);
}  // namespace guess

}  // namespace hoshikaze
