// read_word over a chunk buffer of its own, filled straight from the standard
// input descriptor: output is flushed only when no input is left buffered,
// which keeps batch use fast while the prompt still reaches a terminal before
// the program waits. In Windows text mode the runtime's _read turns CR LF into
// LF and ends the input at Ctrl-Z.
#include "console/word_reader.hpp"

#include <cerrno>
#include <cstdio>

#include "buffers.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace hoshikaze {
namespace {

constexpr std::size_t chunk_size = 1 << 16;
char chunk[chunk_size];
std::size_t chunk_pos = 0;
std::size_t chunk_end = 0;
bool input_ended = false;

std::size_t read_standard_input(char* into, std::size_t capacity) {
#ifdef _WIN32
  const int got = _read(0, into, static_cast<unsigned>(capacity));
#else
  ssize_t got = 0;
  do {
    got = read(0, into, capacity);
  } while (got < 0 && errno == EINTR);
#endif
  return got > 0 ? static_cast<std::size_t>(got) : 0;  // any failed read ends the input
}

InputSource input_source = read_standard_input;

bool is_white(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Makes at least one unread byte available; false at the end of input.
bool fill_chunk() {
  if (chunk_pos < chunk_end)
    return true;
  if (input_ended)
    return false;
  std::fflush(stdout);
  const std::size_t got = input_source(chunk, chunk_size);
  if (got == 0) {
    input_ended = true;
    return false;
  }
  chunk_pos = 0;
  chunk_end = got;
  return true;
}

}  // namespace

void reset_word_reader(InputSource source) {
  input_source = source != nullptr ? source : read_standard_input;
  chunk_pos = chunk_end = 0;
  input_ended = false;
}

bool read_word(char* buffer, std::size_t& length) {
  for (;;) {
    if (!fill_chunk())
      return false;
    while (chunk_pos < chunk_end && is_white(chunk[chunk_pos]))
      ++chunk_pos;
    if (chunk_pos < chunk_end)
      break;
  }
  length = 0;
  while (fill_chunk()) {
    std::size_t end = chunk_pos;
    while (end < chunk_end && !is_white(chunk[end]))
      ++end;
    for (std::size_t i = chunk_pos; i < end; ++i, ++length) {
      if (length < max_text_length)
        buffer[length] = chunk[i];
    }
    const bool word_ended = end < chunk_end;
    chunk_pos = end;
    if (word_ended)
      break;
  }
  buffer[length < max_text_length ? length : max_text_length] = '\0';
  return true;
}

}  // namespace hoshikaze
