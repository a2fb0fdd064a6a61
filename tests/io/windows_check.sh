#!/usr/bin/env bash
# The Windows console program under Wine with output that cannot be written and
# input that cannot be read: status 2 and one line on standard error, through
# the C runtime. Where the runtime names a cause of its own (a directory, a
# pipe without a reader: "Invalid argument"), only the line's start is held.
# Usage: windows_check.sh EMULATOR PROGRAM
set -uo pipefail
emulator=$1
program=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/windows_check.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
printf '1+2\nesc\n' >"$scratch/input"

write_failure='hoshikaze: cannot write standard output: '
read_failure='hoshikaze: cannot read standard input: '
failures=0

# check NAME STATUS EXPECTED_STDERR_PATTERN: the run's status and standard error
# (CR LF: the runtime's text mode) against the case.
check() {
  local name=$1 want_status=$2 pattern=$3 got_status=$4
  local got_error
  got_error=$(tr -d '\r' <"$scratch/error")
  if [[ $got_status == "$want_status" && $got_error =~ ^${pattern}$ ]]; then
    echo "ok     $name"
  else
    echo "FAILED $name: status $got_status (expected $want_status), standard error '$got_error'"
    failures=$((failures + 1))
  fi
}

"$emulator" "$program" <"$scratch/input" >/dev/full 2>"$scratch/error"
check full_device 2 "${write_failure}No space left on device" $?

"$emulator" "$program" <"$scratch/input" >&- 2>"$scratch/error"
check closed_output 2 "${write_failure}Bad file descriptor" $?

"$emulator" "$program" </ >/dev/null 2>"$scratch/error"
check directory_as_input 2 "${read_failure}.+" $?

# Endless input and a reader that takes ten bytes and goes.
(
  trap '' PIPE
  yes 1+2 2>/dev/null | timeout 60 "$emulator" "$program" 2>"$scratch/error" | head -c 10 >/dev/null
  exit "${PIPESTATUS[1]}"
)
check reader_gone 2 "${write_failure}.+" $?

exit $((failures == 0 ? 0 : 1))
