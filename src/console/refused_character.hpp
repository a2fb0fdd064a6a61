// How the unusable-character message shows the character it refuses: whole,
// in the encoding of the output, and on a terminal never as a raw control byte.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/dialogue_encoding.hpp"

namespace hoshikaze {

// Room for the longest form shown_character writes: "M-^[" or a 4-byte character.
inline constexpr std::size_t max_shown_bytes = 4;

// Writes to `out` (max_shown_bytes of room) the form of the refused character
// that begins `rest` (the word from that byte on, not empty), read as
// `encoding.input` and shown as `encoding.output`, and returns its length:
// - on a terminal, a control byte (0x00 to 0x1F, 0x7F) in caret notation
//   ("^[" for ESC, "^?" for DEL), and a C1 control (U+0080 to U+009F in UTF-8
//   output) as "M-" and the caret form of its low seven bits, as cat -v does;
// - a whole character: both bytes of a Shift_JIS pair, every byte of a UTF-8
//   sequence, converted when the input and the output differ ("?" when the
//   output has no such character);
// - anything else as its single byte: an ASCII byte, a lead byte whose trail
//   is missing, a byte that begins no character.
std::size_t shown_character(std::string_view rest, const DialogueEncoding& encoding, char* out);

}  // namespace hoshikaze
