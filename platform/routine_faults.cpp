/*
 * Reports which library routine was running when a fatal signal arrives, then hands the signal to
 * whatever handler was there before. A RoutineFaultScope around a call records the names in two
 * shared pointers; the handler reads them and fills the report text stored at installation. Scopes
 * nest, since each one puts back the outer names.
 */
#include "platform/routine_faults.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <vector>

namespace zol {

namespace {

// Read by the handlers: only pointers set before the fault, and text
// prepared before the first library loaded.
const char* volatile RunningLibrary = nullptr;
// volatile applies to the pointer itself, so that the compiler performs each store where the
// handler can see it.
const char* volatile RunningRoutine = nullptr;
std::string ReportText;
bool Installed = false;

struct Handled {
  int signal;
  const char* name;
};
constexpr std::array<Handled, 5> HandledSignals = {{{SIGSEGV, "SIGSEGV"},
                                                    {SIGBUS, "SIGBUS"},
                                                    {SIGILL, "SIGILL"},
                                                    {SIGFPE, "SIGFPE"},
                                                    {SIGABRT, "SIGABRT"}}};
// Indexed like HandledSignals; the two must keep the same order.
std::array<struct sigaction, HandledSignals.size()> EarlierHandlers;

// Big enough for the sanitizers' handlers, which run on it too.
constexpr size_t AlternateStackBytes = 256 * 1024;
// The kernel keeps the address of this buffer, so it must not be resized once it is registered.
std::vector<char> AlternateStack;

// write may take only part of the text, so it repeats. It may be called in a signal handler,
// unlike the stdio functions.
void WriteText(const char* text, size_t length) {
  while (length > 0) {
    const ssize_t written = write(STDERR_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<size_t>(written);
  }
}

void WriteText(const char* text) {
  if (text) WriteText(text, std::strlen(text));
}

// Replaces %%1 by the library, %%2 by the signal name and %%3 by the routine: "%%2 in %%1" gives
// "SIGFPE in lib". It copies piece by piece without allocating, as the heap may be damaged. A null
// routine writes nothing.
void WriteReport(const char* library, const char* signalName, const char* routine) {
  const char* text = ReportText.data();
  const char* end = text + ReportText.size();
  while (text < end) {
    const char* mark = text;
    while (mark < end && !(mark + 2 < end && mark[0] == '%' && mark[1] == '%' && mark[2] >= '1' &&
                           mark[2] <= '3'))
      ++mark;
    WriteText(text, static_cast<size_t>(mark - text));
    if (mark == end) break;
    WriteText(mark[2] == '1' ? library : mark[2] == '2' ? signalName : routine);
    text = mark + 3;
  }
  WriteText("\n", 1);
}

void OnFault(int signal, siginfo_t* info, void*) {
  size_t k = 0;
  while (k + 1 < HandledSignals.size() && HandledSignals[k].signal != signal) ++k;
  const char* library = RunningLibrary;
  // Without a running library the fault came from elsewhere, and it is passed on unreported.
  if (library) WriteReport(library, HandledSignals[k].name, RunningRoutine);
  // Must precede the return and the raise, or the signal would come back to this handler.
  sigaction(signal, &EarlierHandlers[k], nullptr);
  // A fault of the processor happens again when the handler returns, now in
  // the earlier handler's hands with its true address; a sent signal is sent
  // again.
  if (info && info->si_code > 0 && signal != SIGABRT) return;
  // The signal is blocked while its handler runs, so it is delivered on return.
  raise(signal);
}

}  // namespace

void InstallRoutineFaultHandlers(const std::string& report) {
  // Later calls are ignored, their report text included; a second pass would save OnFault as its
  // own earlier handler.
  if (Installed) return;
  Installed = true;
  ReportText = report;
  stack_t current{};
  // An existing alternate stack is kept. The setting belongs to the calling thread alone; a
  // handler needs such a stack when the normal one has overflowed.
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    AlternateStack.assign(AlternateStackBytes, 0);
    stack_t ours{};
    ours.ss_sp = AlternateStack.data();
    ours.ss_size = AlternateStack.size();
    sigaltstack(&ours, nullptr);
  }
  for (size_t k = 0; k < HandledSignals.size(); ++k) {
    struct sigaction action {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(HandledSignals[k].signal, &action, &EarlierHandlers[k]);
  }
}

// The names are not copied and must outlive the scope. The library is set last because the handler
// tests it first: once it is seen, the routine is already in place.
RoutineFaultScope::RoutineFaultScope(const char* library, const char* routine)
    : outerLibrary_(RunningLibrary), outerRoutine_(RunningRoutine) {
  RunningRoutine = routine;
  RunningLibrary = library;
}

RoutineFaultScope::~RoutineFaultScope() {
  RunningLibrary = outerLibrary_;
  RunningRoutine = outerRoutine_;
}

}  // namespace zol
