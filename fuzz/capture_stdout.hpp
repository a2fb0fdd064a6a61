// Captures what the calculator writes to standard output during one fuzz input:
// glibc lets `stdout` be pointed at a memory stream, so nothing touches a file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// While alive, standard output goes to memory; text() flushes and shows it so far.
class CapturedStdout {
 public:
  CapturedStdout() : saved_(stdout) {
    std::fflush(stdout);
    stream_ = open_memstream(&data_, &size_);
    if (stream_ == nullptr)
      std::abort();
    stdout = stream_;
  }
  ~CapturedStdout() {
    stdout = saved_;
    std::fclose(stream_);
    std::free(data_);
  }
  CapturedStdout(const CapturedStdout&) = delete;
  CapturedStdout& operator=(const CapturedStdout&) = delete;

  std::string_view text() {
    std::fflush(stream_);
    return {data_, size_};
  }

 private:
  std::FILE* saved_;
  std::FILE* stream_ = nullptr;
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

// Reports a broken property with the output so far, and stops the fuzzer there.
[[noreturn]] inline void fail(const char* property, std::string_view output) {
  std::fprintf(stderr, "property broken: %s\noutput (%zu bytes):\n", property, output.size());
  std::fwrite(output.data(), 1, output.size(), stderr);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace fuzz
