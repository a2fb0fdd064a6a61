// wide_number: 256-bit significands in 32-bit limbs, with schoolbook products,
// bit-by-bit division and rounding to double, from integer operations only:
// the same bits on every platform, and slow, for the rare arguments that the
// double-double path cannot decide.
#include "arith/wide_number.hpp"

#include <bit>
#include <cmath>
#include <cstddef>

namespace hoshikaze::wide {
namespace {

constexpr std::uint64_t limb_mask = 0xffffffff;

// Bit i of a little-endian array of limbs.
template <std::size_t N>
bool bit(const std::array<std::uint32_t, N>& limbs, std::int64_t i) {
  return ((limbs[static_cast<std::size_t>(i / limb_bits)] >> (i % limb_bits)) & 1U) != 0;
}

// The index of the highest set bit, -1 for zero.
template <std::size_t N>
std::int64_t top_bit(const std::array<std::uint32_t, N>& limbs) {
  for (std::size_t i = N; i-- > 0;) {
    if (limbs[i] != 0)
      return static_cast<std::int64_t>(i) * limb_bits + 31 - std::countl_zero(limbs[i]);
  }
  return -1;
}

// The bits [first, first + 256) of `wide` as a significand; `inexact` is set
// when a bit below `first` is.
template <std::size_t N>
std::array<std::uint32_t, limb_count> window(const std::array<std::uint32_t, N>& wide,
                                             std::int64_t first, bool& inexact) {
  std::array<std::uint32_t, limb_count> out{};
  for (std::int64_t i = 0; i < first; ++i) {
    if (bit(wide, i)) {
      inexact = true;
      break;
    }
  }
  for (int i = 0; i < significand_bits; ++i) {
    const std::int64_t from = first + i;
    if (from >= 0 && from < static_cast<std::int64_t>(N) * limb_bits && bit(wide, from))
      out[static_cast<std::size_t>(i / limb_bits)] |= 1U << (i % limb_bits);
  }
  return out;
}

// M + offset for |offset| < 2^62, as 9 limbs (a carry may reach bit 256).
std::array<std::uint32_t, limb_count + 1> offset_by(const Number& x, std::int64_t offset) {
  std::array<std::uint32_t, limb_count + 1> out{};
  const bool negative = offset < 0;
  std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(offset + 1)) + 1 : static_cast<std::uint64_t>(offset);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i <= limb_count; ++i) {
    const std::uint64_t limb = i < limb_count ? x.limbs[i] : 0;
    const std::uint64_t part = magnitude & limb_mask;
    magnitude >>= limb_bits;
    if (negative) {  // borrow in `carry`; M is far above |offset|
      const std::uint64_t subtrahend = part + carry;
      carry = limb < subtrahend ? 1 : 0;
      out[i] = static_cast<std::uint32_t>((limb + (carry << limb_bits) - subtrahend) & limb_mask);
    } else {
      const std::uint64_t sum = limb + part + carry;
      out[i] = static_cast<std::uint32_t>(sum & limb_mask);
      carry = sum >> limb_bits;
    }
  }
  return out;
}

}  // namespace

Number from_double(double x) {
  int e = 0;
  const double m = std::frexp(x, &e);  // exact, subnormals too: m in [0.5, 1)
  auto integer = static_cast<std::uint64_t>(std::ldexp(m, 53));  // bit 52 set
  Number out{{}, static_cast<std::int64_t>(e) - 53 - (significand_bits - 53)};
  // M = integer 2^203: its 53 bits in limbs 6 and 7, from bit 11 of limb 6.
  integer <<= 11;
  out.limbs[limb_count - 2] = static_cast<std::uint32_t>(integer & limb_mask);
  out.limbs[limb_count - 1] = static_cast<std::uint32_t>(integer >> limb_bits);
  return out;
}

Number multiply(const Number& x, const Number& y, bool& inexact) {
  std::array<std::uint32_t, 2 * limb_count> product{};
  for (std::size_t i = 0; i < limb_count; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < limb_count; ++j) {
      const std::uint64_t t =
          static_cast<std::uint64_t>(x.limbs[i]) * y.limbs[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(t & limb_mask);
      carry = t >> limb_bits;
    }
    product[i + limb_count] = static_cast<std::uint32_t>(carry);
  }
  const std::int64_t first = top_bit(product) - (significand_bits - 1);  // 254 or 255
  return {window(product, first, inexact), x.exponent + y.exponent + first};
}

Number reciprocal(const Number& x, bool& inexact) {
  // 2^511 / M by restoring division, one quotient bit a step: M is in
  // [2^255, 2^256), so the quotient is in (2^255, 2^256], 2^256 only for M =
  // 2^255, where the answer is exact and a power of two.
  std::array<std::uint32_t, limb_count + 1> remainder{};
  std::array<std::uint32_t, limb_count + 1> quotient{};
  constexpr int numerator_bit = 2 * significand_bits - 1;
  for (int i = numerator_bit; i >= 0; --i) {
    // remainder = 2 remainder + (bit i of 2^511)
    std::uint32_t carry = i == numerator_bit ? 1U : 0U;
    for (std::uint32_t& limb : remainder) {
      const std::uint32_t next = limb >> 31;
      limb = (limb << 1) | carry;
      carry = next;
    }
    // if remainder >= M: remainder -= M, quotient bit i set
    bool at_least = remainder[limb_count] != 0;
    if (!at_least) {
      at_least = true;
      for (std::size_t j = limb_count; j-- > 0;) {
        if (remainder[j] != x.limbs[j]) {
          at_least = remainder[j] > x.limbs[j];
          break;
        }
      }
    }
    if (at_least) {
      std::uint64_t borrow = 0;
      for (std::size_t j = 0; j <= limb_count; ++j) {
        const std::uint64_t subtrahend = (j < limb_count ? x.limbs[j] : 0) + borrow;
        const std::uint64_t limb = remainder[j];
        borrow = limb < subtrahend ? 1 : 0;
        remainder[j] =
            static_cast<std::uint32_t>((limb + (borrow << limb_bits) - subtrahend) & limb_mask);
      }
      if (i < static_cast<int>(quotient.size()) * limb_bits)
        quotient[static_cast<std::size_t>(i / limb_bits)] |= 1U << (i % limb_bits);
    }
  }
  for (const std::uint32_t limb : remainder) {
    if (limb != 0)
      inexact = true;
  }
  const std::int64_t first = top_bit(quotient) - (significand_bits - 1);  // 0 or 1
  return {window(quotient, first, inexact), -x.exponent - numerator_bit + first};
}

double rounded(const Number& x, std::int64_t offset) {
  const std::array<std::uint32_t, limb_count + 1> m = offset_by(x, offset);
  const std::int64_t top = top_bit(m);
  const std::int64_t binary_exponent = top + x.exponent;  // value in [2^this, 2^(this + 1))
  if (binary_exponent >= 1024)
    return HUGE_VAL;
  constexpr std::int64_t least_subnormal_exponent = -1074;
  const std::int64_t last_place = binary_exponent - 52 > least_subnormal_exponent
                                      ? binary_exponent - 52
                                      : least_subnormal_exponent;
  const std::int64_t shift = last_place - x.exponent;  // bits of M below the last place
  if (shift >= top + 2)
    return 0.0;  // below half the least subnormal
  // shift > 0 here: M has 256 bits and a double at most 53.
  std::uint64_t whole = 0;
  for (std::int64_t i = top; i >= shift; --i)
    whole = (whole << 1) | (bit(m, i) ? 1U : 0U);
  const bool half = bit(m, shift - 1);
  bool below_half = false;
  for (std::int64_t i = 0; i < shift - 1 && !below_half; ++i)
    below_half = bit(m, i);
  if (half && (below_half || (whole & 1) != 0))
    whole += 1;  // ties to even
  return std::ldexp(static_cast<double>(whole), static_cast<int>(last_place));
}

}  // namespace hoshikaze::wide
