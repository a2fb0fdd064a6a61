// Standard output through a buffer of the calculator's own: a failed write is
// seen at the write that fails, and an end by a signal can write whole texts.
#pragma once

#include <cstddef>
#include <string_view>

namespace hoshikaze {

// Appends `text`, the whole of a text or its last part, to the output. The
// buffer is written out when it is full and, while line flushing is on, at the
// end of every text that holds a line end; each write ends where a text ends
// (only a text longer than a piece is cut). A write that fails ends the
// program (end_on_write_failure).
void write_output(std::string_view text);

// Appends `part`, a part of a text that a later write_output ends.
void write_output_part(std::string_view part);

// write_output of one byte.
void write_output_byte(char c);

// Writes out everything buffered; a write that fails ends the program.
void flush_output();

// Writes out the buffered whole texts up to and including the last line end
// among them and drops the rest; stops at the first write that fails or is
// interrupted, and where standard output has no room for 50 ms. Safe in a
// signal handler: the last act of a run that a signal ends.
void flush_whole_lines() noexcept;

// Whether every line end is written out at once, as a terminal needs; off at start.
void set_line_flushing(bool on);

// Where standard output is not a regular file (a pipe, a terminal, a socket,
// a device), so that a write may block, gives no write more than PIPE_BUF
// bytes: into a pipe such a write goes whole or not at all, and a signal never
// cuts a text. Into a file, writes of the whole buffer, as at start.
void size_pieces_for_standard_output();

// One write of up to `size` bytes: the number written, or -1 with errno set.
using OutputSink = std::ptrdiff_t (*)(const char* bytes, std::size_t size);

// Starts afresh, with an empty buffer and line flushing off, writing through
// `sink` (nullptr: the standard output descriptor) at most `piece_limit` bytes
// at a time (0: the whole buffer). For tests and fuzzing.
void reset_output(OutputSink sink, std::size_t piece_limit = 0);

}  // namespace hoshikaze
