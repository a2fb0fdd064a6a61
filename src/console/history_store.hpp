// The history file on disk (POSIX): which path may hold the history, reading
// its lines back, and adding a line so that sessions sharing the file keep each
// other's lines and a failed write harms none. The line editor decides when.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hoshikaze {

// Lines a history file keeps, the oldest dropped first.
inline constexpr std::size_t history_limit = 1000;

// The first two lines of a history file of this program: libedit's header, so
// that the file stays one libedit reads, and the mark that tells it from the
// history of another libedit program. The mark holds a blank, which a stored
// line never does raw (see encode_history_line), so no typed line is taken
// for it, and it is never offered as a line.
inline constexpr std::string_view history_header = "_HiStOrY_V2_";
inline constexpr std::string_view history_mark = "# hoshikaze history";

// What a history path turned out to be.
enum class HistoryUse : unsigned char {
  usable,      // a regular file of this program's, empty, or missing (made at the first line)
  none,        // /dev/null, or a file of another program's: no history, no word said
  not_a_file,  // a directory, FIFO, socket or device other than /dev/null: no history
  failed,      // it could not be looked at or read: `error` says why
};

struct HistoryFile {
  HistoryUse use = HistoryUse::none;
  int error = 0;                   // the errno value, for HistoryUse::failed
  std::string target;              // the path with every symbolic link followed: what is written
  bool adopt_bare = false;         // whether a file with libedit's bare header is taken as ours
  std::vector<std::string> lines;  // the last history_limit lines, oldest first, decoded
};

// Looks at `path`, following symbolic links, and reads its lines when it is
// usable. A regular file is usable when it is empty or holds this program's
// header and mark, or, with `adopt_bare_header` (the default path, which
// releases before the mark wrote so), libedit's header alone. Nothing is
// opened but a regular file, nothing written.
HistoryFile open_history(const std::string& path, bool adopt_bare_header);

// Adds `line` to `file` (usable), under an exclusive flock on "TARGET.lock":
// appended with O_APPEND in one write, after the header and the mark where the
// file is new or empty; the file made here, mode 0600, is the only one whose
// mode is set. Where the file would hold more than history_limit lines, or
// has the bare header to adopt, it is written anew as a temporary file in
// the target's directory (mode and owner of the old one) renamed over it, so
// that a symbolic link to it stays one. A failed write takes back what it
// wrote: the file keeps every line it held. Returns 0, or the errno value of
// the failure; with `still_usable` false when the path no longer holds a
// history of ours (nothing was written then).
int append_history_line(const HistoryFile& file, std::string_view line, bool& still_usable);

// A line as the file stores it, as libedit's own files do: "\\" for a
// backslash, three octal digits after a backslash for a blank, a control byte
// or DEL; every other byte as it is.
std::string encode_history_line(std::string_view line);

// The line that `stored` stands for: the escapes above, and the other forms
// libedit writes ("\^X", "\M-X", "\M^X", "\s", C's "\n" and the like). An
// unknown escape stays as it is.
std::string decode_history_line(std::string_view stored);

}  // namespace hoshikaze
