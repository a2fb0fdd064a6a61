#include "arith/extended_precision.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <random>
#include <string>

#include "arith/elementary.hpp"
#include "arith/number_text.hpp"
#include "arith/platform.hpp"

namespace hoshikaze {
namespace {

// Starts each test with the x87 unit at a 53-bit significand, as some runtimes
// leave it, then runs the program's start-up step; the control word found is
// put back afterwards.
class FromFiftyThreeBitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = x87_control_word();
    set_x87_control_word(
        static_cast<std::uint16_t>((saved_ & ~x87_precision_mask) | x87_precision_53_bits));
    use_extended_precision();
  }
  void TearDown() override { set_x87_control_word(saved_); }

 private:
  std::uint16_t saved_ = 0;
};

TEST(ExtendedPrecisionTest, StartUpSetsTheSignificandAndKeepsTheOtherBits) {
  if (!platform::long_double_is_x87)
    GTEST_SKIP() << "no x87 unit: there is no control word";
  const std::uint16_t saved = x87_control_word();
  // Precision 24, 53 and 64 bits with the usual masks; 53 bits rounding
  // towards zero; 53 bits with the precision exception unmasked.
  const std::uint16_t starts[] = {0x007F, 0x027F, 0x037F, 0x0E7F, 0x025F};
  for (const std::uint16_t start : starts) {
    SCOPED_TRACE(start);
    // An exception flag that earlier arithmetic left set would trap at the
    // next x87 instruction once its exception is unmasked (0x025F).
    std::feclearexcept(FE_ALL_EXCEPT);
    set_x87_control_word(start);
    use_extended_precision();
    const std::uint16_t word = x87_control_word();
    set_x87_control_word(saved);
    EXPECT_EQ(word & x87_precision_mask, x87_precision_64_bits);
    EXPECT_EQ(word & ~x87_precision_mask, start & ~x87_precision_mask);
  }
}

// Texts whose extended-precision sum, or values whose fraction digits, come out
// one unit lower at 53 bits.
TEST_F(FromFiftyThreeBitsTest, NumberTextComesOutRight) {
  const struct {
    const char* text;
    double value;
  } reads[] = {
      {".42225236", 0x1.b062ec336f6e6p-2},   {"5.97770460", 0x1.7e92b65089855p+2},
      {"3.689508516", 0x1.d841d0a744499p+1}, {"01.5669", 0x1.91205bc01a36fp+0},
      {"2.505394", 0x1.40b0c026cc1cbp+1},
  };
  for (const auto& row : reads) {
    const double value = parse_number(row.text);
    EXPECT_EQ(value, row.value) << row.text << " reads as " << std::hexfloat << value;
  }

  const struct {
    double value;
    const char* text;
  } writes[] = {
      {0x1.40b0c026cc1cbp+1, "2.505394000"},
      {0x1.0ef191a833905p+3, "8.466988400"},
      {0x1.f08c8d419c828p+1, "3.879289300"},
  };
  for (const auto& row : writes)
    EXPECT_EQ(std::string(format_number(row.value).text), row.text) << std::hexfloat << row.value;
}

// The functions give the double-double path's results from a start at 53
// bits too: their quick phases are in double arithmetic, whose bounds hold at
// any x87 precision (while they were in long double, a fifth to three quarters
// of their results differed at 53 bits).
TEST_F(FromFiftyThreeBitsTest, QuickPhaseGivesTheAccurateResult) {
  const struct {
    const char* name;
    double (*quick)(double);
    double (*accurate)(double);
    double low;
    double high;
  } functions[] = {
      {"sin", sine, accurate::sine, -10, 10},
      {"cos", cosine, accurate::cosine, -10, 10},
      {"tan", tangent, accurate::tangent, -10, 10},
      {"exp", exponential, accurate::exponential, -20, 20},
      {"ln", natural_log, accurate::natural_log, 0, 100},
      {"log10", common_log, accurate::common_log, 0, 100},
      {"asin", arc_sine, accurate::arc_sine, -1, 1},
      {"acos", arc_cosine, accurate::arc_cosine, -1, 1},
      {"atan", arc_tangent, accurate::arc_tangent, -10, 10},
  };
  std::mt19937_64 random(53);
  for (const auto& function : functions) {
    std::uniform_real_distribution<double> argument(function.low, function.high);
    int wrong = 0;
    for (int i = 0; i < 4000 && wrong < 5; ++i) {
      const double x = argument(random);
      const double quick = function.quick(x);
      const double accurate = function.accurate(x);
      if (quick != accurate) {
        ADD_FAILURE() << function.name << std::hexfloat << "(" << x << ") gives " << quick
                      << ", not " << accurate;
        ++wrong;
      }
    }
  }
}

}  // namespace
}  // namespace hoshikaze
