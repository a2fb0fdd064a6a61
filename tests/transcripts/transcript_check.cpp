// Runs the calculator on one transcript: feeds NAME.in to its standard input,
// compares its standard output with NAME.out byte for byte and checks that it
// exits with 0. On Windows every "\n" of the expected bytes is a CR LF, the
// line end of a text-mode console program. A difference is shown at its first
// byte, with both sides escaped so that Shift_JIS and control bytes stay readable.
#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

std::string read_file(const char* path, bool& ok) {
  std::string bytes;
  std::FILE* file = std::fopen(path, "rb");
  ok = file != nullptr;
  if (file == nullptr)
    return bytes;
  char block[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0)
    bytes.append(block, got);
  std::fclose(file);
  return bytes;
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
  if (argc != 5) {
    std::fprintf(stderr, "usage: transcript_check PROGRAM INPUT EXPECTED ACTUAL\n");
    return 2;
  }
  const std::string command =
      std::string("\"") + argv[1] + "\" < \"" + argv[2] + "\" > \"" + argv[4] + "\"";
  const int exit_code = exit_code_of(std::system(command.c_str()));

  bool expected_ok = false;
  bool actual_ok = false;
  std::string expected = read_file(argv[3], expected_ok);
  const std::string actual = read_file(argv[4], actual_ok);
  if (!expected_ok || !actual_ok) {
    std::fprintf(stderr, "cannot read %s\n", expected_ok ? argv[4] : argv[3]);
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

  int failures = 0;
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
