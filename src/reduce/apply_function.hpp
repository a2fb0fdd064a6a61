// The library of named functions, one row each in apply_function.cpp.
#pragma once

#include <cstddef>

namespace hoshikaze {

// Gives the value of the call named in `func_name`. Reads `func_name`, `arg1`
// and `arg2`; writes `result_text` and nothing else. Each function evaluates
// its own argument texts with evaluate_flat, in its own order and number, so
// their messages show once per evaluation. An empty name leaves the empty text
// silently; a name that no function bears leaves it too, after writing the
// unknown-function message (TextId::unknown_function) with the name. Returns
// the length of `result_text`.
std::size_t apply_function();

// Gives the counting loops of "factorial", "p" and "c" their whole budget of
// 2^24 steps again; the reduction calls it when an expression starts, so the
// loops of one expression share it. A loop needing more than is left is a value
// error at once.
void reset_loop_budget();

}  // namespace hoshikaze
