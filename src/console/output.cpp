// write_output over a buffer of 64 KiB: the bytes from `written` to `used` wait
// there until the buffer is full, a flush comes or, under line flushing, a line
// end. A short or interrupted write is a safe point for signals, and then goes
// on where it stopped; a descriptor in non-blocking mode is waited on; any
// other failure ends the program.
#include "console/output.hpp"

#include <cerrno>
#include <cstring>

#include "console/io_failure.hpp"
#include "console/signals.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace hoshikaze {
namespace {

constexpr std::size_t capacity = std::size_t{1} << 16;
char buffer[capacity];
std::size_t written = 0;  // the bytes before it are out
std::size_t used = 0;
bool line_flushing = false;

std::ptrdiff_t write_standard_output(const char* bytes, std::size_t size) {
#ifdef _WIN32
  return _write(1, bytes, static_cast<unsigned>(size));  // text mode: "\n" goes out as CR LF
#else
  return write(1, bytes, size);
#endif
}

OutputSink sink = write_standard_output;

void wait_until_writable() {
#ifndef _WIN32
  pollfd descriptor{1, POLLOUT, 0};
  poll(&descriptor, 1, -1);  // interrupted or not, the write is tried again
#endif
}

// Writes the buffered bytes out up to `end`.
void write_through(std::size_t end) {
  while (written < end) {
    const std::ptrdiff_t got = sink(buffer + written, end - written);
    if (got > 0) {
      written += static_cast<std::size_t>(got);
      if (written < end)
        end_if_signalled();  // a signal can cut a write short instead of failing it
      continue;
    }
    const int error = got < 0 ? errno : EIO;  // nothing written without a cause
    if (error == EINTR) {
      end_if_signalled();
    } else if (would_block(error)) {
      wait_until_writable();
    } else {
      end_on_write_failure(error);
    }
  }
}

}  // namespace

void flush_output() {
  write_through(used);
  written = used = 0;
}

void write_output(std::string_view text) {
  const bool flush_line = line_flushing && text.find('\n') != std::string_view::npos;
  while (text.size() > capacity - used) {
    const std::size_t room = capacity - used;
    std::memcpy(buffer + used, text.data(), room);
    used = capacity;
    text.remove_prefix(room);
    flush_output();
  }
  std::memcpy(buffer + used, text.data(), text.size());
  used += text.size();
  if (flush_line)
    flush_output();
}

void write_output_byte(char c) {
  write_output({&c, 1});
}

void flush_whole_lines() noexcept {
  std::size_t end = used;
  while (end > written && buffer[end - 1] != '\n')
    --end;
  while (written < end) {
    const std::ptrdiff_t got = sink(buffer + written, end - written);
    if (got <= 0)
      break;
    written += static_cast<std::size_t>(got);
  }
  used = written;
}

void set_line_flushing(bool on) {
  line_flushing = on;
}

void reset_output(OutputSink new_sink) {
  sink = new_sink != nullptr ? new_sink : write_standard_output;
  written = used = 0;
  line_flushing = false;
}

}  // namespace hoshikaze
