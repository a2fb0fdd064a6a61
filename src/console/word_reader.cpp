// read_word over a chunk buffer of its own, filled straight from the standard
// input descriptor: output is flushed only when no input is left buffered,
// which keeps batch use fast while the prompt still reaches a terminal before
// the program waits. In Windows text mode the runtime's _read turns CR LF into
// LF and ends the input at Ctrl-Z.
#include "console/word_reader.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/full_width.hpp"
#include "console/io_failure.hpp"
#include "console/output.hpp"
#include "console/signals.hpp"
#include "limits.hpp"
#include "text/byte_block.hpp"
#include "text/white_space.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace hoshikaze {
namespace {

constexpr std::size_t chunk_size = 1 << 16;
char chunk[chunk_size];
std::size_t chunk_pos = 0;
std::size_t chunk_end = 0;
bool input_ended = false;

// The encoding typed input is folded as (fold_typed_input), and the first
// bytes of a character that the last read cut off, which go before the next.
std::optional<TextEncoding> folding;
char held_bytes[max_character_bytes];
std::size_t held_count = 0;

std::ptrdiff_t read_standard_input(char* into, std::size_t capacity) {
#ifdef _WIN32
  return _read(0, into, static_cast<unsigned>(capacity));
#else
  return read(0, into, capacity);
#endif
}

void wait_for_standard_input() {
#ifndef _WIN32
  pollfd descriptor{0, POLLIN, 0};
  poll(&descriptor, 1, -1);  // interrupted or not, the read is tried again
#endif
}

InputSource input_source = read_standard_input;
InputWait input_wait = wait_for_standard_input;

// One successful read: the number of bytes, 0 at the end of input.
std::size_t read_some(char* into, std::size_t capacity) {
  for (;;) {
    begin_waiting_for_input();
    const std::ptrdiff_t got = input_source(into, capacity);
    const int error = errno;
    end_waiting_for_input();
    if (got > 0)
      return static_cast<std::size_t>(got);
    end_if_signalled();  // on Windows a Ctrl-C ends a console read as if the input ended
    if (got == 0)
      return 0;
    if (would_block(error)) {
      begin_waiting_for_input();
      input_wait();
      end_waiting_for_input();
    } else if (error != EINTR) {
      flush_output();
      end_on_read_failure(error);
    }
  }
}

// The end of the run of bytes that are not white, from `pos` up to `end`.
std::size_t word_end(std::size_t pos, std::size_t end) {
  pos = byte_block::skip_unmarked_blocks(
      chunk, pos, end, [](auto bytes) { return block_members<white_space>(bytes); });
  while (pos < end && !is_white_space(chunk[pos]))
    ++pos;
  return pos;
}

// Makes at least one unread byte available; false at the end of input.
bool fill_chunk() {
  if (chunk_pos < chunk_end)
    return true;
  if (input_ended)
    return false;
  flush_output();
  for (;;) {
    std::memcpy(chunk, held_bytes, held_count);
    const std::size_t got = read_some(chunk + held_count, chunk_size - held_count);
    std::size_t filled = held_count + got;
    held_count = 0;
    if (got == 0)
      input_ended = true;  // what was held back goes as it is
    if (folding) {
      const FoldedText folded = fold_full_width(*folding, chunk, filled, input_ended);
      held_count = folded.held;
      std::memcpy(held_bytes, chunk + filled - held_count, held_count);
      filled = folded.length;
    }
    if (filled > 0) {
      chunk_pos = 0;
      chunk_end = filled;
      return true;
    }
    if (input_ended)
      return false;
  }
}

}  // namespace

void reset_word_reader(InputSource source, InputWait wait) {
  input_source = source != nullptr ? source : read_standard_input;
  input_wait = wait != nullptr ? wait : wait_for_standard_input;
  chunk_pos = chunk_end = 0;
  input_ended = false;
  held_count = 0;
}

void fold_typed_input(std::optional<TextEncoding> encoding) {
  folding = encoding;
}

bool word_is_buffered() {
  while (chunk_pos < chunk_end && is_white_space(chunk[chunk_pos]))
    ++chunk_pos;
  return chunk_pos < chunk_end;
}

bool read_word(char* buffer, std::size_t& length) {
  end_if_signalled();  // between two words: the last one's lines are buffered whole
  for (;;) {
    if (!fill_chunk())
      return false;
    while (chunk_pos < chunk_end && is_white_space(chunk[chunk_pos]))
      ++chunk_pos;
    if (chunk_pos < chunk_end)
      break;
  }
  length = 0;
  while (fill_chunk()) {
    const std::size_t end = word_end(chunk_pos, chunk_end);
    const std::size_t count = end - chunk_pos;
    if (length < max_text_length)  // the rest of a longer word is dropped
      std::memcpy(buffer + length, chunk + chunk_pos, std::min(count, max_text_length - length));
    length += count;
    const bool word_ended = end < chunk_end;
    chunk_pos = end;
    if (word_ended)
      break;
  }
  buffer[length < max_text_length ? length : max_text_length] = '\0';
  return true;
}

}  // namespace hoshikaze
