#!/usr/bin/env bash
# The calculator as a person sees it on a UTF-8 terminal: started in a tmux
# pane, it gets words typed one by one as a person would, and the pane must
# show exactly its lines, the Japanese text in UTF-8.
# Usage: tmux_check.sh SCENARIO PROGRAM   (exit 77: skipped)
#   utf8:          banner and prompt, a completed word, "var", a typed Japanese
#                  character and a typed ESC refused and shown whole; through a
#                  pipe the bytes stay Shift_JIS, a typed character included
#   decimal_point: under LC_ALL=de_DE.UTF-8, whose decimal sign is a comma, the
#                  text is UTF-8 and the result line keeps its decimal point
set -euo pipefail
scenario=$1
program=$2

skip_in_ci=allowed  # the locale it needs is checked for CI below
. "$(dirname "$0")/tmux_support.sh"
fail() {
  echo "$*" >&2
  exit 1
}
command -v tmux >/dev/null || skip "tmux is not installed (apt-get install tmux)"
has_locale() { locale -a 2>/dev/null | grep -qix "$1"; }

case $scenario in
  utf8) locale_name=C.UTF-8 pattern='c\.utf-\?8' ;;
  # CI generates this locale (.ci/run), so there it must not be skipped.
  decimal_point) locale_name=de_DE.UTF-8 pattern='de_DE\.utf-\?8' ;;
  *) fail "unknown scenario $scenario" ;;
esac
if ! has_locale "$pattern"; then
  [ -z "${CI:-}" ] || fail "there is no $locale_name locale"
  skip "there is no $locale_name locale (localedef -i ${locale_name%.*} -f UTF-8 $locale_name)"
fi

export LC_ALL=$locale_name
scratch=$(mktemp -d)
tmux_config=$scratch/tmux.conf
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
echo 'set -g remain-on-exit on' >"$scratch/tmux.conf"  # the last screen stays readable
export HOME=$scratch/home  # no history or ~/.editrc of the user's is read or written
unset HOSHIKAZE_HISTORY
mkdir "$HOME"

screen() { tmux_ capture-pane -p -S - -t calc | grep -v '^Pane is dead' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
prompt='式を入力してください:'
prompts_shown() { [ "$(screen | grep -o -F "$prompt" | wc -l)" -ge "$1" ]; }
# A shell in the pane keeps the program's exit status: tmux itself sometimes
# leaves an ended pane's process unreaped when the machine is busy.
pane_ended() { [ -s "$scratch/status" ]; }

# Starts COMMAND (a shell command line, "$1" being the program) in a new
# pane, and waits for the first prompt unless told "unseen".
start() {
  tmux_ new-session -d -x 100 -y 40 -s calc \
    sh -c "$1"'; echo $? >"$2"' sh "$program" "$scratch/status"
  [ "${2:-}" = unseen ] || wait_until prompts_shown 1
}

# Types each word and Enter, once the program waits for it. A word is a tmux
# key list: "-l TEXT" for literal text, or key names.
type_words() {
  local typed=0 word
  for word in "$@"; do
    # shellcheck disable=SC2086 # a word is a list of send-keys arguments
    tmux_ send-keys -t calc $word
    tmux_ send-keys -t calc Enter
    typed=$((typed + 1))
    [ "$typed" = $# ] || wait_until prompts_shown $((typed + 1))
  done
  wait_until pane_ended
}

# Ends the session, so that the next one starts afresh.
stop() {
  new_server
  rm -f "$scratch/status"
}

expect_screen() {
  local actual
  actual=$(screen)
  if [ "$actual" != "$1" ]; then
    echo "the pane shows:" >&2
    echo "$actual" >&2
    diff <(echo "$1") <(echo "$actual") >&2 || true
    exit 1
  fi
  [ "$(cat "$scratch/status")" = 0 ] || fail "exit status $(cat "$scratch/status"), expected 0"
  stop
}

banner=$(cat <<'SCREEN'
～ホシカゼ関数電卓Riz0.9～～～～～～～
入力例
(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))
p(9,5)
出力例
(sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))=2.470298
p(9,5)=15120.000000
SCREEN
)

if [ "$scenario" = utf8 ]; then
  echo "== a pipe gets the Shift_JIS bytes as they are, under a UTF-8 locale too"
  printf 'esc\n' | "$program" >"$scratch/esc.out"
  [ "$(head -c 2 "$scratch/esc.out" | od -An -tx1)" = " 81 60" ] ||
    fail "the output into a pipe does not begin with the Shift_JIS full-width tilde"

  echo "== the terminal shows the text in UTF-8, a refused character whole"
  start '"$1"'
  # "esc" after "var" is an expression, not the command; ^V makes the
  # terminal pass the ESC that follows as a character of the word.
  type_words '-l (1+2' var esc '-l 全' 'C-v Escape' '-l 1+2' esc
  expect_screen "$banner
$(cat <<'SCREEN'
式を入力してください:(1+2
自動的に）を補いました。(1+2)=3.000000
式を入力してください:var
ホシカゼ関数電卓　Riz0.9
Made by the hoshikaze developers
2009.12
式を入力してください:esc
calc_syntaxerror!
esc=0.000000
式を入力してください:全
使用できない文字が含まれています。全
式を入力してください:^[
error!
使用できない文字が含まれています。^[
式を入力してください:1+2
error!
1+2=3.000000
式を入力してください:esc
終了します
SCREEN
)"

  echo "== typed on the terminal into a pipe: Shift_JIS, the typed character too"
  start '"$1" | cat >'"$scratch/piped.out" unseen
  # Nothing but the typed words shows: the prompts go into the pipe.
  tmux_ send-keys -t calc -l '全'
  tmux_ send-keys -t calc Enter
  # The word after a refused one is an expression: the second "esc" ends.
  tmux_ send-keys -t calc -l 'esc esc'
  tmux_ send-keys -t calc Enter
  wait_until pane_ended
  stop
  # The same bytes as for the character typed as Shift_JIS into a pipe.
  printf '\x91\x53\nesc esc\n' | "$program" | cmp - "$scratch/piped.out" ||
    fail "the pipe got: $(od -An -tx1 "$scratch/piped.out")"
else
  echo "== UTF-8 text and a decimal point under $LC_ALL"
  start '"$1"'
  # The second value is beyond the result line's own formatting and goes
  # through the C library's "%f".
  type_words '-l 1.5*2' '-l 100000000000000000000.5' esc
  expect_screen "$banner
$(cat <<'SCREEN'
式を入力してください:1.5*2
1.5*2=3.000000
式を入力してください:100000000000000000000.5
100000000000000000000.5=100000000000000000000.000000
式を入力してください:esc
終了します
SCREEN
)"
fi
echo "ok"
