// shown_character: caret notation first (a terminal only), then the character
// as character_length measures it, converted only when the two encodings differ.
#include "console/refused_character.hpp"

#include <cstring>

namespace hoshikaze {
namespace {

constexpr unsigned char delete_byte = 0x7F;
constexpr unsigned char caret_flip = 0x40;  // ESC 0x1B shows as "[" 0x5B, DEL 0x7F as "?" 0x3F

bool is_control(unsigned char byte) {
  return byte < 0x20 || byte == delete_byte;
}

std::size_t caret_form(unsigned char byte, char* out) {
  out[0] = '^';
  out[1] = static_cast<char>(byte ^ caret_flip);
  return 2;
}

// U+0080 to U+009F in UTF-8: 0xC2 followed by 0x80 to 0x9F.
bool is_utf8_c1_control(std::string_view character) {
  return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
         static_cast<unsigned char>(character[1]) <= 0x9F;
}

}  // namespace

std::size_t shown_character(std::string_view rest, const DialogueEncoding& encoding, char* out) {
  const auto first = static_cast<unsigned char>(rest[0]);
  if (encoding.output_is_terminal && is_control(first))
    return caret_form(first, out);

  const std::size_t length = character_length(encoding.input, rest);
  std::size_t shown = length;
  if (first < 0x80 || encoding.input == encoding.output) {
    std::memcpy(out, rest.data(), length);
  } else {
    shown = convert_character(encoding.input, encoding.output, rest.substr(0, length), out);
    if (shown == 0 && length == 1) {
      out[0] = rest[0];  // a byte that is no character of its own, as it came
      shown = 1;
    } else if (shown == 0) {
      out[0] = '?';
      shown = 1;
    }
  }

  if (encoding.output_is_terminal && encoding.output == TextEncoding::utf8 &&
      is_utf8_c1_control({out, shown})) {
    const auto low_bits = static_cast<unsigned char>(static_cast<unsigned char>(out[1]) & 0x7F);
    out[0] = 'M';
    out[1] = '-';
    return 2 + caret_form(low_bits, out + 2);
  }
  return shown;
}

}  // namespace hoshikaze
