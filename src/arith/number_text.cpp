// parse_number and format_number: the two sides of the number text boundary,
// made for each other (ten digits written, at most nine fraction characters
// read by the formula).
#include "arith/number_text.hpp"

#include "arith/extended_steps.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

#include "limits.hpp"
#include "text/byte_block.hpp"
#include "text/byte_set.hpp"
#include "text/char_class.hpp"
#include "text/white_space.hpp"

namespace hoshikaze {

namespace {

// 0.1^n for n = -1 to 9, indexed by n + 1: the double nearest one tenth raised
// to n exactly, rounded once to 64 bits. Written out rather than taken from
// powl, whose last bit differs between platforms (and is off for n = 5 and 8).
// n = -1 (no point at all) meets a fraction of 0, so its factor never shows.
constexpr ExtendedConstant tenth_powers[] = {
    extended_constant(0xa000000000000000, -60),  // 10
    extended_constant(0x8000000000000000, -63),  // 1
    extended_constant(0xccccccccccccd000, -67), extended_constant(0xa3d70a3d70a3dc29, -70),
    extended_constant(0x83126e978d4fe560, -73), extended_constant(0xd1b71758e2197247, -77),
    extended_constant(0xa7c5ac471b47913f, -80), extended_constant(0x8637bd05af6c764b, -83),
    extended_constant(0xd6bf94d5e57a5a39, -87), extended_constant(0xabcc77118461e477, -90),
    extended_constant(0x89705f4136b4b8eb, -93),
};
constexpr long max_formula_fraction = 9;  // more characters after the point: read as a decimal
static_assert(std::size(tenth_powers) == max_formula_fraction + 2);

constexpr int number_text_digits = 10;  // integer and fraction digits together

constexpr bool is_digit(char c) {
  return char_class(c) == CharClass::Digit;
}

// Which of eight bytes are digits, as their high bits.
constexpr ByteSet digit_set = bytes_of_classes(class_set({CharClass::Digit}));
static_assert(block_form_agrees<digit_set>());
constexpr std::uint64_t digit_bytes(std::uint64_t bytes) {
  return block_members<digit_set>(bytes);
}

// The end of the run of digits in `text` from `i`. Such runs, read only for
// texts beyond the common form, can be hundreds of digits long, so they are
// scanned eight bytes at a time where the view holds eight.
std::size_t digit_run_end(std::string_view text, std::size_t i) {
  static_assert(byte_block::available);  // little-endian, as platform.hpp holds
  for (; text.size() - i >= 8; i += 8) {
    const std::uint64_t bytes = byte_block::load(text.data() + i);
    const std::uint64_t others = ~digit_bytes(bytes) & byte_block::high_bits;
    if (others != 0)
      return i + static_cast<std::size_t>(byte_block::first_marked(others));
  }
  while (i < text.size() && is_digit(text[i]))
    ++i;
  return i;
}

// An integer text as `atol` sees it: blanks skipped, one optional sign, a run of digits.
struct IntegerText {
  bool negative;
  std::string_view digits;
};

IntegerText read_integer_text(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_white_space(text[i]))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  return {negative, text.substr(i, digit_run_end(text, i) - i)};
}

// The decimal text `sign digits [. fraction]`, correctly rounded to a double.
double decimal_value(bool negative, std::string_view digits, std::string_view fraction) {
  if (fraction.empty() && digits.size() <= 19) {
    std::uint64_t magnitude = 0;
    for (char c : digits)
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    const auto value = static_cast<double>(magnitude);  // correctly rounded conversion
    return negative ? -value : value;
  }
  // Number texts come from 999-character work texts; anything longer is cut at the buffer's size.
  char decimal[buffer_size + 2];
  std::size_t length = 0;
  auto append = [&](std::string_view part) {
    const std::size_t room = sizeof decimal - 1 - length;
    const std::size_t count = part.size() < room ? part.size() : room;
    std::memcpy(decimal + length, part.data(), count);
    length += count;
  };
  append(negative ? "-0" : "0");  // a leading 0 keeps an empty integer part well-formed
  append(digits);
  if (!fraction.empty()) {
    append(".");
    append(fraction);
  }
  decimal[length] = '\0';
  return std::strtod(decimal, nullptr);
}

// The value of an integer text; -0 never arises, as with atol.
double integer_value(const IntegerText& integer) {
  const double value = decimal_value(integer.negative, integer.digits, {});
  return value == 0.0 ? 0.0 : value;
}

// I + F * 0.1^n, formed in extended precision and rounded to double once; n is
// the number of characters after the point, -1 without one (then F is 0).
// I + F * 0.1^n as formula_value forms it, also for F = 0, where it is I.
double extended_sum(double integer, long fraction, long after_point) {
  return extended_sum_of_product(integer, fraction,
                                 tenth_powers[static_cast<std::size_t>(after_point + 1)]);
}

double formula_value(double integer, long fraction, long after_point) {
  // With no fraction the sum is I + 0, exact and already a double: the
  // extended-precision steps, slow on x87, would give I back (I is never -0).
  if (fraction == 0)
    return integer;
  return extended_sum(integer, fraction, after_point);
}

// The longest start of `text` in the form every number text of the reduction
// has, read in one scan: an optional sign, at most 19 digits, and at most one
// point followed by at most nine digits. Its value is the one parse_number
// gives that start as a text of its own.
struct PlainNumber {
  double value;
  std::size_t length;
};

// The up to eight bytes of `text` from `i`, the first in the lowest bits, and
// zero bytes past its end, which are no digits. Never reads outside the view.
std::uint64_t load_up_to_eight(std::string_view text, std::size_t i) {
  constexpr std::size_t word = 8;
  const std::size_t left = text.size() - i;
  if (left >= word)
    return byte_block::load(text.data() + i);
  if (text.size() >= word)  // the view's last eight bytes, moved down
    return left == 0 ? 0
                     : byte_block::load(text.data() + text.size() - word) >> (8 * (word - left));
  std::uint64_t bytes = 0;
  for (std::size_t k = 0; k < left; ++k)
    bytes |= std::uint64_t{static_cast<unsigned char>(text[i + k])} << (8 * k);
  return bytes;
}

// The number made by the first `count` (1 to 8) bytes of `bytes`, all digits,
// the first the most significant: three multiplications for all eight.
constexpr std::uint64_t eight_digits_value(std::uint64_t bytes, std::size_t count) {
  // Drop the bytes after the digits; zeros come in front, as leading zeros.
  std::uint64_t digits = (bytes - '0' * byte_block::ones) << (8 * (8 - count));
  digits = digits * 10 + (digits >> 8);  // pairs of digits, in every other byte
  constexpr std::uint64_t pair_mask = 0x000000FF000000FF;
  constexpr std::uint64_t high_pairs = 100 + (1000000ULL << 32);
  constexpr std::uint64_t low_pairs = 1 + (10000ULL << 32);
  return ((digits & pair_mask) * high_pairs + ((digits >> 16) & pair_mask) * low_pairs) >> 32;
}
static_assert(eight_digits_value(0x3837363534333231, 8) == 12345678);
static_assert(eight_digits_value(0x3837363534333231, 3) == 123);
static_assert(eight_digits_value(0x2E3930, 2) == 9);
static_assert(eight_digits_value(0x3030303030303030, 8) == 0);
static_assert(eight_digits_value(0x3939393939393939, 8) == 99999999);

// Reads the fraction digits that begin at `i`, at most nine: the first eight
// at once, the ninth alone. Leaves their value in `fraction`, moves `i` past
// them and returns their number.
long read_fraction(std::string_view text, std::size_t& i, long& fraction) {
  const std::size_t first_fraction = i;
  const std::uint64_t bytes = load_up_to_eight(text, i);
  const std::uint64_t others = ~digit_bytes(bytes) & byte_block::high_bits;
  const std::size_t count =
      others == 0 ? 8 : static_cast<std::size_t>(byte_block::first_marked(others));
  fraction = 0;
  if (count > 0) {
    fraction = static_cast<long>(eight_digits_value(bytes, count));
    i += count;
  }
  if (count == 8 && i < text.size() && is_digit(text[i]))
    fraction = fraction * 10 + (text[i++] - '0');
  return static_cast<long>(i - first_fraction);
}

PlainNumber read_plain_prefix(std::string_view text) {
  static_assert(byte_block::available);  // as above
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative || (!text.empty() && text[0] == '+'))
    i = 1;
  std::uint64_t integer = 0;
  const std::size_t first_digit = i;
  // A 20th digit might not fit 64 bits: the prefix ends before it. The
  // integer part is mostly a digit or two, read as they come.
  for (; i < text.size() && is_digit(text[i]) && i - first_digit < 19; ++i)
    integer = integer * 10 + static_cast<std::uint64_t>(text[i] - '0');
  long after_point = -1;
  long fraction = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    after_point = read_fraction(text, i, fraction);
  }
  // As atol: an integer part of zero has no sign; the fraction takes the text's.
  const auto magnitude = static_cast<double>(integer);  // correctly rounded conversion
  const double integer_value = negative && integer != 0 ? -magnitude : magnitude;
  return {formula_value(integer_value, negative ? -fraction : fraction, after_point), i};
}

// The number of decimal digits of `value`, 1 for 0.
std::size_t digit_count(std::uint64_t value) {
  std::size_t count = 1;
  // 10^19 is the largest power of ten in 64 bits.
  for (std::uint64_t bound = 10; count < 20 && value >= bound; bound *= 10)
    ++count;
  return count;
}

// Appends the decimal digits of `value`, at least `min_digits` of them; returns the count.
// Written from the last digit back, in place.
std::size_t append_digits(char* out, std::uint64_t value, std::size_t min_digits) {
  const std::size_t count = std::max(digit_count(value), min_digits);
  for (std::size_t i = count; i-- > 0;) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return count;
}

// "00" to "99": the digits of a number are written two at a time.
constexpr std::array<char, 200> digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

constexpr std::uint64_t decimal_powers[] = {1,      10,      100,      1000,      10000,
                                            100000, 1000000, 10000000, 100000000, 1000000000};

// The number of decimal digits of `value` (below 10^9), 1 for 0, without a loop.
int short_digit_count(std::uint32_t value) {
  // bit_width * 1233 / 4096 is floor(log10) of the smallest number of that
  // width, or one less. The low bit set makes 0 count as 1 and moves no value
  // past a power of ten, all of which but 1 are even.
  const std::uint32_t odd = value | 1;
  const auto guess = static_cast<int>((std::bit_width(odd) * 1233) >> 12);
  return guess + (odd >= decimal_powers[guess] ? 1 : 0);
}

// Writes the ten decimal digits of `value` (below 10^10), leading zeros included.
void write_ten_digits(char* out, std::uint64_t value) {
  const auto high = static_cast<std::uint32_t>(value / 100000000);  // the first two digits
  const auto low = static_cast<std::uint32_t>(value % 100000000);
  const std::uint32_t pairs[] = {high, low / 1000000, low / 10000 % 100, low / 100 % 100,
                                 low % 100};
  for (std::size_t i = 0; i < std::size(pairs); ++i)
    std::memcpy(out + 2 * i, &digit_pairs[2 * std::size_t{pairs[i]}], 2);
}

// Writes the decimal digits of `value` so that they end just before `end`.
void write_digits_before(char* end, std::uint32_t value) {
  for (; value >= 100; value /= 100) {
    end -= 2;
    std::memcpy(end, &digit_pairs[2 * std::size_t{value % 100}], 2);
  }
  if (value >= 10)
    std::memcpy(end - 2, &digit_pairs[2 * std::size_t{value}], 2);
  else
    end[-1] = static_cast<char>('0' + value);
}

// Appends the exact decimal digits of a whole double of 2^64 or more.
std::size_t append_large_integer(char* out, double whole) {
  // whole = significand * 2^shift, with a 53-bit significand and shift >= 11.
  int exponent = 0;
  const double fraction = std::frexp(whole, &exponent);
  auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int shift = exponent - 53;

  constexpr std::uint32_t limb_base = 1000000000;  // nine decimal digits a limb
  std::uint32_t limbs[40]{};                       // 2^1024 has 309 digits: 35 limbs
  std::size_t limb_count = 0;
  while (significand != 0) {
    limbs[limb_count++] = static_cast<std::uint32_t>(significand % limb_base);
    significand /= limb_base;
  }
  while (shift > 0) {
    const int step = shift < 29 ? shift : 29;  // limb * 2^29 + carry stays below 2^64
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limb_count; ++i) {
      const std::uint64_t product = (static_cast<std::uint64_t>(limbs[i]) << step) + carry;
      limbs[i] = static_cast<std::uint32_t>(product % limb_base);
      carry = product / limb_base;
    }
    while (carry != 0) {
      limbs[limb_count++] = static_cast<std::uint32_t>(carry % limb_base);
      carry /= limb_base;
    }
    shift -= step;
  }
  std::size_t length = append_digits(out, limbs[limb_count - 1], 1);
  for (std::size_t i = limb_count - 1; i-- > 0;)
    length += append_digits(out + length, limbs[i], 9);
  return length;
}

}  // namespace

double parse_number(std::string_view text) {
  const PlainNumber plain = read_plain_prefix(text);
  if (plain.length == text.size())
    return plain.value;
  const std::size_t point = std::min(text.find('.'), text.size());
  // Characters after the first point, -1 without a point; non-digits count too.
  const long after_point = point == text.size() ? -1 : static_cast<long>(text.size() - point - 1);
  const IntegerText integer = read_integer_text(text.substr(0, point));
  const std::string_view fraction_text =
      after_point > 0 ? text.substr(point + 1) : std::string_view{};

  if (after_point > max_formula_fraction) {
    return decimal_value(integer.negative, integer.digits,
                         fraction_text.substr(0, digit_run_end(fraction_text, 0)));
  }

  const IntegerText fraction = read_integer_text(fraction_text);
  long fraction_value = 0;  // at most nine digits
  for (char c : fraction.digits)
    fraction_value = fraction_value * 10 + (c - '0');
  if (fraction.negative)
    fraction_value = -fraction_value;
  // The fraction takes the sign of the whole text, also when the integer part is 0.
  if (!text.empty() && text[0] == '-')
    fraction_value = -fraction_value;
  return formula_value(integer_value(integer), fraction_value, after_point);
}

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

NumberRun read_number_run(std::string_view text, std::size_t first, bool take_first) {
  const std::string_view rest = text.substr(std::min(first, text.size()));
  const PlainNumber plain = read_plain_prefix(rest);
  // Where the common form covers the whole run, the run is read once.
  const bool first_covered = !take_first || plain.length > 0 || rest.empty();
  if (first_covered && (plain.length == rest.size() || !is_number_char(rest[plain.length]))) {
    // A text without digits reads as 0; only then is it looked at again.
    const bool number = plain.value != 0.0 || is_number_text(rest.substr(0, plain.length));
    return {number ? plain.value : not_a_number, first + plain.length};
  }
  std::size_t end = take_first ? 1 : 0;
  while (end < rest.size() && is_number_char(rest[end]))
    ++end;
  const std::string_view run = rest.substr(0, end);
  return {is_number_text(run) ? parse_number(run) : not_a_number, first + end};
}

bool is_number_text(std::string_view text) {
  std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  bool digit = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

namespace {

// The number text of a magnitude below 10^9: its integer part and the number
// of its digits, and unless the magnitude is whole, the fraction's digits cut
// off so that ten digits stand in all.
struct SmallParts {
  std::uint32_t whole;
  int integer_digits;
  bool is_whole;
  int width;  // fraction digits, 10 - integer_digits
  std::uint64_t fraction_digits;
};

constexpr double exact_ten_powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

}  // namespace

// Rounding twice, first to 64 bits and then to 53, gives the product rounded
// once to 53 bits, which plain doubles form with no wait on the x87 unit,
// except where the product lies within a 64-bit unit of a point halfway
// between two doubles; there the extended steps decide.
double scaled_fraction(double fraction, int width) {
  // 10^width = 2^width 5^width has at most 21 significant bits (5^9 < 2^21):
  // the fraction cut into its upper 32 and lower 21 bits makes two exact
  // products, whose sum, rounded, is the product rounded once, and whose
  // rounding error the subtraction below gives exactly (|upper| >= |lower|).
  constexpr double smallest_split = 0x1p-960;  // far above where the lower product could underflow
  if (fraction == 0.0)
    return 0.0;  // a whole magnitude
  if (fraction >= smallest_split) {
    const double power = exact_ten_powers[width];
    const auto upper =
        std::bit_cast<double>(std::bit_cast<std::uint64_t>(fraction) & ~std::uint64_t{0x1FFFFF});
    const double upper_product = upper * power;
    const double lower_product = (fraction - upper) * power;
    const double product = upper_product + lower_product;
    const double error = std::fabs(lower_product - (product - upper_product));
    // The distance to the halfway points: half a unit of the product's place,
    // a quarter below a power of two, where the place below is half as wide.
    const auto bits = std::bit_cast<std::uint64_t>(product);
    const auto binade = std::bit_cast<double>(bits & 0x7FF0000000000000);  // 2^e <= product
    const double halfway = (bits & 0x000FFFFFFFFFFFFF) == 0 ? 0x1p-54 : 0x1p-53;
    if (error < binade * (halfway - 0x1p-61))
      return product;
  }
  return extended_product(fraction, exact_ten_powers[width]);
}

namespace {

SmallParts small_parts(double magnitude) {
  // Not negative and below 10^9: the conversion's truncation is the floor, and
  // the digits of an integer and fraction together make one ten-digit number.
  SmallParts parts{};
  parts.whole = static_cast<std::uint32_t>(magnitude);
  const double fraction = magnitude - static_cast<double>(parts.whole);  // exact
  parts.integer_digits = short_digit_count(parts.whole);
  parts.is_whole = fraction == 0.0;
  // Taken on a whole magnitude too, where it gives no fraction digits: nothing
  // here waits on a guess at the value.
  parts.width = number_text_digits - parts.integer_digits;  // at least 1
  const double scaled = scaled_fraction(fraction, parts.width);
  // The fraction's digits fill the width exactly: fraction is at most
  // 1 - ulp(magnitude), and 10^width times that ulp exceeds half a unit
  // in the last place of scaled, so scaled never rounds up to 10^width.
  parts.fraction_digits = static_cast<std::uint64_t>(scaled);
  return parts;
}

// What parse_number makes of the digits of a text with these parts: the
// formula's sum, which for a whole magnitude (no fraction digits) is the whole.
double small_parts_value(const SmallParts& parts) {
  return extended_sum(static_cast<double>(parts.whole), static_cast<long>(parts.fraction_digits),
                      static_cast<long>(parts.width));
}

}  // namespace

NumberTextShape measure_number_text(double value) {
  if (!std::isfinite(value))
    return {1, 0.0, false};
  const bool negative = value < 0;  // -0 is not below 0 and is written without a sign
  const double magnitude = std::fabs(value);
  const std::size_t sign = negative ? 1 : 0;
  if (magnitude < 1e9) {
    const SmallParts parts = small_parts(magnitude);
    const auto length = parts.is_whole ? static_cast<std::size_t>(parts.integer_digits)
                                       : static_cast<std::size_t>(number_text_digits) + 1;
    return {sign + length, small_parts_value(parts), negative};
  }
  const double whole = std::floor(magnitude);
  const std::size_t point = magnitude != whole ? 2 : 0;  // ".0"
  if (whole < 18446744073709551616.0)
    return {sign + digit_count(static_cast<std::uint64_t>(whole)) + point, whole, negative};
  char digits[number_text_capacity];
  return {sign + append_large_integer(digits, whole) + point, whole, negative};
}

NumberText format_number(double value) {
  NumberText out;  // only the text's first `length` + 1 bytes are written
  char* const text = out.text;
  if (!std::isfinite(value)) {
    text[0] = '0';
    text[1] = '\0';
    out.length = 1;
    return out;
  }
  std::size_t length = 0;
  double magnitude = value;
  if (value < 0) {  // -0 is not below 0 and is written without a sign
    text[length++] = '-';
    magnitude = -value;
  }

  if (magnitude < 1e9) {
    const SmallParts parts = small_parts(magnitude);
    if (parts.is_whole) {
      length += static_cast<std::size_t>(parts.integer_digits);
      write_digits_before(text + length, parts.whole);
    } else {
      // The ten digits go one place to the right, which puts the fraction's
      // where they belong; the integer's are then written again before the
      // point. Every byte is stored once more at most and none is read back.
      const auto point = length + static_cast<std::size_t>(parts.integer_digits);
      write_ten_digits(text + length + 1,
                       parts.whole * decimal_powers[parts.width] + parts.fraction_digits);
      write_digits_before(text + point, parts.whole);
      text[point] = '.';
      length += number_text_digits + 1;
    }
  } else {
    const double whole = std::floor(magnitude);
    const double fraction = magnitude - whole;  // exact
    length += whole < 18446744073709551616.0
                  ? append_digits(text + length, static_cast<std::uint64_t>(whole), 1)
                  : append_large_integer(text + length, whole);
    if (fraction != 0.0) {  // after ten or more integer digits the fraction shows as ".0"
      text[length++] = '.';
      text[length++] = '0';
    }
  }
  text[length] = '\0';
  out.length = length;
  return out;
}

}  // namespace hoshikaze
