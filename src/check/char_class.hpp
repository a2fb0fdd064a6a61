// The character classes: the one definition of which bytes make up numbers,
// names and operators, shared by the expression check and the reduction.
#pragma once

#include <array>
#include <cstdint>

namespace hoshikaze {

enum class CharClass : std::uint8_t {
  Other = 0,     // everything else: upper case, "(", ")", ",", blanks, NUL, bytes 0x80-0xFF
  Point = 1,     // "."
  Letter = 2,    // "a" to "z" and "_"
  Operator = 3,  // "+", "-", "*", "/", "^"
  Digit = 4,     // "0" to "9"
};

namespace detail {

constexpr std::array<CharClass, 256> make_class_table() {
  std::array<CharClass, 256> table{};  // value-initialised: all Other
  for (unsigned c = '0'; c <= '9'; ++c)
    table[c] = CharClass::Digit;
  table['.'] = CharClass::Point;
  for (unsigned c = 'a'; c <= 'z'; ++c)
    table[c] = CharClass::Letter;
  table['_'] = CharClass::Letter;
  for (char c : {'+', '-', '*', '/', '^'})
    table[static_cast<unsigned char>(c)] = CharClass::Operator;
  return table;
}

inline constexpr std::array<CharClass, 256> class_table = make_class_table();

}  // namespace detail

// The class of one byte. Pure; bytes 0x80 and above are Other whether `char` is signed or not.
constexpr CharClass char_class(char c) {
  return detail::class_table[static_cast<unsigned char>(c)];
}

}  // namespace hoshikaze
