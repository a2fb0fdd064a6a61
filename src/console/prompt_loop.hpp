// The whole user dialogue: banner, prompt, command words, hidden keywords,
// retry after a refused word, and the result line.
#pragma once

namespace hoshikaze {

// Runs the dialogue on standard output, reading words with read_word, until
// "esc", "zenpui" or the end of input; flushes standard output and returns the
// exit code, always 0. Keeps no state of its own between runs.
int run_prompt_loop();

}  // namespace hoshikaze
