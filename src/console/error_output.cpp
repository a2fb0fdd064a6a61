// write_error_output: the loop that write_output's buffer has for standard
// output, over the standard error descriptor.
#include "console/error_output.hpp"

#include <cerrno>

#include "console/io_failure.hpp"
#include "console/signals.hpp"

#ifdef _WIN32
#include <io.h>
#else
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
      begin_blocked_output();
      wait_until_writable(2);
      end_blocked_output();
    } else if (error != EINTR) {
      return;
    }
  }
}

}  // namespace hoshikaze
