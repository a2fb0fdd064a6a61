#!/usr/bin/env bash
# Full-width input as a Japanese input method types it, on a UTF-8 terminal in
# tmux: with the line editor and with the terminal read as it is (libedit not
# loadable), the digits, letters, operators and parentheses typed full-width
# are answered as their ASCII forms, the ideographic space separates words,
# capitals and other characters are refused whole, and the history keeps the
# lines as they were typed.
# Usage: full_width_input.sh PROGRAM REFUSE_DLOPEN_LIBRARY   (exit 77: skipped)
set -euo pipefail
program=$1
refuse_dlopen=$2

. "$(dirname "$0")/tmux_support.sh"
command -v tmux >/dev/null || skip "tmux is not installed (apt-get install tmux)"
locale -a 2>/dev/null | grep -qix 'c\.utf-\?8' || skip "there is no C.UTF-8 locale"

export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
tmux_config=$scratch/tmux.conf
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
echo 'set -g remain-on-exit on' >"$scratch/tmux.conf"  # the last screen stays readable
home=$scratch/home
mkdir "$home"
prompt='式を入力してください:'
failures=0

screen() { tmux_ capture-pane -p -t calc | grep -v '^Pane is dead' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
prompts_shown() { [ "$(screen | grep -o -F "$prompt" | wc -l)" -ge "$1" ]; }
pane_ended() { [ -s "$scratch/status" ]; }

# start [VARIABLE=VALUE...]: the program in a fresh pane, in the scratch home.
start() {
  new_server
  rm -f "$scratch/status"
  tmux_ new-session -d -x 80 -y 30 -s calc \
    env -u HOSHIKAZE_HISTORY HOME="$home" "$@" sh -c '"$1"; echo $? >"$2"' sh "$program" "$scratch/status"
  prompts=1
  wait_until prompts_shown 1
}
# line TEXT PROMPTS: types TEXT and Enter, and waits until the program has
# answered it with PROMPTS more prompts (one a word, and one for each retry).
line() {
  tmux_ send-keys -t calc -l "$1"
  tmux_ send-keys -t calc Enter
  prompts=$((prompts + $2))
  wait_until prompts_shown "$prompts"
}
# expect_screen NAME: the pane's lines after the banner (on standard input)
# and the exit status 0, after Ctrl-D.
expect_screen() {
  tmux_ send-keys -t calc C-d
  wait_until pane_ended
  local expected actual
  expected=$(cat)
  actual=$(screen | sed -n '/^p(9,5)=15120.000000$/,$p' | sed 1d)
  if [ "$actual" != "$expected" ]; then
    echo "$1: the pane shows:" >&2
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    failures=$((failures + 1))
  fi
  [ "$(cat "$scratch/status")" = 0 ] || {
    echo "$1: exit status $(cat "$scratch/status"), expected 0" >&2
    failures=$((failures + 1))
  }
  echo "$1: done"
}

# Both ways of reading the terminal see the same typed lines.
typed_lines=('１＋２' '（ｓｑｒｔ（１６）−１）＊３' 'ｐ（９，５）　２＾１０' '（１．５' 'ＳＩＮ（１）' '１、２')
expected_screen() {
  cat <<SCREEN
${prompt}１＋２
1+2=3.000000
${prompt}（ｓｑｒｔ（１６）−１）＊３
(sqrt(16)-1)*3=9.000000
${prompt}ｐ（９，５）　２＾１０
p(9,5)=15120.000000
${prompt}2^10=1024.000000
${prompt}（１．５
自動的に）を補いました。(1.5)=1.500000
${prompt}ＳＩＮ（１）
使用できない文字が含まれています。Ｓ
${prompt}１、２
error!
使用できない文字が含まれています。、
$1
終了します
SCREEN
}
type_lines() {
  line "${typed_lines[0]}" 1
  line "${typed_lines[1]}" 1
  line "${typed_lines[2]}" 2  # two words
  line "${typed_lines[3]}" 1
  line "${typed_lines[4]}" 1
  line "${typed_lines[5]}" 1
}

echo "== with the line editor: full-width input answered, the history as typed"
start
type_lines
expect_screen line_editor <<SCREEN
$(expected_screen "${prompt}^D")
SCREEN
# Every line as typed, the one with an ideographic space too: a byte of a
# multibyte character is stored as it is.
expected_history=$(printf '%s\n' _HiStOrY_V2_ '# hoshikaze history' "${typed_lines[@]}")
actual_history=$(cat "$home/.hoshikaze_history")
[ "$actual_history" = "$expected_history" ] || {
  echo "the history file does not hold the lines as typed:" >&2
  diff <(echo "$expected_history") <(echo "$actual_history") >&2 || true
  failures=$((failures + 1))
}

echo "== Up brings back a full-width line as typed, answered again"
start
line '（１＋２）＊３　ａｂｓ（−４）' 2
line '５' 1
tmux_ send-keys -t calc Up Up
wait_until eval 'screen | tail -n 1 | grep -q -F "${prompt}（１＋２）＊３　ａｂｓ（−４）"'
tmux_ send-keys -t calc Enter
prompts=$((prompts + 2))
wait_until prompts_shown "$prompts"
expect_screen recalled <<SCREEN
${prompt}（１＋２）＊３　ａｂｓ（−４）
(1+2)*3=9.000000
${prompt}abs(-4)=4.000000
${prompt}５
5=5.000000
${prompt}（１＋２）＊３　ａｂｓ（−４）
(1+2)*3=9.000000
${prompt}abs(-4)=4.000000
${prompt}^D
終了します
SCREEN

echo "== the terminal read as it is, where libedit cannot be loaded"
start LD_PRELOAD="$refuse_dlopen" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
type_lines
expect_screen no_line_editor <<SCREEN
$(expected_screen "${prompt}")
SCREEN

((failures == 0)) || exit 1
echo "ok"
