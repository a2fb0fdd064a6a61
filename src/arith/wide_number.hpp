// Wide numbers for the last phase of the powers: a value as M 2^E with M an
// integer of 256 bits, kept exact while it fits and truncated (never rounded
// up) where it does not, so that error bounds count whole units of M's last
// place and exact results stay exact.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hoshikaze::wide {

constexpr int limb_bits = 32;
constexpr std::size_t limb_count = 8;
constexpr int significand_bits = 256;
static_assert(significand_bits == limb_bits * static_cast<int>(limb_count));

// M 2^exponent, M's limbs least significant first and its top bit (bit 255)
// set: every value here is positive.
struct Number {
  std::array<std::uint32_t, limb_count> limbs;
  std::int64_t exponent;
};

// A positive finite double (subnormals too), exactly.
Number from_double(double x);

// x y truncated to 256 bits: low by less than one unit of the result's last
// place, which is 2^-255 of it or less; `inexact` is set when a bit is dropped.
Number multiply(const Number& x, const Number& y, bool& inexact);

// 1/x truncated to 256 bits (low by less than one unit of its last place);
// `inexact` is set when the quotient is not exact.
Number reciprocal(const Number& x, bool& inexact);

// The double nearest to (M + offset) 2^E, ties to even: subnormals rounded
// once at 2^-1074, +inf from 2^1024 on (as IEEE rounding overflows), 0 below
// half the least subnormal. |offset| must stay below 2^62.
double rounded(const Number& x, std::int64_t offset);

}  // namespace hoshikaze::wide
