// The gate between the prompt and evaluation: refuses words the expression
// language cannot use and supplies missing closing parentheses.
#pragma once

#include <cstddef>

namespace hoshikaze {

// Checks the word in `text` (the `expression` buffer). `length` is the word's
// length as it was read: it may exceed what the buffer holds, and it counts any
// NUL bytes inside the word, which are refused like every other unusable byte.
// Returns 0 when the word is accepted and 1 when it is refused, after writing at
// most one message. On acceptance with more "(" than ")" the missing ")" are
// appended to `text` and the completion notice is written; a refused text is
// left unchanged.
int check_expression(char* text, std::size_t length);

}  // namespace hoshikaze
