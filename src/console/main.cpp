// Entry point of the calculator; command-line arguments are ignored.
#include "arith/extended_precision.hpp"
#include "console/output.hpp"
#include "console/prompt_loop.hpp"
#include "console/signals.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

int main() {
  hoshikaze::use_extended_precision();  // before any long double arithmetic
  hoshikaze::install_signal_handlers();
  // A terminal shows each line as soon as it is computed; elsewhere the output
  // goes out in few large writes (the word reader flushes before any read that
  // may wait, so a prompt is never held back).
#ifdef _WIN32
  hoshikaze::set_line_flushing(_isatty(1) != 0);
#else
  hoshikaze::set_line_flushing(isatty(1) != 0);
#endif
  return hoshikaze::run_prompt_loop();
}
