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

// Where the reader takes its bytes: fills up to `capacity` bytes of `into` and
// returns how many, 0 at the end of input. The default reads standard input.
using InputSource = std::size_t (*)(char* into, std::size_t capacity);

// Starts reading afresh from `source` (nullptr: standard input), dropping any
// buffered bytes and a past end of input. For tests and fuzzing.
void reset_word_reader(InputSource source);

}  // namespace hoshikaze
