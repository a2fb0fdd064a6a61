// multi_precision: binary floating-point numbers of 64 N bits built from
// integer arithmetic alone, for the last phase of the elementary functions and
// of the powers, where double-double is too close to a halfway point to decide.
// Slow (microseconds), exact in its error bounds, the same on every platform.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace hoshikaze::multi_precision {

// The two precisions of the last phase: 384 bits, and 768 bits for the case
// where 384 cannot decide (no argument is known to need it).
constexpr std::size_t first_level = 6;
constexpr std::size_t second_level = 12;

// The bits of a Number<N>.
template <std::size_t N>
constexpr std::int64_t bits_of = 64 * static_cast<std::int64_t>(N);

__extension__ typedef unsigned __int128 Product;  // NOLINT(modernize-use-using)

// sign 0.limbs x 2^exponent with limbs[0] >= 2^63 (most significant first), or
// zero with all limbs 0. Every operation below truncates its exact result to
// 64 N bits, a relative error below 2^(1 - 64 N), unless it says otherwise.
template <std::size_t N>
struct Number {
  std::array<std::uint64_t, N> limbs{};
  std::int64_t exponent = 0;
  bool negative = false;

  [[nodiscard]] bool is_zero() const { return limbs[0] == 0; }
};

namespace detail {

inline int leading_zeros(std::uint64_t x) {  // x != 0
  int count = 0;
  while ((x & (std::uint64_t{1} << 63)) == 0) {
    x <<= 1;
    ++count;
  }
  return count;
}

// a shifted left by `shift` bits (0..63) in place, the bits from below shifted in
// from `in`, the most significant limb first.
template <std::size_t L>
void shift_left_bits(std::array<std::uint64_t, L>& a, int shift) {
  if (shift == 0)
    return;
  for (std::size_t i = 0; i + 1 < L; ++i)
    a[i] = (a[i] << shift) | (a[i + 1] >> (64 - shift));
  a[L - 1] <<= shift;
}

// Makes limbs[0] >= 2^63 by shifting whole limbs and bits, lowering exponent to
// match; all-zero stays zero. The L limbs are then cut to the first N.
template <std::size_t N, std::size_t L>
Number<N> normalized(std::array<std::uint64_t, L> a, std::int64_t exponent, bool negative) {
  std::size_t first = 0;
  while (first < L && a[first] == 0)
    ++first;
  Number<N> result;
  if (first == L)
    return result;
  if (first > 0) {
    for (std::size_t i = 0; i < L; ++i)
      a[i] = i + first < L ? a[i + first] : 0;
    exponent -= 64 * static_cast<std::int64_t>(first);
  }
  const int shift = leading_zeros(a[0]);
  shift_left_bits(a, shift);
  for (std::size_t i = 0; i < N; ++i)
    result.limbs[i] = i < L ? a[i] : 0;
  result.exponent = exponent - shift;
  result.negative = negative;
  return result;
}

// 1 if |a| > |b|, 0 if equal, -1 if smaller.
template <std::size_t N>
int compare_magnitude(const Number<N>& a, const Number<N>& b) {
  if (a.is_zero() || b.is_zero())
    return a.is_zero() ? (b.is_zero() ? 0 : -1) : 1;
  if (a.exponent != b.exponent)
    return a.exponent > b.exponent ? 1 : -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (a.limbs[i] != b.limbs[i])
      return a.limbs[i] > b.limbs[i] ? 1 : -1;
  }
  return 0;
}

// Whether a (most significant limb first) has a bit set at position `lowest`
// (from the bottom) or above.
template <std::size_t L>
bool has_bit_from(const std::array<std::uint64_t, L>& a, std::int64_t lowest) {
  const auto limbs_below = static_cast<std::size_t>(lowest / 64);  // whole limbs below
  for (std::size_t i = 0; i + limbs_below + 1 < L; ++i) {
    if (a[i] != 0)
      return true;
  }
  const std::uint64_t partial = a[L - 1 - limbs_below] >> (lowest % 64);
  return partial != 0;
}

}  // namespace detail

// x exactly (subnormals too); 0 for a zero of either sign, keeping the sign.
template <std::size_t N>
Number<N> from_double(double x) {
  Number<N> result;
  result.negative = std::signbit(x);
  if (x == 0.0)
    return result;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(x), &exponent);  // in [1/2, 1), exact
  result.limbs[0] = static_cast<std::uint64_t>(std::ldexp(mantissa, 64));
  result.exponent = exponent;
  return result;
}

// A whole number exactly.
template <std::size_t N>
Number<N> from_integer(std::uint64_t k) {
  std::array<std::uint64_t, 1> a{k};
  return detail::normalized<N>(a, 64, false);
}

// A constant given as 0.limbs x 2^exponent with at least N limbs, cut to N.
template <std::size_t N, std::size_t L>
Number<N> from_limbs(const std::uint64_t (&limbs)[L], std::int64_t exponent) {
  static_assert(L >= N);
  Number<N> result;
  for (std::size_t i = 0; i < N; ++i)
    result.limbs[i] = limbs[i];
  result.exponent = exponent;
  return result;
}

template <std::size_t N>
Number<N> negate(Number<N> x) {
  x.negative = !x.negative;
  return x;
}

template <std::size_t N>
Number<N> absolute(Number<N> x) {
  x.negative = false;
  return x;
}

// x 2^k, exactly.
template <std::size_t N>
Number<N> scale(Number<N> x, std::int64_t k) {
  if (!x.is_zero())
    x.exponent += k;
  return x;
}

// The nearest double or one next to it (for first guesses and choices).
template <std::size_t N>
double approximate(const Number<N>& x) {
  if (x.is_zero())
    return 0.0;
  const std::int64_t e = x.exponent < -1100 ? -1100 : (x.exponent > 1100 ? 1100 : x.exponent);
  const double value = std::ldexp(static_cast<double>(x.limbs[0]), static_cast<int>(e) - 64);
  return x.negative ? -value : value;
}

// a + b. Where the magnitudes are within a factor 2 of each other the difference
// is formed exactly before it is cut (a guard limb), so that cancellation costs
// no accuracy: the relative error is below 2^(3 - 64 N) in every case.
template <std::size_t N>
Number<N> add(const Number<N>& a, const Number<N>& b) {
  if (b.is_zero())
    return a;
  if (a.is_zero())
    return b;
  const bool a_larger = detail::compare_magnitude(a, b) >= 0;
  const Number<N>& big = a_larger ? a : b;
  const Number<N>& small = a_larger ? b : a;
  const std::int64_t distance = big.exponent - small.exponent;
  constexpr std::size_t L = N + 2;  // two guard limbs
  if (distance >= 64 * static_cast<std::int64_t>(L))
    return big;  // small is below the last guard bit
  std::array<std::uint64_t, L> x{};
  std::array<std::uint64_t, L> y{};
  for (std::size_t i = 0; i < N; ++i)
    x[i + 1] = big.limbs[i];  // one limb of headroom for a carry
  const auto limb_shift = static_cast<std::size_t>(distance / 64);
  const int bit_shift = static_cast<int>(distance % 64);
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t at = i + 1 + limb_shift;
    if (at < L)
      y[at] |= bit_shift == 0 ? small.limbs[i] : small.limbs[i] >> bit_shift;
    if (bit_shift != 0 && at + 1 < L)
      y[at + 1] |= small.limbs[i] << (64 - bit_shift);
  }
  if (big.negative == small.negative) {
    std::uint64_t carry = 0;
    for (std::size_t i = L; i-- > 0;) {
      const Product sum = static_cast<Product>(x[i]) + y[i] + carry;
      x[i] = static_cast<std::uint64_t>(sum);
      carry = static_cast<std::uint64_t>(sum >> 64);
    }
  } else {
    std::uint64_t borrow = 0;
    for (std::size_t i = L; i-- > 0;) {
      const std::uint64_t subtrahend = y[i] + borrow;
      const bool wraps = (borrow != 0 && subtrahend == 0) || x[i] < subtrahend;
      x[i] -= subtrahend;
      borrow = wraps ? 1 : 0;
    }
  }
  return detail::normalized<N>(x, big.exponent + 64, big.negative);
}

template <std::size_t N>
Number<N> subtract(const Number<N>& a, const Number<N>& b) {
  return add(a, negate(b));
}

template <std::size_t N>
Number<N> multiply(const Number<N>& a, const Number<N>& b) {
  if (a.is_zero() || b.is_zero()) {
    Number<N> zero;
    zero.negative = a.negative != b.negative;
    return zero;
  }
  std::array<std::uint64_t, 2 * N> p{};
  for (std::size_t i = N; i-- > 0;) {
    std::uint64_t carry = 0;
    for (std::size_t j = N; j-- > 0;) {
      const Product t = static_cast<Product>(a.limbs[i]) * b.limbs[j] + p[i + j + 1] + carry;
      p[i + j + 1] = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
    p[i] = carry;
  }
  return detail::normalized<N>(p, a.exponent + b.exponent, a.negative != b.negative);
}

// a / k for a whole k in [1, 2^63).
template <std::size_t N>
Number<N> divide_small(const Number<N>& a, std::uint64_t k) {
  std::array<std::uint64_t, N + 1> q{};
  Product remainder = 0;
  for (std::size_t i = 0; i <= N; ++i) {
    const Product current = (remainder << 64) | (i < N ? a.limbs[i] : 0);
    q[i] = static_cast<std::uint64_t>(current / k);
    remainder = current % k;
  }
  return detail::normalized<N>(q, a.exponent, a.negative);
}

// 1 / a for a != 0 by Newton's iteration y + y (1 - a y) from the double
// nearest to it, each step doubling the bits: relative error below 2^(5 - 64 N).
template <std::size_t N>
Number<N> reciprocal(const Number<N>& a) {
  Number<N> m = a;  // a's significand in [1/2, 1)
  m.exponent = 0;
  m.negative = false;
  const Number<N> one = from_integer<N>(1);
  Number<N> y = from_double<N>(1.0 / approximate(m));
  for (int bits = 50; bits < bits_of<N> + 16; bits *= 2)
    y = add(y, multiply(y, subtract(one, multiply(m, y))));
  y.exponent -= a.exponent;
  y.negative = a.negative;
  return y;
}

// a / b for b != 0: relative error below 2^(6 - 64 N).
template <std::size_t N>
Number<N> divide(const Number<N>& a, const Number<N>& b) {
  return multiply(a, reciprocal(b));
}

// sqrt a for a >= 0, by Newton's iteration for 1/sqrt a, y + y (1 - a y^2)/2,
// then a y: relative error below 2^(6 - 64 N).
template <std::size_t N>
Number<N> square_root(const Number<N>& a) {
  if (a.is_zero())
    return a;
  Number<N> m = a;  // a = m 2^(2 half), m in [1/2, 2)
  const std::int64_t half = a.exponent >= 0 ? a.exponent / 2 : -((1 - a.exponent) / 2);
  m.exponent = a.exponent - 2 * half;
  const Number<N> one = from_integer<N>(1);
  Number<N> y = from_double<N>(1.0 / std::sqrt(approximate(m)));
  for (int bits = 50; bits < bits_of<N> + 32; bits *= 2) {
    const Number<N> error = subtract(one, multiply(m, multiply(y, y)));
    y = add(y, scale(multiply(y, error), -1));
  }
  return scale(multiply(m, y), half);
}

// The double that every value within 2^error_log2 |x| (relative) of x rounds to
// (nearest, ties to even), with gradual underflow and overflow to infinity, and
// true; or false, result untouched, where that interval holds a point halfway
// between two doubles (or error_log2 is beyond what N limbs can tell).
template <std::size_t N>
bool round_surely(const Number<N>& x, int error_log2, double& result) {
  if (x.is_zero()) {
    result = x.negative ? -0.0 : 0.0;
    return true;
  }
  const double sign = x.negative ? -1.0 : 1.0;
  if (x.exponent > 1024) {  // 2^1024 and above
    result = sign * HUGE_VAL;
    return true;
  }
  // x in [2^(exponent - 1), 2^exponent); its last place as a double.
  const std::int64_t last_place = x.exponent - 53 > -1074 ? x.exponent - 53 : -1074;
  const std::int64_t kept = x.exponent - last_place;  // significant bits kept, <= 53
  constexpr std::int64_t total = bits_of<N>;
  // The error in units of the last limb's last bit is below 2^(total +
  // error_log2); the rounding is sure where x is twice that from a halfway point.
  const std::int64_t sure_bit = total + error_log2 + 1;
  if (sure_bit < 0 || sure_bit >= total)
    return false;
  if (kept < 0) {  // below half the least subnormal: 0, unless x is next to that half
    std::array<std::uint64_t, N> distance{};  // 2^total - limbs
    std::uint64_t carry = 1;
    for (std::size_t i = N; i-- > 0;) {
      distance[i] = ~x.limbs[i] + carry;
      carry = carry != 0 && distance[i] == 0 ? 1 : 0;
    }
    if (kept == -1 && !detail::has_bit_from(distance, sure_bit))
      return false;
    result = sign * 0.0;
    return true;
  }
  // The limbs as bits: those above `cut` are kept; the rest is compared with half
  // a unit of the last place.
  const std::int64_t cut = total - kept;  // >= total - 53
  std::array<std::uint64_t, N> rest = x.limbs;
  std::uint64_t kept_bits = 0;
  if (kept > 0) {
    kept_bits = rest[0] >> (64 - kept);
    rest[0] &= kept == 64 ? 0 : (~std::uint64_t{0} >> kept);
  }
  // half = 2^(cut - 1), the bit at position cut - 1 from the bottom.
  std::array<std::uint64_t, N> half{};
  const std::int64_t half_bit = cut - 1;
  half[N - 1 - static_cast<std::size_t>(half_bit / 64)] = std::uint64_t{1} << (half_bit % 64);
  bool above = false;
  for (std::size_t i = 0; i < N; ++i) {
    if (rest[i] != half[i]) {
      above = rest[i] > half[i];
      break;
    }
  }
  std::array<std::uint64_t, N> distance{};  // |rest - half|
  const auto& larger = above ? rest : half;
  const auto& smaller = above ? half : rest;
  std::uint64_t borrow = 0;
  for (std::size_t i = N; i-- > 0;) {
    const std::uint64_t subtrahend = smaller[i] + borrow;
    const bool wraps = (borrow != 0 && subtrahend == 0) || larger[i] < subtrahend;
    distance[i] = larger[i] - subtrahend;
    borrow = wraps ? 1 : 0;
  }
  if (!detail::has_bit_from(distance, sure_bit))
    return false;
  const double whole = static_cast<double>(kept_bits) + (above ? 1.0 : 0.0);
  result = sign * std::ldexp(whole, static_cast<int>(last_place));
  return true;
}

// e^y for |y| < 2^11: relative error below 2^(16 - 64 N) plus the absolute error
// of y itself.
template <std::size_t N>
Number<N> exponential(const Number<N>& y);

// ln x for a positive finite x, subnormals too: relative error below
// 2^(12 - 64 N).
template <std::size_t N>
Number<N> natural_log(double x);

extern template Number<first_level> exponential(const Number<first_level>&);
extern template Number<second_level> exponential(const Number<second_level>&);
extern template Number<first_level> natural_log(double);
extern template Number<second_level> natural_log(double);

}  // namespace hoshikaze::multi_precision
