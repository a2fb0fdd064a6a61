"""Byte-for-byte comparison of two hoshikaze binaries, for changes that must not
change any output (speed work): both read the three workloads and a seeded
corpus of hostile words (every function, refusals, messages, values that are
not finite, negative zero, ties of the result line's rounding, words past the
buffer), and their standard output must be identical.

With --classify, for a change that means to alter the output of some kinds of
word, the outputs are compared word by word (split at the prompt), each word
whose output differs is counted under its kind, and only a difference of no
known kind fails.

With --nan-sign the sign of a NaN ("-nan" or "nan" on a result line), which
the platform's printf writes as its processor made it, is not compared.

Usage: python3 bench/compare.py OLD_BINARY NEW_BINARY... [--words N] [--seed S] [--classify]
                                [--nan-sign]
Each NEW_BINARY is compared with OLD_BINARY on the same words.
"""

import argparse
import os
import subprocess
import sys
import tempfile

import workloads

FUNCTION_NAMES = ["nofunc", "sin", "cos", "tan", "ln", "log10", "log", "exp", "pow", "sqrt",
                  "factorial", "p", "c", "rtod", "abs", "roff", "ceil", "loor", "not", "and",
                  "or", "nand", "nor", "xor", "asin", "acos", "atan", "cosec", "sec", "cot",
                  "sinh", "cosh", "sum", "floor", "pi", "x", "_", "s1n"]

# Values at the edges of the result line's "%f": ties (k / 128), negative zero,
# subnormals, infinities, NaN, magnitudes around 2^31, 2^53, 2^64 and 1e19.
EDGE_WORDS = ["-0", "0", "1/128", "3/128", "0-1/128", "5/2^20", "0.0000005", "0.0000015",
              "2^31", "2^31-1", "0-2^31", "2^53+1", "2^64", "10^19", "10^22", "2^1023*1.5",
              "10^308*10", "0-10^308*10", "(0-1)^0.5", "0.5^1074", "0.5^1075", "0.5^1022",
              "factorial(170)", "factorial(171)", "p(20,20)", "2^44", "2^44-1/2^8",
              "17592186044415.5", "0.9999995", "0.99999949", "999999.9999995", "1e5", ""]


def hostile_word(rng):
    """A word of random pieces of the language and of what lies around it."""
    pieces = []
    for _ in range(1 + rng.below(12)):
        kind = rng.below(14)
        if kind < 3:
            digits = "".join(str(rng.below(10)) for _ in range(1 + rng.below(12)))
            if rng.chance(0.5):
                cut = rng.below(len(digits) + 1)
                digits = digits[:cut] + "." + digits[cut:]
            pieces.append(digits)
        elif kind < 6:
            pieces.append(rng.pick("+-*/^"))
        elif kind < 8:
            pieces.append(rng.pick(FUNCTION_NAMES) + "(")
        elif kind < 10:
            pieces.append(rng.pick(["(", ")", ")", ","]))
        elif kind == 10:
            pieces.append(rng.pick(EDGE_WORDS))
        elif kind == 11:
            pieces.append(rng.pick(["esc", "var", "zenpui", "fpzwhggzrhblkpfrdvmwcodcdu"]))
        elif kind == 12:
            pieces.append(rng.pick([".", "..", "A", "=", "\x81\x40", "\x91\x53", "%"]))
        else:
            pieces.append(workloads.flat_word(rng).text)
    word = "".join(pieces)
    if rng.chance(0.002):
        word = (word or "1") * (1 + 1100 // max(1, len(word)))  # near and past 999
    return word or "1"


def nested_word(rng, depth=0):
    """A word of groups and calls nested in every way, argument lists with up to
    four arguments and names without "(" among them: the shapes on which the
    reduction takes up its scan again after each splice."""
    parts = []
    for i in range(1 + rng.below(3)):
        if i or rng.chance(0.2):
            parts.append(rng.pick("+-*/^" if i else "-"))
        kind = rng.below(10) if depth < 4 else 0
        if kind < 3:
            parts.append(rng.pick(["1", "2.5", "0.5", "3", "10", "7.25", "0"]))
        elif kind < 5:
            parts.append("(" + nested_word(rng, depth + 1) + ")")
        elif kind < 9:
            args = [nested_word(rng, depth + 1) for _ in range(1 + rng.below(3 if depth else 4))]
            parts.append(rng.pick(["pow", "log", "p", "c", "sin", "abs", "and", "roff",
                                   "foo", "sum"]) + "(" + ",".join(args) + ")")
        else:
            parts.append(rng.pick(["ab", "x", "pi"]))
    return "".join(parts)


def corpus(seed, count):
    rng = workloads.Rng(seed)
    # "esc" and "zenpui" would end the run early; once, after "var", they are
    # read as expressions.
    words = ["var", "esc", "var", "zenpui"] + EDGE_WORDS[:-1]
    words += [w for w in (hostile_word(rng) for _ in range(count)) if w not in ("esc", "zenpui")]
    return "\n".join(words).encode("latin-1") + b"\n"


PROMPT = "式を入力してください:".encode("cp932")
SYNTAX_ERROR = b"calc_syntaxerror!"


def kind_of_difference(old, new):
    """The kind of a word whose output changed: "syntax error" where the new
    output reports one (a malformed number, an empty group or argument: the
    messages and value that follow may differ too), "negative base" where a
    group's or call's value stands before a "^", None for any other change."""
    if SYNTAX_ERROR in new:
        return "syntax error"
    echo = new.rsplit(b"\n", 2)[-2] if new.count(b"\n") >= 1 else new
    if b")^" in echo:
        return "negative base"
    return None


def classify(old, new):
    """Counts of the words whose output differs, by kind; the first few of no
    known kind as examples."""
    old_words, new_words = old.split(PROMPT), new.split(PROMPT)
    if len(old_words) != len(new_words):
        return None, [f"{len(old_words)} prompts before, {len(new_words)} now"]
    counts, unknown = {}, []
    for a, b in zip(old_words, new_words):
        if a == b:
            continue
        kind = kind_of_difference(a, b)
        if kind is None:
            if len(unknown) < 5:
                unknown.append(f"old {a[:200]!r}\n    new {b[:200]!r}")
            kind = "other"
        counts[kind] = counts.get(kind, 0) + 1
    return counts, unknown


def output(binary, data):
    return subprocess.run([binary], input=data, stdout=subprocess.PIPE, check=True).stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("old")
    parser.add_argument("new", nargs="+")
    parser.add_argument("--words", type=int, default=200_000, help="hostile words")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--scale", type=float, default=0.2, help="of the workloads")
    parser.add_argument("--classify", action="store_true",
                        help="count the words that differ by kind; fail only on another kind")
    parser.add_argument("--nan-sign", action="store_true", help="ignore the signs of NaNs")
    args = parser.parse_args()

    rng = workloads.Rng(args.seed)
    nested = [w for w in (nested_word(rng) for _ in range(args.words // 4)) if len(w) <= 999]
    inputs = {"hostile": corpus(args.seed, args.words),
              "nested": "\n".join(nested).encode() + b"\n"}
    for name in workloads.WORKLOADS:
        words = workloads.make(name, args.seed, args.scale)
        inputs[name] = "".join(w.text + "\n" for w in words).encode()
    failed = False
    for name, data in inputs.items():
        old = output(args.old, data)
        if args.nan_sign:
            old = old.replace(b"-nan", b"nan")
        for binary in args.new:
            new = output(binary, data)
            if args.nan_sign:
                new = new.replace(b"-nan", b"nan")
            label = name if len(args.new) == 1 else f"{name} ({binary})"
            if old == new:
                words = data.count(b"\n")
                print(f"{label}: {words:,} words, {len(data):,} bytes in, {len(old):,} bytes out, identical")
                continue
            if args.classify:
                counts, unknown = classify(old, new)
                total = len(old.split(PROMPT))
                if counts is not None and "other" not in counts:
                    listed = ", ".join(f"{n:,} {kind}" for kind, n in sorted(counts.items()))
                    print(f"{label}: {total:,} words, differing: {listed}")
                    continue
                print(f"{label}: {total:,} words, differing: {counts}")
                for example in unknown:
                    print(f"  {example}")
            failed = True
            at = next((i for i, (a, b) in enumerate(zip(old, new)) if a != b), min(len(old), len(new)))
            print(f"{label}: outputs differ at byte {at}:\n  old {old[max(0, at - 80):at + 40]!r}\n"
                  f"  new {new[max(0, at - 80):at + 40]!r}")
            with tempfile.NamedTemporaryFile(delete=False, suffix=".in") as keep:
                keep.write(data)
            print(f"  input kept in {keep.name}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
