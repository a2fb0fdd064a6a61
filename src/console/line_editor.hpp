// Line editing and the history of typed lines, where standard input and output
// are both terminals and the build has libedit (loaded then, if the system has
// it). Elsewhere (pipes, files, a build or a system without it, Windows, whose
// console edits lines itself) the word reader reads standard input as it is.
#pragma once

#include <string>

namespace hoshikaze {

// Starts the line editor when standard input and output are both terminals,
// the build has one, `prompt` (the prompt as it is written to the terminal) is
// text in the terminal's character set, so that the editor can measure it, and
// libedit can be loaded (only then is it); from then on the word reader takes
// its lines from it. Reads the history from `history_path` (none when empty)
// and adds each line typed to it, as open_history and append_history_line
// say (`adopt_bare_history` for the default path); a path that is no regular
// file is told on standard error, and a failure of the file once, and the
// editor goes on without it. Returns whether the editor runs.
bool start_line_editor(const std::string& history_path, bool adopt_bare_history,
                       const char* prompt);

// Whether the line editor serves the word reader.
bool line_editor_running();

// Makes `text` the prompt that the editor shows when it next waits for a line,
// in place of one written to standard output. `text` must stay valid until then.
void set_editor_prompt(const char* text);

// Ends the editor; the terminal is left as the editor found it.
void stop_line_editor();

}  // namespace hoshikaze
