#!/usr/bin/env python3
"""src/arith/elementary_tables.hpp, the computed tables of the elementary
functions: the digits of 2/pi, and the table of the quick logarithm with the
figures its error analysis in src/arith/elementary_quick.cpp rests on (mpmath at
2000 bits).

  elementary_tables.py | clang-format --assume-filename=x.hpp \
      > src/arith/elementary_tables.hpp         writes the header
  elementary_tables.py --figures                prints the figures instead

The reduction there: the bits of x less those of OFFSET give the exponent k and,
from their top INDEX_BITS significand bits, an index i; z = x 2^-k lies in
[OFFSET, 2 OFFSET). Interval i holds the z whose bits are OFFSET + i 2^45 up to
OFFSET + (i + 1) 2^45 - 1. Each interval has a reciprocal r_i of at most 11
significant bits (so that z r_i, 53 + 11 bits, is exact in long double) and
-ln r_i as the nearest long double. The interval around 1 has r_i = 1.
"""
import struct
import sys

from mpmath import mp, mpf

mp.prec = 2000

INDEX_BITS = 7
SHIFT = 52 - INDEX_BITS
OFFSET = 0x3FE6A00000000000 - (1 << (SHIFT - 1))  # 1 in the middle of an interval
RECIPROCAL_BITS = 11
SERIES_DEGREE = 8  # ln(1 + t) = t - t^2/2 + ... - t^8/8 in the code


def double_of_bits(bits):
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


def round_to_bits(v, bits):
    """v > 0 rounded to the nearest number of `bits` significant bits."""
    e = int(mp.floor(mp.log(v, 2)))
    scale = mpf(2) ** (bits - 1 - e)
    return mp.nint(v * scale) / scale


def long_double_literal(v):
    """The nearest long double to v (64-bit significand) as a C++ hex literal."""
    if v == 0:
        return "0.0L"
    sign = "-" if v < 0 else ""
    v = abs(v)
    e = int(mp.floor(mp.log(v, 2)))
    m = int(mp.nint(v * mpf(2) ** (63 - e)))
    if m == 1 << 64:
        m >>= 1
        e += 1
    assert (1 << 63) <= m < (1 << 64)
    digits = "%016x" % m
    return "%s0x%s.%sp%+dL" % (sign, digits[0], digits[1:], e - 3)


HEADER = """\
// elementary_tables: the tables of the elementary functions that a program
// computed (tests/tools/elementary_tables.py, mpmath at 2000 bits): the digits
// of 2/pi for the reduction of large arguments, the quick logarithm's
// reciprocals with their logarithms, and the constants of the last phase in
// 64-bit limbs. Regenerate rather than edit by hand.
#pragma once

#include <cstdint>

namespace hoshikaze::elementary_tables {
"""

TWO_OVER_PI_DIGITS = 64  # of 24 bits: 1536 bits


def two_over_pi_rows():
    """2/pi's first TWO_OVER_PI_DIGITS 24-bit digits after the point."""
    scaled = int(mp.floor(2 / mp.pi * mpf(2) ** (24 * TWO_OVER_PI_DIGITS)))
    digits = [(scaled >> (24 * (TWO_OVER_PI_DIGITS - 1 - i))) & 0xFFFFFF
              for i in range(TWO_OVER_PI_DIGITS)]
    return ["    " + ", ".join("0x%06x" % d for d in digits[n:n + 8]) + ","
            for n in range(0, len(digits), 8)]


CONSTANT_LIMBS = 13  # 832 bits: the widest level of the last phase and a limb more
TWO_OVER_PI_LIMBS = 32  # 2048 bits


def limbs_of(value, count):
    """value > 0 as 0.L[0] L[1] ... times 2^e, the limbs truncated: (e, limbs)."""
    e = int(mp.floor(mp.log(value, 2))) + 1
    if value >= mpf(2) ** e:  # log's rounding at an exact power of two
        e += 1
    scaled = int(mp.floor(value * mpf(2) ** (64 * count - e)))
    assert scaled >> (64 * count - 1) == 1
    return e, [(scaled >> (64 * (count - 1 - i))) & (2 ** 64 - 1) for i in range(count)]


def constant_row(value):
    e, limbs = limbs_of(value, CONSTANT_LIMBS)
    return "    {%d, {%s}}," % (e, ", ".join("0x%016x" % limb for limb in limbs))


def multi_precision_rows():
    lines = []
    lines.append("// The last phase's constants: value = 0.limbs[0] limbs[1] ... (base 2^64)")
    lines.append("// times 2^exponent, the limbs truncated, so below the value by less than")
    lines.append("// 2^-831 of it.")
    lines.append("struct WideConstant {")
    lines.append("  std::int64_t exponent;")
    lines.append("  std::uint64_t limbs[%d];" % CONSTANT_LIMBS)
    lines.append("};")
    lines.append("constexpr WideConstant wide_ln2 =")
    lines.append(constant_row(mp.log(2)).rstrip(",") + ";")
    lines.append("constexpr WideConstant wide_inverse_ln10 =")
    lines.append(constant_row(1 / mp.log(10)).rstrip(",") + ";")
    lines.append("constexpr WideConstant wide_pi_over_2 =")
    lines.append(constant_row(mp.pi / 2).rstrip(",") + ";")
    lines.append("// atan(j/8) for j = 1..8.")
    lines.append("constexpr WideConstant wide_arctan_of_eighths[] = {")
    for j in range(1, 9):
        lines.append(constant_row(mp.atan(mpf(j) / 8)))
    lines.append("};")
    lines.append("")
    lines.append("// 2/pi in 64-bit limbs after the point: 2/pi = sum of two_over_pi_limbs[i] *")
    lines.append("// 2^(-64 (i + 1)), truncated after 2048 bits.")
    lines.append("constexpr std::uint64_t two_over_pi_limbs[] = {")
    scaled = int(mp.floor(2 / mp.pi * mpf(2) ** (64 * TWO_OVER_PI_LIMBS)))
    limbs = [(scaled >> (64 * (TWO_OVER_PI_LIMBS - 1 - i))) & (2 ** 64 - 1)
             for i in range(TWO_OVER_PI_LIMBS)]
    for n in range(0, len(limbs), 4):
        lines.append("    " + ", ".join("0x%016x" % limb for limb in limbs[n:n + 4]) + ",")
    lines.append("};")
    return lines


def log_table():
    rows = []
    worst_t = mpf(0)
    worst_table_ratio = mpf(0)  # |ln r_i| / |ln z| for k = 0, outside the middle
    worst_series_ratio = mpf(0)  # |ln(1 + t)| / |ln z| likewise
    worst_table = mpf(0)
    for i in range(1 << INDEX_BITS):
        low = mpf(double_of_bits(OFFSET + (i << SHIFT)))
        high = mpf(double_of_bits(OFFSET + ((i + 1) << SHIFT) - 1))
        if low <= 1 <= high:
            r = mpf(1)
        else:
            # z r - 1 is linear in z: the best r balances the two ends.
            r = round_to_bits(2 / (low + high), RECIPROCAL_BITS)
        t_bound = max(abs(low * r - 1), abs(high * r - 1))
        worst_t = max(worst_t, t_bound)
        minus_log_r = -mp.log(r)
        worst_table = max(worst_table, abs(minus_log_r))
        if r != 1:
            nearest = min(abs(mp.log(low)), abs(mp.log(high)))
            worst_table_ratio = max(worst_table_ratio, abs(minus_log_r) / nearest)
            series = max(abs(mp.log(low * r)), abs(mp.log(high * r)))
            worst_series_ratio = max(worst_series_ratio, series / nearest)
        rows.append((r, minus_log_r))
    return rows, worst_t, worst_table, worst_table_ratio, worst_series_ratio


def write_header():
    rows = log_table()[0]
    print(HEADER)
    print("// 2/pi in 24-bit digits after the point: 2/pi = sum of two_over_pi_digits[i] *")
    print("// 2^(-24 (i + 1)) (mpmath at 2000 bits), 1536 bits, enough for the largest double.")
    print("constexpr std::uint32_t two_over_pi_digits[] = {")
    print("\n".join(two_over_pi_rows()))
    print("};")
    print()
    print("// The quick logarithm's intervals of z in [0.705, 1.41) (see elementary_quick.cpp):")
    print("// interval i holds the z whose bits run from quick_log_offset + i 2^45 to that")
    print("// plus 2^45 - 1. r_i, a reciprocal of each interval's z with at most 11")
    print("// significant bits; r_i = 1 in the interval around 1.")
    print("constexpr double quick_log_reciprocals[] = {")
    for n in range(0, len(rows), 4):
        print("    " + ", ".join(float(r).hex() for r, _ in rows[n:n + 4]) + ",")
    print("};")
    print("// -ln r_i, each the nearest long double.")
    print("constexpr long double quick_minus_log_reciprocals[] = {")
    for n in range(0, len(rows), 3):
        print("    " + ", ".join(long_double_literal(v) for _, v in rows[n:n + 3]) + ",")
    print("};")
    print()
    print("\n".join(multi_precision_rows()))
    print()
    print("}  // namespace hoshikaze::elementary_tables")


def write_figures():
    rows, worst_t, worst_table, worst_table_ratio, worst_series_ratio = log_table()
    u = mpf(2) ** -64
    left_out = worst_t ** SERIES_DEGREE / (SERIES_DEGREE + 1) / (1 - worst_t) ** 2
    print("// z in [%s, %s]" % (double_of_bits(OFFSET).hex(),
                               double_of_bits(OFFSET + (1 << 52) - 1).hex()))
    print("// max |t| = %s = 2^%s" % (mp.nstr(worst_t, 6), mp.nstr(mp.log(worst_t, 2), 5)))
    print("// max |ln r_i| = %s" % mp.nstr(worst_table, 6))
    print("// k = 0: |ln r_i| <= %s |ln z|, |ln(1 + t)| <= %s |ln z|" %
          (mp.nstr(worst_table_ratio, 5), mp.nstr(worst_series_ratio, 5)))
    print("// series left out: below %s u of |ln(1 + t)|" % mp.nstr(left_out / u, 4))
    coefficients = [long_double_literal(mpf((-1) ** (n + 1)) / n)
                    for n in range(2, SERIES_DEGREE + 1)]
    print("// -1/2, 1/3, ...: " + ", ".join(coefficients))


if __name__ == "__main__":
    if sys.argv[1:] == ["--figures"]:
        write_figures()
    else:
        write_header()
