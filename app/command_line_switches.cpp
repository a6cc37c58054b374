/*
 * Turns the parameter list into global settings and into requests that carry arguments.
 * ParseCommandLine judges each parameter by itself and writes the globals; the Take functions cut
 * one switch and its arguments out of the caller's list, and the Asks functions run them on a
 * copy. ParseCommandLine does not know the switches that Take handles and would read "/SAVEPLOT"
 * as a model name, so those have to be taken out first.
 */
#include "app/command_line_switches.h"

#include <cctype>

#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/slash_options.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

std::uint8_t BatchMode = 0;
bool SplashAllowed = true;
std::string CommandLineFile;
std::string CommandLineFolder;
std::string CommandLinePreferences;

// ParseCommandLine sets SplashAllowed afresh, but a BatchMode or CommandLinePreferences from an
// earlier parse stays until this hook runs.
static void ResetCommandLineSwitches() {
  BatchMode = 0;
  SplashAllowed = true;
  CommandLineFile.clear();
  CommandLineFolder.clear();
  CommandLinePreferences.clear();
}
ZOL_RESET_HOOK(ResetCommandLineSwitches)

namespace {

// The upper-cased extension of a parameter, at most 4 characters with its dot.
std::string UpperParameterExtension(const std::string& upper) {
  // A slash after the last dot means that the dot belongs to a folder: "/A.B/MODEL" has no
  // extension.
  const size_t dot = upper.rfind('.');
  if (dot == std::string::npos || upper.find('/', dot) != std::string::npos) return {};
  return upper.substr(dot, 4);
}

// A short parameter whose second character is a digit: not a file name.
bool IsShortNumberParameter(const std::string& upper) {
  // The size test comes first because it guards upper[1]; the cast is needed because isdigit is
  // undefined for negative char values.
  return upper.size() <= 3 && upper.size() >= 2 &&
         (std::isdigit(static_cast<unsigned char>(upper[1])) || upper[1] == '.');
}

// "/7": the model number of a distributable program.  It counts as a switch,
// so that "m.zol /7" opens "m.zol" rather than a file of both joined.  Without
// the "/" ("a1") it is never a model number, and a file of that name typed
// alone is still opened.
bool IsModelNumber(const std::string& upper) {
  return IsShortNumberParameter(upper) && upper[0] == '/';
}

}  // namespace

bool IsPreferencesFile(const std::string& name) {
  return UpperParameterExtension(UpperCase(name)) == ".PRF";
}

void ParseCommandLine(const std::vector<std::string>& args) {
  SplashAllowed = true;
  bool anySwitch = false;
  for (const std::string& arg : args) {
    const std::string trimmed = TrimBlanks(arg);
    const std::string upper = UpperCase(trimmed);
    if (upper == "/SOLVE") {
      BatchMode = 1;
      HiddenRun = true;
      anySwitch = true;
    } else if (upper == "/SOLVETABLE") {
      BatchMode = 2;
      anySwitch = true;
    } else if (UpperParameterExtension(upper) == ".EMF") {
      MacroRunning = true;
      MacroFileName = trimmed;
    } else if (IsPreferencesFile(upper)) {
      // This does not count as a switch, so a name split at its blanks is still joined when a
      // preferences file stands beside it.
      CommandLinePreferences = trimmed;
    } else if (upper == "/HIDE") {
      HiddenRun = true;
      anySwitch = true;
    } else if (upper == "/NOSPLASH") {
      SplashAllowed = false;
      anySwitch = true;
    } else if (IsShortNumberParameter(upper)) {
      // A bare "a1" sets nothing here; only the joining below can make it the file name.
      if (IsModelNumber(upper)) anySwitch = true;
    } else if (upper == "/MULT" || upper == "/CHECK" || upper == "/VERBOSE" ||
               upper == "/VERSION") {
      // These change no setting here, but they keep the file name found by the loop from being
      // replaced by the joined one.
      anySwitch = true;
    } else {
      // The last such parameter wins, which matters only when a switch is present.
      CommandLineFile = trimmed;
    }
  }
  // With a switch the loop's choice stands. Without one, "my", "model.zol" and "fast.prf" give "my
  // model.zol".
  if (args.empty() || anySwitch) return;
  // An unquoted file name with blanks arrives as several parameters.
  CommandLineFile.clear();
  for (const std::string& arg : args)
    if (!IsPreferencesFile(TrimBlanks(arg)))
      CommandLineFile += (CommandLineFile.empty() ? "" : " ") + arg;
}

std::int16_t GetDistributableFileIndex(const std::vector<std::string>& args) {
  std::string number;
  for (const std::string& arg : args) {
    // The first digit must be 1 to 9, so "/0" and "/home" are passed over.
    if (arg.size() < 2 || arg[0] != '/' || arg[1] < '1' || arg[1] > '9') continue;
    const std::string digits = arg.substr(1, 3);
    size_t end = 1;
    while (end < digits.size() && std::isdigit(static_cast<unsigned char>(digits[end]))) ++end;
    number = digits.substr(0, end);
    // Text after the digits ends the search: "/7a" gives 7 at once, while "/7" followed by "/8"
    // gives 8.
    if (end < digits.size()) break;
  }
  if (number.empty()) return 1;
  // One to three digits are left, so stoi cannot throw and the value fits the result; "/250"
  // exceeds 100 and gives 1.
  const int value = std::stoi(number);
  return static_cast<std::int16_t>(value > 100 ? 1 : value);
}

bool SkipsMultipleCopyCheck(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (FindSlashOption(arg, "MULT") != std::string::npos) return true;
  return false;
}

std::optional<SavePlotRequest> TakeSavePlotRequest(std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (UpperCase(args[i]) != "/SAVEPLOT") continue;
    SavePlotRequest request;
    std::size_t end = i + 1;
    // A switch, not an absolute file name: "/" and a word.
    const auto argument = [&](std::string& into) {
      // "/SOLVE" has no further slash or dot and is a switch; "/tmp/a.png" is an argument.
      const bool isSwitch = end < args.size() && args[end].starts_with("/") &&
                            args[end].find_first_of("/.", 1) == std::string::npos;
      // The position moves only past an argument that is used, so "/SAVEPLOT 2 /SOLVE" leaves File
      // empty and "/SOLVE" in the list.
      if (end < args.size() && !isSwitch) into = args[end++];
    };
    argument(request.Plot);
    argument(request.File);
    request.Complete = !request.Plot.empty() && !request.File.empty();
    // Erasing shifts the elements behind it, so the loop ends here and a second "/SAVEPLOT" would
    // stay in the list.
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(end));
    return request;
  }
  return std::nullopt;
}

bool AsksToSavePlot(const std::vector<std::string>& args) {
  std::vector<std::string> copy = args;
  return TakeSavePlotRequest(copy).has_value();
}

// No value means that the switch is absent, an empty string that its file name is missing. Only
// the parameter is upper-cased, so a name in lower case never matches.
std::optional<std::string> TakeFileSwitch(std::vector<std::string>& args, const std::string& name) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (UpperCase(args[i]) != name) continue;
    std::string file;
    std::size_t end = i + 1;
    if (end < args.size() &&
        !(args[end].starts_with("/") && args[end].find_first_of("/.", 1) == std::string::npos))
      file = args[end++];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(end));
    return file;
  }
  return std::nullopt;
}

std::optional<std::string> TakeFormattedRequest(std::vector<std::string>& args) {
  return TakeFileSwitch(args, "/FORMATTED");
}

bool AsksForFormattedPicture(const std::vector<std::string>& args) {
  std::vector<std::string> copy = args;
  return TakeFormattedRequest(copy).has_value();
}

std::optional<std::string> TakeSaveDiagramRequest(std::vector<std::string>& args) {
  return TakeFileSwitch(args, "/SAVEDIAGRAM");
}

bool AsksForDiagramPicture(const std::vector<std::string>& args) {
  // Taking erases elements, so it works on a copy; the answer is true even when the file name is
  // missing.
  std::vector<std::string> copy = args;
  return TakeSaveDiagramRequest(copy).has_value();
}

}  // namespace zol
