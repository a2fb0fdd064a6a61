// Runs the real binary with standard input and output that fail or stall in the
// ways a system can make them (a full disk, closed descriptors, a pipe whose
// reader has gone, a file size limit, a directory as input, input in
// non-blocking mode, signals, a terminal) and holds its standard output, its
// standard error and its exit status against what each case must give.
// POSIX only. Usage: io_check PROGRAM READ_FAULT_LIBRARY [CASE...], where the
// library is read_fault.cpp's, preloaded into the program for the cases of
// reads that fail or are interrupted.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/texts.hpp"

namespace {

using hoshikaze::sjis_of;
using hoshikaze::TextId;
using Clock = std::chrono::steady_clock;

enum class Input { pipe, non_blocking_pipe, directory, closed };
enum class Output { pipe, non_blocking_pipe, full_device, closed, reader_gone, file, terminal };
enum class When { never, after_a_second, at_the_first_prompt, at_the_first_result };

struct Status {
  bool by_signal = false;
  int number = 0;  // the exit status, or the signal that ended the run
};

struct Case {
  const char* name;
  std::vector<std::string> arguments{};  // on the command line
  Input input = Input::pipe;
  std::string input_bytes{};
  bool endless_input = false;  // input_bytes again and again, until the program stops reading
  bool input_at_first_prompt =
      false;                     // held back until the prompt has been written, and a little more
  bool keep_input_open = false;  // no end of input: the program must be ended otherwise
  Output output = Output::pipe;
  bool ignore_sigpipe = false;
  bool output_read_late = false;  // the driver starts reading the output after a second
  // A reader that stops reading: the driver takes no output from half a second
  // after the start until the run has ended or 3 s after the signal.
  bool output_held_at_signal = false;
  bool output_read_slowly = false;  // 512 bytes every 10 ms
  bool error_non_blocking = false;  // standard error in non-blocking mode,
  bool error_read_late = false;     // read from a second after the start
  rlim_t file_size_limit = RLIM_INFINITY;
  int signal = 0;
  When signal_when = When::never;
  bool signal_twice = false;             // the same signal again 200 ms after the first
  bool signal_ignored_at_start = false;  // as under nohup or in a background job
  std::string read_fault{};              // HOSHIKAZE_READ_FAULT for read_fault.cpp
  // Gives what is wrong with the standard output, or the empty text.
  std::function<std::string(const std::string&)> check_output{};
  std::string error_output{};
  Status status{};
};

std::string text(TextId id) {
  return std::string(sjis_of(id));
}

std::string repeated(const std::string& unit, int count) {
  std::string all;
  for (int i = 0; i < count; ++i)
    all += unit;
  return all;
}

const std::string banner_and_prompt = text(TextId::banner) + text(TextId::prompt);

std::function<std::string(const std::string&)> exactly(const std::string& expected) {
  return [expected](const std::string& got) {
    return got == expected ? std::string() : "standard output differs";
  };
}

std::function<std::string(const std::string&)> anything() {
  return [](const std::string&) { return std::string(); };
}

// `prefix`, then only whole repetitions of `line`: what an end by a signal
// during a long batch may leave, at whatever line it comes.
std::function<std::string(const std::string&)> whole_lines_after(const std::string& prefix,
                                                                 const std::string& line) {
  return [prefix, line](const std::string& got) {
    if (got.compare(0, prefix.size(), prefix) != 0)
      return std::string("the results computed before the signal are missing");
    for (std::size_t at = prefix.size(); at < got.size(); at += line.size()) {
      if (got.compare(at, line.size(), line) != 0)
        return std::string("standard output does not end with whole result lines");
    }
    return std::string();
  };
}

std::string visible(std::string_view bytes) {
  std::string shown;
  for (char c : bytes.substr(0, 300)) {
    if (c >= ' ' && c <= '~')
      shown += c;
    else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
      shown += escape;
    }
  }
  return bytes.size() > 300 ? shown + "..." : shown;
}

// `prefix`, then whole repetitions of `unit`, then `last` or nothing: what an
// end by a signal may leave where every write ends at the end of a text.
std::function<std::string(const std::string&)> whole_texts_after(const std::string& prefix,
                                                                 const std::string& unit,
                                                                 const std::string& last) {
  return [prefix, unit, last](const std::string& got) {
    if (got.compare(0, prefix.size(), prefix) != 0)
      return std::string("the texts written before the signal are missing");
    std::size_t at = prefix.size();
    while (got.size() - at >= unit.size() && got.compare(at, unit.size(), unit) == 0)
      at += unit.size();
    if (at == got.size() || got.compare(at, std::string::npos, last) == 0)
      return std::string();
    return "standard output ends inside a text: '..." + visible(got.substr(at > 40 ? at - 40 : 0)) +
           "'";
  };
}

constexpr const char* const write_failure = "hoshikaze: cannot write standard output: ";
constexpr const char* const read_failure = "hoshikaze: cannot read standard input: ";

std::string cause(const char* prefix, int error) {
  return std::string(prefix) + std::strerror(error) + "\n";
}

std::vector<Case> cases() {
  const std::string one_sum = "1+2\nesc\n";
  const std::string sum_line = text(TextId::prompt) + "1+2=3.000000\n";
  const std::string one_sum_output =
      banner_and_prompt + "1+2=3.000000\n" + text(TextId::prompt) + text(TextId::goodbye);
  // A thousand quick words, then words of 0.2 s each: a signal comes while they run.
  const std::string long_word = "c(16777216,16777216)";
  const std::string batch = repeated("1+2\n", 1000) + repeated(long_word + "\n", 100);
  const std::string batch_done = text(TextId::banner) + repeated(sum_line, 1000);
  const std::string long_line = text(TextId::prompt) + long_word + "=0.500000\n";
  std::vector<Case> all;

  // Output that cannot be written: one line naming the cause, status 2, at once.
  all.push_back({.name = "full_device",
                 .input_bytes = one_sum,
                 .output = Output::full_device,
                 .check_output = anything(),
                 .error_output = cause(write_failure, ENOSPC),
                 .status = {false, 2}});
  all.push_back({.name = "full_device_endless_input",
                 .input_bytes = "1+2\n",
                 .endless_input = true,
                 .output = Output::full_device,
                 .check_output = anything(),
                 .error_output = cause(write_failure, ENOSPC),
                 .status = {false, 2}});
  all.push_back({.name = "closed_output",
                 .input_bytes = one_sum,
                 .output = Output::closed,
                 .check_output = anything(),
                 .error_output = cause(write_failure, EBADF),
                 .status = {false, 2}});
  all.push_back({.name = "reader_gone_sigpipe_ignored",
                 .input_bytes = "1+2\n",
                 .endless_input = true,
                 .output = Output::reader_gone,
                 .ignore_sigpipe = true,
                 .check_output = anything(),
                 .error_output = cause(write_failure, EPIPE),
                 .status = {false, 2}});
  all.push_back({.name = "reader_gone_sigpipe_default",
                 .input_bytes = "1+2\n",
                 .endless_input = true,
                 .output = Output::reader_gone,
                 .check_output = anything(),
                 .status = {true, SIGPIPE}});
  all.push_back({.name = "file_size_limit",
                 .input_bytes = one_sum,
                 .output = Output::file,
                 .file_size_limit = 100,
                 .check_output = exactly(one_sum_output.substr(0, 100)),
                 .error_output = cause(write_failure, EFBIG),
                 .status = {false, 2}});

  // Output in non-blocking mode that fills up is waited on, not lost.
  const std::string many_sums = repeated("1+2\n", 5000) + "esc\n";
  all.push_back({.name = "non_blocking_output_is_waited_for",
                 .input_bytes = many_sums,
                 .output = Output::non_blocking_pipe,
                 .output_read_late = true,
                 .check_output = exactly(text(TextId::banner) + repeated(sum_line, 5000) +
                                         text(TextId::prompt) + text(TextId::goodbye)),
                 .status = {false, 0}});

  // Input that cannot be read is not the end of input.
  all.push_back({.name = "directory_as_input",
                 .input = Input::directory,
                 .check_output = exactly(banner_and_prompt),
                 .error_output = cause(read_failure, EISDIR),
                 .status = {false, 2}});
  all.push_back({.name = "closed_input",
                 .input = Input::closed,
                 .check_output = exactly(banner_and_prompt),
                 .error_output = cause(read_failure, EBADF),
                 .status = {false, 2}});
  all.push_back(
      {.name = "read_error_cuts_no_word",
       .input_bytes = "1+2 4",
       .keep_input_open = true,
       .read_fault = "5 " + std::to_string(EIO),  // "1+2 4", then the failure
       .check_output = exactly(banner_and_prompt + "1+2=3.000000\n" + text(TextId::prompt)),
       .error_output = cause(read_failure, EIO),
       .status = {false, 2}});
  all.push_back({.name = "interrupted_reads_are_tried_again",
                 .input_bytes = one_sum,
                 .read_fault = "interrupt",
                 .check_output = exactly(one_sum_output),
                 .status = {false, 0}});
  all.push_back({.name = "non_blocking_input_is_waited_for",
                 .input = Input::non_blocking_pipe,
                 .input_bytes = one_sum,
                 .input_at_first_prompt = true,
                 .check_output = exactly(one_sum_output),
                 .status = {false, 0}});

  // Signals: the results computed are written, whole lines, then the signal ends the run.
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    all.push_back({.name = number == SIGTERM  ? "sigterm_while_computing"
                           : number == SIGINT ? "sigint_while_computing"
                                              : "sighup_while_computing",
                   .input_bytes = batch,
                   .keep_input_open = true,
                   .signal = number,
                   .signal_when = When::after_a_second,
                   .check_output = whole_lines_after(batch_done, long_line),
                   .status = {true, number}});
  }
  all.push_back({.name = "sigterm_while_computing_into_a_file",
                 .input_bytes = batch,
                 .keep_input_open = true,
                 .output = Output::file,
                 .signal = SIGTERM,
                 .signal_when = When::after_a_second,
                 .check_output = whole_lines_after(batch_done, long_line),
                 .status = {true, SIGTERM}});
  all.push_back({.name = "sigterm_while_reading",
                 .keep_input_open = true,
                 .signal = SIGTERM,
                 .signal_when = When::at_the_first_prompt,
                 .check_output = exactly(banner_and_prompt),
                 .status = {true, SIGTERM}});
  all.push_back({.name = "sigterm_ignored_at_start_stays_ignored",
                 .input_bytes = one_sum,
                 .input_at_first_prompt = true,
                 .signal = SIGTERM,
                 .signal_when = When::at_the_first_prompt,
                 .signal_ignored_at_start = true,
                 .check_output = exactly(one_sum_output),
                 .status = {false, 0}});
  all.push_back({.name = "sigint_while_reading_a_terminal_line",
                 .input_bytes = "1+2 " + repeated(long_word + " ", 20),
                 .keep_input_open = true,
                 .output = Output::terminal,
                 .signal = SIGINT,
                 .signal_when = When::at_the_first_result,
                 .check_output = anything(),
                 .status = {true, SIGINT}});
  // Given as arguments, the words end at a signal as the words read do.
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    all.push_back({.name = number == SIGTERM  ? "sigterm_while_computing_arguments"
                           : number == SIGINT ? "sigint_while_computing_arguments"
                                              : "sighup_while_computing_arguments",
                   .arguments = std::vector<std::string>(20, long_word),
                   .signal = number,
                   .signal_when = When::after_a_second,
                   .check_output = whole_lines_after("", long_word + "=0.500000\n"),
                   .status = {true, number}});
  }
  // A reader that stops reading: the signal ends the run all the same, at
  // once; what was written ends with a whole text, also when a second signal
  // follows or the reader takes little at a time.
  struct BlockedRow {
    const char* name;
    bool quiet;
    bool held;
    bool twice;
  };
  for (const BlockedRow& row :
       {BlockedRow{"signal_while_output_is_blocked", false, true, false},
        BlockedRow{"two_signals_while_output_is_blocked", false, true, true},
        BlockedRow{"quiet_signal_while_output_is_blocked", true, true, false},
        BlockedRow{"signal_while_output_is_read_slowly", false, false, true}}) {
    all.push_back(
        {.name = row.name,
         .arguments = row.quiet ? std::vector<std::string>{"-q"} : std::vector<std::string>{},
         .input_bytes = "1+2\n",
         .endless_input = true,
         .output_held_at_signal = row.held,
         .output_read_slowly = !row.held,
         .signal = SIGTERM,
         .signal_when = When::after_a_second,
         .signal_twice = row.twice,
         .check_output =
             row.quiet ? whole_texts_after("", "1+2=3.000000\n", "")
                       : whole_texts_after(text(TextId::banner), sum_line, text(TextId::prompt)),
         .status = {true, SIGTERM}});
  }
  // Standard error in non-blocking mode, read slowly, loses no message.
  all.push_back({.name = "non_blocking_error_output_is_waited_for",
                 .arguments = {"-q"},
                 .input_bytes = repeated("1/0\n", 40000),
                 .error_non_blocking = true,
                 .error_read_late = true,
                 .check_output = exactly(repeated("1/0=0.000000\n", 40000)),
                 .error_output = repeated(text(TextId::division_by_zero), 40000),
                 .status = {false, 1}});
  // The analyzer loses track of the checks' std::function objects once they are
  // in `all` and reports them as leaked here.
  return all;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

// ---- running one case ----

std::size_t count(const std::string& text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++found;
  return found;
}

struct Run {
  std::string output{};
  std::string error_output{};
  Status status{};
  bool ended = false;
  std::string problem{};           // set when the run itself could not be made as the case says
  bool skipped = false;            // the case needs what this machine lacks
  Clock::duration after_signal{};  // from the (first) signal to the end of the run
};

Run setup_failed(const char* what) {
  Run run;
  run.problem = std::string("could not set the case up: ") + what;
  return run;
}

void set_non_blocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Reads what is there without waiting; false at the end.
bool drain(int fd, std::string& into) {
  char bytes[65536];
  for (;;) {
    const ssize_t got = read(fd, bytes, sizeof bytes);
    if (got > 0) {
      into.append(bytes, static_cast<std::size_t>(got));
      continue;
    }
    return !(got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR));
  }
}

// A terminal for the program's standard output: the driver reads its master side.
bool open_terminal(int& master, int& slave) {
  master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
    return false;
  slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  return slave >= 0;
}

const char* read_fault_library = nullptr;

[[noreturn]] void start_program(const Case& c, const char* program, int input_fd, int output_fd,
                                int error_fd) {
  if (!c.read_fault.empty()) {
    setenv("LD_PRELOAD", read_fault_library, 1);
    setenv("HOSHIKAZE_READ_FAULT", c.read_fault.c_str(), 1);
    const char* asan = std::getenv("ASAN_OPTIONS");  // a sanitizer build: it need not come first
    const std::string options =
        std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
  }
  for (int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
    std::signal(number, SIG_DFL);  // whatever the test runner had
  if (c.ignore_sigpipe)
    std::signal(SIGPIPE, SIG_IGN);
  if (c.signal_ignored_at_start)
    std::signal(c.signal, SIG_IGN);
  if (c.file_size_limit != RLIM_INFINITY) {
    const rlimit limit{c.file_size_limit, c.file_size_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (input_fd < 0)
    close(0);
  else
    dup2(input_fd, 0);
  if (output_fd < 0)
    close(1);
  else
    dup2(output_fd, 1);
  dup2(error_fd, 2);
  for (int fd = 3; fd < 1024; ++fd)
    close(fd);
  std::vector<char*> argv{
      const_cast<char*>(program)};  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  for (const std::string& argument : c.arguments)
    argv.push_back(
        const_cast<char*>(argument.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  argv.push_back(nullptr);
  execv(program, argv.data());
  _exit(127);
}

Run run_case(const Case& c, const char* program, const std::string& scratch) {
  Run run;
  int input_pipe[2] = {-1, -1};
  int output_pipe[2] = {-1, -1};
  int error_pipe[2] = {-1, -1};
  int child_input = -1;
  int child_output = -1;
  int terminal_master = -1;
  const std::string output_file = scratch + "/" + c.name + ".out";

  if (c.input == Input::pipe || c.input == Input::non_blocking_pipe) {
    if (pipe(input_pipe) != 0)
      return setup_failed("pipe");
    child_input = input_pipe[0];
    if (c.input == Input::non_blocking_pipe)
      set_non_blocking(input_pipe[0]);  // the program's side
  } else if (c.input == Input::directory) {
    child_input = open("/", O_RDONLY | O_DIRECTORY);
  }
  switch (c.output) {
    case Output::pipe:
    case Output::non_blocking_pipe:
    case Output::reader_gone:
      if (pipe(output_pipe) != 0)
        return setup_failed("pipe");
      child_output = output_pipe[1];
      if (c.output == Output::non_blocking_pipe)
        set_non_blocking(output_pipe[1]);  // the program's side
      if (c.output == Output::reader_gone) {
        close(output_pipe[0]);
        output_pipe[0] = -1;
      }
      break;
    case Output::full_device:
      child_output = open("/dev/full", O_WRONLY);
      break;
    case Output::file:
      child_output = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      break;
    case Output::terminal: {
      int slave = -1;
      if (!open_terminal(terminal_master, slave)) {
        Run skipped;
        skipped.skipped = true;  // a machine without pseudo-terminals
        return skipped;
      }
      child_output = slave;
      output_pipe[0] = terminal_master;
      break;
    }
    case Output::closed:
      break;
  }
  if (pipe(error_pipe) != 0)
    return setup_failed("pipe");
  if (c.error_non_blocking)
    set_non_blocking(error_pipe[1]);  // the program's side

  // Input that fits a pipe goes in before the program starts, so that its
  // first read takes all of it.
  std::size_t input_sent = 0;
  const bool hold_input = c.input_at_first_prompt;
  if (input_pipe[1] >= 0 && !hold_input && !c.endless_input && c.input_bytes.size() <= 60000) {
    input_sent =
        static_cast<std::size_t>(write(input_pipe[1], c.input_bytes.data(), c.input_bytes.size()));
  }

  const pid_t child = fork();
  if (child == 0)
    start_program(c, program, child_input, child_output, error_pipe[1]);
  for (int fd : {child_input, child_output, error_pipe[1]}) {
    if (fd >= 0 && fd != terminal_master)
      close(fd);
  }
  if (input_pipe[1] >= 0)
    set_non_blocking(input_pipe[1]);
  if (output_pipe[0] >= 0)
    set_non_blocking(output_pipe[0]);
  set_non_blocking(error_pipe[0]);

  const auto start = Clock::now();
  const auto deadline = start + std::chrono::seconds(60);
  auto prompt_seen = Clock::time_point::max();
  bool signal_sent = false;
  auto signal_time = Clock::time_point::max();
  bool second_signal_sent = false;
  bool output_open = output_pipe[0] >= 0;
  bool error_open = true;
  int wait_status = 0;
  for (;;) {
    // Input: the held part once the prompt has been seen, or endless input as it is taken.
    if (input_pipe[1] >= 0) {
      const bool may_send =
          !hold_input || (prompt_seen != Clock::time_point::max() &&
                          Clock::now() > prompt_seen + std::chrono::milliseconds(300));
      while (may_send && (c.endless_input || input_sent < c.input_bytes.size())) {
        const std::size_t at = input_sent % c.input_bytes.size();
        const ssize_t put =
            write(input_pipe[1], c.input_bytes.data() + at, c.input_bytes.size() - at);
        if (put <= 0)
          break;
        input_sent += static_cast<std::size_t>(put);
      }
      if (!c.endless_input && !c.keep_input_open && input_sent >= c.input_bytes.size()) {
        close(input_pipe[1]);
        input_pipe[1] = -1;
      }
    }
    const auto tick = Clock::now();
    const bool reading_output =
        output_open && (!c.output_read_late || tick > start + std::chrono::seconds(1)) &&
        !(c.output_held_at_signal && tick > start + std::chrono::milliseconds(500) &&
          (!signal_sent || tick - signal_time < std::chrono::seconds(3)));
    if (reading_output && c.output_read_slowly) {
      char bytes[512];
      const ssize_t got = read(output_pipe[0], bytes, sizeof bytes);
      if (got > 0)
        run.output.append(bytes, static_cast<std::size_t>(got));
      output_open = !(got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR));
    } else if (reading_output) {
      output_open = drain(output_pipe[0], run.output);
    }
    if (error_open && (!c.error_read_late || tick > start + std::chrono::seconds(1)))
      error_open = drain(error_pipe[0], run.error_output);
    if (prompt_seen == Clock::time_point::max() &&
        run.output.find(sjis_of(TextId::prompt)) != std::string::npos)
      prompt_seen = Clock::now();

    if (!signal_sent && c.signal != 0) {
      bool now = false;
      switch (c.signal_when) {
        case When::after_a_second:
          now = Clock::now() > start + std::chrono::seconds(1);
          break;
        case When::at_the_first_prompt:
          now = prompt_seen != Clock::time_point::max();
          break;
        case When::at_the_first_result:
          // On a terminal the first result of a line shows before the other
          // words of the line are computed, not with all of them at the end.
          now = run.output.find("1+2=3.000000") != std::string::npos ||
                Clock::now() > start + std::chrono::seconds(5);
          if (now && count(run.output, "c(16777216,16777216)=") == 20)
            run.problem = "the first result showed only once the whole line was computed";
          else if (now && count(run.output, "1+2=3.000000") == 0)
            run.problem = "the first result did not show within 5 s";
          break;
        case When::never:
          break;
      }
      if (now) {
        kill(child, c.signal);
        signal_sent = true;
        signal_time = Clock::now();
      }
    }
    if (c.signal_twice && signal_sent && !second_signal_sent &&
        Clock::now() > signal_time + std::chrono::milliseconds(200)) {
      kill(child, c.signal);
      second_signal_sent = true;
    }

    const pid_t done = waitpid(child, &wait_status, WNOHANG);
    if (done == child) {
      run.ended = true;
      if (signal_sent)
        run.after_signal = Clock::now() - signal_time;
      if (c.output_held_at_signal && signal_sent &&
          Clock::now() - signal_time >= std::chrono::seconds(3))
        run.problem = "the signal was not acted on while standard output was blocked";
      break;
    }
    if (Clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &wait_status, 0);
      break;
    }
    pollfd watched[2] = {
        {reading_output && output_open && !c.output_read_slowly ? output_pipe[0] : -1, POLLIN, 0},
        {error_open ? error_pipe[0] : -1, POLLIN, 0}};
    poll(watched, 2, 10);
  }
  if (output_open)
    drain(output_pipe[0], run.output);
  drain(error_pipe[0], run.error_output);
  for (int fd : {input_pipe[1], output_pipe[0], error_pipe[0]}) {
    if (fd >= 0)
      close(fd);
  }
  if (c.output == Output::file) {
    if (FILE* file = std::fopen(output_file.c_str(), "rb")) {
      char bytes[4096];
      std::size_t got = 0;
      while ((got = std::fread(bytes, 1, sizeof bytes, file)) > 0)
        run.output.append(bytes, got);
      std::fclose(file);
    }
    std::remove(output_file.c_str());
  }
  if (WIFSIGNALED(wait_status))
    run.status = {true, WTERMSIG(wait_status)};
  else
    run.status = {false, WEXITSTATUS(wait_status)};
  return run;
}

std::string describe(const Status& status) {
  return status.by_signal ? "killed by signal " + std::to_string(status.number)
                          : "exit status " + std::to_string(status.number);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: io_check PROGRAM READ_FAULT_LIBRARY [CASE...]\n");
    return 2;
  }
  read_fault_library = argv[2];
  std::signal(SIGPIPE, SIG_IGN);  // the driver's own writes into pipes the program has left
  const char* scratch_base = std::getenv("TMPDIR");
  std::string scratch =
      std::string(scratch_base != nullptr ? scratch_base : "/tmp") + "/io_check.XXXXXX";
  if (mkdtemp(scratch.data()) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  int failures = 0;
  for (const Case& c : cases()) {
    if (argc > 3) {
      bool wanted = false;
      for (int i = 3; i < argc; ++i)
        wanted = wanted || std::string_view(argv[i]) == c.name;
      if (!wanted)
        continue;
    }
    const Run run = run_case(c, argv[1], scratch);
    if (run.skipped) {
      std::printf("skip   %s (no pseudo-terminal here)\n", c.name);
      continue;
    }
    std::vector<std::string> wrong;
    if (!run.problem.empty())
      wrong.push_back(run.problem);
    if (!run.ended)
      wrong.emplace_back("did not end within 60 s");
    if (run.status.by_signal != c.status.by_signal || run.status.number != c.status.number)
      wrong.push_back(describe(run.status) + ", expected " + describe(c.status));
    if (run.error_output != c.error_output)
      wrong.push_back("standard error '" + visible(run.error_output) + "', expected '" +
                      visible(c.error_output) + "'");
    if (const std::string output_wrong = c.check_output(run.output); !output_wrong.empty())
      wrong.push_back(output_wrong + ": '" + visible(run.output) + "'");
    if (c.signal != 0 && run.ended && run.status.by_signal)
      std::printf(
          "%s %s (ended %lld ms after the signal)\n", wrong.empty() ? "ok    " : "FAILED", c.name,
          static_cast<long long>(
              std::chrono::duration_cast<std::chrono::milliseconds>(run.after_signal).count()));
    else
      std::printf("%s %s\n", wrong.empty() ? "ok    " : "FAILED", c.name);
    for (const std::string& line : wrong)
      std::printf("         %s\n", line.c_str());
    failures += wrong.empty() ? 0 : 1;
  }
  rmdir(scratch.c_str());
  return failures == 0 ? 0 : 1;
}
