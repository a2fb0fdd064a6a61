// Reads white-space-delimited words from standard input, in bounded memory
// whatever their length.
#pragma once

#include <cstddef>

namespace hoshikaze {

// Skips space, tab, line feed, vertical tab, form feed and carriage return, then
// reads the bytes up to the next such byte or the end of input. Stores at most
// 999 of them in `buffer` (of `buffer_size` bytes), NUL-terminated, and sets
// `length` to the word's full length, which may be larger; the rest of a longer
// word is read and dropped. The white space that ends the word stays unread.
// Standard output is flushed before any read that may wait, so the prompt is seen.
// Returns false, with nothing stored, at the end of input.
bool read_word(char* buffer, std::size_t& length);

}  // namespace hoshikaze
