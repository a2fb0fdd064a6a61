"""Instructions per word under callgrind, for hoshikaze, the plain evaluator and
the I/O floor on the workloads, start-up taken off. Unlike times, these counts are stable on a
noisy machine, so they show what a change to the code is worth. With
--annotate, also the functions where hoshikaze's instructions go.
Called by `bench/run --callgrind`, which builds the programs.
"""

import argparse
import os
import subprocess
import sys

import batch


def instructions(command, stdin_path, out_file):
    """Total instructions of one run under callgrind."""
    with open(stdin_path, "rb") as source:
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out_file]
                       + command, stdin=source, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
    with open(out_file) as data:
        for line in data:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise RuntimeError("no instruction count in " + out_file)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--hoshikaze", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--plain", required=True, help="the plain evaluator, bench/plain_eval.c")
    parser.add_argument("--result-check", help="not used here")
    parser.add_argument("--work", required=True, help="directory for the generated inputs")
    parser.add_argument("--seed", type=int, default=2009)
    parser.add_argument("--scale", type=float, default=1.0, help="fraction of the word counts")
    parser.add_argument("--workloads", default=",".join(batch.workloads.WORKLOADS))
    parser.add_argument("--annotate", action="store_true", help="show hoshikaze's top functions")
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    empty = os.path.join(args.work, "empty")
    esc = os.path.join(args.work, "esc")
    with open(empty, "w"):
        pass
    with open(esc, "w") as out:
        out.write("esc\n")
    out_file = os.path.join(args.work, "callgrind.out")
    start = {"hoshikaze": instructions([args.hoshikaze], esc, out_file),
             "plain": instructions([args.plain], empty, out_file),
             "floor": instructions([args.floor], empty, out_file)}

    print(f"Instructions per word under callgrind, start-up taken off; seed {args.seed},"
          f" scale {args.scale}.\n")
    print("| workload | words | hoshikaze | plain evaluator | floor | hoshikaze / floor |"
          " hoshikaze / plain |")
    print("|---|---|---|---|---|---|---|")
    for name in args.workloads.split(","):
        print(f"{name}: generating and counting", file=sys.stderr, flush=True)
        inputs, count = batch.write_inputs(args.work, name, args.seed, args.scale)
        floor = (instructions([args.floor], inputs["words"], out_file) - start["floor"]) / count
        plain = (instructions([args.plain], inputs["words"], out_file) - start["plain"]) / count
        hoshikaze_file = out_file + "." + name
        ours = (instructions([args.hoshikaze], inputs["words"], hoshikaze_file)
                - start["hoshikaze"]) / count
        print(f"| {name} | {count} | {ours:,.0f} | {plain:,.0f} | {floor:,.0f} |"
              f" {ours / floor:.2f}× | {ours / plain:.2f}× |", flush=True)
        if args.annotate:
            listing = subprocess.run(["callgrind_annotate", "--inclusive=no", hoshikaze_file],
                                     capture_output=True, text=True, check=True).stdout
            lines = [line for line in listing.splitlines() if "(" in line and "%)" in line]
            print("\n```\n" + "\n".join(lines[1:16]) + "\n```\n")
    print(f"\nStart-up: hoshikaze with \"esc\" {start['hoshikaze']:,}, the plain evaluator"
          f" {start['plain']:,} and the floor with no input {start['floor']:,} instructions.")


if __name__ == "__main__":
    main()
