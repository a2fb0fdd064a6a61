// a^b for a positive base and any finite exponent, as e^(b ln a) in
// double-double: the path of "^" and "pow" where the exponent is not whole.
#pragma once

namespace hoshikaze {

// a^b as e^(b ln a), for a finite a > 0 and a finite b; overflow gives +inf,
// underflow 0 or a correctly rounded subnormal. It has no quick phase.
double power_of_positive(double a, double b);

namespace accurate {
// The same as power_of_positive (which is the double-double path itself).
double power_of_positive(double a, double b);
}  // namespace accurate

}  // namespace hoshikaze
