// The elementary functions against MPFR, an independent correctly rounded
// reference: the last phase alone on arguments from the whole double range, and
// the functions as the calculator calls them on a sweep of every binade of
// both signs and on a table of edge rows. Built only where MPFR is installed
// (not for Windows); the counts are printed per function.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

#include "arith/elementary.hpp"
#include "arith/elementary_last_phase.hpp"

namespace hoshikaze {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double largest = std::numeric_limits<double>::max();
constexpr double least_subnormal = std::numeric_limits<double>::denorm_min();
constexpr double least_normal = std::numeric_limits<double>::min();

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

enum class Domain { all, positive, unit };  // every x, x > 0, |x| <= 1

struct Function {
  std::string_view name;
  double (*compute)(double);                                   // as the calculator calls it
  double (*last_phase)(double, elementary_last_phase::Level);  // the last phase alone
  MpfrFunction reference;
  Domain domain;
};

const Function functions[] = {
    {"sin", sine, elementary_last_phase::sine, mpfr_sin, Domain::all},
    {"cos", cosine, elementary_last_phase::cosine, mpfr_cos, Domain::all},
    {"tan", tangent, elementary_last_phase::tangent, mpfr_tan, Domain::all},
    {"exp", exponential, elementary_last_phase::exponential, mpfr_exp, Domain::all},
    {"log", natural_log, elementary_last_phase::natural_log, mpfr_log, Domain::positive},
    {"log10", common_log, elementary_last_phase::common_log, mpfr_log10, Domain::positive},
    {"asin", arc_sine, elementary_last_phase::arc_sine, mpfr_asin, Domain::unit},
    {"acos", arc_cosine, elementary_last_phase::arc_cosine, mpfr_acos, Domain::unit},
    {"atan", arc_tangent, elementary_last_phase::arc_tangent, mpfr_atan, Domain::all},
};

bool in_domain(const Function& f, double x) {
  switch (f.domain) {
    case Domain::positive:
      return x > 0;
    case Domain::unit:
      return std::fabs(x) <= 1;
    case Domain::all:
      break;
  }
  return std::isfinite(x);
}

// f(x) correctly rounded to double, nearest with ties to even, subnormals and
// overflow as IEEE arithmetic has them.
double reference(const Function& f, double x) {
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  mpfr_t argument;
  mpfr_t value;
  mpfr_init2(argument, 53);
  mpfr_init2(value, 53);
  mpfr_set_d(argument, x, MPFR_RNDN);
  const int ternary = f.reference(value, argument, MPFR_RNDN);
  mpfr_subnormalize(value, ternary, MPFR_RNDN);
  const double result = mpfr_get_d(value, MPFR_RNDN);
  mpfr_clear(argument);
  mpfr_clear(value);
  return result;
}

bool same(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Compares compute(x) with the reference on every x given that lies in the
// function's domain; reports the first few misses and returns how many there
// were.
long count_wrong(const Function& f, const std::function<double(double)>& compute,
                 const std::vector<double>& xs, long& checked) {
  long wrong = 0;
  for (const double x : xs) {
    if (!in_domain(f, x))
      continue;
    ++checked;
    const double got = compute(x);
    const double want = reference(f, x);
    if (!same(got, want)) {
      if (++wrong <= 5)
        ADD_FAILURE() << f.name << "(" << std::hexfloat << x << ") gives " << got << ", not "
                      << want;
    }
  }
  return wrong;
}

void report(std::string_view what, const Function& f, long checked, long wrong) {
  std::printf("%.*s %.*s: %ld checked, %ld wrong\n", static_cast<int>(what.size()), what.data(),
              static_cast<int>(f.name.size()), f.name.data(), checked, wrong);
}

// A double from random bits, made to lie in the function's domain: any finite
// double, its magnitude for ln and log10, and for asin and acos a double of
// [-1, 1] with its binary exponent drawn evenly.
double random_argument(std::mt19937_64& random, const Function& f) {
  for (;;) {
    const auto x = std::bit_cast<double>(random());
    if (!std::isfinite(x) || x == 0)
      continue;
    if (f.domain == Domain::positive)
      return std::fabs(x);
    if (f.domain == Domain::unit) {
      const double significand = 1.0 + std::ldexp(static_cast<double>(random() >> 12), -52);
      const int exponent = -static_cast<int>(random() % 1075);
      const double magnitude = std::fmin(std::ldexp(significand, exponent - 1), 1.0);
      return std::copysign(magnitude, x);
    }
    return x;
  }
}

// Intervals where a function's result changes form: exp's subnormal results
// and its overflow, the subnormal arguments of the logarithms.
struct Interval {
  std::string_view name;
  double low;
  double high;
};

const Interval intervals[] = {
    {"exp", -745.2, -707.0},   {"exp", 707.0, 709.9}, {"log", 0.0, 0x1p-1022},
    {"log10", 0.0, 0x1p-1022}, {"acos", -1.0, -0.99}, {"asin", 0.99, 1.0},
};

// Random arguments of every size, and some of ordinary size where the phases
// before the last one answer: the last phase must be right on all of them,
// from either of its levels.
TEST(ElementaryReferenceTest, LastPhaseIsCorrectlyRoundedEverywhere) {
  for (const Function& f : functions) {
    std::mt19937_64 random(20261225);
    std::vector<double> xs;
    xs.reserve(6000);
    for (int i = 0; i < 4000; ++i)
      xs.push_back(random_argument(random, f));
    for (int i = 0; i < 2000; ++i) {
      const double ordinary = std::ldexp(static_cast<double>(random() >> 11), -53) * 8.0 - 4.0;
      xs.push_back(f.domain == Domain::positive ? std::fabs(ordinary) * 100.0
                   : f.domain == Domain::unit   ? ordinary / 4.0
                                                : ordinary * 10.0);
    }
    for (const Interval& interval : intervals) {
      if (interval.name != f.name)
        continue;
      std::uniform_real_distribution<double> within(interval.low, interval.high);
      for (int i = 0; i < 1000; ++i)
        xs.push_back(within(random));
    }
    // From each level: 384 bits (then 768 where that cannot decide), and 768
    // bits alone, as where 384 cannot decide.
    const struct {
      const char* name;
      elementary_last_phase::Level start;
    } levels[] = {{"last phase", elementary_last_phase::Level::first},
                  {"last phase at 768 bits", elementary_last_phase::Level::second}};
    for (const auto& level : levels) {
      long checked = 0;
      const long wrong = count_wrong(
          f, [&](double x) { return f.last_phase(x, level.start); }, xs, checked);
      report(level.name, f, checked, wrong);
      EXPECT_EQ(wrong, 0) << f.name << ", " << level.name;
    }
  }
}

// Every binade from the least subnormal to the largest double, of both signs:
// its first and last double and random ones between.
std::vector<double> sweep_arguments() {
  std::mt19937_64 random(1);
  std::vector<double> xs;
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double first = std::ldexp(1.0, exponent);
    const double last = exponent == 1023 ? largest : std::nextafter(2.0 * first, 0.0);
    std::vector<double> binade = {first, last};
    for (int i = 0; i < 14; ++i) {
      const std::uint64_t significand = random() >> 12;
      binade.push_back(
          exponent < -1022
              ? std::ldexp(1.0 + std::ldexp(static_cast<double>(significand), -52), exponent)
              : std::bit_cast<double>((static_cast<std::uint64_t>(exponent + 1023) << 52) |
                                      significand));
    }
    for (const double x : binade) {
      xs.push_back(x);
      xs.push_back(-x);
    }
  }
  return xs;
}

TEST(ElementaryReferenceTest, SweepOfTheWholeRangeIsCorrectlyRounded) {
  const std::vector<double> xs = sweep_arguments();
  for (const Function& f : functions) {
    long checked = 0;
    const long wrong = count_wrong(f, f.compute, xs, checked);
    report("sweep", f, checked, wrong);
    EXPECT_EQ(wrong, 0) << f.name;
  }
}

// The edges of the range and of the phases: each row and the three doubles on
// either side of it.
struct EdgeRow {
  std::string_view name;  // a function, or "*" for every function
  double x;
  std::string_view what;
};

const EdgeRow edge_rows[] = {
    {"*", least_subnormal, "least subnormal"},
    {"*", std::nextafter(least_normal, 0.0), "largest subnormal"},
    {"*", least_normal, "least normal"},
    {"*", largest, "largest double"},
    {"*", 1.0, "one"},
    {"*", 0.5, "one half"},
    {"*", 0x1p-26, "where sin and asin become x"},
    {"*", 0x1p-27, "where cos becomes 1, tan and atan x"},
    {"*", 0x1p20, "end of the moderate reduction and of the quick trig phase"},
    {"*", 0x1.921fb54442d18p+0, "nearest double to pi/2"},
    {"*", 0x1.921fb54442d18p+1, "nearest double to pi"},
    {"*", 0x1.6a09e667f3bcdp-1, "sqrt(1/2)"},
    {"sin", 0x1.6ac5b262ca1ffp+849, "a double very near a multiple of pi/2"},
    {"cos", 0x1.6ac5b262ca1ffp+849, "a double very near a multiple of pi/2"},
    {"tan", 0x1.6ac5b262ca1ffp+849, "a double very near a multiple of pi/2"},
    {"sin", 0x1.921fb54442d18p+2, "2 pi"},
    {"tan", 0x1.921fb54442d18p+0, "pi/2: the largest tangent of a small argument"},
    {"exp", 0x1.62e42fefa39efp+9, "largest argument with a finite e^x"},
    {"exp", 0x1.62e42fefa39f0p+9, "first argument that overflows"},
    {"exp", -0x1.6232bdd7abcd2p+9, "where e^x becomes subnormal"},
    {"exp", -0x1.74385446d71c3p+9, "e^x next to the least subnormal"},
    {"exp", -0x1.74910d52d3051p+9, "e^x next to half the least subnormal"},
    {"exp", -0x1.74910d52d3052p+9, "e^x just below half the least subnormal"},
    {"exp", 708.0, "end of the quick exp phase"},
    {"exp", -708.0, "end of the quick exp phase, below"},
    {"exp", 709.8, "the double-double path's overflow bound"},
    {"exp", -745.2, "the double-double path's underflow bound"},
    {"exp", 0x1p-53, "e^x just above a halfway point"},
    {"exp", -0x1p-54, "e^x just below a halfway point"},
    {"log", 0x1.0000000000001p+0, "next double above one"},
    {"log", 0x1.fffffffffffffp-1, "next double below one"},
    {"log10", 1e22, "largest exact power of ten"},
    {"log10", 1e-300, "a small power of ten"},
    {"asin", 0x1.fffffffffffffp-1, "next double below one"},
    {"acos", -0x1.fffffffffffffp-1, "next double above minus one"},
    {"acos", 0x1p-54, "acos next to pi/2"},
    {"atan", 0x1p60, "where atan x becomes pi/2 - 1/x"},
    {"atan", 0x1p53, "atan next to pi/2"},
};

TEST(ElementaryReferenceTest, EdgeRowsAreCorrectlyRounded) {
  for (const Function& f : functions) {
    std::vector<double> xs;
    for (const EdgeRow& row : edge_rows) {
      if (row.name != "*" && row.name != f.name)
        continue;
      for (const double sign : {1.0, -1.0}) {
        double x = sign * row.x;
        for (int i = 0; i < 3; ++i)
          x = std::nextafter(x, -inf);
        for (int i = 0; i < 7; ++i, x = std::nextafter(x, inf))
          xs.push_back(x);
      }
    }
    long checked = 0;
    const long wrong = count_wrong(f, f.compute, xs, checked);
    report("edge rows", f, checked, wrong);
    EXPECT_EQ(wrong, 0) << f.name;
  }
}

}  // namespace
}  // namespace hoshikaze
