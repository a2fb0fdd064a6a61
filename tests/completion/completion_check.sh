#!/usr/bin/env bash
# The bash completion of the options: its options are exactly those that the
# program's --help lists, every encoding it offers is one the program takes,
# a table of command lines gets the expected completions, and in an
# interactive bash in tmux (where tmux is installed) Tab completes a typed
# line as a person sees it.
# Usage: completion_check.sh COMPLETION PROGRAM [DATA_DIR]   (exit 77: the tmux part skipped)
#   DATA_DIR: the interactive bash does not source COMPLETION but loads it as
#   the bash-completion package does, by the command's name, from
#   DATA_DIR/bash-completion/completions (where a package installs it)
set -euo pipefail
completion=$1
program=$2
data_dir=${3:-}
failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}

# shellcheck source=/dev/null
source "$completion"
nospace=no
compopt() { [ "$*" != "-o nospace" ] || nospace=yes; }  # outside completion the builtin refuses
complete_line() {  # LINE: sets COMPREPLY as Tab at the end of LINE would
  COMP_LINE=$1 COMP_POINT=${#1} nospace=no
  _hoshikaze
}

echo "== the options against --help"
help_options=$(LC_ALL=C "$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+=?' |
  tr -d ' ' | tr ',' '\n' | sort)
complete_line 'hoshikaze -'
completed_options=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
[ -n "$help_options" ] || fail "--help lists no options"
[ "$help_options" = "$completed_options" ] ||
  fail "--help lists:"$'\n'"$help_options"$'\n'"the completion offers:"$'\n'"$completed_options"

echo "== the encodings offered, each taken by the program"
complete_line 'hoshikaze --encoding='
((${#COMPREPLY[@]} >= 2)) || fail "too few encodings offered: ${COMPREPLY[*]}"
for encoding in "${COMPREPLY[@]}"; do
  for form in "--encoding=$encoding" "--encoding $encoding"; do
    # shellcheck disable=SC2086 # the second form is two arguments
    "$program" $form 1+1 >/dev/null 2>&1 || fail "the program refuses $form"
  done
done

echo "== command lines and their completions"
# line | completions, sorted | nospace
cases='
hoshikaze -                      | --encoding= --help --no-history --quiet --version -h -q | no
hoshikaze --                     | --encoding= --help --no-history --quiet --version        | no
hoshikaze --e                    | --encoding=                                             | yes
hoshikaze --q                    | --quiet                                                 | no
hoshikaze -q --no                | --no-history                                            | no
hoshikaze --encoding=            | sjis utf-8                                              | no
hoshikaze --encoding=u           | utf-8                                                   | no
hoshikaze --encoding             | sjis utf-8                                              | no
hoshikaze --encoding s           | sjis                                                    | no
hoshikaze --encoding sjis --v    | --version                                               | no
hoshikaze --encoding=sjis -q --h | --help                                                  | no
hoshikaze --x                    |                                                         | no
hoshikaze                        |                                                         | no
hoshikaze 1+2 -                  |                                                         | no
hoshikaze -- -                   |                                                         | no
hoshikaze -2*3 -                 |                                                         | no
hoshikaze -.5 --                 |                                                         | no
hoshikaze -(1) -                 |                                                         | no
hoshikaze - -                    |                                                         | no
'
while IFS='|' read -r line expected expected_nospace; do
  [ -n "$line" ] || continue
  line=$(sed 's/ *$//' <<<"$line")
  # A line that ends where a new word begins is written with a trailing blank.
  case $line in hoshikaze | 'hoshikaze --encoding') line+=' ' ;; esac
  expected=$(xargs <<<"$expected")
  expected_nospace=$(xargs <<<"$expected_nospace")
  complete_line "$line"
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  [ "$got" = "$expected" ] && [ "$nospace" = "$expected_nospace" ] ||
    fail "[$line]: expected [$expected] nospace $expected_nospace, got [$got] nospace $nospace"
done <<<"$cases"

if ((failures)); then
  echo "$failures failures" >&2
  exit 1
fi

echo "== Tab in an interactive bash"
if ! command -v tmux >/dev/null; then
  echo "skipped: tmux is not installed (apt-get install tmux)" >&2
  exit 77
fi
scratch=$(mktemp -d)
tmux_() { tmux -S "$scratch/socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir "$scratch/home"
tmux_ new-session -d -x 100 -y 10 -s shell \
  env -i TERM=screen HOME="$scratch/home" PS1='$ ' XDG_DATA_DIRS="$data_dir" bash --norc --noprofile -i
if [ -n "$data_dir" ]; then
  loader=/usr/share/bash-completion/bash_completion
  [ -f "$loader" ] || { echo "bash-completion is not installed (apt-get install bash-completion)" >&2; exit 1; }
  cmp -s "$completion" "$data_dir/bash-completion/completions/hoshikaze" ||
    { echo "$completion is not in $data_dir/bash-completion/completions" >&2; exit 1; }
  tmux_ send-keys -t shell "source $loader" Enter 'clear' Enter
else
  tmux_ send-keys -t shell "source '$completion'" Enter 'clear' Enter
fi
screen() { tmux_ capture-pane -p -t shell | grep -v '^$' || true; }
expect_screen() {  # TEXT: the last line of the pane, polled for up to 10 s
  for _ in $(seq 100); do
    [ "$(screen | tail -n 1)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "the pane never ended in: [$1]; it shows:" >&2
  screen >&2
  exit 1
}
expect_screen '$'
# One Tab on a unique start completes it; after "=" it stays on the word.
tmux_ send-keys -t shell 'hoshikaze --enc' Tab
expect_screen '$ hoshikaze --encoding='
tmux_ send-keys -t shell 'u' Tab
expect_screen '$ hoshikaze --encoding=utf-8'
tmux_ send-keys -t shell -- '--q' Tab
expect_screen '$ hoshikaze --encoding=utf-8 --quiet'
tmux_ send-keys -t shell '1+2 -' Tab Tab
expect_screen '$ hoshikaze --encoding=utf-8 --quiet 1+2 -'
tmux_ send-keys -t shell C-c
echo "completion: ok"
