// elementary_last_phase: sin, cos, tan, exp, ln, log10, asin, acos and atan in
// multi-precision (multi_precision.hpp), each with a proven error bound, tried
// at 384 bits and then at 768; the rounding is taken only where every value
// within the bound rounds alike (Ziv's strategy).
#include "arith/elementary_last_phase.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "arith/elementary_tables.hpp"
#include "arith/multi_precision.hpp"

namespace hoshikaze::elementary_last_phase {
namespace {

using multi_precision::bits_of;
using multi_precision::Number;

// Relative error bounds, as powers of two, for N limbs: the functions' own
// analyses below come to 2^(16 - 64 N) at most; taken: 2^(24 - 64 N).
template <std::size_t N>
constexpr int function_error_log2 = -(bits_of<N> - 24);

template <std::size_t N>
Number<N> pi_over_2() {
  return multi_precision::from_limbs<N>(elementary_tables::wide_pi_over_2.limbs,
                                        elementary_tables::wide_pi_over_2.exponent);
}

template <std::size_t N>
bool negligible(const Number<N>& term, const Number<N>& sum) {
  return term.is_zero() || term.exponent < sum.exponent - (bits_of<N> + 8);
}

// ---- sin, cos, tan ----

template <std::size_t N>
struct Reduced {
  Number<N> r;        // |r| <= pi/4
  unsigned quadrant;  // x = (4 j + quadrant) pi/2 + r
  int error_log2;     // r's relative error, as a power of two
};

// The bits of 2/pi after the point from index `first` (1-based, the most
// significant of the result) to first + 63; those before index `from` and
// those before the point are 0.
std::uint64_t two_over_pi_bits(std::int64_t first, std::int64_t from) {
  constexpr auto count = static_cast<std::int64_t>(std::size(elementary_tables::two_over_pi_limbs));
  auto limb = [](std::int64_t index) -> std::uint64_t {
    return index >= 0 && index < count
               ? elementary_tables::two_over_pi_limbs[static_cast<std::size_t>(index)]
               : 0;
  };
  std::uint64_t bits = 0;
  for (int k = 0; k < 64; ++k) {  // one bit at a time: clear, and fast enough here
    const std::int64_t index = first + k;
    if (index < from || index < 1)
      continue;
    const std::int64_t position = index - 1;
    const std::uint64_t bit = (limb(position / 64) >> (63 - position % 64)) & 1U;
    bits |= bit << (63 - k);
  }
  return bits;
}

// Bit `position` (from the bottom) of a number kept least significant limb first.
bool bit_of(const std::vector<std::uint64_t>& a, std::int64_t position) {
  const auto limb = static_cast<std::size_t>(position / 64);
  return limb < a.size() && ((a[limb] >> (position % 64)) & 1U) != 0;
}

// x = k pi/2 + r for a finite x >= 0, by the bits of 2/pi in integer
// arithmetic (Payne and Hanek): x = m 2^e with m a 53-bit whole number, and
// x 2/pi mod 4 = m W 2^(e - last) where W holds the bits of 2/pi from the one
// that can still reach 2 (earlier ones give multiples of 4) to `last`. What is
// left out is below m 2^(e - last) = 2^-(fraction_bits + 2). The fraction
// (minus 1 if it is a half or more, k one more) times pi/2 is r.
template <std::size_t N>
Reduced<N> reduce(double x) {
  if (x <= 0.785)
    return {multi_precision::from_double<N>(x), 0, -bits_of<N>};  // r = x, exact
  constexpr std::int64_t fraction_bits = bits_of<N> + 128;
  int binary_exponent = 0;
  const double mantissa = std::frexp(x, &binary_exponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  const std::int64_t e = binary_exponent - 53;
  const std::int64_t from = e - 1 > 1 ? e - 1 : 1;
  const std::int64_t last = e + 53 + fraction_bits + 2;
  const std::int64_t point = last - e;  // the binary point of m W, from the bottom

  // W least significant limb first: limb t holds the bits last - 64 t - 63 ..
  // last - 64 t of 2/pi.
  const auto w_limbs = static_cast<std::size_t>((last - from + 1 + 63) / 64);
  std::vector<std::uint64_t> w(w_limbs);
  for (std::size_t t = 0; t < w_limbs; ++t)
    w[t] = two_over_pi_bits(last - 64 * static_cast<std::int64_t>(t) - 63, from);
  std::vector<std::uint64_t> product(w_limbs + 1);
  std::uint64_t carry = 0;
  for (std::size_t t = 0; t < w_limbs; ++t) {
    const multi_precision::Product p = static_cast<multi_precision::Product>(w[t]) * m + carry;
    product[t] = static_cast<std::uint64_t>(p);
    carry = static_cast<std::uint64_t>(p >> 64);
  }
  product[w_limbs] = carry;

  unsigned quadrant = (bit_of(product, point) ? 1U : 0U) | (bit_of(product, point + 1) ? 2U : 0U);
  const bool upper_half = bit_of(product, point - 1);
  // The fraction: the bits below the point, or 1 - those (the complement plus
  // one) for the upper half.
  std::vector<std::uint64_t> fraction(product.begin(), product.end());
  const auto point_limb = static_cast<std::size_t>(point / 64);
  for (std::size_t t = point_limb; t < fraction.size(); ++t)
    fraction[t] &= t == point_limb ? (std::uint64_t{1} << (point % 64)) - 1 : 0;
  if (upper_half) {
    quadrant = (quadrant + 1) & 3U;
    std::uint64_t add = 1;
    for (std::uint64_t& limb : fraction) {
      limb = ~limb + add;
      add = add != 0 && limb == 0 ? 1 : 0;
    }
    for (std::size_t t = point_limb; t < fraction.size(); ++t)
      fraction[t] &= t == point_limb ? (std::uint64_t{1} << (point % 64)) - 1 : 0;
  }
  std::int64_t top = point - 1;
  while (top >= 0 && !bit_of(fraction, top))
    --top;
  Number<N> f;
  if (top >= 0) {
    for (std::int64_t i = 0; i < bits_of<N>; ++i) {
      if (top - i >= 0 && bit_of(fraction, top - i)) {
        f.limbs[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (63 - i % 64);
      }
    }
    f.exponent = top + 1 - point;
  }
  f.negative = upper_half;
  // f: cut to 64 N bits (2^(1 - 64 N)) and the bits of 2/pi left out; pi/2 and
  // the product: 2^(1 - 64 N) each.
  const std::int64_t left_out_log2 = -(fraction_bits + 2) - (f.exponent - 1);
  const int error_log2 =
      static_cast<int>(left_out_log2 > -(bits_of<N> - 3) ? left_out_log2 + 1 : -(bits_of<N> - 3));
  return {multi_precision::multiply(f, pi_over_2<N>()), quadrant, error_log2};
}

// sin r = r - r^3/3! + ... and cos r = 1 - r^2/2! + ... for |r| <= pi/4: the
// terms fall at least ninefold (|r|^2/(n (n + 1)) <= 0.1), each with a relative
// error below n 2^(3 - 64 N), against a value of at least 0.7 |r| or 0.7; the
// sums add 2^(3 - 64 N) each: below 2^(12 - 64 N) in all. An error of 2^-k of
// r moves either by at most 2^-k of itself.
template <std::size_t N>
Number<N> sine_of_reduced(const Number<N>& r) {
  const Number<N> r2 = multiply(r, r);
  Number<N> term = r;
  Number<N> sum = r;
  for (std::uint64_t n = 2;; n += 2) {
    term = negate(divide_small(multiply(term, r2), n * (n + 1)));
    if (negligible(term, sum))
      return sum;
    sum = add(sum, term);
  }
}

template <std::size_t N>
Number<N> cosine_of_reduced(const Number<N>& r) {
  const Number<N> r2 = multiply(r, r);
  Number<N> term = multi_precision::from_integer<N>(1);
  Number<N> sum = term;
  for (std::uint64_t n = 1;; n += 2) {
    term = negate(divide_small(multiply(term, r2), n * (n + 1)));
    if (negligible(term, sum))
      return sum;
    sum = add(sum, term);
  }
}

// round_surely, with result first set to x's nearest double or one next to it,
// which stands where no level decides.
template <std::size_t N>
bool settle(const Number<N>& x, int error_log2, double& result) {
  result = multi_precision::approximate(x);
  return multi_precision::round_surely(x, error_log2, result);
}

int combined_error(int function_error, int argument_error) {
  return argument_error + 2 > function_error ? argument_error + 2 : function_error;
}

enum class Trig { sine, cosine, tangent };

template <std::size_t N>
bool trig_at(Trig which, double x, double& result) {
  const Reduced<N> reduced = reduce<N>(std::fabs(x));
  const bool odd = (reduced.quadrant & 1U) != 0;
  Number<N> value;
  if (which == Trig::tangent) {
    const Number<N> s = sine_of_reduced(reduced.r);
    const Number<N> c = cosine_of_reduced(reduced.r);
    value = odd ? negate(divide(c, s)) : divide(s, c);
    if (std::signbit(x))
      value = negate(value);
  } else {
    const bool cosine = which == Trig::cosine;
    // sin: quadrants 0..3 give sin r, cos r, -sin r, -cos r; cos: cos r, -sin r,
    // -cos r, sin r.
    value = (odd != cosine) ? cosine_of_reduced(reduced.r) : sine_of_reduced(reduced.r);
    const bool minus = cosine ? (reduced.quadrant == 1 || reduced.quadrant == 2)
                              : ((reduced.quadrant & 2U) != 0) != std::signbit(x);
    if (minus)
      value = negate(value);
  }
  // tan: the quotient adds 2^(6 - 64 N) and doubles the argument's share.
  const int own = function_error_log2<N>;
  const int error = which == Trig::tangent ? combined_error(own, reduced.error_log2 + 1)
                                           : combined_error(own, reduced.error_log2);
  return settle(value, error, result);
}

// ---- atan, asin, acos ----

// atan t for 0 <= t <= 1 (good to 2^-k of itself): c = j/8 the nearest eighth,
// u = (t - c)/(1 + t c) with |u| <= 1/16 + tiny, atan t = atan c + atan u by the
// series u - u^3/3 + ... (terms falling 256-fold). t - c and 1 + t c are good
// to 2^(3 - 64 N) absolute plus t's own error, the quotient adds 2^(6 - 64 N);
// atan c >= 1/8 for j >= 1, and atan t >= 1/16 there: the error is below
// 2^(12 - 64 N) + 16 2^-k of atan t; for j = 0 atan u is atan t and good to
// 2^(8 - 64 N) + 2^-k.
template <std::size_t N>
Number<N> arctan_of_unit(const Number<N>& t) {
  double eighths = std::nearbyint(multi_precision::approximate(t) * 8.0);
  eighths = eighths < 0.0 ? 0.0 : (eighths > 8.0 ? 8.0 : eighths);
  const auto j = static_cast<std::size_t>(eighths);
  Number<N> u = t;
  if (j != 0) {
    const Number<N> c = multi_precision::from_double<N>(eighths / 8.0);
    u = divide(subtract(t, c), add(multi_precision::from_integer<N>(1), multiply(t, c)));
  }
  const Number<N> u2 = multiply(u, u);
  Number<N> power = u;
  Number<N> sum = u;
  for (std::uint64_t n = 3;; n += 2) {
    power = negate(multiply(power, u2));
    const Number<N> term = divide_small(power, n);
    if (negligible(term, sum))
      break;
    sum = add(sum, term);
  }
  if (j == 0)
    return sum;
  const elementary_tables::WideConstant& c = elementary_tables::wide_arctan_of_eighths[j - 1];
  return add(multi_precision::from_limbs<N>(c.limbs, c.exponent), sum);
}

// atan(y/x) in [0, pi/2] for y, x >= 0 not both 0: the smaller divided by the
// larger (2^(6 - 64 N) more), above pi/4 as pi/2 - atan(x/y) (at least pi/4,
// so the difference keeps the relative error): below 2^(20 - 64 N) with y
// and x exact.
template <std::size_t N>
Number<N> arctan_of_ratio(const Number<N>& y, const Number<N>& x) {
  if (x.is_zero())
    return pi_over_2<N>();
  if (multi_precision::detail::compare_magnitude(y, x) <= 0)
    return arctan_of_unit(divide(y, x));
  return subtract(pi_over_2<N>(), arctan_of_unit(divide(x, y)));
}

// sqrt(1 - a^2) = sqrt((1 - a)(1 + a)) for 0 <= a <= 1: each factor and the
// product add 2^(3 - 64 N), the root 2^(6 - 64 N) and halves the rest: below
// 2^(7 - 64 N). With it the ratios of asin and acos stay within 2^(24 - 64 N).
template <std::size_t N>
Number<N> cosine_of_arcsine(const Number<N>& a) {
  const Number<N> one = multi_precision::from_integer<N>(1);
  return multi_precision::square_root(multiply(subtract(one, a), add(one, a)));
}

enum class Arc { sine, cosine, tangent };

template <std::size_t N>
bool arc_at(Arc which, double x, double& result) {
  const Number<N> a = multi_precision::from_double<N>(std::fabs(x));
  Number<N> value;
  switch (which) {
    case Arc::tangent:
      value = arctan_of_ratio(a, multi_precision::from_integer<N>(1));
      break;
    case Arc::sine:
      value = arctan_of_ratio(a, cosine_of_arcsine(a));
      break;
    case Arc::cosine:
      value = arctan_of_ratio(cosine_of_arcsine(a), a);
      if (x < 0)  // pi - acos |x| >= pi/2: the difference keeps the relative error
        value = subtract(multi_precision::scale(pi_over_2<N>(), 1), value);
      break;
  }
  if (which != Arc::cosine && std::signbit(x))
    value = negate(value);
  return settle(value, function_error_log2<N>, result);
}

// ---- exp, ln, log10 ----

// Beyond these e^x is above 2^1024.06 or below 2^-1075.1, and rounds to +inf or 0.
constexpr double exp_overflow_bound = 709.8;
constexpr double exp_underflow_bound = -745.2;

template <std::size_t N>
bool exponential_at(double x, double& result) {
  if (x > exp_overflow_bound || x < exp_underflow_bound) {
    result = x > 0 ? HUGE_VAL : 0.0;
    return true;
  }
  return settle(multi_precision::exponential(multi_precision::from_double<N>(x)),
                function_error_log2<N>, result);
}

template <std::size_t N>
bool natural_log_at(double x, double& result) {
  return settle(multi_precision::natural_log<N>(x), function_error_log2<N>, result);
}

// ln x 1/ln 10: the constant and the product add 2^(2 - 64 N).
template <std::size_t N>
bool common_log_at(double x, double& result) {
  const Number<N> inverse_ln10 = multi_precision::from_limbs<N>(
      elementary_tables::wide_inverse_ln10.limbs, elementary_tables::wide_inverse_ln10.exponent);
  return settle(multiply(multi_precision::natural_log<N>(x), inverse_ln10), function_error_log2<N>,
                result);
}

// The first level (unless `start` is the second), then the second; where
// neither decides (the value would have to lie within 2^-740 of a halfway
// point, which only an exact halfway value can, and none of these functions
// has one at a double argument), the second level's value rounded as it stands.
template <typename AtLevel>
double decided(Level start, AtLevel at_level) {
  double result = 0.0;
  if (start == Level::first &&
      at_level(std::integral_constant<std::size_t, multi_precision::first_level>{}, result))
    return result;
  at_level(std::integral_constant<std::size_t, multi_precision::second_level>{}, result);
  return result;
}

}  // namespace

double sine(double x, Level start) {
  return decided(start,
                 [x](auto n, double& r) { return trig_at<decltype(n)::value>(Trig::sine, x, r); });
}

double cosine(double x, Level start) {
  return decided(
      start, [x](auto n, double& r) { return trig_at<decltype(n)::value>(Trig::cosine, x, r); });
}

double tangent(double x, Level start) {
  return decided(
      start, [x](auto n, double& r) { return trig_at<decltype(n)::value>(Trig::tangent, x, r); });
}

double exponential(double x, Level start) {
  return decided(start,
                 [x](auto n, double& r) { return exponential_at<decltype(n)::value>(x, r); });
}

double natural_log(double x, Level start) {
  return decided(start,
                 [x](auto n, double& r) { return natural_log_at<decltype(n)::value>(x, r); });
}

double common_log(double x, Level start) {
  return decided(start, [x](auto n, double& r) { return common_log_at<decltype(n)::value>(x, r); });
}

double arc_sine(double x, Level start) {
  return decided(start,
                 [x](auto n, double& r) { return arc_at<decltype(n)::value>(Arc::sine, x, r); });
}

double arc_cosine(double x, Level start) {
  return decided(start,
                 [x](auto n, double& r) { return arc_at<decltype(n)::value>(Arc::cosine, x, r); });
}

double arc_tangent(double x, Level start) {
  return decided(start,
                 [x](auto n, double& r) { return arc_at<decltype(n)::value>(Arc::tangent, x, r); });
}

}  // namespace hoshikaze::elementary_last_phase
