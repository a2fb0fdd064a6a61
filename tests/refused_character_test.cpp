#include "console/refused_character.hpp"

#include <gtest/gtest.h>

#include <string>

#include "test_support.hpp"

namespace hoshikaze {
namespace {

constexpr DialogueEncoding piped{};  // Shift_JIS in and out, no terminal
constexpr DialogueEncoding utf8_terminal{TextEncoding::utf8, TextEncoding::utf8, true, false,
                                         false};
// Shift_JIS input (a file) shown on a UTF-8 terminal.
constexpr DialogueEncoding file_to_terminal{TextEncoding::utf8, TextEncoding::shift_jis, true,
                                            false, false};
// Typed on a UTF-8 terminal, written into a pipe as Shift_JIS.
constexpr DialogueEncoding terminal_to_pipe{TextEncoding::shift_jis, TextEncoding::utf8, false,
                                            false, false};
// --encoding=utf-8 into a pipe.
constexpr DialogueEncoding utf8_pipe{TextEncoding::utf8, TextEncoding::utf8, false, false, false};
// --encoding=sjis on a terminal.
constexpr DialogueEncoding sjis_terminal{TextEncoding::shift_jis, TextEncoding::shift_jis, true,
                                         false, false};

struct ShownCase {
  const char* what;
  DialogueEncoding encoding;
  std::string rest;  // the word from the refused byte on
  std::string shown;
};

TEST(ShownCharacterTest, ShowsTheRefusedCharacterWhole) {
  if (testing_support::cp932_conversion_missing())
    GTEST_SKIP() << "this libc has no code page 932 conversion";
  const ShownCase rows[] = {
      {"ASCII", piped, "E5", "E"},
      {"a Shift_JIS pair, both bytes", piped, "\x91\x53\x91\x53", "\x91\x53"},
      {"the ideographic space", piped, "\x81\x40", "\x81\x40"},
      {"a lead byte at the end of the word", piped, "\x91", "\x91"},
      {"a lead byte before a byte that is no trail", piped, "\x91\x7f", "\x91"},
      {"a half-width katakana", piped, "\xb1\xb2", "\xb1"},
      {"an unassigned pair, as it came", piped, "\x85\x40", "\x85\x40"},
      {"ESC into a pipe, raw", piped, "\x1b[A", "\x1b"},
      {"NUL into a pipe, raw", piped, std::string("\0", 1), std::string("\0", 1)},
      {"a UTF-8 character", utf8_terminal,
       "\xe5\x85\xa8"
       "1",
       "\xe5\x85\xa8"},
      {"a four-byte UTF-8 character", utf8_terminal, "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"an unfinished UTF-8 character", utf8_terminal, "\xe5\x85", "\xe5"},
      {"a stray byte", utf8_terminal,
       "\xff"
       "1",
       "\xff"},
      {"ESC on a terminal", utf8_terminal, "\x1b[A", "^["},
      {"NUL on a terminal", utf8_terminal, std::string("\0x", 2), "^@"},
      {"tab on a terminal", utf8_terminal, "\t", "^I"},
      {"0x1F on a terminal", utf8_terminal, "\x1f", "^_"},
      {"DEL on a terminal", utf8_terminal, "\x7f", "^?"},
      {"ESC on a Shift_JIS terminal", sjis_terminal, "\x1b", "^["},
      {"a C1 control on a terminal", utf8_terminal, "\xc2\x9b", "M-^["},
      {"the first C1 control", utf8_terminal, "\xc2\x80", "M-^@"},
      {"the first character after them", utf8_terminal, "\xc2\xa0", "\xc2\xa0"},
      {"a C1 control into a pipe", utf8_pipe, "\xc2\x9b", "\xc2\x9b"},
      {"Shift_JIS shown in UTF-8", file_to_terminal, "\x91\x53", "\xe5\x85\xa8"},
      {"the tilde shown in UTF-8", file_to_terminal, "\x81\x60", "\xef\xbd\x9e"},
      {"a half-width katakana shown in UTF-8", file_to_terminal, "\xb1", "\xef\xbd\xb1"},
      {"a lead byte alone, shown as it came", file_to_terminal, "\x91", "\x91"},
      {"an unassigned pair, which UTF-8 cannot show", file_to_terminal, "\x85\x40", "?"},
      {"UTF-8 written as Shift_JIS", terminal_to_pipe, "\xe5\x85\xa8", "\x91\x53"},
      {"a character Shift_JIS lacks", terminal_to_pipe, "\xf0\x9f\x98\x80", "?"},
      {"an unfinished UTF-8 character into Shift_JIS", terminal_to_pipe, "\xe5\x85", "\xe5"},
      {"UTF-8 into a pipe", utf8_pipe, "\xe5\x85\xa8", "\xe5\x85\xa8"},
  };
  for (const ShownCase& row : rows) {
    SCOPED_TRACE(row.what);
    char out[max_shown_bytes] = {};
    const std::size_t length = shown_character(row.rest, row.encoding, out);
    EXPECT_EQ(std::string(out, length), row.shown);
  }
}

}  // namespace
}  // namespace hoshikaze
