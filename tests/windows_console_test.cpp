#include "console/windows_console.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "buffers.hpp"
#include "console/word_reader.hpp"
#endif

namespace hoshikaze {
namespace {

struct PrefixCase {
  std::string bytes;
  std::size_t whole;
};

TEST(WholeUtf8PrefixTest, HoldsBackOnlyAnUnfinishedCharacter) {
  const PrefixCase rows[] = {
      {"", 0},
      {"abc", 3},
      {"a\xe5\x85\xa8", 4},
      {"a\xe5\x85", 1},
      {"a\xe5", 1},
      {"\xe5", 0},
      {"\xf0\x9f\x98", 0},
      {"a\xf0\x9f\x98\x80", 5},
      {"a\xc2", 1},
      {"a\x80", 2},              // a stray continuation byte goes out, to be replaced
      {"a\x80\x80\x80\x80", 5},  // more than any character holds
      {"a\xe5"
       "b",
       3},  // broken, not unfinished
  };
  for (const PrefixCase& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.bytes));
    EXPECT_EQ(whole_utf8_prefix(row.bytes), row.whole);
  }
}

#ifdef _WIN32

// A line typed on the console in full-width mode, given to the console as the
// key events a keyboard would send, read by ReadConsoleW through read_console
// and folded by the word reader as the program folds console input.
TEST(ReadConsoleTest, FullWidthTypedLineIsReadFolded) {
  if (AllocConsole() == 0 && GetLastError() != ERROR_ACCESS_DENIED)  // denied: one exists already
    GTEST_SKIP() << "no console can be had";
  HANDLE input =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (input == INVALID_HANDLE_VALUE)
    GTEST_SKIP() << "the console's input cannot be opened";
  const std::wstring typed = L"\xff11\xff0b\xff12\x3000\xff50\xff08\xff19\xff0c\xff15\xff09\r";
  std::vector<INPUT_RECORD> records;
  for (wchar_t unit : typed) {
    for (BOOL down : {TRUE, FALSE}) {
      INPUT_RECORD record{};
      record.EventType = KEY_EVENT;
      record.Event.KeyEvent.bKeyDown = down;
      record.Event.KeyEvent.wRepeatCount = 1;
      record.Event.KeyEvent.wVirtualKeyCode = unit == L'\r' ? VK_RETURN : 0;
      record.Event.KeyEvent.uChar.UnicodeChar = unit;
      records.push_back(record);
    }
  }
  DWORD written = 0;
  const HANDLE saved_input = GetStdHandle(STD_INPUT_HANDLE);
  if (WriteConsoleInputW(input, records.data(), static_cast<DWORD>(records.size()), &written) ==
          0 ||
      written != records.size() || SetStdHandle(STD_INPUT_HANDLE, input) == 0) {
    CloseHandle(input);
    GTEST_SKIP() << "the console takes no written input";
  }
  reset_word_reader(read_console);
  fold_typed_input(TextEncoding::utf8);
  char buffer[buffer_size];
  std::size_t length = 0;
  std::vector<std::string> words;
  for (int i = 0; i < 2 && read_word(buffer, length); ++i)
    words.emplace_back(buffer, length);
  fold_typed_input(std::nullopt);
  reset_word_reader(nullptr);
  SetStdHandle(STD_INPUT_HANDLE, saved_input);
  CloseHandle(input);
  EXPECT_EQ(words, (std::vector<std::string>{"1+2", "p(9,5)"}));
}

#endif

}  // namespace
}  // namespace hoshikaze
