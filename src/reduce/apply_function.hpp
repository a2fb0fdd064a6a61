// The library of named functions, one row each in apply_function.cpp.
#pragma once

#include <cstddef>
#include <string_view>

#include "arith/evaluate_flat.hpp"
#include "texts/texts.hpp"

namespace hoshikaze {

// Gives the value of the call named in `func_name`. Reads `func_name`, `arg1`
// and `arg2`; writes `result_text` and nothing else. Each function evaluates
// its own argument texts with evaluate_flat, in its own order and number, so
// their messages show once per evaluation. An empty name leaves the empty text
// silently; a name that no function bears leaves it too, after writing the
// unknown-function message (TextId::unknown_function) with the name. Returns
// the length of `result_text`.
std::size_t apply_function();

// The row of the function named `name` (whole and case-sensitive, as
// apply_function finds it), how many arguments it reads, 1 or 2, and whether
// it runs a counting loop ("factorial", "p", "c"); row -1 and 0 arguments when
// no function bears the name.
struct FunctionRef {
  int row;
  int arguments;
  bool counts;
};
FunctionRef find_function_row(std::string_view name);

// The number of functions, and what the help says of the function of `row`
// (0 to function_count() - 1, in the library's order): its name, its
// parameters ("a", "a,b", "n,r") and the English row of its description.
struct FunctionDescription {
  std::string_view name;
  std::string_view parameters;
  TextId description;
};
std::size_t function_count();
FunctionDescription describe_function(std::size_t row);

// The value of the function of `row` with its arguments given as terms, `first`
// for a and `second` for b (unused by a function of one argument), evaluated as
// apply_function evaluates the argument texts: in the function's order and number.
double compute_with_terms(int row, const Terms& first, const Terms& second);

// Gives the counting loops of "factorial", "p" and "c" their whole budget of
// 2^24 steps again; the reduction calls it when an expression starts, so the
// loops of one expression share it. A loop needing more than is left is a value
// error at once.
void reset_loop_budget();

}  // namespace hoshikaze
