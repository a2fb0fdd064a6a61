// format_fixed and write_result_line. A double is an integer times a power of
// two, so its value in millionths, rounded half to even, is exact integer
// arithmetic: the significand times 10^6, shifted right with the bits that
// fall off deciding the rounding. Below 2^44 the millionths fit 64 bits; every
// other value, and any compiler without a 128-bit integer, goes to printf.
#include "console/result_line.hpp"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/output.hpp"
#include "limits.hpp"

namespace hoshikaze {
namespace {

constexpr int significand_bits = 52;
constexpr int exponent_bias = 1075;      // value = significand * 2^(biased exponent - 1075)
constexpr int fast_limit_exponent = 44;  // 2^44 * 10^6 < 2^64
constexpr std::uint64_t millionths_per_unit = 1000000;
constexpr std::size_t printf_text_capacity = 400;  // "%f" of the largest double: 316 bytes

}  // namespace

std::size_t format_fixed(double value, char* out) {
#ifdef __SIZEOF_INT128__
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>((bits >> significand_bits) & 0x7ff);
  if (biased >= exponent_bias - significand_bits + fast_limit_exponent)
    return 0;  // 2^44 and more, infinities, NaN
  std::uint64_t significand = bits & ((std::uint64_t{1} << significand_bits) - 1);
  int shift = 1074;  // subnormal: the exponent of the smallest step
  if (biased != 0) {
    significand |= std::uint64_t{1} << significand_bits;
    shift = exponent_bias - biased;  // at least 9 here
  }

  // millionths = significand * 10^6 / 2^shift, rounded half to even.
  __extension__ using wide = unsigned __int128;  // a GCC and Clang extension
  const wide scaled = static_cast<wide>(significand) * millionths_per_unit;  // below 2^73
  std::uint64_t millionths = 0;  // from a shift of 128 on, scaled is below half a millionth
  if (shift < 128) {
    millionths = static_cast<std::uint64_t>(scaled >> shift);
    const wide rest = scaled & ((wide{1} << shift) - 1);
    const wide half = wide{1} << (shift - 1);
    if (rest > half || (rest == half && (millionths & 1) != 0))
      ++millionths;
  }

  char digits[fixed_text_capacity];
  std::size_t first = sizeof digits;
  std::uint64_t fraction = millionths % millionths_per_unit;
  for (int i = 0; i < 6; ++i) {
    digits[--first] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  digits[--first] = '.';
  std::uint64_t whole = millionths / millionths_per_unit;
  do {
    digits[--first] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if ((bits >> 63) != 0)
    digits[--first] = '-';
  const std::size_t length = sizeof digits - first;
  std::memcpy(out, digits + first, length);
  return length;
#else
  (void)value;
  (void)out;
  return 0;
#endif
}

void write_result_line(std::string_view echo, double value) {
  char line[buffer_size + 1 + fixed_text_capacity + 1];
  const std::size_t value_length =
      echo.size() <= max_text_length ? format_fixed(value, line + echo.size() + 1) : 0;
  if (value_length == 0) {
    write_output_part(echo);
    char text[printf_text_capacity];  // "=", up to 309 integer digits, six decimals
    const int length = std::snprintf(text, sizeof text, "=%f\n", value);
    write_output({text, length > 0 ? static_cast<std::size_t>(length) : 0});
    return;
  }
  std::memcpy(line, echo.data(), echo.size());
  line[echo.size()] = '=';
  line[echo.size() + 1 + value_length] = '\n';
  write_output({line, echo.size() + value_length + 2});
}

}  // namespace hoshikaze
