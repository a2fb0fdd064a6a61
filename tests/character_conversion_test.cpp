#include "console/character_conversion.hpp"

#include <gtest/gtest.h>

#include <string>

#include "test_support.hpp"

namespace hoshikaze {
namespace {

constexpr TextEncoding sjis = TextEncoding::shift_jis;
constexpr TextEncoding utf8 = TextEncoding::utf8;

struct LengthCase {
  TextEncoding encoding;
  std::string text;
  std::size_t length;
};

TEST(CharacterLengthTest, MeasuresTheCharacterAtTheStart) {
  const LengthCase rows[] = {
      {sjis, "A", 1},
      {sjis,
       "\x91\x53"
       "A",
       2},                    // 全
      {sjis, "\x81\x40", 2},  // the ideographic space
      {sjis, "\x81\x7e", 2},  // the last trail byte below 0x7F
      {sjis, "\x81\x80", 2},  // the first one above it
      {sjis, "\xfc\xfc", 2},
      {sjis, "\x9f\x40", 2},
      {sjis, "\xe0\x40", 2},
      {sjis, "\x91", 1},      // the input ended inside the character
      {sjis, "\x91\x7f", 1},  // DEL is no trail byte
      {sjis, "\x91\x3f", 1},
      {sjis, "\x91\xfd", 1},
      {sjis, "\xb1\x40", 1},  // half-width katakana stand alone
      {sjis, "\xa0\x40", 1},
      {sjis, "\xfd\x40", 1},
      {sjis, "\x80\x40", 1},
      {sjis, "", 0},
      {utf8, "A", 1},
      {utf8, "\xc2\x80", 2},
      {utf8, "\xdf\xbf", 2},
      {utf8,
       "\xe5\x85\xa8"
       "A",
       3},  // 全
      {utf8, "\xe0\xa0\x80", 3},
      {utf8, "\xe0\x9f\xbf", 1},  // overlong
      {utf8, "\xed\x9f\xbf", 3},
      {utf8, "\xed\xa0\x80", 1},  // a surrogate
      {utf8, "\xef\xbf\xbf", 3},
      {utf8, "\xf0\x9f\x98\x80", 4},  // U+1F600
      {utf8, "\xf0\x8f\xbf\xbf", 1},  // overlong
      {utf8, "\xf4\x8f\xbf\xbf", 4},  // U+10FFFF
      {utf8, "\xf4\x90\x80\x80", 1},  // beyond U+10FFFF
      {utf8, "\xf5\x80\x80\x80", 1},
      {utf8, "\xc0\x80", 1},
      {utf8, "\xc1\xbf", 1},
      {utf8, "\x80", 1},      // a stray continuation byte
      {utf8, "\xe5\x85", 1},  // the input ended inside the character
      {utf8,
       "\xe5\x85"
       "A",
       1},
      {utf8, "\xf0\x9f\x98", 1},
      {utf8, "\xff", 1},
      {utf8, "", 0},
  };
  for (const LengthCase& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.text));
    EXPECT_EQ(character_length(row.encoding, row.text), row.length);
  }
}

struct UnfinishedCase {
  std::string text;
  TextEncoding encoding;
  bool unfinished;
};

TEST(BeginsUnfinishedCharacterTest, OnlyTheFirstBytesOfACharacterWaitForTheRest) {
  const UnfinishedCase rows[] = {
      {"\x91", sjis, true},  // the lead byte of 全
      {"\x81", sjis, true},  // that of the full-width forms
      {"\xfc", sjis, true},
      {"\x91\x53", sjis, false},  // whole
      {"\xa0", sjis, false},      // no lead byte
      {"\xb1", sjis, false},      // half-width katakana: a character of one byte
      {"A", sjis, false},
      {"\xef", utf8, true},  // the first byte of ＋ U+FF0B
      {"\xef\xbc", utf8, true},
      {"\xef\xbc\x8b", utf8, false},  // whole
      {"\xe0\xa0", utf8, true},
      {"\xe0\x80", utf8, false},  // an overlong form: never a character
      {"\xed\xa0", utf8, false},  // a surrogate
      {"\xf0\x9f\x98", utf8, true},
      {"\xf4\x90", utf8, false},  // above U+10FFFF
      {"\xe5\x85"
       "A",
       utf8, false},
      {"\x80", utf8, false},
      {"\xff", utf8, false},
      {"", utf8, false},
      {"", sjis, false},
  };
  for (const UnfinishedCase& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.text));
    EXPECT_EQ(begins_unfinished_character(row.encoding, row.text), row.unfinished);
  }
}

struct ConversionCase {
  TextEncoding from;
  TextEncoding to;
  std::string character;
  std::string expected;  // empty: not converted
};

TEST(ConvertCharacterTest, CarriesOneCharacterBetweenTheEncodings) {
  if (testing_support::cp932_conversion_missing())
    GTEST_SKIP() << "this libc has no code page 932 conversion";
  const ConversionCase rows[] = {
      {sjis, utf8, "\x91\x53", "\xe5\x85\xa8"},  // 全
      {sjis, utf8, "\x81\x60", "\xef\xbd\x9e"},  // ～, the full-width tilde of code page 932
      {sjis, utf8, "\x81\x40", "\xe3\x80\x80"},  // the ideographic space
      {sjis, utf8, "\x81\x5f", "\xef\xbc\xbc"},  // ＼, the full-width reverse solidus
      {sjis, utf8, "\xb1", "\xef\xbd\xb1"},      // ｱ, half-width
      {sjis, utf8, "\x87\x40", "\xe2\x91\xa0"},  // ①, a code page 932 extension
      {sjis, utf8, "A", "A"},
      {sjis, utf8, "\x91", ""},  // a lead byte alone is no character
      {sjis, utf8, "\xa0", ""},
      {sjis, utf8, "\xfd", ""},
      {sjis, utf8, "\x85\x40", ""},  // an unassigned pair
      {utf8, sjis, "\xe5\x85\xa8", "\x91\x53"},
      {utf8, sjis, "\xef\xbd\x9e", "\x81\x60"},
      {utf8, sjis, "\xef\xbd\xb1", "\xb1"},
      {utf8, sjis, "\xf0\x9f\x98\x80", ""},  // U+1F600: not in code page 932
      {utf8, sjis, "\xc3\xa9", ""},          // é: not in code page 932
      {utf8, sjis, "\xe5\x85", ""},          // unfinished
      {utf8, utf8, "\xe5\x85\xa8", "\xe5\x85\xa8"},
      {sjis, sjis, "\x91\x53", "\x91\x53"},
  };
  for (const ConversionCase& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.character));
    char out[max_character_bytes] = {};
    const std::size_t length = convert_character(row.from, row.to, row.character, out);
    EXPECT_EQ(std::string(out, length), row.expected);
  }
}

}  // namespace
}  // namespace hoshikaze
