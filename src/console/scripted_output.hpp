// Where the texts go in the scripted modes (expressions given as arguments, or
// --quiet): the answers to command words on standard output beside the result
// lines, every message on standard error, the banner, prompts and notices
// nowhere. In the dialogue every text goes to standard output, as always.
#pragma once

#include <cstdint>
#include <optional>

#include "console/character_conversion.hpp"
#include "console/dialogue_encoding.hpp"
#include "texts/texts.hpp"

namespace hoshikaze {

enum class Route : std::uint8_t {
  standard_output,
  standard_error,  // a message: the word at hand failed
  notice_line,     // standard error, with a line end of its own; no failure
  nowhere,
};

// Makes the rest of the run scripted, after choose_dialogue_encoding. From
// then on the texts on standard output and standard error are written, and
// the words read (from standard input, or given as arguments when
// `from_arguments`), in `forced` (the --encoding option) or, unforced, in the
// locale's encoding (locale_encoding: UTF-8 or Shift_JIS), whether or not the
// streams are terminals. A Windows console keeps its wide-character interface
// for what it shows and what is typed there.
void start_scripted_output(std::optional<TextEncoding> forced, bool from_arguments);

// Whether the run is scripted.
bool scripted_output();

// Where the text `id` goes in this run.
Route route_of(TextId id);

// The encoding of the texts written to standard error, and of the words they
// show: `output` the texts', `input` the words', `output_is_terminal` whether
// standard error is a terminal. Outside a scripted run, dialogue_encoding.
const DialogueEncoding& error_encoding();

// Records that a message of failure was written.
void note_failure();

// Whether a message of failure has been written in this run.
bool failure_noted();

}  // namespace hoshikaze
