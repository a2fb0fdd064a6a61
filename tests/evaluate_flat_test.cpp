#include "arith/evaluate_flat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "test_support.hpp"

namespace hoshikaze {
namespace {

using testing_support::captured_output;
using namespace testing_support::messages;

struct FlatCase {
  const char* text;
  double value;
  std::string output{};
};

void expect_flat(const FlatCase& row) {
  SCOPED_TRACE(row.text);
  double value = -12345;
  const std::string output = captured_output([&] { value = evaluate_flat(row.text); });
  EXPECT_EQ(value, row.value);
  EXPECT_EQ(std::signbit(value), std::signbit(row.value));
  EXPECT_EQ(output, row.output);
}

TEST(EvaluateFlatTest, OperatorRanksAndSigns) {
  const FlatCase rows[] = {
      {"2", 2},
      {"+2", 2},
      {"*2", 2},  // term 0's operator is only ever a sign
      {"-2", -2},
      {"-0", -0.0},
      {"2^3^2", 64},  // "^" left to right
      {"-2^2", -4},   // the leading minus binds more loosely than "^"
      {"-2^2+1", -3},
      {"-8^0.5", -std::pow(8.0, 0.5)},
      {"2*-3^2", 18},  // the minus after "*" belongs to the number
      {"1+2*3*4", 25},
      {"2*3^2^2", 162},
      {"1+2^2^3", 65},
      {"10-2*3*4", -14},
      {"8/2*2", 2},  // "*" ranks above "/"
      {"2/2*3", 2.0 / 6},
      {"2*3/4*5", 6.0 / 20},
      {"16/4/2/2", 1},
      {"8/2/2", 2},
      {"5-2+1", 4},  // needs the second sweep
      {"5-2-1", 2},
      {"10-1-1-1", 7},
      {"1-2+3-4+5", 3},
      {"-2-3", -5},
      {"-2+3", 1},
      {"-2*3", -6},
      {"1-2*3", -5},
      {"--3", 3},
      {"7-2+3*4^2/8", 11},
      {"0^0", 1},
      {"(2+3)", 5},
      {"(2)(3)", 5},
      {"2(3)", 5},
      {"1.5+.5", 2},
      {"9.14-3.875+4.8-3.33", 6.735},  // the passes, not left to right (6.735000000000001)
      {"2*+1", 2},                     // a sign after an operator, as a splice leaves it
      {"+-2^2", 4},                    // a negative base as a splice leaves it
      {".5+5.", 5.5},                  // a point at either end of a number
  };
  for (const FlatCase& row : rows)
    expect_flat(row);
}

TEST(EvaluateFlatTest, RefusedDivisionsWriteOneMessageEach) {
  const FlatCase rows[] = {
      {"2/0", 0, division},
      {"1+2/0", 1, division},
      {"0/0", 0, division},
      {"2/0*5", 0, division},  // 0*5 first, then 2/0
      {"1/0+1/-0", 0, division + division},
  };
  for (const FlatCase& row : rows)
    expect_flat(row);
}

TEST(EvaluateFlatTest, ByteThatCannotBeginATermIsASyntaxError) {
  const FlatCase rows[] = {
      {"esc", 0, syntax}, {"2,3", 0, syntax},  {"2*pi", 0, syntax}, {"", 0, syntax},
      {"()", 0, syntax},  {"1/0,", 0, syntax},  // found while cutting, before any division
  };
  for (const FlatCase& row : rows)
    expect_flat(row);
}

// A term's number text must be a number: a sign, digits, at most one point,
// at least one digit. Anything else is no value to guess at.
TEST(EvaluateFlatTest, NumberTextThatIsNoNumberIsASyntaxError) {
  const FlatCase rows[] = {
      {"1-", 0, syntax},  // an operator at the end: the empty text
      {"2^", 0, syntax},    {"-", 0, syntax},     {"2*a", 0, syntax},
      {"1+x", 0, syntax},   {"2*x*3", 0, syntax}, {"1+,", 0, syntax},
      {"2*(3", 0, syntax},  // '(3', as a reduction that stopped early leaves it
      {"1.2.3", 0, syntax}, {".", 0, syntax},     {"1+..", 0, syntax},
      {"1/0+x", 0, syntax},  // found while cutting, before any division
      {"2*+", 0, syntax},   {"1+.5.", 0, syntax},
  };
  for (const FlatCase& row : rows)
    expect_flat(row);
}

TEST(EvaluateFlatTest, ResultsThatAreNotFiniteAreLeftAsTheyAre) {
  EXPECT_EQ(evaluate_flat("9^999"), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(evaluate_flat("2*-1^0.5")));  // a negative base, not checked
}

TEST(ApplyOperatorTest, TableOfOperations) {
  EXPECT_EQ(apply_operator(1.5, '+', 2), 3.5);
  EXPECT_EQ(apply_operator(1.5, '-', 2), -0.5);
  EXPECT_EQ(apply_operator(1.5, '*', 2), 3);
  EXPECT_EQ(apply_operator(3, '/', 2), 1.5);
  EXPECT_EQ(apply_operator(2, '^', 10), 1024);
  EXPECT_EQ(captured_output([] { EXPECT_EQ(apply_operator(1, '/', -0.0), 0); }), division);
  EXPECT_EQ(captured_output([] {
              EXPECT_EQ(apply_operator(1, '/', std::numeric_limits<double>::quiet_NaN()), 0);
            }),
            division);
  EXPECT_EQ(captured_output([] { EXPECT_EQ(apply_operator(1, '%', 2), 0); }), division);
}

TEST(EvaluateFlatTest, LongestTextHasFiveHundredTerms) {
  std::string text = "1";
  while (text.size() + 2 <= 999)
    text += "+1";
  EXPECT_EQ(text.size(), 999U);
  EXPECT_EQ(evaluate_flat(text), 500);
}

}  // namespace
}  // namespace hoshikaze
