// evaluate_directly. One reading of the text cuts every group's and call's
// content into terms, as evaluate_flat would cut it once the groups and calls
// inside were replaced by their number texts; the nodes (groups and calls) are
// kept in the order of their ")", which is the order in which the reduction
// splices them. Each node's value then becomes, instead of text, the value
// its number text reads as, with the sign merge applied to the term that
// holds it, and the length its text would have, which keeps the text's length
// as the splices would leave it.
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

constexpr std::int32_t no_node = -1;

// The terms, as arrays for evaluate_terms: first those of the contents being
// read, innermost last, then, once a node is read, its terms move to the
// finished ones, every node's contiguous (its first argument's, then its second's).
// A text of buffer_size bytes has fewer terms and fewer nodes than that.
struct TermTable {
  char ops[buffer_size];
  double values[buffer_size];
  std::int32_t nodes[buffer_size];  // the node whose value the term is, or no_node for a number
  std::size_t count;
};
TermTable pending;
TermTable finished;

struct Node {
  std::int32_t row;  // the function's row; -1 for a group
  std::int32_t first;
  std::int32_t first_count;
  std::int32_t second_count;
  std::int32_t span;  // the characters from the opener to the ")" as the text stands at first
  char before;        // the byte before the opener, NUL at the text's start
  // Where the node's number text begins with "-", the operator of its term and
  // whether the "-" is the number's own (after "*", "/" or "^"): a "-" merges
  // with a "+" or "-" before it ('2+' '-3' is '2-3', '2-' '-3' is '2+3') and
  // is the first term's operator at the start of a content.
  char negative_op;
  bool negative_negates;
};
Node nodes[buffer_size];
std::size_t node_count = 0;

// What a node's splice leaves: how its number text reads, and how much longer
// its place in the text is than the node as it stood at first (negative where shorter).
struct Splice {
  bool negative;  // the number text begins with "-"
  double digits_value;
  std::int32_t growth;
};
Splice splices[buffer_size];

bool is_name_char(char c) {
  return in_class_set(c, class_set({CharClass::Letter, CharClass::Digit}));
}

void push_term(char op, double value, std::int32_t node) {
  pending.ops[pending.count] = op;
  pending.values[pending.count] = value;
  pending.nodes[pending.count] = node;
  ++pending.count;
}

// Moves the last `count` pending terms to the finished ones; returns where they begin.
std::int32_t finish_terms(std::size_t count) {
  const std::size_t from = pending.count - count;
  const std::size_t first = finished.count;
  for (std::size_t i = 0; i < count; ++i) {
    finished.ops[first + i] = pending.ops[from + i];
    finished.values[first + i] = pending.values[from + i];
    finished.nodes[first + i] = pending.nodes[from + i];
  }
  pending.count = from;
  finished.count += count;
  return static_cast<std::int32_t>(first);
}

// Reads the text of the plain form:
//   content: [sign] term (operator term)*
//   term:    number | "(" content ")" | name "(" content ["," content] ")"
// where a number is a run of digits and "." (after an operator, a sign and
// such a run), ended by an operator, ")", "," or the text's end, and a name is
// a function's, with as many contents as the function reads arguments. Any
// other text is not plain, and nothing of it is evaluated.
class PlainReader {
 public:
  // `text` ends in a NUL, which is not part of it.
  explicit PlainReader(std::string_view text) : text_(text.data()), size_(text.size()) {}

  // Reads a content from `pos_`, pushing its terms; false where it is not plain.
  bool content(std::size_t& count) {
    count = 0;
    char op = '+';  // the first term has no operator: it is added
    bool after_operator = false;
    if (text_[pos_] == '+' || text_[pos_] == '-') {
      op = text_[pos_++];
      after_operator = true;
    }
    for (;;) {
      if (!term(op, after_operator))
        return false;
      ++count;
      op = text_[pos_];
      if (char_class(op) != CharClass::Operator)
        return true;
      ++pos_;
      after_operator = true;
    }
  }

  std::size_t position() const { return pos_; }

 private:
  static bool ends_term(char c) {
    return char_class(c) == CharClass::Operator || c == ')' || c == ',' || c == '\0';
  }

  bool term(char op, bool after_operator) {
    const char c = text_[pos_];
    const CharClass kind = char_class(c);
    if (kind == CharClass::Digit || kind == CharClass::Point ||
        (after_operator && (c == '+' || c == '-') && is_number_char(text_[pos_ + 1])))
      return number(op, after_operator);
    const std::size_t opener = pos_;
    Node node{};
    node.row = -1;
    node.before = opener == 0 ? '\0' : text_[opener - 1];
    node.negative_op = node.before == '+' ? '-' : node.before == '-' ? '+' : op;
    node.negative_negates =
        char_class(node.before) == CharClass::Operator && node.negative_op == op;
    if (char_class(node.before) != CharClass::Operator)
      node.negative_op = '-';
    int arguments = 1;
    if (kind == CharClass::Letter) {
      std::size_t end = pos_ + 1;
      while (is_name_char(text_[end]))
        ++end;
      if (text_[end] != '(')
        return false;
      const FunctionRef function = find_function_row({text_ + pos_, end - pos_});
      if (function.row < 0)
        return false;
      node.row = function.row;
      arguments = function.arguments;
      pos_ = end;
    } else if (c != '(') {
      return false;
    }
    ++pos_;  // the "("
    std::size_t first_count = 0;
    std::size_t second_count = 0;
    if (!content(first_count))
      return false;
    if (arguments == 2) {
      if (text_[pos_] != ',')
        return false;
      ++pos_;
      if (!content(second_count))
        return false;
    }
    if (text_[pos_] != ')')
      return false;
    ++pos_;
    node.first = finish_terms(first_count + second_count);
    node.first_count = static_cast<std::int32_t>(first_count);
    node.second_count = static_cast<std::int32_t>(second_count);
    node.span = static_cast<std::int32_t>(pos_ - opener);
    nodes[node_count] = node;
    push_term(op, 0.0, static_cast<std::int32_t>(node_count));
    ++node_count;
    return true;
  }

  // A number, read as evaluate_flat reads it: after an operator the first
  // byte is the number's whatever it is.
  bool number(char op, bool after_operator) {
    const NumberRun run = read_number_run({text_, size_}, pos_, after_operator);
    if (!ends_term(text_[run.end]))
      return false;
    push_term(op, run.value, no_node);
    pos_ = run.end;
    return true;
  }

  const char* text_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Puts the values of the nodes among the finished terms from `first` on into
// those terms, as their number texts read where they stand (Node::negative_op);
// a "-" of the number's own makes it negative as parse_number would, +0
// staying +0. Returns how much longer those nodes' places are than the nodes
// as they stood at first. The sign selects without a branch: it is known only
// once the value is, and a guess at it would hold up what comes after.
std::int32_t take_node_values(std::size_t first, std::size_t count) {
  std::int32_t growth = 0;
  for (std::size_t i = first; i < first + count; ++i) {
    const std::int32_t node = finished.nodes[i];
    if (node == no_node)
      continue;
    const Splice& splice = splices[node];
    const Node& at = nodes[node];
    growth += splice.growth;
    const auto negative = static_cast<unsigned char>(splice.negative);
    const auto keep = static_cast<unsigned char>(negative - 1U);  // 0xFF unless negative
    finished.ops[i] = static_cast<char>((static_cast<unsigned char>(finished.ops[i]) & keep) |
                                        (static_cast<unsigned char>(at.negative_op) & ~keep));
    const bool flip = splice.negative && at.negative_negates && splice.digits_value != 0.0;
    finished.values[i] = std::bit_cast<double>(std::bit_cast<std::uint64_t>(splice.digits_value) ^
                                               (std::uint64_t{flip} << 63U));
  }
  return growth;
}

Terms terms_from(std::size_t first, std::size_t count) {
  return {finished.ops + first, finished.values + first, count};
}

}  // namespace

DirectOutcome evaluate_directly(double& value) {
  if (reduce_every_word)
    return DirectOutcome::not_plain;
  const std::string_view text{expression, work_text_length(expression)};
  pending.count = 0;
  finished.count = 0;
  node_count = 0;
  PlainReader reader(text);
  std::size_t top_count = 0;
  if (!reader.content(top_count) || reader.position() != text.size())
    return DirectOutcome::not_plain;
  const auto top = static_cast<std::size_t>(finish_terms(top_count));

  reset_loop_budget();
  auto length = static_cast<std::int32_t>(text.size());
  for (std::size_t i = 0; i < node_count; ++i) {
    const Node& node = nodes[i];
    const auto first = static_cast<std::size_t>(node.first);
    const auto first_count = static_cast<std::size_t>(node.first_count);
    const auto second_count = static_cast<std::size_t>(node.second_count);
    const std::int32_t span = node.span + take_node_values(first, first_count + second_count);
    double node_value = node.row < 0
                            ? evaluate_terms(terms_from(first, first_count))
                            : compute_with_terms(node.row, terms_from(first, first_count),
                                                 terms_from(first + first_count, second_count));
    if (!std::isfinite(node_value)) {
      write_text(TextId::value_error);
      node_value = 0.0;
    }
    const NumberTextShape written = measure_number_text(node_value);
    const bool negative = written.negative;
    const std::int32_t merged = negative && (node.before == '+' || node.before == '-') ? 1 : 0;
    const auto written_length = static_cast<std::int32_t>(written.length);
    length += written_length - span - merged;
    if (length > static_cast<std::int32_t>(max_text_length)) {
      write_text(TextId::too_long);
      return DirectOutcome::too_long;
    }
    splices[i] = {negative, written.digits_value, written_length - node.span - merged};
  }
  take_node_values(top, top_count);
  value = evaluate_terms(terms_from(top, top_count));
  return DirectOutcome::evaluated;
}

}  // namespace hoshikaze
