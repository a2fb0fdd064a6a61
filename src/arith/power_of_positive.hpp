// a^b for a positive base and a fractional exponent (or a whole one beyond
// 2^31), as e^(b ln a): the path of "^" and "pow" where the exponent is not a
// whole number that binary powering takes.
#pragma once

namespace hoshikaze {

// a^b for a finite a > 0 and a finite b with |b| < 2^64 (beyond, b ln a would
// overflow the exact product; "^" settles those itself); overflow gives +inf,
// underflow 0 or a correctly rounded subnormal. A quick long double phase
// answers where its error bound settles the rounding; a power that is exact or
// halfway between two doubles (a whole power of an exact root of a) is then
// taken by the whole path of "^", and the rest by the double-double path.
double power_of_positive(double a, double b);

// Whether b = n / 2^k (k >= 1, |n| <= 2^31) and a = r^(2^k) for a double r,
// and then r and n: a^b is r^n exactly, and only then can a fractional power
// of doubles be exact or halfway between two.
bool exact_root(double a, double b, double& root, double& whole);

namespace accurate {
// The double-double path alone: the same as power_of_positive wherever the
// power is not exact or halfway, only more slowly. For the tests that show the
// quick phase changes no result.
double power_of_positive(double a, double b);
}  // namespace accurate

}  // namespace hoshikaze
