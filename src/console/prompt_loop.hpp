// The whole user dialogue: banner, prompt, command words, hidden keywords,
// retry after a refused word, and the result line.
#pragma once

#include <cstddef>

namespace hoshikaze {

// Runs the dialogue on standard output, reading words with read_word, until a
// command word that ends it ("esc", "zenpui"; see command_words.hpp) or the end
// of input; flushes standard output and returns the
// exit code, run_exit_status(). Keeps no state of its own between runs. In a
// scripted run (start_scripted_output) the texts go as route_of says, and a
// refused word is skipped, not retried.
int run_prompt_loop();

// The exit code of the run so far: 0, or in a scripted run 1 once a message
// of failure has been written.
int run_exit_status();

// Checks the word of `length` bytes in `expression` once: an accepted word is
// evaluated and answered; a refused one has its message, and a word too long
// for `expression` (refused by the check without one) the too-long message.
void evaluate_word_once(std::size_t length);

// The prompt, as run_prompt_loop writes it.
const char* prompt_text();

// The evaluation step of a cycle, for a word that check_expression has just
// accepted in `expression`: copies it for the echo, has evaluate_expression
// reduce and evaluate it, and writes the result line "%s=%f\n", or nothing more
// when a splice would not fit (the too-long message has then been written).
// Reads and rewrites `expression` and the work buffers.
void evaluate_accepted_word();

}  // namespace hoshikaze
