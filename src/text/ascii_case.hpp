// Comparing names without regard to the case of their ASCII letters, as
// option values and locale names are compared; no locale is consulted.
#pragma once

#include <algorithm>
#include <string_view>

namespace hoshikaze {

// The byte `c` with "A" to "Z" made lower case. Pure.
constexpr char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `a` and `b` are the same bytes once their ASCII letters are lower case. Pure.
constexpr bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

}  // namespace hoshikaze
