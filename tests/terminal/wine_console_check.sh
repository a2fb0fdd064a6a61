#!/usr/bin/env bash
# The Windows program on a console, as Wine gives it one in a terminal: with
# the console's code page set to 932, 437 and 65001 in turn, the same words
# (Shift_JIS from a file: Wine's console takes no typed input here) must show
# the same screen, the Japanese text read right, the refused character whole
# and a refused ESC in caret notation. That the code page is in effect is seen
# from bytes written as they are, which differ between 932 and 437. The unit
# test that types a full-width line into a console by written key events runs
# there too, since only a console takes them.
# Usage: wine_console_check.sh PROGRAM.exe UNIT_TESTS.exe   (exit 77: skipped)
set -euo pipefail
program=$1
unit_tests=$2

skip() {
  echo "skipped: $*" >&2
  exit 77
}
fail() {
  echo "$*" >&2
  exit 1
}
command -v tmux >/dev/null || skip "tmux is not installed (apt-get install tmux)"
command -v wine >/dev/null || skip "wine is not installed"

export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
tmux_() { tmux -u -S "$scratch/socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
printf '\x91\x53\n\x1b\n1+2\nesc\n' >"$scratch/words.in"
windows_path() { winepath -w "$1" 2>/dev/null; }
program_w=$(windows_path "$program")
input_w=$(windows_path "$scratch/words.in")

# Runs the cmd.exe command line $1 on a fresh console in a tmux pane and
# prints the pane once it has ended.
on_console() {
  rm -f "$scratch/status"
  tmux_ new-session -d -x 100 -y 40 -s console \
    sh -c 'wine cmd /c "$1"; echo $? >"$2"; sleep 60' sh "$1" "$scratch/status"
  for _ in $(seq 300); do
    [ -s "$scratch/status" ] && break
    sleep 0.1
  done
  [ -s "$scratch/status" ] || fail "timed out; the pane shows: $(tmux_ capture-pane -p -t console)"
  tmux_ capture-pane -p -t console | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
  tmux_ kill-server
  [ "$(cat "$scratch/status")" = 0 ] || fail "exit status $(cat "$scratch/status")"
}

expected=$(cat <<'SCREEN'
～ホシカゼ関数電卓Riz0.9～～～～～～～
入力例
(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))
p(9,5)
出力例
(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))=2.470298
p(9,5)=15120.000000
式を入力してください:使用できない文字が含まれています。全
式を入力してください:error!
使用できない文字が含まれています。^[
式を入力してください:error!
1+2=3.000000
式を入力してください:終了します
SCREEN
)

for code_page in 932 437 65001; do
  echo "== code page $code_page"
  actual=$(on_console "chcp $code_page >nul & $program_w < $input_w")
  if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the console with code page $code_page shows the above"
  fi
done

echo "== a full-width line typed on the console is read folded"
console_test=$(on_console "$(windows_path "$unit_tests") --gtest_filter=ReadConsoleTest.* --gtest_color=no")
grep -q -F '[  PASSED  ] 1 test.' <<<"$console_test" && ! grep -q -F SKIPPED <<<"$console_test" ||
  fail "the console's unit test did not pass: $console_test"

echo "== the code page is in effect for bytes written as they are"
[ "$(on_console "chcp 932 >nul & type $input_w" | head -1)" = "全" ] ||
  fail "code page 932 does not show Shift_JIS bytes as such"
[ "$(on_console "chcp 437 >nul & type $input_w" | head -1)" != "全" ] ||
  fail "code page 437 shows Shift_JIS bytes as Shift_JIS: the check shows nothing"
echo "ok"
