// Captures what the calculator writes to standard output during one fuzz input:
// its writer is pointed at a string in memory, so nothing touches a file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/output.hpp"

namespace fuzz {

// While alive, standard output goes to memory; text() flushes and shows it so far.
class CapturedStdout {
 public:
  CapturedStdout() {
    captured().clear();
    hoshikaze::reset_output(append);
  }
  ~CapturedStdout() { hoshikaze::reset_output(nullptr); }
  CapturedStdout(const CapturedStdout&) = delete;
  CapturedStdout& operator=(const CapturedStdout&) = delete;

  // A member, so that it is read only while the capture lasts.
  std::string_view text() {  // NOLINT(readability-convert-member-functions-to-static)
    hoshikaze::flush_output();
    return captured();
  }

 private:
  static std::string& captured() {
    static std::string bytes;
    return bytes;
  }
  static std::ptrdiff_t append(const char* bytes, std::size_t size) {
    captured().append(bytes, size);
    return static_cast<std::ptrdiff_t>(size);
  }
};

// Reports a broken property with the output so far, and stops the fuzzer there.
[[noreturn]] inline void fail(const char* property, std::string_view output) {
  std::fprintf(stderr, "property broken: %s\noutput (%zu bytes):\n", property, output.size());
  std::fwrite(output.data(), 1, output.size(), stderr);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace fuzz
