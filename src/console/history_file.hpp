// Where the line editor keeps the lines typed in earlier runs.
#pragma once

#include <string>

namespace hoshikaze {

// The history file for the environment given: `variable` (HOSHIKAZE_HISTORY)
// when it is set, where an empty value means none; else ".hoshikaze_history"
// in `home` (HOME), none when that is unset or empty. Null pointers stand for
// unset variables; `no_history` (--no-history) means none whatever they say.
// Returns the path, or the empty text for none.
std::string history_file_path(const char* variable, const char* home, bool no_history);

}  // namespace hoshikaze
