#!/usr/bin/env bash
# Smoke run of the benchmarks, so that they keep building and running: the
# microbenchmarks briefly, and the batch benchmark and its instruction count on
# small workloads. Nothing here asserts a time.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench
build/bench/bench/hoshikaze_micro_benchmarks --benchmark_min_time=0.01

bench/run --runs 1 --scale 0.01
bench/run --callgrind --scale 0.002
