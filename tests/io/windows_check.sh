#!/usr/bin/env bash
# The Windows console program under Wine with output that cannot be written and
# input that cannot be read: status 2 and one line on standard error, through
# the C runtime; and Ctrl-C while computing. Where the runtime names a cause of
# its own (a directory, a pipe without a reader: "Invalid argument"), only the
# line's start is held.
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

# Ctrl-C (Wine turns SIGINT into it) while a batch is computed: the result
# lines so far are written, whole, and the runtime's status for it is 3. The
# signal comes a second after the first output, once the handler is in place.
{
  yes 1+2 | head -n 1000
  yes 'c(16777216,16777216)' | head -n 100
} >"$scratch/batch"
set -m # a background job of its own, so that SIGINT is not ignored in it
"$emulator" "$program" <"$scratch/batch" >"$scratch/output" 2>"$scratch/error" &
pid=$!
set +m
for _ in $(seq 600); do
  [[ -s $scratch/output ]] && break
  sleep 0.1
done
sleep 1
kill -INT "$pid"
wait "$pid"
status=$?
results=$(LC_ALL=C grep -c '1+2=3\.000000'$'\r''$' "$scratch/output")
last=$(tail -c 2 "$scratch/output" | od -An -tx1 | tr -d ' ')
if [[ $status == 3 && $results == 1000 && $last == 0d0a ]]; then
  echo "ok     ctrl_c_while_computing"
else
  echo "FAILED ctrl_c_while_computing: status $status (expected 3), $results of 1000 results, last bytes $last"
  failures=$((failures + 1))
fi

exit $((failures == 0 ? 0 : 1))
