// "^" and "pow" against MPFR's correctly rounded pow (nearest, ties to even,
// subnormals rounded once) over the whole double range: random operands in
// families that reach every path of the powers, each family counted apart.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "arith/power.hpp"
#include "power_classes.hpp"
#include "power_operands.hpp"

namespace hoshikaze {
namespace {

// a^b correctly rounded to double by MPFR: 53 bits, and the exponent range of
// double so that subnormal results are rounded at their own last place.
double reference_power(double a, double b) {
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  mpfr_t base;
  mpfr_t exponent;
  mpfr_t value;
  mpfr_inits2(53, base, exponent, value, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(base, a, MPFR_RNDN);
  mpfr_set_d(exponent, b, MPFR_RNDN);
  int inexact = mpfr_pow(value, base, exponent, MPFR_RNDN);
  inexact = mpfr_subnormalize(value, inexact, MPFR_RNDN);
  static_cast<void>(inexact);
  const double result = mpfr_get_d(value, MPFR_RNDN);
  mpfr_clears(base, exponent, value, static_cast<mpfr_ptr>(nullptr));
  return result;
}

using power_operands::case_count;
using power_operands::Random;
using power_operands::random_magnitude;
using power_operands::same_double;
using power_operands::uniform;

// Operands per family: HOSHIKAZE_POWER_CASES, by default 100,000.
constexpr long usual_case_count = 100000;

double with_random_sign(Random& random, double x) {
  return (random() & 1) != 0 ? -x : x;
}

// An exponent that takes a > 0 to about 2^t.
double exponent_for(double a, double t) {
  return t / std::log2(a);
}

// 1 +- m 2^-k: a base next to 1, where huge exponents give finite powers.
double near_one(Random& random) {
  const double offset = random_magnitude(random, -53, -8);
  return (random() & 1) != 0 ? 1.0 + offset : 1.0 - offset / 2;
}

// An odd whole number of at most `bits` bits.
double odd_whole(Random& random, int bits) {
  return static_cast<double>((random() >> (64 - bits)) | 1);
}

struct Operands {
  double base;
  double exponent;
};

// Powers whose exact value is a double or lies halfway between two: r^n with r
// = q 2^e (q odd, few bits) for a whole n, and (r^(2^k))^(n/2^k) for a
// fractional exponent, r^(2^k) exact.
Operands exact_or_halfway(Random& random) {
  const int k = static_cast<int>(random() % 6);  // 0: a whole exponent
  const int root_bits = 53 >> k;                 // r^(2^k) stays exact
  const int q_bits = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(root_bits));
  const double q = odd_whole(random, q_bits);
  const int max_n = static_cast<int>(54.0 / std::log2(q + 1.0)) + 2;  // up to just past 54 bits
  const auto n = static_cast<double>(1 + random() % static_cast<std::uint64_t>(max_n));
  // The scale so that the power lands anywhere from subnormal to near overflow.
  const double target = uniform(random, -1080.0, 1024.0);
  const int e = static_cast<int>(std::floor(target / n - std::log2(q)));
  const double r = std::ldexp(q, e);
  double a = r;
  for (int i = 0; i < k; ++i)
    a *= a;  // exact: q^(2^k) has at most 53 bits
  if (!(a >= std::numeric_limits<double>::min() && a <= std::numeric_limits<double>::max()))
    return {r, n};  // r^(2^k) out of range or not exact
  const double b = std::ldexp((random() & 1) != 0 ? n : -n, -k);
  return {(k == 0 && (random() & 1) != 0) ? -a : a, b};
}

struct Family {
  const char* name;
  std::function<Operands(Random&)> draw;
};

const std::vector<Family>& families() {
  static const std::vector<Family> list = {
      {"any operands, whole range",
       [](Random& r) {
         return Operands{with_random_sign(r, random_magnitude(r, -1074, 1023)),
                         with_random_sign(r, random_magnitude(r, -1074, 1023))};
       }},
      {"fractional exponent, finite result",
       [](Random& r) {
         const double a = random_magnitude(r, -1074, 1023);
         return Operands{a, exponent_for(a, uniform(r, -1070.0, 1023.0))};
       }},
      {"small exponent",
       [](Random& r) {
         return Operands{random_magnitude(r, -1074, 1023),
                         with_random_sign(r, random_magnitude(r, -60, 0))};
       }},
      {"result near overflow",
       [](Random& r) {
         const double a = random_magnitude(r, -1074, 1023);
         return Operands{a, exponent_for(a, uniform(r, 1022.0, 1024.05))};
       }},
      {"result subnormal or near underflow",
       [](Random& r) {
         const double a = random_magnitude(r, -1074, 1023);
         return Operands{a, exponent_for(a, uniform(r, -1076.0, -1020.0))};
       }},
      {"base next to 1, large exponent",
       [](Random& r) {
         const double a = near_one(r);
         return Operands{a, with_random_sign(r, exponent_for(a, uniform(r, -1000.0, 1000.0)))};
       }},
      {"whole exponent up to 64, either sign of base",
       [](Random& r) {
         const double n = static_cast<double>(r() % 129) - 64.0;
         return Operands{with_random_sign(r, random_magnitude(r, -40, 40)), n};
       }},
      {"whole exponent, finite result",
       [](Random& r) {
         const double a = with_random_sign(r, random_magnitude(r, -1074, 1023));
         return Operands{a, std::round(exponent_for(std::fabs(a), uniform(r, -1076.0, 1024.0)))};
       }},
      {"whole exponent near 2^31",
       [](Random& r) {
         const double n = with_random_sign(r, std::floor(uniform(r, 0x1p30, 0x1p31 + 1.0)));
         const double t = uniform(r, -1000.0, 1000.0);
         return Operands{with_random_sign(r, std::exp2(t / n)), n};
       }},
      {"whole exponent 2^31 to 2^70",
       [](Random& r) {
         const double n = with_random_sign(r, std::floor(std::exp2(uniform(r, 31.0, 70.0))));
         return Operands{with_random_sign(r, near_one(r)), n};
       }},
      {"exact or halfway", exact_or_halfway},
  };
  return list;
}

// Each phase from which "^" can start (the quick one is "^" itself), so that
// the rarely reached later phases, the last one's second level and the guess
// that stands where no phase decides are held against the reference on their
// own.
TEST(PowerReferenceTest, EveryFamilyIsCorrectlyRoundedFromEveryPhase) {
  const struct {
    const char* name;
    PowerPhase first;
    long share;  // of the operands, the later (slower) phases taking fewer
  } phases[] = {{"", PowerPhase::quick, 1},
                {" (from double-double)", PowerPhase::double_double, 4},
                {" (last phase alone)", PowerPhase::last, 20},
                {" (last phase at 768 bits)", PowerPhase::last_second_level, 40},
                {" (last resort's guess)", PowerPhase::guess, 20}};
  std::string summary = "family: checked, wrong\n";
  for (const auto& phase : phases) {
    const long count = case_count(usual_case_count) / phase.share;
    for (const Family& family : families()) {
      Random random(20261225);
      long wrong = 0;
      for (long i = 0; i < count; ++i) {
        const Operands o = family.draw(random);
        const double got = power_from(phase.first, o.base, o.exponent);
        const double want = reference_power(o.base, o.exponent);
        if (!same_double(got, want)) {
          if (++wrong <= 5)
            ADD_FAILURE() << family.name << phase.name << ": " << std::hexfloat << o.base << " ^ "
                          << o.exponent << " gives " << got << ", correctly rounded " << want;
        }
      }
      summary += std::string(family.name) + phase.name + ": " + std::to_string(count) + ", " +
                 std::to_string(wrong) + "\n";
    }
  }
  std::fputs(summary.c_str(), stdout);
}

// The table of every class of base against every class of exponent, which the
// unit tests hold every phase to, is MPFR's.
TEST(PowerReferenceTest, TableOfClassesIsCorrectlyRounded) {
  for (const power_classes::Row& row : power_classes::rows) {
    for (std::size_t i = 0; i < power_classes::bases.size(); ++i) {
      const double a = power_classes::bases[i];
      EXPECT_TRUE(same_double(row.powers[i], reference_power(a, row.exponent)))
          << std::hexfloat << a << " ^ " << row.exponent << ": the table has " << row.powers[i]
          << ", correctly rounded " << reference_power(a, row.exponent);
    }
  }
}

}  // namespace
}  // namespace hoshikaze
