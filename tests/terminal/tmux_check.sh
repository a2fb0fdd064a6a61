#!/usr/bin/env bash
# The calculator as a person sees it on a UTF-8 terminal: started by
# scripts/sjis_terminal in a tmux pane, it gets "(1+2", "var", "esc" and "esc"
# typed, and the pane must show exactly its lines, the Japanese text in UTF-8.
# Through a pipe the same launcher must pass the Shift_JIS bytes unchanged.
# Usage: tmux_check.sh LAUNCHER PROGRAM   (exit 77: skipped)
set -euo pipefail
launcher=$1
program=$2

skip() {
  echo "skipped: $*" >&2
  exit 77
}
command -v tmux >/dev/null || skip "tmux is not installed (apt-get install tmux)"
[[ -x /usr/bin/luit && $(dpkg-query -W -f='${Status} ${Version}' luit 2>/dev/null) == "install ok installed 2."* ]] ||
  skip "Debian's luit, version 2, is not installed (apt-get install luit);" \
    "the older luit of x11-utils crashes on -encoding SJIS"
locale -a 2>/dev/null | grep -qix 'c\.utf-\?8' || skip "there is no C.UTF-8 locale"

export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
tmux_() { tmux -u -S "$scratch/socket" -f "$scratch/tmux.conf" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
echo 'set -g remain-on-exit on' >"$scratch/tmux.conf"  # the last screen stays readable

echo "== a pipe gets the Shift_JIS bytes as they are"
printf 'esc\n' >"$scratch/esc.in"
"$program" <"$scratch/esc.in" >"$scratch/direct.out"
"$launcher" "$program" <"$scratch/esc.in" | cmp - "$scratch/direct.out"
[ "$(head -c 2 "$scratch/direct.out" | od -An -tx1)" = " 81 60" ]  # "～" in Shift_JIS

echo "== the terminal shows the text in UTF-8"
screen() { tmux_ capture-pane -p -S - -t calc | grep -v '^Pane is dead'; }
wait_until() {  # CONDITION...: polls for up to 10 s
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  echo "timed out waiting for: $*; the pane shows:" >&2
  screen >&2
  exit 1
}
prompt='式を入力してください:'
prompts_shown() { [ "$(screen | grep -o -F "$prompt" | wc -l)" -ge "$1" ]; }
# A shell in the pane keeps the launcher's exit status: tmux itself sometimes
# leaves an ended pane's process unreaped when the machine is busy.
pane_ended() { [ -s "$scratch/status" ]; }

tmux_ new-session -d -x 100 -y 40 -s calc \
  sh -c '"$1" "$2"; echo $? >"$3"' sh "$launcher" "$program" "$scratch/status"
wait_until prompts_shown 1
typed=0
for word in '(1+2' var esc esc; do
  tmux_ send-keys -t calc "$word" Enter
  typed=$((typed + 1))
  # Each word is typed once the program waits for it, as a person would.
  [ "$typed" = 4 ] || wait_until prompts_shown $((typed + 1))
done
wait_until pane_ended

# luit maps the Shift_JIS 0x81 0x60 to U+301C WAVE DASH. The "esc" after "var"
# is an expression, not the command.
expected=$(cat <<'SCREEN'
〜ホシカゼ関数電卓Riz0.9〜〜〜〜〜〜〜
入力例
(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))
p(9,5)
出力例
(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))=2.470298
p(9,5)=15120.000000
式を入力してください:(1+2
自動的に）を補いました。(1+2)=3.000000
式を入力してください:var
ホシカゼ関数電卓　Riz0.9
Made by the hoshikaze developers
2009.12
式を入力してください:esc
calc_syntaxerror!
esc=0.000000
式を入力してください:esc
終了します
SCREEN
)
actual=$(screen)
if [ "$actual" != "$expected" ]; then
  echo "the pane shows:" >&2
  echo "$actual" >&2
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  exit 1
fi
status=$(cat "$scratch/status")
[ "$status" = 0 ] || {
  echo "exit status $status, expected 0" >&2
  exit 1
}
echo "ok"
