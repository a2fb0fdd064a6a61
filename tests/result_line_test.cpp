#include "console/result_line.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "test_support.hpp"

namespace hoshikaze {
namespace {

std::string platform_fixed(double value) {
  char text[400];  // "%f" of the largest double has 309 integer digits
  const int length = std::snprintf(text, sizeof text, "%f", value);
  return {text, static_cast<std::size_t>(length)};
}

// Checks format_fixed against the platform's "%f"; returns false on the first
// difference, so that a broken fast path reports one value, not millions.
bool same_as_printf(double value) {
  char text[fixed_text_capacity];
  const std::size_t length = format_fixed(value, text);
  const bool in_fast_range = std::isfinite(value) && std::fabs(value) < 0x1p44;
  if (!in_fast_range) {
    EXPECT_EQ(length, 0U) << "declines " << platform_fixed(value);
    return length == 0;
  }
  const std::string expected = platform_fixed(value);
  EXPECT_EQ(std::string(text, length), expected) << std::hexfloat << value;
  return std::string(text, length) == expected;
}

TEST(FormatFixedTest, EdgesMatchPrintf) {
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           0.5,
                           1.5,
                           15120.0,
                           2.470298,
                           -2.470298,
                           0x1p-7,
                           3 * 0x1p-7,
                           -5 * 0x1p-7,  // 0.0078125 and its kin: exact ties, to even
                           0.0000005,
                           0.0000015,
                           0.0000025,
                           0.9999995,
                           999999.9999995,
                           0.49999999999999994,
                           -1e-9,
                           1e-300,
                           5e-324,
                           -5e-324,
                           0x1p-1022,
                           std::numeric_limits<double>::denorm_min(),
                           2147483647.0,
                           2147483648.0,
                           -2147483648.5,
                           0x1p53,
                           0x1p44 - 0x1p-8,
                           -(0x1p44 - 0x1p-8),
                           std::nextafter(0x1p44, 0.0),
                           0x1p44,
                           1e19,
                           1e300,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN()};
  for (double value : values)
    same_as_printf(value);
}

// Random doubles: bit patterns over every exponent, values with digits to show,
// exact ties (odd multiples of 2^-7) and their neighbours, subnormals. The count
// is HOSHIKAZE_RANDOM_DOUBLES, 10^6 by default; CTest also runs 10^7 (see CMakeLists).
TEST(FormatFixedTest, RandomDoublesMatchPrintf) {
  const char* wanted = std::getenv("HOSHIKAZE_RANDOM_DOUBLES");
  const long count = wanted != nullptr ? std::strtol(wanted, nullptr, 10) : 1000000;
  std::mt19937_64 random(20091201);
  std::uniform_int_distribution<int> exponents(-21, 43);
  std::uniform_real_distribution<double> unit(1.0, 2.0);
  for (long i = 0; i < count; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    switch (i % 8) {
      case 0:
      case 1:  // any bit pattern: every exponent, subnormals, infinities and NaN
        value = std::bit_cast<double>(bits);
        break;
      case 2:
      case 3:
      case 4:  // a magnitude whose digits show
        value = std::ldexp(unit(random), exponents(random));
        break;
      case 5:  // an exact tie: an odd number of 2^-7 steps, below 2^44
        value = std::ldexp(static_cast<double>((bits >> 13) | 1), -7);
        break;
      case 6:  // a neighbour of a tie
        value = std::nextafter(std::ldexp(static_cast<double>((bits >> 13) | 1), -7),
                               (bits & 1) != 0 ? 0.0 : 0x1p60);
        break;
      default:  // next to half a millionth, as a decimal reads
        value = (static_cast<double>(bits >> 24) + 0.5) / 1e6;
        break;
    }
    if ((bits >> 63) != 0 && i % 8 >= 2)
      value = -value;
    if (!same_as_printf(value))
      return;
  }
}

TEST(WriteResultLineTest, WritesTheLineAsPrintfDoes) {
  using testing_support::captured_output;
  EXPECT_EQ(captured_output([] { write_result_line("p(9,5)", 15120.0); }), "p(9,5)=15120.000000\n");
  EXPECT_EQ(captured_output([] { write_result_line("-0", -0.0); }), "-0=-0.000000\n");
  EXPECT_EQ(captured_output([] { write_result_line("10^400", HUGE_VAL); }), "10^400=inf\n");
  EXPECT_EQ(captured_output([] { write_result_line("2^64", 0x1p64); }),
            "2^64=18446744073709551616.000000\n");
}

}  // namespace
}  // namespace hoshikaze
