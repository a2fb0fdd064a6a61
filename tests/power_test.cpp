#include "arith/power.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>

#include "arith/power_of_positive.hpp"
#include "power_classes.hpp"
#include "power_operands.hpp"

namespace hoshikaze {
namespace {

struct PowerCase {
  double base;
  double exponent;
  double value;  // the exact power, correctly rounded
};

TEST(PowerTest, WholeExponentsAreCorrectlyRounded) {
  const PowerCase rows[] = {
      {3.1, 20, 0x1.906b198830da0p+32},  // a platform pow that multiplies in double is off here
      {4.1, 20, 0x1.a37c5df5bc34cp+40},
      {10.0, 23, 0x1.52d02c7e14af6p+76},  // an exact tie, to even
      {10.0, 22, 0x1.0f0cf064dd592p+73},
      {10.0, -22, 0x1.e392010175ee6p-74},
      {2.0, 10, 0x1.0000000000000p+10},
      {0.1, -5, 0x1.869fffffffffep+16},
      {-1.5, 7, -0x1.1160000000000p+4},
      {-1.5, 8, 0x1.9a10000000000p+4},
      {1.0000001, 1000000, 0x1.1aec7b1e2b426p+0},
      {9.9, -20, 0x1.cde5ce7e14296p-67},
      {7.0, -3, 0x1.7e225515a4f1dp-9},
      {1.1, 2, 0x1.35c28f5c28f5dp+0},
      {1.1, 3, 0x1.54bc6a7ef9db4p+0},
      {2.5, -300, 0x1.56e1fc2f8f359p-397},
      {123.456, 50, 0x1.501442382ea14p+347},
      // The ends of the range: no intermediate value overflows or underflows.
      {10.0, 300, 0x1.7e43c8800759cp+996},
      {10.0, -300, 0x1.56e1fc2f8f359p-997},
      {2.0, 1023, 0x1.0000000000000p+1023},
      {0.5, -1023, 0x1.0000000000000p+1023},
      {1.7976931348623157e+308, 1, 0x1.fffffffffffffp+1023},
      {7.0, 365, std::numeric_limits<double>::infinity()},
      {-7.0, 365, -std::numeric_limits<double>::infinity()},
      {1.5, -1800, 0x0.0000000218862p-1022},  // subnormal, rounded once
      {-3.0, -677, -0x0.0000000000002p-1022},
      {3.0, -679, 0.0},
      {0.5, 1075, 0.0},  // half the least subnormal: a tie, to even
  };
  for (const PowerCase& row : rows) {
    SCOPED_TRACE(testing::Message() << row.base << "^" << row.exponent);
    EXPECT_EQ(power(row.base, row.exponent), row.value);
  }
}

TEST(PowerTest, FractionalExponentsAreCorrectlyRounded) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const PowerCase rows[] = {
      // Cases where one platform's pow is a unit off in the last place.
      {0x1.ed1b4e74f45e5p+395, 0x1.f4c59f2a2611p-2, 0x1.8c8e37cacb88cp+193},
      {0x1.d21f4d876fd4ap+0, -0x1.0d82681fd0ac8p+7, 0x1.68ff9cd2d3da5p-117},
      {0x1.fd5007191c00ap-714, -0x1.9eeca7b7e7ad2p-1, 0x1.c4354e41ffb4fp+577},
      {0x1.669290756cc63p+15, 0x1.361c8c4a71fep+1, 0x1.6ed2c123c70e9p+37},
      // Near the ends of the range.
      {0x1.01b6b3e8a92e4p+865, -0x1.30ddafb6a31abp+0, 0x0.00eac217085efp-1022},
      {0x1.6c159641690cdp+948, 0x1.15a16e8ade4e5p+0, inf},
      {0x1.db01f8a120ce8p+922, 0x1.16e9a30dc69a5p+0, 0x1.6845ddd1ec14fp+1005},
      {2.0, 0.5, 0x1.6a09e667f3bcdp+0},
  };
  for (const PowerCase& row : rows) {
    SCOPED_TRACE(testing::Message() << row.base << "^" << row.exponent);
    EXPECT_EQ(power(row.base, row.exponent), row.value);
  }
}

// Exact and halfway powers, powers next to a halfway point (found and made),
// and published hard cases of pow, each the correctly rounded value by exact rational
// arithmetic or mpmath at 4000 bits (tests/tools/power_vectors.py). Halfway
// values go to the even neighbour, the sign of a zero included.
TEST(PowerTest, HardCasesAreCorrectlyRounded) {
  const PowerCase rows[] = {
      {0x1.272b480000000p+21, 0x1.4000000000000p+1,
       0x1.0267deca2e322p+53},  // 1555^5, 54 bits: halfway, to even
      {0x1.428b1d3020000p+35, 0x1.8000000000000p+0,
       0x1.00011add69b20p+53},  // 208065^3, 54 bits: halfway, to even
      {0x1.428cb39120000p+35, 0x1.8000000000000p+0,
       0x1.0002feaf4642ep+53},  // 208067^3, 54 bits: halfway, to even
      {0x1.27edc80000000p+21, 0x1.4000000000000p+1, 0x1.04126144687c2p+53},  // 1557^5: halfway
      {0x1.57d8b43b48400p+42, 0x1.4000000000000p+0,
       0x1.05bf1632a09fcp+53},  // 1559^5 from a fourth root: halfway
      {0x1.272b480000000p+21, -0x1.4000000000000p+1,
       0x1.fb3bba1592266p-54},  // 1/1555^5: not a dyadic rational
      {0x1.2000000000000p+3, 0x1.8000000000000p+0, 0x1.b000000000000p+4},   // 27
      {0x1.0000000000000p+4, 0x1.8000000000000p-1, 0x1.0000000000000p+3},   // 8
      {0x1.0000000000000p-2, -0x1.8000000000000p+0, 0x1.0000000000000p+3},  // 8
      {0x0.0000000000001p-1022, 0x1.0000000000000p-1,
       0x1.0000000000000p-537},  // the least subnormal's root, 2^-537
      {0x0.4000000000000p-1022, 0x1.0000000000000p-10,
       0x1.0000000000000p-1},  // a subnormal's 1024th root, 1/2
      {0x1.2000000000000p-427, 0x1.4000000000000p+1,
       0x0.000000000007ap-1022},  // 243 2^-1075: halfway between two subnormals, to even
      {0x1.9000000000000p-426, 0x1.4000000000000p+1,
       0x0.000000000061ap-1022},  // 3125 2^-1075: halfway, to even
      {0x1.0000000000000p-430, 0x1.4000000000000p+1,
       0x0.0p+0},  // 2^-1075: halfway between 0 and the least subnormal, to 0
      {0x1.0000000000000p-430, 0x1.4000000000000p+1,
       0x0.0p+0},  // 2^-1075 again, from 2^-430 written otherwise
      {0x1.0000000000000p-860, 0x1.4000000000000p+0, 0x0.0p+0},  // 2^-1075: to 0
      {0x1.8000000000000p+1, 0x1.1000000000000p+5,
       0x1.d9fe779881944p+53},  // 3^34, 54 bits: halfway
      {-0x1.8000000000000p+1, 0x1.1000000000000p+5, 0x1.d9fe779881944p+53},
      {0x1.4000000000000p+2, 0x1.7000000000000p+4, 0x1.52d02c7e14af6p+53},  // 5^23: halfway
      {0x1.c000000000000p+2, 0x1.3000000000000p+4, 0x1.43f9e0d2d93ecp+53},  // 7^19: halfway
      {-0x1.c000000000000p+2, 0x1.3000000000000p+4, -0x1.43f9e0d2d93ecp+53},
      {0x1.8000000000000p-214, 0x1.4000000000000p+2,
       0x0.000000000007ap-1022},  // 243 2^-1075: halfway between two subnormals
      {0x1.8000000000000p-42, 0x1.9000000000000p+4, 0x0.00062a32b1552p-1022},  // 3^25 2^-1075
      {0x1.0000000000000p-1, 0x1.0cc0000000000p+10, 0x0.0p+0},                 // 2^-1075: to 0
      {-0x1.0000000000000p-1, 0x1.0cc0000000000p+10, -0x0.0p+0},               // -2^-1075: to -0
      {0x1.8000000000000p-1, 0x1.0000000000000p+1, 0x1.2000000000000p-1},
      {0x1.0000016054b97p+0, 0x1.7a1a091000000p+30, 0x1.9c1e4ddbcab2ap+187},  // 2^-80 from halfway
      {-0x1.0000016054b97p+0, 0x1.7a1a091000000p+30, 0x1.9c1e4ddbcab2ap+187},
      {0x1.0000016054b97p+0, -0x1.7a1a091000000p+30, 0x1.3e0b671afbcdep-188},
      {0x1.000003a9157dcp+0, 0x1.f54af90000000p+30, 0x1.c62d82c23ec03p+661},
      {0x1.fffffd497c803p-1, 0x1.7c64372400000p+30, 0x1.dc533ed8ee3b0p-187},  // 2^-83 from halfway
      {0x1.0000000000001p+0, 0x1.0000000000000p+26, 0x1.0000004000000p+0},  // 2^-79.6 below halfway
      {0x1.0000000000002p+0, 0x1.0000000000000p+25, 0x1.0000004000000p+0},
      {0x1.0000000000040p+0, 0x1.0000000000000p+20, 0x1.0000004000000p+0},
      {0x1.0000000000003p+0, 0x1.5555550000000p+24, 0x1.0000003ffffffp+0},  // m n = 2^26 - 1
      {-0x1.0000000000001p+0, 0x1.0000000000000p+26, 0x1.0000004000000p+0},
      {0x1.0000000000001p+0, -0x1.0000000000000p+26, 0x1.ffffff8000001p-1},
      {0x1.0000000000001p+104, 0x1.0000000000000p-1,
       0x1.0000000000000p+52},  // 2^-107 below halfway
      {0x1.0000000000003p+104, 0x1.0000000000000p-1, 0x1.0000000000001p+52},
      {0x1.000000000000bp+104, 0x1.0000000000000p-1, 0x1.0000000000005p+52},
      {0x1.00000000000c9p+104, 0x1.0000000000000p-1, 0x1.0000000000064p+52},
      {0x1.0000000000001p-496, 0x1.0000000000000p-1, 0x1.0000000000000p-248},  // the same, scaled
      {0x1.0000000000001p+504, 0x1.0000000000000p-1, 0x1.0000000000000p+252},
      {0x1.0000000000001p-1022, 0x1.0000000000000p-1,
       0x1.0000000000000p-511},  // a base at the least normal exponent
      {0x1.0000000000002p+208, 0x1.0000000000000p-2,
       0x1.0000000000000p+52},                                              // 2^-106 below halfway
      {0x1.ffffffffffffcp-1, 0x1.fffffffffffffp-2, 0x1.ffffffffffffep-1},   // 102
      {0x1.ffffffffffffcp-1, -0x1.ffffffffffffdp-2, 0x1.0000000000001p+0},  // 103
      {0x1.ffffffffffff0p-1, -0x1.ffffffffffff6p-3, 0x1.0000000000002p+0},  // 149
      {0x1.ffffffffffff8p-1, -0x1.ffffffffffffbp-3, 0x1.0000000000001p+0},  // 153
  };
  for (const PowerCase& row : rows) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << row.base << " ^ " << row.exponent);
    const double value = power(row.base, row.exponent);
    EXPECT_EQ(value, row.value);
    EXPECT_EQ(std::signbit(value), std::signbit(row.value));
    // The last phase from either level, and for a whole exponent the guess that
    // stands where no phase decides: the middle of a 256-bit bracket 2^-220
    // wide, right even this near a halfway point (the double-double guess of a
    // fractional power is not).
    const bool whole = row.exponent == std::floor(row.exponent);
    for (const PowerPhase phase :
         {PowerPhase::last, PowerPhase::last_second_level, PowerPhase::guess}) {
      if (phase == PowerPhase::guess && !whole)
        continue;
      const double later = power_from(phase, row.base, row.exponent);
      EXPECT_TRUE(power_operands::same_double(later, row.value))
          << "from phase " << static_cast<int>(phase) << ": " << std::hexfloat << later;
    }
  }
}

// Exponents far beyond 2^995 in magnitude, where the exact product b ln a
// would overflow its split: the power is then infinite or zero, or (for a base
// next to 1) an ordinary number.
TEST(PowerTest, HugeExponentsOverflowOrVanish) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double largest = std::numeric_limits<double>::max();
  const PowerCase rows[] = {
      {1.5, 0x1p1000, inf},
      {3.0, -0x1p1018, 0.0},
      {0.5, 0x1p1000, 0.0},
      {0.5, -0x1p1000, inf},
      {-3.0, 0x1p1000, inf},  // even: positive
      {-3.0, -0x1p1000, 0.0},
      {-0.5, 0x1p1000, 0.0},
      {-0.5, -0x1p1000, inf},
      {1.5, largest, inf},
      {1.5, -largest, 0.0},
      {-1.5, largest, inf},
      {0x1p-1074, largest, 0.0},
      {0x1p-1074, -largest, inf},
      {largest, -largest, 0.0},
      {0x1.0000000000001p+0, 0x1p1000, inf},
      {0x1.fffffffffffffp-1, 0x1p1000, 0.0},
      {0x1.fffffffffffffp-1, 0x1p996, 0.0},
      {0x1.0000000000001p+0, 0x1p64, inf},
      {0x1.fffffffffffffp-1, 0x1p66, 0.0},
      // A base next to 1 keeps a huge exponent's power finite.
      {0x1.0000000000001p+0, 0x1p60, 0x1.41c7a8814be19p+369},
      {0x1.fffffffffffffp-1, 0x1p60, 0x1.42eb9f39afae3p-185},
      {0x1.0000000000001p+0, -0x1p60, 0x1.9755956ad4f68p-370},
      {0x1.fffffffffffffp-1, 0x1p62, 0x1.44109edb2088fp-739},
      {-0x1.0000000000001p+0, 0x1p60, 0x1.41c7a8814be19p+369},
  };
  for (const PowerCase& row : rows) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << row.base << " ^ " << row.exponent);
    EXPECT_EQ(power(row.base, row.exponent), row.value);
  }
}

TEST(PowerTest, SpecialValues) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const PowerCase rows[] = {

      {0.0, 0.0, 1.0}, {0.0, -1.0, inf}, {9.0, 999.0, inf}, {0.5, 1074, 0x1p-1074},
      {1.0, inf, 1.0}, {inf, -1.0, 0.0}, {5.0, -0.0, 1.0},
  };
  for (const PowerCase& row : rows) {
    SCOPED_TRACE(testing::Message() << row.base << "^" << row.exponent);
    const double value = power(row.base, row.exponent);
    if (std::isnan(row.value)) {
      EXPECT_TRUE(std::isnan(value));
    } else {
      EXPECT_EQ(value, row.value);
    }
  }
  EXPECT_TRUE(std::isnan(power(-8.0, 0.5)));         // no real power
  EXPECT_FALSE(std::signbit(power(-8.0, 1.0 / 3)));  // the same NaN on every platform
  EXPECT_EQ(power(std::numeric_limits<double>::quiet_NaN(), 0.0), 1.0);
}

using power_operands::case_count;
using power_operands::random_magnitude;
using power_operands::same_double;
using power_operands::uniform;

// Every class of base against every class of exponent, from every phase at
// which "^" can start: the special values, the signs of zeros and infinities,
// and the parity of whole exponents up to and past 2^64, where (-1)^b is 1.
TEST(PowerTest, EveryClassOfBaseAgainstEveryClassOfExponent) {
  const PowerPhase phases[] = {PowerPhase::quick, PowerPhase::double_double, PowerPhase::last,
                               PowerPhase::last_second_level, PowerPhase::guess};
  for (const power_classes::Row& row : power_classes::rows) {
    for (std::size_t i = 0; i < power_classes::bases.size(); ++i) {
      const double a = power_classes::bases[i];
      for (const PowerPhase phase : phases) {
        const double got = power_from(phase, a, row.exponent);
        EXPECT_TRUE(same_double(got, row.powers[i]))
            << std::hexfloat << a << " ^ " << row.exponent << " from phase "
            << static_cast<int>(phase) << " gives " << got << ", not " << row.powers[i];
      }
    }
  }
}

// Operands per test: HOSHIKAZE_POWER_CASES, by default 200,000.
constexpr long usual_case_count = 200000;

// Operands for the quick phases: the whole range of bases, exponents that take
// b ln a anywhere up to and past the quick phase's limits (|b ln a| = 708, the
// ends of the double range), bases next to 1 and next to the edges of the
// logarithm's table, and whole exponents up to and past 64.
struct Operands {
  double base;
  double exponent;
};

Operands quick_phase_operands(power_operands::Random& random) {
  const double a = (random() % 4) == 0 ? 1.0 + random_magnitude(random, -60, -2) *
                                                   ((random() & 1) != 0 ? 1.0 : -0.5)
                                       : random_magnitude(random, -1074, 1023);
  const double sign = (random() & 1) != 0 ? 1.0 : -1.0;
  switch (random() % 6) {
    case 0:  // near the quick phase's limits and the ends of the range
      return {a, sign * uniform(random, 700.0, 750.0) / std::fabs(std::log(a))};
    case 1:  // whole exponents, either sign of the base
      return {(random() & 1) != 0 ? -a : a, sign * static_cast<double>(random() % 80)};
    case 2:  // small exponents
      return {a, sign * random_magnitude(random, -70, 2)};
    case 3:  // eighths from -4 to 4, whole ones among them
      return {a, static_cast<double>(random() % 64) / 8.0 - 4.0};
    default:
      return {a, sign * uniform(random, 0.0, 745.0) / std::fabs(std::log(a))};
  }
}

// The quick phases answer only where their bounds settle the rounding, so
// every answer is the double-double path's; this holds them to it.
TEST(PowerQuickPhaseTest, RandomOperandsGiveTheAccurateResult) {
  const long count = case_count(usual_case_count);
  power_operands::Random random(7);
  long mismatches = 0;
  for (long i = 0; i < count && mismatches < 10; ++i) {
    const Operands o = quick_phase_operands(random);
    const double quick = power(o.base, o.exponent);
    const double accurate = power_from(PowerPhase::double_double, o.base, o.exponent);
    if (!same_double(quick, accurate)) {
      ADD_FAILURE() << std::hexfloat << o.base << " ^ " << o.exponent << ": quick " << quick
                    << ", accurate " << accurate;
      ++mismatches;
    }
  }
}

// power_of_positive's quick phase against its double-double path alone, on the
// operands of the quick phases and on m 2^-k, whose logarithms and powers come
// a whisker from halfway points (for instance (1 + 2^-30)^(2^-23)).
TEST(PowerQuickPhaseTest, PowerOfPositiveGivesTheAccurateResult) {
  const long count = case_count(usual_case_count) / 2;
  power_operands::Random random(11);
  for (long i = 0; i < count; ++i) {
    const Operands o = quick_phase_operands(random);
    const double a = std::fabs(o.base);
    if (o.exponent == std::floor(o.exponent))
      continue;
    ASSERT_TRUE(
        same_double(power_of_positive(a, o.exponent), accurate::power_of_positive(a, o.exponent)))
        << std::hexfloat << a << " ^ " << o.exponent;
  }
  for (int k = 1; k <= 60; ++k) {
    for (int m = 1; m <= 8; ++m) {
      const double small = std::ldexp(static_cast<double>(m), -k);
      if (small >= 0.25)
        continue;
      for (const double a : {1.0 + small, 1.0 - small, 3.0, 0.1}) {
        for (const double b : {small, -small, 0.5 + small, 1.0 / 3.0, 7.25}) {
          EXPECT_TRUE(same_double(power_of_positive(a, b), accurate::power_of_positive(a, b)))
              << std::hexfloat << a << " ^ " << b;
        }
      }
    }
  }
}

// Ordinary operands, as the microbenchmarks time them (bases in [0.1, 10],
// fractional exponents in [-3, 3]): the quick phase settles nearly all (a few
// in 10,000 are left to the later phases; a bound taken far too wide would
// send every call down the slow path, with the right results), and what it
// settles is the accurate value.
TEST(PowerQuickPhaseTest, SettlesNearlyEveryOrdinaryOperand) {
  constexpr int count = 20000;
  std::mt19937_64 random(2027);
  std::uniform_real_distribution<double> base(0.1, 10.0);
  std::uniform_real_distribution<double> exponent(-3.0, 3.0);
  int settled = 0;
  for (int i = 0; i < count; ++i) {
    const double a = base(random);
    const double b = exponent(random);
    double result = 0.0;
    if (!quick_phase::power_of_positive(a, b, result))
      continue;
    ++settled;
    ASSERT_TRUE(same_double(result, accurate::power_of_positive(a, b)))
        << std::hexfloat << a << " ^ " << b;
  }
  EXPECT_GE(settled, count / 100 * 99);
}

}  // namespace
}  // namespace hoshikaze
