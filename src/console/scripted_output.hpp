// Where the texts go in the scripted modes (expressions given as arguments, or
// --quiet): the answers to command words on standard output beside the result
// lines, every message on standard error, the banner, prompts and notices
// nowhere. In the dialogue every text goes to standard output, as always.
#pragma once

#include <cstdint>

#include "console/texts.hpp"

namespace hoshikaze {

enum class Route : std::uint8_t {
  standard_output,
  standard_error,  // a message: the word at hand failed
  notice_line,     // standard error, with a line end of its own; no failure
  nowhere,
};

// Makes the rest of the run scripted.
void start_scripted_output();

// Whether the run is scripted.
bool scripted_output();

// Where the text `id` goes in this run.
Route route_of(TextId id);

// Records that a message of failure was written.
void note_failure();

// Whether a message of failure has been written in this run.
bool failure_noted();

}  // namespace hoshikaze
