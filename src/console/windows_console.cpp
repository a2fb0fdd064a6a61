// write_console and read_console over MultiByteToWideChar and
// WideCharToMultiByte with CP_UTF8; a character split between two calls is
// held back (a UTF-8 tail on the way out, a high surrogate on the way in).
#include "console/windows_console.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace hoshikaze {
namespace {

constexpr bool is_continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length a UTF-8 sequence announces by its first byte; 1 for a byte that begins none.
constexpr std::size_t announced_length(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF)
    return 2;
  if (byte >= 0xE0 && byte <= 0xEF)
    return 3;
  if (byte >= 0xF0 && byte <= 0xF4)
    return 4;
  return 1;
}

}  // namespace

std::size_t whole_utf8_prefix(std::string_view bytes) {
  const std::size_t size = bytes.size();
  std::size_t start = size;
  // Back over at most three continuation bytes to the byte that began them.
  while (start > 0 && size - start < 3 &&
         is_continuation(static_cast<unsigned char>(bytes[start - 1])))
    --start;
  if (start == 0)
    return size;
  const std::size_t lead = start - 1;
  return lead + announced_length(static_cast<unsigned char>(bytes[lead])) > size ? lead : size;
}

#ifdef _WIN32

namespace {

// The unfinished character at the end of the last write.
std::array<char, 3> pending_output{};
std::size_t pending_output_length = 0;

constexpr std::size_t wide_chunk = 4096;

bool write_wide(const char* bytes, std::size_t length) {
  std::array<wchar_t, wide_chunk> wide{};
  const int wide_length = MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(length),
                                              wide.data(), static_cast<int>(wide.size()));
  if (wide_length <= 0)
    return length == 0;
  HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  const wchar_t* next = wide.data();
  auto left = static_cast<DWORD>(wide_length);
  while (left > 0) {
    DWORD written = 0;
    if (WriteConsoleW(console, next, left, &written, nullptr) == 0 || written == 0)
      return false;
    next += written;
    left -= written;
  }
  return true;
}

// The UTF-16 high surrogate at the end of the last read, whose low half comes next.
wchar_t pending_surrogate = 0;
bool console_input_ended = false;

constexpr wchar_t end_of_input_character = 0x1A;  // Ctrl-Z

constexpr bool is_high_surrogate(wchar_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

std::ptrdiff_t write_console(const char* bytes, std::size_t size) {
  std::string_view rest(bytes, size);
  while (!rest.empty()) {
    // The held-back tail, then as many new bytes as the chunk takes: each
    // UTF-8 byte gives at most one UTF-16 unit.
    std::array<char, wide_chunk> staging{};
    std::size_t length = pending_output_length;
    std::memcpy(staging.data(), pending_output.data(), length);
    const std::size_t taken = std::min(rest.size(), staging.size() - length);
    std::memcpy(staging.data() + length, rest.data(), taken);
    rest.remove_prefix(taken);
    length += taken;
    const std::size_t whole = whole_utf8_prefix({staging.data(), length});
    pending_output_length = length - whole;  // three bytes at most
    std::memcpy(pending_output.data(), staging.data() + whole, pending_output_length);
    if (!write_wide(staging.data(), whole)) {
      errno = EIO;
      return -1;
    }
  }
  return static_cast<std::ptrdiff_t>(size);
}

std::ptrdiff_t read_console(char* into, std::size_t capacity) {
  if (console_input_ended)
    return 0;
  // A UTF-16 unit takes at most three bytes of UTF-8 (a surrogate pair four for two).
  std::array<wchar_t, wide_chunk> wide{};
  std::size_t have = 0;
  if (pending_surrogate != 0) {
    wide[have++] = pending_surrogate;
    pending_surrogate = 0;
  }
  const std::size_t room = std::min(wide.size() - have, capacity / 3 - have);
  DWORD got = 0;
  if (ReadConsoleW(GetStdHandle(STD_INPUT_HANDLE), wide.data() + have, static_cast<DWORD>(room),
                   &got, nullptr) == 0) {
    errno = EIO;
    return -1;
  }
  if (got == 0) {  // also what a Ctrl-C leaves
    console_input_ended = true;
    return 0;
  }
  have += got;
  const wchar_t* const stop = std::find(wide.data(), wide.data() + have, end_of_input_character);
  if (stop != wide.data() + have) {
    console_input_ended = true;
    have = static_cast<std::size_t>(stop - wide.data());
  } else if (is_high_surrogate(wide[have - 1])) {
    pending_surrogate = wide[--have];
  }
  if (have == 0)
    return console_input_ended ? 0 : read_console(into, capacity);
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(have), into,
                                         static_cast<int>(capacity), nullptr, nullptr);
  if (length <= 0) {
    errno = EILSEQ;
    return -1;
  }
  return length;
}

#endif

}  // namespace hoshikaze
