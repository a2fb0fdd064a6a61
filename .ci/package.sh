#!/usr/bin/env bash
# Installation and the Debian package: cmake --install into a scratch prefix
# must give exactly the program, its compressed manual pages (English, and
# Japanese under ja/, which man picks under a Japanese locale), the copyright
# file, the changelog and the bash completion, the program must run from
# there, the .deb that cpack builds must hold the same files, of the project's
# version, lintian must find no error or warning, the packaged completion must
# complete the packaged program's options, and the packaged program must read
# right on a UTF-8 terminal with nothing else.
# The package recommends libedit2, which the program loads for line editing.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

expect_files() {  # FILE...: standard input lists exactly these files, one a line
  local found
  found=$(sed 's|^\./||' | sort)
  if [ "$found" != "$(printf '%s\n' "$@" | sort)" ]; then
    printf 'expected exactly:\n%s\nfound:\n%s\n' "$(printf '  %s\n' "$@")" "$found" >&2
    return 1
  fi
}

expect_runs() {  # PROGRAM: answers the shortest transcript byte for byte
  "$1" <tests/transcripts/banner_and_esc.in | cmp - tests/transcripts/banner_and_esc.out
}

echo "== cmake --install"
cmake --install build/release --prefix "$scratch/prefix" >/dev/null
installed=(bin/hoshikaze share/man/man1/hoshikaze.1.gz share/man/ja/man1/hoshikaze.1.gz
  share/doc/hoshikaze/copyright share/doc/hoshikaze/changelog.gz
  share/bash-completion/completions/hoshikaze)
(cd "$scratch/prefix" && find . ! -type d) | expect_files "${installed[@]}"
expect_runs "$scratch/prefix/bin/hoshikaze"
# Each manual page must render without a warning from groff, the Japanese
# one under a Japanese locale (.ci/run generates ja_JP.UTF-8) and C.UTF-8.
man_renders() {  # LOCALE PAGE
  LC_ALL=$1 MANWIDTH=80 man --warnings -l "$2" 2>"$scratch/man-warnings" >/dev/null
  if [ -s "$scratch/man-warnings" ]; then
    echo "groff warns on $2 under $1:" >&2
    cat "$scratch/man-warnings" >&2
    exit 1
  fi
}
man_renders C.UTF-8 "$scratch/prefix/share/man/man1/hoshikaze.1.gz"
man_renders C.UTF-8 "$scratch/prefix/share/man/ja/man1/hoshikaze.1.gz"
man_renders ja_JP.UTF-8 "$scratch/prefix/share/man/ja/man1/hoshikaze.1.gz"
# man finds the Japanese page under ja_JP.UTF-8, the English one elsewhere.
man_finds() {  # LOCALE PAGE
  local found
  found=$(env -u LANGUAGE LC_ALL=$1 MANPATH="$scratch/prefix/share/man" man -w hoshikaze)
  [ "$found" = "$scratch/prefix/share/man/$2" ] || {
    echo "man under $1 finds $found, not share/man/$2" >&2
    exit 1
  }
}
man_finds ja_JP.UTF-8 ja/man1/hoshikaze.1.gz
man_finds C.UTF-8 man1/hoshikaze.1.gz

echo "== cpack -G DEB"
(cd build/release && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(echo "$scratch"/package/hoshikaze_*.deb)
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends
# The version is written once, as the project's: the package, its file name and
# its changelog carry it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] && [ "$deb" = "$scratch/package/hoshikaze_${version}_amd64.deb" ] ||
  { echo "the package is not of version $version" >&2; exit 1; }
# libedit is loaded at run time, not linked: not among the Depends, recommended.
if dpkg-deb -f "$deb" Depends | grep -q libedit || ! dpkg-deb -f "$deb" Recommends | grep -q '^libedit2 '; then
  echo "the package must recommend libedit2, not depend on it" >&2
  exit 1
fi
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | expect_files "${installed[@]/#/usr/}"
dpkg-deb -x "$deb" "$scratch/unpacked"
expect_runs "$scratch/unpacked/usr/bin/hoshikaze"
# Its help in the locale's language, as the transcripts have it.
env -i LANG=ja_JP.UTF-8 "$scratch/unpacked/usr/bin/hoshikaze" --help |
  cmp - tests/transcripts/option_help_japanese.out
env -i LANG=C.UTF-8 "$scratch/unpacked/usr/bin/hoshikaze" --help | cmp - tests/transcripts/option_help.out
zcat "$scratch/unpacked/usr/share/doc/hoshikaze/changelog.gz" | head -n 1 | grep -qF "hoshikaze ($version)" ||
  { echo "the changelog's last entry is not of version $version" >&2; exit 1; }

echo "== the packaged bash completion, loaded by bash-completion"
HOME=$scratch bash tests/completion/completion_check.sh \
  "$scratch/unpacked/usr/share/bash-completion/completions/hoshikaze" \
  "$scratch/unpacked/usr/bin/hoshikaze" "$scratch/unpacked/usr/share"

echo "== lintian"
# Every tag is shown, informational ones too; errors and warnings fail.
# (Its notice that it runs as root, as CI does, is left out.)
lintian_status=0
lintian_output=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
printf '%s\n' "$lintian_output" | grep -v 'running with root privileges' || true
[ "$lintian_status" = 0 ] || { echo "lintian: errors or warnings (status $lintian_status)" >&2; exit 1; }

echo "== the installed program on a UTF-8 terminal, with nothing else installed"
# The unpacked package's program in tmux, in a bare environment (no luit, no
# converter): the banner and the prompt read as Japanese text, a line is
# edited with the arrow keys, and "esc" says goodbye.
export LC_ALL=C.UTF-8
tmux_() { tmux -u -S "$scratch/tmux-socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
screen() { tmux_ capture-pane -p -t installed; }
wait_for() {  # TEXT: polls the pane for up to 10 s
  for _ in $(seq 100); do
    screen | grep -q -F -- "$1" && return 0
    sleep 0.1
  done
  echo "the pane never showed: $1; it shows:" >&2
  screen >&2
  exit 1
}
tmux_ new-session -d -x 80 -y 24 -s installed \
  env -i TERM=screen LC_ALL=C.UTF-8 HOME="$scratch" HOSHIKAZE_HISTORY= \
  sh -c '"$1"; echo "status $?"; sleep 60' sh "$scratch/unpacked/usr/bin/hoshikaze"
wait_for '式を入力してください:'
wait_for 'ホシカゼ関数電卓Riz0.9'
tmux_ send-keys -t installed '1+3' Left Left BSpace 2 Enter
wait_for '2+3=5.000000'
tmux_ send-keys -t installed esc Enter
wait_for 'status 0'
screen | grep -v '^$'
tmux_ kill-server

echo "package and installation: ok"
