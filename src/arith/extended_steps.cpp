// The portable form of the extended-precision steps: a finite non-zero value is
// a 64-bit significand (top bit set), a binary exponent and a sign; products
// and quotients are exact in 128-bit integers before their one rounding, sums
// carry a sticky bit for what they shift out.
#include "arith/extended_steps.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

namespace hoshikaze::portable_steps {
namespace {

__extension__ typedef unsigned __int128 Wide;  // NOLINT(modernize-use-using)

constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;

// (-1)^negative significand 2^exponent, significand in [2^63, 2^64).
struct Extended {
  std::uint64_t significand;
  int exponent;
  bool negative;
};

Extended from_double(double x) {  // finite, not zero
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t significand = bits & 0x000FFFFFFFFFFFFF;
  int exponent = -1074;  // a subnormal's
  if (biased != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  const int shift = std::countl_zero(significand);
  return {significand << shift, exponent - shift, (bits >> 63) != 0};
}

Extended from_integer(long n) {  // not zero
  const bool negative = n < 0;
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  const int shift = std::countl_zero(magnitude);
  return {magnitude << shift, -shift, negative};
}

int bit_width(Wide value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  const auto width =
      high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
  return static_cast<int>(width);
}

// Whether a value whose low bits `rest` are cut off, `half` being half a unit
// of what is kept, rounds up from `kept` (to nearest, ties to even).
template <typename Bits>
bool rounds_up(Bits rest, Bits half, std::uint64_t kept) {
  return rest > half || (rest == half && (kept & 1) != 0);
}

// value 2^exponent (value not zero) rounded to a 64-bit significand.
Extended rounded(Wide value, int exponent, bool negative) {
  const int width = bit_width(value);
  if (width <= 64) {
    const int shift = 64 - width;  // below 64: the value is not zero
    return {static_cast<std::uint64_t>(value << shift), exponent - shift, negative};
  }
  const int cut = width - 64;
  auto kept = static_cast<std::uint64_t>(value >> cut);
  const Wide rest = value & ((Wide{1} << cut) - 1);
  if (rounds_up(rest, Wide{1} << (cut - 1), kept) && ++kept == 0) {
    kept = top_bit;  // all ones rounded up to the next power of two
    ++exponent;
  }
  return {kept, exponent + cut, negative};
}

Extended times(const Extended& x, const Extended& y) {
  return rounded(Wide{x.significand} * y.significand, x.exponent + y.exponent,
                 x.negative != y.negative);
}

// x / y: the quotient of the significands, scaled to 64 bits, is exact with
// its remainder, which alone decides the rounding (twice the remainder against
// the divisor).
Extended divided(const Extended& x, const Extended& y) {
  const int scale = x.significand < y.significand ? 64 : 63;
  const Wide numerator = Wide{x.significand} << scale;
  auto quotient = static_cast<std::uint64_t>(numerator / y.significand);
  const auto remainder = static_cast<std::uint64_t>(numerator % y.significand);
  int exponent = x.exponent - y.exponent - scale;
  if (rounds_up(Wide{remainder} << 1, Wide{y.significand}, quotient) && ++quotient == 0) {
    quotient = top_bit;
    ++exponent;
  }
  return {quotient, exponent, x.negative != y.negative};
}

// x + y, or nothing for an exact zero (which is +0). The larger one's
// significand goes to bits 62 to 125, the other's shifted right beside it;
// what that shifts out leaves a sticky 1 in bit 0, which rounds as the lost
// bits would: the rounding cuts at bit 60 or above whenever bits are lost.
bool added(const Extended& x, const Extended& y, Extended& sum) {
  const bool x_larger = x.exponent >= y.exponent;
  const Extended& large = x_larger ? x : y;
  const Extended& small = x_larger ? y : x;
  const int distance = large.exponent - small.exponent;
  const Wide large_bits = Wide{large.significand} << 62;
  Wide small_bits = 1;  // all shifted out
  if (distance < 126) {
    const Wide unshifted = Wide{small.significand} << 62;
    small_bits = unshifted >> distance;
    if ((unshifted & ((Wide{1} << distance) - 1)) != 0)
      small_bits |= 1;
  }
  const int exponent = large.exponent - 62;
  if (large.negative == small.negative) {
    sum = rounded(large_bits + small_bits, exponent, large.negative);
    return true;
  }
  if (large_bits == small_bits)
    return false;
  if (large_bits > small_bits)
    sum = rounded(large_bits - small_bits, exponent, large.negative);
  else  // equal exponents, the other significand larger
    sum = rounded(small_bits - large_bits, exponent, small.negative);
  return true;
}

// The double nearest the value (ties to even), rounded once also where it is
// subnormal; inf beyond the largest double.
double to_double(const Extended& value) {
  const std::uint64_t sign = value.negative ? top_bit : 0;
  const int binade = value.exponent + 63;  // 2^binade <= |value| < 2^(binade + 1)
  if (binade > 1023)
    return std::bit_cast<double>(sign | 0x7FF0000000000000);
  // 11 bits cut for a normal double, more for a subnormal one; past 64 the
  // value is below half the least subnormal and rounds to zero.
  const int cut = binade >= -1022 ? 11 : 11 + (-1022 - binade);
  if (cut > 64)
    return std::bit_cast<double>(sign);
  std::uint64_t kept = 0;
  std::uint64_t rest = value.significand;
  if (cut < 64) {
    kept = value.significand >> cut;
    rest = value.significand & ((std::uint64_t{1} << cut) - 1);
  }
  if (rounds_up(rest, std::uint64_t{1} << (cut - 1), kept))
    ++kept;  // may carry into the next binade, or to inf, through the exponent field
  if (binade < -1022)
    return std::bit_cast<double>(sign | kept);  // a carry to 2^52 is the least normal double
  const int below_biased = binade + 1022;       // the exponent field less 1: kept holds bit 52
  return std::bit_cast<double>(sign | ((static_cast<std::uint64_t>(below_biased) << 52) + kept));
}

bool is_finite_non_zero(double x) {
  return std::isfinite(x) && x != 0.0;
}

}  // namespace

double product(double x, double y) {
  if (!is_finite_non_zero(x) || !is_finite_non_zero(y))
    return x * y;  // exact: a zero, an infinity or NaN
  return to_double(times(from_double(x), from_double(y)));
}

double product_quotient(double x, double y, double divisor) {
  if (!is_finite_non_zero(x) || !is_finite_non_zero(y))
    return x * y / divisor;  // a zero, an infinity or NaN, divided exactly
  const Extended numerator = times(from_double(x), from_double(y));
  if (!is_finite_non_zero(divisor))  // a finite numerator over 0, an infinity or NaN
    return (numerator.negative ? -1.0 : 1.0) / divisor;
  return to_double(divided(numerator, from_double(divisor)));
}

double sum_of_product(double addend, long factor, const ExtendedConstant& constant) {
  if (factor == 0 || !std::isfinite(addend))
    return addend + static_cast<double>(factor);  // addend + 0, or an infinity or NaN
  const Extended term =
      times(from_integer(factor), {constant.significand, constant.exponent, false});
  if (addend == 0.0)
    return to_double(term);
  Extended sum{};
  if (!added(from_double(addend), term, sum))
    return 0.0;
  return to_double(sum);
}

}  // namespace hoshikaze::portable_steps
