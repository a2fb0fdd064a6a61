// Helpers shared by the unit tests: fresh work buffers and captured output.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "buffers.hpp"
#include "console/character_conversion.hpp"
#include "console/output.hpp"
#include "texts/texts.hpp"

namespace hoshikaze::testing_support {

// Whether the C library converts code page 932 here. Debian's arm64 libc for
// cross builds, on which qemu-user runs the aarch64 build's tests, comes
// without the conversion modules that every installed libc has; a test of the
// conversions skips there (HOSHIKAZE_TESTS_ON_CROSS_LIBC), and nowhere else.
inline bool cp932_conversion_missing() {
#if defined(HOSHIKAZE_TESTS_ON_CROSS_LIBC)
  char out[max_character_bytes] = {};
  return convert_character(TextEncoding::shift_jis, TextEncoding::utf8, "\x91\x53", out) == 0;
#else
  return false;
#endif
}

// The messages as the program writes them, Shift_JIS bytes included.
namespace messages {
inline const std::string unusable{sjis_of(TextId::unusable_character)};
inline const std::string in_a_row{sjis_of(TextId::operators_in_a_row)};
inline const std::string completed{sjis_of(TextId::completion_notice)};
inline const std::string surplus{sjis_of(TextId::surplus_closing)};
inline const std::string too_long{sjis_of(TextId::too_long)};
inline const std::string unknown{sjis_of(TextId::unknown_function)};
inline const std::string division{sjis_of(TextId::division_by_zero)};
inline const std::string value_error{sjis_of(TextId::value_error)};
inline const std::string syntax{sjis_of(TextId::syntax_error)};
}  // namespace messages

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
  flush_output();
  std::fflush(stdout);
  ::testing::internal::CaptureStdout();
  action();
  flush_output();
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace hoshikaze::testing_support
