// evaluate_directly. One reading of the text cuts every group's and call's
// content into terms, as evaluate_flat would cut it once the groups and calls
// inside were replaced by their number texts, and evaluates each node (group
// or call) at its ")", the order in which the reduction splices them. A node's
// value then joins its parent's terms not as text but as the value its number
// text reads as, with the sign merge applied to its term, and the length its
// text would have keeps the text's length as the splices would leave it. The
// messages are held until the whole text is known to be plain.
#include "reduce/direct_evaluation.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "arith/evaluate_flat.hpp"
#include "arith/number_text.hpp"
#include "buffers.hpp"
#include "console/text_output.hpp"
#include "limits.hpp"
#include "reduce/apply_function.hpp"
#include "text/char_class.hpp"

namespace hoshikaze {

bool reduce_every_word = false;

namespace {

// The terms of the contents being read, innermost last. A text of buffer_size
// bytes has fewer terms.
struct TermStack {
  char ops[buffer_size];
  double values[buffer_size];
  std::size_t count;
};
TermStack terms;

void push_term(char op, double value) {
  terms.ops[terms.count] = op;
  terms.values[terms.count] = value;
  ++terms.count;
}

Terms terms_from(std::size_t first, std::size_t count) {
  return {terms.ops + first, terms.values + first, count};
}

bool ends_term(char c) {
  return char_class(c) == CharClass::Operator || c == ')' || c == ',' || c == '\0';
}

// Reads and evaluates the text of the plain form:
//   content: [sign] term (operator term)*
//   term:    number | "(" content ")" | name "(" content ["," content] ")"
// where a number is a run of digits and "." (after an operator, a sign and
// such a run), ended by an operator, ")", "," or the text's end, and a name is
// a function's, with as many contents as the function reads arguments, and
// not one of the counting loops. Any other text is not plain.
class DirectReader {
 public:
  // `text` ends in a NUL, which is not part of it.
  explicit DirectReader(std::string_view text)
      : text_(text.data()), size_(text.size()), length_(static_cast<std::int32_t>(text.size())) {}

  // Reads a content from `pos_`, pushing its terms (`count` of them); `growth`
  // gains how much longer the nodes in it have made it. False where it is not plain.
  // Contents and terms call each other once a level: at most 500 levels deep,
  // two bytes a level of a 999-byte text.
  bool content(std::size_t& count, std::int32_t& growth) {  // NOLINT(misc-no-recursion)
    count = 0;
    char op = '+';  // the first term has no operator: it is added
    bool after_operator = false;
    if (text_[pos_] == '+' || text_[pos_] == '-') {
      op = text_[pos_++];
      after_operator = true;
    }
    for (;;) {
      if (!term(op, after_operator, growth))
        return false;
      ++count;
      op = text_[pos_];
      if (char_class(op) != CharClass::Operator)
        return true;
      ++pos_;
      after_operator = true;
    }
  }

  [[nodiscard]] std::size_t position() const { return pos_; }
  // Whether a splice would have overflowed the buffer; nothing is evaluated after it.
  [[nodiscard]] bool too_long() const { return too_long_; }

 private:
  bool term(char op, bool after_operator, std::int32_t& growth) {  // NOLINT(misc-no-recursion)
    const char c = text_[pos_];
    const CharClass kind = char_class(c);
    if (kind == CharClass::Digit || kind == CharClass::Point ||
        (after_operator && (c == '+' || c == '-') && is_number_char(text_[pos_ + 1])))
      return number(op, after_operator);
    const std::size_t opener = pos_;
    int row = -1;
    int arguments = 1;
    if (kind == CharClass::Letter) {
      std::size_t end = pos_ + 1;
      while (is_name_char(text_[end]))
        ++end;
      if (text_[end] != '(')
        return false;
      // A counting loop may take its whole budget, about 0.2 s, which a text
      // found not plain after it would spend again: such calls are left to the reduction.
      const FunctionRef function = find_function_row({text_ + pos_, end - pos_});
      if (function.row < 0 || function.counts)
        return false;
      row = function.row;
      arguments = function.arguments;
      pos_ = end;
    } else if (c != '(') {
      return false;
    }
    ++pos_;  // the "("
    std::size_t first_count = 0;
    std::size_t second_count = 0;
    std::int32_t inner_growth = 0;
    if (!content(first_count, inner_growth))
      return false;
    if (arguments == 2) {
      if (text_[pos_] != ',')
        return false;
      ++pos_;
      if (!content(second_count, inner_growth))
        return false;
    }
    if (text_[pos_] != ')')
      return false;
    ++pos_;
    const std::size_t first = terms.count - first_count - second_count;
    const auto span = static_cast<std::int32_t>(pos_ - opener);
    terms.count = first;
    growth += splice(row, first, first_count, second_count, span + inner_growth,
                     opener == 0 ? '\0' : text_[opener - 1], op, text_[pos_] == '^') -
              span;
    return true;
  }

  // A number, read as evaluate_flat reads it: after an operator the first
  // byte is the number's whatever it is.
  bool number(char op, bool after_operator) {
    const NumberRun run = read_number_run({text_, size_}, pos_, after_operator);
    if (std::isnan(run.value) || !ends_term(text_[run.end]))
      return false;  // '1.2.3', '.' are the reduction's syntax errors
    push_term(op, run.value);
    pos_ = run.end;
    return true;
  }

  // Evaluates the node whose terms begin at `first` and pushes its value as
  // the term its number text would make where it stands, after `before`
  // with the operator `op`: a "-" merges with a "+" or "-" before it ('2+' '-3'
  // is '2-3', '2-' '-3' is '2+3'), is the number's own after "*", "/" or "^"
  // (a value of +0 staying +0, as parse_number reads "-0.000000000"), and is the
  // first term's operator at the start of a content. Before a "^" (`base`) it
  // is the number's own everywhere, merging with nothing, and at the start of
  // a content the splice puts a "+" before it. `span` is the node's length in
  // the text as it stands. Returns the length of the node's place after the
  // splice; after a splice that would not fit, pushes 0 and evaluates nothing.
  std::int32_t splice(int row, std::size_t first, std::size_t first_count, std::size_t second_count,
                      std::int32_t span, char before, char op, bool base) {
    if (too_long_) {
      push_term(op, 0.0);
      return span;
    }
    double value = row < 0 ? evaluate_terms(terms_from(first, first_count))
                           : compute_with_terms(row, terms_from(first, first_count),
                                                terms_from(first + first_count, second_count));
    if (!std::isfinite(value)) {
      write_text(TextId::value_error);
      value = 0.0;
    }
    const NumberTextShape shape = measure_number_text(value);
    const bool own_base_sign = shape.negative && base;
    const bool sign_before = before == '+' || before == '-';
    const bool content_start = before == '\0' || before == '(' || before == ',';
    const std::int32_t merged = shape.negative && sign_before && !base ? 1 : 0;
    const std::int32_t plus = own_base_sign && content_start ? 1 : 0;
    const std::int32_t place = static_cast<std::int32_t>(shape.length) - merged + plus;
    length_ += place - span;
    if (length_ > static_cast<std::int32_t>(max_text_length)) {
      write_text(TextId::too_long);
      too_long_ = true;
    }
    if (own_base_sign) {
      // '+-2^2', '*-2^2', '--2^2': the term keeps `op`, the number its sign.
      push_term(op, shape.digits_value != 0.0 ? -shape.digits_value : 0.0);
      return place;
    }
    // The sign selects without a branch: a guess at it would hold up what comes after.
    const char negative_op = sign_before ? (before == '+' ? '-' : '+')
                                         : (char_class(before) == CharClass::Operator ? op : '-');
    const bool own_sign = shape.negative && !sign_before &&
                          char_class(before) == CharClass::Operator && shape.digits_value != 0.0;
    push_term(shape.negative ? negative_op : op,
              std::bit_cast<double>(std::bit_cast<std::uint64_t>(shape.digits_value) ^
                                    ((own_sign ? std::uint64_t{1} : 0) << 63U)));
    return place;
  }

  const char* text_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::int32_t length_;  // the text's length as the splices so far would leave it
  bool too_long_ = false;
};

}  // namespace

DirectOutcome evaluate_directly(double& value) {
  if (reduce_every_word)
    return DirectOutcome::not_plain;
  clear_work_buffers();  // as the reduction does: no later stage sees an earlier word's texts
  const std::string_view text{expression, work_text_length(expression)};
  terms.count = 0;
  hold_texts();
  reset_loop_budget();
  DirectReader reader(text);
  std::size_t count = 0;
  std::int32_t growth = 0;
  if (!reader.content(count, growth) || reader.position() != text.size()) {
    drop_held_texts();
    return DirectOutcome::not_plain;
  }
  const bool too_long = reader.too_long();
  if (!too_long)
    value = evaluate_terms(terms_from(0, count));
  if (!release_held_texts())
    return DirectOutcome::not_plain;  // more messages than are held: the reduction writes them
  return too_long ? DirectOutcome::too_long : DirectOutcome::evaluated;
}

}  // namespace hoshikaze
