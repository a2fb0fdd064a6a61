#!/usr/bin/env python3
"""src/arith/quick_tables.hpp, the tables of the quick phases in double
arithmetic (mpmath at 2000 bits), each value as a pair of doubles hi + lo:

- 2^(j/128), j = 0..127: hi rounded to 27 significant bits, so that its
  product with a 26-bit number is exact, lo the nearest double to the rest;
- the quick logarithm's reciprocals r_i of 8 significant bits, one for each
  interval of elementary_tables.py (whose intervals this shares), 1 in the
  interval around 1, and -ln r_i: hi rounded to a multiple of 2^-42, so that
  k L1 + hi is exact for L1 = ln 2 rounded alike and |k| < 2^11, lo the
  nearest double to the rest (`quick_tables.py --figures` prints the figures
  that the logarithm's error analysis in quick_exp_log.hpp rests on);
- sin(i pi/256) and cos(i pi/256), i = 0..127: hi rounded to 27 bits, lo the
  nearest double to the rest, and the nearest double to the whole;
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
RECIPROCAL_BITS = 8


def log_rows():
    """(r_i, -ln r_i) per interval, and the figures of the analysis."""
    rows = []
    figures = {"t": mpf(0), "table": mpf(0), "table_ratio": mpf(0), "series_ratio": mpf(0),
               "least_table": mpf(1)}
    for i in range(1 << elementary_tables.INDEX_BITS):
        low = mpf(elementary_tables.double_of_bits(
            elementary_tables.OFFSET + (i << elementary_tables.SHIFT)))
        high = mpf(elementary_tables.double_of_bits(
            elementary_tables.OFFSET + ((i + 1) << elementary_tables.SHIFT) - 1))
        if low <= 1 <= high:
            r = mpf(1)
        else:
            # z r - 1 is linear in z: the best r balances the two ends.
            r = elementary_tables.round_to_bits(2 / (low + high), RECIPROCAL_BITS)
            assert (high < 1) == (r > 1)  # no interval but the middle one holds 1
        figures["t"] = max(figures["t"], abs(low * r - 1), abs(high * r - 1))
        minus_log_r = -mp.log(r)
        figures["table"] = max(figures["table"], abs(minus_log_r))
        if r != 1:
            nearest = min(abs(mp.log(low)), abs(mp.log(high)))
            figures["table_ratio"] = max(figures["table_ratio"], abs(minus_log_r) / nearest)
            series = max(abs(mp.log(low * r)), abs(mp.log(high * r)))
            figures["series_ratio"] = max(figures["series_ratio"], series / nearest)
            figures["least_table"] = min(figures["least_table"], abs(minus_log_r))
        rows.append((r, minus_log_r))
    return rows, figures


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


def split_with_value(v, hi):
    """hi, the nearest double to v - hi, and the nearest double to v."""
    return "{%s, %s, %s}" % (double_literal(hi), double_literal(v - hi), double_literal(v))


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
    rows = log_rows()[0]
    print("// The quick logarithm's intervals of z in [0.705, 1.41) (quick_exp_log.hpp):")
    print("// r_i, a reciprocal of each interval's z with at most 8 significant bits;")
    print("// r_i = 1 in the interval around 1.")
    print("constexpr double log_reciprocals[] = {")
    for n in range(0, len(rows), 4):
        print("    " + ", ".join(double_literal(r) for r, _ in rows[n:n + 4]) + ",")
    print("};")
    print("// -ln r_i: hi a multiple of 2^-42, lo the nearest double to the rest.")
    print("constexpr Pair minus_log_reciprocals[] = {")
    for _, minus_log_r in rows:
        hi = mp.nint(minus_log_r / LOG_HI_QUANTUM) * LOG_HI_QUANTUM
        print("    " + split(minus_log_r, hi) + ",")
    print("};")
    print()
    print("// sin(i pi/256) and cos(i pi/256): hi of 27 significant bits, lo the")
    print("// nearest double to the rest, value the nearest double to the whole.")
    print("struct Triple {")
    print("  double hi;")
    print("  double lo;")
    print("  double value;")
    print("};")
    print("struct SineCosine {")
    print("  Triple sine;")
    print("  Triple cosine;")
    print("};")
    print("constexpr SineCosine sine_cosine_of_steps[] = {")
    for i in range(TRIG_STEPS):
        a = mp.pi * i / (2 * TRIG_STEPS)
        s, c = mp.sin(a), mp.cos(a)
        print("    {%s, %s}," % (split_with_value(s, round_to_bits(s, 27)),
                                split_with_value(c, round_to_bits(c, 27))))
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


def write_figures():
    figures = log_rows()[1]
    print("// max |t| = %s = 2^%s" % (mp.nstr(figures["t"], 6),
                                       mp.nstr(mp.log(figures["t"], 2), 5)))
    print("// max |ln r_i| = %s" % mp.nstr(figures["table"], 6))
    print("// k = 0: |ln r_i| <= %s |ln z|, |ln(1 + t)| <= %s |ln z|" %
          (mp.nstr(figures["table_ratio"], 5), mp.nstr(figures["series_ratio"], 5)))
    print("// least |ln r_i| other than 0: 2^%s" %
          mp.nstr(mp.log(figures["least_table"], 2), 5))


if __name__ == "__main__":
    if sys.argv[1:] == ["--figures"]:
        write_figures()
    else:
        write_header()
