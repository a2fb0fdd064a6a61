// history_file_path: the environment's rule for the history file.
#include "console/history_file.hpp"

namespace hoshikaze {

std::string history_file_path(const char* variable, const char* home, bool no_history) {
  if (no_history)
    return {};
  if (variable != nullptr)
    return variable;  // empty: the user asked for none
  if (home == nullptr || *home == '\0')
    return {};
  std::string path = home;
  if (path.back() != '/')
    path += '/';
  return path + ".hoshikaze_history";
}

}  // namespace hoshikaze
