// Which bytes the dialogue writes and reads: Shift_JIS on a pipe or in a file,
// as always; UTF-8 on a terminal whose locale is UTF-8; on a Windows console,
// wide characters through the console's own interface.
#pragma once

#include <optional>

#include "console/character_conversion.hpp"

namespace hoshikaze {

struct DialogueEncoding {
  TextEncoding output = TextEncoding::shift_jis;  // the bytes of the program's texts
  TextEncoding input = TextEncoding::shift_jis;   // what a typed byte is read as
  bool output_is_terminal = false;   // a control byte is shown in caret notation, never raw
  bool input_is_terminal = false;    // standard input is a terminal or console: typed text
  bool wide_console_output = false;  // Windows: the UTF-8 output goes out by WriteConsoleW
  bool wide_console_input = false;   // Windows: the input comes in by ReadConsoleW, as UTF-8
};

// The choice of this run; Shift_JIS throughout until choose_dialogue_encoding.
extern DialogueEncoding dialogue_encoding;

// Chooses `dialogue_encoding` from the standard streams, or from `forced`
// (the --encoding option), which then names the bytes of both the output and
// the input, with no console conversion. Unforced: on Unix, UTF-8 output when
// standard output is a terminal and UTF-8 input when standard input is one,
// if the user's locale is UTF-8 (locale_encoding); on Windows, the
// wide-character interface for whichever of them is a console.
// Everything else stays Shift_JIS. A console becomes the sink of the output or
// the source of the word reader; this resets the output (line flushing off).
void choose_dialogue_encoding(std::optional<TextEncoding> forced);

}  // namespace hoshikaze
