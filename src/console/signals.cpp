// The handlers only note the signal, unless the program is waiting for input
// or for standard output to take a piece: then nothing else is under way, and
// the handler itself ends the run. The end writes the whole lines buffered
// (not while output is blocked: what is not written then is dropped), runs
// the action set for it, restores the signal's default action and raises it
// again. Everything on that path is async-signal-safe.
#include "console/signals.hpp"

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "console/output.hpp"

namespace hoshikaze {
namespace {

volatile std::sig_atomic_t pending_signal = 0;
volatile std::sig_atomic_t waiting_for_input = 0;
volatile std::sig_atomic_t output_blocked = 0;  // a piece of output in write, or a wait for room
void (*volatile last_action)() noexcept = nullptr;

#ifdef _WIN32
constexpr int caught_signals[] = {SIGINT, SIGBREAK, SIGTERM};
#else
constexpr int caught_signals[] = {SIGINT, SIGTERM, SIGHUP};
#endif

[[noreturn]] void end_by_signal(int number, bool write_whole_lines) noexcept {
  waiting_for_input = 0;  // a second signal now only notes itself
  output_blocked = 0;
  if (write_whole_lines)
    flush_whole_lines();
  if (last_action != nullptr)
    last_action();
#ifdef _WIN32
  std::signal(number, SIG_DFL);
  std::raise(number);
#else
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(number, &action, nullptr);
  sigset_t unblocked;
  sigemptyset(&unblocked);
  sigaddset(&unblocked, number);
  sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);  // blocked while its handler runs
  std::raise(number);
#endif
  std::_Exit(128 + number);  // only if the default action did not end the program
}

extern "C" void note_signal(int number) {
  pending_signal = number;
  if (waiting_for_input != 0)
    end_by_signal(number, true);
  if (output_blocked != 0)
    end_by_signal(number, false);  // the piece under way may be out or not: nothing more goes
}

}  // namespace

void install_signal_handlers() {
#ifdef _WIN32
  for (int number : caught_signals)
    std::signal(number, note_signal);
#else
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  for (int number : caught_signals)
    sigaddset(&action.sa_mask, number);  // one handler at a time
  action.sa_flags = 0;  // no SA_RESTART: a blocked read or write comes back with EINTR
  for (int number : caught_signals) {
    struct sigaction inherited {};
    sigaction(number, nullptr, &inherited);
    if (inherited.sa_handler != SIG_IGN)
      sigaction(number, &action, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
#endif
}

void end_if_signalled() {
  if (pending_signal != 0)
    end_by_signal(pending_signal, true);
}

void begin_waiting_for_input() {
  end_if_signalled();
  waiting_for_input = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (pending_signal != 0)  // came between the test above and the mark
    end_by_signal(pending_signal, true);
}

void end_waiting_for_input() {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  waiting_for_input = 0;
}

void begin_blocked_output() {
  end_if_signalled();
#ifndef _WIN32  // there the handler runs on a thread of its own: it must not end a write under way
  output_blocked = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (pending_signal != 0)  // came between the test above and the mark
    end_by_signal(pending_signal, false);
#endif
}

void end_blocked_output() {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  output_blocked = 0;
}

void set_last_action_on_signal(void (*action)() noexcept) {
  last_action = action;
}

}  // namespace hoshikaze
