// fold_full_width on words as an input method types them, in UTF-8 and in
// code page 932, the cut-off character at the end of a read, and the folding
// of every double-byte character of code page 932 against that of its UTF-8
// form, as the platform's converter (iconv, or Windows' own) carries it.
#include "console/full_width.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "test_support.hpp"

namespace hoshikaze {
namespace {

constexpr TextEncoding sjis = TextEncoding::shift_jis;
constexpr TextEncoding utf8 = TextEncoding::utf8;

std::string folded(TextEncoding encoding, std::string text, bool at_end = true) {
  const FoldedText result = fold_full_width(encoding, text.data(), text.size(), at_end);
  EXPECT_LE(result.length + result.held, text.size());
  return text.substr(0, result.length);
}

// `text` (UTF-8) in code page 932, character by character; empty when some
// character has no place there.
std::string in_sjis(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = character_length(utf8, std::string_view(text).substr(i));
    char converted[max_character_bytes];
    const std::size_t size = convert_character(utf8, sjis, text.substr(i, length), converted);
    if (size == 0)
      return {};
    out.append(converted, size);
    i += length;
  }
  return out;
}

struct FoldCase {
  std::string typed;  // UTF-8; the same characters in code page 932 where it has them
  std::string read;
};

TEST(FoldFullWidthTest, TheLanguagesCharactersBecomeAscii) {
  if (testing_support::cp932_conversion_missing())
    GTEST_SKIP() << "this libc has no code page 932 conversion";
  const FoldCase rows[] = {
      {"１＋２", "1+2"},
      {"（１＋２）＊３／４＾５", "(1+2)*3/4^5"},
      {"ｓｉｎ（１．２３）", "sin(1.23)"},
      {"ｐ（９，５）", "p(9,5)"},
      {"ｌｏｇ１０＿", "log10_"},
      {"０１２３４５６７８９", "0123456789"},
      {"ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ", "abcdefghijklmnopqrstuvwxyz"},
      {"３－１", "3-1"},  // U+FF0D, what an input method types for the minus key
      {"１　２", "1 2"},  // the ideographic space is a blank
      {"ｓｉｎ(1)+１", "sin(1)+1"},
      // Refused as typed: capitals, the Japanese punctuation, every other form.
      {"ＳＩＮ（１）", "ＳＩＮ(1)"},
      {"１、２。ー", "1、2。ー"},
      {"１＝１！％［］～＼", "1＝1！％［］～＼"},
      {"全１", "全1"},
      {"ｱ1", "ｱ1"},  // half-width katakana stand alone
      {"", ""},
      {"1+2", "1+2"},
  };
  for (const FoldCase& row : rows) {
    SCOPED_TRACE(row.typed);
    EXPECT_EQ(folded(utf8, row.typed), row.read);
    const std::string typed_sjis = in_sjis(row.typed);
    ASSERT_TRUE(!typed_sjis.empty() || row.typed.empty());
    EXPECT_EQ(folded(sjis, typed_sjis), in_sjis(row.read));
  }
}

TEST(FoldFullWidthTest, BytesOfEachEncodingAloneAreLeftAsTheyAre) {
  const struct {
    TextEncoding encoding;
    std::string typed;
    std::string read;
  } rows[] = {
      {utf8,
       "3\xe2\x88\x92"
       "1",
       "3-1"},  // U+2212, the minus sign, which code page 932 lacks
      {utf8, "\xff\xef\xbc\x91",
       "\xff"
       "1"},                           // a stray byte, then １
      {utf8, "\xef\xbc", "\xef\xbc"},  // the input ended inside ＋
      {utf8,
       "\xef\xbc"
       "1",
       "\xef\xbc"
       "1"},
      {utf8, "\xc0\xab", "\xc0\xab"},  // an overlong "+" is no character
      // モ (0x83 0x82) and ０: read from the pair's second byte on, the bytes
      // would look like ｂ (0x82 0x82).
      {sjis, "\x83\x82\x82\x4f",
       "\x83\x82"
       "0"},
      {sjis, "\x82", "\x82"},  // the input ended inside a character
      {sjis, "\x82\x4f\x81", "0\x81"},
      {sjis, "\xa0\x82\x50",
       "\xa0"
       "1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.typed));
    EXPECT_EQ(folded(row.encoding, row.typed), row.read);
  }
}

TEST(FoldFullWidthTest, ACharacterCutOffAtTheEndWaitsForTheRest) {
  const struct {
    TextEncoding encoding;
    std::string bytes;
    std::string read;
    std::size_t held;
  } rows[] = {
      {utf8, "1\xef", "1", 1},
      {utf8, "\xef\xbc\x91\xef\xbc", "1", 2},
      {utf8, "\xe5\x85", "", 2},
      {utf8, "\xef\xbc\x91", "1", 0},
      {utf8, "1\xff", "1\xff", 0},  // no character begins with 0xFF
      {utf8, "1\xe0\x80", "1\xe0\x80", 0},
      {sjis, "1\x82", "1", 1},
      {sjis, "\x82\x50\x91", "1", 1},
      {sjis, "\x83\x82", "\x83\x82", 0},  // 0x82 is the second byte of モ here
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.bytes));
    std::string text = row.bytes;
    const FoldedText result = fold_full_width(row.encoding, text.data(), text.size(), false);
    EXPECT_EQ(text.substr(0, result.length), row.read);
    ASSERT_EQ(result.held, row.held);
    EXPECT_EQ(text.substr(text.size() - result.held),
              row.bytes.substr(row.bytes.size() - row.held));
  }
}

// Folding a text in pieces, each cut-off character put before the next piece
// as the word reader puts it, gives what folding it whole gives: random texts
// of the bytes that matter (leads and trails of both encodings, ASCII, stray
// bytes), cut at random places.
TEST(FoldFullWidthTest, FoldingInPiecesIsFoldingWhole) {
  const std::string bytes_used =
      "\xef\xbc\xbd\x91\x8b\x80\xe3\xe2\x88\x92\x82\x81\x50\x4f\x40\x7b\x83\xa0\xff\xc2"
      " 1a";
  std::mt19937 random(19);
  for (TextEncoding encoding : {utf8, sjis}) {
    for (int round = 0; round < 5000; ++round) {
      std::string text;
      const std::size_t size = random() % 24;
      for (std::size_t i = 0; i < size; ++i)
        text += bytes_used[random() % bytes_used.size()];
      std::string pieces_folded;
      std::string pending;
      for (std::size_t from = 0; from < text.size();) {
        const std::size_t piece = 1 + random() % 5;
        std::string chunk = pending + text.substr(from, piece);
        from += piece;
        const bool at_end = from >= text.size();
        const FoldedText result = fold_full_width(encoding, chunk.data(), chunk.size(), at_end);
        pieces_folded += chunk.substr(0, result.length);
        pending = chunk.substr(chunk.size() - result.held);
      }
      SCOPED_TRACE(testing::PrintToString(text));
      ASSERT_EQ(pieces_folded, folded(encoding, text));
    }
  }
}

// Every double-byte character of code page 932 folds as its UTF-8 form does,
// and the forms that fold are exactly those of the language's characters.
TEST(FoldFullWidthTest, CodePage932FoldsAsUtf8) {
  if (testing_support::cp932_conversion_missing())
    GTEST_SKIP() << "this libc has no code page 932 conversion";
  int folding = 0;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      char form[max_character_bytes];
      const std::size_t size = convert_character(sjis, utf8, pair, form);
      if (size == 0)
        continue;
      SCOPED_TRACE(testing::PrintToString(pair));
      const std::string utf8_form(form, size);
      const std::string from_utf8 = folded(utf8, utf8_form);
      // Unchanged in the one encoding, unchanged in the other; else the same ASCII byte.
      EXPECT_EQ(folded(sjis, pair), from_utf8 == utf8_form ? pair : from_utf8);
      if (from_utf8 != utf8_form)
        ++folding;
    }
  }
  // The digits, a to z, "_", the ten operators and punctuation marks, the blank.
  EXPECT_EQ(folding, 10 + 26 + 1 + 9 + 1);
}

}  // namespace
}  // namespace hoshikaze
