// run_argument_words: each argument goes into `expression`, as far as it fits,
// and through the check and the evaluation.
#include "console/argument_words.hpp"

#include <algorithm>
#include <cstring>

#include "buffers.hpp"
#include "console/output.hpp"
#include "console/prompt_loop.hpp"

namespace hoshikaze {

int run_argument_words(std::span<const char* const> words) {
  for (const char* word : words) {
    const std::size_t length = std::strlen(word);
    // As the word reader keeps a longer word: its first 999 bytes and its length.
    const std::size_t kept = std::min(length, max_text_length);
    std::memcpy(expression, word, kept);
    expression[kept] = '\0';
    evaluate_word_once(length);
  }
  flush_output();
  return run_exit_status();
}

}  // namespace hoshikaze
