// The switches of the windowed program's command line and what they set:
// batch solving, a hidden run, no splash screen, a macro file, the model
// number of a distributable program and the model file to open first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/program_flags.h"  // MacroFileName, DistributableFileIndex

namespace zol {

// 0 none, 1 "/SOLVE" (solve and exit), 2 "/SOLVETABLE" (solve the
// Parametric table and exit).
extern std::uint8_t BatchMode;
// The About box may show while the user libraries load; "/NOSPLASH" clears it.
extern bool SplashAllowed;
// The model file to open at start, and its folder once it is opened.
extern std::string CommandLineFile;
extern std::string CommandLineFolder;
// A preferences file (".PRF") named on the command line: it is read after
// the start-up preferences, before the first model opens.
extern std::string CommandLinePreferences;

// Reads the parameters into the settings above, HiddenRun and MacroRunning.
// A preferences file is no part of the model's name.
// File names keep the case they were typed in; switches are compared
// upper-cased.
void ParseCommandLine(const std::vector<std::string>& args);

// The parameter names a preferences file (extension ".PRF", any case).
bool IsPreferencesFile(const std::string& name);

// The model number of a "/n" parameter (1 when none counts).
std::int16_t GetDistributableFileIndex(const std::vector<std::string>& args);

// A parameter holds the option "/MULT" in any case: the multiple-copy check
// is skipped.  A model such as /home/me/multiphase.zol is no option.
bool SkipsMultipleCopyCheck(const std::vector<std::string>& args);

// "/SAVEPLOT PLOT FILE": plot PLOT (its number or caption) of the model
// written as the picture FILE's extension asks for, without a display.
struct SavePlotRequest {
  std::string Plot;
  std::string File;
  // Both arguments were given; otherwise the usage line is printed.
  bool Complete = false;
};
// Takes "/SAVEPLOT" (any case) and its two arguments out of args.
std::optional<SavePlotRequest> TakeSavePlotRequest(std::vector<std::string>& args);
bool AsksToSavePlot(const std::vector<std::string>& args);

// "/FORMATTED FILE": the Formatted Equations view of the compiled model
// written as the picture FILE's extension asks for.  Takes the switch and
// its argument out of args; an empty name when the argument is missing.
std::optional<std::string> TakeFormattedRequest(std::vector<std::string>& args);
bool AsksForFormattedPicture(const std::vector<std::string>& args);

// A switch NAME (upper case) followed by a file name, taken out of args;
// an empty name when the argument is missing.
std::optional<std::string> TakeFileSwitch(std::vector<std::string>& args, const std::string& name);

// "/SAVEDIAGRAM FILE": the model solved as "/SOLVE" solves it, then the
// main Diagram window written as the picture FILE's extension asks for.
std::optional<std::string> TakeSaveDiagramRequest(std::vector<std::string>& args);
bool AsksForDiagramPicture(const std::vector<std::string>& args);

}  // namespace zol
