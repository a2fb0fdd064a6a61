#!/usr/bin/env bash
# Windows suite: cross-builds the console program with MinGW-w64 (preset
# "windows") and runs every unit test and transcript under Wine through CTest,
# headless, in a private Wine prefix that is removed at the end; then the zip
# and the installer in that prefix (.ci/windows_package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# Without --no-install-recommends apt would bring in about 100 packages of
# 32-bit Wine. googletest holds the sources that the MinGW build compiles;
# nsis makes the installer, unzip opens the zip.
.ci/install_missing g++-mingw-w64-x86-64-posix wine wine64 googletest nsis unzip

export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/hoshikaze-wine.XXXXXX")
export WINEDEBUG=-all                   # no diagnostics on the programs' stderr
export WINEDLLOVERRIDES=winedbg.exe=d   # a crash must not write a backtrace into stdout
unset DISPLAY                           # nothing here needs a window
stop_wine() {
  wineserver -k >/dev/null 2>&1 || true  # a server left running would hold CI's output open
  rm -rf "$WINEPREFIX"
}
trap stop_wine EXIT

# A persistent server and a prefix made once: each test then starts in about
# 0.04 s instead of 2.6 s. The prefix is made while the build runs.
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot -i </dev/null >/dev/null 2>&1 &
wineboot_pid=$!

cmake --preset windows >/dev/null
cmake --build --preset windows
wait "$wineboot_pid"
# A Wine process now and then fails to start at all right after Wine was
# installed (no output, exit within 10 ms); a real failure fails every try.
ctest --preset windows -j "$(nproc 2>/dev/null || echo 2)" --repeat until-pass:3

.ci/windows_package.sh
