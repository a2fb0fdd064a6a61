#include "reduce/reduce_parentheses.hpp"

#include <gtest/gtest.h>

#include <string>

#include "test_support.hpp"

namespace hoshikaze {
namespace {

using testing_support::captured_output;
using testing_support::set_buffer;
using namespace testing_support::messages;

struct ReduceCase {
  std::string input;
  std::string reduced;
  std::string output{};
};

class ReduceParenthesesTest : public testing_support::BufferFixture {
 protected:
  static void expect_reduction(const ReduceCase& row) {
    SCOPED_TRACE(row.input);
    set_buffer(expression, row.input);
    bool reduced = false;
    const std::string output = captured_output([&] { reduced = reduce_parentheses(); });
    EXPECT_TRUE(reduced);
    EXPECT_EQ(std::string(expression), row.reduced);
    EXPECT_EQ(output, row.output);
  }
};

TEST_F(ReduceParenthesesTest, GroupsAndCallsInnermostFirst) {
  const ReduceCase rows[] = {
      {"p(9,5)", "15120"},
      {"((1+2)*3)", "9"},
      {"(((1+2)*3)*4)", "36"},
      {"exp(((3)))", "20.08553692"},
      {"2*(((1)))", "2*1"},
      {"sqrt((2+2))", "2"},
      {"(1+(2*3))", "7"},
      {"sum(1,2)*sum(3,4)", "3*7"},
      {"(((((5)))))", "5"},
      {"log10(100)", "2"},  // names may hold digits
      {"(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))", "5.638052127^0.522878745"},
      {"nofunc(roff(-1.2))", "-1"},
      {"sin(2+cos(0))", "0.141120008"},
      {"1+2", "1+2"},  // flat already
  };
  for (const ReduceCase& row : rows)
    expect_reduction(row);
}

// After each splice the scan reads the enclosing openers again, and with them
// their argument texts: a call whose own list leaves arg2 unwritten reads what
// that reading left there ('pow(3)' inside the second argument of a 'pow' reads
// "3+", which is no number, as its exponent), and nothing where only groups
// enclose it (the empty text): both the syntax message and 3^0.
TEST_F(ReduceParenthesesTest, ResumeReadsTheEnclosingArgumentsAgain) {
  const ReduceCase rows[] = {
      {"pow(2,3+(sin(0)+pow(3)))", "16", syntax},
      {"(2+(sin(0)+pow(3)))", "3", syntax},  // the empty exponent reads as 0
      {"pow(2,(sin(0)+pow(3)))", "2", syntax},
      {"((1)+(2)+sin(0)+(3))", "6"},
      {"abs(1+(2)+sin(0)*3)", "3"},
      {"p(5,(2),(3))", "20"},
      {"pow((1)+(2),2)", "9"},
      {"pow(2,(1)+(2))", "8"},
      {"pow(abs(2)+(1),2)", "9"},
      {"p(abs(5),abs(2))", "20"},
      {"sqrt(abs(0-4)+sqrt(16))", "2.828427124"},
      {"pow(2,3+abs(sin(0))+pow(3))", "16", syntax},
      {"abs(abs(sin(0))+pow(3))", "1", syntax},
  };
  for (const ReduceCase& row : rows)
    expect_reduction(row);
}

TEST_F(ReduceParenthesesTest, SpliceMergesTheSign) {
  const ReduceCase rows[] = {
      {"2+(0-3)", "2-3"},
      {"2-(0-3)", "2+3"},
      {"-(0-3)", "+3"},
      {"2*(0-3)", "2*-3"},  // no merge: read as 2 times -3
      {"2-cos(3.141592653)", "2+1"},
      {"(2)3", "23"},  // the value runs together with the digits beside it
      {"(1+2)(3+4)", "37"},
      {"2sin(0)", "20"},
  };
  for (const ReduceCase& row : rows)
    expect_reduction(row);
}

// Before a "^" a negative value keeps its "-" as the number's own, and where it
// would begin a content a "+" goes before it, so that the power takes the
// negative base: '(0-2)^2' is 4, while a typed '-2^2' stays -4.
TEST_F(ReduceParenthesesTest, NegativeBaseKeepsItsSign) {
  const ReduceCase rows[] = {
      {"(0-2)^2", "+-2^2"},
      {"-(0-2)^2", "--2^2"},  // the leading minus still binds more loosely
      {"1+(0-2)^2", "1+-2^2"},
      {"1-(0-2)^2", "1--2^2"},
      {"2*(0-3)^2", "2*-3^2"},
      {"2^(0-2)^2", "2^-2^2"},
      {"(0-2)^(0-2)", "+-2^-2"},
      {"((0-2))^2", "+-2^2"},
      {"abs((0-2)^2)", "4"},
      {"p(9,(0-2)^2)", "3024"},
      {"2(0-3)^2", "2-3^2"},  // glued to digits: no "+", as before
      {"(0-2)*2", "-2*2"},    // before any other operator, as before
      {"(0-8)^0.5", "+-8^0.5"},
      {"sqrt((0-8)^0.5)", "0", value_error},
  };
  for (const ReduceCase& row : rows)
    expect_reduction(row);
}

// An empty group or argument list is the empty text, whatever run was read before it.
TEST_F(ReduceParenthesesTest, EmptyContentIsTheEmptyText) {
  const ReduceCase rows[] = {
      {"2+()", "2+0", syntax},     {"12()", "120", syntax},
      {"7+(()+1)", "7+1", syntax}, {"sin(1+())", "0.841470984", syntax},
      {"2+sin()", "2+0", syntax},  {"and(0,)", "0"},  // an argument not evaluated writes nothing
      {"sin(1,)", "0.841470984"},
  };
  for (const ReduceCase& row : rows)
    expect_reduction(row);
}

TEST_F(ReduceParenthesesTest, ArgumentRuns) {
  const ReduceCase rows[] = {
      {"p(9,5,15)", "15120"},   // arg3 is '15'
      {"p(9,5,1,2)", "15120"},  // arg3 '1', arg4 '2'
      {"p(1,2,-3)", "0"},       // the third run is empty; '-3' replaces '1' in arg1
      {"p(9,5,1.5)", "0"},      // arg3 stops at "."; '.5' then replaces '9' in arg1
      {"p(9,5,x,1,2))", "15120"},
      {"p(9,)", "0", syntax},  // a missing argument is the empty text, never an old one
      {"sin()", "0", syntax},
      {"()", "0", syntax},
  };
  for (const ReduceCase& row : rows)
    expect_reduction(row);
}

TEST_F(ReduceParenthesesTest, TextsLeftForTheFlatEvaluator) {
  const ReduceCase rows[] = {
      {"(1,2)", "(1,2)"},  // a "," outside an argument list ends the reduction
      {"2,3", "2,3"},
      {"sum((1,2),3)", "sum((1,2),3)"},
      {"2*pi", "2*pi"},
      {"sin(pi)", "sin(", unknown + "pi\n"},  // 'pi)' is closed as a call of 'pi'
      {"foo(3)", "", unknown + "foo\n"},
      {"2*foo(3)+1", "2*+1", unknown + "foo\n"},
      {"2)+(3", "2+(3"},  // a ")" with no opener closes a span from the start
      {"(1/0)+1", "0+1", division},
      {"(9^999)", "0", value_error},
  };
  for (const ReduceCase& row : rows)
    expect_reduction(row);
}

TEST_F(ReduceParenthesesTest, EmptiesTheWorkBuffersWhenItStarts) {
  set_buffer(arg2, "7");  // left by an earlier expression
  set_buffer(func_name, "sum");
  expect_reduction({"p(9,)", "0", syntax});
}

TEST_F(ReduceParenthesesTest, SpliceThatWouldNotFitIsRefused) {
  std::string groups;
  for (int i = 0; i < 199; ++i)
    groups += "(1/3)";  // 995 characters; the first value has 11
  set_buffer(expression, groups);
  bool reduced = true;
  const std::string output = captured_output([&] { reduced = reduce_parentheses(); });
  EXPECT_FALSE(reduced);
  EXPECT_EQ(output, too_long);
  EXPECT_EQ(std::string(expression), groups);  // left as it was
}

TEST_F(ReduceParenthesesTest, DeepestNestingIsReducedCompletely) {
  const std::string nested = std::string(499, '(') + "5" + std::string(499, ')');
  expect_reduction({nested, "5"});
  const std::string empty_nest = std::string(499, '(') + std::string(499, ')');
  expect_reduction({empty_nest, "0", syntax});  // the innermost '()' is empty, then each is 0
}

TEST(SpliceResultTest, ReplacesTheSpanWithTheValueText) {
  set_buffer(expression, "2+(0-3)*4");
  set_buffer(result_text, "-3");
  EXPECT_TRUE(splice_result(2, 7));
  EXPECT_STREQ(expression, "2-3*4");
  set_buffer(expression, "(5)");
  set_buffer(result_text, "-5");
  EXPECT_TRUE(splice_result(0, 3));  // nothing before the span: no merge
  EXPECT_STREQ(expression, "-5");
  set_buffer(expression, "(5)^2");
  set_buffer(result_text, "-5");
  EXPECT_TRUE(splice_result(0, 3));  // a negative base: a "+" before it
  EXPECT_STREQ(expression, "+-5^2");
  set_buffer(expression, "1+f(2)");
  result_text[0] = '\0';
  EXPECT_TRUE(splice_result(2, 6));  // an empty value removes the span
  EXPECT_STREQ(expression, "1+");
}

}  // namespace
}  // namespace hoshikaze
