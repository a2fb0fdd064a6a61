#include "reduce/apply_function.hpp"

#include <gtest/gtest.h>

#include <string>

#include "test_support.hpp"

namespace hoshikaze {
namespace {

using testing_support::captured_output;
using testing_support::set_buffer;
using namespace testing_support::messages;

struct CallCase {
  const char* name;
  const char* first;
  const char* second;
  const char* result;
  std::string output{};
};

class ApplyFunctionTest : public testing_support::BufferFixture {
 protected:
  void SetUp() override {
    BufferFixture::SetUp();
    reset_loop_budget();
  }

  static void expect_call(const CallCase& row) {
    SCOPED_TRACE(std::string(row.name) + "(" + row.first + "," + row.second + ")");
    set_buffer(func_name, row.name);
    set_buffer(arg1, row.first);
    set_buffer(arg2, row.second);
    const std::string output = captured_output([] { apply_function(); });
    EXPECT_EQ(std::string(result_text), row.result);
    EXPECT_EQ(output, row.output);
    EXPECT_EQ(std::string(arg1), row.first);  // arguments are only read
    EXPECT_EQ(std::string(func_name), row.name);
  }
};

TEST_F(ApplyFunctionTest, ElementaryFunctions) {
  const CallCase rows[] = {
      {"nofunc", "-1.2", "", "-1.199999999"},
      {"sin", "1.23", "", "0.942488801"},
      {"sin", "0", "", "0"},
      {"cos", "0", "", "1"},
      {"tan", "1", "", "1.557407724"},
      {"asin", "0.5", "", "0.523598775"},
      {"acos", "0.5", "", "1.047197551"},
      {"atan", "1", "", "0.785398163"},
      {"cosec", "1", "", "1.188395105"},
      {"sec", "1", "", "1.850815717"},
      {"cot", "1", "", "0.642092615"},
      {"ln", "10", "", "2.302585092"},
      {"log10", "0.3", "", "-0.522878745"},
      {"log", "8", "2", "3"},
      {"log", "2", "8", "0.333333333"},
      {"exp", "1", "", "2.718281828"},
      {"pow", "2", "10", "1024"},
      {"pow", "2", "0.5", "1.414213562"},
      {"sqrt", "2", "", "1.414213562"},
      {"sinh", "1", "", "1.175201193"},
      {"cosh", "1", "", "1.543080634"},
      {"sinh", "-2", "", "-3.626860407"},
      {"cosh", "0", "", "1"},
      {"sum", "1.5", "2.25", "3.750000000"},
      {"sum", "-1", "0.5", "-0.500000000"},
      {"abs", "-2.5", "", "2.500000000"},
      {"sin", "2*3-1", "", "-0.958924274"},  // an argument is a flat expression
  };
  for (const CallCase& row : rows)
    expect_call(row);
}

TEST_F(ApplyFunctionTest, CountingFunctions) {
  const CallCase rows[] = {
      {"factorial", "5", "", "120"},
      {"factorial", "0", "", "1"},
      {"factorial", "1", "", "1"},
      {"factorial", "1.5", "", "0"},
      {"factorial", "-3", "", "0"},
      {"factorial", "2.5", "", "3.750000000"},
      {"factorial", "3.7", "", "16.98300000"},
      {"factorial", "12", "", "479001600"},
      {"factorial", "13", "", "6227020800"},
      {"p", "9", "5", "15120"},
      {"p", "10", "3", "720"},
      {"p", "5", "5", "120"},
      {"p", "5", "1", "5"},
      {"p", "5", "0", "0"},
      {"p", "3", "5", "0"},
      {"p", "5.5", "2.5", "24.75000000"},
      {"p", "20", "20", "2432902008176640000"},
      {"c", "4", "2", "6"},
      {"c", "5", "1", "10"},
      {"c", "5", "2", "15"},
      {"c", "5", "3", "10"},
      {"c", "9", "5", "252"},
      {"c", "10", "3", "420"},
      {"c", "4", "4", "0.500000000"},
      {"c", "3", "5", "0.150000000"},
      {"c", "5", "0", "1"},
      {"c", "0", "1", "0"},
      {"c", "-3", "1", "-3"},
      {"c", "5", "0.5", "0"},
  };
  for (const CallCase& row : rows)
    expect_call(row);
}

TEST_F(ApplyFunctionTest, RoundingAndAngles) {
  const CallCase rows[] = {
      {"rtod", "1", "", "6.283185306"},  // the constant is 3.141592653
      {"rtod", "0.5", "", "3.141592653"},
      {"rtod", "400", "", "251.3274122"},
      {"rtod", "-30", "", "-188.4955591"},
      {"rtod", "360", "", "0"},
      {"roff", "-1.2", "", "-1"},
      {"roff", "2.5", "", "3"},  // halves go up
      {"roff", "-2.5", "", "-2"},
      {"roff", "2.4", "", "2"},
      {"roff", "-2.6", "", "-3"},
      {"ceil", "-1.2", "", "-1"},
      {"loor", "1.8", "", "1"},
      {"loor", "-1.2", "", "-2"},
  };
  for (const CallCase& row : rows)
    expect_call(row);
}

TEST_F(ApplyFunctionTest, LogicalFunctions) {
  const CallCase rows[] = {
      {"not", "0", "", "1"},   {"not", "2", "", "0"},   {"and", "1", "2", "1"},
      {"and", "3", "0", "0"},  {"or", "0", "0", "0"},   {"or", "0", "5", "1"},
      {"nand", "0", "0", "1"}, {"nand", "1", "0", "1"}, {"nand", "0", "1", "1"},
      {"nand", "1", "1", "0"}, {"nor", "0", "0", "1"},  {"nor", "1", "0", "0"},
      {"nor", "0", "1", "0"},  {"nor", "1", "1", "0"},  {"xor", "0", "0", "0"},
      {"xor", "1", "0", "1"},  {"xor", "0", "1", "1"},  {"xor", "1", "1", "0"},
  };
  for (const CallCase& row : rows)
    expect_call(row);
}

TEST_F(ApplyFunctionTest, EachEvaluationWritesItsOwnMessages) {
  const CallCase rows[] = {
      {"roff", "1/0", "", "0", division + division + division},  // evaluated three times
      {"and", "0", "1/0", "0"},                                  // second argument unused
      {"or", "1", "1/0", "1"},
      {"nand", "0", "1/0", "1"},
      {"nor", "1", "1/0", "0"},
      {"xor", "1/0", "1", "1", division + division},
      {"sinh", "1/0", "", "0", division + division},
      {"pow", "1/0", "2/0", "1", division + division},  // 0^0
  };
  for (const CallCase& row : rows)
    expect_call(row);
}

TEST_F(ApplyFunctionTest, NamesAreWholeAndCaseSensitive) {
  const CallCase rows[] = {
      {"floor", "1.5", "", "", unknown + "floor\n"},
      {"log2", "8", "", "", unknown + "log2\n"},
      {"sinh2", "1", "", "", unknown + "sinh2\n"},
      // Names past eight bytes differ from a function's only in their tail.
      {"factoriax", "5", "", "", unknown + "factoriax\n"},
      {"factorial_", "5", "", "", unknown + "factorial_\n"},
      {"factoria", "5", "", "", unknown + "factoria\n"},
      {"", "1", "", ""},  // an empty name is silent
  };
  for (const CallCase& row : rows)
    expect_call(row);
}

TEST_F(ApplyFunctionTest, ValuesThatAreNotFiniteBecomeZeroWithAMessage) {
  const CallCase rows[] = {
      {"sqrt", "0-1", "", "0", value_error},
      {"ln", "0", "", "0", value_error},
      {"exp", "1000", "", "0", value_error},
      {"factorial", "171", "", "0", value_error},
      {"cosec", "0", "", "0", value_error},
      {"log", "5", "1", "0", value_error},
      {"asin", "2", "", "0", value_error},
      {"xor", "0", "9^999", "1"},  // infinite and zero: one of them is non-zero
      {"xor", "9^999", "9^999", "0"},
  };
  for (const CallCase& row : rows)
    expect_call(row);
}

TEST_F(ApplyFunctionTest, LoopsOfOneExpressionShareTheirSteps) {
  const CallCase ten_million_steps = {"c", "10^7", "10^7", "0.500000000"};
  expect_call(ten_million_steps);
  expect_call({"c", "10^7", "10^7", "0", value_error});  // only 2^24 - 10^7 steps are left
  expect_call({"c", "4", "2", "6"});
  reset_loop_budget();  // a new expression
  expect_call(ten_million_steps);
}

// A divisor of 2^54 or more stays where it is when 1 is taken off, so the
// loop of "c" runs until its counter is spent; each of those steps is paid for.
TEST_F(ApplyFunctionTest, StepsAreChargedAsRunWhateverTheCountersDo) {
  const CallCase rows[] = {
      {"c", "2^24", "2^54", "0"},         // 2^24 - 1 steps with the divisor standing still
      {"c", "3", "3", "0", value_error},  // needs 2 steps, 1 is left
      {"factorial", "2", "", "2"},        // a single step still fits
      {"factorial", "3", "", "0", value_error},
  };
  for (const CallCase& row : rows)
    expect_call(row);
}

TEST_F(ApplyFunctionTest, CountingLoopsEndAtOnce) {
  const CallCase rows[] = {
      {"factorial", "10^300", "", "0", value_error},
      {"factorial", "9^999", "", "0", value_error},
      {"p", "10^300", "10^300", "0", value_error},
      {"p", "10^300", "2", "0", value_error},  // the product overflows at once
      {"c", "10^15", "10^15", "0", value_error},
      {"c", "9^999", "9^999", "0", value_error},
      {"c", "2^53", "1", "40564819207303336344294875201536"},  // the divisor counts down
  };
  for (const CallCase& row : rows)
    expect_call(row);
  const std::string factorial_170 = [&] {
    set_buffer(func_name, "factorial");
    set_buffer(arg1, "170");
    apply_function();
    return std::string(result_text);
  }();
  EXPECT_EQ(factorial_170.size(), 307U);
  EXPECT_EQ(factorial_170.substr(0, 10), "7257415615");
}

}  // namespace
}  // namespace hoshikaze
