#!/usr/bin/env bash
# clang-tidy (.clang-tidy) over the program's sources, the tests and the fuzz
# targets, each file with the flags of the build it belongs to (the compile
# commands of the ci and fuzz presets), several files at a time. Fails on any
# finding and shows the findings. g++'s own warning options in those commands
# are unknown to clang's front end and left aside.
set -euo pipefail
cd "$(dirname "$0")/.."

# Configured only: the compile commands are all clang-tidy needs.
cmake --preset ci >/dev/null
cmake --preset fuzz >/dev/null

jobs=$(nproc 2>/dev/null || echo 2)
status=0
check() {
  local build=$1 files
  shift
  files=$(git ls-files "$@")
  if ! findings=$(printf '%s\n' "$files" | xargs -P "$jobs" -n 2 clang-tidy --quiet -p "$build" \
    --extra-arg=-Wno-unknown-warning-option 2>&1); then
    printf '%s\n' "$findings" | grep -v 'warnings generated'
    status=1
  fi
  echo "-- $(wc -l <<<"$files") files of $* checked"
}
check build/ci 'src/*.cpp' 'tests/*.cpp'
check build/fuzz 'fuzz/*.cpp'
exit "$status"
