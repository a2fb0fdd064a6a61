// The history file on disk: what each kind of path is taken for, the lines as
// stored and read back, appends from processes running at once, and writes
// that fail part way.
#include "console/history_store.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace hoshikaze {
namespace {

struct CodingCase {
  std::string line;
  std::string stored;
};

// Both ways: what this program writes, and reads back.
const CodingCase coding_cases[] = {
    {"2*3 5", R"(2*3\0405)"},
    {R"(a\b)", R"(a\\b)"},
    {"\t\x1b\x7f", R"(\011\033\177)"},
    {"\xe3\x81\x82+1", "\xe3\x81\x82+1"},  // UTF-8 stays as it is
    {"", ""},
};

// Read only: the other forms libedit writes, and what is no escape.
const CodingCase decoding_cases[] = {
    {"\t", R"(\^I)"},
    {"\x7f", R"(\^?)"},
    {"\xe1", R"(\M-a)"},
    {"\x81", R"(\M^A)"},
    {" ", R"(\s)"},
    {"\n", R"(\n)"},
    {R"(\q)", R"(\q)"},  // no escape: the backslash stays
    {R"(1\)", R"(1\)"},
    {"\x1b"
     "5",
     R"(\0335)"},  // three octal digits at most
    {"\x01"
     "8",
     R"(\18)"},  // octal digits only
};

TEST(HistoryStoreTest, LinesAsStored) {
  for (const CodingCase& row : coding_cases) {
    SCOPED_TRACE(row.stored);
    EXPECT_EQ(encode_history_line(row.line), row.stored);
    EXPECT_EQ(decode_history_line(row.stored), row.line);
  }
  for (const CodingCase& row : decoding_cases) {
    SCOPED_TRACE(row.stored);
    EXPECT_EQ(decode_history_line(row.stored), row.line);
  }
}

// A scratch directory for each test, removed after it.
class HistoryFileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/hoshikaze_history_test.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    directory = name;
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  [[nodiscard]] std::string path(const std::string& name) const { return directory + "/" + name; }

  static void write_file(const std::string& file, const std::string& text) {
    FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::fwrite(text.data(), 1, text.size(), out), text.size());
    EXPECT_EQ(std::fclose(out), 0);
  }
  static std::string read_file(const std::string& file) {
    std::string text;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr)
      return "(none)";
    char block[4096];
    for (std::size_t got = 0; (got = std::fread(block, 1, sizeof block, in)) > 0;)
      text.append(block, got);
    std::fclose(in);
    return text;
  }
  static mode_t mode_of(const std::string& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0);
    return status.st_mode & 07777;
  }

  std::string directory;
};

// A file of this program with `count` lines "1+1" to "1+count".
std::string history_text(int count) {
  std::string text = std::string(history_header) + "\n" + std::string(history_mark) + "\n";
  for (int i = 1; i <= count; ++i)
    text += "1+" + std::to_string(i) + "\n";
  return text;
}

const std::string marked = history_text(0);
const std::string bare = std::string(history_header) + "\n";

TEST_F(HistoryFileFixture, EachKindOfPath) {
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(path("directory").c_str(), 0700), 0);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path("socket").c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  write_file(path("empty"), "");
  write_file(path("ours"), marked + "2*3\\0405\n7\n");
  write_file(path("bare"), bare + "8\n");
  write_file(path("notes"), "notes of my own\n");
  write_file(path("other_program"), bare + "select 1;\n");
  ASSERT_EQ(symlink("/dev/null", path("to_null").c_str()), 0);
  ASSERT_EQ(symlink("ours", path("to_ours").c_str()), 0);
  ASSERT_EQ(symlink("to_ours", path("to_link").c_str()), 0);
  ASSERT_EQ(symlink("missing", path("dangling").c_str()), 0);
  ASSERT_EQ(symlink("loop", path("loop").c_str()), 0);

  struct PathCase {
    std::string name;
    bool adopt;
    HistoryUse use;
    std::string target;  // "" for the path itself
    std::vector<std::string> lines;
  };
  const PathCase cases[] = {
      {"missing", false, HistoryUse::usable, "", {}},
      {"empty", false, HistoryUse::usable, "", {}},
      {"ours", false, HistoryUse::usable, "", {"2*3 5", "7"}},
      {"bare", true, HistoryUse::usable, "", {"8"}},  // the default path, as releases wrote it
      {"bare", false, HistoryUse::none, "", {}},
      {"notes", true, HistoryUse::none, "", {}},
      {"other_program", false, HistoryUse::none, "", {}},
      {"fifo", true, HistoryUse::not_a_file, "", {}},  // looked at, never opened: no wait
      {"directory", true, HistoryUse::not_a_file, "", {}},
      {"socket", true, HistoryUse::not_a_file, "", {}},
      {"to_null", true, HistoryUse::none, "/dev/null", {}},
      {"to_ours", false, HistoryUse::usable, path("ours"), {"2*3 5", "7"}},
      {"to_link", false, HistoryUse::usable, path("ours"), {"2*3 5", "7"}},
      {"dangling", false, HistoryUse::usable, path("missing"), {}},
      {"loop", false, HistoryUse::failed, path("loop"), {}},
  };
  for (const PathCase& row : cases) {
    SCOPED_TRACE(row.name);
    const HistoryFile file = open_history(path(row.name), row.adopt);
    EXPECT_EQ(file.use, row.use);
    EXPECT_EQ(file.target, row.target.empty() ? path(row.name) : row.target);
    EXPECT_EQ(file.lines, row.lines);
  }
  EXPECT_EQ(open_history("/dev/null", true).use, HistoryUse::none);
  close(listener);
  // Reading made no lock file, beside another program's file or elsewhere.
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    EXPECT_NE(entry.path().extension(), ".lock") << entry.path();
}

TEST_F(HistoryFileFixture, LinesAreAddedToWhatTheFileHolds) {
  write_file(path("ours"), history_text(2));
  ASSERT_EQ(chmod(path("ours").c_str(), 0644), 0);
  write_file(path("bare"), bare + "2*3\\0405\n");
  ASSERT_EQ(symlink("ours", path("link").c_str()), 0);

  struct AppendCase {
    std::string name;
    std::string expected;  // the file afterwards
    mode_t mode;
    bool adopt;
  };
  const AppendCase cases[] = {
      {"new", marked + "4\\0405\n", 0600, false},             // made here: its owner's alone
      {"ours", history_text(2) + "4\\0405\n", 0644, false},   // a mode of the user's own stays
      {"bare", marked + "2*3\\0405\n4\\0405\n", 0644, true},  // marked, every line kept
      {"link", history_text(2) + "4\\0405\n4\\0405\n", 0644, false},
  };
  for (const AppendCase& row : cases) {
    SCOPED_TRACE(row.name);
    const HistoryFile file = open_history(path(row.name), row.adopt);
    ASSERT_EQ(file.use, HistoryUse::usable);
    bool still_usable = false;
    EXPECT_EQ(append_history_line(file, "4 5", still_usable), 0);
    EXPECT_TRUE(still_usable);
    EXPECT_EQ(read_file(path(row.name)), row.expected);
    EXPECT_EQ(mode_of(path(row.name)), row.mode);
  }
  struct stat status {};
  ASSERT_EQ(lstat(path("link").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
}

TEST_F(HistoryFileFixture, TrimmedToTheLastLinesThroughALinkThatStays) {
  write_file(path("full"), history_text(1000));
  ASSERT_EQ(chmod(path("full").c_str(), 0640), 0);
  ASSERT_EQ(symlink("full", path("link").c_str()), 0);
  const HistoryFile file = open_history(path("link"), false);
  ASSERT_EQ(file.lines.size(), history_limit);
  bool still_usable = false;
  ASSERT_EQ(append_history_line(file, "new", still_usable), 0);
  const std::string expected = history_text(1000).replace(marked.size(), 4, "") + "new\n";
  EXPECT_EQ(read_file(path("full")), expected);
  EXPECT_EQ(mode_of(path("full")), 0640U);
  struct stat status {};
  ASSERT_EQ(lstat(path("link").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  // Nothing is left beside it but the lock.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"full", "full.lock", "link"}));
}

TEST_F(HistoryFileFixture, ReplacedByAnotherFileIsLeftAlone) {
  const HistoryFile file = open_history(path("history"), false);
  write_file(path("history"), "notes of my own\n");
  bool still_usable = true;
  EXPECT_EQ(append_history_line(file, "1+2", still_usable), 0);
  EXPECT_FALSE(still_usable);
  EXPECT_EQ(read_file(path("history")), "notes of my own\n");
}

// Runs `action` in a child process and returns its exit status.
template <typename Action>
int in_child(Action action) {
  const pid_t child = fork();
  if (child == 0) {
    action();
    std::_Exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Sessions that add lines at the same time keep every line of each other, each
// session's in its order: from an empty file, and from one that is trimmed
// all the while.
TEST_F(HistoryFileFixture, SessionsAtOnceKeepEachOthersLines) {
  constexpr int sessions = 3;
  constexpr int lines_each = 150;
  for (const int held : {0, 990}) {
    SCOPED_TRACE(held);
    write_file(path("shared"), history_text(held));
    std::vector<pid_t> children;
    for (int session = 0; session < sessions; ++session) {
      const pid_t child = fork();
      if (child == 0) {
        const HistoryFile file = open_history(path("shared"), false);
        bool still_usable = true;
        for (int i = 0; i < lines_each; ++i) {
          const std::string line = std::to_string(session) + "*" + std::to_string(i);
          if (append_history_line(file, line, still_usable) != 0 || !still_usable)
            std::_Exit(1);
        }
        std::_Exit(0);
      }
      children.push_back(child);
    }
    for (const pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const HistoryFile file = open_history(path("shared"), false);
    const std::size_t total =
        static_cast<std::size_t>(held) + std::size_t{sessions} * std::size_t{lines_each};
    EXPECT_EQ(file.lines.size(), std::min(total, history_limit));
    std::vector<int> next(sessions, 0);
    for (const std::string& line : file.lines) {
      const std::size_t star = line.find('*');
      if (star == std::string::npos)
        continue;  // one held before
      const int session = std::stoi(line.substr(0, star));
      EXPECT_EQ(std::stoi(line.substr(star + 1)), next[static_cast<std::size_t>(session)]++);
    }
    for (const int count : next)
      EXPECT_EQ(count, lines_each);
  }
}

// Past the file size limit (SIGXFSZ ignored, as the program ignores it) a
// write fails, whole or part way: the file keeps every byte it held, and the
// failure is returned. The same holds where the trimmed file cannot be written.
TEST_F(HistoryFileFixture, AFailedWriteTakesNothing) {
  struct LimitCase {
    int held;             // lines
    std::ptrdiff_t room;  // bytes the limit leaves beyond the file's size
  };
  const LimitCase cases[] = {{900, -1000}, {900, 3}, {1000, 3}};
  for (const LimitCase& row : cases) {
    SCOPED_TRACE(std::to_string(row.held) + " " + std::to_string(row.room));
    const std::string before = history_text(row.held);
    write_file(path("limited"), before);
    const int status = in_child([&] {
      signal(SIGXFSZ, SIG_IGN);
      const auto limit = static_cast<rlim_t>(static_cast<std::ptrdiff_t>(before.size()) + row.room);
      const rlimit size_limit{limit, limit};
      setrlimit(RLIMIT_FSIZE, &size_limit);
      const HistoryFile file = open_history(path("limited"), false);
      bool still_usable = true;
      std::_Exit(append_history_line(file, "123456789", still_usable) == EFBIG ? 0 : 1);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(path("limited")), before);
  }
}

// Where no file can be made beside the history file (a directory the user may
// not write), a line is still appended past the limit, and the failure to
// trim is returned. Root takes the part of another user for it.
TEST_F(HistoryFileFixture, ATrimThatCannotBeWrittenStillKeepsTheLine) {
  constexpr uid_t other = 65534;  // nobody
  const std::string locked = path("locked");
  ASSERT_EQ(mkdir(locked.c_str(), 0700), 0);
  const std::string history = locked + "/history";
  write_file(history, history_text(1000));
  const bool as_root = geteuid() == 0;
  if (as_root) {
    ASSERT_EQ(chmod(directory.c_str(), 0755), 0);
    ASSERT_EQ(chmod(locked.c_str(), 0755), 0);
    ASSERT_EQ(chown(history.c_str(), other, other), 0);
  } else {
    ASSERT_EQ(chmod(locked.c_str(), 0500), 0);
  }
  const int status = in_child([&] {
    if (as_root && setuid(other) != 0)
      std::_Exit(2);
    const HistoryFile file = open_history(history, false);
    bool still_usable = false;
    std::_Exit(append_history_line(file, "new", still_usable) == EACCES && still_usable ? 0 : 1);
  });
  ASSERT_EQ(chmod(locked.c_str(), 0700), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(history), history_text(1000) + "new\n");
}

// A file of another user's that anyone may write, written by root and, the
// other way round, by another user (nobody) where root owns it: it keeps its
// owner, its mode and its lines, also where it is trimmed, which the other
// user cannot do in root's directory (the line is appended then, the failure
// returned).
TEST_F(HistoryFileFixture, AnotherUsersFileKeepsItsOwnerModeAndLines) {
  if (geteuid() != 0)
    GTEST_SKIP() << "needs root, to give a file to another user";
  constexpr uid_t nobody = 65534;
  ASSERT_EQ(chmod(directory.c_str(), 0755), 0);
  struct OwnerCase {
    uid_t owner;
    uid_t writer;
    int held;
    int returned;
  };
  const OwnerCase cases[] = {
      {nobody, 0, 2, 0},
      {nobody, 0, 1000, 0},
      {0, nobody, 2, 0},
      {0, nobody, 1000, EACCES},
  };
  for (const OwnerCase& row : cases) {
    SCOPED_TRACE(std::to_string(row.owner) + " " + std::to_string(row.held));
    const std::string theirs = path("theirs");
    write_file(theirs, history_text(row.held));
    ASSERT_EQ(chown(theirs.c_str(), row.owner, row.owner), 0);
    ASSERT_EQ(chmod(theirs.c_str(), 0666), 0);
    const int status = in_child([&] {
      if (row.writer != 0 && (setgid(row.writer) != 0 || setuid(row.writer) != 0))
        std::_Exit(2);
      const HistoryFile file = open_history(theirs, false);
      bool still_usable = false;
      std::_Exit(append_history_line(file, "9", still_usable) == row.returned ? 0 : 1);
    });
    EXPECT_EQ(status, 0);
    struct stat file_status {};
    ASSERT_EQ(stat(theirs.c_str(), &file_status), 0);
    EXPECT_EQ(file_status.st_uid, row.owner);
    EXPECT_EQ(file_status.st_mode & 07777, 0666U);
    const std::vector<std::string> lines = open_history(theirs, false).lines;
    EXPECT_EQ(lines.size(),
              std::min<std::size_t>(static_cast<std::size_t>(row.held) + 1, history_limit));
    EXPECT_EQ(lines.back(), "9");
  }
}

}  // namespace
}  // namespace hoshikaze
