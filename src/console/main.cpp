// Entry point of the calculator; command-line arguments are ignored.
#include <cstdio>

#include "arith/extended_precision.hpp"
#include "console/prompt_loop.hpp"

namespace {

// Fully buffered, so batch output goes out in few writes: the word reader
// flushes before any read that may wait, so a prompt is never held back.
char output_buffer[1 << 16];

}  // namespace

int main() {
  hoshikaze::use_extended_precision();  // before any long double arithmetic
  std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  return hoshikaze::run_prompt_loop();
}
