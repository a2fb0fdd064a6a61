// write_output over a buffer of 64 KiB: the bytes from `written` to `used` wait
// there until the buffer is full, a flush comes or, under line flushing, a line
// end. They go out in pieces that end where a text ends, each at most
// `piece_limit` bytes: where a write may block (a pipe), no more than a pipe
// takes whole, so that a write either goes in whole or not at all. A short or
// interrupted write is a safe point for signals, and then goes on where it
// stopped; a descriptor in non-blocking mode is waited on; any other failure
// ends the program.
#include "console/output.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/io_failure.hpp"
#include "console/signals.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#endif

namespace hoshikaze {
namespace {

constexpr std::size_t capacity = std::size_t{1} << 16;
char buffer[capacity];
std::size_t written = 0;   // the bytes before it are out
std::size_t text_end = 0;  // the end of the last whole text; after it, one being written
std::size_t used = 0;
std::size_t piece_limit = capacity;  // the most one write is given
bool line_flushing = false;

#ifndef _WIN32
// A write of up to PIPE_BUF bytes into a pipe is done whole or not at all.
static_assert(PIPE_BUF <= capacity);
#endif

// How long the end by a signal waits at most for a reader that takes nothing.
constexpr int last_wait_ms = 50;

std::ptrdiff_t write_standard_output(const char* bytes, std::size_t size) {
#ifdef _WIN32
  return _write(1, bytes, static_cast<unsigned>(size));  // text mode: "\n" goes out as CR LF
#else
  return write(1, bytes, size);
#endif
}

OutputSink sink = write_standard_output;

// Writes the buffered bytes out up to `end`. While a write or a wait may
// block, a signal ends the run at once (begin_blocked_output).
void write_through(std::size_t end) {
  while (written < end) {
    begin_blocked_output();  // a safe point too: between two pieces, or after a short write
    const std::ptrdiff_t got = sink(buffer + written, std::min(end - written, piece_limit));
    const int error = got < 0 ? errno : EIO;  // nothing written without a cause
    end_blocked_output();
    if (got > 0) {
      written += static_cast<std::size_t>(got);
    } else if (would_block(error)) {
      begin_blocked_output();
      wait_until_writable(1);
      end_blocked_output();
    } else if (error != EINTR) {
      end_on_write_failure(error);
    }
  }
}

// Makes room for `size` more bytes: the whole texts go out, the text being
// written moves to the front. A text longer than the buffer goes out in parts.
void make_room(std::size_t size) {
  if (written < text_end)
    write_through(text_end);
  if (written == used) {
    written = text_end = used = 0;
  } else if (written > 0 && size > capacity - used) {
    std::memmove(buffer, buffer + written, used - written);
    used -= written;
    text_end = written = 0;
  }
}

void append(std::string_view bytes) {
  while (bytes.size() > capacity - used) {
    make_room(bytes.size());
    if (bytes.size() <= capacity - used)
      break;
    const std::size_t room = capacity - used;  // the text alone is longer than the buffer
    std::memcpy(buffer + used, bytes.data(), room);
    used = capacity;
    bytes.remove_prefix(room);
    write_through(used);
  }
  std::memcpy(buffer + used, bytes.data(), bytes.size());
  used += bytes.size();
}

#ifndef _WIN32
// The time until which the end by a signal waits for room in standard output.
timespec last_wait_deadline() noexcept {
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_nsec += last_wait_ms * 1000000L;
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_nsec -= 1000000000L;
    ++deadline.tv_sec;
  }
  return deadline;
}

// Whether standard output has room for a piece, waiting for it until
// `deadline`. Any other sink always has.
bool room_before(const timespec& deadline) noexcept {
  if (sink != write_standard_output)
    return true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long left_ms =
      (deadline.tv_sec - now.tv_sec) * 1000LL + (deadline.tv_nsec - now.tv_nsec) / 1000000LL;
  pollfd descriptor{1, POLLOUT, 0};
  return left_ms >= 0 && poll(&descriptor, 1, static_cast<int>(left_ms)) > 0 &&
         (descriptor.revents & POLLOUT) != 0;
}
#endif

}  // namespace

void flush_output() {
  write_through(used);
  written = text_end = used = 0;
}

void write_output_part(std::string_view part) {
  append(part);
}

void write_output(std::string_view text) {
  append(text);
  if (used - written > piece_limit) {
    // The whole texts before this one are a piece; this one may be a piece, or more.
    write_through(text_end);
    if (used - written > piece_limit)
      write_through(used - (used - written) % piece_limit);
  }
  text_end = used;
  if (line_flushing && text.find('\n') != std::string_view::npos)
    flush_output();
}

void write_output_byte(char c) {
  write_output({&c, 1});
}

void flush_whole_lines() noexcept {
  std::size_t end = text_end;
  while (end > written && buffer[end - 1] != '\n')
    --end;
#ifndef _WIN32
  const timespec deadline = last_wait_deadline();
#endif
  while (written < end) {
#ifndef _WIN32
    if (!room_before(deadline))
      break;  // the reader takes nothing: the rest is dropped
#endif
    const std::ptrdiff_t got = sink(buffer + written, std::min(end - written, piece_limit));
    if (got > 0) {
      written += static_cast<std::size_t>(got);
      continue;
    }
    if (got == 0 || !would_block(errno))
      break;  // failed, or interrupted by another signal: no more waiting
  }
  text_end = used = written;
}

void set_line_flushing(bool on) {
  line_flushing = on;
}

void size_pieces_for_standard_output() {
#ifndef _WIN32
  struct stat status {};
  piece_limit = fstat(1, &status) == 0 && S_ISREG(status.st_mode) ? capacity : PIPE_BUF;
#endif
}

void reset_output(OutputSink new_sink, std::size_t new_piece_limit) {
  sink = new_sink != nullptr ? new_sink : write_standard_output;
  written = text_end = used = 0;
  piece_limit = new_piece_limit > 0 && new_piece_limit < capacity ? new_piece_limit : capacity;
  line_flushing = false;
}

}  // namespace hoshikaze
