// Helpers shared by the unit tests: fresh work buffers and captured output.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "buffers.hpp"

namespace hoshikaze::testing_support {

// The messages as the program writes them, Shift_JIS bytes included.
namespace messages {
inline const std::string unusable =  // 使用できない文字が含まれています。
    "\x8e\x67\x97\x70\x82\xc5\x82\xab\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xaa\x8a\xdc\x82\xdc"
    "\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x81\x42";
inline const std::string in_a_row =  // 演算子が連続しています
    "\x89\x89\x8e\x5a\x8e\x71\x82\xaa\x98\x41\x91\xb1\x82\xb5\x82\xc4\x82\xa2\x82\xdc\x82\xb7\n";
inline const std::string completed =  // 自動的に）を補いました。
    "\x8e\xa9\x93\xae\x93\x49\x82\xc9\x81\x6a\x82\xf0\x95\xe2\x82\xa2\x82\xdc\x82\xb5\x82\xbd"
    "\x81\x42";
inline const std::string surplus = ")\x82\xcc\x95\xfb\x82\xaa\x91\xbd\x82\xa2\n";  // )の方が多い
inline const std::string too_long =  // 式が長すぎます
    "\x8e\xae\x82\xaa\x92\xb7\x82\xb7\x82\xac\x82\xdc\x82\xb7\n";
inline const std::string unknown =  // 定義されていない関数です。
    "\x92\xe8\x8b\x60\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x8a\xd6\x90\x94\x82\xc5"
    "\x82\xb7\x81\x42";
inline const std::string division = "calc_opererroer!\n";
inline const std::string value_error = "calc_valueerror!\n";
inline const std::string syntax = "calc_syntaxerror!\n";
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
  std::fflush(stdout);
  ::testing::internal::CaptureStdout();
  action();
  std::fflush(stdout);
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace hoshikaze::testing_support
