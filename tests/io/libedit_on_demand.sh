#!/usr/bin/env bash
# libedit is loaded only for a terminal: the program does not name it among the
# libraries it needs, and while it waits for a line from a pipe none of it is
# mapped into the process. (On a terminal, line_editing.sh finds it mapped.)
# Usage: libedit_on_demand.sh PROGRAM
set -euo pipefail
program=$1
failures=0

if readelf -d "$program" | grep -i 'NEEDED.*libedit'; then
  echo "the program needs libedit at every start" >&2
  failures=$((failures + 1))
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkfifo "$scratch/input"
"$program" <"$scratch/input" >"$scratch/output" &
pid=$!
exec 3>"$scratch/input"
# The banner and the prompt go out just before the program waits for a line,
# after its choice of a line editor.
for _ in $(seq 100); do
  [ -s "$scratch/output" ] && break
  sleep 0.1
done
[ -s "$scratch/output" ] || { echo "no prompt within 10 s" >&2; exit 1; }
cp "/proc/$pid/maps" "$scratch/maps"
grep -q '/libc[.-]' "$scratch/maps" || { echo "the maps name no C library:" >&2; cat "$scratch/maps" >&2; exit 1; }
if grep -F libedit "$scratch/maps"; then
  echo "libedit is loaded while the program reads a pipe" >&2
  failures=$((failures + 1))
fi
echo esc >&3
exec 3>&-
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || { echo "exit status $status" >&2; failures=$((failures + 1)); }

((failures == 0)) || exit 1
echo "ok"
