#!/usr/bin/env python3
"""src/arith/quick_tables.hpp, the tables of the quick phases in double
arithmetic (mpmath at 2000 bits), each value as a pair of doubles hi + lo:

- 2^(j/128), j = 0..127: hi rounded to 27 significant bits, so that its
  product with a 26-bit number is exact, lo the nearest double to the rest;
- -ln r_i for the quick logarithm's reciprocals r_i (elementary_tables.py,
  whose intervals this shares): hi rounded to a multiple of 2^-42, so that
  k L1 + hi is exact for L1 = ln 2 rounded alike and |k| < 2^11, lo the
  nearest double to the rest;
- sin(i pi/256) and cos(i pi/256), i = 0..127: hi rounded to 27 bits, lo the
  nearest double to the rest;
- atan(j/64) and pi/2 - atan(j/64), j = 0..64: hi the nearest double, lo the
  nearest double to the rest.

  quick_tables.py | clang-format --assume-filename=x.hpp \\
      > src/arith/quick_tables.hpp
"""
import os
import sys

from mpmath import mp, mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import elementary_tables  # noqa: E402  (the shared intervals)

mp.prec = 2000

EXP_STEPS = 128
TRIG_STEPS = 128  # a quarter turn in steps of pi/256
ARCTAN_STEPS = 64
LOG_HI_QUANTUM = mpf(2) ** -42


def double_literal(v):
    """The nearest double to v as a C++ hex literal (normal or zero)."""
    x = float(v)  # float() of an mpf rounds to nearest
    return x.hex() if x != 0 else "0.0"


def round_to_bits(v, bits):
    if v == 0:
        return mpf(0)
    return elementary_tables.round_to_bits(abs(v), bits) * (1 if v > 0 else -1)


def split(v, hi):
    """hi and the nearest double to v - hi, as literals."""
    return "{%s, %s}" % (double_literal(hi), double_literal(v - hi))


def rows(values):
    return ["    " + v + "," for v in values]


HEADER = """\
// quick_tables: the tables of the quick phases of the elementary functions
// and the powers, each value as hi + lo in doubles, that a program computed
// (tests/tools/quick_tables.py, mpmath at 2000 bits). Regenerate rather than
// edit by hand.
#pragma once

namespace hoshikaze::quick_tables {

struct Pair {
  double hi;
  double lo;
};
"""


def write_header():
    print(HEADER)
    print("// 2^(j/128): hi of 27 significant bits, lo the nearest double to the rest.")
    print("constexpr Pair exp2_of_steps[] = {")
    for j in range(EXP_STEPS):
        v = mpf(2) ** (mpf(j) / EXP_STEPS)
        print("    " + split(v, round_to_bits(v, 27)) + ",")
    print("};")
    print()
    print("// -ln r_i (elementary_tables' quick_log_reciprocals): hi a multiple of")
    print("// 2^-42, lo the nearest double to the rest.")
    print("constexpr Pair minus_log_reciprocals[] = {")
    for r, minus_log_r in elementary_tables.log_table()[0]:
        hi = mp.nint(minus_log_r / LOG_HI_QUANTUM) * LOG_HI_QUANTUM
        print("    " + split(minus_log_r, hi) + ",")
    print("};")
    print()
    print("// sin(i pi/256) and cos(i pi/256): hi of 27 significant bits, lo the")
    print("// nearest double to the rest.")
    print("struct SineCosine {")
    print("  Pair sine;")
    print("  Pair cosine;")
    print("};")
    print("constexpr SineCosine sine_cosine_of_steps[] = {")
    for i in range(TRIG_STEPS):
        a = mp.pi * i / (2 * TRIG_STEPS)
        s, c = mp.sin(a), mp.cos(a)
        print("    {%s, %s}," % (split(s, round_to_bits(s, 27)), split(c, round_to_bits(c, 27))))
    print("};")
    print()
    print("// atan(j/64) and pi/2 - atan(j/64): hi the nearest double, lo the nearest")
    print("// double to the rest.")
    print("struct ArctanSteps {")
    print("  Pair arctan;")
    print("  Pair complement;")
    print("};")
    print("constexpr ArctanSteps arctan_of_steps[] = {")
    for j in range(ARCTAN_STEPS + 1):
        a = mp.atan(mpf(j) / ARCTAN_STEPS)
        b = mp.pi / 2 - a
        print("    {%s, %s}," % (split(a, mpf(float(a))), split(b, mpf(float(b)))))
    print("};")
    print()
    print("}  // namespace hoshikaze::quick_tables")


if __name__ == "__main__":
    write_header()
