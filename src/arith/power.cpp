// power: "^" and "pow". A whole exponent goes by binary powering in three
// phases, each answering only when its error bound settles the rounding: doubles
// with double-double steps for small exponents, scaled double-double, and 256-bit integers for the
// rare rest. A fractional one goes to power_of_positive.
#include "arith/power.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "arith/double_double.hpp"
#include "arith/power_of_positive.hpp"
#include "arith/quick_exp_log.hpp"
#include "arith/scaled_double_double.hpp"
#include "arith/wide_number.hpp"

namespace hoshikaze {
namespace {

using scaled::Scaled;

constexpr double max_whole_exponent = 2147483648.0;  // 2^31: exponents stay far inside int64

// From here on |b ln a| >= 2^11 for every positive double a other than 1 (the
// nearest to 1, 1 - 2^-53, has |ln a| > 2^-53), far beyond where e^x overflows
// or vanishes; below it b ln a stays inside the range of the exact product.
// Every such b is even, so that (-1)^b is 1.
constexpr double overwhelming_exponent = 0x1p64;

// ---- the quick phase, in doubles, for 1 <= n <= 64 ----
//
// Binary powering of m as hi + lo (|lo| <= u |hi|, u = 2^-53): a square by
// exact_square(x_hi) + 2 x_hi x_lo, a product by two_product(x_hi, y_hi) +
// (x_hi y_lo + x_lo y_hi), the low parts' sum then split exactly with the high
// part (fast_two_sum). Each is within 8u^2 = 2^-103 of the exact product of its
// operands: x_lo y_lo left out (u^2 of it), the small products round by u^2
// each, their sum by 2u^2 and its sum with the exact product's low part by 3u^2.
// The powering multiplies n copies of m in a tree whose shared nodes carry the
// same rounding: the result is m^n times at most n - 1 factors (1 + d), |d| <=
// 2^-103, so within 1.0001 (n - 1) 2^-103 of it. The reciprocal 1/y = q_hi +
// q_lo with q_hi = 1/y_hi and the remainder 1 - q_hi y formed with the exact
// product q_hi y_hi (1 less its high part is exact by Sterbenz's lemma), then
// multiplied by q_hi (which is within u of 1/y_hi, the remainder below 4u):
// within 2^-100 of 1/y. In all within (n + 7) 2^-103; taken:
// (n + 8) 2^-102, a margin of 2.
constexpr std::uint64_t quick_whole_limit = 64;
constexpr std::uint64_t significand_mask = 0x000fffffffffffff;
constexpr std::uint64_t half_exponent_bits = 0x3fe0000000000000;  // [0.5, 1)
constexpr int double_bias = 1023;

quick::Sum square_of(quick::Sum x) {
  const quick::Sum p = quick::exact_square(x.hi);
  return quick::fast_two_sum(p.hi, p.lo + 2.0 * (x.hi * x.lo));
}

quick::Sum product_of(quick::Sum x, quick::Sum y) {
  const quick::Sum p = quick::two_product(x.hi, y.hi);
  return quick::fast_two_sum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

bool quick_whole_power(double a, std::uint64_t n, bool reciprocal, double& result) {
  // a, 1/a and a^2 are single IEEE operations, correctly rounded (subnormal and
  // infinite results too); a^2 is the commonest power of all.
  if (n == 1) {
    result = reciprocal ? 1.0 / a : a;
    return true;
  }
  if (n == 2 && !reciprocal) {
    result = a * a;
    return true;
  }
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const auto biased = static_cast<int>(bits >> 52);  // a > 0: no sign bit
  if (n > quick_whole_limit || biased == 0)
    return false;  // a subnormal base goes the accurate way
  // a = m 2^e, m in [0.5, 1): m^n in (2^-64, 1], its reciprocal in [1, 2^64).
  const auto m = std::bit_cast<double>((bits & significand_mask) | half_exponent_bits);
  const int e = biased - (double_bias - 1);
  quick::Sum square{m, 0.0};
  std::uint64_t count = n;
  for (; (count & 1) == 0; count >>= 1)  // n >= 1: the lowest bit set comes
    square = square_of(square);
  quick::Sum y = square;
  for (count >>= 1; count != 0; count >>= 1) {
    square = square_of(square);
    if ((count & 1) != 0)
      y = product_of(y, square);
  }
  if (reciprocal) {
    const double q = 1.0 / y.hi;
    const quick::Sum p = quick::two_product(q, y.hi);
    y = {q, (((1.0 - p.hi) - p.lo) - q * y.lo) * q};
  }
  const double bound = static_cast<double>(n + 8) * 0x1p-102 * y.hi;
  double high = 0.0;
  if (!quick::rounds_surely(y.hi, y.lo, bound, high))
    return false;
  // The scaling by 2^(e n) is exact and keeps the rounding where the result is
  // normal, and overflows to infinity as the rounding would.
  const std::int64_t scale =
      static_cast<std::int64_t>(reciprocal ? -e : e) * static_cast<std::int64_t>(n);
  if (scale < -1022 || scale > 1023)
    return false;
  const auto power_of_two =
      std::bit_cast<double>(static_cast<std::uint64_t>(scale + double_bias) << 52);
  result = high * power_of_two;
  // Strictly above the least normal: a product that rounded up to it may have
  // come from the subnormal range, where the rounding is coarser.
  return result > std::numeric_limits<double>::min();
}

// ---- double-double ----

// Binary powering in double-double: each product has a relative error of at
// most 4 2^-106 (the partial products and the neglected lo * lo), and, counted
// as for the quick phase, a^n is within (n - 1) 2^-104 (1 + 2^-70) of itself;
// the reciprocal adds at most 2^-102. Taken: (n + 4) 2^-103, a margin of 2.
bool double_double_whole_power(double a, std::uint64_t n, bool reciprocal, double& result) {
  Scaled value{{1.0, 0.0}, 0};
  Scaled square = scaled::normalized({a, 0.0}, 0);
  for (std::uint64_t count = n;;) {
    if ((count & 1) != 0)
      value = scaled::multiply(value, square);
    count >>= 1;
    if (count == 0)
      break;
    square = scaled::multiply(square, square);
  }
  if (reciprocal) {
    value =
        scaled::normalized(double_double::divide({1.0, 0.0}, value.significand), -value.exponent);
  }
  return scaled::rounds_surely(value, static_cast<double>(n + 4) * 0x1p-103, result);
}

// ---- 256 bits ----
//
// Each truncated product is low by less than 2^-255 of itself, so the computed
// C lies in (a^n (1 - 2^-255)^(n - 1), a^n]: a^n is in [C, C + 2n) in units of
// C's last place. Its reciprocal Q (truncated) then brackets a^-n within
// [Q - 4n, Q + 1). Where no bit was ever dropped, the value is exact and its
// rounding (ties to even) is decided outright. With `guess_only` the bracket
// counts as undecided, so that the tests reach the guess.
double wide_whole_power(double a, std::uint64_t n, bool reciprocal, bool guess_only) {
  bool inexact = false;
  wide::Number value = wide::from_double(1.0);
  wide::Number square = wide::from_double(a);
  for (std::uint64_t count = n;;) {
    if ((count & 1) != 0)
      value = wide::multiply(value, square, inexact);
    count >>= 1;
    if (count == 0)
      break;
    square = wide::multiply(square, square, inexact);
  }
  const auto units = static_cast<std::int64_t>(n);
  std::int64_t below = 0;
  std::int64_t above = inexact ? 2 * units : 0;
  if (reciprocal) {
    below = inexact ? -4 * units : 0;
    value = wide::reciprocal(value, inexact);
    above = inexact ? 1 : 0;
  }
  const double low = wide::rounded(value, below);
  if (!guess_only && low == wide::rounded(value, above))
    return low;
  // The two ends round apart only if the power lies within about 2^-220 of a
  // point halfway between two doubles, which no whole power is known to do;
  // the middle of the bracket is the best guess then.
  return wide::rounded(value, (below + above) / 2);
}

// a^n for a positive finite a and 1 <= n <= 2^31, or a^-n, from phase `first` on.
double whole_power(PowerPhase first, double a, std::uint64_t n, bool reciprocal) {
  double result = 0.0;
  if (first == PowerPhase::quick && quick_whole_power(a, n, reciprocal, result))
    return result;
  if ((first == PowerPhase::quick || first == PowerPhase::double_double) &&
      double_double_whole_power(a, n, reciprocal, result))
    return result;
  return wide_whole_power(a, n, reciprocal, first == PowerPhase::guess);
}

// a^b for a > 0 by e^(b ln a), from phase `first` on.
double fractional_power(PowerPhase first, double a, double b) {
  switch (first) {
    case PowerPhase::quick:
      return power_of_positive(a, b);
    case PowerPhase::double_double:
      return accurate::power_of_positive(a, b);
    case PowerPhase::last:
      break;
    case PowerPhase::last_second_level:
      return last_phase::power_of_positive_at_second_level(a, b);
    case PowerPhase::guess:
      return guess::power_of_positive(a, b);
  }
  return last_phase::power_of_positive(a, b);
}

double signed_whole_power(PowerPhase first, double a, double b) {
  const bool negative = a < 0 && std::fmod(b, 2.0) != 0;  // 2^53 and above are even
  double magnitude = 1.0;
  if (std::fabs(b) <= max_whole_exponent) {
    if (b != 0) {
      magnitude = whole_power(first, std::fabs(a), static_cast<std::uint64_t>(std::fabs(b)), b < 0);
    }
  } else if (std::fabs(b) >= overwhelming_exponent) {
    // |a| = 1 is a = -1 here (a base of 1 is settled before), whose power is 1.
    const bool grows = (std::fabs(a) > 1.0) == (b > 0);
    magnitude = std::fabs(a) == 1.0 ? 1.0 : (grows ? HUGE_VAL : 0.0);
  } else {
    magnitude = fractional_power(first, std::fabs(a), b);
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace

double power_from(PowerPhase first, double a, double b) {
  if (a == 0.0 || !std::isfinite(a) || !std::isfinite(b) || a == 1.0) {
    return std::pow(a, b);  // the exact special values of C's pow
  }
  if (b == std::floor(b))
    return signed_whole_power(first, a, b);
  if (a < 0)
    return std::numeric_limits<double>::quiet_NaN();  // no real power of a fractional exponent
  return fractional_power(first, a, b);
}

double power(double a, double b) {
  return power_from(PowerPhase::quick, a, b);
}

}  // namespace hoshikaze
