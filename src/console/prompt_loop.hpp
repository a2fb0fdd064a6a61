// The whole user dialogue: banner, prompt, command words, hidden keywords,
// retry after a refused word, and the result line.
#pragma once

namespace hoshikaze {

// Runs the dialogue on standard input and output until "esc", "zenpui" or the
// end of input, and returns the exit code, always 0.
int run_prompt_loop();

}  // namespace hoshikaze
