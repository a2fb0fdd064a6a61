// What the line editor does for the signals that concern the terminal: Ctrl-Z
// gives the terminal back its settings before the program stops, `fg` brings
// the editing settings back and has the line drawn again, a resized window is
// noted for the editor; an end by a signal while a line is edited gives the
// terminal back its settings.
#pragma once

#include <cstdint>

namespace hoshikaze {

// Keeps the terminal's settings as the editor finds them (standard input's)
// and catches SIGTSTP, SIGCONT and SIGWINCH (one ignored at start stays
// ignored), so that a read of the terminal comes back with EINTR after each.
void start_terminal_signals();

// Puts SIGTSTP, SIGCONT and SIGWINCH back to their actions before the start.
void stop_terminal_signals();

// Marks the time the editor reads a line, with the terminal in its editing
// settings: only then does Ctrl-Z change the settings, and an end by a signal
// give them back.
void begin_editing();
void end_editing();

enum class TerminalChange : std::uint8_t {
  none,
  resumed,  // the program was stopped and goes on: the line is to be drawn again
  resized,  // the window has a new size (perhaps resumed too)
};

// What has come since the last call, and forgets it.
TerminalChange take_terminal_change();

}  // namespace hoshikaze
