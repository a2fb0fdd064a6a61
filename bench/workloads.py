"""The batch workloads, made from a seed at run time: flat, mixed and long, and
pow_mixed and pow_long, which lean on powers (fractional exponents, "pow(a,b)")
and on the logarithms and the square root.

Each word is built as a small tree whose value is known while it grows, so no
word divides by (nearly) zero, leaves a function's domain or grows past 1e6, and
each is written three ways: as hoshikaze reads it, and translated for python3
(math module) and for `bc -l`, keeping hoshikaze's operator ranks.
"""

import math

MASK64 = (1 << 64) - 1


class Rng:
    """splitmix64: the same words from the same seed on every Python version."""

    def __init__(self, seed):
        self.state = seed & MASK64

    def next64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def below(self, n):
        return self.next64() % n

    def chance(self, p):
        return self.next64() < p * (1 << 64)

    def pick(self, items):
        return items[self.below(len(items))]


LIMIT = 1e6        # no intermediate value grows past this
MIN_DIVISOR = 0.1  # keeps the ten-digit number texts from being amplified much
MIN_SPLICED = 1e-3  # a group's or call's value keeps most of its digits as number text


class Invalid(Exception):
    pass


def checked(value):
    if isinstance(value, complex) or not math.isfinite(value) or abs(value) > LIMIT:
        raise Invalid
    return value


def spliced(value):
    if abs(value) < MIN_SPLICED:
        raise Invalid
    return value


# The longest number text of a spliced value within LIMIT: "-", ten digits, ".".
SPLICED_LENGTH = 12


def peak_of_run(parts, fixed):
    """The longest a run of operands gets while hoshikaze reduces them left to
    right, each group or call replaced by its number text in turn."""
    peak = 0
    done = 0
    rest = sum(len(p.text) for p in parts)
    for p in parts:
        rest -= len(p.text)
        peak = max(peak, done + p.peak + rest)
        done += len(p.text) if isinstance(p, Num) else SPLICED_LENGTH
    return max(peak, done) + fixed


# A word is a tree of these; each node knows its hoshikaze text, its value and
# `peak`, the longest its text gets during the reduction (at most 999 fit).
class Num:
    def __init__(self, text):
        self.text = text
        self.value = float(text)
        self.peak = len(text)


class Group:
    def __init__(self, flat):
        self.flat = flat
        self.text = "(" + flat.text + ")"
        self.value = spliced(flat.value)
        self.peak = max(flat.peak + 2, SPLICED_LENGTH)


# name: (argument count, python name, bc name, value)
FUNCTIONS = {
    "sin": (1, "sin", "s", math.sin),
    "cos": (1, "cos", "c", math.cos),
    "tan": (1, "tan", "t", math.tan),
    "atan": (1, "atan", "a", math.atan),
    "sqrt": (1, "sqrt", "sqrt", math.sqrt),
    "ln": (1, "log", "l", math.log),
    "log10": (1, "log10", "lg", math.log10),
    "exp": (1, "exp", "e", math.exp),
    "abs": (1, "abs", "abs", abs),
    "p": (2, "perm", "p", math.perm),
    "pow": (2, "pow", "pw", math.pow),
}

# Definitions that `bc -l` lacks, sent once before the words.
BC_PRELUDE = """define t(x) { return s(x) / c(x); }
define lg(x) { return l(x) / l(10); }
define abs(x) { if (x < 0) return (-x); return (x); }
define p(n, r) { auto i, v; v = 1; for (i = 0; i < r; i++) v *= n - i; return (v); }
define pw(a, b) {
  auto s, w; s = scale; scale = 0; w = b / 1; scale = s;
  if (b == w) return (a ^ w);
  return (e(b * l(a)));
}
"""


class Call:
    def __init__(self, name, args):
        self.name = name
        self.args = args
        self.text = name + "(" + ",".join(a.text for a in args) + ")"
        try:
            value = FUNCTIONS[name][3](*(a.value for a in args))
        except (ValueError, OverflowError, TypeError):
            raise Invalid
        self.value = spliced(checked(float(value)))
        operands = [operand for a in args for _, operand in a.items]
        self.peak = max(peak_of_run(operands, len(self.text) - sum(len(o.text) for o in operands)),
                        SPLICED_LENGTH)


def split_ranks(items):
    """Splits the (operator, operand) items of a flat text by hoshikaze's ranks:
    a sum of signed quotients, each a chain of products of powers. "^" binds
    tightest, then "*", then "/" (so 8/2*2 is 8/(2*2)), then "+" and "-"."""
    sums = []  # [sign, [product, ...]], each product [[base, exponent or None], ...]
    for op, operand in items:
        if op in (None, "+", "-"):
            sums.append([op or "+", [[[operand, None]]]])
        elif op == "/":
            sums[-1][1].append([[operand, None]])
        elif op == "*":
            sums[-1][1][-1].append([operand, None])
        else:  # "^", after a base, never after another power
            sums[-1][1][-1][-1][1] = operand
    return sums


class Flat:
    """Numbers, groups and calls joined by operators; the first has none."""

    def __init__(self, items):
        if any(a[0] == b[0] == "^" for a, b in zip(items, items[1:])):
            raise Invalid  # one power a base: "^" chains would need their own ranks
        self.items = items
        self.text = "".join((op or "") + operand.text for op, operand in items)
        self.peak = peak_of_run([operand for _, operand in items], len(items) - 1)
        total = 0.0
        for sign, quotient in split_ranks(items):
            value = None
            for product in quotient:
                factor = 1.0
                for base, exponent in product:
                    if exponent is None:
                        factor *= base.value
                    else:
                        # A negative value spliced before "^" would take the
                        # power's sign rule, not the mathematical one.
                        if base.value < 0:
                            raise Invalid
                        try:
                            factor *= checked(base.value ** exponent.value)
                        except (ZeroDivisionError, OverflowError):
                            raise Invalid
                    checked(factor)
                if value is None:
                    value = factor
                else:
                    if abs(factor) < MIN_DIVISOR:
                        raise Invalid
                    value = checked(value / factor)
            total = checked(total + value if sign == "+" else total - value)
        self.value = total


def render(node, lang):
    """The node in python3's or bc's syntax ("py" or "bc"), same ranks as hoshikaze."""
    if isinstance(node, Num):
        return node.text
    if isinstance(node, Group):
        return "(" + render(node.flat, lang) + ")"
    if isinstance(node, Call):
        _, py_name, bc_name, _ = FUNCTIONS[node.name]
        name = py_name if lang == "py" else bc_name
        return name + "(" + ",".join(render(a, lang) for a in node.args) + ")"
    power = "**" if lang == "py" else "^"
    out = []
    for i, (sign, quotient) in enumerate(split_ranks(node.items)):
        if i > 0:
            out.append(sign)
        for j, product in enumerate(quotient):
            factors = []
            for base, exponent in product:
                text = render(base, lang)
                if exponent is not None:
                    if lang == "bc" and not exponent.text.isdigit():
                        # bc's "^" takes whole exponents only.
                        text = "pw(" + text + "," + render(exponent, lang) + ")"
                    else:
                        text += power + render(exponent, lang)
                factors.append(text)
            text = "*".join(factors)
            if j > 0:
                out.append("/")
                if len(factors) > 1:
                    text = "(" + text + ")"
            out.append(text)
    return "".join(out)


# --- making words -------------------------------------------------------------


def number(rng):
    whole = str(1 + rng.below(9)) if rng.chance(0.8) else str(10 + rng.below(90))
    digits = rng.below(4)
    if digits == 0:
        return Num(whole)
    return Num(whole + "." + "".join(str(rng.below(10)) for _ in range(digits)))


def attempt(make, fallback, tries=30):
    for _ in range(tries):
        try:
            return make()
        except Invalid:
            pass
    return fallback()


def flat_items(rng, count, operand):
    items = [(None, operand())]
    for _ in range(count - 1):
        if rng.chance(0.1):
            items.append(("^", Num(rng.pick(["2", "3"]))))
        else:
            items.append((rng.pick(["+", "-", "*", "/"]), operand()))
    return items


def flat_word(rng):
    return attempt(lambda: Flat(flat_items(rng, 3 + rng.below(4), lambda: number(rng))),
                   lambda: Flat([(None, number(rng))]))


def nested(rng, depth):
    """An operand that holds up to `depth` levels of groups and calls."""
    if depth == 0 or rng.chance(0.3):
        return number(rng)

    def inner():
        return Flat(flat_items(rng, 1 + rng.below(3), lambda: nested(rng, depth - 1)))

    def make():
        kind = rng.below(10)
        if kind < 3:
            return Group(inner())
        if kind == 3:
            return Call("p", [Num(str(5 + rng.below(5))), Num(str(1 + rng.below(4)))])
        name = rng.pick(["sin", "cos", "tan", "atan", "sqrt", "ln", "log10", "exp", "abs"])
        return Call(name, [inner()])

    return attempt(make, lambda: number(rng))


def mixed_word(rng):
    depth = 1 + rng.below(3)

    def make():
        word = Flat(flat_items(rng, 1 + rng.below(3), lambda: nested(rng, depth)))
        if "(" not in word.text:
            raise Invalid
        return word

    return attempt(make, lambda: Flat([(None, nested(rng, 1))]), tries=100)


def long_word(rng):
    """900 to 999 characters: a text grown by wrapping it in a group or a call
    between new terms and by extending it with terms, so that it nests deeply
    and still fits the buffer at every step of its reduction."""
    target = 900 + rng.below(100)
    word = Flat([(None, number(rng))])
    while len(word.text) < target:
        def step():
            if rng.chance(0.45):  # one level deeper
                if rng.chance(0.5):
                    wrapped = Group(word)
                else:
                    wrapped = Call(rng.pick(["sin", "cos", "atan", "abs", "sqrt", "exp"]), [word])
                items = flat_items(rng, 1 + rng.below(3), lambda: nested(rng, 1))
                at = rng.below(len(items))
                op = items[at][0] if at > 0 else None
                if op == "^":
                    op = "*"
                items[at] = (op, wrapped)
                if at == 0 and len(items) > 1 and items[1][0] == "^":
                    items[1] = ("+", items[1][1])
                return Flat(items)
            extra = flat_items(rng, 2, lambda: nested(rng, 2))[1:]
            return Flat(word.items + extra)

        grown = attempt(step, lambda: None, tries=10)
        if grown is None or grown.peak > 999:
            grown = attempt(lambda: Flat(word.items + [(rng.pick(["+", "-"]), number(rng))]),
                            lambda: None)
            if grown is None or grown.peak > 999:
                return long_word(rng)  # rare: start again
        word = grown
    return word


# --- the power workloads ----------------------------------------------------------
# Beside the words above, these lean on powers: about one a mixed word and
# twenty a long one, fractional exponents as often as whole ones, and "pow(a,b)"
# as often as "^". Numbers have one to ten digits; log10, ln and sqrt are the
# most frequent calls.

def ten_digits(value):
    """The value as hoshikaze carries it once spliced: ten digits, cut off.
    The power workloads follow it, so that no sign or domain that a word's
    check relies on comes out otherwise in hoshikaze after many levels."""
    magnitude = abs(value)
    whole = math.floor(magnitude)
    if magnitude == whole:
        return value
    width = 10 - len(str(whole))
    kept = float(whole) if width <= 0 else whole + math.floor((magnitude - whole) * 10**width) / 10**width
    return math.copysign(kept, value)


class CutGroup(Group):
    def __init__(self, flat):
        super().__init__(flat)
        self.value = spliced(ten_digits(self.value))


class CutCall(Call):
    def __init__(self, name, args):
        super().__init__(name, args)
        self.value = spliced(ten_digits(self.value))


POWER_CALLS = ["log10", "log10", "ln", "ln", "sqrt", "sqrt", "abs", "sin", "cos", "tan", "exp"]


def power_number(rng):
    """One to ten digits, with a fraction more often than without; never 0."""
    while True:
        if rng.chance(0.35):
            text = str(1 + rng.below(9)) if rng.chance(0.7) else str(10 + rng.below(90))
        else:
            whole = "0" if rng.chance(0.25) else (str(1 + rng.below(9)) if rng.chance(0.7)
                                                  else str(10 + rng.below(90)))
            digits = 1 + rng.below(min(9, 10 - len(whole)))
            text = whole + "." + "".join(str(rng.below(10)) for _ in range(digits))
        if float(text) != 0:
            return Num(text)


def small_number(rng):
    """A number for an exponent: below 10, often below 1, often fractional."""
    if rng.chance(0.4):
        return Num(str(2 + rng.below(4)))
    digits = 1 + rng.below(7)
    return Num(str(rng.below(3)) + "." + "".join(str(rng.below(10)) for _ in range(digits)))


def power_flat(rng, count, operand, power_chance):
    """A flat text of `count` operands, each the base of a power by chance."""
    items = []
    for i in range(count):
        items.append((None if i == 0 else rng.pick("+-*/"), operand()))
        if rng.chance(power_chance):
            items.append(("^", exponent(rng)))
    return Flat(items)


def exponent(rng):
    """What follows a "^": ^4, ^0.25, ^(6.751367), ^(1/3), ^log10(6*8.5), ^sqrt(2.5)."""
    kind = rng.below(10)
    if kind < 3:
        return small_number(rng)
    if kind < 6:
        inner = [(None, small_number(rng))]
        if rng.chance(0.4):
            inner.append(("/", power_number(rng)))
        return CutGroup(Flat(inner))
    inner = [(None, power_number(rng))]
    if rng.chance(0.5):
        inner.append((rng.pick("*/+"), power_number(rng)))
    return CutCall(rng.pick(["log10", "ln", "sqrt", "abs", "sin", "cos"]), [Flat(inner)])


def pow_call(rng, depth):
    """pow(a,b): the base any operand, the exponent such as 5/ln(4.2) or 0.5."""
    base = power_flat(rng, 1 + rng.below(2), lambda: nested_power(rng, depth - 1), 0.0)
    if rng.chance(0.5):
        exponent_flat = Flat([(None, small_number(rng))])
    else:
        exponent_flat = Flat([(None, small_number(rng)), ("/", nested_power(rng, depth - 1))])
    return CutCall("pow", [base, exponent_flat])


def nested_power(rng, depth, power_chance=0.06):
    """An operand that holds up to `depth` levels of groups and calls."""
    if depth == 0 or rng.chance(0.4):
        return power_number(rng)

    def inner():
        return power_flat(rng, 1 + rng.below(3), lambda: nested_power(rng, depth - 1, power_chance),
                          power_chance)

    def make():
        kind = rng.below(10)
        if kind < 3:
            return CutGroup(inner())
        if kind < 4:
            return pow_call(rng, depth)
        return CutCall(rng.pick(POWER_CALLS), [inner()])

    return attempt(make, lambda: power_number(rng))


def nesting(text):
    """How deep the groups and calls of `text` nest."""
    depth = deepest = 0
    for c in text:
        depth += (c == "(") - (c == ")")
        deepest = max(deepest, depth)
    return deepest


def pow_mixed_word(rng):
    depth = 2 + rng.below(3)

    def make():
        word = power_flat(rng, 1 + rng.below(2), lambda: nested_power(rng, depth - 1), 0.08)
        if nesting(word.text) < 2:
            raise Invalid
        return word

    return attempt(make, lambda: Flat([(None, CutGroup(Flat([(None, CutGroup(Flat([(None, power_number(rng))])))])))]), tries=100)


def pow_long_word(rng):
    """900 to 999 characters, grown like long_word by wrapping and extending,
    the wrappers and the new terms taken from the power workloads' calls.
    Whatever takes the grown word as an argument whose sign or size matters
    (a logarithm, a square root, a power's base) takes it through abs: after
    tens of levels the word's value in hoshikaze, carried as ten-digit texts,
    may stand far from the one computed here, with the other sign."""
    target = 900 + rng.below(100)
    word = Flat([(None, power_number(rng))])

    def positive(node):
        return CutCall("abs", [node if isinstance(node, Flat) else Flat([(None, node)])])

    while len(word.text) < target:
        def step():
            if rng.chance(0.4):  # one level deeper
                kind = rng.below(10)
                if kind < 5:
                    wrapped = CutGroup(word)
                elif kind < 7:
                    wrapped = CutCall("pow", [Flat([(None, positive(word))]),
                                              Flat([(None, small_number(rng))])])
                else:
                    name = rng.pick(["sqrt", "abs", "ln", "log10", "sin", "cos"])
                    argument = word if name in ("abs", "sin", "cos") else Flat(
                        [(None, positive(word))])
                    wrapped = CutCall(name, [argument])
                items = power_flat(rng, 1 + rng.below(2), lambda: nested_power(rng, 1), 0.15).items
                at = rng.below(len(items))
                while at > 0 and items[at][0] == "^":
                    at -= 1
                if at + 1 < len(items) and items[at + 1][0] == "^":
                    wrapped = positive(wrapped)
                items[at] = (items[at][0], wrapped)
                return Flat(items)
            extra = power_flat(rng, 2, lambda: nested_power(rng, 2), 0.14).items[1:]
            if extra[0][0] == "^":  # the word's last operand is no base
                extra = extra[1:]
            return Flat(word.items + extra)

        grown = attempt(step, lambda: None, tries=10)
        if grown is None or grown.peak > 999:
            grown = attempt(lambda: Flat(word.items + [(rng.pick(["+", "-"]), power_number(rng))]),
                            lambda: None)
            if grown is None or grown.peak > 999:
                return pow_long_word(rng)  # rare: start again
        word = grown
    return word


WORKLOADS = {
    "flat": (100_000, flat_word),
    "mixed": (100_000, mixed_word),
    "long": (1_000, long_word),
    "pow_mixed": (100_000, pow_mixed_word),
    "pow_long": (1_000, pow_long_word),
}


def make(name, seed, scale=1.0):
    """The words of one workload: a list of Flat trees."""
    count, maker = WORKLOADS[name]
    rng = Rng(seed * 1000003 + sorted(WORKLOADS).index(name))
    return [maker(rng) for _ in range(max(1, int(count * scale)))]


def describe(name, words):
    """One line of figures on a workload: length, calls, nesting and powers a word."""
    powers = []  # the exponent's value of each "^" and "pow"

    def walk(node):
        if isinstance(node, Group):
            walk(node.flat)
        elif isinstance(node, Call):
            if node.name == "pow":
                powers.append(("pow", node.args[1].value))
            for a in node.args:
                walk(a)
        elif isinstance(node, Flat):
            for op, operand in node.items:
                if op == "^":
                    powers.append(("^", operand.value))
                walk(operand)

    calls = 0
    for w in words:
        walk(w)
        calls += sum(1 for i, c in enumerate(w.text) if c == "(" and i > 0 and w.text[i - 1].isalnum())
    lengths = [len(w.text) for w in words]
    depths = [nesting(w.text) for w in words]
    count = len(words)
    fractional = sum(1 for _, v in powers if v != int(v))
    written_pow = sum(1 for k, _ in powers if k == "pow")
    print(f"{name}: {count} words, {min(lengths)} to {max(lengths)} characters"
          f" ({sum(lengths) / count:.1f} on average), {calls / count:.2f} calls a word,"
          f" nested {min(depths)} to {max(depths)} deep ({sum(depths) / count:.1f}),"
          f" {len(powers) / count:.2f} powers a word"
          f" ({fractional / max(1, len(powers)):.0%} with a fractional exponent,"
          f" {written_pow / max(1, len(powers)):.0%} written pow(a,b))")


if __name__ == "__main__":
    # python3 bench/workloads.py [SEED]: the figures of every workload.
    import sys

    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 2009
    for workload in WORKLOADS:
        describe(workload, make(workload, seed))
