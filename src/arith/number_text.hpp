// Conversion between number text, the decimal form in which every intermediate
// value stands in the expression, and doubles.
#pragma once

#include <cstddef>
#include <string_view>

namespace hoshikaze {

// Reads one term's number text. The text is split at its first "."; each side
// is read like `atol` (optional sign, then digits); a leading "-" gives the
// fraction the sign too. With at most nine characters after the point the value
// is I + F * 0.1^n in extended precision, rounded to double once. With more, it
// is the decimal made of the integer digits and the fraction digits, correctly
// rounded. Integer digits of any length are read without wrapping. Never fails.
double parse_number(std::string_view text);

// Whether `text` is a number: an optional sign, then digits with at most one
// ".", at least one digit ('12', '-.5', '3.'; not '', '-', '.', '1.2.3', 'x').
bool is_number_text(std::string_view text);

// Reads one term's number text as the flat evaluator cuts it from `text`: from
// `first`, the byte there when `take_first` (after an operator it belongs to
// the number whatever it is), then the longest run of digits and "." after it.
// Returns the value parse_number gives that text, or a NaN where the text is
// no number (is_number_text; no number text reads as a NaN), and the position
// just past it. A run in the common form (sign, digits, one point) is read in
// one scan.
struct NumberRun {
  double value;
  std::size_t end;
};
NumberRun read_number_run(std::string_view text, std::size_t first, bool take_first);

// fraction * 10^width (fraction in [0, 1), width 1 to 9) formed in extended
// precision and rounded to double, the product whose whole part gives the
// fraction digits of a number text: so 0.3 gives 0.300000000, not 0.299999999.
double scaled_fraction(double fraction, int width);

// The longest number text: "-", the 309 integer digits of the largest double, ".0", NUL.
inline constexpr std::size_t number_text_capacity = 1 + 309 + 2 + 1;

struct NumberText {
  char text[number_text_capacity];
  std::size_t length;
};

// Writes `value` as number text: "-" for a negative value, the integer digits,
// and for a value that is not whole "." and the fraction cut off (not rounded)
// so that ten digits stand in all, or ".0" after ten or more integer digits.
// Magnitudes of 2^31 and more keep every integer digit exactly. A value that is
// not finite has no number text; it gives "0" (callers report it).
NumberText format_number(double value);

// What the number text of `value` would be, without writing it: its length,
// the value parse_number gives its digits (after the "-" of a negative value)
// and whether it begins with "-".
struct NumberTextShape {
  std::size_t length;
  double digits_value;
  bool negative;
};
NumberTextShape measure_number_text(double value);

}  // namespace hoshikaze
