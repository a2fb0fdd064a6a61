#!/usr/bin/env python3
"""src/arith/power_tables.hpp, the computed tables of the powers' quick phase
(mpmath at 2000 bits): the parts of -ln r_i that the quick logarithm's table of
nearest long doubles leaves out (r_i and that table come from
elementary_tables.py, whose intervals this shares), and 2^(j/32) as a long
double and the double nearest to the rest.

  power_tables.py | clang-format --assume-filename=x.hpp \\
      > src/arith/power_tables.hpp
"""
import os
import sys

from mpmath import mp, mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import elementary_tables  # noqa: E402  (the shared intervals and literals)

mp.prec = 2000

EXP_STEPS = 32


def nearest_long_double(v):
    if v == 0:
        return mpf(0)
    e = int(mp.floor(mp.log(abs(v), 2)))
    scale = mpf(2) ** (63 - e)
    return mp.nint(v * scale) / scale


def double_literal(v):
    """The nearest double to v as a C++ hex literal (normal or zero)."""
    x = float(v)
    # float() of an mpf rounds to nearest; the tails here are far from subnormal.
    return x.hex() if x != 0 else "0.0"


HEADER = """\
// power_tables: the tables of the powers' quick phase that a program computed
// (tests/tools/power_tables.py, mpmath at 2000 bits). Regenerate rather than
// edit by hand.
#pragma once

namespace hoshikaze::power_tables {

// -ln r_i less the nearest long double to it (elementary_tables'
// quick_minus_log_reciprocals), each the nearest double: the two together
// give -ln r_i to about 2^-118.
"""


def main():
    rows, *_ = elementary_tables.log_table()
    out = [HEADER, "constexpr double quick_minus_log_reciprocal_tails[] = {\n"]
    for _, minus_log_r in rows:
        out.append("    %s,\n" % double_literal(minus_log_r - nearest_long_double(minus_log_r)))
    out.append("};\n\n")
    out.append("// 2^(j/%d) for j = 0..%d: the nearest long double, and the nearest double to\n"
               "// the rest.\n" % (EXP_STEPS, EXP_STEPS - 1))
    out.append("constexpr long double exp2_of_steps[] = {\n")
    values = [mpf(2) ** (mpf(j) / EXP_STEPS) for j in range(EXP_STEPS)]
    for v in values:
        out.append("    %s,\n" % elementary_tables.long_double_literal(v))
    out.append("};\n")
    out.append("constexpr double exp2_of_steps_tails[] = {\n")
    for v in values:
        out.append("    %s,\n" % double_literal(v - nearest_long_double(v)))
    out.append("};\n\n}  // namespace hoshikaze::power_tables\n")
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
