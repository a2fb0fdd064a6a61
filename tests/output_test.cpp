// The output writer against a sink that fails, writes short or is interrupted:
// every byte goes out once and in order, a failure ends the program with its
// cause, and an end by a signal writes whole lines only.
#include "console/output.hpp"

#include <gtest/gtest.h>

#include "console/signals.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace hoshikaze {
namespace {

// What the fake sink does at each call, in turn; once the script is used up,
// it takes everything it is given.
struct Step {
  std::ptrdiff_t bytes;  // how many it takes, or -1 to fail with `error`
  int error = 0;
};

std::deque<Step> script;
std::vector<std::string> writes;  // what each successful call took

std::ptrdiff_t scripted_sink(const char* bytes, std::size_t size) {
  Step step{static_cast<std::ptrdiff_t>(size)};
  if (!script.empty()) {
    step = script.front();
    script.pop_front();
  }
  if (step.bytes < 0) {
    errno = step.error;
    return -1;
  }
  const auto taken = std::min(static_cast<std::size_t>(step.bytes), size);
  writes.emplace_back(bytes, taken);
  return static_cast<std::ptrdiff_t>(taken);
}

std::string all_written() {
  std::string all;
  for (const std::string& w : writes)
    all += w;
  return all;
}

class OutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script.clear();
    writes.clear();
    reset_output(scripted_sink);
  }
  void TearDown() override { reset_output(nullptr); }
};

TEST_F(OutputTest, NothingGoesOutBeforeAFlushOrAFullBuffer) {
  write_output("1+2=3.000000\n");
  write_output_byte('x');
  EXPECT_TRUE(writes.empty());
  flush_output();
  EXPECT_EQ(writes, std::vector<std::string>{"1+2=3.000000\nx"});
  const std::string large(200000, '7');
  write_output(large);
  EXPECT_EQ(writes.size(), 4U);  // three full buffers out, the rest waits
  flush_output();
  EXPECT_EQ(all_written(), "1+2=3.000000\nx" + large);
}

// Short writes go on where they stopped; an interrupted write (no signal of
// the program's own has come) and one that would block are tried again.
TEST_F(OutputTest, ShortInterruptedAndBlockedWritesGoOn) {
  script = {{3}, {-1, EINTR}, {1}, {-1, EAGAIN}, {-1, EINTR}, {2}};
  write_output("banner\nprompt:");
  flush_output();
  EXPECT_EQ(writes, (std::vector<std::string>{"ban", "n", "er", "\nprompt:"}));
}

TEST_F(OutputTest, TerminalLinesGoOutAtTheirLineEnd) {
  struct Row {
    bool line_flushing;
    std::vector<std::string> texts;
    std::vector<std::string> before_flush;
  };
  const Row rows[] = {
      {true, {"prompt:", "1+2=3.000000\n", "prompt:"}, {"prompt:1+2=3.000000\n"}},
      {true, {"a\nb\n", "c"}, {"a\nb\n"}},
      {true, {"no line end"}, {}},
      {false, {"prompt:", "1+2=3.000000\n", "prompt:"}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.texts.front());
    writes.clear();
    reset_output(scripted_sink);
    set_line_flushing(row.line_flushing);
    for (const std::string& t : row.texts)
      write_output(t);
    EXPECT_EQ(writes, row.before_flush);
    flush_output();
    std::string all;
    for (const std::string& t : row.texts)
      all += t;
    EXPECT_EQ(all_written(), all);
  }
}

TEST_F(OutputTest, AnEndBySignalWritesWholeLinesOnly) {
  struct Row {
    std::vector<Step> steps;
    std::string buffered;
    std::string written;
  };
  const Row rows[] = {
      {{}, "1=1.000000\nprompt:2=2.000000\nprompt:", "1=1.000000\nprompt:2=2.000000\n"},
      {{}, "prompt:", ""},
      {{{4}, {5}}, "one\ntwo\nthree", "one\ntwo\n"},
      {{{4}, {-1, EINTR}}, "one\ntwo\nthree", "one\n"},  // interrupted again: no wait
      {{{-1, ENOSPC}}, "one\n", ""},                     // failed: nothing to tell
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.buffered);
    writes.clear();
    reset_output(scripted_sink);
    script.assign(row.steps.begin(), row.steps.end());
    write_output(row.buffered);
    flush_whole_lines();
    EXPECT_EQ(all_written(), row.written);
    script.clear();
    writes.clear();
    flush_output();  // the rest was dropped
    EXPECT_TRUE(writes.empty());
  }
}

// The first write that fails ends the program at once: one line naming the
// cause on standard error, status 2, whether it fails at a flush or when the
// buffer fills.
TEST_F(OutputTest, AFailedWriteEndsTheProgramWithItsCause) {
  for (int error : {ENOSPC, EBADF, EPIPE, EFBIG, EIO}) {
    SCOPED_TRACE(error);
    const std::string line =
        std::string("^hoshikaze: cannot write standard output: ") + std::strerror(error) + "\n$";
    const auto fail_at_a_flush = [error] {
      reset_output(scripted_sink);
      script = {{-1, error}};
      write_output("1+2=3.000000\n");
      flush_output();
    };
    const auto fail_when_full = [error] {
      reset_output(scripted_sink);
      script = {{5}, {-1, error}};
      write_output(std::string(100000, '1'));
    };
    EXPECT_EXIT(fail_at_a_flush(), ::testing::ExitedWithCode(2), line);
    EXPECT_EXIT(fail_when_full(), ::testing::ExitedWithCode(2), line);
  }
}

// Each write ends where a text ends and is at most a piece long; only a text
// longer than a piece is cut, in pieces. A text written in parts is one text.
TEST_F(OutputTest, WritesEndWhereATextEnds) {
  struct Row {
    const char* name;
    std::size_t piece_limit;  // 0: the whole buffer
    bool in_parts;            // the texts between the first and the last are parts of the last
    std::vector<std::string> texts;
    std::vector<std::string> before_flush;
  };
  const std::string kilobyte_line = std::string(999, '1') + "\n";
  std::vector<std::string> seventy_lines(70, kilobyte_line);
  std::string sixty_five_lines;
  for (int i = 0; i < 65; ++i)
    sixty_five_lines += kilobyte_line;
  const Row rows[] = {
      {"pieces of ten",
       10,
       false,
       {"abc\n", "prompt:", "12345678901234", "x\n"},
       {"abc\n", "prompt:", "1234567890"}},
      {"parts of one text", 10, true, {"prompt:", "12+", "3=", "15\n"}, {"prompt:"}},
      {"a full buffer", 0, false, seventy_lines, {sixty_five_lines}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    writes.clear();
    reset_output(scripted_sink, row.piece_limit);
    std::string all;
    for (std::size_t i = 0; i < row.texts.size(); ++i) {
      if (row.in_parts && i > 0 && i + 1 < row.texts.size())
        write_output_part(row.texts[i]);
      else
        write_output(row.texts[i]);
      all += row.texts[i];
    }
    EXPECT_EQ(writes, row.before_flush);
    flush_output();
    EXPECT_EQ(all_written(), all);
  }
}

#ifndef _WIN32
// A signal that comes while a write is under way (into a full pipe, where the
// write may block) ends the run at once: what was out stays out, nothing is
// written after it or again, and the program ends by the signal.
TEST_F(OutputTest, ASignalWhileAWriteIsUnderWayEndsTheRunAtOnce) {
  struct Row {
    const char* name;
    bool piece_taken;  // whether the write of the second piece was done when the signal came
    const char* out;
  };
  const Row rows[] = {
      {"before the piece went", false, "^one\n$"},
      {"after the piece went", true, "^one\ntwo\n$"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    static bool taken = false;
    taken = row.piece_taken;
    const auto write_on = [] {
      install_signal_handlers();
      reset_output(
          [](const char* bytes, std::size_t size) -> std::ptrdiff_t {
            static int calls = 0;
            if (++calls == 2) {
              if (taken)
                std::fwrite(bytes, 1, size, stderr);
              std::raise(SIGTERM);
            }
            std::fwrite(bytes, 1, size, stderr);
            return static_cast<std::ptrdiff_t>(size);
          },
          4);
      write_output("one\n");
      write_output("two\n");
      write_output("three\n");
      flush_output();
      std::_Exit(0);  // the run went on after the signal
    };
    EXPECT_EXIT(write_on(), ::testing::KilledBySignal(SIGTERM), row.out);
  }
}
#endif

}  // namespace
}  // namespace hoshikaze
