#include "arith/extended_steps.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "arith/extended_precision.hpp"

namespace hoshikaze {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double largest = std::numeric_limits<double>::max();
constexpr double least = std::numeric_limits<double>::denorm_min();

// Equal bits, or both NaN: a NaN's sign and payload are the platform's.
bool same(double x, double y) {
  return (std::isnan(x) && std::isnan(y)) ||
         std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

// Each row's result written out as the x87 unit gives it; the portable form
// must give it everywhere, and the long double form where it is the x87 one.
struct ProductRow {
  double x;
  double y;
  double divisor;  // for the quotient rows
  double product;
  double quotient;
};

TEST(ExtendedStepsTest, ProductsAndQuotientsAtTheEdges) {
  const ProductRow rows[] = {
      {3, 7, 2, 21, 10.5},
      {-0.1, 3, 3, -0x1.3333333333334p-2, -0x1.999999999999ap-4},
      // Rounded twice, first to 64 bits and then to 53, away from the product
      // rounded once: the first two lands exactly halfway, the tie goes to even.
      {0x1.0000000000001p+0, 0x1.fffffffffffffp-1, 1, 1, 1},
      {0x1.9bd46c489be0dp+0, 0x1.e4b5a45ba7b62p+0, 1, 0x1.85e0e928aedc6p+1, 0x1.85e0e928aedc6p+1},
      // Beyond the double range in between: the quotient comes back exactly.
      {largest, 4, 8, inf, 0x1.fffffffffffffp+1022},
      {least, least, least, 0, least},
      // Near overflow: the largest double, and a product that rounds to the
      // point halfway to 2^1024 at 64 bits, then to even: inf.
      {0x1.fffffffffffffp+511, 0x1p+512, 1, largest, largest},
      {0x1.fffffffffffffp+511, 0x1.0000000000001p+512, 1, inf, inf},
      {0x1.0000000000001p+1023, 0x1.fffffffffffffp-1, 1, 0x1p+1023, 0x1p+1023},
      // Subnormal results, rounded once at their own precision.
      {least, 0.5, 1, 0, 0},
      {least, 0.75, 1, least, least},
      {0x1p-1022, 0x1.fffffffffffffp-1, 1, 0x1p-1022, 0x1p-1022},
      {0x1.8p-1000, 0x1.5555555555555p-70, 1, 0x1p-1069, 0x1p-1069},
      {0x1p-537, 0x1p-537, 3, 0x1p-1074, 0},
      {-0x1p-600, 0x1.23456789abcdfp-450, -7, -0x0.0000001234568p-1022, 0x0.0000000299c33p-1022},
      // Zeros, infinities and NaNs as IEEE arithmetic has them.
      {-0.0, 5, 2, -0.0, -0.0},
      {0.0, -5, -2, -0.0, 0.0},
      {inf, -2, 3, -inf, -inf},
      {inf, 0, 1, nan, nan},
      {nan, 1, 1, nan, nan},
      {2, 3, 0, 6, inf},
      {-2, 3, 0, -6, -inf},
      {2, 3, -0.0, 6, -inf},
      {2, 3, inf, 6, 0},
      {-2, 3, inf, -6, -0.0},
      {2, 3, nan, 6, nan},
      {0, 3, 0, 0, nan},
      {inf, 1, inf, inf, nan},
  };
  for (const ProductRow& row : rows) {
    SCOPED_TRACE(::testing::Message()
                 << std::hexfloat << row.x << " " << row.y << " " << row.divisor);
    EXPECT_PRED2(same, portable_steps::product(row.x, row.y), row.product);
    EXPECT_PRED2(same, portable_steps::product_quotient(row.x, row.y, row.divisor), row.quotient);
    if (platform::long_double_is_x87) {
      EXPECT_PRED2(same, long_double_steps::product(row.x, row.y), row.product);
      EXPECT_PRED2(same, long_double_steps::product_quotient(row.x, row.y, row.divisor),
                   row.quotient);
    }
  }
}

struct SumRow {
  double addend;
  long factor;
  ExtendedConstant constant;
  double sum;
};

TEST(ExtendedStepsTest, SumsOfProductsAtTheEdges) {
  const ExtendedConstant tenth = extended_constant(0xccccccccccccd000, -67);
  const ExtendedConstant ninth_tenth = extended_constant(0x89705f4136b4b8eb, -93);
  const ExtendedConstant two = extended_constant(0x8000000000000000, -62);
  const SumRow rows[] = {
      {0, 3, tenth, 0x1.3333333333334p-2},                // "0.3"
      {0, 300000000, ninth_tenth, 0x1.3333333333336p-2},  // "0.300000000"
      {12, 5, tenth, 12.5},
      {-12, -5, tenth, -12.5},
      {1, -999999999, ninth_tenth, 0x1.12e0b5828p-30},  // most of it cancels
      {-6, 3, two, 0},                                  // all of it: +0
      {-0.0, 0, tenth, 0},
      {0x1p+64, 1, tenth, 0x1p+64},
      {0x1.fffffffffffffp+63, 999999999, ninth_tenth, 0x1.fffffffffffffp+63},
      // 2^53 + 1.0000000000000000555 is 2^53 + 1 at 64 bits, halfway: to even.
      {0x1p+53, 10, tenth, 0x1p+53},
      {0x1p+53, 11, tenth, 0x1.0000000000001p+53},
      {largest, 999999999, tenth, largest},
      {inf, -7, tenth, inf},
      {nan, 1, tenth, nan},
  };
  for (const SumRow& row : rows) {
    SCOPED_TRACE(::testing::Message() << std::hexfloat << row.addend << " + " << row.factor);
    EXPECT_PRED2(same, portable_steps::sum_of_product(row.addend, row.factor, row.constant),
                 row.sum);
    if (platform::long_double_is_x87) {
      EXPECT_PRED2(same, long_double_steps::sum_of_product(row.addend, row.factor, row.constant),
                   row.sum);
    }
  }
}

// ---- random operands ----

std::uint64_t next_random(std::uint64_t& state) {  // splitmix64
  std::uint64_t z = (state += 0x9E3779B97F4A7C15U);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
  return z ^ (z >> 31U);
}

// A double of the random significand `bits` and the binade `binade` (a
// subnormal one below -1022), negative when bit 63 is set; only integer
// operations, so the same operands on every platform.
double double_in_binade(std::uint64_t bits, int binade) {
  const std::uint64_t sign = bits & (std::uint64_t{1} << 63);
  const std::uint64_t significand = bits & 0x000FFFFFFFFFFFFF;
  if (binade < -1022)  // a subnormal: the significand shifted down
    return std::bit_cast<double>(sign | (significand | std::uint64_t{1} << 52) >> (-1022 - binade));
  return std::bit_cast<double>(sign | static_cast<std::uint64_t>(binade + 1023) << 52 |
                               significand);
}

// The operands of one sample: families of the whole range (any bits, NaNs and
// infinities among them), moderate values, results near the ends of the range,
// and products next to a point halfway between two doubles, where rounding
// twice differs from rounding once.
struct Operands {
  double x;
  double y;
  double divisor;
  long factor;
  ExtendedConstant constant;
  double addend;
};

// Whole significands X (odd) and Y whose product, of 106 bits, has bit 52 (the
// half unit of 53 bits) set and bits 43 to 51 clear, or bit 52 clear and bits
// 43 to 51 set: the product rounded to 64 bits lies halfway between two
// doubles, where rounding it once would not. Y = T / X modulo 2^53; the cut is
// there when X Y has all 106 bits, about a third of the time.
Operands halfway_operands(std::uint64_t r1, std::uint64_t r2, std::uint64_t r3) {
  const std::uint64_t x = (r1 >> 11) | (std::uint64_t{1} << 52) | 1;
  std::uint64_t inverse = x;  // x^-1 modulo 2^64, by Newton's steps
  for (int i = 0; i < 5; ++i)
    inverse *= 2 - x * inverse;
  const std::uint64_t low = (r2 >> 23) & ((std::uint64_t{1} << 41) - 1);
  const std::uint64_t target = (r2 & 1) != 0
                                   ? (std::uint64_t{1} << 52) + low
                                   : (std::uint64_t{1} << 52) - (std::uint64_t{1} << 41) - low;
  const std::uint64_t mask = (std::uint64_t{1} << 53) - 1;
  const std::uint64_t y = (target * inverse) & mask;
  Operands o{};
  o.x = static_cast<double>(x) * 0x1p-52;
  o.y = static_cast<double>(y) * 0x1p-52;  // where x y < 2^105, the cut falls elsewhere
  o.divisor = double_in_binade(r3, 0);
  return o;
}

Operands random_operands(std::uint64_t& state) {
  const std::uint64_t r1 = next_random(state);
  const std::uint64_t r2 = next_random(state);
  const std::uint64_t r3 = next_random(state);
  const std::uint64_t r4 = next_random(state);
  const auto binade = [](std::uint64_t r, int low, int high) {
    return low + static_cast<int>((r >> 20) % static_cast<std::uint64_t>(high - low + 1));
  };
  Operands o{};
  switch (r4 % 6) {
    case 0:  // any bits
      o.x = std::bit_cast<double>(r1);
      o.y = std::bit_cast<double>(r2);
      o.divisor = std::bit_cast<double>(r3);
      break;
    case 1:  // moderate
      o.x = double_in_binade(r1, binade(r1, -60, 60));
      o.y = double_in_binade(r2, binade(r2, -60, 60));
      o.divisor = double_in_binade(r3, binade(r3, -60, 60));
      break;
    case 2:  // products and quotients near and below the least normal double
      o.x = double_in_binade(r1, binade(r1, -560, -500));
      o.y = double_in_binade(r2, binade(r2, -560, -500));
      o.divisor = double_in_binade(r3, binade(r3, 0, 60));
      break;
    case 3:  // near and beyond the largest double
      o.x = double_in_binade(r1, binade(r1, 500, 530));
      o.y = double_in_binade(r2, binade(r2, 490, 520));
      o.divisor = double_in_binade(r3, binade(r3, -40, 2));
      break;
    case 4: {  // y about h / x, h in [1, 2) halfway between two doubles
      const double h = double_in_binade(r3 & ~(std::uint64_t{1} << 63), 0);
      o.x = double_in_binade(r1 & ~(std::uint64_t{1} << 63), 0);
      o.y = std::bit_cast<double>(std::bit_cast<std::uint64_t>((h + 0x1p-53) / o.x) + (r2 % 5) - 2);
      o.divisor = double_in_binade(r2, binade(r2, -3, 3));
      o.divisor = std::bit_cast<double>(std::bit_cast<std::uint64_t>(o.divisor) & ~0xFFFFFFFFFULL);
      break;
    }
    default:
      o = halfway_operands(r1, r2, r3);
      break;
  }
  o.constant = extended_constant(r4 | std::uint64_t{1} << 63, binade(r4, -120, 40) - 63);
  const auto digits = static_cast<long>(r3 % 2000000000) - 999999999;  // |F| < 10^9
  // Any factor of 32 bits otherwise (a long has no more on Windows).
  o.factor = (r1 & 1) != 0 ? digits : static_cast<long>(static_cast<std::int32_t>(r3 >> 32));
  switch (r2 % 4) {
    case 0:
      o.addend = static_cast<double>(r2 >> binade(r2, 11, 63));  // a whole number
      break;
    case 1:
      o.addend = -static_cast<double>(r2 >> binade(r2, 11, 63));
      break;
    case 2:
      o.addend = o.x;
      break;
    default:  // the product cancelled exactly: -F 2^e
      o.constant = extended_constant(std::uint64_t{1} << 63, binade(r4, -10, 20) - 63);
      o.factor = static_cast<long>(r3 % 100000);
      o.addend = -std::ldexp(static_cast<double>(o.factor), binade(r4, -10, 20));
      break;
  }
  return o;
}

// The results of one form on `count` samples, folded into one digest (FNV-1a
// over their bits, every NaN counted as one): the x87 results' digest is
// written below, so a platform without the x87 unit checks against it too.
struct Results {
  double product;
  double quotient;
  double sum;
};

template <typename Form>
std::uint64_t digest(Form form, int count) {
  std::uint64_t state = 20270102;
  std::uint64_t hash = 0xcbf29ce484222325;
  for (int i = 0; i < count; ++i) {
    const Results r = form(random_operands(state));
    for (const double value : {r.product, r.quotient, r.sum}) {
      const std::uint64_t bits =
          std::isnan(value) ? 0x7FF8000000000000 : std::bit_cast<std::uint64_t>(value);
      hash = (hash ^ bits) * 0x100000001b3;
    }
  }
  return hash;
}

Results portable_results(const Operands& o) {
  return {portable_steps::product(o.x, o.y), portable_steps::product_quotient(o.x, o.y, o.divisor),
          portable_steps::sum_of_product(o.addend, o.factor, o.constant)};
}

Results long_double_results(const Operands& o) {
  return {long_double_steps::product(o.x, o.y),
          long_double_steps::product_quotient(o.x, o.y, o.divisor),
          long_double_steps::sum_of_product(o.addend, o.factor, o.constant)};
}

constexpr int random_samples = 1 << 21;

TEST(ExtendedStepsTest, PortableFormIsTheX87UnitOnRandomOperands) {
  if (!platform::long_double_is_x87)
    GTEST_SKIP() << "no x87 unit: the digest test holds the portable form against its results";
  use_extended_precision();
  std::uint64_t state = 20270102;
  int wrong = 0;
  int rounded_twice = 0;  // samples whose product rounded once to double differs
  for (int i = 0; i < random_samples; ++i) {
    const Operands o = random_operands(state);
    const Results portable = portable_results(o);
    const Results x87 = long_double_results(o);
    if (!same(x87.product, o.x * o.y))
      ++rounded_twice;
    if ((!same(portable.product, x87.product) || !same(portable.quotient, x87.quotient) ||
         !same(portable.sum, x87.sum)) &&
        ++wrong <= 5) {
      ADD_FAILURE() << std::hexfloat << o.x << " " << o.y << " " << o.divisor << " " << o.addend
                    << " " << o.factor << ": " << portable.product << " " << portable.quotient
                    << " " << portable.sum << ", expected " << x87.product << " " << x87.quotient
                    << " " << x87.sum;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(rounded_twice, 10000);
  EXPECT_EQ(digest(long_double_results, random_samples), digest(portable_results, random_samples));
}

TEST(ExtendedStepsTest, PortableFormGivesTheX87ResultsDigest) {
  EXPECT_EQ(digest(portable_results, random_samples), 0x90bb59cedb016137U);
}

}  // namespace
}  // namespace hoshikaze
