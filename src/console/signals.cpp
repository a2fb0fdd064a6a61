// The handlers only note the signal, unless the program is waiting for input:
// then nothing else is under way, and the handler itself ends the run. Either
// way the end writes the whole lines buffered, restores the signal's default
// action and raises it again. Everything on that path is async-signal-safe.
#include "console/signals.hpp"

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "console/output.hpp"

namespace hoshikaze {
namespace {

volatile std::sig_atomic_t pending_signal = 0;
volatile std::sig_atomic_t waiting_for_input = 0;

#ifdef _WIN32
constexpr int caught_signals[] = {SIGINT, SIGBREAK, SIGTERM};
#else
constexpr int caught_signals[] = {SIGINT, SIGTERM, SIGHUP};
#endif

[[noreturn]] void end_by_signal(int number) noexcept {
  waiting_for_input = 0;  // a second signal now only notes itself
  flush_whole_lines();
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
    end_by_signal(number);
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
    end_by_signal(pending_signal);
}

void begin_waiting_for_input() {
  end_if_signalled();
  waiting_for_input = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (pending_signal != 0)  // came between the test above and the mark
    end_by_signal(pending_signal);
}

void end_waiting_for_input() {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  waiting_for_input = 0;
}

}  // namespace hoshikaze
