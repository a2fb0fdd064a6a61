// Powers for "^" and "pow", bit for bit the same on every platform.
#pragma once

namespace hoshikaze {

// a raised to b, nearest with ties to even, overflow to infinity and subnormal
// results rounded once (platforms' pow differ, some by several units in the
// last place). A whole exponent up to 2^31 in magnitude goes by binary
// powering, doubles with double-double steps, then scaled double-double, then
// 256-bit integers, each phase
// answering only where its error bound settles the rounding: correctly rounded
// unless a^b lies within 2^-220 (relative) of a point halfway between two
// doubles, which no whole power is known to do; exact and halfway powers are
// decided exactly. Any other finite exponent of a positive base goes by
// power_of_positive (exact and halfway powers exactly too, the rest correctly
// rounded unless within 2^-743 of a halfway point); from 2^64 on the power is
// infinite or zero, or 1 for a base of -1 (such exponents are even). A
// negative base with a fractional exponent gives NaN; zero, infinite and NaN
// operands, and a base of 1, are the library's pow's exact special values.
double power(double a, double b);

// The phase at which power_from starts, in order.
enum class PowerPhase {
  // The quick one: power itself.
  quick,
  // Double-double, then the last phase where it cannot decide
  // (accurate::power_of_positive for fractional exponents).
  double_double,
  // The last phase alone: 256-bit integers for whole exponents, multi-precision
  // e^(b ln a) for fractional ones (last_phase::power_of_positive).
  last,
  // The same, but at 768 bits alone for fractional exponents, as where 384
  // bits cannot decide.
  last_second_level,
  // No phase deciding: the last resort's guess, the middle of the 256-bit
  // bracket for whole exponents and the double-double value's nearest double
  // for fractional ones (guess::power_of_positive).
  guess,
};

// power(a, b) from a later phase on: the same result, only more slowly (from
// `guess`, unless a^b lies within 2^-89 of a halfway point). For the tests that
// hold each phase against the next and against a reference.
double power_from(PowerPhase first, double a, double b);

}  // namespace hoshikaze
