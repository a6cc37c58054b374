/*
 * Runs the program either as an automation server without a window or as a client that sends one
 * request. Serve starts the headless program, listens on the socket and stays in Qt's event loop
 * until a quit request or SIGTERM. Send connects to the same socket place and turns the reply into
 * an exit code.
 */
#include "app/qt/automation_command_line.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdio>

#include "app/command_line.h"
#include "core/error_state.h"
#include "core/headless_user_interface.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "macros/automation_requests.h"
#include "platform/codepage.h"
#include "app/qt/automation_server.h"

namespace zol {

namespace {

// The signal handler only sets this flag, since very little may be called inside one; the timer in
// Serve polls it and leaves the event loop from ordinary code.
std::atomic<bool> TerminateRequested{false};
constexpr int TerminatePollMs = 100;

extern "C" void OnTerminate(int) { TerminateRequested = true; }

void PrintError(int number, const std::string& argument) {
  SetErrorArg(1, argument);
  std::fprintf(stderr, "%s\n", Cp1252ToUtf8(GetMessageText(number)).c_str());
}

int Serve(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  // QCoreApplication adopts the environment's locale on Unix, so the numeric category goes back to
  // "C" after it is built, and numbers keep their decimal point.
  std::setlocale(LC_NUMERIC, "C");
  StartHeadlessProgram();
  HeadlessUserInterface ui;
  SetUserInterface(&ui);
  HiddenRun = true;
  // Caught before the socket exists: a client may stop the server at once.
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigaction(SIGTERM, &action, nullptr);
  AutomationServer server([&application] { application.quit(); });
  std::string error;
  const AutomationSocketPlace place = AutomationSocketPath();
  const ListenOutcome outcome = server.Listen(place, error);
  int exitCode = 0;
  if (outcome == ListenOutcome::AnotherServes) {
    PrintError(ErrAnotherAutomationServer, Utf8ToCp1252(place.path));
    exitCode = 1;
  } else if (outcome == ListenOutcome::Refused) {
    std::fprintf(stderr, "%s\n", Cp1252ToUtf8(error).c_str());
    exitCode = 1;
  } else {
    QTimer terminate;
    QObject::connect(&terminate, &QTimer::timeout, &application, [&application] {
      if (TerminateRequested) application.quit();
    });
    terminate.start(TerminatePollMs);
    application.exec();
  }
  // ui is a local object, so the global pointer is cleared before it goes.
  SetUserInterface(nullptr);
  return exitCode;
}

int Send(int argc, char** argv, const std::string& request) {
  QCoreApplication application(argc, argv);
  const AutomationSocketPlace place = AutomationSocketPath();
  std::string reply;
  if (!SendAutomationRequest(place.path, request, reply)) {
    PrintError(ErrNoAutomationServer, Utf8ToCp1252(place.path));
    return 2;
  }
  if (!reply.empty()) std::printf("%s\n", reply.c_str());
  return reply.empty() || reply == CalcsDoneReply ? 0 : 1;
}

}  // namespace

int RunAutomationCommandLine(int argc, char** argv, const std::vector<std::string>& args) {
  // args must hold at least the switch; anything but /SERVE is handled as a send.
  if (UpperCase(args[0]) == "/SERVE") return Serve(argc, argv);
  std::string request;
  // The switch itself is skipped: "/SEND", "A", "B" gives "A B".
  for (std::size_t n = 1; n < args.size(); ++n) request += (n > 1 ? " " : "") + args[n];
  return Send(argc, argv, request);
}

}  // namespace zol
