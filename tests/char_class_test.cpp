// What the character classes make of each byte, seen where it counts: a word
// through the check, the reduction and the evaluation. Every byte value is
// met: as a number, a name, an operator, or a byte the check refuses.
#include "text/char_class.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "check/check_expression.hpp"
#include "console/prompt_loop.hpp"
#include "test_support.hpp"

namespace hoshikaze {
namespace {

using testing_support::captured_output;
using testing_support::set_buffer;
using namespace testing_support::messages;

using CharClassTest = testing_support::BufferFixture;

// All that the word writes once it has been read at the prompt.
std::string output_of(const std::string& word) {
  set_buffer(expression, word);
  return captured_output([&] {
    if (check_expression(expression, word.size()) == 0)
      evaluate_accepted_word();
  });
}

// The texts one after the other.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts)
    text += part;
  return text;
}

constexpr std::string_view digits = "0123456789";
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz_";
constexpr std::string_view operators = "+-*/^";
constexpr std::string_view punctuation = "(),";  // no class of their own, but usable

TEST_F(CharClassTest, DigitsAreNumbers) {
  for (char d : digits) {
    const std::string word(1, d);
    EXPECT_EQ(output_of(word), joined({word, "=", word, ".000000\n"}));
  }
  EXPECT_EQ(output_of(".5"), ".5=0.500000\n");  // the point continues a number
  EXPECT_EQ(output_of("5."), "5.=5.000000\n");
}

TEST_F(CharClassTest, LettersAndUnderscoreMakeNames) {
  for (char c : letters) {
    if (c == 'c' || c == 'p')
      continue;  // functions of the library
    const std::string name(1, c);
    const std::string word = joined({name, "(1)"});
    SCOPED_TRACE(word);
    EXPECT_EQ(output_of(word), joined({unknown, name, "\n", syntax, word, "=0.000000\n"}));
  }
  // After its first letter a name takes digits too.
  EXPECT_EQ(output_of("a1(2)"), joined({unknown, "a1\n", syntax, "a1(2)=0.000000\n"}));
}

TEST_F(CharClassTest, OperatorsJoinNumbers) {
  const std::pair<char, std::string> rows[] = {{'+', "8.000000"},
                                               {'-', "4.000000"},
                                               {'*', "12.000000"},
                                               {'/', "3.000000"},
                                               {'^', "36.000000"}};
  for (const auto& [op, value] : rows) {
    const std::string word = joined({"6", std::string_view(&op, 1), "2"});
    EXPECT_EQ(output_of(word), joined({word, "=", value, "\n"}));
  }
}

TEST_F(CharClassTest, EveryOtherByteIsRefusedByTheCheck) {
  const std::string usable = joined({digits, letters, operators, punctuation, ".\n"});
  for (unsigned byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    if (usable.find(c) != std::string::npos)
      continue;
#ifdef _WIN32
    if (byte == 0x1A)
      continue;  // captured output is read back in text mode, which ends at Ctrl-Z
#endif
    SCOPED_TRACE(byte);
    EXPECT_EQ(char_class(c), CharClass::Other);
    // After a digit, so that the byte is met by the character test alone.
    EXPECT_EQ(output_of(std::string("1") + c), unusable + c + "\n");
  }
}

}  // namespace
}  // namespace hoshikaze
