#!/usr/bin/env python3
"""The hard cases of the elementary functions for tests/elementary_hard_cases.inc:
arguments whose exact value lies very near a point halfway between two doubles,
each with that value correctly rounded (mpmath at 300 digits, nearest with ties
to even) and the number of identical bits after its rounding bit.

  elementary_hard_cases.py > tests/elementary_hard_cases.inc

Two kinds of rows:
  worst        published worst cases for correct rounding in double precision
               (Lefevre and Muller's searches, as shipped with the test data of
               correctly rounded libraries): arguments, each a fact
  constructed  small families searched here: m 2^-k, 1 +- m 2^-k and the
               neighbours of powers of ten, kept where the value is within
               2^-40 of a unit in the last place of a halfway point
"""
import math
import os
import sys

from mpmath import mp, mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from elementary_vectors import FUNCTIONS, round_to_double  # noqa: E402

mp.dps = 300

WORST = {
    "exp": """
        0x1.0122ef37212ebp-1 0x1.00d48a707b93ep-1 0x1.00e0e33c8c3fdp-1 0x1.00bcc31ebded7p-1
        0x1.012c061237773p-1 0x1.00c3594568d32p-1 0x1.005ae04256babp-1 0x1.0036671ff87efp-1
        0x1.00cb9ef6145e1p-1 0x1.01ae25c609a38p-1 0x1.0303c5638675fp-1 0x1.03524109555f7p-1
        0x1.0420cae31f66ep-1 0x1.0582220d9645ep-1 0x1.06dbea5b3ec8cp-1 0x1.2b2f6c2d827ep-1
        0x1.3d963bb752ap-1 0x1.62f71c4656b61p-1 0x1.74654e8d79dfp-1 0x1.fedc746ddf8fap-1
        0x1.008eb56314daap+0 0x1.0138c96e1a075p+0 0x1.001e6892695eep+0 0x1.053f6a90b554p+0
        0x1.1249997a87ddp+0 0x1.15ca7795606ap+0 0x1.39d979db2c12ap+0 0x1.5f4dc1b98132p+0
        0x1.6fbce05407de8p+0 0x1.718eb2bca77dp+0 0x1.9e9cbbfd6080bp-31""",
    "log": """
        0x1.a6ae5142326b5p+0 0x1.a6ba95b1520f9p+0 0x1.a702b2ce91b3p+0 0x1.a775c6c1d8d3ep+0
        0x1.b072ab04ee9bfp+0 0x1.c877cba59d0acp+0 0x1.1e852e6951306p+1 0x1.dafdb40362537p+0
        0x1.f003daa798b71p+0 0x1.000976581ce4ep+1 0x1.24dea21900258p+1 0x1.967e2d739876bp+1
        0x1.2d26e1ebebee6p+2 0x1.94a11eb4a79dfp+2 0x1.39e3e05fe5f35p+3 0x1.0af4fba7063b8p+4
        0x1.e54f1f689ebebp+4 0x1.49d218d102f06p+5 0x1.186e96b6dca56p+6 0x1.08fa8af9c8957p+7
        0x1.15956b273c365p+8 0x1.07598f4a78f02p+9 0x1.38a3dbb5a6a4fp+10 0x1.1e88509f96c39p+11
        0x1.a455a70c31d8p+13 0x1.467cb238723a1p+15 0x1.561031d4db97cp+16 0x1.51335f6f0989cp+18
        0x1.7d822b508bb3bp+20 0x1.5106c15d1fc3fp+22 0x1.70945ecdc0194p+28 0x1.ca6187bc71f7p+31
        0x1.deab16bf0cba3p+37 0x1.a6004162f2b8cp+45 0x1.eb85cf7cd78a1p+3""",
    "log10": """
        0x1.127ed722a5b8p-1028 0x1.553c114cff2bp-1026 0x1.3d61acd7ee39p-1025
        0x1.571e8ceb4f26p-1025 0x1.31b3c2688e0b4p-1024 0x1.fa551fc546894p-1024
        0x1.2afbde5ec86b2p-1023 0x1.ff8351d5de9a4p-1023 0x1.0341fa5659dbp-987
        0x1.191f3ee5171f9p-987 0x1.f54c4c17ec00dp-987 0x1.0b13759a35f06p-986
        0x1.f72872e026d84p-986 0x1.175dd4a907af4p-985 0x1.fe8a89389d453p-985
        0x1.01adfe6f1869p-984 0x1.eb84edbf10a99p-984 0x1.01d1ab9a3aff7p-983
        0x1.0da7624016534p-982 0x1.0bfb4a1b5b6e3p-981 0x1.0641afc4eddcep-980
        0x1.02fe30a04d5cdp-979 0x1.0196f08f9fcacp-978 0x1.03c43d71cd4bp-977
        0x1.06b5f7090a2d8p-976 0x1.03ffc68ab0f5ap-975 0x1.011a4fedfe3e6p-959
        0x1.0f2bfcaa9139dp-958 0x1.04bf786ce3cccp-957 0x1.0a01b78571843p-956
        0x1.0baf8e9d433a9p-955 0x1.0c72f3f23e2aap-954 0x1.053d103bb5171p-953
        0x1.0ab37329ff5cfp-952 0x1.0354b13548e7p-951 0x1.062818e468dbbp-950""",
    "sin": """
        0x1.005023d32fee5p+1 0x1.00874a5f9fc33p-13 0x1.009ee184a02e7p-8 0x1.0192deafac33fp+0
        0x1.034c2318b3f2dp+0 0x1.039d88c480fccp-22 0x1.04394261cffa6p-1 0x1.043e268ba402ap+1
        0x1.057e5c72ad274p+0 0x1.06800e629d672p-23 0x1.06800e629d673p-23 0x1.07d5978b896fcp+0
        0x1.07edc73037d32p+1 0x1.0ba1b997d2e32p+0 0x1.0d80ff9981295p+0 0x1.0e9f8bb095163p+1
        0x1.104614176463ep+0 0x1.1398b2271821p+0 0x1.1b9648c38c55ep-23 0x1.21f63ff409044p-23
        0x1.2deeb2bb7fb7ap-23 0x1.51c4b9607790dp-23 0x1.5f07120fe56a5p-23 0x1.6ebdedd37ba17p+1
        0x1.6f623e27cdb79p-1 0x1.598bae9e632f6p-7 0x1.591ea9a77b463p-7 0x1.5bc5a9ccaadbap-7
        0x1.62bc84c70a5a9p-7 0x1.6ccd18dafc47dp-7 0x1.6e959df131349p-7 0x1.5212cc4497db9p-7
        0x1.54a3df9b67292p-7 0x1.5514ab2575e5bp-7 0x1.531cd8ef8168cp-7""",
    "cos": """
        0x1.0009effd4bedap-12 0x1.00147eec5cfa5p+0 0x1.00786b0bf421p-2 0x1.0203b71ba100fp-1
        0x1.03f81f636b80cp-24 0x1.03f81f636b80dp-24 0x1.062a2f8ff7e5p+0 0x1.065be6e6ee03cp-1
        0x1.0813eb8986375p-1 0x1.0bfbedfb16285p+0 0x1.0c86069092edcp+0 0x1.0d726986bc5f6p-1
        0x1.0f16c6f632009p+0 0x1.11a08114c99bcp+0 0x1.146de9a66c2e3p+0 0x1.1c2d9650ac5f2p+0
        0x1.1e400c741b302p+0 0x1.217532b8faae7p+0 0x1.2b0899b756771p+0 0x1.3561f5bf797bcp+0
        0x1.64af4ea49404p+0 0x1.6b87ec3ad8729p+0 0x1.6b8a6273d7c21p+0""",
    "tan": """
        0x1.0004b89dcb553p-11 0x1.005c4ae44e6cp+0 0x1.00aa39615213cp-23 0x1.00ebb6cf8a60fp+0
        0x1.0236b1f944f23p+0 0x1.0558b9e9c38c6p+0 0x1.05c90b9532511p+0 0x1.07f81a605e442p+0
        0x1.0807c9374cc91p-1 0x1.09c15d45168e3p+0 0x1.0a6afce61bbd5p+0 0x1.0b99c114b03bep+0
        0x1.0dffffffd7f47p-16 0x1.0e8b6d77673eap+0 0x1.13e3f88312752p+0 0x1.49ffffffb6e2dp-16
        0x1.67fffffffe845p-19 0x1.6635576c317f8p-1 0x1.50486b2f87014p-5 0x1.5088901430331p-5
        0x1.510ee75ec488cp-5 0x1.54171f058f43ep-5 0x1.57de56839e21ep-5 0x1.58752cffcc004p-5
        0x1.5f511c6b7816ap-5 0x1.60fe2e0aba32dp-5 0x1.62a66464f7c33p-5""",
    "atan": """
        0x1.000321dec01a8p-10 0x1.00046968c6c71p+11 0x1.000adaedb43f3p+0 0x1.0010debd6372dp+15
        0x1.00110cb9144eep+32 0x1.00212fd642328p+21 0x1.00376e5478868p+0 0x1.0060c652c3d0cp+31
        0x1.015010c5a285ap+42 0x1.0170691151a56p+42 0x1.018007f7f4cebp+39 0x1.0190c97fbc8bdp+42
        0x1.01b13213f569p+42 0x1.01e031e16cc19p+43 0x1.01e031e16cc1ap+43 0x1.0221333a5e466p+43
        0x1.0221333a5e467p+43 0x1.0310744692036p+41 0x1.002aa39031ec4p-22 0x1.002aa39031ec5p-22""",
    "asin": """0x1.fffffffffffffp-7 0x1p-6""",
    "acos": """
        0x1.ffffffffffdcp-1 0x1.dffff776c7505p-1 0x1.fffffffffffffp-1 0x1.022efc1ed056dp-1
        0x1.064abf8e63253p-1 0x1.08e9c87f4b0a6p-3 0x1.08f067eee444dp-2 0x1.0ac3566d3857cp-6
        0x1.246d2ca0e55f4p-4 0x1.53ea6c7255e88p-4 0x1.59d20f7f204a5p-5 0x1.778b3973d7abap-5
        0x1.d652a9b8f530cp-7 0x1.dbd7b9e27ed71p-6 0x1.ffbbd82b5ad23p-2 0x1.fff0193e7818ap-1
        0x1.ffff9afbd9e67p-1 0x1.ffffe0fe52649p-1 0x1.fffff964d8571p-1 0x1.fffff9e918ef5p-1""",
}

# Runs of consecutive published worst cases: (function, first argument, count).
WORST_RUNS = [
    ("sin", "0x1.184a0aa58191dp-24", 6), ("sin", "0x1.30c7efbee12acp-24", 5),
    ("sin", "0x1.45dd7c26e54b9p-24", 5), ("sin", "0x1.58868e3115187p-24", 4),
    ("sin", "0x1.695b9b149a438p-24", 4),
    ("cos", "0x1.0f876ccdf6cd6p-25", 8), ("cos", "0x1.2c2fc595456a4p-25", 7),
    ("cos", "0x1.465655f122ff4p-25", 6), ("cos", "0x1.5e8add236a58dp-25", 6),
    ("tan", "0x1.02a3ad2ef6f44p-24", 4), ("tan", "0x1.0a402fcc79291p-25", 14),
    ("tan", "0x1.11733d66373b9p-24", 4), ("tan", "0x1.3bacd6561ff58p-25", 10),
    ("tan", "0x1.61246d6ad9ae9p-25", 8),
    ("atan", "0x1.00aa39615214ep-23", 8), ("atan", "0x1.02a3ad2ef6f3cp-24", 22),
    ("atan", "0x1.02c0e7bad8ce8p+44", 4),
    ("asin", "0x1.7137449123e7bp-26", 40), ("asin", "0x1.d12ed0af1a231p-26", 40),
    ("asin", "0x1.250bfe1b082c4p-25", 40), ("asin", "0x1.4f747439b3464p-25", 40),
    ("asin", "0x1.8db9cb7511e81p-25", 40),
]


def identical_bits(name, x):
    """The identical bits after the rounding bit of f(x) (nearest rounding)."""
    v = FUNCTIONS[name](mpf(x))
    a = abs(v)
    if a == 0 or math.isinf(round_to_double(v)):
        return 0  # exact zero, or far beyond the largest double
    _, e = mp.frexp(a)
    q = max(int(e) - 53, -1074)
    t = mp.ldexp(a, -q)
    distance = abs(t - mp.floor(t) - mpf(1) / 2)
    if distance == 0:
        return 999  # never: no value here is halfway
    return max(0, int(mp.floor(-mp.log(distance, 2))) - 1)


def in_domain(name, x):
    if name in ("log", "log10"):
        return x > 0
    if name in ("asin", "acos"):
        return abs(x) <= 1
    return math.isfinite(x)


def around(x, count):
    """x and the `count` doubles on either side of it."""
    xs = [x]
    up = down = x
    for _ in range(count):
        up = math.nextafter(up, math.inf)
        down = math.nextafter(down, -math.inf)
        xs += [up, down]
    return xs


def constructed_candidates(name):
    xs = []
    for k in range(1, 75):
        for m in range(1, 16):
            small = math.ldexp(m, -k)
            xs += [small, -small, 1 + small, 1 - small]
    if name == "exp":  # e^x next to the halfway points 1 + M 2^-53 and 1 - M 2^-54
        for m in range(1, 64, 2):
            xs += around(float(mp.log(1 + mpf(m) * mpf(2) ** -53)), 3)
            xs += around(float(mp.log(1 - mpf(m) * mpf(2) ** -54)), 3)
    if name in ("log", "log10"):
        for m in range(1, 3000):
            xs += [1 + math.ldexp(m, -52), 1 - math.ldexp(m, -53)]
        for j in range(-22, 23):
            xs += around(float(mpf(10) ** j), 3)
    if name in ("sin", "asin", "tan", "atan"):  # x^3/6 or x^3/3 next to half a unit
        third = 6 if name in ("sin", "asin") else 3
        for e in (-25, -24, -23):  # the binade [2^(e-1), 2^e), whose unit is 2^(e-53)
            for j in range(0, 16):
                target = mp.cbrt(third * (j + mpf(1) / 2) * mpf(2) ** (e - 53))
                if mpf(2) ** (e - 1) <= target < mpf(2) ** e:
                    xs += around(float(target), 16)
    if name == "cos":  # x^2/2 next to half a unit below 1
        for j in range(0, 8):
            xs += around(float(mp.sqrt((2 * j + 1) * mpf(2) ** -53)), 16)
    return sorted({x for x in xs if in_domain(name, x) and x != 0})


def rows():
    out = []
    for name, text in WORST.items():
        for word in text.split():
            out.append((name, float.fromhex(word), "worst"))
    for name, first, count in WORST_RUNS:
        x = float.fromhex(first)
        for _ in range(count):
            out.append((name, x, "worst"))
            x = math.nextafter(x, math.inf)
    for name in FUNCTIONS:
        mp.dps = 60  # enough to screen: the value is then checked at 300 digits
        hard = [x for x in constructed_candidates(name) if identical_bits(name, x) >= 40]
        mp.dps = 300
        out += [(name, x, "constructed") for x in hard if identical_bits(name, x) >= 40]
    seen = set()
    unique = []
    for row in out:
        if (row[0], row[1]) not in seen:
            seen.add((row[0], row[1]))
            unique.append(row)
    return unique


def main():
    print("// Made by tests/tools/elementary_hard_cases.py (mpmath at 300 digits): the")
    print("// function, the argument, the value correctly rounded, the kind of case")
    print("// and the identical bits after the value's rounding bit.")
    for name, x, kind in rows():
        value = round_to_double(FUNCTIONS[name](mpf(x)))
        bits = identical_bits(name, x)
        print('{"%s", %s, %s, HardCase::%s, %d},' % (name, x.hex(), value.hex(), kind, bits))


if __name__ == "__main__":
    main()
