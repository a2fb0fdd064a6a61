// White space: the bytes that separate the words read at the prompt. Bytes
// 0x80 and above never are, so the ideographic space (0x81 0x40) is part of a word.
#pragma once

#include "text/byte_set.hpp"

namespace hoshikaze {

// Space, tab, line feed, vertical tab, form feed and carriage return.
inline constexpr ByteSet white_space = byte_set([](unsigned char byte) {
  switch (byte) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
      return true;
    default:
      return false;
  }
});
static_assert(block_form_agrees<white_space>());

// Whether `c` is white space. Pure.
constexpr bool is_white_space(char c) {
  return white_space.has(c);
}

}  // namespace hoshikaze
