// SIGINT, SIGTERM and SIGHUP end the program only at safe points, after the
// whole lines already computed are written, and then by the signal itself, so
// that the caller sees the usual status (128 + the signal's number).
#pragma once

namespace hoshikaze {

// Catches SIGINT, SIGTERM and SIGHUP, leaving ignored any that was ignored at
// start (a run under nohup, a background job), and ignores SIGXFSZ, so that a
// write past the file size limit fails like any other. On Windows, SIGINT,
// SIGBREAK and SIGTERM through the C runtime.
void install_signal_handlers();

// A safe point: when a signal has come, writes the whole lines buffered and
// ends the program by that signal's default action. Returns otherwise.
void end_if_signalled();

// Marks the time the program waits for input (a read or a poll that may
// block). A signal that comes meanwhile ends the program from its handler, as
// end_if_signalled would; one that came just before is acted on here, on
// entering.
void begin_waiting_for_input();
void end_waiting_for_input();

// Marks the time a write of standard output or standard error, or a wait for
// room there, may block. A signal that comes meanwhile ends the program from
// its handler at once, writing nothing more (not on Windows, where it is noted
// only); one that came before is acted on by begin_blocked_output, as
// end_if_signalled would.
void begin_blocked_output();
void end_blocked_output();

// Makes `action` (async-signal-safe; nullptr: none) the last thing done
// before the program ends by a signal: the line editor gives the terminal
// back its settings.
void set_last_action_on_signal(void (*action)() noexcept);

}  // namespace hoshikaze
