#include "arith/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "arith/extended_steps.hpp"

namespace hoshikaze {
namespace {

struct ParseCase {
  const char* text;
  double value;
};

void expect_parses(const ParseCase& row) {
  SCOPED_TRACE(row.text);
  const double value = parse_number(row.text);
  EXPECT_EQ(value, row.value);
  EXPECT_EQ(std::signbit(value), std::signbit(row.value));
}

TEST(ParseNumberTest, ReadsIntegerAndFractionByTheFormula) {
  const ParseCase rows[] = {
      {"12", 12},
      {"-12", -12},
      {"12.5", 12.5},
      {"-12.5", -12.5},
      {"-0.5", -0.5},  // the fraction takes the sign of the text
      {"-.5", -0.5},
      {".5", 0.5},
      {"3.", 3},
      {"+7.25", 7.25},
      {"007.0100", 7.01},
      {"0.123456789", 0.12345678900000007},  // 0.1^9 in extended precision
      {"0.3", 0.30000000000000004},          // scaled by 0.1^n, not divided by 10^n
      {"0.300000000", 0.30000000000000016},
      {"-0.000000001", -1.0000000000000005e-9},
      {"1.2.3", 1.002},  // fraction text '2.3' reads as 2, with n = 3
      {"12a", 12},
      {"(3", 0},
      {"", 0},
      {"-", 0},
      {"-0", 0},
      {"-0.000", 0},  // a zero fraction adds nothing, and no sign
      {"-3.000", -3},
      {"1.050000000", 1.05},
      {"-0.250000000", -0.2500000000000001},
      {"-1.500000000", -1.5000000000000002},
      {"1.2", 1.2},
      {"2147483647", 2147483647},
  };
  for (const ParseCase& row : rows)
    expect_parses(row);
}

TEST(ParseNumberTest, LongTextsReadAsCorrectlyRoundedDecimals) {
  const ParseCase rows[] = {
      {"0.1234567891", 0.1234567891},  // ten fraction digits: a decimal, not 0
      {"-3.14159265358979", -3.14159265358979},
      {"2.00000000000000000001", 2.0},
      {"99999999999", 99999999999.0},  // no wrap at 32 bits
      {"6227020800", 6227020800.0},
      {"18446744073709551617", 18446744073709551616.0},
      {"1797693134862315708145274237317043567980705675258449965989174768031572607800285387605"
       "8955863276687817154045895351438246423432132688946418276846754670353751698604991057655"
       "1282076245490090389328944075868508455133942304583236903222948165808559332123348274797"
       "826204144723168738177180919299881250404026184124858368",
       std::numeric_limits<double>::max()},
  };
  for (const ParseCase& row : rows)
    expect_parses(row);
}

TEST(ParseNumberTest, ViewsEndingInsideARunReadOnlyTheView) {
  // Digits follow each view's end, so a read past it would show.
  const std::string digits = "123456789012345678901234567890.1234567890123456789";
  const struct {
    std::size_t first, length;
    double value;
  } rows[] = {
      {0, 8, 12345678},
      {0, 16, 1234567890123456},
      {0, 19, 1234567890123456789.0},
      {0, 20, 12345678901234567890.0},
      {0, 21, 123456789012345678901.0},
      {29, 2, 0},                     // "0."
      {29, 11, 0.12345678900000007},  // nine fraction digits: the formula
      {29, 12, 0.1234567890},
      {29, 19, 0.12345678901234567},
      {30, 17, 0.1234567890123456},
  };
  for (const auto& row : rows) {
    const std::string_view text = std::string_view(digits).substr(row.first, row.length);
    SCOPED_TRACE(std::string(text));
    EXPECT_EQ(parse_number(text), row.value);
  }
}

TEST(ParseNumberTest, EveryFractionLengthReadsTheSameWhereverTheViewEnds) {
  // The fraction is read eight bytes at a time where the view has them, and
  // from the view's last bytes or byte by byte near its end: each text must
  // read the same alone, with more text after it, and with digits beyond the
  // view's end.
  const char* const integers[] = {"", "0", "7", "-3", "-0", "+12", "9876543"};
  const std::string fraction_digits = "9081726354";
  for (const char* integer : integers) {
    for (std::size_t count = 0; count <= fraction_digits.size(); ++count) {
      const std::string text = std::string(integer) + "." + fraction_digits.substr(0, count);
      SCOPED_TRACE(text);
      const double alone = parse_number(text);
      const std::string followed = text + "*2+ab(31.5)";
      const NumberRun run = read_number_run(followed, 0, true);
      EXPECT_EQ(run.end, text.size());
      if (count == 0 &&
          std::string_view(integer).find_first_of("0123456789") == std::string::npos) {
        EXPECT_TRUE(std::isnan(run.value));  // '.', '+.': no digit, no number
      } else {
        EXPECT_EQ(run.value, alone);
        EXPECT_EQ(std::signbit(run.value), std::signbit(alone));
      }
      const std::string beyond = text + "12345678";
      EXPECT_EQ(parse_number(std::string_view(beyond).substr(0, text.size())), alone);
    }
  }
  const ParseCase rows[] = {
      {"0.12345678", 0.12345678000000006},  // eight fraction digits, one block
      {"0.09817263", 0.098172630000000038},
      {"7.9081726", 7.9081726000000003},
      {"-3.90817263", -3.9081726300000006},
      {"5.908172635", 5.9081726350000006},  // the ninth digit after the block
      {"-.908172635", -0.90817263500000045},
      {"5.9081726354", 5.9081726353999997},  // ten: the decimal, correctly rounded
      {"1.00000001.5", 1.0000000099999999},  // ten characters after the point, "1.00000001" read
  };
  for (const ParseCase& row : rows)
    expect_parses(row);
}

struct FormatCase {
  double value;
  const char* text;
};

TEST(FormatNumberTest, WritesTenDigitsCutOff) {
  const FormatCase rows[] = {
      {0, "0"},
      {-0.0, "0"},
      {15120, "15120"},
      {-1, "-1"},
      {2147483647, "2147483647"},
      {0.5, "0.500000000"},
      {-0.5, "-0.500000000"},
      {-1.5, "-1.500000000"},
      {1.05, "1.050000000"},
      {0.01, "0.010000000"},
      {0.04158066243329049, "0.041580662"},
      {1e-9, "0.000000001"},
      {1e-10, "0.000000000"},
      {123.456, "123.4560000"},
      {1.0 / 3, "0.333333333"},
      {-2.0 / 3, "-0.666666666"},
      {2.718281828459045, "2.718281828"},
      {0.9424888019316975, "0.942488801"},
      {1.2, "1.199999999"},  // the double just below 1.2 loses its last digit
      {99.99, "99.98999999"},
      {0.3, "0.300000000"},  // rounded to double before the cut
      {1234567890.5, "1234567890.0"},
      {2147483647.75, "2147483647.0"},
      {12.25, "12.25000000"},
  };
  for (const FormatCase& row : rows) {
    SCOPED_TRACE(row.text);
    const NumberText number = format_number(row.value);
    EXPECT_EQ(std::string(number.text), row.text);
    EXPECT_EQ(number.length, std::string(row.text).size());
  }
}

TEST(FormatNumberTest, EveryDigitCountAndTheLargestFractions) {
  const FormatCase rows[] = {
      {9, "9"},
      {10, "10"},
      {99, "99"},
      {999999999, "999999999"},
      {1000000000, "1000000000"},
      {9.5, "9.500000000"},
      {100.5, "100.5000000"},
      {100000000.25, "100000000.2"},
      {1000000000.5, "1000000000.0"},
      // The largest fraction below each power of ten fills its width with nines, no more.
      {0.99999999999999989, "0.999999999"},
      {9.9999999999999982, "9.999999999"},
      {99999.999999999985, "99999.99999"},
      {999999999.99999988, "999999999.9"},
      {-999999999.99999988, "-999999999.9"},
  };
  for (const FormatCase& row : rows) {
    SCOPED_TRACE(row.text);
    const NumberText number = format_number(row.value);
    EXPECT_EQ(std::string(number.text), row.text);
    EXPECT_EQ(number.length, std::string(row.text).size());
  }
}

TEST(FormatNumberTest, LargeMagnitudesKeepEveryIntegerDigit) {
  const FormatCase rows[] = {
      {2147483648.0, "2147483648"},
      {-2147483648.5, "-2147483648.0"},
      {6227020800.0, "6227020800"},
      {2432902008176640000.0, "2432902008176640000"},
      {18446744073709551616.0, "18446744073709551616"},
      {1e20, "100000000000000000000"},
      {1e300,
       "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637137"
       "508044786404370444383288387817694252323536043057564479218478670698284838720092657580373783"
       "023379478809005936895323497079994508111903896764088007465274278014249457925878882005684283"
       "8115669472196386865459400540160"},
  };
  for (const FormatCase& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(std::string(format_number(row.value).text), row.text);
  }
  const std::string largest = format_number(std::numeric_limits<double>::max()).text;
  EXPECT_EQ(largest.size(), 309U);
  EXPECT_EQ(largest.substr(0, 20), "17976931348623157081");
  EXPECT_EQ(parse_number(largest), std::numeric_limits<double>::max());
}

TEST(FormatNumberTest, ValuesThatAreNotFiniteGiveZero) {
  EXPECT_STREQ(format_number(std::numeric_limits<double>::infinity()).text, "0");
  EXPECT_STREQ(format_number(-std::numeric_limits<double>::infinity()).text, "0");
  EXPECT_STREQ(format_number(std::numeric_limits<double>::quiet_NaN()).text, "0");
}

TEST(NumberTextTest, FormattedTextReadsBackWithinItsDigits) {
  // Reading back is exact for whole numbers and close for fractions, never a wrap.
  for (double value : {0.0, 1.0, -7.0, 15120.0, 2147483647.0, -2147483647.0, 6227020800.0, 1e18,
                       9007199254740993.0}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(parse_number(format_number(value).text), value);
  }
}

// The fraction's digits are the product fraction * 10^width formed in
// extended precision, rounded to double and cut off; the program forms it in
// doubles where that cannot differ. The product and the text held against the extended steps on
// random magnitudes of every size below 10^9, among them hundreds whose product rounded once to
// double differs from rounded twice; and the length, the sign and the value of the digits
// measure_number_text gives against the text.
TEST(FormatNumberTest, FractionDigitsAreTheExtendedProductsOnRandomMagnitudes) {
  std::uint64_t state = 20261225;
  const auto next = [&state] {  // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
  };
  constexpr double ten_powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  int double_rounding_differs = 0;
  int wrong = 0;
  for (int i = 0; i < 2000000; ++i) {
    // A significand and a binade from 2^-40 to 2^29, the sign at random.
    const std::uint64_t bits = next();
    const double magnitude = std::ldexp(1.0 + static_cast<double>(bits >> 12U) * 0x1p-52,
                                        static_cast<int>(bits % 70) - 40);
    if (magnitude >= 1e9)
      continue;
    const double value = (bits & 0x800U) != 0 ? -magnitude : magnitude;
    const auto whole = static_cast<std::uint32_t>(magnitude);
    const double fraction = magnitude - whole;
    const int width = 10 - static_cast<int>(std::to_string(whole).size());
    const double extended = extended_product(fraction, ten_powers[width]);
    if (extended != fraction * ten_powers[width])
      ++double_rounding_differs;
    if (fraction != 0.0 && scaled_fraction(fraction, width) != extended && ++wrong <= 3)
      ADD_FAILURE() << std::hexfloat << fraction << " * 10^" << width << ": "
                    << scaled_fraction(fraction, width) << ", expected " << extended;
    std::string expected = (value < 0 ? "-" : "") + std::to_string(whole);
    if (fraction != 0.0) {
      const std::string digits = std::to_string(static_cast<std::uint64_t>(extended));
      expected += "." + std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
    }
    const NumberText number = format_number(value);
    const NumberTextShape shape = measure_number_text(value);
    const std::string_view digits = std::string_view(number.text).substr(value < 0 ? 1 : 0);
    if (number.text != expected || shape.length != number.length || shape.negative != (value < 0) ||
        shape.digits_value != parse_number(digits)) {
      if (++wrong <= 3)
        ADD_FAILURE() << std::hexfloat << value << ": " << number.text << ", expected " << expected;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(double_rounding_differs, 100);
}

// A number: an optional sign, digits with at most one point, at least one
// digit. Anything else read as a term's number text is no number, a NaN.
TEST(ReadNumberRunTest, TextThatIsNoNumberReadsAsNaN) {
  const char* const numbers[] = {"12", "-.5", "+3.", "0", "-0", ".5", "5.", "00.00"};
  const char* const others[] = {"",      "-",   "+", ".",  "..", "-.",
                                "1.2.3", "1..", "x", "(3", ",",  "+x"};
  for (const char* text : numbers) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(is_number_text(text));
    EXPECT_FALSE(std::isnan(read_number_run(text, 0, true).value));
  }
  for (const char* text : others) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(is_number_text(text));
    EXPECT_TRUE(std::isnan(read_number_run(text, 0, true).value));
  }
}

}  // namespace
}  // namespace hoshikaze
