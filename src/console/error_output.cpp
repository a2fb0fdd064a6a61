// write_error_output: the loop that write_output's buffer has for standard
// output, over the standard error descriptor.
#include "console/error_output.hpp"

#include <cerrno>

#include "console/io_failure.hpp"
#include "console/signals.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace hoshikaze {

void write_error_output(std::string_view bytes) {
  while (!bytes.empty()) {
    begin_blocked_output();
#ifdef _WIN32
    const int got = _write(2, bytes.data(), static_cast<unsigned>(bytes.size()));
#else
    const ssize_t got = write(2, bytes.data(), bytes.size());
#endif
    const int error = got < 0 ? errno : EIO;
    end_blocked_output();
    if (got > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(got));
    } else if (would_block(error)) {
#ifndef _WIN32
      begin_blocked_output();
      pollfd descriptor{2, POLLOUT, 0};
      poll(&descriptor, 1, -1);  // interrupted or not, the write is tried again
      end_blocked_output();
#endif
    } else if (error != EINTR) {
      return;
    }
  }
}

}  // namespace hoshikaze
