// Helpers shared by the unit tests: fresh work buffers and captured output.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "buffers.hpp"

namespace hoshikaze::testing_support {

// Puts `text` into a work buffer (at most 999 characters, NUL-terminated).
inline void set_buffer(char* buffer, std::string_view text) {
  ASSERT_LE(text.size(), max_text_length);
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
}

// Each test starts from empty buffers; a test that relies on a buffer's
// content surviving says so in its name.
class BufferFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    expression[0] = '\0';
    clear_work_buffers();
  }
};

// Runs `action` and returns what it wrote to standard output.
template <typename Action>
std::string captured_output(Action action) {
  std::fflush(stdout);
  ::testing::internal::CaptureStdout();
  action();
  std::fflush(stdout);
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace hoshikaze::testing_support
