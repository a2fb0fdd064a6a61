// Locale names as the environment gives them, read without the C library's
// locale: the variable POSIX takes first, and the codeset a name carries
// ("language_TERRITORY.codeset@modifier"), so that a locale need not be
// installed to be recognised.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace hoshikaze {

// The first of `values` (variables' values, nullptr where unset) that is set
// and not empty, else "".
inline std::string_view first_set(std::initializer_list<const char*> values) {
  for (const char* value : values) {
    if (value != nullptr && *value != '\0')
      return value;
  }
  return {};
}

// The codeset of a locale name in lower case, without "-" and "_": "utf8" for
// "ja_JP.UTF-8", "sjis" for "ja_JP.SJIS", "" where the name has none (or one
// longer than any codeset recognised here).
struct Codeset {
  char letters[16] = {};
  std::size_t size = 0;
  [[nodiscard]] std::string_view view() const { return {letters, size}; }
};

inline Codeset codeset_of(std::string_view locale) {
  Codeset codeset;
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos)
    return codeset;
  for (const char c : locale.substr(dot + 1)) {
    if (c == '@')
      break;
    if (c == '-' || c == '_')
      continue;
    if (codeset.size == sizeof codeset.letters)
      return {};
    codeset.letters[codeset.size++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return codeset;
}

}  // namespace hoshikaze
