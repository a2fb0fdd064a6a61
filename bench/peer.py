"""The python3 peer of the batch benchmark: what a user would write instead,
evaluating one expression a line with the math module and printing it as
hoshikaze prints its result line."""

import sys
from math import *  # noqa: F401,F403 - the expressions name the math functions

write = sys.stdout.write
for line in sys.stdin:
    text = line.strip()
    if text:
        write("%s=%f\n" % (text, eval(text)))
