// character_length from the encodings' byte ranges; convert_character through
// iconv ("CP932", the Windows mapping, so that 0x81 0x60 is the full-width
// tilde) or, on Windows, through UTF-16 with the code-page functions.
#include "console/character_conversion.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace hoshikaze {
namespace {

struct ByteRange {
  unsigned char low;
  unsigned char high;

  [[nodiscard]] constexpr bool holds(char c) const {
    const auto byte = static_cast<unsigned char>(c);
    return low <= byte && byte <= high;
  }
};

// Shift_JIS: the lead bytes of a double-byte character and the bytes that may follow them.
constexpr ByteRange sjis_leads[] = {{0x81, 0x9F}, {0xE0, 0xFC}};
constexpr ByteRange sjis_trails[] = {{0x40, 0x7E}, {0x80, 0xFC}};

template <std::size_t count>
constexpr bool in_any(const ByteRange (&ranges)[count], char c) {
  return std::ranges::any_of(ranges, [c](const ByteRange& range) { return range.holds(c); });
}

// The well-formed UTF-8 sequences of more than one byte: for each range of
// lead bytes, the range of the second byte; every later byte is 0x80 to 0xBF.
struct Utf8Row {
  ByteRange lead;
  ByteRange second;
  std::size_t length;
};

constexpr Utf8Row utf8_rows[] = {
    {{0xC2, 0xDF}, {0x80, 0xBF}, 2}, {{0xE0, 0xE0}, {0xA0, 0xBF}, 3},  // no overlong forms
    {{0xE1, 0xEC}, {0x80, 0xBF}, 3}, {{0xED, 0xED}, {0x80, 0x9F}, 3},  // no surrogates
    {{0xEE, 0xEF}, {0x80, 0xBF}, 3}, {{0xF0, 0xF0}, {0x90, 0xBF}, 4},  // no overlong forms
    {{0xF1, 0xF3}, {0x80, 0xBF}, 4}, {{0xF4, 0xF4}, {0x80, 0x8F}, 4},  // nothing above U+10FFFF
};
constexpr ByteRange utf8_continuation{0x80, 0xBF};

std::size_t utf8_length(std::string_view text) {
  for (const Utf8Row& row : utf8_rows) {
    if (!row.lead.holds(text[0]))
      continue;
    if (text.size() < row.length || !row.second.holds(text[1]))
      return 1;
    for (std::size_t i = 2; i < row.length; ++i) {
      if (!utf8_continuation.holds(text[i]))
        return 1;
    }
    return row.length;
  }
  return 1;
}

// Whether `text`, shorter than the sequence its lead byte announces, holds
// nothing but bytes that may stand there.
bool utf8_unfinished(std::string_view text) {
  for (const Utf8Row& row : utf8_rows) {
    if (!row.lead.holds(text[0]))
      continue;
    if (text.size() >= row.length || (text.size() > 1 && !row.second.holds(text[1])))
      return false;
    return std::ranges::all_of(text.substr(std::min<std::size_t>(text.size(), 2)),
                               [](char c) { return utf8_continuation.holds(c); });
  }
  return false;
}

#ifdef _WIN32

constexpr unsigned code_page_of(TextEncoding encoding) {
  return encoding == TextEncoding::utf8 ? CP_UTF8 : 932;
}

std::size_t platform_convert(TextEncoding from, TextEncoding to, std::string_view character,
                             char* out) {
  std::array<wchar_t, max_character_bytes> wide{};
  const int wide_length =
      MultiByteToWideChar(code_page_of(from), MB_ERR_INVALID_CHARS, character.data(),
                          static_cast<int>(character.size()), wide.data(), wide.size());
  if (wide_length <= 0)
    return 0;
  BOOL lost = FALSE;
  // UTF-8 takes neither a default character nor the question whether it was used.
  const bool to_utf8 = to == TextEncoding::utf8;
  const int length = WideCharToMultiByte(
      code_page_of(to), to_utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS, wide.data(),
      wide_length, out, static_cast<int>(max_character_bytes), nullptr, to_utf8 ? nullptr : &lost);
  return length > 0 && !lost ? static_cast<std::size_t>(length) : 0;
}

#else

constexpr const char* iconv_name(TextEncoding encoding) {
  return encoding == TextEncoding::utf8 ? "UTF-8" : "CP932";
}

std::size_t platform_convert(TextEncoding from, TextEncoding to, std::string_view character,
                             char* out) {
  iconv_t converter = iconv_open(iconv_name(to), iconv_name(from));
  if (reinterpret_cast<std::intptr_t>(converter) ==
      -1)  // iconv's answer when it has no such conversion
    return 0;
  std::array<char, max_character_bytes> in{};
  std::memcpy(in.data(), character.data(), character.size());
  char* in_next = in.data();
  std::size_t in_left = character.size();
  char* out_next = out;
  std::size_t out_left = max_character_bytes;
  const std::size_t result = iconv(converter, &in_next, &in_left, &out_next, &out_left);
  iconv_close(converter);
  // A character the target lacks is an error, or (for some converters) a
  // replacement counted as irreversible: either way it is not shown.
  if (result != 0 || in_left != 0)
    return 0;
  return max_character_bytes - out_left;
}

#endif

}  // namespace

std::size_t character_length(TextEncoding encoding, std::string_view text) {
  if (text.empty())
    return 0;
  if (encoding == TextEncoding::utf8)
    return utf8_length(text);
  return text.size() >= 2 && in_any(sjis_leads, text[0]) && in_any(sjis_trails, text[1]) ? 2 : 1;
}

bool begins_unfinished_character(TextEncoding encoding, std::string_view text) {
  if (text.empty())
    return false;
  if (encoding == TextEncoding::utf8)
    return utf8_unfinished(text);
  return text.size() == 1 && in_any(sjis_leads, text[0]);
}

std::size_t convert_character(TextEncoding from, TextEncoding to, std::string_view character,
                              char* out) {
  if (character.empty() || character.size() > max_character_bytes)
    return 0;
  return platform_convert(from, to, character, out);
}

}  // namespace hoshikaze
