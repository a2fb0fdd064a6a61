// The flat evaluator: numbers joined by "+", "-", "*", "/" and "^", with no
// names, commas or grouping, evaluated by passes in a fixed operator order.
#pragma once

#include <cstddef>
#include <string_view>

namespace hoshikaze {

// Returns a op b for one of the five operators. A division by zero (of either
// sign) or by a value that is not a number, and any other operator, write the
// division message (TextId::division_by_zero) and give 0. "^" is `power`, whose
// operands are not checked.
double apply_operator(double a, char op, double b);

// The value of the flat expression `text` (at most 999 characters; only read).
// Cuts it into terms, reads each with parse_number and applies the operators in
// passes "^", "*", "/", "+", "-", each left to right, repeating the sweep until
// one term is left. A text with no term, a byte that cannot begin a term
// (a letter, "_", "," ...), or a term whose number text is not a number (an
// operator at the end, '1+x', '1+(3', '1.2.3', '.'; see is_number_text)
// writes the syntax message (TextId::syntax_error) once and gives 0.
// Not re-entrant: the term table is shared by every call.
double evaluate_flat(std::string_view text);

// Terms already cut: `ops[i]` and `values[i]` as evaluate_flat cuts a text into
// them, the operator before each term ("+" before a first term without one).
struct Terms {
  const char* ops;
  const double* values;
  std::size_t count;  // 1 to 999
};

// The value of `terms` by the passes of evaluate_flat, with its messages: the
// same as evaluate_flat of a text that cuts into these terms.
double evaluate_terms(const Terms& terms);

}  // namespace hoshikaze
