// The word reader against input that fails, is interrupted or is in
// non-blocking mode: a failed read is never the end of input, and the word it
// cut short is never returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "buffers.hpp"
#include "console/word_reader.hpp"

namespace hoshikaze {
namespace {

// What the fake source gives at each call, in turn: bytes, or a failure with
// `error`; the end of input once the script is used up.
struct Read {
  std::string bytes;
  int error = 0;
};

std::deque<Read> script;
int waits = 0;

std::ptrdiff_t scripted_source(char* into, std::size_t capacity) {
  if (script.empty())
    return 0;
  Read next = script.front();
  script.pop_front();
  if (next.error != 0) {
    errno = next.error;
    return -1;
  }
  const std::size_t n = std::min(next.bytes.size(), capacity);
  std::copy_n(next.bytes.data(), n, into);
  return static_cast<std::ptrdiff_t>(n);
}

void counted_wait() {
  ++waits;
}

// Every word read until the end of input, joined by "|".
std::string words_until_the_end() {
  std::string words;
  char word[buffer_size];
  std::size_t length = 0;
  while (read_word(word, length))
    words += std::string(word) + "|";
  return words;
}

class InputFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    waits = 0;
    reset_word_reader(scripted_source, counted_wait);
  }
  void TearDown() override { reset_word_reader(nullptr); }
};

TEST_F(InputFailureTest, InterruptedAndBlockedReadsAreTriedAgain) {
  struct Row {
    std::deque<Read> reads;
    std::string words;
    int waits;
  };
  const Row rows[] = {
      {{{"", EINTR}, {"1+2 4\n"}}, "1+2|4|", 0},
      {{{"1+"}, {"", EINTR}, {"", EINTR}, {"2 4"}}, "1+2|4|", 0},  // inside a word
      {{{"", EAGAIN}, {"", EAGAIN}, {"7\n"}}, "7|", 2},            // waited for, twice
      {{{"1"}, {"", EAGAIN}, {"+2\n"}}, "1+2|", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.words);
    waits = 0;
    script = row.reads;
    reset_word_reader(scripted_source, counted_wait);
    EXPECT_EQ(words_until_the_end(), row.words);
    EXPECT_EQ(waits, row.waits);
  }
}

// A read error ends the program with its cause and status 2; the word it cut
// short ("4") is not handed on, though the words before it were.
TEST_F(InputFailureTest, AReadErrorEndsTheProgramAndCutsNoWord) {
  for (int error : {EIO, EISDIR, EBADF}) {
    SCOPED_TRACE(error);
    const std::string expected =
        std::string("^read 1\\+2\nhoshikaze: cannot read standard input: ") + std::strerror(error) +
        "\n$";
    const auto read_all = [error] {
      script = {{"1+2 4"}, {"", error}};
      reset_word_reader(scripted_source, counted_wait);
      char word[buffer_size];
      std::size_t length = 0;
      while (read_word(word, length))
        std::fprintf(stderr, "read %s\n", word);
      std::fprintf(stderr, "the end of input\n");
      std::exit(0);
    };
    EXPECT_EXIT(read_all(), ::testing::ExitedWithCode(2), expected);
  }
}

}  // namespace
}  // namespace hoshikaze
