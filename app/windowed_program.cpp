#include "app/windowed_program.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "app/command_line_switches.h"
#include "app/macro_command_line.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/types.h"
#include "platform/codepage.h"

namespace zol {

bool IsAutomationCommandLine(const std::vector<std::string>& args) {
  return !args.empty() && (UpperCase(args[0]) == "/SERVE" || UpperCase(args[0]) == "/SEND");
}

namespace {

bool ReportsDocument(const std::vector<std::string>& args) {
  bool report = false, document = false;
  for (const std::string& arg : args) {
    const std::string upper = UpperCase(arg);
    report = report || upper == "/LATEX" || upper == "/PDF";
    document = document || upper.ends_with(".ZOL") || upper.ends_with(".ZOZ");
  }
  return report && document;
}

}  // namespace

bool NeedsWindowedProgram(const std::vector<std::string>& args) {
  if (IsAutomationCommandLine(args) || !RunsHeadless(args) || PrintsToPdf(args)) return true;
  // Pictures of plots are drawn by the windowed program's picture writer:
  // /SAVEPLOT, and the report of a document, which may hold plots.
  if (AsksToSavePlot(args) || ReportsDocument(args)) return true;
  // The formatted view is drawn by the windowed program's writer too.
  if (AsksForFormattedPicture(args)) return true;
  // So is the Diagram window's picture.
  if (AsksForDiagramPicture(args)) return true;
  // A macro that prints goes to the system's printer when one is installed.
  const std::string macro = MacroFileArgument(args);
  return !macro.empty() && (MacroFilePrints(macro) || MacroFileSavesPlots(macro));
}

int StartWindowedProgram(int argc, char** argv) {
  const std::string program =
      (std::filesystem::path(RunningProgramFile()).parent_path() / WindowedProgramName).string();
  // Bound at once: a module that does not fit this zol is reported here, not
  // when one of its calls is first made in the middle of a session.
  void* module = ::dlopen(program.c_str(), RTLD_NOW);
  const auto entry =
      module ? reinterpret_cast<decltype(&ZolWindowedMain)>(::dlsym(module, WindowedProgramEntry))
             : nullptr;
  if (entry) return entry(argc, argv);
  const char* reason = ::dlerror();
  SetErrorArg(1, program);
  SetErrorArg(2, reason ? reason : WindowedProgramEntry);
  std::fprintf(stderr, "%s\n", Cp1252ToUtf8(GetMessageText(ErrWindowedProgramMissing)).c_str());
  return 1;
}

}  // namespace zol
