#!/usr/bin/env python3
"""src/arith/elementary_tables.hpp, the computed tables of the elementary
functions (mpmath at 2000 bits): the digits of 2/pi and the last phase's
constants; and the intervals of the quick logarithm, whose reciprocals and
their logarithms quick_tables.py makes.

  elementary_tables.py | clang-format --assume-filename=x.hpp \
      > src/arith/elementary_tables.hpp

The quick logarithm's reduction: the bits of x less those of OFFSET give the
exponent k and, from their top INDEX_BITS significand bits, an index i; z = x
2^-k lies in [OFFSET, 2 OFFSET). Interval i holds the z whose bits are OFFSET +
i 2^45 up to OFFSET + (i + 1) 2^45 - 1, and the interval around 1 is the one
with 1 in its middle.
"""
import struct

from mpmath import mp, mpf

mp.prec = 2000

INDEX_BITS = 7
SHIFT = 52 - INDEX_BITS
OFFSET = 0x3FE6A00000000000 - (1 << (SHIFT - 1))  # 1 in the middle of an interval


def double_of_bits(bits):
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


def round_to_bits(v, bits):
    """v > 0 rounded to the nearest number of `bits` significant bits."""
    e = int(mp.floor(mp.log(v, 2)))
    scale = mpf(2) ** (bits - 1 - e)
    return mp.nint(v * scale) / scale


HEADER = """\
// elementary_tables: the tables of the elementary functions that a program
// computed (tests/tools/elementary_tables.py, mpmath at 2000 bits): the digits
// of 2/pi for the reduction of large arguments and the constants of the last
// phase in 64-bit limbs. Regenerate rather than edit by hand.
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


def write_header():
    print(HEADER)
    print("// 2/pi in 24-bit digits after the point: 2/pi = sum of two_over_pi_digits[i] *")
    print("// 2^(-24 (i + 1)) (mpmath at 2000 bits), 1536 bits, enough for the largest double.")
    print("constexpr std::uint32_t two_over_pi_digits[] = {")
    print("\n".join(two_over_pi_rows()))
    print("};")
    print()
    print("\n".join(multi_precision_rows()))
    print()
    print("}  // namespace hoshikaze::elementary_tables")


if __name__ == "__main__":
    write_header()
