// choose_dialogue_encoding: isatty and the locale's codeset on Unix,
// GetConsoleMode on Windows.
#include "console/dialogue_encoding.hpp"

#ifdef _WIN32
#include <windows.h>

#include "console/output.hpp"
#include "console/windows_console.hpp"
#include "console/word_reader.hpp"
#else
#include <unistd.h>

#include "console/locale_encoding.hpp"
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
  choice.wide_console_input = choice.input_is_terminal = is_console(STD_INPUT_HANDLE);
  if (choice.wide_console_output)
    choice.output = TextEncoding::utf8;  // carried to UTF-16 on the way out
  if (choice.wide_console_input)
    choice.input = TextEncoding::utf8;  // carried from UTF-16 on the way in
}

bool output_is_terminal() {
  return is_console(STD_OUTPUT_HANDLE);
}

bool input_is_terminal() {
  return is_console(STD_INPUT_HANDLE);
}

#else

void choose_from_streams(DialogueEncoding& choice) {
  choice.output_is_terminal = isatty(1) != 0;
  choice.input_is_terminal = isatty(0) != 0;
  if (!choice.output_is_terminal && !choice.input_is_terminal)
    return;  // the locale is not even looked at
  if (locale_encoding() != TextEncoding::utf8)
    return;
  if (choice.output_is_terminal)
    choice.output = TextEncoding::utf8;
  if (choice.input_is_terminal)
    choice.input = TextEncoding::utf8;
}

bool output_is_terminal() {
  return isatty(1) != 0;
}

bool input_is_terminal() {
  return isatty(0) != 0;
}

#endif

}  // namespace

void choose_dialogue_encoding(std::optional<TextEncoding> forced) {
  DialogueEncoding choice;
  if (forced) {
    choice.output = choice.input = *forced;
    choice.output_is_terminal = output_is_terminal();
    choice.input_is_terminal = input_is_terminal();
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
