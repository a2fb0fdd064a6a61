#!/usr/bin/env bash
# The Windows packages, as a user gets them, under Wine (run by .ci/windows.sh
# after the suite, in its Wine prefix, with its server running): cpack makes
# hoshikaze-VERSION-win64.zip and the installer hoshikaze-VERSION-win64.exe.
# The zip must hold exactly the program, LICENSE.txt and README.txt (UTF-8,
# CR LF), and its program must answer a transcript. The installer is run
# silently without /PATH, with it, and with it under a system PATH too long
# for the installer's strings: each time the installed program answers
# transcripts, the folder is on the system PATH only when asked for and when
# it fits, and after the uninstaller (which finishes in a copy of itself
# after it returns) and a restart of Wine nothing is left: the C: drive holds
# the same files and the registry the same software settings and PATH as
# before.
set -euo pipefail
cd "$(dirname "$0")/.."
: "${WINEPREFIX:?run by .ci/windows.sh}"

build=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=hoshikaze-$version-win64
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
check=$build/tests/transcripts/transcript_check.exe
fail() {
  echo "$*" >&2
  exit 1
}

(cd "$build" && cpack -B "$scratch/packages" >/dev/null)
ls "$scratch/packages/$name.zip" "$scratch/packages/$name.exe"

transcripts() {  # PROGRAM: answers a dialogue and the arguments transcripts
  local program=$1 transcript options
  for transcript in banner_samples arguments_one_word_each; do
    options=()
    for kind in args err status; do
      file=tests/transcripts/$transcript.$kind
      [ ! -e "$file" ] || options+=("--${kind/err/stderr}" "$file")
    done
    wine "$check" "$program" tests/transcripts/$transcript.in \
      tests/transcripts/$transcript.out "$scratch/$transcript.actual" "${options[@]}" >/dev/null ||
      fail "$program fails the transcript $transcript"
  done
}

echo "== the zip"
found=$(unzip -Z1 "$scratch/packages/$name.zip" | sort)
expected=$(printf "$name/%s\n" LICENSE.txt README.txt hoshikaze.exe)
[ "$found" = "$expected" ] || fail "the zip holds:"$'\n'"$found"
unzip -q "$scratch/packages/$name.zip" -d "$scratch/unzipped"
for text in LICENSE.txt README.txt; do
  file=$scratch/unzipped/$name/$text
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null || fail "$text is not UTF-8"
  # Every line ends in CR LF, the last one too.
  [ "$(tr -d '\r' <"$file" | wc -l)" = "$(grep -c $'\r$' "$file")" ] &&
    [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$text has a line end that is not CR LF"
done
grep -q 'MIT' "$scratch/unzipped/$name/LICENSE.txt" || fail "LICENSE.txt is not the licence"
grep -q "hoshikaze $version" "$scratch/unzipped/$name/README.txt" || fail "README.txt names no version $version"
transcripts "$scratch/unzipped/$name/hoshikaze.exe"

# What an installation may touch, read from Wine's side.
program_files=$WINEPREFIX/drive_c/Program\ Files
folder='C:\Program Files\hoshikaze'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\hoshikaze'
system_path() {
  wine reg query 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment' /v PATH |
    tr -d '\r' | sed -n 's/^ *PATH *REG_EXPAND_SZ *//p'
}
snapshot() {  # every file and folder of the prefix's C: drive, and the registry's
  # software settings and session manager (the PATH, the files to remove at a
  # start); the rest of it is Wine's own state, which each start rewrites.
  (cd "$WINEPREFIX/drive_c" && find . | sort)
  local key
  for key in 'HKLM\Software' 'HKCU\Software' 'HKLM\System\CurrentControlSet\Control\Session Manager'; do
    wine reg export "$key" "$(winepath -w "$scratch/registry")" /y >/dev/null
    # The network cards are the machine's, which Wine lists there at some start.
    iconv -f UTF-16 -t UTF-8 "$scratch/registry" | tr -d '\r' |
      awk '/^\[/ { cards = index($0, "\\NetworkCards") > 0 } !cards'
  done
}
by_name() {  # ARGUMENT: the program, found as a console user starts it
  (cd "$scratch" && wine cmd /c "hoshikaze $1" 2>/dev/null | tr -d '\r') || true
}
# path_becomes VALUE: whether the system PATH is VALUE, read again for up to
# 5 s: a first read right after the installer has returned once found the
# value it was about to replace.
path_becomes() {
  for _ in $(seq 50); do
    [ "$(system_path)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
set_system_path() {  # VALUE
  wine reg add 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment' \
    /v PATH /t REG_EXPAND_SZ /d "$1" /f >/dev/null
}
path_as_made=$(system_path)
[ -n "$path_as_made" ] || fail "no system PATH in the Wine prefix"
# The installer's strings hold 1023 characters: a longer PATH would come back
# cut short, so it must be left as it is.
long_path=$path_as_made$(printf ';C:\\Tools\\%08d' $(seq 70))
((${#long_path} > 1024)) || fail "the long PATH is too short"

# switches | the system PATH before | whether the folder is added to it
cases="
/S       | $path_as_made | no
/S /PATH | $path_as_made | yes
/S /PATH | $long_path    | no"
while IFS='|' read -r switches path_before added; do
  [ -n "$switches" ] || continue
  switches=$(xargs <<<"$switches") path_before=$(xargs <<<"$path_before") added=$(xargs <<<"$added")
  echo "== the installer, $switches, a PATH of ${#path_before} characters"
  set_system_path "$path_before"
  snapshot >"$scratch/before"
  # shellcheck disable=SC2086 # the switches are separate arguments
  wine "$scratch/packages/$name.exe" $switches
  found=$(cd "$program_files/hoshikaze" && find . -type f | sort)
  expected=$(printf './%s\n' LICENSE.txt README.txt Uninstall.exe hoshikaze.exe)
  [ "$found" = "$expected" ] || fail "Program Files\\hoshikaze holds:"$'\n'"$found"
  wine reg query "$uninstall_key" /v UninstallString >/dev/null || fail "no entry among the installed programs"
  transcripts "$folder\\hoshikaze.exe"
  if [ "$added" = yes ]; then
    path_becomes "$path_before;$folder" || fail "PATH: $(system_path)"
    [ "$(by_name 'p(9,5)')" = 'p(9,5)=15120.000000' ] || fail "hoshikaze is not found on PATH"
  else
    path_becomes "$path_before" || fail "PATH changed: $(system_path)"
    [ -z "$(by_name 'p(9,5)')" ] || fail "hoshikaze is found on PATH"
  fi

  echo "== the uninstaller"
  wine "$folder\\Uninstall.exe" /S
  # It returns at once; its copy under TEMP removes the folder, then the entry.
  for _ in $(seq 60); do
    [ ! -e "$program_files/hoshikaze" ] && ! wine reg query "$uninstall_key" >/dev/null 2>&1 && break
    sleep 0.5
  done
  # The copy's folder under TEMP goes at the next start of Windows: restart
  # Wine's until the copy has ended and nothing is left.
  for _ in $(seq 20); do
    wine wineboot -r </dev/null >/dev/null 2>&1
    snapshot | cmp -s - "$scratch/before" && break
    sleep 0.5
  done
  if ! snapshot | diff "$scratch/before" - >&2; then
    fail "the uninstaller left the above behind"
  fi
done <<<"$cases"
set_system_path "$path_as_made"
echo "Windows packages: ok"
