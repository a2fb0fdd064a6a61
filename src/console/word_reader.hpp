// Reads white-space-delimited words from standard input, in bounded memory
// whatever their length.
#pragma once

#include <cstddef>
#include <optional>

#include "console/character_conversion.hpp"

namespace hoshikaze {

// Skips space, tab, line feed, vertical tab, form feed and carriage return, then
// reads the bytes up to the next such byte or the end of input. Stores at most
// 999 of them in `buffer` (of `buffer_size` bytes), NUL-terminated, and sets
// `length` to the word's full length, which may be larger; the rest of a longer
// word is read and dropped. The white space that ends the word stays unread.
// Standard output is flushed before any read that may wait, so the prompt is seen.
// Returns false, with nothing stored, at the end of input. A read that fails
// ends the program (end_on_read_failure), so a word it cut short is never
// returned; an interrupted read is tried again, and input in non-blocking mode
// is waited for. Each call is a safe point for signals (end_if_signalled).
bool read_word(char* buffer, std::size_t& length);

// Where the reader takes its bytes: one read of up to `capacity` bytes into
// `into`, giving their number, 0 at the end of input, or -1 with errno set.
// The default reads the standard input descriptor.
using InputSource = std::ptrdiff_t (*)(char* into, std::size_t capacity);

// Waits until input can be read, after a read found none in non-blocking mode.
// The default polls the standard input descriptor.
using InputWait = void (*)();

// Starts reading afresh from `source` (nullptr: standard input), dropping any
// buffered bytes and a past end of input; `wait` likewise. For the line editor,
// the Windows console, tests and fuzzing.
void reset_word_reader(InputSource source, InputWait wait = nullptr);

// From now on, with an encoding, every byte read is first folded by
// fold_full_width as text of that encoding (a full-width "１" is read as "1",
// the ideographic space as a blank, so that it ends a word); a character
// that one read cuts off waits for the rest. std::nullopt reads the bytes as
// they come, as at the start. For input that a person types; reset_word_reader
// leaves this setting alone.
void fold_typed_input(std::optional<TextEncoding> encoding);

// Whether the next read_word finds a word without reading more input: true
// when the bytes already read hold one after the white space that precedes it.
bool word_is_buffered();

}  // namespace hoshikaze
