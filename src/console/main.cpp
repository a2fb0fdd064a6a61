// Entry point of the calculator; command-line arguments are ignored.
#include "console/prompt_loop.hpp"

int main() {
  return hoshikaze::run_prompt_loop();
}
