// Direct evaluation held against reducing the text: both must return the same,
// give the same value to the bit and write the same output, on chosen words
// and on seeded random ones, of the plain form and of every other.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "both_ways.hpp"
#include "buffers.hpp"
#include "random_words.hpp"
#include "reduce/direct_evaluation.hpp"
#include "reduce/evaluate_expression.hpp"
#include "test_support.hpp"

namespace hoshikaze {
namespace {

using testing_support::captured_output;
using testing_support::Random;
using testing_support::set_buffer;

struct Outcome {
  bool returned = false;
  std::uint64_t value_bits = 0;
  std::string output;

  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "returned " << outcome.returned << ", value " << std::bit_cast<double>(outcome.value_bits)
       << " (bits " << std::hex << outcome.value_bits << std::dec << "), output "
       << testing::PrintToString(outcome.output);
}

// What evaluating `word` one way or the other returns and leaves; all but
// its output, which the caller captures.
Outcome evaluate_word(std::string_view word, bool reduce) {
  Outcome outcome;
  set_buffer(expression, word);
  reduce_every_word = reduce;
  double value = 0.0;
  outcome.returned = evaluate_expression(value);
  reduce_every_word = false;
  outcome.value_bits = outcome.returned ? std::bit_cast<std::uint64_t>(value) : 0;
  return outcome;
}

// The number of words on which both ways disagree, reporting the first `reports`.
int disagreements(const std::vector<std::string>& words, int reports = 3) {
  return testing_support::disagreements_between<Outcome>(words, evaluate_word, "direct", "reduced",
                                                         reports);
}

// One row for each way a value joins the text around it, and for each
// message and ending an evaluation can have.
TEST(DirectEvaluationTest, SameAsReducingInEveryCase) {
  const char* const words[] = {
      // Flat texts, signs at the start and after an operator.
      "1+2*3", "-2^2", "+5", "2*-3", "2--3", "8/2*2", "1.5.2+1", ".5+5.", "0-0", "-0*1",
      // A value's sign merges with "+" or "-" before it and is the number's own elsewhere.
      "2+(0-3)", "2-(0-3)", "2*(0-3)", "2/(0-4)", "2^(0-1)", "(0-3)+2", "-(0-3)", "+(0-3)",
      "(-(0-2)*3)", "10000000000000000-(1)-(1)", "10000000000000000+(0-1)-(1)", "1-2+(0-3)",
      "pow(2,(0-3))", "sin(0-1)",
      // Before a "^" a negative value is the number's own, a "+" before it at a content's start.
      "(0-2)^2", "-(0-2)^2", "+(0-2)^2", "1+(0-2)^2", "1-(0-2)^2", "2*(0-3)^2", "2^(0-2)^2",
      "(0-2)^2^3", "(0-2)^(0-2)", "((0-2))^2", "abs((0-2)^2)", "pow((0-2)^2,(0-1)^3)",
      "cos(3)^2+sin(3)^2", "(0-8)^0.5", "sqrt((0-8)^(1/3))", "(0-0.0000000001)^2", "(0*(0-1))^3",
      "sum(1,(0-2)^2)", "(0-2)^2*3", "2-(0-3)^2",
      // A tiny negative value prints as "-0.000000000", which reads as +0.
      "2*(0-0.0000000001)", "1/(0-0.0000000001)", "(0-0.0000000001)", "-(0-0.0000000001)",
      // Whole, large and huge values, and values that are no numbers.
      "(1234567890.5)*1", "(99999999999999999999)+1", "(2^70)-1", "ln(0)", "(1/0)+1", "sqrt(0-1)",
      "roff((1/0))", "xor(1/0,0/0)", "log(0,0)", "exp(1000)*0",
      // Calls of every kind, arguments evaluated in the function's order and number.
      "pow(2,10)", "log(8,2)", "p(9,5)", "c(4,4)", "factorial(5)", "roff(2.5)", "cosh(1)",
      "sinh(0-1)", "and(0,1/0)", "or(1,1/0)", "nofunc(3)", "loor(0-2.5)", "rtod(1)", "sum(1,2)",
      // Counting loops sharing one budget.
      "factorial(16777216)", "factorial(3)+p(5,2)", "c(100,50)",
      // Not of the plain form: the reduction takes these.
      "sin(1,2)", "pow(2)", "foo(1)", "()", "(2)3", "2(3)", "sin2", "p(1,2,3)", "(1,2)", "x+1",
      "2sin(0)", "sin((1)", "1)", "sin(--1)", "2*-(3)", "(,)", "",
      // Number texts that are no numbers, and empty contents: syntax errors.
      "1.2.3", "sin(1.2.3)", "1+", "(2+)", "2^", "1+x", ".", "2+()", "sin(1+())", "p(9,)", "sin()",
      "2(0-3)^2"};
  EXPECT_EQ(disagreements({std::begin(words), std::end(words)}), 0);
}

// A value that grows past the buffer while it is spliced: the same message
// at the same splice, and no value.
TEST(DirectEvaluationTest, SameTooLongEnding) {
  std::string word;
  while (word.size() < 990)
    word += word.empty() ? "(1/3)" : "+(1/3)";
  word.resize(995);
  while (word.back() != ')')
    word.pop_back();
  std::string nested = "sin(";
  for (int i = 0; i < 160; ++i)
    nested += "(1/3)+(";
  nested += "1";
  nested += std::string(161, ')');
  EXPECT_EQ(disagreements({word, nested.substr(0, 999)}), 0);
  Outcome direct;
  captured_output([&] { direct = evaluate_word(word, false); });
  EXPECT_FALSE(direct.returned);
  // 994 characters; '(0-1/3)' becomes '+-0.333333333', six more: the "+" before
  // a negative base is the thousandth character.
  std::string base = "(0-1/3)^2";
  while (base.size() < 993)
    base += "+1";
  base += "1";
  ASSERT_EQ(base.size(), 994U);
  EXPECT_EQ(disagreements({base, base.substr(1)}), 0);
  captured_output([&] { direct = evaluate_word(base, false); });
  EXPECT_FALSE(direct.returned);
  captured_output([&] { direct = evaluate_word(base.substr(0, 993), false); });
  EXPECT_TRUE(direct.returned);
}

struct PlainFunction {
  const char* name;
  int arguments;
};
// Every function but the counting loops, which are left to the reduction.
constexpr PlainFunction plain_functions[] = {
    {"sin", 1},  {"cos", 1},  {"tan", 1},  {"ln", 1},   {"log10", 1}, {"log", 2},
    {"exp", 1},  {"pow", 2},  {"sqrt", 1}, {"rtod", 1}, {"abs", 1},   {"roff", 1},
    {"ceil", 1}, {"loor", 1}, {"not", 1},  {"and", 2},  {"or", 2},    {"nand", 2},
    {"nor", 2},  {"xor", 2},  {"asin", 1}, {"acos", 1}, {"atan", 1},  {"cosec", 1},
    {"sec", 1},  {"cot", 1},  {"sinh", 1}, {"cosh", 1}, {"sum", 2},   {"nofunc", 1}};
constexpr const char* plain_numbers[] = {"0",
                                         "1",
                                         "2",
                                         "3",
                                         "0.5",
                                         "2.5",
                                         "10",
                                         "7.25",
                                         "0.1",
                                         "0.001",
                                         "123456789",
                                         "1234567890",
                                         "0.0000000001",
                                         "3.14159265358979",
                                         ".5",
                                         "5.",
                                         "99999999999999999999",
                                         "12"};
constexpr const char* plain_operators[] = {"+", "-", "*", "/", "^"};

// A content of the plain form, now and then with a sign before its first term
// or before a number after an operator.
void plain_content(Random& random, int depth, std::string& word, bool signed_start = true) {
  if (signed_start && random.percent(15))
    word += random.percent(50) ? "-" : "+";
  const std::size_t terms = 1 + random.below(depth == 0 ? 4 : 3);
  for (std::size_t term = 0; term < terms; ++term) {
    const std::size_t kind = depth < 6 ? random.below(10) : 0;
    if (term > 0) {
      word += random.pick(plain_operators);
      if (kind < 5 && random.percent(8))
        word += random.percent(50) ? "-" : "+";  // a number's own sign
    }
    if (kind < 5) {
      word += random.pick(plain_numbers);
    } else if (kind < 7) {
      const bool negated = random.percent(30);  // negative values, often before a "^"
      word += negated ? "(0-" : "(";
      plain_content(random, depth + 1, word, !negated);
      word += ')';
    } else {
      const PlainFunction& function = plain_functions[random.below(std::size(plain_functions))];
      word += function.name;
      word += '(';
      plain_content(random, depth + 1, word);
      if (function.arguments == 2) {
        word += ',';
        plain_content(random, depth + 1, word);
      }
      word += ')';
    }
    if (kind >= 5 && random.percent(25)) {
      word += '^';  // a group's or call's value as a base: its sign is its own
      word += random.pick(plain_numbers);
    }
  }
}

// Words compared: HOSHIKAZE_DIRECT_WORDS of each kind, by default 40,000
// (8,000 under the sanitizers).
long random_word_count() {
  if (const char* wanted = std::getenv("HOSHIKAZE_DIRECT_WORDS"))
    return std::strtol(wanted, nullptr, 10);
#if defined(__SANITIZE_ADDRESS__)
  return 8000;
#else
  return 40000;
#endif
}

TEST(DirectEvaluationTest, SameAsReducingOnRandomPlainWords) {
  Random random(20261225);
  std::vector<std::string> words;
  for (long i = random_word_count(); i > 0; --i) {
    std::string word;
    do {
      if (!word.empty())
        word += random.pick(plain_operators);
      plain_content(random, 0, word);
    } while (random.percent(word.size() < 600 ? 20 : 0));
    if (word.size() > max_text_length)
      word.resize(max_text_length);
    words.push_back(word);
  }
  EXPECT_EQ(disagreements(words), 0);
  // Most of them are evaluated directly, the rest (a "1.2.3" after a name, say) reduced.
  std::size_t direct = 0;
  captured_output([&] {
    for (const std::string& word : words) {
      set_buffer(expression, word);
      double value = 0.0;
      direct += evaluate_directly(value) != DirectOutcome::not_plain ? 1U : 0U;
    }
  });
  EXPECT_GT(direct, words.size() * 9 / 10);
}

TEST(DirectEvaluationTest, SameAsReducingOnRandomWordsOfEveryForm) {
  Random random(20261226);
  std::vector<std::string> words;
  for (long i = random_word_count(); i > 0; --i)
    words.push_back(testing_support::random_word(random));
  EXPECT_EQ(disagreements(words), 0);
}

}  // namespace
}  // namespace hoshikaze
