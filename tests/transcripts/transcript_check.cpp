// Runs the calculator on one transcript: feeds NAME.in to its standard input,
// compares its standard output with NAME.out byte for byte and checks that it
// exits with 0. On Windows every "\n" of the expected bytes is a CR LF, the
// line end of a text-mode console program, and NAME.out.windows, where given,
// takes the place of NAME.out. A difference is shown at its first byte, with
// both sides escaped so that Shift_JIS and control bytes stay readable.
#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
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

// The platforms' "%f" differ in one respect only: a NaN with its sign bit set
// is "-nan" with glibc and "nan" with MinGW. Returns the first byte of
// `windows` that is not `common` with some of its "-nan" written as "nan", or
// npos when there is none.
std::size_t first_foreign_difference(const std::string& common, const std::string& windows) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < common.size() && j < windows.size()) {
    if (common[i] == windows[j]) {
      ++i;
      ++j;
    } else if (common.compare(i, 4, "-nan") == 0 && windows.compare(j, 3, "nan") == 0) {
      ++i;
    } else {
      return j;
    }
  }
  return i == common.size() && j == windows.size() ? std::string::npos : j;
}

int exit_code_of(int status) {
#ifdef _WIN32
  return status;
#else
  return WIFEXITED(status) ? WEXITSTATUS(status)
                           : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr,
                 "usage: transcript_check PROGRAM INPUT EXPECTED ACTUAL [EXPECTED_WINDOWS]\n");
    return 2;
  }
  const char* const expected_path = argv[3];
  const char* const actual_path = argv[4];
  const char* const windows_path = argc == 6 ? argv[5] : nullptr;

  std::string command =
      std::string("\"") + argv[1] + "\" < \"" + argv[2] + "\" > \"" + actual_path + "\"";
#ifdef _WIN32
  // cmd /c drops the first and the last quote of a line that holds more than
  // two, so the whole line gets one more pair.
  command = "\"" + command + "\"";
#endif
  const int exit_code = exit_code_of(std::system(command.c_str()));

  int failures = 0;
  std::string expected;
  if (!read_file(expected_path, expected)) {
    std::fprintf(stderr, "cannot read %s\n", expected_path);
    return 2;
  }
  if (windows_path != nullptr) {
    // Checked on every platform, so that the two files cannot drift apart.
    std::string windows_expected;
    if (!read_file(windows_path, windows_expected)) {
      std::fprintf(stderr, "cannot read %s\n", windows_path);
      return 2;
    }
    const std::size_t foreign = first_foreign_difference(expected, windows_expected);
    if (foreign != std::string::npos) {
      std::fprintf(stderr, "%s differs from %s other than in the sign of a NaN, at byte %zu\n",
                   windows_path, expected_path, foreign);
      ++failures;
    }
#ifdef _WIN32
    expected = windows_expected;
#endif
  }
  std::string actual;
  if (!read_file(actual_path, actual)) {
    std::fprintf(stderr, "cannot read %s\n", actual_path);
    return 2;
  }
#ifdef _WIN32
  std::string with_crlf;
  for (char c : expected) {
    if (c == '\n')
      with_crlf += '\r';
    with_crlf += c;
  }
  expected = with_crlf;
#endif

  if (exit_code != 0) {
    std::fprintf(stderr, "exit code %d, expected 0\n", exit_code);
    ++failures;
  }
  if (actual != expected) {
    std::size_t first = 0;
    while (first < actual.size() && first < expected.size() && actual[first] == expected[first]) {
      ++first;
    }
    const std::size_t from = first < 40 ? 0 : first - 40;
    std::fprintf(stderr,
                 "output differs at byte %zu (expected %zu bytes, got %zu)\n"
                 "  context:  %s\n  expected: %s\n  actual:   %s\n",
                 first, expected.size(), actual.size(),
                 escaped(expected, from, first - from).c_str(),
                 escaped(expected, first, 80).c_str(), escaped(actual, first, 80).c_str());
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
