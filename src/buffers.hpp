// The shared work buffers, each of `buffer_size` bytes (limits.hpp). Every stage
// of one expression reads and writes these fixed arrays; nothing else survives
// from one expression to the next.
#pragma once

#include <cstddef>
#include <cstring>

#include "limits.hpp"

namespace hoshikaze {

// The word read at the prompt; completed by the check, rewritten by the reduction.
extern char expression[buffer_size];
// The name of the call being reduced.
extern char func_name[buffer_size];
// The number text that replaces a reduced group or call.
extern char result_text[buffer_size];
// The argument texts of a call; `arg1` also carries the content of a plain group.
// Only `arg1` and `arg2` are read by any function: `arg3` and `arg4` receive
// the third and fourth argument runs and are read by nothing. While the
// reduction scans, the first argument may still be pending as a span of
// `expression` rather than in `arg1` (see reduce_parentheses.cpp); `arg1` is
// up to date whenever a function is applied and when the reduction returns true.
extern char arg1[buffer_size];
extern char arg2[buffer_size];
extern char arg3[buffer_size];
extern char arg4[buffer_size];

// Empties `func_name`, `arg1` to `arg4` and `result_text`.
void clear_work_buffers();

// Copies `length` characters from `from` to the work buffer `to` and ends them
// with a NUL. A text shorter than 16 bytes, the usual number or name, goes as
// one block of 16 with no library call; `from_room` says how many bytes may be
// read from `from`, and the bytes of `to` past the NUL are left unspecified.
inline void copy_to_work_buffer(char* to, const char* from, std::size_t length,
                                std::size_t from_room) {
  constexpr std::size_t block = 16;
  if (length < block && from_room >= block)
    std::memcpy(to, from, block);
  else
    std::memcpy(to, from, length);
  to[length] = '\0';
}

// The length of the text in a buffer of `buffer_size` bytes (one of the above,
// or one like them), which must hold a NUL. Reads ahead of the NUL, but never
// past the buffer's end: it is `strlen` for short texts, without a call.
std::size_t work_text_length(const char* buffer);

}  // namespace hoshikaze
