"""The batch benchmark: hoshikaze, the plain evaluator (bench/plain_eval.c),
`bc -l`, python3 and the I/O floor on the workloads, alternating within each round. Reports the median CPU time
per word (start-up taken off), ratios against the peers and the floor, and
peak memory. Called by bench/run, which builds the programs.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys

import workloads

HERE = os.path.dirname(os.path.abspath(__file__))


def write_inputs(directory, name, seed, scale):
    """Writes the workload's three inputs; returns their paths and the word count."""
    words = workloads.make(name, seed, scale)
    paths = {kind: os.path.join(directory, name + "." + kind) for kind in ("words", "py", "bc")}
    with open(paths["words"], "w") as out:
        out.writelines(w.text + "\n" for w in words)
    with open(paths["py"], "w") as out:
        out.writelines(workloads.render(w, "py") + "\n" for w in words)
    with open(paths["bc"], "w") as out:
        out.write(workloads.BC_PRELUDE)
        out.writelines(workloads.render(w, "bc") + "\n" for w in words)
    return paths, len(words)


def run(command, stdin_path, env=None):
    """Runs `command` with its input from a file; returns the CPU time it took,
    user and system, in seconds. Unlike the wall time, that does not count the
    time the program waited for a processor on a busy machine."""
    with open(stdin_path, "rb") as source:
        child = subprocess.Popen(command, stdin=source, stdout=subprocess.DEVNULL, env=env)
        _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise subprocess.CalledProcessError(child.returncode, command)
    return usage.ru_utime + usage.ru_stime


def peak_kib(command, stdin_path, env=None):
    """Maximum resident set size in KiB, as /usr/bin/time -v reports it."""
    with open(stdin_path, "rb") as source:
        done = subprocess.run(["/usr/bin/time", "-v"] + command, stdin=source,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              check=True, env=env, text=True)
    for line in done.stderr.splitlines():
        if "Maximum resident set size" in line:
            return int(line.split(":")[1])
    raise RuntimeError("no peak memory from /usr/bin/time")


def result_values(output, after_prompt):
    """The number after the last "=" of each result line. hoshikaze's result
    lines follow its prompt, which ends in ":"; the banner's do not."""
    return [line.rsplit("=", 1)[1] for line in output.splitlines()
            if "=" in line and (":" in line or not after_prompt)]


def agreement(reference, other, tolerance):
    """How many values agree within `tolerance`, relative above 1, absolute below."""
    same = 0
    for a, b in zip(reference, other):
        try:
            x, y = float(a), float(b)
        except ValueError:
            continue
        if abs(x - y) <= tolerance * max(1.0, abs(x)):
            same += 1
    return same


def check_outputs(tools, inputs, count, result_check, log):
    """One untimed run of each tool: every word gives one result line, the
    result line's "%f" text is printf's on every value, and the peers' values
    agree with hoshikaze's."""
    with open(inputs["words"], "rb") as source:
        verdict = subprocess.run([result_check], stdin=source, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True)
    log("  result line: " + verdict.stderr.strip())
    if verdict.returncode != 0:
        raise RuntimeError("the result line's text differs from printf's")
    got = {}
    for tool, (command, kind, env) in tools.items():
        with open(inputs[kind], "rb") as source:
            out = subprocess.run(command, stdin=source, stdout=subprocess.PIPE,
                                 check=True, env=env).stdout.decode("latin-1")
        if tool == "bc":
            got[tool] = [line.strip() for line in out.splitlines() if line.strip()]
        else:
            got[tool] = result_values(out, tool in ("hoshikaze", "before"))
        if tool == "hoshikaze" and "calc_" in out:
            raise RuntimeError("hoshikaze wrote an error message on a workload")
    if len(got["hoshikaze"]) != count:
        raise RuntimeError("hoshikaze did not give one clean result line per word")
    for tool in tools:
        if tool not in ("hoshikaze", "floor"):
            close = agreement(got["hoshikaze"], got[tool], 1e-6)
            near = agreement(got["hoshikaze"], got[tool], 1e-3)
            log(f"  {tool}: of {count} values, {close} agree with hoshikaze's within 1e-6,"
                f" {near} within 1e-3")


def fmt_time(seconds):
    micro = seconds * 1e6
    return f"{micro:.3f} µs" if micro < 10 else f"{micro:.1f} µs"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--hoshikaze", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--plain", required=True, help="the plain evaluator, bench/plain_eval.c")
    parser.add_argument("--result-check", required=True, help="bench/result_line_check")
    parser.add_argument("--work", required=True, help="directory for the generated inputs")
    parser.add_argument("--runs", type=int, default=7, help="timed runs per tool and workload")
    parser.add_argument("--seed", type=int, default=2009)
    parser.add_argument("--scale", type=float, default=1.0, help="fraction of the word counts")
    parser.add_argument("--workloads", default=",".join(workloads.WORKLOADS))
    parser.add_argument("--before", help="an earlier hoshikaze binary, timed in the same rounds")
    args = parser.parse_args()

    def log(text):
        print(text, file=sys.stderr, flush=True)

    os.makedirs(args.work, exist_ok=True)
    bc_env = dict(os.environ, BC_LINE_LENGTH="0")
    tools = {"hoshikaze": ([args.hoshikaze], "words", None)}
    if args.before:
        tools["before"] = ([args.before], "words", None)
    tools["plain"] = ([args.plain], "words", None)
    if shutil.which("bc"):
        tools["bc"] = (["bc", "-l", "-q"], "bc", bc_env)
    else:
        log("bc not found: left out")
    tools["python3"] = ([sys.executable, os.path.join(HERE, "peer.py")], "py", None)
    tools["floor"] = ([args.floor], "words", None)

    # Start-up: the same programs given (next to) nothing to do.
    empty = os.path.join(args.work, "empty")
    with open(empty, "w"):
        pass
    esc = os.path.join(args.work, "esc")
    with open(esc, "w") as out:
        out.write("esc\n")
    prelude = os.path.join(args.work, "prelude.bc")
    with open(prelude, "w") as out:
        out.write(workloads.BC_PRELUDE)
    startup_input = {"hoshikaze": esc, "before": esc, "plain": empty, "bc": prelude,
                     "python3": empty, "floor": empty}

    rows = []
    startup = {tool: [] for tool in tools}
    for name in args.workloads.split(","):
        log(f"{name}: generating (seed {args.seed})")
        inputs, count = write_inputs(args.work, name, args.seed, args.scale)
        check_outputs(tools, inputs, count, args.result_check, log)
        times = {tool: [] for tool in tools}
        order = list(tools)
        for round_index in range(args.runs):
            log(f"{name}: round {round_index + 1}/{args.runs}")
            for tool in order:
                command, kind, env = tools[tool]
                times[tool].append(run(command, inputs[kind], env=env))
                for _ in range(3):
                    startup[tool].append(run(command, startup_input[tool], env=env))
            order = order[1:] + order[:1]  # alternate who goes first
        memory = {tool: peak_kib(tools[tool][0], inputs[tools[tool][1]], tools[tool][2])
                  for tool in tools}
        rows.append((name, count, {t: statistics.median(v) for t, v in times.items()}, memory))

    start = {tool: statistics.median(v) for tool, v in startup.items()}
    print(f"CPU time (user + system), median of {args.runs} runs, start-up taken off;"
          f" seed {args.seed}, scale {args.scale}.\n")
    print("| workload | program | time per word | / floor | hoshikaze / program | peak memory |")
    print("|---|---|---|---|---|---|")
    for name, count, median, memory in rows:
        per_word = {t: max(median[t] - start[t], 0.0) / count for t in tools}

        def ratio(a, b):
            return f"{per_word[a] / per_word[b]:.2f}" if per_word[b] > 0 else "-"

        for tool in tools:
            label = {"bc": "bc -l", "plain": "plain evaluator",
                     "before": "hoshikaze before"}.get(tool, tool)
            print(f"| {name} ({count} words) | {label} | {fmt_time(per_word[tool])} | "
                  f"{ratio(tool, 'floor')} | {ratio('hoshikaze', tool)} | "
                  f"{memory[tool] / 1024:.1f} MiB |")
    print()
    print("| start-up (median of " + str(len(startup["floor"])) + " runs) | "
          + " | ".join(tools) + " |")
    print("|---" * (1 + len(tools)) + "|")
    print("| hoshikaze with \"esc\", the others with no input | "
          + " | ".join(f"{start[t] * 1e3:.2f} ms" for t in tools) + " |")
    print(f"\nhoshikaze start-up plus \"esc\" / floor start-up: "
          f"{start['hoshikaze'] / start['floor']:.2f}")

if __name__ == "__main__":
    main()
