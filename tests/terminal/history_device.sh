#!/usr/bin/env bash
# /dev/null and another device as the history file, as root meets them. In a
# mount namespace of its own, a private copy of /dev/null (made with mknod on a
# tmpfs of the namespace's) is bind-mounted over /dev/null, so that the
# machine's own is never touched, and a copy of /dev/tty stands for any other
# device (one that would be read without end, such as /dev/zero, is not used,
# so that a program that reads it cannot fill the memory). The program runs in a tmux pane, a line is typed, and both nodes
# must keep their mode: /dev/null, named directly or through ~/.hoshikaze_history
# as a symbolic link, without a word; the other device with one message. A
# small tmpfs, full, holds a history file that must keep its lines, the
# failure told once.
# Usage: history_device.sh PROGRAM [no-editing]   (exit 77: skipped where
# there is no root, no mount namespace, no tmux or no libedit in the build)
set -euo pipefail
program=$1

skip_in_ci=allowed  # root and a mount namespace may not be had
. "$(dirname "$0")/tmux_support.sh"
[ "${2:-}" != no-editing ] || skip "the program was built without libedit"
command -v tmux >/dev/null || skip "tmux is not installed (apt-get install tmux)"
locale -a 2>/dev/null | grep -qix 'c\.utf-\?8' || skip "there is no C.UTF-8 locale"
if [ "${HOSHIKAZE_DEVICE_NAMESPACE:-}" != 1 ]; then
  [ "$(id -u)" = 0 ] || skip "making device nodes and a mount namespace needs root"
  unshare -m --propagation private true 2>/dev/null || skip "no mount namespace can be made here"
  HOSHIKAZE_DEVICE_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi

export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
tmux_config=/dev/null
cleanup() {
  tmux_ kill-server 2>/dev/null || true
  # Lazily: a program that has not yet ended may hold a node open.
  umount -l /dev/null 2>/dev/null || true
  umount -l "$scratch/devices" 2>/dev/null || true
  umount -l "$scratch/full" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir "$scratch/devices"
mount -t tmpfs -o mode=700 hoshikaze-devices "$scratch/devices"
null=$scratch/devices/null tty=$scratch/devices/tty
mknod -m 666 "$null" c 1 3
mknod -m 666 "$tty" c 5 0
mount --bind "$null" /dev/null
if [ "$(stat -c %d:%i /dev/null)" != "$(stat -c %d:%i "$null")" ]; then
  echo "the private /dev/null is not in place; nothing is run" >&2
  exit 1
fi
home=$scratch/home
mkdir "$home"
prompt='式を入力してください:'
message='通常のファイルでないため履歴を保存しません。'
failures=0

screen() { tmux_ capture-pane -p -t calc; }
prompts_shown() { [ "$(screen | grep -o -F "$prompt" | wc -l)" -ge "$1" ]; }

# scene NAME TOLD HOSHIKAZE_HISTORY: types a line and ends; TOLD is the message
# line expected once, or empty for none. An unset HOSHIKAZE_HISTORY is "-".
scene() {
  local name=$1 told=$2 variable=$3
  new_server
  if [ "$variable" = - ]; then
    tmux_ new-session -d -x 100 -y 30 -s calc env -u HOSHIKAZE_HISTORY HOME="$home" "$program"
  else
    tmux_ new-session -d -x 100 -y 30 -s calc env HOME="$home" HOSHIKAZE_HISTORY="$variable" "$program"
  fi
  wait_until prompts_shown 1
  tmux_ send-keys -t calc 1+1 Enter
  wait_until prompts_shown 2
  local count
  count=$(screen | grep -c -F "$message" || true)
  if [ -n "$told" ] && [ "$(screen | grep -c -x -F "$told")" != 1 ]; then
    echo "$name: not told once that the history path is no regular file; the pane shows:" >&2
    screen >&2
    failures=$((failures + 1))
  elif [ -z "$told" ] && [ "$count" != 0 ]; then
    echo "$name: a message where none is due; the pane shows:" >&2
    screen >&2
    failures=$((failures + 1))
  fi
  tmux_ send-keys -t calc C-d
  for node in "$null" "$tty"; do
    [ "$(stat -c %a "$node")" = 666 ] || {
      echo "$name: $node has mode $(stat -c %a "$node") now" >&2
      failures=$((failures + 1))
    }
  done
  echo "$name: done"
}

scene null_named "" /dev/null
ln -s /dev/null "$home/.hoshikaze_history"
scene null_linked "" -
scene other_device "$message$tty" "$tty"

mkdir "$scratch/full"
mount -t tmpfs -o size=64k hoshikaze-full "$scratch/full"
history=$scratch/full/history
{  # 4096 bytes, one page of the tmpfs whole: an append needs a new one
  printf '%s\n' _HiStOrY_V2_ '# hoshikaze history'
  head -c 4062 /dev/zero | tr '\0' 1
  echo
} >"$history"
cat /dev/zero >"$scratch/full/filler" 2>/dev/null || true  # until no room is left
before=$(cat "$history")
new_server
tmux_ new-session -d -x 100 -y 30 -s calc env HOME="$home" HOSHIKAZE_HISTORY="$history" \
  sh -c '"$0" 2>"$1"' "$program" "$scratch/errors"
wait_until prompts_shown 1
for typed in 2+2 3+3; do
  tmux_ send-keys -t calc "$typed" Enter
done
wait_until prompts_shown 3
expected="hoshikaze: cannot use the history file $history: No space left on device"
[ "$(cat "$scratch/errors")" = "$expected" ] || {
  echo "full_disk: standard error holds: $(cat "$scratch/errors")" >&2
  failures=$((failures + 1))
}
[ "$(cat "$history")" = "$before" ] || {
  echo "full_disk: the history file holds: $(cat "$history")" >&2
  failures=$((failures + 1))
}
tmux_ send-keys -t calc C-d
echo "full_disk: done"

((failures == 0)) || exit 1
echo "ok"
