#!/usr/bin/env bash
# Runs the README's test command with a stand-in HOME holding a history file
# and an .editrc, and fails if the run changed anything in that HOME: no test
# may read or write the user's own files.
set -euo pipefail
cd "$(dirname "$0")/.."
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
printf '_HiStOrY_V2_\n1+2\n' >"$home/.hoshikaze_history"
printf 'bind ^X ed-end-of-file\n' >"$home/.editrc"
chmod 600 "$home/.hoshikaze_history"
snapshot() { (cd "$home" && find . -printf '%p %s %T@ %m\n' | sort && cat .hoshikaze_history .editrc); }
before=$(snapshot)
HOME=$home scripts/test "$@"
after=$(snapshot)
if [ "$before" != "$after" ]; then
  echo "the test suite changed the stand-in HOME:" >&2
  diff <(echo "$before") <(echo "$after") >&2 || true
  exit 1
fi
echo "the stand-in HOME is as it was"
