#include "check/check_expression.hpp"

#include <gtest/gtest.h>

#include <string>

#include "test_support.hpp"

namespace hoshikaze {
namespace {

using testing_support::captured_output;
using testing_support::set_buffer;
using namespace testing_support::messages;

struct CheckCase {
  std::string input;
  int result;
  std::string text_after;
  std::string output;
};

class CheckExpressionTest : public testing_support::BufferFixture {
 protected:
  static void expect_check(const CheckCase& row) {
    SCOPED_TRACE(row.input);
    set_buffer(expression, row.input);
    int result = -1;
    const std::string output =
        captured_output([&] { result = check_expression(expression, row.input.size()); });
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(std::string(expression), row.text_after);
    EXPECT_EQ(output, row.output);
  }
};

TEST_F(CheckExpressionTest, AcceptsAndCompletes) {
  const CheckCase rows[] = {
      {"1+2", 0, "1+2", ""},
      {"(1+2", 0, "(1+2)", completed},
      {"(((1", 0, "(((1)))", completed},  // one notice, whatever the number appended
      {"(1+(2", 0, "(1+(2))", completed},
      {"sin(1", 0, "sin(1)", completed},
      {"())((", 0, "())(()", completed},  // only the balance at the end counts
      {")(", 0, ")(", ""},
      {"(1))(2", 0, "(1))(2", ""},
      {"2*(-3)", 0, "2*(-3)", ""},
      {"-1", 0, "-1", ""},
      {"1-", 0, "1-", ""},
      {"+", 0, "+", ""},
      {"1.2.3", 0, "1.2.3", ""},
      {"ab,cd", 0, "ab,cd", ""},
      {"_", 0, "_", ""},
      {"p(9,5)", 0, "p(9,5)", ""},
      {"(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))", 0, "(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))",
       ""},
      {"", 0, "", ""},
  };
  for (const CheckCase& row : rows)
    expect_check(row);
}

TEST_F(CheckExpressionTest, RefusesWithOneMessage) {
  const CheckCase rows[] = {
      {"1+2)", 1, "1+2)", surplus},
      {"1++2", 1, "1++2", in_a_row},
      {"1+*2", 1, "1+*2", in_a_row},
      {"x++", 1, "x++", in_a_row},
      {"2*-3", 1, "2*-3", in_a_row},
      {"1^-2", 1, "1^-2", in_a_row},
      {"+-A", 1, "+-A", in_a_row},  // the operator test looks ahead before "A" is tested
      {"SIN(1)", 1, "SIN(1)", unusable + "S\n"},
      {"ESC", 1, "ESC", unusable + "E\n"},
      {"1E5", 1, "1E5", unusable + "E\n"},
      {"a=b", 1, "a=b", unusable + "=\n"},
      {"1+A*", 1, "1+A*", unusable + "A\n"},
      {"1 2", 1, "1 2", unusable + " \n"},
      {"(1++2", 1, "(1++2", in_a_row},                       // a refusal appends nothing
      {"\x91\x53", 1, "\x91\x53", unusable + "\x91\x53\n"},  // 全: the whole character
      {"1\x91\x53", 1, "1\x91\x53", unusable + "\x91\x53\n"},
      {"1\x91", 1, "1\x91", unusable + "\x91\n"},  // a lead byte at the end, alone
      {"\x81\x40"
       "1",
       1,
       "\x81\x40"
       "1",
       unusable + "\x81\x40\n"},                         // the ideographic space
      {"\xb1\xb2", 1, "\xb1\xb2", unusable + "\xb1\n"},  // ｱ, a half-width katakana
  };
  for (const CheckCase& row : rows)
    expect_check(row);
}

TEST_F(CheckExpressionTest, LengthLimitIs999Bytes) {
  const std::string longest(999, '1');
  expect_check({longest, 0, longest, ""});

  // A longer word is refused silently; the buffer holds only what fits of it.
  set_buffer(expression, longest);
  int result = -1;
  const std::string output = captured_output([&] { result = check_expression(expression, 1000); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(output, "");
}

TEST_F(CheckExpressionTest, CompletionThatWouldNotFitIsRefused) {
  const std::string overflowing =
      std::string(499, '(') + std::string(500, '1');  // 999 + 499 = too long
  expect_check({overflowing, 1, overflowing, too_long});
  const std::string exactly = std::string(2, '(') + std::string(995, '1');  // 997 + 2 = 999
  expect_check({exactly, 0, exactly + "))", completed});
}

TEST_F(CheckExpressionTest, NulByteInsideAWordIsRefusedAsUnusable) {
  const std::string word(
      "1+2\0"
      "3",
      5);
  std::memcpy(expression, word.data(), word.size());
  expression[word.size()] = '\0';
  int result = -1;
  const std::string output =
      captured_output([&] { result = check_expression(expression, word.size()); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(output, unusable + std::string("\0\n", 2));
}

}  // namespace
}  // namespace hoshikaze
