// The character classes: the one definition of which bytes make up numbers,
// names and operators, shared by the expression check and the reduction.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "text/byte_set.hpp"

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

// A set of classes, so that the scans, which run over every byte of a text,
// test a byte against several classes with one lookup and no branch.
using ClassSet = std::uint8_t;

constexpr ClassSet class_set(std::initializer_list<CharClass> classes) {
  unsigned set = 0;
  for (CharClass k : classes)
    set |= 1U << static_cast<unsigned>(k);
  return static_cast<ClassSet>(set);
}

// Whether the class of `c` is in `set`. Pure.
constexpr bool in_class_set(char c, ClassSet set) {
  return ((static_cast<unsigned>(set) >> static_cast<unsigned>(char_class(c))) & 1U) != 0;
}

// The bytes whose class is in `set`, as a set for the block scans (byte_set.hpp).
constexpr ByteSet bytes_of_classes(ClassSet set) {
  return byte_set([set](unsigned char byte) { return in_class_set(static_cast<char>(byte), set); });
}

// Digits and ".": the characters that run on in a number text of a flat expression.
constexpr bool is_number_char(char c) {
  return in_class_set(c, class_set({CharClass::Digit, CharClass::Point}));
}

// A byte of a function name after its first letter: a letter or a digit.
constexpr bool is_name_char(char c) {
  return in_class_set(c, class_set({CharClass::Letter, CharClass::Digit}));
}

}  // namespace hoshikaze
