// Every class of base against every class of exponent on which the special
// values of a power turn, with the exact power (the nearest double where it is
// not one): signed zeros, subnormal and huge results, odd and even whole
// exponents on both sides of 2^53, 2^63, 2^64 and 2^70, fractions next to
// whole numbers, infinities and NaN. For the tests of "^" in every build, and
// held against MPFR where it is installed.
#pragma once

#include <array>
#include <cstddef>
#include <limits>

namespace hoshikaze::power_classes {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double tiny = std::numeric_limits<double>::denorm_min();  // 2^-1074
constexpr double max = std::numeric_limits<double>::max();
constexpr double below_one = 0x1.fffffffffffffp-1;  // 1 - 2^-53
constexpr double above_one = 0x1.0000000000001p+0;  // 1 + 2^-52
constexpr double largest_fraction = 0x1p52 - 0.5;   // the largest double that is not whole

// The bases, the columns of the rows below.
constexpr std::array<double, 15> bases = {0.0, -0.0, tiny, -tiny, 0.5, -0.5, 1.0, -1.0,
                                          2.0, -2.0, max,  -max,  inf, -inf, nan};

struct Row {
  double exponent;
  std::array<double, bases.size()> powers;  // powers[i]: bases[i] to the exponent
};

constexpr Row rows[] = {
    // Zero, a half (a square root), one, two.
    {0.0, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {-0.0, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {0.5,
     {0.0, 0.0, 0x1p-537, nan, 0x1.6a09e667f3bcdp-1, nan, 1.0, nan, 0x1.6a09e667f3bcdp+0, nan,
      0x1.fffffffffffffp+511, nan, inf, inf, nan}},
    {-0.5,
     {inf, inf, 0x1p+537, nan, 0x1.6a09e667f3bcdp+0, nan, 1.0, nan, 0x1.6a09e667f3bcdp-1, nan,
      0x1p-512, nan, 0.0, 0.0, nan}},
    {1.0, {0.0, -0.0, tiny, -tiny, 0.5, -0.5, 1.0, -1.0, 2.0, -2.0, max, -max, inf, -inf, nan}},
    {-1.0,
     {inf, -inf, inf, -inf, 2.0, -2.0, 1.0, -1.0, 0.5, -0.5, 0x0.4p-1022, -0x0.4p-1022, 0.0, -0.0,
      nan}},
    {2.0, {0.0, 0.0, 0.0, 0.0, 0x1p-2, 0x1p-2, 1.0, 1.0, 0x1p+2, 0x1p+2, inf, inf, inf, inf, nan}},
    {-2.0, {inf, inf, inf, inf, 0x1p+2, 0x1p+2, 1.0, 1.0, 0x1p-2, 0x1p-2, 0.0, 0.0, 0.0, 0.0, nan}},
    // Fractions next to whole numbers: 1 - 2^-53, 1 + 2^-52, 2^52 - 1/2 (the largest).
    {below_one,
     {0.0, 0.0, tiny, nan, 0.5, nan, 1.0, nan, 0x1.fffffffffffffp+0, nan, 0x1.ffffffffffd39p+1023,
      nan, inf, inf, nan}},
    {-below_one,
     {inf, inf, inf, nan, 0x1.fffffffffffffp+0, nan, 1.0, nan, 0.5, nan, 0x0.4000000000059p-1022,
      nan, 0.0, 0.0, nan}},
    {above_one,
     {0.0, 0.0, tiny, nan, 0x1.fffffffffffffp-2, nan, 1.0, nan, 0x1.0000000000001p+1, nan, inf, nan,
      inf, inf, nan}},
    {-above_one,
     {inf, inf, inf, nan, 0x1.0000000000001p+1, nan, 1.0, nan, 0x1.fffffffffffffp-2, nan,
      0x0.3ffffffffff4fp-1022, nan, 0.0, 0.0, nan}},
    {largest_fraction, {0.0, 0.0, 0.0, nan, 0.0, nan, 1.0, nan, inf, nan, inf, nan, inf, inf, nan}},
    {-largest_fraction,
     {inf, inf, inf, nan, inf, nan, 1.0, nan, 0.0, nan, 0.0, nan, 0.0, 0.0, nan}},
    // Whole numbers next to 2^53 (the last odd one, then even ones: every double from 2^53 on
    // is even).
    {0x1p53 - 1,
     {0.0, -0.0, 0.0, -0.0, 0.0, -0.0, 1.0, -1.0, inf, -inf, inf, -inf, inf, -inf, nan}},
    {-(0x1p53 - 1),
     {inf, -inf, inf, -inf, inf, -inf, 1.0, -1.0, 0.0, -0.0, 0.0, -0.0, 0.0, -0.0, nan}},
    {0x1p53, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-0x1p53, {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {0x1p53 + 2, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-(0x1p53 + 2), {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    // Next to 2^63, 2^64 (from where the power is infinite or zero, or 1 for a base of -1) and
    // 2^70.
    {0x1p63 - 1024, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-(0x1p63 - 1024), {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {0x1p63, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-0x1p63, {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {0x1p63 + 2048, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-(0x1p63 + 2048), {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {0x1p64 - 2048, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-(0x1p64 - 2048), {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {0x1p64, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-0x1p64, {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {0x1p64 + 4096, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-(0x1p64 + 4096), {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {0x1p70 - 0x1p17, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-(0x1p70 - 0x1p17),
     {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {0x1p70, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-0x1p70, {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {0x1p70 + 0x1p18, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-(0x1p70 + 0x1p18),
     {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    // The ends.
    {max, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-max, {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {inf, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, inf, inf, inf, inf, inf, inf, nan}},
    {-inf, {inf, inf, inf, inf, inf, inf, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, nan}},
    {nan, {nan, nan, nan, nan, nan, nan, 1.0, nan, nan, nan, nan, nan, nan, nan, nan}},
};

}  // namespace hoshikaze::power_classes
