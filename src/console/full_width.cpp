// fold_full_width over one table of runs of full-width forms, each with its
// code points and its code page 932 bytes; which ASCII characters fold is
// checked at compile time against the character classes.
#include "console/full_width.hpp"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/char_class.hpp"

namespace hoshikaze {
namespace {

// `count` ASCII characters from `ascii` on, typed as the code points from
// `code_point` on and, in code page 932, as the pairs from `sjis_lead`
// `sjis_trail` on (a lead of 0: none of its own).
struct FoldRun {
  char32_t code_point;
  char ascii;
  std::uint8_t count;
  std::uint8_t sjis_lead;
  std::uint8_t sjis_trail;
};

constexpr FoldRun fold_runs[] = {
    {0xFF10, '0', 10, 0x82, 0x4F},  // ０ to ９
    {0xFF41, 'a', 26, 0x82, 0x81},  // ａ to ｚ; the capitals Ａ to Ｚ are refused as typed
    {0xFF3F, '_', 1, 0x81, 0x51},   // ＿
    {0xFF0B, '+', 1, 0x81, 0x7B},   // ＋
    {0xFF0D, '-', 1, 0x81, 0x7C},   // －, what an input method types for "-"
    {0x2212, '-', 1, 0, 0},         // − the minus sign, which code page 932 writes as －
    {0xFF0A, '*', 1, 0x81, 0x96},   // ＊
    {0xFF0F, '/', 1, 0x81, 0x5E},   // ／
    {0xFF3E, '^', 1, 0x81, 0x4F},   // ＾
    {0xFF08, '(', 1, 0x81, 0x69},   // （
    {0xFF09, ')', 1, 0x81, 0x6A},   // ）
    {0xFF0C, ',', 1, 0x81, 0x43},   // ，
    {0xFF0E, '.', 1, 0x81, 0x44},   // ．
    {0x3000, ' ', 1, 0x81, 0x40},   // the ideographic space: a blank, as the space bar types it
};

constexpr char32_t full_width_first = 0xFF01;  // "！", the form of "!" 0x21
constexpr char32_t full_width_last = 0xFF5E;   // "～", the form of "~" 0x7E

// The ASCII characters that fold: those the check accepts in a word (every
// class but Other, and "(", ")", ","), printable, and the blank.
constexpr bool folds(unsigned char c) {
  if (c == ' ')
    return true;
  return c > ' ' && c < 0x7F &&
         (char_class(static_cast<char>(c)) != CharClass::Other ||
          std::string_view("(),").find(static_cast<char>(c)) != std::string_view::npos);
}

static_assert(
    [] {
      bool covered[128] = {};
      for (const FoldRun& run : fold_runs) {
        for (unsigned i = 0; i < run.count; ++i) {
          const auto c = static_cast<unsigned char>(static_cast<unsigned char>(run.ascii) + i);
          const char32_t point = run.code_point + i;
          // A full-width form lies where its ASCII character lies, 0xFEE0 above it.
          const bool mirrors = point < full_width_first || point > full_width_last ||
                               point - full_width_first == c - 0x21U;
          if (!folds(c) || !mirrors)
            return false;
          covered[c] = true;
        }
      }
      for (unsigned c = 0; c < 128; ++c) {
        if (folds(static_cast<unsigned char>(c)) != covered[c])
          return false;
      }
      return true;
    }(),
    "the runs fold exactly the characters of the language, each from its own full-width form");

// The code point of the well-formed UTF-8 sequence `character` (2 to 4 bytes).
char32_t code_point_of(std::string_view character) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(character[i]));
  };
  const std::size_t length = character.size();
  char32_t point = byte(0) & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i)
    point = (point << 6) | (byte(i) & 0x3FU);
  return point;
}

// The ASCII byte that `character` (one whole character, not ASCII) folds to, or '\0'.
char folded_form(TextEncoding encoding, std::string_view character) {
  const bool utf8 = encoding == TextEncoding::utf8;
  if (utf8 ? character.size() < 2 : character.size() != 2)
    return '\0';
  const char32_t point = utf8 ? code_point_of(character) : 0;
  const auto lead = static_cast<unsigned char>(character[0]);
  const auto trail = static_cast<unsigned char>(character[1]);
  for (const FoldRun& run : fold_runs) {
    const unsigned offset = utf8 ? static_cast<unsigned>(point - run.code_point)
                                 : static_cast<unsigned>(trail - run.sjis_trail);
    if ((utf8 || (run.sjis_lead != 0 && lead == run.sjis_lead)) && offset < run.count)
      return static_cast<char>(static_cast<unsigned char>(run.ascii) + offset);
  }
  return '\0';
}

}  // namespace

FoldedText fold_full_width(TextEncoding encoding, char* text, std::size_t length, bool at_end) {
  std::size_t from = 0;
  std::size_t to = 0;
  while (from < length) {
    if (static_cast<unsigned char>(text[from]) < 0x80) {
      text[to++] = text[from++];
      continue;
    }
    const std::string_view rest(text + from, length - from);
    if (!at_end && begins_unfinished_character(encoding, rest))
      break;
    const std::size_t size = character_length(encoding, rest);
    if (const char ascii = folded_form(encoding, rest.substr(0, size)); ascii != '\0') {
      text[to++] = ascii;
    } else {
      std::memmove(text + to, text + from, size);
      to += size;
    }
    from += size;
  }
  return {to, length - from};
}

}  // namespace hoshikaze
