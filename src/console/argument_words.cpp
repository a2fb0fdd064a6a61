// run_argument_words: each argument, its full-width forms folded, goes into
// `expression`, as far as it fits, and through the check and the evaluation.
#include "console/argument_words.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "buffers.hpp"
#include "console/dialogue_encoding.hpp"
#include "console/full_width.hpp"
#include "console/output.hpp"
#include "console/prompt_loop.hpp"
#include "console/signals.hpp"

namespace hoshikaze {

int run_argument_words(std::span<const char* const> words) {
  for (const char* word : words) {
    end_if_signalled();  // between two words: the last one's lines are buffered whole
    // Typed by a person, in the locale's encoding; the ideographic space
    // becomes a blank, which the check refuses as it refuses one typed.
    std::string folded(word);
    const std::size_t length =
        fold_full_width(dialogue_encoding.input, folded.data(), folded.size(), true).length;
    // As the word reader keeps a longer word: its first 999 bytes and its length.
    const std::size_t kept = std::min(length, max_text_length);
    std::memcpy(expression, folded.data(), kept);
    expression[kept] = '\0';
    evaluate_word_once(length);
  }
  flush_output();
  return run_exit_status();
}

}  // namespace hoshikaze
