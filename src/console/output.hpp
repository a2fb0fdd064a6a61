// Standard output through a buffer of the calculator's own: a failed write is
// seen at the write that fails, and an end by a signal can write whole lines.
#pragma once

#include <cstddef>
#include <string_view>

namespace hoshikaze {

// Appends `text` to the output. The buffer is written out when it is full and,
// while line flushing is on, at the end of every text that holds a line end.
// A write that fails ends the program (end_on_write_failure).
void write_output(std::string_view text);

// The same for one byte.
void write_output_byte(char c);

// Writes out everything buffered; a write that fails ends the program.
void flush_output();

// Writes out the buffered text up to and including its last line end and drops
// the rest; stops at the first write that fails or is interrupted. Safe in a
// signal handler while the program waits for input: the last act of a run that
// a signal ends.
void flush_whole_lines() noexcept;

// Whether every line end is written out at once, as a terminal needs; off at start.
void set_line_flushing(bool on);

// One write of up to `size` bytes: the number written, or -1 with errno set.
using OutputSink = std::ptrdiff_t (*)(const char* bytes, std::size_t size);

// Starts afresh, with an empty buffer and line flushing off, writing through
// `sink` (nullptr: the standard output descriptor). For tests and fuzzing.
void reset_output(OutputSink sink);

}  // namespace hoshikaze
