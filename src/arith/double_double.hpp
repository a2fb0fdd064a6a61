// Double-double arithmetic: a value as the unevaluated sum hi + lo of two
// doubles with |lo| <= ulp(hi) / 2, about 106 bits, from plain IEEE operations
// only (Dekker's exact product, no fused multiply-add), so that results are bit
// for bit the same on every platform. Every operation has a relative error of a
// few units in 2^-106. The exact product needs a*b+c never fused: the build
// passes -ffp-contract=off to every target (cmake/build_settings.cmake).
#pragma once

namespace hoshikaze::double_double {

struct DoubleDouble {
  double hi;
  double lo;
};

constexpr DoubleDouble quick_two_sum(double a, double b) {  // needs |a| >= |b| or a == 0
  const double s = a + b;
  return {s, b - (s - a)};
}

constexpr DoubleDouble two_sum(double a, double b) {  // Knuth: exact for any a, b
  const double s = a + b;
  const double b_virtual = s - a;
  const double a_virtual = s - b_virtual;
  return {s, (a - a_virtual) + (b - b_virtual)};
}

// The exact product of two doubles as hi + lo (Dekker, with Veltkamp's split),
// for magnitudes below 2^995, where the split cannot overflow, and a product
// of at least 2^-969, whose low part is then normal (below that lo, and so the
// sum, may lose bits; every caller here stays far inside both limits, but for
// the powers, whose exponent can be as large as any double).
constexpr DoubleDouble two_product(double a, double b) {
  constexpr double splitter = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ta = splitter * a;
  const double a_hi = ta - (ta - a);
  const double a_lo = a - a_hi;
  const double tb = splitter * b;
  const double b_hi = tb - (tb - b);
  const double b_lo = b - b_hi;
  return {p, ((a_hi * b_hi - p) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

constexpr DoubleDouble dd(double x) {
  return {x, 0.0};
}

constexpr DoubleDouble negate(DoubleDouble x) {
  return {-x.hi, -x.lo};
}

// Exact for a power-of-two factor that keeps both parts normal.
constexpr DoubleDouble scale(DoubleDouble x, double power_of_two) {
  return {x.hi * power_of_two, x.lo * power_of_two};
}

// The accurate sum (both parts added by two_sum): the series below alternate in
// sign, and the reductions cancel leading bits.
constexpr DoubleDouble add(DoubleDouble x, DoubleDouble y) {
  DoubleDouble s = two_sum(x.hi, y.hi);
  const DoubleDouble t = two_sum(x.lo, y.lo);
  s.lo += t.hi;
  s = quick_two_sum(s.hi, s.lo);
  s.lo += t.lo;
  return quick_two_sum(s.hi, s.lo);
}

constexpr DoubleDouble subtract(DoubleDouble x, DoubleDouble y) {
  return add(x, negate(y));
}

constexpr DoubleDouble multiply(DoubleDouble x, DoubleDouble y) {
  DoubleDouble p = two_product(x.hi, y.hi);
  p.lo += x.hi * y.lo + x.lo * y.hi;
  return quick_two_sum(p.hi, p.lo);
}

// Long division: three quotient digits, each from the remainder left by the last.
constexpr DoubleDouble divide(DoubleDouble x, DoubleDouble y) {
  const double q1 = x.hi / y.hi;
  DoubleDouble remainder = subtract(x, multiply(y, dd(q1)));
  const double q2 = remainder.hi / y.hi;
  remainder = subtract(remainder, multiply(y, dd(q2)));
  const double q3 = remainder.hi / y.hi;
  return add(quick_two_sum(q1, q2), dd(q3));
}

}  // namespace hoshikaze::double_double
