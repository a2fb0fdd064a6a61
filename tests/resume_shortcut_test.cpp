// The reduction's resume shortcut held against reading again from the enclosing
// opener after every splice: both must leave the same text, return the same,
// write the same output and leave the same work buffers, on chosen words and on
// seeded random ones, the check's refusals among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "both_ways.hpp"
#include "buffers.hpp"
#include "random_words.hpp"
#include "reduce/reduce_parentheses.hpp"
#include "reduce/resume_switch.hpp"
#include "test_support.hpp"

namespace hoshikaze {
namespace {

using testing_support::Random;
using testing_support::random_word;
using testing_support::set_buffer;

// Everything a reduction leaves that anything could see.
struct Outcome {
  bool returned = false;
  std::string text, output, func_name, arg1, arg2, arg3, arg4, result_text;

  bool operator==(const Outcome&) const = default;
};

// What the reduction of `word` leaves, with the shortcut or reading again;
// all but its output, which the caller captures.
Outcome reduce_word(std::string_view word, bool read_again) {
  Outcome outcome;
  set_buffer(expression, word);
  read_again_after_every_splice = read_again;
  outcome.returned = reduce_parentheses();
  read_again_after_every_splice = false;
  outcome.text = expression;
  outcome.func_name = func_name;
  outcome.arg1 = arg1;
  outcome.arg2 = arg2;
  outcome.arg3 = arg3;
  outcome.arg4 = arg4;
  outcome.result_text = result_text;
  return outcome;
}

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "returned " << outcome.returned << ", text '" << outcome.text << "', output "
       << testing::PrintToString(outcome.output) << ", func_name '" << outcome.func_name
       << "', arg1 '" << outcome.arg1 << "', arg2 '" << outcome.arg2 << "', arg3 '" << outcome.arg3
       << "', arg4 '" << outcome.arg4 << "', result_text '" << outcome.result_text << "'";
}

// The number of words on which both ways disagree, reporting the first `reports`.
int disagreements_between_both_ways(const std::vector<std::string>& words, int reports = 3) {
  return testing_support::disagreements_between<Outcome>(words, reduce_word, "shortcut",
                                                         "read again", reports);
}

// One row for each way a splice can leave the scan: a group or a call; the
// innermost opener left open a "(", a name with or without "(", or the text's
// start; after a call, the opener read again first; empty values; the sign merge;
// commas before the value; the third argument's run of name characters; and
// texts the check would refuse.
TEST(ResumeShortcutTest, SameAsReadingAgainInEveryCase) {
  const char* const words[] = {
      // A group, enclosed by the text's start, a "(", names with and without "(".
      "1+(2)", "(2)3", "((1+2)*3)", "2*(((1)))", "sin(1+(2))", "log10(2*(5))", "ab+(2))",
      "sin((2)+1)", "p(9,(5))", "p((9),5)", "p(9,5,(1))", "p(9,5,1,(2))", "p(9,5,ab(2))",
      // A call, enclosed by the text's start, a "(", names with and without "(".
      "sin(0)+1", "2sin(0)", "(1+sin(0))", "abs(1+sin(0))", "abs(sin(0)+1)", "x+sin(0))",
      "pow(2,sin(0)+3)", "pow(sin(0)+3,2)",
      // After a call, the opener read again first: a name before a "(" stays in
      // func_name when the reduction ends inside that "(" ('sin((cos(0)+2,3))').
      "((sin(0)+1))", "(2+(abs(0-1)))", "abs(abs(sin(0)+1))", "pow(2,abs(sin(0)+1))",
      "pow(2,3+(sin(0)+pow(3)))", "pow(2,3+abs(sin(0)+pow(3)))", "sin((cos(0)+2))",
      "sin((cos(0)+2,3))", "sin((cos(0)+2", "x+(cos(0)+2,3)", "abs(2+(cos(0))", "(abs(sin(0)+1),2)",
      "sum(2,(sin(0)),1)",
      // Empty values: a name that no function bears, an empty group.
      "(foo(2))", "(2+(foo(1)))", "sin(2+(foo(1)))", "(foo(2)3)", "(1+foo(2))", "sin(foo(1)(2))",
      "foo(1)bar(2)", "p(1,foo(2)3)", "(()+1)", "sin(()1)", "foo(1)+2)",
      // The sign merge just before the value.
      "2+(0-3)", "2-(0-3)", "-(0-3)", "sin(+(0-1))", "sin(1-(0-1))", "(2+sin(0-1))",
      "x-cos(3.141592653))", "2--(0-1)",
      // Commas before and after the value, and commas where no list is.
      "p(1,(2),3)", "((1),2)", "sum((1,2),3)", "p((2),3,4,5)", "p(2,(3),4,5,6)", "(1,(2))",
      // The third argument's run of name characters, and the fourth's of anything.
      "p(1,2,abc(3))", "p(1,2,abc(3)4)", "p(1,2,(3)x)", "p(1,2,3,4(5))", "p(1,2,3,sin(0))",
      // Texts the check would refuse: ")" with no opener, unbalanced, odd bytes.
      "2)+(3", "(2))+(1)", "1)(2)", "sin(0))+(1)", "((2)", "sin((1)", "(2)A(3)", "(2)\x81\x40",
      "sin(0),(1)", ")", "())", "(.)(.)"};
  EXPECT_EQ(disagreements_between_both_ways({std::begin(words), std::end(words)}), 0);
}

// Words compared: HOSHIKAZE_RESUME_WORDS, by default 60,000 (12,000 under the
// sanitizers).
long random_word_count() {
  if (const char* wanted = std::getenv("HOSHIKAZE_RESUME_WORDS"))
    return std::strtol(wanted, nullptr, 10);
#if defined(__SANITIZE_ADDRESS__)
  return 12000;
#else
  return 60000;
#endif
}

TEST(ResumeShortcutTest, SameAsReadingAgainOnRandomWords) {
  Random random(20261222);
  std::vector<std::string> words;
  int disagreements = 0;
  for (long count = random_word_count(); count > 0; count -= 1000) {
    words.clear();
    for (long i = 0; i < std::min(count, 1000L); ++i)
      words.push_back(random_word(random));
    disagreements += disagreements_between_both_ways(words, 3 - std::min(disagreements, 3));
  }
  EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace hoshikaze
