// multi_precision: e^y and ln x at 64 N bits, by their Taylor series after a
// reduction by ln 2, for the last phase of exp, ln, log10 and the powers.
#include "arith/multi_precision.hpp"

#include <cmath>
#include <cstdint>

#include "arith/elementary_tables.hpp"

namespace hoshikaze::multi_precision {
namespace {

template <std::size_t N>
Number<N> ln2() {
  return from_limbs<N>(elementary_tables::wide_ln2.limbs, elementary_tables::wide_ln2.exponent);
}

// k ln 2 for a whole k: relative error below 2^(2 - 64 N).
template <std::size_t N>
Number<N> multiple_of_ln2(std::int64_t k) {
  const Number<N> magnitude =
      multiply(from_integer<N>(static_cast<std::uint64_t>(k < 0 ? -k : k)), ln2<N>());
  return k < 0 ? negate(magnitude) : magnitude;
}

// Whether a term of a series is below 2^-(64 N + 8) of a sum, so that it and
// the rest of a series whose terms at least halve are below the last bit.
template <std::size_t N>
bool negligible(const Number<N>& term, const Number<N>& sum) {
  return term.is_zero() || term.exponent < sum.exponent - (bits_of<N> + 8);
}

}  // namespace

// y = k ln 2 + r, |r| <= 0.35 (k from the nearest double to y / ln 2); k ln 2
// has an absolute error below 2^(13 - 64 N) (|k| < 2^11) and the subtraction
// one below 2^(14 - 64 N), which moves e^r by as much relatively. e^r = sum of
// r^n/n!: each term's n products and quotients give it a relative error below
// n 2^(4 - 64 N), in all at most 2^(4 - 64 N) |r| e^|r| < 2^(3 - 64 N); the
// at most 100 sums, each below 2^(3 - 64 N) of a partial sum below 1.5, add
// 2^(10 - 64 N) against e^r >= 0.7: in all below 2^(16 - 64 N).
template <std::size_t N>
Number<N> exponential(const Number<N>& y) {
  const double estimate = std::nearbyint(approximate(y) * 0x1.71547652b82fep+0);  // y / ln 2
  const auto k = static_cast<std::int64_t>(estimate);
  const Number<N> r = subtract(y, multiple_of_ln2<N>(k));
  Number<N> sum = add(from_integer<N>(1), r);
  Number<N> term = r;
  for (std::uint64_t n = 2; !negligible(term, sum); ++n) {
    term = divide_small(multiply(term, r), n);
    sum = add(sum, term);
  }
  return scale(sum, k);
}

// x = 2^e m with m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh s = 2 (s + s^3/3 +
// ...) with s = (m - 1)/(m + 1), |s| <= 0.172: m - 1 and m + 1 are exact, so s
// is good to 2^(6 - 64 N) of itself, and atanh s, whose terms fall by s^2 <
// 1/32 each, to 2^(8 - 64 N). e ln 2 is good to 2^(2 - 64 N); for e != 0
// |ln x| >= 0.34 is at least half of |e ln 2| and of 2 |ln m|, so the sum's
// error is below 2^(12 - 64 N) of it.
template <std::size_t N>
Number<N> natural_log(double x) {
  int e = 0;
  double m = std::frexp(x, &e);
  if (m < 0x1.6a09e667f3bcdp-1) {
    m *= 2.0;
    e -= 1;
  }
  const Number<N> s = divide(from_double<N>(m - 1.0), add(from_double<N>(m), from_integer<N>(1)));
  Number<N> log_m;
  if (!s.is_zero()) {
    const Number<N> s2 = multiply(s, s);
    Number<N> power = s;
    Number<N> sum = s;
    for (std::uint64_t n = 3;; n += 2) {
      power = multiply(power, s2);
      const Number<N> term = divide_small(power, n);
      if (negligible(term, sum))
        break;
      sum = add(sum, term);
    }
    log_m = scale(sum, 1);
  }
  if (e == 0)
    return log_m;
  return add(multiple_of_ln2<N>(e), log_m);
}

template Number<first_level> exponential(const Number<first_level>&);
template Number<second_level> exponential(const Number<second_level>&);
template Number<first_level> natural_log(double);
template Number<second_level> natural_log(double);

}  // namespace hoshikaze::multi_precision
