#!/usr/bin/env python3
"""Expected values for tests/power_test.cpp: a^b correctly rounded to double
(nearest, ties to even, subnormals rounded once, +-inf from 2^1024 on), from
exact rational arithmetic where the power is rational and mpmath at 4000 bits
otherwise (refusing any value it cannot place on one side of a halfway point).

  power_vectors.py    C++ rows {base, exponent, value} for the operands below

A rational power of doubles is exact only as r^n with r = a^(1/2^k) rational
(b = n / 2^k); the tool finds r by integer roots, so halfway cases are decided
exactly, not by a near value.
"""
import math
import sys
from fractions import Fraction

from mpmath import mp, mpf

mp.prec = 4000


def round_fraction(v):
    """The double nearest to the rational v, ties to even, with gradual underflow."""
    if v == 0:
        return 0.0
    sign = -1.0 if v < 0 else 1.0
    a = abs(v)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    q = max(e - 52, -1074)  # the exponent of the last place
    scaled = a / Fraction(2) ** q
    n = scaled.numerator // scaled.denominator
    rest = scaled - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    if n.bit_length() + q > 1024:
        return sign * math.inf
    return sign * math.ldexp(float(n), q)


def integer_root(n, k):
    """The k-th root of the integer n >= 0 if it is an integer, else None."""
    r = round(n ** (1.0 / k)) if n < 2 ** 1000 else int(mpf(n) ** (mpf(1) / k))
    for candidate in (r - 1, r, r + 1):
        if candidate >= 0 and candidate ** k == n:
            return candidate
    return None


def rational_power(a, b):
    """a^b as a Fraction where it is rational, else None."""
    fa, fb = Fraction(a), Fraction(b)
    den = fb.denominator  # a power of two
    if den > 2 ** 11:  # a double other than 1 has no rational 2^k-th root for k > 10
        return None
    root = den
    num = abs(fa.numerator)
    r_num = integer_root(num, root)
    r_den = integer_root(fa.denominator, root)
    if r_num is None or r_den is None:
        return None
    base = Fraction(r_num, r_den)
    if fa < 0:
        if den != 1:
            return None
        base = -base
    n = fb.numerator
    if abs(n) > 4096 or (base.numerator.bit_length() + base.denominator.bit_length()) * abs(n) > 2 ** 22:
        return None
    return base ** n


def to_fraction(v):
    man, exp = v.man_exp
    return Fraction(man) * Fraction(2) ** exp


def exact_power(a, b):
    if a < 0 and b != math.floor(b):
        return math.nan
    rational = rational_power(a, b)
    if rational is not None:
        return round_fraction(rational)
    v = mp.power(mpf(a), mpf(b))  # mpf(a) < 0 only with a whole b
    lo, hi = to_fraction(v * (1 - mpf(2) ** -3900)), to_fraction(v * (1 + mpf(2) ** -3900))
    low, high = round_fraction(min(lo, hi)), round_fraction(max(lo, hi))
    if low != high:
        sys.exit(f"{a.hex()}^{b.hex()}: too close to a halfway point to decide")
    return low


def c_double(x):
    if math.isnan(x):
        return "nan"
    if math.isinf(x):
        return "inf" if x > 0 else "-inf"
    if x != 0 and abs(x) < 2.0 ** -1022:  # subnormal: the form of the tests
        return ("-" if x < 0 else "") + "0x0.%013xp-1022" % int(Fraction(abs(x)) * 2 ** 1074)
    return x.hex()


# (base, exponent, comment): the hard rows of tests/power_test.cpp.
ROWS = [
    # Exact and halfway with a fractional exponent: (q^2)^(n/2) = q^n.
    (2418025.0, 2.5, "1555^5, 54 bits: halfway, to even"),
    (float(208065 ** 2), 1.5, "208065^3, 54 bits: halfway, to even"),
    (float(208067 ** 2), 1.5, "208067^3, 54 bits: halfway, to even"),
    (float(1557 ** 2), 2.5, "1557^5: halfway"),
    (float(1559 ** 4), 1.25, "1559^5 from a fourth root: halfway"),
    (float(1555 ** 2), -2.5, "1/1555^5: not a dyadic rational"),
    (9.0, 1.5, "27"),
    (16.0, 0.75, "8"),
    (0.25, -1.5, "8"),
    (2.0 ** -1074, 0.5, "the least subnormal's root, 2^-537"),
    (2.0 ** -1024, 2.0 ** -10, "a subnormal's 1024th root, 1/2"),
    (9 * 2.0 ** -430, 2.5, "243 2^-1075: halfway between two subnormals, to even"),
    (25 * 2.0 ** -430, 2.5, "3125 2^-1075: halfway, to even"),
    (2.0 ** -430, 2.5, "2^-1075: halfway between 0 and the least subnormal, to 0"),
    (4 * 2.0 ** -432, 2.5, "2^-1075 again, from 2^-430 written otherwise"),
    (2.0 ** -860, 1.25, "2^-1075: to 0"),
    # Exact and halfway with a whole exponent.
    (3.0, 34.0, "3^34, 54 bits: halfway"),
    (-3.0, 34.0, ""),
    (5.0, 23.0, "5^23: halfway"),
    (7.0, 19.0, "7^19: halfway"),
    (-7.0, 19.0, ""),
    (3 * 2.0 ** -215, 5.0, "243 2^-1075: halfway between two subnormals"),
    (3 * 2.0 ** -43, 25.0, "3^25 2^-1075"),
    (0.5, 1075.0, "2^-1075: to 0"),
    (-0.5, 1075.0, "-2^-1075: to -0"),
    (0.75, 2.0, ""),
    # Whole exponents near 2^31, where binary powering in double-double drifts
    # to about 2^-77: this one lies 2^-80 from a halfway point.
    (float.fromhex("0x1.0000016054b97p+0"), float.fromhex("0x1.7a1a091p+30"), "2^-80 from halfway"),
    (float.fromhex("-0x1.0000016054b97p+0"), float.fromhex("0x1.7a1a091p+30"), ""),
    (float.fromhex("0x1.0000016054b97p+0"), float.fromhex("-0x1.7a1a091p+30"), ""),
    (float.fromhex("0x1.000003a9157dcp+0"), float.fromhex("0x1.f54af9p+30"), ""),
    (float.fromhex("0x1.fffffd497c803p-1"), float.fromhex("0x1.7c643724p+30"), "2^-83 from halfway"),
    # Next to a halfway point by construction. (1 + m 2^-52)^n with m n = 2^26:
    # the binomial's third term is 2^-53 (1 - 2^-26), so the power lies about
    # 2^-79 below a halfway point, where double-double cannot decide.
    (1 + 2.0 ** -52, 2.0 ** 26, "2^-79.6 below halfway"),
    (1 + 2.0 ** -51, 2.0 ** 25, ""),
    (1 + 2.0 ** -46, 2.0 ** 20, ""),
    (1 + 3 * 2.0 ** -52, 22369621.0, "m n = 2^26 - 1"),
    (-(1 + 2.0 ** -52), 2.0 ** 26, ""),
    (1 + 2.0 ** -52, -(2.0 ** 26), ""),
    # sqrt(2^104 + q 2^52) = (M/2) sqrt(1 - q^2/M^2) for M = 2^53 + q, q odd:
    # q^2 2^-107 (relative) below the halfway point M/2.
    (2.0 ** 104 + 2.0 ** 52, 0.5, "2^-107 below halfway"),
    (2.0 ** 104 + 3 * 2.0 ** 52, 0.5, ""),
    (2.0 ** 104 + 11 * 2.0 ** 52, 0.5, ""),
    (2.0 ** 104 + 201 * 2.0 ** 52, 0.5, ""),
    ((2.0 ** 104 + 2.0 ** 52) * 2.0 ** -600, 0.5, "the same, scaled"),
    ((2.0 ** 104 + 2.0 ** 52) * 2.0 ** 400, 0.5, ""),
    (math.ldexp(2.0 ** 104 + 2.0 ** 52, -1126), 0.5, "a base at the least normal exponent"),
    # (2^208 + 2^157)^(1/4) = M/2 less about 2^-106 of itself, M = 2^53 + 1.
    (2.0 ** 208 + 2.0 ** 157, 0.25, "2^-106 below halfway"),
    # Published hard cases of pow (the number of bits after the rounding bit
    # that repeat it: 102, 103, 149, 153); they lie next to doubles, hard for
    # rounding towards zero or infinity, not for rounding to nearest.
    (float.fromhex("0x1.ffffffffffffcp-1"), float.fromhex("0x1.fffffffffffffp-2"), "102"),
    (float.fromhex("0x1.ffffffffffffcp-1"), float.fromhex("-0x1.ffffffffffffdp-2"), "103"),
    (float.fromhex("0x1.ffffffffffffp-1"), float.fromhex("-0x1.ffffffffffff6p-3"), "149"),
    (float.fromhex("0x1.ffffffffffff8p-1"), float.fromhex("-0x1.ffffffffffffbp-3"), "153"),
]


def main():
    for a, b, comment in ROWS:
        value = exact_power(a, b)
        line = f"{{{c_double(a)}, {c_double(b)}, {c_double(value)}}},"
        print(f"      {line}" + (f"  // {comment}" if comment else ""))


if __name__ == "__main__":
    main()
