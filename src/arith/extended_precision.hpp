// The x87 unit's precision control. long double arithmetic (number text, the
// counting loops) has its 64-bit significand only while the x87 control word
// asks for it, and some runtimes start a program at 53 bits.
#pragma once

#include <cstdint>

namespace hoshikaze {

// Sets the x87 precision control to the 64-bit significand and leaves the
// rounding and exception bits as they are. Called once at start-up, before any
// long double arithmetic; does nothing where long double is not the x87 format.
void use_extended_precision();

// The x87 control word as it stands, and written back as given, so that a test
// can start from another precision. 0 and nothing where there is no x87 unit.
std::uint16_t x87_control_word();
void set_x87_control_word(std::uint16_t word);

// Bits 8 and 9 of the control word: 00 is a 24-bit, 10 a 53-bit, 11 a 64-bit
// significand.
inline constexpr std::uint16_t x87_precision_mask = 0x0300;
inline constexpr std::uint16_t x87_precision_53_bits = 0x0200;
inline constexpr std::uint16_t x87_precision_64_bits = 0x0300;

}  // namespace hoshikaze
