// What the calculator may write, as the fuzz targets judge it: the dialogue's
// texts, the check's verdict worked out afresh from the rules of the check, and
// a reader that walks the output of one evaluation up to its result line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

// The dialogue's fixed texts, as Shift_JIS bytes, from the calculator's table
// (the command words' answers are read from their table where they are met).
extern const std::string_view banner;
extern const std::string_view prompt;
extern const std::string_view goodbye_line;
extern const std::string_view input_ended;  // the line end before the goodbye at the end of input
extern const std::string_view retry_notice;

// What check_expression must do with a word of these bytes (its full length,
// as read): whether it accepts it, the exact bytes it writes, and the text it
// leaves for the evaluation, with any supplied ")".
struct CheckVerdict {
  bool accepted;
  std::string message;
  std::string completed;
};
CheckVerdict expected_check(std::string_view word);

// A cursor over captured output. Each expect_* consumes what it matches and
// returns false, consuming nothing, when the output does not go on so.
struct OutputCursor {
  std::string_view out;
  std::size_t pos = 0;

  [[nodiscard]] bool at_end() const { return pos == out.size(); }
  bool expect(std::string_view text);
  // What the evaluation of an accepted word writes after the check: any number
  // of evaluation messages (division, value, syntax, unknown name), then either
  // the result line "`echo`=%f\n" or the too-long refusal of a splice. Where
  // `echo` ends in an operator, a syntax message must come before the result line.
  bool expect_evaluation(std::string_view echo);
};

}  // namespace fuzz
