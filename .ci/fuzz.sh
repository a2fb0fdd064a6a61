#!/usr/bin/env bash
# A bounded fuzz run of both targets side by side, FUZZ_SECONDS each (60 by
# default), from the committed seed corpus and the transcripts' inputs. Fails
# on any finding: a crash, a sanitizer report, a broken output property, a
# timeout or running out of memory.
# Usage: .ci/fuzz.sh   (FUZZ_SECONDS=1800 .ci/fuzz.sh for a campaign)
# A finding is kept in build/fuzz/run/artifacts/; build/fuzz/fuzz/word_fuzz FILE
# (or dialogue_fuzz) replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# New inputs go to a scratch corpus; the committed seeds are only read.
work=build/fuzz/run
rm -rf "$work"
mkdir -p "$work/word" "$work/dialogue" "$work/artifacts"
# Every transcript's input seeds the dialogue target, taken afresh at each run
# so that the seeds follow the transcripts.
for input in tests/transcripts/*.in; do
  cp "$input" "$work/dialogue/transcript_$(basename "$input" .in)"
done

run_target() {
  local name=$1 max_len=$2
  shift 2
  build/fuzz/fuzz/"$name"_fuzz -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 \
    -max_len="$max_len" -print_final_stats=1 -dict=fuzz/calculator.dict -artifact_prefix="$work/artifacts/$name-" \
    "$work/$name" "$@" >"$work/$name.log" 2>&1
}

# Words up to just past the 999-byte limit; dialogues of a few thousand bytes.
run_target word 1100 fuzz/corpus/word &
word_pid=$!
run_target dialogue 8192 fuzz/corpus/dialogue fuzz/corpus/word &
dialogue_pid=$!

status=0
for name in word dialogue; do
  pid_var=${name}_pid
  if wait "${!pid_var}"; then
    echo "-- $name: no finding"
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' \
      "$work/$name.log" || true
  else
    status=1
    echo "-- $name: FINDING (log: $work/$name.log, inputs: $work/artifacts/)"
    tail -n 60 "$work/$name.log"
  fi
done
exit "$status"
