#!/usr/bin/env bash
# The whole suite once more, built for x86-64-v3 (AVX2 and fused multiply-add
# at the compiler's disposal), and its program's output byte for byte that of
# the normal build (preset ci): on every transcript's input and on the corpora
# that bench/compare.py generates. Skipped on a CPU that cannot run such a build.
set -euo pipefail
cd "$(dirname "$0")/.."

# glibc's loader knows which x86-64 levels this CPU runs (v3: AVX, AVX2, FMA,
# BMI1, BMI2, F16C, LZCNT, MOVBE).
if ! /lib64/ld-linux-x86-64.so.2 --help 2>/dev/null | grep -q 'x86-64-v3 (supported'; then
  echo "-- skipped: this CPU cannot run x86-64-v3 programs (it lacks avx2, fma or another of their instructions)"
  exit 0
fi

cmake --preset ci >/dev/null
cmake --build --preset ci --target hoshikaze
cmake --preset x86-64-v3 >/dev/null
cmake --build --preset x86-64-v3
ctest --preset x86-64-v3 -j "$(nproc 2>/dev/null || echo 2)"

normal=build/ci/hoshikaze
fused=build/x86-64-v3/hoshikaze
work=build/x86-64-v3/compare
rm -rf "$work"
mkdir -p "$work"
differ=0
for input in tests/transcripts/*.in; do
  name=$(basename "$input" .in)
  "$normal" <"$input" >"$work/$name.normal" || echo "exit status $?" >>"$work/$name.normal"
  "$fused" <"$input" >"$work/$name.fused" || echo "exit status $?" >>"$work/$name.fused"
  if ! cmp "$work/$name.normal" "$work/$name.fused"; then
    differ=1
  fi
done
((differ == 0)) || { echo "-- transcripts: the x86-64-v3 build prints other bytes (kept in $work)"; exit 1; }
echo "-- transcripts: the same bytes from both builds"

python3 bench/compare.py "$normal" "$fused" --words 300000 --scale 0.3
