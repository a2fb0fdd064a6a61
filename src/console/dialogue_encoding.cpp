// choose_dialogue_encoding: isatty and the locale's codeset on Unix,
// GetConsoleMode on Windows.
#include "console/dialogue_encoding.hpp"

#ifdef _WIN32
#include <windows.h>

#include "console/output.hpp"
#include "console/windows_console.hpp"
#include "console/word_reader.hpp"
#else
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#endif

namespace hoshikaze {

DialogueEncoding dialogue_encoding;

namespace {

#ifdef _WIN32

bool is_console(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

void choose_from_streams(DialogueEncoding& choice) {
  choice.wide_console_output = choice.output_is_terminal = is_console(STD_OUTPUT_HANDLE);
  choice.wide_console_input = is_console(STD_INPUT_HANDLE);
  if (choice.wide_console_output)
    choice.output = TextEncoding::utf8;  // carried to UTF-16 on the way out
  if (choice.wide_console_input)
    choice.input = TextEncoding::utf8;  // carried from UTF-16 on the way in
}

bool output_is_terminal() {
  return is_console(STD_OUTPUT_HANDLE);
}

#else

// Only the character type is taken from the user's locale: a decimal comma
// must never reach the result line.
bool locale_is_utf8() {
  if (std::setlocale(LC_CTYPE, "") == nullptr)
    return false;
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

void choose_from_streams(DialogueEncoding& choice) {
  choice.output_is_terminal = isatty(1) != 0;
  const bool input_is_terminal = isatty(0) != 0;
  if (!choice.output_is_terminal && !input_is_terminal)
    return;  // the locale is not even looked at
  if (!locale_is_utf8())
    return;
  if (choice.output_is_terminal)
    choice.output = TextEncoding::utf8;
  if (input_is_terminal)
    choice.input = TextEncoding::utf8;
}

bool output_is_terminal() {
  return isatty(1) != 0;
}

#endif

}  // namespace

void choose_dialogue_encoding(std::optional<TextEncoding> forced) {
  DialogueEncoding choice;
  if (forced) {
    choice.output = choice.input = *forced;
    choice.output_is_terminal = output_is_terminal();
  } else {
    choose_from_streams(choice);
  }
  dialogue_encoding = choice;
#ifdef _WIN32
  if (choice.wide_console_output)
    reset_output(write_console);
  if (choice.wide_console_input)
    reset_word_reader(read_console);
#endif
}

}  // namespace hoshikaze
