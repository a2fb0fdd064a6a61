// The Windows console's wide-character interface: the dialogue's UTF-8 goes
// out by WriteConsoleW and typed text comes in by ReadConsoleW, so that the
// Japanese texts read right whatever the console's code page.
#pragma once

#include <cstddef>
#include <string_view>

namespace hoshikaze {

// The length of the longest beginning of `bytes` that does not end inside a
// UTF-8 sequence: at most three bytes of an unfinished character are left over.
std::size_t whole_utf8_prefix(std::string_view bytes);

#ifdef _WIN32

// Writes the `size` UTF-8 bytes at `bytes` to the console of standard output
// as UTF-16; an unfinished character at the end waits for the next call, and
// bytes that form no character show as U+FFFD. Returns `size`, or -1 with
// errno set when the console refuses the write. Serves the output as its sink.
std::ptrdiff_t write_console(const char* bytes, std::size_t size);

// Reads typed text from the console of standard input as UTF-8 into `into`
// (`capacity` bytes, at least 8) and returns how many bytes: 0 at the end of
// input, which Ctrl-Z marks there as it does for a program reading the console
// as bytes, and -1 with errno set when the read fails. Serves the word reader
// as its source.
std::ptrdiff_t read_console(char* into, std::size_t capacity);

#endif

}  // namespace hoshikaze
