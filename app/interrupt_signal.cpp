#include "app/interrupt_signal.h"

#include <csignal>

namespace zol {

namespace {

volatile std::sig_atomic_t Signalled = 0;
struct sigaction Previous;

void NoteInterrupt(int) { Signalled = 1; }

}  // namespace

InterruptSignalCatcher::InterruptSignalCatcher() {
  Signalled = 0;
  sigaction(SIGINT, nullptr, &Previous);
  // Started with SIGINT ignored (a background job): it stays ignored.
  if (Previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = NoteInterrupt;
  sigemptyset(&action.sa_mask);
  // The handler runs once: the default action meets the second Ctrl+C.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, &Previous);
}

InterruptSignalCatcher::~InterruptSignalCatcher() { sigaction(SIGINT, &Previous, nullptr); }

bool InterruptSignalled() { return Signalled != 0; }

}  // namespace zol
