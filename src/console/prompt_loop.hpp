// The whole user dialogue: banner, prompt, command words, hidden keywords,
// retry after a refused word, and the result line.
#pragma once

namespace hoshikaze {

// Runs the dialogue on standard output, reading words with read_word, until
// "esc", "zenpui" or the end of input; flushes standard output and returns the
// exit code, always 0. Keeps no state of its own between runs.
int run_prompt_loop();

// The evaluation step of a cycle, for a word that check_expression has just
// accepted in `expression`: copies it for the echo, reduces it and writes the
// result line "%s=%f\n", or only the too-long message (TextId::too_long) when
// a splice would not fit. Reads and rewrites `expression` and the work buffers.
void evaluate_accepted_word();

}  // namespace hoshikaze
