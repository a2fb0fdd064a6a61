// The word reader over inputs handed out in pieces of 1, 3 and 17 bytes and
// whole, so that words and white space straddle its refills: what it stores,
// the full length it reports, and where the next read starts.
#include "console/word_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/output.hpp"
#include "console/text_output.hpp"
#include "limits.hpp"

namespace hoshikaze {
namespace {

// The input of the reader under test, and the size of each refill it gets.
std::string input;
std::size_t input_pos = 0;
std::size_t piece = 0;  // 0: as much as the reader asks for

std::ptrdiff_t hand_out(char* into, std::size_t capacity) {
  std::size_t n = piece == 0 || piece > capacity ? capacity : piece;
  n = std::min(n, input.size() - input_pos);
  std::memcpy(into, input.data() + input_pos, n);
  input_pos += n;
  return static_cast<std::ptrdiff_t>(n);
}

struct Word {
  std::string stored;  // what the buffer holds, up to its NUL
  std::size_t length;  // the full length reported
};

// Every word the reader gives for `text` with refills of `piece_size` bytes.
std::vector<Word> words_of(const std::string& text, std::size_t piece_size) {
  input = text;
  input_pos = 0;
  piece = piece_size;
  reset_word_reader(hand_out);
  std::vector<Word> words;
  char buffer[buffer_size];
  std::size_t length = 0;
  while (read_word(buffer, length)) {
    // The stored text is NUL-terminated at min(length, 999); NUL bytes of the
    // word itself stand inside it.
    const std::size_t stored = std::min(length, max_text_length);
    EXPECT_EQ(buffer[stored], '\0');
    words.push_back({std::string(buffer, stored), length});
  }
  EXPECT_FALSE(read_word(buffer, length)) << "the end of input stays the end";
  reset_word_reader(nullptr);
  return words;
}

constexpr std::size_t pieces[] = {1, 3, 17, 0};

struct ReaderCase {
  const char* what;
  std::string text;
  std::vector<Word> words;
};

bool operator==(const Word& a, const Word& b) {
  return a.stored == b.stored && a.length == b.length;
}

void PrintTo(const Word& word, std::ostream* out) {
  *out << '"' << word.stored << "\" (" << word.length << ")";
}

TEST(WordReaderTest, WordsAcrossEveryRefill) {
  const std::string long_word(999, '7');
  const std::string longer_word = std::string(1000, '8');
  const ReaderCase rows[] = {
      {"empty input", "", {}},
      {"white space alone", " \t\n\v\f\r \n", {}},
      {"one word, no line end", "1+2", {{"1+2", 3}}},
      {"words on a line", "  1+2   p(9,5)\n\nesc\n", {{"1+2", 3}, {"p(9,5)", 6}, {"esc", 3}}},
      {"each white-space byte ends a word",
       "a b\tc\nd\ve\ff\rg",
       {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 1}, {"g", 1}}},
      {"other control bytes and 0x1A are no white space",
       "a\x01\x1a\x1f"
       "b\x7f",
       {{"a\x01\x1a\x1f"
         "b\x7f",
         6}}},
      {"the ideographic space and bytes from 0x80 are part of a word",
       "\x91\x53\x81\x40x \xa0\xff",
       {{"\x91\x53\x81\x40x", 5}, {"\xa0\xff", 2}}},
      {"NUL bytes are part of a word",
       std::string("1\0"
                   "2 \0",
                   5),
       {{std::string("1\0"
                     "2",
                     3),
         3},
        {std::string("\0", 1), 1}}},
      {"999 bytes are stored whole", long_word + " 1", {{long_word, 999}, {"1", 1}}},
      {"1000 bytes: 999 stored, the full length reported, the rest dropped",
       longer_word + "\n2",
       {{longer_word.substr(0, 999), 1000}, {"2", 1}}},
      {"a word of 100 000 bytes",
       "x " + std::string(100000, 'z') + " y",
       {{"x", 1}, {std::string(999, 'z'), 100000}, {"y", 1}}},
  };
  for (const ReaderCase& row : rows) {
    for (std::size_t piece_size : pieces) {
      SCOPED_TRACE(testing::Message() << row.what << ", refills of " << piece_size);
      EXPECT_EQ(words_of(row.text, piece_size), row.words);
    }
  }
}

// A word that ends exactly at a refill's end, and white space that begins the
// next: every split of a short input.
TEST(WordReaderTest, EverySplitOfTwoWords) {
  const std::string text = "ab  cd\n";
  for (std::size_t piece_size = 1; piece_size <= text.size(); ++piece_size) {
    SCOPED_TRACE(piece_size);
    EXPECT_EQ(words_of(text, piece_size), (std::vector<Word>{{"ab", 2}, {"cd", 2}}));
  }
}

// Words of every length around the 8- and 16-byte blocks of the scan.
TEST(WordReaderTest, LongWordsStraddleEveryBlockBoundary) {
  for (std::size_t length = 1; length <= 40; ++length) {
    const std::string word(length, 'q');
    for (std::size_t piece_size : pieces) {
      SCOPED_TRACE(testing::Message() << length << ", refills of " << piece_size);
      std::string text = word;
      text.append(" ").append(word).append("\t");
      EXPECT_EQ(words_of(text, piece_size), (std::vector<Word>{{word, length}, {word, length}}));
    }
  }
}

// Typed input folded as it is read: a full-width character cut off by a
// refill waits for its rest, the ideographic space ends a word, and the 999
// bytes kept are folded bytes.
TEST(WordReaderTest, TypedInputIsFoldedAcrossEveryRefill) {
  const std::string full_width_ones = [] {
    std::string ones;
    for (int i = 0; i < 1000; ++i)
      ones += "\xef\xbc\x91";  // １
    return ones;
  }();
  const struct {
    TextEncoding encoding;
    std::string text;
    std::vector<Word> words;
  } rows[] = {
      {TextEncoding::utf8,
       "\xef\xbc\x91\xef\xbc\x8b\xef\xbc\x92\xe3\x80\x80\xef\xbd\x90\n",  // １＋２　ｐ
       {{"1+2", 3}, {"p", 1}}},
      {TextEncoding::utf8, "\xe5\x85\xa8\xef\xbc", {{"\xe5\x85\xa8\xef\xbc", 5}}},  // 全, half a ＋
      {TextEncoding::utf8, full_width_ones + " 2", {{std::string(999, '1'), 1000}, {"2", 1}}},
      {TextEncoding::shift_jis,
       "\x82\x50\x81\x7b\x82\x51\x81\x40\x83\x82\x82\x4f",  // １＋２　モ０
       {{"1+2", 3},
        {"\x83\x82"
         "0",
         3}}},
      {TextEncoding::shift_jis, "1\x82", {{"1\x82", 2}}},
  };
  for (const auto& row : rows) {
    fold_typed_input(row.encoding);
    for (std::size_t piece_size : pieces) {
      SCOPED_TRACE(testing::Message() << testing::PrintToString(row.text.substr(0, 40))
                                      << ", refills of " << piece_size);
      EXPECT_EQ(words_of(row.text, piece_size), row.words);
    }
  }
  fold_typed_input(std::nullopt);
  EXPECT_EQ(words_of("\xef\xbc\x91", 1), (std::vector<Word>{{"\xef\xbc\x91", 3}}))
      << "not folded once folding is off";
}

// The prompt has no line end, yet it must reach the terminal before the
// reader waits: the output is written out before every refill.
std::string written;
std::size_t written_when_read = 0;

std::ptrdiff_t keep_written(const char* bytes, std::size_t size) {
  written.append(bytes, size);
  return static_cast<std::ptrdiff_t>(size);
}

std::ptrdiff_t note_what_was_written(char* into, std::size_t capacity) {
  written_when_read = written.size();
  return hand_out(into, capacity);
}

TEST(WordReaderTest, OutputIsWrittenOutBeforeARefill) {
  written.clear();
  reset_output(keep_written);
  input = "1";
  input_pos = 0;
  piece = 0;
  reset_word_reader(note_what_was_written);
  write_text(TextId::prompt);
  char buffer[buffer_size];
  std::size_t length = 0;
  ASSERT_TRUE(read_word(buffer, length));
  EXPECT_EQ(written_when_read, sjis_of(TextId::prompt).size());
  reset_output(nullptr);
  reset_word_reader(nullptr);
}

}  // namespace
}  // namespace hoshikaze
