#!/usr/bin/env bash
# aarch64 Linux. Natively first: the whole suite with the portable form of the
# extended-precision steps (preset portable, as on aarch64). Then the cross
# build (preset arm64): its whole suite under qemu-aarch64; its program's
# output against the x86-64 build's (preset ci) on every transcript's input and
# on the corpus of bench/compare.py (120,800 words of the five workloads, and
# hostile and nested words besides), the sign of a NaN aside; and its .deb
# (architecture arm64, stripped, its Depends written out, lintian clean).
# The cross part is skipped, saying so, where its packages cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

echo "-- the portable extended-precision steps, natively (preset portable)"
scripts/test portable
cmake --preset ci >/dev/null
cmake --build --preset ci --target hoshikaze

if ! .ci/install_missing g++-aarch64-linux-gnu qemu-user googletest ||
  ! command -v aarch64-linux-gnu-g++ >/dev/null || ! command -v qemu-aarch64 >/dev/null; then
  echo "-- skipped: the aarch64 cross build (g++-aarch64-linux-gnu, qemu-user and googletest could not be installed)"
  exit 0
fi

echo "-- the aarch64 build, its whole suite under qemu-aarch64"
cmake --preset arm64 >/dev/null
cmake --build --preset arm64
ctest --preset arm64 -j "$(nproc 2>/dev/null || echo 2)"

x86=build/ci/hoshikaze
portable=build/portable/hoshikaze
arm64=build/arm64/hoshikaze-qemu  # the aarch64 program through qemu-aarch64
printf '#!/bin/sh\nexec qemu-aarch64 -L /usr/aarch64-linux-gnu "%s" "$@"\n' \
  "$PWD/build/arm64/hoshikaze" >"$arm64"
chmod +x "$arm64"

echo "-- every transcript's input: the same bytes (an arm64 NaN's sign aside)"
work=build/arm64/compare
rm -rf "$work"
mkdir -p "$work"
differ=0
count=0
for input in tests/transcripts/*.in; do
  name=$(basename "$input" .in)
  for build in x86 portable arm64; do
    "${!build}" <"$input" >"$work/$name.$build" || echo "exit status $?" >>"$work/$name.$build"
  done
  cmp "$work/$name.x86" "$work/$name.portable" || differ=1
  cmp <(sed 's/-nan/nan/g' "$work/$name.x86") <(sed 's/-nan/nan/g' "$work/$name.arm64") ||
    { echo "  in $name"; differ=1; }
  count=$((count + 1))
done
((differ == 0)) || { echo "-- transcripts: other bytes (kept in $work)"; exit 1; }
echo "-- transcripts: $count inputs, the same bytes from all three builds"

echo "-- the corpus: the portable and the aarch64 build against the x86-64 one"
python3 bench/compare.py "$x86" "$portable" "$arm64" --words 40000 --scale 0.4 --nan-sign

echo "-- the arm64 Debian package"
cmake --build --preset arm64 --target hoshikaze_compressed_docs
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd build/arm64 && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(echo "$scratch"/package/hoshikaze_*_arm64.deb)
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || { echo "not an arm64 package" >&2; exit 1; }
# The Depends written out must cover the newest glibc symbol version the
# program takes, since dpkg-shlibdeps cannot read the arm64 libc here.
newest=$(aarch64-linux-gnu-objdump -T build/arm64/hoshikaze | grep -o 'GLIBC_[0-9.]*' |
  sed 's/GLIBC_//' | sort -uV | tail -1)
depends=$(dpkg-deb -f "$deb" Depends)
[ "$depends" = "libc6 (>= $newest)" ] ||
  { echo "Depends is \"$depends\", the program needs libc6 (>= $newest)" >&2; exit 1; }
dpkg-deb -f "$deb" Recommends | grep -q '^libedit2 ' ||
  { echo "the package must recommend libedit2" >&2; exit 1; }
dpkg-deb -x "$deb" "$scratch/unpacked"
program=$scratch/unpacked/usr/bin/hoshikaze
if aarch64-linux-gnu-readelf -S "$program" | grep -q '\.symtab\|\.debug'; then
  echo "the packaged program is not stripped" >&2
  exit 1
fi
aarch64-linux-gnu-readelf -h "$program" | grep -q 'Machine: *AArch64'
qemu-aarch64 -L /usr/aarch64-linux-gnu "$program" <tests/transcripts/banner_and_esc.in |
  cmp - tests/transcripts/banner_and_esc.out
lintian_status=0
lintian_output=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
printf '%s\n' "$lintian_output" | grep -v 'running with root privileges' || true
[ "$lintian_status" = 0 ] || { echo "lintian: errors or warnings (status $lintian_status)" >&2; exit 1; }

echo "-- aarch64: ok ($((SECONDS - started)) s)"
