// The result line, "%s=%f\n": the accepted word, "=" and the value in fixed
// notation with six decimals, written without printf wherever that is exact.
#pragma once

#include <cstddef>
#include <string_view>

namespace hoshikaze {

// Room for the longest text format_fixed writes: "-", 14 integer digits, ".", six decimals.
inline constexpr std::size_t fixed_text_capacity = 24;

// Writes `value` into `out` (at least fixed_text_capacity bytes, not
// NUL-terminated) exactly as printf's "%f" does in the default rounding mode:
// correctly rounded to six decimals, exact ties to even, "-" for every value
// with its sign bit set (-0 included). Returns the length, or 0, writing
// nothing, for an infinity, a NaN or a magnitude of 2^44 or more, whose text
// is printf's own business.
std::size_t format_fixed(double value, char* out);

// Writes `echo`, "=", the "%f" text of `value` and a line end to standard
// output: the same bytes as printf("%s=%f\n", echo, value) for a text without NUL.
void write_result_line(std::string_view echo, double value);

}  // namespace hoshikaze
