// One character of what the user typed: measured in the encoding it was typed
// in, and carried into the encoding of the output by the platform's own
// converter (iconv in the C library, the code-page functions on Windows).
#pragma once

#include <cstddef>
#include <string_view>

namespace hoshikaze {

// The byte encodings of the dialogue.
enum class TextEncoding {
  shift_jis,  // code page 932: the program's texts on a pipe, in a file, on a 932 console
  utf8,       // a UTF-8 terminal, and the Windows console's wide-character interface
};

// The most bytes one character takes in either encoding.
inline constexpr std::size_t max_character_bytes = 4;

// The number of bytes of the character that begins `text`, read as `encoding`:
// 2 for a Shift_JIS lead byte followed by a valid trail byte, 2 to 4 for a
// well-formed UTF-8 sequence, and 1 for everything else (a single-byte
// character, a lead byte whose trail is missing, a stray byte). 0 for an empty text.
std::size_t character_length(TextEncoding encoding, std::string_view text);

// Whether `text` is the beginning of a character cut off before its end: a
// Shift_JIS lead byte alone, or the first one to three bytes of a well-formed
// UTF-8 sequence with the rest missing. Such a text is what a read that
// stopped inside a character leaves; more bytes may complete it.
bool begins_unfinished_character(TextEncoding encoding, std::string_view text);

// Writes `character`, one character as character_length measures it, carried
// from `from` into `to`, to `out` (room for max_character_bytes). Returns the
// number of bytes written, or 0, having written nothing, when `from` does not
// define the character or `to` cannot write it.
std::size_t convert_character(TextEncoding from, TextEncoding to, std::string_view character,
                              char* out);

}  // namespace hoshikaze
