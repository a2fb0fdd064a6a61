// evaluate_flat and apply_operator. The operator ranks are the order of the
// passes below; "*" ranks above "/" and "+" above "-", deliberately: '8/2*2'
// is 8 / (2*2). The sign rule of the "+" and "-" passes keeps those two equal
// to left-to-right arithmetic in exact terms, but not bit for bit, so the
// passes are followed exactly.
#include "arith/evaluate_flat.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "arith/number_text.hpp"
#include "arith/power.hpp"
#include "console/text_output.hpp"
#include "limits.hpp"
#include "text/char_class.hpp"

namespace hoshikaze {
namespace {

constexpr char operator_passes[] = {
    '^',  // first, left to right: 2^3^2 is 64
    '*',  // above "/": 8/2*2 is 2
    '/',
    '+',  // above "-", with the sign rule
    '-',
};

// Every term after the first takes at least two characters, so a 999-character
// text has at most 500 terms; the table keeps the full buffer's worth.
constexpr std::size_t max_terms = buffer_size;

// One term table for the whole program: at most one evaluation is ever active,
// and live slots are written before they are read, so nothing is cleared per call.
char term_ops[max_terms];
double term_values[max_terms];

bool is_operator(char c) {
  return char_class(c) == CharClass::Operator;
}

// A set of operators, one bit each (the five differ in their low five bits),
// of the terms after term 0: a pass for an operator none of them has would
// leave every term where it is, so it is not run.
using OperatorSet = std::uint32_t;

constexpr OperatorSet operator_bit(char op) {
  return OperatorSet{1} << (static_cast<unsigned char>(op) & 31U);
}
static_assert([] {
  OperatorSet all = 0;
  for (char c : operator_passes)
    all |= operator_bit(c);
  return static_cast<std::size_t>(std::popcount(all)) == std::size(operator_passes);
}());

// Cuts `text` into terms and reads their values, each number text in the same
// scan; `operators` receives the set of the operators after term 0. Returns the
// number of terms, or 0 when the text has none, a byte that cannot begin a
// term, or a term whose number text is not a number.
std::size_t cut_terms(std::string_view text, OperatorSet& operators) {
  operators = 0;
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '(' || c == ')') {
      ++pos;  // skipped only where a term may begin
      continue;
    }
    char op = '+';  // a term that begins with a digit or "." is added
    std::size_t first = pos;
    const bool after_operator = is_operator(c);
    if (after_operator) {
      op = c;
      first = pos + 1;
    } else if (!is_number_char(c)) {
      return 0;
    }
    if (count == max_terms)
      return 0;
    // The character after an operator belongs to the number text whatever it
    // is: that is how '2*-3' reads as 2 times -3.
    const NumberRun number = read_number_run(text, first, after_operator);
    if (std::isnan(number.value))
      return 0;  // '1+', '1+x', '1.2.3': no value to guess
    term_ops[count] = op;
    term_values[count] = number.value;
    if (count != 0)
      operators |= operator_bit(op);
    pos = number.end;
    ++count;
  }
  return count;
}

// One pass for the operator `c`: every occurrence, left to right, folded into
// the term on its left. Returns the new number of terms; `operators` becomes a
// set that holds every operator left after term 0 (perhaps a "-" no longer there).
std::size_t run_pass(char c, std::size_t count, OperatorSet& operators) {
  const bool sign_rule = c == '+' || c == '-';
  OperatorSet left_over = 0;
  std::size_t left = 0;
  for (std::size_t next = 1; next < count; ++next) {
    if (term_ops[next] != c) {
      ++left;
      term_ops[left] = term_ops[next];
      term_values[left] = term_values[next];
      left_over |= operator_bit(term_ops[next]);
      continue;
    }
    if (sign_rule && term_ops[left] == '-') {
      term_ops[left] = '+';
      term_values[left] = -term_values[left];
      if (left != 0)
        left_over |= operator_bit('+');
    }
    term_values[left] = apply_operator(term_values[left], c, term_values[next]);
  }
  operators = left_over;
  return left + 1;
}

}  // namespace

double apply_operator(double a, char op, double b) {
  switch (op) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    case '/':
      if (b == 0.0 || std::isnan(b))
        break;
      return a / b;
    case '^':
      return power(a, b);
    default:
      break;
  }
  write_text(TextId::division_by_zero);
  return 0.0;
}

namespace {

// The value of the `count` (at least 1) terms in the term table, whose
// operators after term 0 are among `operators`.
double evaluate_cut_terms(std::size_t count, OperatorSet operators) {
  // A sweep applies at least one operator, so this ends after at most count - 1 sweeps.
  while (count >= 2) {
    for (char c : operator_passes) {
      if ((operators & operator_bit(c)) != 0)
        count = run_pass(c, count, operators);
    }
  }
  // Term 0's operator never acts between two values; it is only a sign.
  return term_ops[0] == '-' ? -term_values[0] : term_values[0];
}

}  // namespace

double evaluate_flat(std::string_view text) {
  OperatorSet operators = 0;
  const std::size_t count = cut_terms(text, operators);
  if (count == 0) {
    write_text(TextId::syntax_error);
    return 0.0;
  }
  return evaluate_cut_terms(count, operators);
}

double evaluate_terms(const Terms& terms) {
  // One term or two, the most common, as the passes would take them: a
  // second term's "+" or "-" first turns a "-" before the first into "+".
  if (terms.count == 1)
    return terms.ops[0] == '-' ? -terms.values[0] : terms.values[0];
  if (terms.count == 2) {
    const char op = terms.ops[1];
    const bool first_negated = terms.ops[0] == '-';
    if (op == '+' || op == '-')
      return apply_operator(first_negated ? -terms.values[0] : terms.values[0], op,
                            terms.values[1]);
    const double value = apply_operator(terms.values[0], op, terms.values[1]);
    return first_negated ? -value : value;
  }
  OperatorSet operators = 0;
  for (std::size_t i = 0; i < terms.count; ++i) {
    term_ops[i] = terms.ops[i];
    term_values[i] = terms.values[i];
    if (i != 0)
      operators |= operator_bit(terms.ops[i]);
  }
  return evaluate_cut_terms(terms.count, operators);
}

}  // namespace hoshikaze
