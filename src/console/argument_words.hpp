// The expressions given on the command line, each answered by its result line.
#pragma once

#include <span>

namespace hoshikaze {

// Evaluates each of `words`, read as dialogue_encoding.input with its
// full-width forms folded (fold_full_width), as one word read at the prompt
// would be, with no command words and no retry: its result line on standard
// output, its messages where route_of sends them (start_scripted_output
// first). Before each word, a safe point for signals (end_if_signalled).
// Flushes standard output and returns run_exit_status().
int run_argument_words(std::span<const char* const> words);

}  // namespace hoshikaze
