// Text that a person typed, as a Japanese input method left in full-width mode
// types it: the full-width forms of the expression language's characters are
// folded to their ASCII characters before the word is checked.
#pragma once

#include <cstddef>

#include "console/character_conversion.hpp"

namespace hoshikaze {

// What fold_full_width made of a text.
struct FoldedText {
  std::size_t length;  // the folded bytes, now at the start of the text
  std::size_t held;    // the bytes of a cut-off character at the text's end, left unfolded
};

// Folds the `length` bytes at `text`, read as `encoding`, in place: the
// full-width forms (U+FF01 to U+FF5E) of the digits, "a" to "z", "_" and
// "+ - * / ^ ( ) , .", the minus sign U+2212, and the ideographic space
// U+3000 (a blank) become their ASCII bytes; every other byte, full-width
// capitals included, stays as it is. Folding never lengthens a text. Unless
// `at_end`, a character cut off at the end (its first bytes, as
// begins_unfinished_character says) is not folded: it stays as the last
// `held` bytes of the original `length`, for the caller to put before the
// bytes that complete it. With `at_end`, `held` is 0.
FoldedText fold_full_width(TextEncoding encoding, char* text, std::size_t length, bool at_end);

}  // namespace hoshikaze
