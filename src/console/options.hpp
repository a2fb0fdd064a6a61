// The command line: the options, read from one table of rows, and where the
// expressions given as arguments begin. Without options and arguments the
// program runs the dialogue exactly as it always has.
#pragma once

#include "console/message_language.hpp"

namespace hoshikaze {

// The encoding of the program's own texts and of what the user types.
enum class Encoding {
  automatic,  // chosen from the terminal: UTF-8 where it is one, else Shift_JIS
  sjis,       // --encoding=sjis: Shift_JIS bytes whatever the output is
  utf8,       // --encoding=utf-8: UTF-8 whatever the output is
};

struct Options {
  bool help = false;                        // --help, -h: usage and options on standard output
  bool version = false;                     // --version: name, version and credit line
  bool quiet = false;                       // --quiet, -q: words from standard input, results only
  bool no_history = false;                  // --no-history: the line editor keeps no history file
  Encoding encoding = Encoding::automatic;  // --encoding=sjis|utf-8
  // The index in argv of the first expression; argc when there is none.
  int first_expression = 0;
};

// The options of this run, as parse_options left them.
extern Options options;

// Reads argv[1] to argv[argc - 1] into `options`. Options come first; "--",
// or the first argument that is not an option, starts the expressions. An
// argument of "-" followed by a digit, "." or "(" is an expression, so that
// "-2*3" needs no "--". True when the line is well formed; otherwise writes
// "hoshikaze: " and the reason with the argument, then (for an unknown
// encoding) the known encodings, then the usage line, to standard error in
// the language `language` gives, and returns false (the caller exits with 2).
// `language` is asked only then, so a well-formed line costs no look-up.
using MessageLanguageSource = MessageLanguage (*)();
bool parse_options(int argc, const char* const* argv,
                   MessageLanguageSource language = english_messages);

// Writes the help to standard output in `language`: the usage line, one line
// for each option, how the dialogue is used and left, one line for each
// function of the library (its call and what it gives), and the scripted modes.
void write_help(MessageLanguage language);

// Writes the name and version, and the credit line, to standard output.
void write_version();

}  // namespace hoshikaze
