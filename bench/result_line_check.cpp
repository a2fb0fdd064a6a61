// Reads words, one a line, evaluates each as the prompt loop does and checks
// that the result line's "%f" text of every value is the platform's own: the
// proof on every double a workload prints. The calculator's messages go to
// standard output; the verdict goes to standard error, and the exit code is 1
// on any difference.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "arith/evaluate_flat.hpp"
#include "buffers.hpp"
#include "check/check_expression.hpp"
#include "console/result_line.hpp"
#include "reduce/reduce_parentheses.hpp"

int main() {
  using namespace hoshikaze;
  char line[buffer_size + 2];
  long values = 0;
  long left_to_printf = 0;
  long differences = 0;
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    const std::size_t length = std::strcspn(line, "\r\n");
    if (length == 0 || length > max_text_length)
      continue;
    std::memcpy(expression, line, length);
    expression[length] = '\0';
    if (check_expression(expression, length) != 0 || !reduce_parentheses())
      continue;
    const double value = evaluate_flat(expression);
    char fast[fixed_text_capacity];
    char platform[400];
    const std::size_t fast_length = format_fixed(value, fast);
    const int platform_length = std::snprintf(platform, sizeof platform, "%f", value);
    ++values;
    if (fast_length == 0) {
      ++left_to_printf;
    } else if (std::string_view(fast, fast_length) !=
               std::string_view(platform, static_cast<std::size_t>(platform_length))) {
      if (++differences <= 10)
        std::fprintf(stderr, "%a: %.*s, printf %s\n", value, static_cast<int>(fast_length), fast,
                     platform);
    }
  }
  std::fprintf(stderr,
               "%ld values: %ld written as printf writes them, %ld left to printf, %ld differ\n",
               values, values - left_to_printf - differences, left_to_printf, differences);
  return differences == 0 ? 0 : 1;
}
