// A read() for the program under test, loaded with LD_PRELOAD, that makes the
// reads of standard input fail as HOSHIKAZE_READ_FAULT says:
//   "BYTES ERRNO": the first BYTES bytes come through, then one read fails with ERRNO;
//   "interrupt":   every read first fails with EINTR, once, as if a signal came.
// Every other descriptor, and every read without the variable, is the C library's.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);

ReadFunction real_read() {
  static ReadFunction real = [] {
    void* found = dlsym(RTLD_NEXT, "read");
    ReadFunction function = nullptr;
    std::memcpy(&function, &found, sizeof function);
    return function;
  }();
  return real;
}

struct Fault {
  bool interrupt = false;
  long bytes = -1;  // how many come through before the failure; -1: no failure
  int error = 0;
};

Fault fault_of_environment() {
  Fault fault;
  const char* setting = std::getenv("HOSHIKAZE_READ_FAULT");
  if (setting == nullptr)
    return fault;
  if (std::strcmp(setting, "interrupt") == 0) {
    fault.interrupt = true;
    return fault;
  }
  // io_check alone writes the setting; a malformed one means no failure.
  if (std::sscanf(setting, "%ld %d", &fault.bytes, &fault.error) != 2)  // NOLINT(cert-err34-c)
    fault.bytes = -1;
  return fault;
}

long passed = 0;
bool failed = false;
bool interrupted = false;

}  // namespace

// The C library declares it with reserved parameter names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t read(int fd, void* into, size_t capacity) {
  static const Fault fault = fault_of_environment();
  if (fd != 0)
    return real_read()(fd, into, capacity);
  if (fault.interrupt) {
    interrupted = !interrupted;
    if (interrupted) {
      errno = EINTR;
      return -1;
    }
  }
  if (fault.bytes >= 0 && !failed) {
    if (passed >= fault.bytes) {
      failed = true;
      errno = fault.error;
      return -1;
    }
    const auto left = static_cast<size_t>(fault.bytes - passed);
    capacity = capacity < left ? capacity : left;
  }
  const ssize_t got = real_read()(fd, into, capacity);
  if (got > 0)
    passed += got;
  return got;
}
