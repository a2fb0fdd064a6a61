#include "check/check_expression.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/output.hpp"
#include "console/text_output.hpp"
#include "random_words.hpp"
#include "text/char_class.hpp"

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

// The check's rules byte by byte, from the character classes: the first
// unusable byte or operator followed by an operator is the finding; then the
// balance. Returns the check's result; writes what the check writes.
int check_byte_by_byte(char* text, std::size_t length) {
  const auto usable = [](char c) {
    return char_class(c) != CharClass::Other || c == '(' || c == ')' || c == ',' || c == '\n';
  };
  const auto is_operator = [](char c) { return char_class(c) == CharClass::Operator; };
  long balance = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (!usable(text[i])) {
      write_refused_character({text + i, length - i});
      return 1;
    }
    if (is_operator(text[i]) && is_operator(text[i + 1])) {
      write_text(TextId::operators_in_a_row);
      return 1;
    }
    balance += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
  }
  if (balance < 0) {
    write_text(TextId::surplus_closing);
    return 1;
  }
  if (balance > 0) {
    if (length + static_cast<std::size_t>(balance) > 999) {
      write_text(TextId::too_long);
      return 1;
    }
    text[length + static_cast<std::size_t>(balance)] = '\0';
    for (; balance > 0; --balance)
      text[length++] = ')';
    write_text(TextId::completion_notice);
  }
  return 0;
}

// The check reads sixteen or eight bytes at a time where it can: held against
// the byte-wise rules on long random words, whose findings fall at every
// position, block edges included (an operator ending a block and one
// beginning the next).
// What a check of each word returns, leaves and writes.
struct CheckOutcome {
  int result = -1;
  std::string text;
  std::string output;
  bool operator==(const CheckOutcome&) const = default;
};

// Each of `words` checked by `check`, in one capture of the output (a capture
// a word is slow where temporary files are, under Wine), the words' outputs
// told apart by a line no check writes.
template <typename Check>
std::vector<CheckOutcome> check_each(const std::vector<std::string>& words, Check check) {
  constexpr std::string_view separator = "\n--next word--\n";
  std::vector<CheckOutcome> outcomes(words.size());
  const std::string output = captured_output([&] {
    for (std::size_t i = 0; i < words.size(); ++i) {
      set_buffer(expression, words[i]);
      outcomes[i].result = check(expression, words[i].size());
      outcomes[i].text = expression;
      flush_output();
      write_output(separator);
    }
  });
  std::size_t from = 0;
  for (CheckOutcome& outcome : outcomes) {
    const std::size_t end = output.find(separator, from);
    outcome.output = output.substr(from, end - from);
    from = end + separator.size();
  }
  return outcomes;
}

TEST_F(CheckExpressionTest, BlockPassAgreesWithTheByteWiseRules) {
  testing_support::Random random(999);
  constexpr const char* pieces[] = {"1", "23", ".",  "+", "-", "*", "/", "^", "(",
                                    ")", ",",  "ab", "_", "(", ")", "7", "0", "x"};
  constexpr const char* findings[] = {"A", "=", " ", "\x81\x40", "\n", "++", "^-", "))", "(("};
  std::vector<std::string> words;
  for (int word_index = 0; word_index < 10000; ++word_index) {
    std::string word;
    const std::size_t length = 1 + random.below(random.percent(50) ? 999 : 64);
    while (word.size() < length)
      word += random.percent(2) ? random.pick(findings) : random.pick(pieces);
    word.resize(length);
    words.push_back(word);
  }
  const std::vector<CheckOutcome> checked = check_each(words, check_expression);
  const std::vector<CheckOutcome> expected = check_each(words, check_byte_by_byte);
  int disagreements = 0;
  for (std::size_t i = 0; i < words.size() && disagreements < 3; ++i) {
    if (checked[i] == expected[i])
      continue;
    ADD_FAILURE() << testing::PrintToString(words[i]) << ": " << checked[i].result << " "
                  << testing::PrintToString(checked[i].output) << ", byte by byte "
                  << expected[i].result << " " << testing::PrintToString(expected[i].output);
    ++disagreements;
  }
}

}  // namespace
}  // namespace hoshikaze
