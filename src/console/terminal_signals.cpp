// The handlers for SIGTSTP, SIGCONT and SIGWINCH while the line editor runs.
// They only note what the editor has to do, except for Ctrl-Z while a line is
// edited: the handler puts the terminal's own settings back, stops the
// program by SIGTSTP's default action and, once it goes on, brings the
// editing settings back. Only the program itself stops or ends: no signal is
// sent on to the process group. Everything here is async-signal-safe.
#include "console/terminal_signals.hpp"

#include "console/signals.hpp"

#ifndef _WIN32

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>

namespace hoshikaze {
namespace {

termios own_settings{};  // the terminal's, as the editor found them
bool own_settings_known = false;
volatile std::sig_atomic_t editing = 0;
volatile std::sig_atomic_t resumed = 0;
volatile std::sig_atomic_t resized = 0;

constexpr int handled_signals[] = {SIGTSTP, SIGCONT, SIGWINCH};
struct sigaction previous_actions[std::size(handled_signals)] = {};
bool caught[std::size(handled_signals)] = {};

void give_back_own_settings() noexcept {
  if (editing != 0 && own_settings_known)
    tcsetattr(0, TCSADRAIN, &own_settings);
}

extern "C" void note_terminal_signal(int number);

void catch_signal(int number) {
  struct sigaction action {};
  action.sa_handler = note_terminal_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the editor's read comes back with EINTR
  sigaction(number, &action, nullptr);
}

// Stops the program as SIGTSTP's default action does; returns once it goes on.
void stop_here() noexcept {
  termios editing_settings{};
  const bool was_editing = editing != 0 && tcgetattr(0, &editing_settings) == 0;
  if (was_editing)
    give_back_own_settings();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(SIGTSTP, &default_action, nullptr);
  sigset_t unblocked;
  sigemptyset(&unblocked);
  sigaddset(&unblocked, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);  // blocked while its handler runs
  raise(SIGTSTP);                                 // stopped here until SIGCONT
  sigprocmask(SIG_BLOCK, &unblocked, nullptr);
  catch_signal(SIGTSTP);
  if (was_editing)
    tcsetattr(0, TCSADRAIN, &editing_settings);
}

extern "C" void note_terminal_signal(int number) {
  const int saved_errno = errno;
  if (number == SIGTSTP) {
    stop_here();
    resumed = 1;
  } else if (number == SIGCONT) {
    resumed = 1;
  } else {
    resized = 1;
  }
  errno = saved_errno;
}

}  // namespace

void start_terminal_signals() {
  own_settings_known = tcgetattr(0, &own_settings) == 0;
  set_last_action_on_signal(give_back_own_settings);
  for (std::size_t i = 0; i < std::size(handled_signals); ++i) {
    sigaction(handled_signals[i], nullptr, &previous_actions[i]);
    caught[i] = previous_actions[i].sa_handler != SIG_IGN;
    if (caught[i])
      catch_signal(handled_signals[i]);
  }
}

void stop_terminal_signals() {
  for (std::size_t i = 0; i < std::size(handled_signals); ++i) {
    if (caught[i])
      sigaction(handled_signals[i], &previous_actions[i], nullptr);
    caught[i] = false;
  }
  set_last_action_on_signal(nullptr);
}

void begin_editing() {
  editing = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void end_editing() {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  editing = 0;
}

TerminalChange take_terminal_change() {
  if (resized != 0) {
    resized = 0;
    resumed = 0;
    return TerminalChange::resized;
  }
  if (resumed != 0) {
    resumed = 0;
    return TerminalChange::resumed;
  }
  return TerminalChange::none;
}

}  // namespace hoshikaze

#else  // Windows: the console edits lines itself

namespace hoshikaze {

void start_terminal_signals() {}
void stop_terminal_signals() {}
void begin_editing() {}
void end_editing() {}
TerminalChange take_terminal_change() {
  return TerminalChange::none;
}

}  // namespace hoshikaze

#endif
