#!/usr/bin/env python3
"""Test vectors for the elementary functions (src/arith/): arguments over each function's
interesting ranges with the exact value (mpmath at 200 digits) rounded once to
double, nearest with ties to even, subnormals and overflow included.

  elementary_vectors.py cases N SEED > FILE   N random cases per range, one per
      line: "name argument_bits value_bits" (16 hex digits each)
  elementary_vectors.py table SEED            C++ rows {name, x, value} for
      tests/elementary_test.cpp

tests/elementary_test.cpp's table was made by "elementary_vectors.py table 1".
"""
import math
import random
import struct
import sys

from mpmath import mp, mpf

mp.dps = 200

FUNCTIONS = {
    "sin": mp.sin, "cos": mp.cos, "tan": mp.tan, "exp": mp.exp, "log": mp.log,
    "log10": mp.log10, "asin": mp.asin, "acos": mp.acos, "atan": mp.atan,
}


def round_to_double(v):
    """The double nearest to the mpf v, ties to even, with gradual underflow."""
    if v == 0:
        return 0.0
    sign = -1.0 if v < 0 else 1.0
    a = abs(v)
    _, e = mp.frexp(a)  # a = m 2^e, 1/2 <= m < 1
    q = max(int(e) - 53, -1074)  # the exponent of the last place
    y = mp.ldexp(a, -q)
    n = int(mp.floor(y))
    rest = y - n
    if rest > 0.5 or (rest == 0.5 and n % 2 == 1):
        n += 1
    if n.bit_length() + q > 1024:
        return sign * math.inf
    return sign * math.ldexp(float(n), q)


def exact(name, x):
    if math.isnan(x):
        return math.nan
    return round_to_double(FUNCTIONS[name](mpf(x)))


def log_uniform(rng, low, high):
    return math.exp(rng.uniform(math.log(low), math.log(high)))


def signed(rng, x):
    return x if rng.random() < 0.5 else -x


def near_multiple_of_half_pi(rng, k_max):
    """A double at or a few places from the nearest double to k pi/2."""
    k = rng.randint(1, k_max)
    x = float(k * mp.pi / 2)
    return signed(rng, x + rng.randint(-3, 3) * math.ulp(x))


# Per function, a list of (range name, sampler). Each sampler draws one argument.
RANGES = {
    "trig": [
        ("|x|<=10", lambda r: r.uniform(-10, 10)),
        ("tiny", lambda r: signed(r, log_uniform(r, 1e-12, 1e-3))),
        ("1e-3..1e6", lambda r: signed(r, log_uniform(r, 1e-3, 1e6))),
        ("near k pi/2, k<=1e6", lambda r: near_multiple_of_half_pi(r, 10**6)),
        ("near k pi/2, k<=1e15", lambda r: near_multiple_of_half_pi(r, 10**15)),
        ("1e6..1e308", lambda r: signed(r, log_uniform(r, 1e6, 1e308))),
    ],
    "exp": [
        ("-745..710", lambda r: r.uniform(-745.2, 709.8)),
        ("-5..5", lambda r: r.uniform(-5, 5)),
        ("tiny", lambda r: signed(r, log_uniform(r, 1e-20, 1e-3))),
        ("near overflow", lambda r: r.uniform(700, 709.79)),
        ("subnormal results", lambda r: r.uniform(-745.2, -708)),
        ("integers", lambda r: float(r.randint(-745, 709))),
    ],
    "log": [
        ("1e-308..1e308", lambda r: log_uniform(r, 1e-308, 1e308)),
        ("0.5..2", lambda r: r.uniform(0.5, 2)),
        ("near 1", lambda r: 1 + signed(r, log_uniform(r, 1e-16, 1e-2))),
        ("subnormal", lambda r: r.randint(1, 2**52) * 2.0**-1074),
        ("integers", lambda r: float(r.randint(1, 10**6))),
        ("10^k", lambda r: float(10 ** r.randint(0, 22))),
    ],
    "arcsin": [
        ("-1..1", lambda r: r.uniform(-1, 1)),
        ("near +-1", lambda r: signed(r, 1 - log_uniform(r, 1e-16, 1e-2))),
        ("tiny", lambda r: signed(r, log_uniform(r, 1e-12, 1e-3))),
    ],
    "atan": [
        ("-10..10", lambda r: r.uniform(-10, 10)),
        ("1e-12..1e300", lambda r: signed(r, log_uniform(r, 1e-12, 1e300))),
        ("near 1", lambda r: signed(r, 1 + signed(r, log_uniform(r, 1e-16, 1e-2)))),
    ],
}
GROUP = {"sin": "trig", "cos": "trig", "tan": "trig", "exp": "exp", "log": "log",
         "log10": "log", "asin": "arcsin", "acos": "arcsin", "atan": "atan"}


def bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def write_cases(per_range, seed, names):
    rng = random.Random(seed)
    for name in names:
        for range_name, sample in RANGES[GROUP[name]]:
            for _ in range(per_range):
                x = sample(rng)
                print("%s %016x %016x %s" % (name, bits(x), bits(exact(name, x)),
                                             range_name.replace(" ", "_")))


# Arguments worth a row of their own: the double nearest to a multiple of pi/2
# over the whole range, huge arguments, the ends of exp's range, exact cases.
SPECIAL = {
    "trig": [float.fromhex("0x1.6ac5b262ca1ffp+849"), 1e22, 1e300, 1.7976931348623157e308, 2.0**1023,
             2.0**63, 2.0**20, 2.0**20 - 2.0**-32, 1e14, float.fromhex("0x1.921fb54442d18p+0"),
             float.fromhex("0x1.921fb54442d18p+1"), float.fromhex("0x1.921fb54442d18p+2"), 355.0, 1e-5, 0.5, 1.0, 3.0],
    "exp": [709.782712893384, -708.3964185322641, -744.44007192138122, -745.1332191019411,
            1.0, -1.0, 556.0, 1e-10, 0.5, 100.0],
    "log": [1.0 - 2.0**-53, 1.0 + 2.0**-52, 2.0, 10.0, 1e22, 1e-300, 5e-324,
            1.7976931348623157e308, 0.7071067811865476, 1.414213562373095, 11.0, 40.0],
    "arcsin": [1.0, -1.0, 1.0 - 2.0**-53, 0.5, -0.5, 1e-8, 0.7071067811865476],
    "atan": [1.0, -1.0, 1e300, 2.0**60, 2.0**61, 1e-8, 0.5, 3.4681641372982455],
}


def write_table(seed, per_range=4):
    rng = random.Random(seed)
    for name in FUNCTIONS:
        group = GROUP[name]
        xs = list(SPECIAL[group])
        for _, sample in RANGES[group]:
            xs += [sample(rng) for _ in range(per_range)]
        for x in xs:
            print("    {%-7s %s, %s}," % ('"%s",' % name, x.hex(), exact(name, x).hex()))


if __name__ == "__main__":
    if sys.argv[1] == "cases":
        names = sys.argv[4].split(",") if len(sys.argv) > 4 else list(FUNCTIONS)
        write_cases(int(sys.argv[2]), int(sys.argv[3]), names)
    else:
        write_table(int(sys.argv[2]))
