// Powers for "^" and "pow", identical on every platform where the exponent is whole.
#pragma once

namespace hoshikaze {

// a raised to b, bit for bit the same on every platform (platforms' pow differ,
// some by several units in the last place for whole exponents). A whole
// exponent up to 2^31 goes by binary powering in double-double, any other
// finite exponent of a positive base by e^(b ln a) in double-double; both are
// correctly rounded but for the rarest of cases, overflow to infinity and
// subnormal results included. A negative base with a fractional exponent gives
// NaN; zero, infinite and NaN operands, and a base of 1, are the library's
// pow's exact special values.
double power(double a, double b);

}  // namespace hoshikaze
