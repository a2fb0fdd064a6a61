// open_history and append_history_line with POSIX calls: links followed by
// hand so that a missing target is known by its own path, flock on a lock file
// beside the target (the target itself is replaced when it is trimmed), and
// every write taken back with ftruncate when it fails. Windows keeps no
// history file: the console keeps its own history.
#include "console/history_store.hpp"

#ifndef _WIN32

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace hoshikaze {
namespace {

constexpr int max_link_hops = 40;  // as the kernel allows before ELOOP

// The part of `path` up to and including its last "/", empty for none.
std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// `path` with every symbolic link followed, also a last one whose target is
// missing; 0 or an errno value in `error`.
std::string follow_links(std::string path, int& error) {
  for (int hop = 0; hop < max_link_hops; ++hop) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
      error = errno == ENOENT ? 0 : errno;  // missing: the file is made at the first line
      return path;
    }
    if (!S_ISLNK(status.st_mode))
      return path;
    std::string link(static_cast<std::size_t>(status.st_size) + 1, '\0');
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length < 0) {
      error = errno;
      return path;
    }
    link.resize(static_cast<std::size_t>(length));
    if (link.empty() || link[0] != '/')
      link.insert(0, directory_of(path));  // relative to the link's own directory
    path = std::move(link);
  }
  error = ELOOP;
  return path;
}

bool is_null_device(const struct stat& status) {
  struct stat null_status {};
  return S_ISCHR(status.st_mode) && stat("/dev/null", &null_status) == 0 &&
         S_ISCHR(null_status.st_mode) && status.st_rdev == null_status.st_rdev;
}

// What a history file holds.
enum class Content : unsigned char { empty, ours, bare, foreign };

struct ParsedFile {
  Content content = Content::foreign;
  std::vector<std::string_view> lines;  // as stored, after the header (and the mark)
};

ParsedFile parse(std::string_view text) {
  ParsedFile parsed;
  if (text.empty()) {
    parsed.content = Content::empty;
    return parsed;
  }
  std::vector<std::string_view> all;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    all.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  if (all[0] != history_header)
    return parsed;
  const bool marked = all.size() > 1 && all[1] == history_mark;
  parsed.content = marked ? Content::ours : Content::bare;
  parsed.lines.assign(all.begin() + (marked ? 2 : 1), all.end());
  return parsed;
}

// Reads the whole of `fd` from its start; false with errno set on a failure.
bool read_all(int fd, std::string& text) {
  char block[8192];
  for (;;) {
    const ssize_t got = pread(fd, block, sizeof block, static_cast<off_t>(text.size()));
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return false;
    if (got == 0)
      return true;
    text.append(block, static_cast<std::size_t>(got));
  }
}

// Writes all of `data` to `fd`; on a failure takes the file back to `old_size`
// and returns the errno value, else 0.
int write_all(int fd, std::string_view data, off_t old_size) {
  while (!data.empty()) {
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0) {
      const int error = written < 0 ? errno : EIO;
      [[maybe_unused]] const int ignored = ftruncate(fd, old_size);
      return error;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// A descriptor closed when it goes out of scope; closing a lock file's
// descriptor releases its flock.
struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  explicit Descriptor(int opened) : fd(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0)
      close(fd);
  }
};

// The lock shared by every session of `target`: exclusive, the lock file made
// where it is missing, for a write; shared, and only where the file is there
// already, for a read (a read makes no file beside one that may turn out to
// be another program's). Where the lock file can be neither made nor opened
// (a directory that cannot be written), the work goes on without it.
Descriptor take_lock(const std::string& target, bool to_write) {
  const std::string path = target + ".lock";
  // Empty, it tells nothing: readable by all, so that a user who may write
  // another's history file can lock it too (flock needs only a read).
  int fd = to_write ? open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644) : -1;
  if (fd < 0)
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  const int operation = to_write ? LOCK_EX : LOCK_SH;
  if (fd >= 0) {
    while (flock(fd, operation) != 0 && errno == EINTR) {
    }
  }
  return Descriptor(fd);
}

std::string header_and_mark() {
  std::string text(history_header);
  text += '\n';
  text += history_mark;
  text += '\n';
  return text;
}

// Writes the header, the mark, `kept` and `line` to a new file beside the
// target, with the owner and mode of `status`, and renames it over the target.
// Returns 0 or the errno value of the failure; the target is untouched then.
int write_anew(const std::string& target, const struct stat& status,
               const std::vector<std::string_view>& kept, std::string_view line) {
  std::string text = header_and_mark();
  for (const std::string_view stored : kept) {
    text += stored;
    text += '\n';
  }
  text += line;
  std::string temporary = target + ".XXXXXX";
  const Descriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.fd < 0)
    return errno;
  int error = write_all(fd.fd, text, 0);
  if (error == 0 && (status.st_uid != geteuid() || status.st_gid != getegid()) &&
      fchown(fd.fd, status.st_uid, status.st_gid) != 0)
    error = errno;  // the file would change hands: left as it is
  if (error == 0 && fchmod(fd.fd, status.st_mode & 07777) != 0)
    error = errno;
  if (error == 0 && fsync(fd.fd) != 0)
    error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0)
    error = errno;
  if (error != 0)
    unlink(temporary.c_str());
  return error;
}

}  // namespace

HistoryFile open_history(const std::string& path, bool adopt_bare_header) {
  HistoryFile file;
  file.adopt_bare = adopt_bare_header;
  file.target = follow_links(path, file.error);
  if (file.error != 0) {
    file.use = HistoryUse::failed;
    return file;
  }
  struct stat status {};
  if (stat(file.target.c_str(), &status) != 0) {
    if (errno == ENOENT) {
      file.use = HistoryUse::usable;  // made at the first line
    } else {
      file.error = errno;
      file.use = HistoryUse::failed;
    }
    return file;
  }
  if (is_null_device(status)) {
    file.use = HistoryUse::none;  // the usual way to keep no history
    return file;
  }
  if (!S_ISREG(status.st_mode)) {
    file.use = HistoryUse::not_a_file;  // never opened: a FIFO would block
    return file;
  }
  const Descriptor lock = take_lock(file.target, false);
  // O_NONBLOCK: should a FIFO have taken the file's place since, the open does not wait.
  const Descriptor fd(open(file.target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
  std::string text;
  if (fd.fd < 0 || fstat(fd.fd, &status) != 0 || !read_all(fd.fd, text)) {
    file.error = errno;
    file.use = HistoryUse::failed;
    return file;
  }
  if (!S_ISREG(status.st_mode)) {
    file.use = HistoryUse::not_a_file;
    return file;
  }
  const ParsedFile parsed = parse(text);
  if (parsed.content == Content::foreign ||
      (parsed.content == Content::bare && !adopt_bare_header)) {
    file.use = HistoryUse::none;  // another program's file: neither read nor written
    return file;
  }
  file.use = HistoryUse::usable;
  const std::size_t first =
      parsed.lines.size() > history_limit ? parsed.lines.size() - history_limit : 0;
  for (std::size_t i = first; i < parsed.lines.size(); ++i) {
    if (!parsed.lines[i].empty())
      file.lines.push_back(decode_history_line(parsed.lines[i]));
  }
  return file;
}

int append_history_line(const HistoryFile& file, std::string_view line, bool& still_usable) {
  still_usable = true;
  const Descriptor lock = take_lock(file.target, true);
  constexpr int flags = O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW;
  int opened = open(file.target.c_str(), flags);
  if (opened < 0 && errno == ENOENT) {
    // Made here, so its mode is ours to choose: readable by its owner alone.
    opened = open(file.target.c_str(), flags | O_CREAT | O_EXCL, 0600);
    if (opened < 0 && errno == EEXIST)
      opened = open(file.target.c_str(), flags);  // made by another session meanwhile
  }
  const Descriptor fd(opened);
  struct stat status {};
  std::string text;
  if (fd.fd < 0 || fstat(fd.fd, &status) != 0)
    return errno;
  if (!S_ISREG(status.st_mode)) {
    still_usable = false;
    return 0;
  }
  if (!read_all(fd.fd, text))
    return errno;
  const ParsedFile parsed = parse(text);
  if (parsed.content == Content::foreign || (parsed.content == Content::bare && !file.adopt_bare)) {
    still_usable = false;  // replaced by another program's file since it was read
    return 0;
  }
  const std::string stored = encode_history_line(line) + '\n';
  if (parsed.content == Content::empty)
    return write_all(fd.fd, header_and_mark() + stored, 0);
  if (parsed.content == Content::ours && parsed.lines.size() < history_limit)
    return write_all(fd.fd, stored, status.st_size);
  // Trimmed, or marked as ours: the lines after the oldest that must go.
  const std::size_t drop =
      parsed.lines.size() >= history_limit ? parsed.lines.size() - (history_limit - 1) : 0;
  const std::vector<std::string_view> kept(parsed.lines.begin() + static_cast<std::ptrdiff_t>(drop),
                                           parsed.lines.end());
  const int error = write_anew(file.target, status, kept, stored);
  if (error == 0)
    return 0;
  // The line is not lost for the trimming that failed; the failure is told.
  write_all(fd.fd, stored, status.st_size);
  return error;
}

}  // namespace hoshikaze

#endif  // _WIN32

namespace hoshikaze {
namespace {

constexpr char escape = '\\';

bool is_octal_digit(char c) {
  return c >= '0' && c <= '7';
}

// C's escapes of one letter, as libedit's decoding reads them.
struct LetterEscape {
  char letter;
  char byte;
};
constexpr LetterEscape letter_escapes[] = {
    {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'b', '\b'},   {'a', '\a'},
    {'v', '\v'}, {'f', '\f'}, {'s', ' '},  {'E', '\x1b'},
};

constexpr unsigned char delete_byte = 0x7F;

// The control byte that "^" and `c` stand for: "^?" is DEL.
char control_of(char c) {
  return c == '?' ? static_cast<char>(delete_byte) : static_cast<char>(c & 0x1F);
}

}  // namespace

std::string encode_history_line(std::string_view line) {
  std::string stored;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == escape) {
      stored += "\\\\";
    } else if (byte <= ' ' || byte == delete_byte) {
      stored += escape;
      stored += static_cast<char>('0' + (byte >> 6));
      stored += static_cast<char>('0' + ((byte >> 3) & 7));
      stored += static_cast<char>('0' + (byte & 7));
    } else {
      stored += c;
    }
  }
  return stored;
}

std::string decode_history_line(std::string_view stored) {
  std::string line;
  std::size_t i = 0;
  while (i < stored.size()) {
    const std::string_view rest = stored.substr(i);
    if (rest[0] != escape || rest.size() < 2) {
      line += rest[0];
      ++i;
      continue;
    }
    const char next = rest[1];
    if (next == escape) {
      line += escape;
      i += 2;
    } else if (is_octal_digit(next)) {
      unsigned value = 0;
      std::size_t digits = 0;
      while (digits < 3 && 1 + digits < rest.size() && is_octal_digit(rest[1 + digits])) {
        value = value * 8 + static_cast<unsigned>(rest[1 + digits] - '0');
        ++digits;
      }
      line += static_cast<char>(value & 0xFF);
      i += 1 + digits;
    } else if (next == '^' && rest.size() >= 3) {
      line += control_of(rest[2]);
      i += 3;
    } else if (next == 'M' && rest.size() >= 4 && (rest[2] == '-' || rest[2] == '^')) {
      const char low = rest[2] == '-' ? rest[3] : control_of(rest[3]);
      line += static_cast<char>(static_cast<unsigned char>(low) | 0x80);
      i += 4;
    } else {
      const LetterEscape* found = nullptr;
      for (const LetterEscape& row : letter_escapes) {
        if (row.letter == next)
          found = &row;
      }
      if (found != nullptr) {
        line += found->byte;
        i += 2;
      } else {
        line += rest[0];  // not an escape: the backslash stays
        ++i;
      }
    }
  }
  return line;
}

}  // namespace hoshikaze
