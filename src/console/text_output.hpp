// The one way the program's texts reach the user: every text of texts.hpp is
// written by these functions and by nothing else, so how texts are written
// (their encoding, the stream that takes them) is decided here alone.
#pragma once

#include <string_view>

#include "console/message_language.hpp"
#include "texts/texts.hpp"

namespace hoshikaze {

// The bytes of the text `id` as this run writes them: its Shift_JIS bytes, or
// its UTF-8 where dialogue_encoding.output is UTF-8.
std::string_view encoded_text(TextId id);

// The bytes of the command line's text `english` (a row of
// TextKind::command_line in English) in `language`: that row, or the
// Japanese row after it in UTF-8 or as Shift_JIS.
std::string_view command_line_text(TextId english, MessageLanguage language);

// Writes the text `id` to standard output (buffered; the word reader flushes
// before any read that may wait).
void write_text(TextId id);

// From hold_texts on, write_text keeps the ids it is given instead of writing
// them (the other functions here write as always), until release_held_texts
// writes them in their order (false, writing none, when there were more than
// 4096) or drop_held_texts forgets them.
void hold_texts();
bool release_held_texts();
void drop_held_texts();

// Writes the text `id`, then `detail` byte for byte, NUL bytes included, then a
// line end: the unknown name after its message.
void write_text_with_detail(TextId id, std::string_view detail);

// Writes the unusable-character message, the refused character that begins
// `rest` (the word from that byte on, not empty) as shown_character shows it
// in this run's encoding, and a line end.
void write_refused_character(std::string_view rest);

// Writes the failure text `id`, then `cause`, then a line end to standard
// error, in one write and unbuffered, whatever has become of standard output.
void write_failure_text(TextId id, std::string_view cause);

// Writes the text `id`, then `detail` byte for byte, then a line end to
// standard error, in one write and unbuffered, after the output so far: in the
// encoding --encoding names, else in UTF-8 where standard error is a terminal
// and the dialogue is written in UTF-8, else in Shift_JIS; in a scripted run,
// as its messages are. Counts as no failure of a word.
void write_error_text(TextId id, std::string_view detail);

}  // namespace hoshikaze
