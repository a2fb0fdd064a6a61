// The end of the program when its input cannot be read or its output cannot be
// written: one line on standard error naming the cause, and exit status 2.
#pragma once

#include <cerrno>

namespace hoshikaze {

// The exit status of a run ended by an input or output failure.
inline constexpr int io_failure_status = 2;

// Whether `error` (an errno value) says that a descriptor in non-blocking mode
// has nothing to give or no room yet: to be waited on, not a failure.
inline bool would_block(int error) {
#if defined(EWOULDBLOCK) && EWOULDBLOCK != EAGAIN
  return error == EAGAIN || error == EWOULDBLOCK;
#else
  return error == EAGAIN;
#endif
}

// Waits until `descriptor`, in non-blocking mode and found full (would_block),
// has room again, or until a signal interrupts the wait; the caller tries its
// write again either way. Returns at once on Windows.
void wait_until_writable(int descriptor);

// Writes "hoshikaze: cannot write standard output: " and the text of `error`
// (an errno value) to standard error and ends the program at once, with
// io_failure_status; standard output is not written again.
[[noreturn]] void end_on_write_failure(int error);

// The same for standard input: "hoshikaze: cannot read standard input: ". The
// caller writes out the output so far first.
[[noreturn]] void end_on_read_failure(int error);

}  // namespace hoshikaze
