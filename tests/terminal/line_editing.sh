#!/usr/bin/env bash
# Line editing and history as a person uses them: the calculator runs in a tmux
# pane on a UTF-8 terminal, keys are typed into it, and the screen, the exit
# status and the history file must be exactly as expected. Each scene starts
# the program afresh in a pane of its own, with a scratch home directory. One
# scene shows the scripted mode's messages on the same terminal, two the
# terminal read as it is: where libedit cannot be loaded, and under a locale
# whose character set the prompt is no text of.
# Usage: line_editing.sh PROGRAM REFUSE_DLOPEN_LIBRARY [no-editing]   (exit 77:
# skipped; "no-editing" says that the build has no line editor, which CI does
# not accept; the library is refuse_dlopen.cpp's)
set -euo pipefail
program=$1
refuse_dlopen=$2

. "$(dirname "$0")/tmux_support.sh"
[ "${3:-}" != no-editing ] || skip "the program was built without libedit (apt-get install libedit-dev pkg-config)"
command -v tmux >/dev/null || skip "tmux is not installed (apt-get install tmux)"
locale -a 2>/dev/null | grep -qix 'c\.utf-\?8' || skip "there is no C.UTF-8 locale"

export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
tmux_config=$scratch/tmux.conf
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
echo 'set -g remain-on-exit on' >"$scratch/tmux.conf"  # the last screen stays readable
home=$scratch/home
mkdir "$home"
history_file=$home/.hoshikaze_history
prompt='式を入力してください:'
header=_HiStOrY_V2_ mark='# hoshikaze history'  # the first two lines of a history file
failures=0

screen() { tmux_ capture-pane -p -t calc | grep -v '^Pane is dead' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
shown() { screen | grep -q -F -- "$1"; }
prompts_shown() { [ "$(screen | grep -o -F "$prompt" | wc -l)" -ge "$1" ]; }
pane_ended() { [ -s "$scratch/status" ]; }
libedit_loaded() { grep -q -F libedit "/proc/$(cat "$scratch/pid")/maps"; }

# start [VARIABLE=VALUE...]: the program in a fresh pane, in the scratch home;
# the shell around it keeps its exit status and the terminal's settings before
# and after it, and the program's process id (from a shell that writes its own
# and becomes the program). The shell's own Ctrl-C trap is a handler, not
# SIG_IGN, so the program gets the default action.
start() {
  new_server
  rm -f "$scratch/status" "$scratch/pid"
  tmux_ new-session -d -x 80 -y 30 -s calc \
    env -u HOSHIKAZE_HISTORY HOME="$home" "$@" \
    sh -c 'trap : INT; stty -g >"$3"; sh -c "$5" sh "$6" "$1"; s=$?; stty -g >"$4"; echo $s >"$2"' \
    sh "$program" "$scratch/status" "$scratch/stty_before" "$scratch/stty_after" \
    'echo $$ >"$1"; exec "$2"' "$scratch/pid"
  prompts_wanted=1
  wait_until prompts_shown 1
}
# keys KEY...: typed as tmux send-keys takes them; a scene that ends with
# Enter waits for the next prompt, as a person waits for the answer.
keys() {
  tmux_ send-keys -t calc "$@"
  if [ "${*: -1}" = Enter ]; then
    prompts_wanted=$((prompts_wanted + 1))
    wait_until prompts_shown "$prompts_wanted"
  fi
}
# expect_screen NAME STATUS: the pane's lines after the banner, the exit
# status, and the terminal's settings as the program found them.
expect_screen() {
  local name=$1 status=$2 expected actual
  expected=$(cat)
  actual=$(screen | sed -n '/^p(9,5)=15120.000000$/,$p' | sed 1d)
  if [ "$actual" != "$expected" ]; then
    echo "$name: the pane shows:" >&2
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    failures=$((failures + 1))
  fi
  local got
  got=$(cat "$scratch/status")
  if [ "$got" != "$status" ]; then
    echo "$name: exit status $got, expected $status" >&2
    failures=$((failures + 1))
  fi
  if ! cmp -s "$scratch/stty_before" "$scratch/stty_after"; then
    echo "$name: the terminal's settings changed: $(cat "$scratch/stty_before") -> $(cat "$scratch/stty_after")" >&2
    failures=$((failures + 1))
  fi
  echo "$name: done"
}

echo "== editing the line: arrows, Home/End, Ctrl-A/E/K/U/W, Backspace over a whole character"
start
libedit_loaded || {  # loaded for the terminal, as it is not for a pipe
  echo "libedit is not loaded while the program edits a line" >&2
  failures=$((failures + 1))
}
keys 1+3 Left Left BSpace 2 Enter          # 1+3 -> 2+3
keys 7*8 Home Delete 6 End -1 Enter        # 7*8 -> 6*8-1
keys 9*1234 C-a Right C-k +1 C-e Enter     # 9*1234 -> 9+1
keys abc C-u 4 Enter                       # all of "abc" goes
keys '2*3 999' C-w 5 Enter                 # the last word goes: two words, two answers
keys 'あ' BSpace 8 Enter                   # one character of three bytes goes at once
keys 'い7' Home Delete Enter               # and under the cursor
keys C-d
wait_until pane_ended
expect_screen editing 0 <<SCREEN
${prompt}2+3
2+3=5.000000
${prompt}6*8-1
6*8-1=47.000000
${prompt}9+1
9+1=10.000000
${prompt}4
4=4.000000
${prompt}2*3 5
2*3=6.000000
${prompt}5=5.000000
${prompt}8
8=8.000000
${prompt}7
7=7.000000
${prompt}^D
終了します
SCREEN

echo "== the history: Up and Down, Ctrl-R, kept in the file across runs"
history_before=$(cat "$history_file")
expected_history=$(printf '%s\n' "$header" "$mark" 2+3 6*8-1 9+1 4 '2*3\0405' 8 7)
[ "$history_before" = "$expected_history" ] || {
  echo "history file after the first run:" >&2
  diff <(echo "$expected_history") <(echo "$history_before") >&2 || true
  failures=$((failures + 1))
}
[ "$(stat -c %a "$history_file")" = 600 ] || {
  echo "history file mode $(stat -c %a "$history_file"), expected 600" >&2
  failures=$((failures + 1))
}
start
keys Up Up Up Enter                 # the third line back: 2*3 5
keys Up Up Down Enter               # Down comes back to the line just typed
keys C-r 6 Enter                    # the latest line with a 6: 6*8-1
keys C-r 2+ End 0 Enter             # 2+3 found, then edited: 2+30
keys C-r 6 Right Right 1 Enter      # the search leaves the cursor on the match: 6*18-1
keys C-d
wait_until pane_ended
expect_screen history 0 <<SCREEN
${prompt}2*3 5
2*3=6.000000
${prompt}5=5.000000
${prompt}2*3 5
2*3=6.000000
${prompt}5=5.000000
${prompt}6*8-1
6*8-1=47.000000
${prompt}2+30
2+30=32.000000
${prompt}6*18-1
6*18-1=107.000000
${prompt}^D
終了します
SCREEN

[ -z "$(uniq -d "$history_file")" ] || {  # "2*3 5" was typed twice in a row above
  echo "a line typed twice in a row is in the history file twice in a row" >&2
  failures=$((failures + 1))
}

echo "== Ctrl-C ends the program, the terminal as it was, the history kept"
start
keys 1+1 Enter
keys 5*5
wait_until shown "${prompt}5*5"  # typed ahead, it would be dropped with the signal
keys C-c
wait_until pane_ended
expect_screen ctrl_c 130 <<SCREEN
${prompt}1+1
1+1=2.000000
${prompt}5*5
SCREEN
[ "$(tail -n 1 "$history_file")" = 1+1 ] || {
  echo "the line typed before Ctrl-C is not in the history file" >&2
  failures=$((failures + 1))
}

pane_dead() { [ "$(tmux_ display -p -t calc '#{pane_dead}')" = 1 ]; }

echo "== SIGTERM and SIGHUP end the program alone, the terminal as it was"
# The signal, and what the shell around the program says of its end.
for row in TERM:Terminated HUP:Hangup; do
  signal=${row%%:*}
  start
  keys 1+1 Enter
  keys 5*5
  wait_until shown "${prompt}5*5"
  kill -s "$signal" "$(cat "$scratch/pid")"
  wait_until pane_dead
  if ! pane_ended; then
    echo "sig$signal: the shell that started the program was ended too" >&2
    failures=$((failures + 1))
    continue
  fi
  expect_screen "sig$signal" $((128 + $(kill -l "$signal"))) <<SCREEN
${prompt}1+1
1+1=2.000000
${prompt}5*5${row#*:}
SCREEN
done

echo "== Ctrl-Z stops the program and fg brings the line back; a resized window is measured anew"
new_server
rm -f "$scratch/status"
tmux_ new-session -d -x 80 -y 30 -s calc \
  env -u HOSHIKAZE_HISTORY HOME="$home" PATH="$(dirname "$program"):$PATH" PS1='$ ' \
  bash --norc --noprofile -i
tmux_ send-keys -t calc "stty -g >'$scratch/stty_before'" Enter
tmux_ send-keys -t calc "$(basename "$program")" Enter
prompts_wanted=1
wait_until prompts_shown 1
keys 1+1 Enter
keys 5*5
wait_until shown "${prompt}5*5"
tmux_ send-keys -t calc C-z
wait_until shown Stopped
keys fg Enter                    # the line drawn again, as it was
keys +1 Enter
keys 1+2
wait_until shown "${prompt}1+2"
tmux_ resize-window -t calc -x 40
keys 45678901234567890123 Home Delete 9 Enter   # wraps at the new width
keys C-d
wait_until shown 終了します
tmux_ send-keys -t calc "echo \$? >'$scratch/status'; stty -g >'$scratch/stty_after'" Enter
wait_until pane_ended
actual=$(tmux_ capture-pane -p -t calc | sed -n '/^p(9,5)=15120.000000$/,/^終了します$/p' | sed 1d)
expected=$(cat <<SCREEN
${prompt}1+1
1+1=2.000000
${prompt}5*5
[1]+  Stopped                 $(basename "$program")
\$ fg
$(basename "$program")
${prompt}5*5+1
5*5+1=26.000000
${prompt}9+24567890123456789
0123
9+245678901234567890123=2456789012345679
05280.000000
${prompt}^D
終了します
SCREEN
)
if [ "$actual" != "$expected" ]; then
  echo "job control: the pane shows:" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  failures=$((failures + 1))
fi
[ "$(cat "$scratch/status")" = 0 ] || {
  echo "job control: exit status $(cat "$scratch/status"), expected 0" >&2
  failures=$((failures + 1))
}
cmp -s "$scratch/stty_before" "$scratch/stty_after" || {
  echo "job control: the terminal's settings changed" >&2
  failures=$((failures + 1))
}
echo "job control: done"

echo "== no history where HOSHIKAZE_HISTORY is empty, a named file otherwise, none over a foreign file"
before=$(cat "$history_file")
start HOSHIKAZE_HISTORY=
keys Up 3 Enter   # nothing to recall
keys C-d
wait_until pane_ended
expect_screen history_off 0 <<SCREEN
${prompt}3
3=3.000000
${prompt}^D
終了します
SCREEN
[ "$(cat "$history_file")" = "$before" ] || {
  echo "the history file changed although HOSHIKAZE_HISTORY was empty" >&2
  failures=$((failures + 1))
}
# A file of the user's, and the history of another libedit program: a named
# file must carry the mark.
printf 'notes of my own\n' >"$scratch/notes"
printf '%s\n' "$header" 'select\0401;' >"$scratch/other_program"
for foreign in notes other_program; do
  before=$(cat "$scratch/$foreign")
  start HOSHIKAZE_HISTORY="$scratch/$foreign"
  keys 4 Enter
  keys C-d
  wait_until pane_ended
  [ "$(cat "$scratch/$foreign")" = "$before" ] || {
    echo "$foreign: a file that holds no history of ours was written over: $(cat "$scratch/$foreign")" >&2
    failures=$((failures + 1))
  }
done
start HOSHIKAZE_HISTORY="$scratch/other_history"
keys 4 Enter
keys C-d
wait_until pane_ended
[ "$(cat "$scratch/other_history")" = "$(printf '%s\n' "$header" "$mark" 4)" ] || {
  echo "HOSHIKAZE_HISTORY does not name the history file" >&2
  failures=$((failures + 1))
}

echo "== a path that is no regular file: one message, no history, the program goes on"
mkfifo "$scratch/fifo"
mkdir "$scratch/directory"
for path in fifo directory; do
  start HOSHIKAZE_HISTORY="$scratch/$path"  # a FIFO must not hold back the first prompt
  keys 1+1 Enter
  keys 2+2 Enter
  # Read while the pane is alive: a dead pane loses its first line.
  [ "$(screen | grep -c -x -F "通常のファイルでないため履歴を保存しません。$scratch/$path")" = 1 ] || {
    echo "$path: not told once that the history path is no regular file; the pane shows:" >&2
    screen >&2
    failures=$((failures + 1))
  }
  keys C-d
  wait_until pane_ended
  expect_screen "not_a_file_$path" 0 <<SCREEN
${prompt}1+1
1+1=2.000000
${prompt}2+2
2+2=4.000000
${prompt}^D
終了します
SCREEN
done
# Into a file, standard error gets the message in Shift_JIS, or as --encoding says.
told_utf8="通常のファイルでないため履歴を保存しません。$scratch/directory"
for encoding in "" utf-8; do
  printf '#!/bin/sh\nexec "%s" %s 2>"%s"\n' "$program" "${encoding:+--encoding=$encoding}" \
    "$scratch/errors" >"$scratch/with_errors"
  chmod +x "$scratch/with_errors"
  saved_program=$program program=$scratch/with_errors
  start HOSHIKAZE_HISTORY="$scratch/directory"
  program=$saved_program
  keys C-d
  wait_until pane_ended
  if [ -n "$encoding" ]; then expected=$told_utf8; else expected=$(iconv -f UTF-8 -t CP932 <<<"$told_utf8"); fi
  [ "$(cat "$scratch/errors")" = "$expected" ] || {
    echo "not_a_file ${encoding:-sjis}: standard error holds: $(od -An -tx1 "$scratch/errors" | head -n 2)" >&2
    failures=$((failures + 1))
  }
done
[ -p "$scratch/fifo" ] && [ -z "$(ls -A "$scratch/directory")" ] || {
  echo "the FIFO or the directory was changed" >&2
  failures=$((failures + 1))
}

echo "== past the file size limit: the history file keeps its lines, one message, the program goes on"
{
  printf '%s\n' "$header" "$mark"
  seq 1001 1900
} >"$scratch/limited"
before=$(cat "$scratch/limited")
# 4 KiB, where the file holds 5; standard error kept apart, to be read whole.
start HOSHIKAZE_HISTORY="$scratch/limited" sh -c 'ulimit -f 4 && exec "$@" 2>"$0"' "$scratch/errors"
keys 1+1 Enter
keys 2+2 Enter
keys C-d
wait_until pane_ended
expect_screen file_size_limit 0 <<SCREEN
${prompt}1+1
1+1=2.000000
${prompt}2+2
2+2=4.000000
${prompt}^D
終了します
SCREEN
[ "$(cat "$scratch/errors")" = "hoshikaze: cannot use the history file $scratch/limited: File too large" ] || {
  echo "the failed write of the history is not told once; standard error holds:" >&2
  cat "$scratch/errors" >&2
  failures=$((failures + 1))
}
[ "$(cat "$scratch/limited")" = "$before" ] || {
  echo "the history file lost lines past the file size limit: $(wc -l <"$scratch/limited") lines" >&2
  failures=$((failures + 1))
}

echo "== two sessions at once on one history file keep each other's lines, in the order typed"
shared=$scratch/shared_history
start HOSHIKAZE_HISTORY="$shared"
tmux_ new-session -d -x 80 -y 30 -s other env HOME="$home" HOSHIKAZE_HISTORY="$shared" "$program"
other_prompts() { [ "$(tmux_ capture-pane -p -t other | grep -o -F "$prompt" | wc -l)" -ge "$1" ]; }
wait_until other_prompts 1
for round in 1 2 3; do
  keys "$round+0" Enter
  tmux_ send-keys -t other "$round+9" Enter
  wait_until other_prompts $((round + 1))
done
keys C-d
tmux_ send-keys -t other C-d
wait_until pane_ended
[ "$(cat "$shared")" = "$(printf '%s\n' "$header" "$mark" 1+0 1+9 2+0 2+9 3+0 3+9)" ] || {
  echo "two sessions at once: the history file holds" >&2
  cat "$shared" >&2
  failures=$((failures + 1))
}
start HOSHIKAZE_HISTORY="$shared"   # a new session has every line; the mark is none
keys Up Up Up Up Up Up Up Up Enter
keys C-d
wait_until pane_ended
expect_screen shared_history 0 <<SCREEN
${prompt}1+0
1+0=1.000000
${prompt}^D
終了します
SCREEN

echo "== a cut UTF-8 sequence is one refused character; the character after it arrives"
start HOSHIKAZE_HISTORY=
tmux_ pipe-pane -o -t calc "cat >'$scratch/raw'"  # the bytes the program writes
keys 1
tmux_ send-keys -t calc -H e3 81   # the first two bytes of a three-byte character
keys 2
wait_until shown "${prompt}1�2"
keys Enter
keys C-d
wait_until pane_ended
expect_screen cut_sequence 0 <<SCREEN
${prompt}1�2
使用できない文字が含まれています。
${prompt}^D
終了します
SCREEN
# The message shows the refused byte itself, as it does for one read from a
# pipe (which the terminal does not draw).
grep -q -a -F "$(printf '使用できない文字が含まれています。\343\r')" "$scratch/raw" || {
  echo "cut_sequence: the message does not show the refused byte: $(od -An -c "$scratch/raw" | tail -n 4)" >&2
  failures=$((failures + 1))
}

echo "== the scripted modes: messages on a UTF-8 terminal in UTF-8, results into a file"
new_server
rm -f "$scratch/status"
tmux_ new-session -d -x 80 -y 30 -s calc \
  sh -c '"$1" "(1+2" "あ" "1/0" >"$3"; echo $? >"$2"; sleep 60' \
  sh "$program" "$scratch/status" "$scratch/results"  # kept alive: a dead pane loses its first line
wait_until pane_ended
expected=$(printf '%s\n' '自動的に）を補いました。' '使用できない文字が含まれています。あ' 'calc_opererroer!')
actual=$(screen)
[ "$actual" = "$expected" ] || {
  echo "scripted: the pane shows:" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  failures=$((failures + 1))
}
[ "$(cat "$scratch/results")" = "$(printf '%s\n' '(1+2)=3.000000' '1/0=0.000000')" ] || {
  echo "scripted: the results are not as expected: $(cat "$scratch/results")" >&2
  failures=$((failures + 1))
}
[ "$(cat "$scratch/status")" = 1 ] || {
  echo "scripted: exit status $(cat "$scratch/status"), expected 1" >&2
  failures=$((failures + 1))
}

echo "== the last 1000 lines are kept; ~/.editrc binds keys anew"
{
  echo _HiStOrY_V2_
  seq 1 1000
} >"$history_file"
echo 'hoshikaze:bind ^T em-kill-line' >"$home/.editrc"  # ^T: the whole line goes
start
keys 5*5 C-t 6 Enter
keys C-d
wait_until pane_ended
rm "$home/.editrc"
expect_screen editrc 0 <<SCREEN
${prompt}6
6=6.000000
${prompt}^D
終了します
SCREEN
# The file as releases before the mark wrote it, at the default path: taken as
# ours, and marked.
[ "$(sed -n '1,3p;$p' "$history_file" | tr '\n' ' ')" = "$header $mark 2 6 " ] && [ "$(wc -l <"$history_file")" = 1002 ] || {
  echo "the history file does not hold the last 1000 lines: $(sed -n '1,3p;$p' "$history_file" | tr '\n' ' ')$(wc -l <"$history_file") lines" >&2
  failures=$((failures + 1))
}

echo "== where libedit cannot be loaded, the terminal is read as it is"
before=$(cat "$history_file")
# A sanitizer build's runtime need not come first then.
start LD_PRELOAD="$refuse_dlopen" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
keys 2+3 Enter
keys C-d
wait_until pane_ended
expect_screen no_libedit 0 <<SCREEN
${prompt}2+3
2+3=5.000000
${prompt}
終了します
SCREEN
[ "$(cat "$history_file")" = "$before" ] || {
  echo "the history file changed without the line editor" >&2
  failures=$((failures + 1))
}

echo "== under the C locale the prompt is no text of its character set: the terminal is read as it is"
# The prompt in UTF-8 (--encoding), which the C locale cannot decode.
printf '#!/bin/sh\nexec "%s" --encoding=utf-8\n' "$program" >"$scratch/prompt_in_utf8"
chmod +x "$scratch/prompt_in_utf8"
editing_program=$program
program=$scratch/prompt_in_utf8
start LC_ALL=C
if libedit_loaded; then
  echo "libedit was loaded under the C locale" >&2
  failures=$((failures + 1))
fi
keys 2+3 Enter
keys C-d
wait_until pane_ended
expect_screen c_locale 0 <<SCREEN
${prompt}2+3
2+3=5.000000
${prompt}
終了します
SCREEN
program=$editing_program
[ "$(cat "$history_file")" = "$before" ] || {
  echo "the history file changed without the line editor" >&2
  failures=$((failures + 1))
}

((failures == 0)) || exit 1
echo "ok"
