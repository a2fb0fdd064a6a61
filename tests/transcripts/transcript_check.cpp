// Runs the calculator on one transcript: feeds NAME.in to its standard input,
// with the arguments of NAME.args where given, under the locale of NAME.env
// (LC_ALL=C where not given: the caller's locale never counts), compares its standard output
// with NAME.out and its standard error with NAME.err (empty where not given)
// byte for byte, and its exit status with NAME.status (0 where not given).
// On Windows every "\n" of the expected bytes is a CR LF, the
// line end of a text-mode console program, and NAME.out.windows, where given,
// takes the place of NAME.out; on aarch64 NAME.out.aarch64 does. A cross build
// for Linux runs the program through the emulator given (--emulator). A difference is shown at its
// first byte, with both sides escaped so that Shift_JIS and control bytes stay readable.
#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
// POSIX has the program declare it; glibc declares it as well.
extern char** environ;  // NOLINT(readability-redundant-declaration)
#endif

namespace {

// Reads the whole file at `path` into `bytes`; false when it cannot be opened.
bool read_file(const char* path, std::string& bytes) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr)
    return false;
  char block[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0)
    bytes.append(block, got);
  std::fclose(file);
  return true;
}

std::string escaped(const std::string& bytes, std::size_t from, std::size_t count) {
  std::string out;
  bool trail = false;  // the second byte of a Shift_JIS pair is shown in hex as well
  for (std::size_t i = from; i < bytes.size() && i < from + count; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const bool lead = !trail && ((c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc));
    if (trail) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
    trail = lead;
  }
  return out;
}

// The platforms' "%f" differ in one respect only, the sign of a NaN: glibc
// writes "-nan" for one with its sign bit set, MinGW "nan" for every NaN, and
// which NaNs have the bit set is the processor's (x86 and arm64 differ).
// Returns the first byte of `variant` that is not `common` with some of its
// NaNs' signs taken off or put on, or npos when there is none.
std::size_t first_foreign_difference(const std::string& common, const std::string& variant) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < common.size() && j < variant.size()) {
    if (common[i] == variant[j]) {
      ++i;
      ++j;
    } else if (common.compare(i, 4, "-nan") == 0 && variant.compare(j, 3, "nan") == 0) {
      ++i;
    } else if (variant.compare(j, 4, "-nan") == 0 && common.compare(i, 3, "nan") == 0) {
      ++j;
    } else {
      return j;
    }
  }
  return i == common.size() && j == variant.size() ? std::string::npos : j;
}

// The arguments of NAME.args, one a line: every line end ends one, so an empty
// line is an empty argument.
std::vector<std::string> arguments_of(const std::string& lines) {
  std::vector<std::string> arguments;
  std::size_t from = 0;
  while (from < lines.size()) {
    std::size_t end = lines.find('\n', from);
    if (end == std::string::npos)
      end = lines.size();
    arguments.push_back(lines.substr(from, end - from));
    from = end + 1;
  }
  return arguments;
}

// The environment of the program: the driver's own, less every locale
// variable (LANG, LANGUAGE, LC_*), plus the lines of NAME.env (VARIABLE=VALUE,
// one a line), or LC_ALL=C where there is no such file.
std::vector<std::string> program_environment(const char* env_path, const std::string& env_lines) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    const std::string name = variable.substr(0, variable.find('='));
    if (name != "LANG" && name != "LANGUAGE" && name.rfind("LC_", 0) != 0)
      environment.push_back(variable);
  }
  if (env_path == nullptr) {
    environment.emplace_back("LC_ALL=C");
    return environment;
  }
  for (const std::string& line : arguments_of(env_lines)) {
    if (!line.empty())
      environment.push_back(line);
  }
  return environment;
}

#ifdef _WIN32
// One argument as the C runtime's command-line parser reads it back: quoted,
// with backslashes doubled only where they come before a quote.
std::string quoted(const std::string& argument) {
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, '\\');
  return out + "\"";
}
#endif

// Runs `program` (through `emulator` where given) with `arguments` in
// `environment`, its standard input, output and error from and to the files
// given, and returns its exit status (128 + N for a signal N).
int run(const char* emulator, const char* program, const std::vector<std::string>& arguments,
        const std::vector<std::string>& environment, const char* input, const char* output,
        const char* error) {
  std::vector<char*> envp;
  envp.reserve(environment.size() + 1);
  for (const std::string& variable : environment)
    envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  std::fflush(nullptr);
  const int saved[3] = {dup(0), dup(1), dup(2)};
  const char* const paths[3] = {input, output, error};
  for (int fd = 0; fd < 3; ++fd) {
    // Opened in text mode: on Windows the child takes each descriptor's mode
    // with it, and a console program's streams are text streams.
    const int file =
        fd == 0 ? open(paths[fd], O_RDONLY) : open(paths[fd], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) {
      std::fprintf(stderr, "cannot open %s\n", paths[fd]);
      std::exit(2);
    }
    dup2(file, fd);
    close(file);
  }
#ifdef _WIN32
  static_cast<void>(emulator);  // Wine starts a Windows program from a Windows one
  std::vector<std::string> quoted_arguments{quoted(program)};
  for (const std::string& argument : arguments)
    quoted_arguments.push_back(quoted(argument));
  std::vector<const char*> argv;
  for (const std::string& argument : quoted_arguments)
    argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  const int status = static_cast<int>(_spawnve(_P_WAIT, program, argv.data(), envp.data()));
#else
  std::vector<char*> argv;
  if (emulator != nullptr)
    argv.push_back(const_cast<char*>(emulator));
  argv.push_back(const_cast<char*>(program));
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  int status = -1;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0) {
    int wait_status = 0;
    while (waitpid(child, &wait_status, 0) < 0 && errno == EINTR) {
    }
    status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                    : 128 + (WIFSIGNALED(wait_status) ? WTERMSIG(wait_status) : 0);
  }
#endif
  for (int fd = 0; fd < 3; ++fd) {
    dup2(saved[fd], fd);
    close(saved[fd]);
  }
  return status;
}

#ifdef _WIN32
// The line end of a text-mode console program: every "\n" written is CR LF.
std::string with_crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}
#endif

// Compares one stream's bytes with what was expected; reports the first
// difference and returns false when they differ.
bool same_bytes(const char* stream, const std::string& expected, const std::string& actual) {
  if (actual == expected)
    return true;
  std::size_t first = 0;
  while (first < actual.size() && first < expected.size() && actual[first] == expected[first])
    ++first;
  const std::size_t from = first < 40 ? 0 : first - 40;
  std::fprintf(stderr,
               "%s differs at byte %zu (expected %zu bytes, got %zu)\n"
               "  context:  %s\n  expected: %s\n  actual:   %s\n",
               stream, first, expected.size(), actual.size(),
               escaped(expected, from, first - from).c_str(), escaped(expected, first, 80).c_str(),
               escaped(actual, first, 80).c_str());
  return false;
}

// Reads the file at `path`, or leaves `bytes` as it is when `path` is null;
// ends the check when a named file cannot be read.
void read_or_exit(const char* path, std::string& bytes) {
  if (path != nullptr && !read_file(path, bytes)) {
    std::fprintf(stderr, "cannot read %s\n", path);
    std::exit(2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc % 2 == 0) {
    std::fprintf(stderr,
                 "usage: transcript_check PROGRAM INPUT EXPECTED ACTUAL"
                 " [--windows FILE] [--aarch64 FILE] [--args FILE] [--env FILE]"
                 " [--stderr FILE] [--status FILE] [--emulator PROGRAM]...\n");
    return 2;
  }
  const char* const program = argv[1];
  const char* const input_path = argv[2];
  const char* const expected_path = argv[3];
  const char* const actual_path = argv[4];
  const char* windows_path = nullptr;
  const char* aarch64_path = nullptr;
  const char* emulator = nullptr;
  const char* args_path = nullptr;
  const char* env_path = nullptr;
  const char* stderr_path = nullptr;
  const char* status_path = nullptr;
  for (int i = 5; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const char*& path = flag == "--windows"    ? windows_path
                        : flag == "--aarch64"  ? aarch64_path
                        : flag == "--emulator" ? emulator
                        : flag == "--args"     ? args_path
                        : flag == "--env"      ? env_path
                        : flag == "--stderr"   ? stderr_path
                                               : status_path;
    if (flag != "--windows" && flag != "--aarch64" && flag != "--emulator" && flag != "--args" &&
        flag != "--env" && flag != "--stderr" && flag != "--status") {
      std::fprintf(stderr, "unknown flag %s\n", argv[i]);
      return 2;
    }
    path = argv[i + 1];
  }

  std::string argument_lines;
  read_or_exit(args_path, argument_lines);
  std::string env_lines;
  read_or_exit(env_path, env_lines);
  const std::string actual_error_path = std::string(actual_path) + ".err";
  const int exit_code =
      run(emulator, program, arguments_of(argument_lines), program_environment(env_path, env_lines),
          input_path, actual_path, actual_error_path.c_str());

  // Kept beside the outputs (ACTUAL, ACTUAL.err) for scripts/bless_transcripts.
  if (std::FILE* status_file = std::fopen((std::string(actual_path) + ".status").c_str(), "wb")) {
    std::fprintf(status_file, "%d\n", exit_code);
    std::fclose(status_file);
  }

  int failures = 0;
  std::string expected;
  read_or_exit(expected_path, expected);
  // The platforms' variants, checked on every platform so that they cannot
  // drift apart from NAME.out; the build's own one is then expected.
  struct Variant {
    const char* path;
    bool ours;
  };
#if defined(_WIN32)
  const Variant variants[] = {{windows_path, true}, {aarch64_path, false}};
#elif defined(__aarch64__)
  const Variant variants[] = {{windows_path, false}, {aarch64_path, true}};
#else
  const Variant variants[] = {{windows_path, false}, {aarch64_path, false}};
#endif
  for (const Variant& variant : variants) {
    if (variant.path == nullptr)
      continue;
    std::string variant_expected;
    read_or_exit(variant.path, variant_expected);
    const std::size_t foreign = first_foreign_difference(expected, variant_expected);
    if (foreign != std::string::npos) {
      std::fprintf(stderr, "%s differs from %s other than in the sign of a NaN, at byte %zu\n",
                   variant.path, expected_path, foreign);
      ++failures;
    }
    if (variant.ours)
      expected = variant_expected;
  }
  std::string expected_error;  // none unless NAME.err gives it
  read_or_exit(stderr_path, expected_error);
  std::string status_text = "0";
  read_or_exit(status_path, status_text);
  const auto expected_status = static_cast<int>(std::strtol(status_text.c_str(), nullptr, 10));
  std::string actual;
  std::string actual_error;
  read_or_exit(actual_path, actual);
  read_or_exit(actual_error_path.c_str(), actual_error);
#ifdef _WIN32
  expected = with_crlf(expected);
  expected_error = with_crlf(expected_error);
#endif

  if (exit_code != expected_status) {
    std::fprintf(stderr, "exit code %d, expected %d\n", exit_code, expected_status);
    ++failures;
  }
  failures += same_bytes("standard output", expected, actual) ? 0 : 1;
  failures += same_bytes("standard error", expected_error, actual_error) ? 0 : 1;
  return failures == 0 ? 0 : 1;
}
