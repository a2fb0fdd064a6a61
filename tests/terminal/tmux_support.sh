# shellcheck shell=bash disable=SC2154 # scratch and tmux_config are the caller's
# What the terminal checks share, sourced after each has made "$scratch" and
# set "$tmux_config" (a tmux configuration file): tmux on a server of the
# scene's own, polling for what the pane shows, and skipping a check.
# Each caller defines screen(), which prints the pane as it judges it.

# skip REASON: exit 77, the skip CTest is told of; in CI a failure instead,
# unless the caller has set skip_in_ci=allowed (a check that may lack its
# privileges there, or that tells for itself what CI must have).
skip() {
  if [ "${CI:-}" = true ] && [ "${skip_in_ci:-}" != allowed ]; then
    echo "not skipped in CI: $*" >&2
    exit 1
  fi
  echo "skipped: $*" >&2
  exit 77
}

# Each scene has a server of its own: a new one on the socket just left could
# meet the old one still going away ("server exited unexpectedly").
tmux_server=0
tmux_() { tmux -u -S "$scratch/socket$tmux_server" -f "$tmux_config" "$@"; }
new_server() {
  tmux_ kill-server 2>/dev/null || true
  tmux_server=$((tmux_server + 1))
}

wait_until() {  # CONDITION...: polls for up to 10 s
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  echo "timed out waiting for: $*; the pane shows:" >&2
  screen >&2
  exit 1
}
