// Powers for "^" and "pow", identical on every platform where the exponent is whole.
#pragma once

namespace hoshikaze {

// a raised to b. For a whole exponent of magnitude up to 2^31 and a finite
// non-zero base, computed by binary powering in double-double arithmetic built
// from plain IEEE operations, and so correctly rounded but for the rarest of
// cases (overflow to infinity and subnormal results included), bit for bit the
// same on every platform (some platforms' pow is several units off in the last
// place for whole exponents). Every other case goes to the library's pow.
double power(double a, double b);

}  // namespace hoshikaze
