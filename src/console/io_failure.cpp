// end_on_write_failure and end_on_read_failure: the failure text with the
// cause, and an end by std::_Exit, so that nothing buffered is written again.
#include "console/io_failure.hpp"

#include <cstdlib>
#include <cstring>

#include "console/text_output.hpp"

#ifndef _WIN32
#include <poll.h>
#endif

namespace hoshikaze {

void wait_until_writable([[maybe_unused]] int descriptor) {
#ifndef _WIN32
  pollfd wanted{descriptor, POLLOUT, 0};
  poll(&wanted, 1, -1);
#endif
}

void end_on_write_failure(int error) {
  write_failure_text(TextId::write_failure, std::strerror(error));
  std::_Exit(io_failure_status);
}

void end_on_read_failure(int error) {
  write_failure_text(TextId::read_failure, std::strerror(error));
  std::_Exit(io_failure_status);
}

}  // namespace hoshikaze
