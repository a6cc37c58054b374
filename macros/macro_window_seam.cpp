/*
 * Connects the macro runner, the search and the Macro window's buttons without any of them holding
 * a pointer to a window. MacroWindow() hands out the window installed through SetMacroWindow, or
 * else modelSeam, which looks up the open window's model afresh on each call and so copes with the
 * window coming and going. Two link objects are registered during static initialization: one sends
 * searches on to MacroWindow(), the other starts and stops macro runs through the shared run
 * flags.
 */
#include "macros/macro_window_seam.h"

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "macros/macro_run_state.h"
#include "macros/macro_runner.h"
#include "windows/macro/macro_run_link.h"
#include "windows/macro/macro_window_model.h"
#include "windows/macro_window_link.h"

namespace zol {

namespace {
MacroWindowSeam* OpenMacroWindow = nullptr;
void ResetMacroWindow() { OpenMacroWindow = nullptr; }
ZOL_RESET_HOOK(ResetMacroWindow)

// The runner and the file commands reach the open Macro window's model;
// without one there are no lines and nothing happens.
class ModelSeam : public MacroWindowSeam {
 public:
  std::vector<std::string> Lines() override {
    MacroWindowModel* model = OpenMacroWindowModel();
    return model ? model->Lines() : std::vector<std::string>{};
  }
  std::int32_t LineCount() override {
    MacroWindowModel* model = OpenMacroWindowModel();
    return model ? model->LineCount() : 0;
  }
  void SelectLine(std::int32_t index) override {
    if (MacroWindowModel* model = OpenMacroWindowModel()) model->SelectLine(index);
  }
  void Create() override {
    if (!OpenMacroWindowModel()) MacroWindowMakerSlot().Create();
  }
  void LoadMacroFile(const std::string& fileName) override {
    if (MacroWindowModel* model = OpenMacroWindowModel()) model->LoadMacroFile(fileName);
  }
  // The target is the global MacroFileName, not the name last passed to LoadMacroFile.
  void SaveMacroFile() override {
    if (MacroWindowModel* model = OpenMacroWindowModel()) model->SaveTo(MacroFileName);
  }
  void Free() override { MacroWindowMakerSlot().Free(); }
  // The next search starts one character past the selection's start.
  void CaretOneOn() override { pastSelection_ = true; }
  // The step asked for by CaretOneOn lasts for one search: it is merged into the options and
  // cleared, even when no model is open to search.
  bool Find(const std::string& text, SearchOptions options) override {
    options.pastSelection = options.pastSelection || pastSelection_;
    pastSelection_ = false;
    MacroWindowModel* model = OpenMacroWindowModel();
    return model && model->Find(text, options);
  }

 private:
  bool pastSelection_ = false;
};
ModelSeam modelSeam;

// The windows' search reaches the Macro window through their slot.
class SearchLink : public MacroWindowLink {
 public:
  void CaretOneOn() override { MacroWindow().CaretOneOn(); }
  bool Find(const std::string& text, SearchOptions options) override {
    return MacroWindow().Find(text, options);
  }
};
SearchLink searchLink;
// The comma expression makes the registration run during static initialization; the constant
// itself is there just to hold the call.
[[maybe_unused]] const bool searchLinked = (SetMacroWindowLink(&searchLink), true);

// Play, Stop and their state for the Macro window's buttons.
class RunLink : public MacroRunLink {
 public:
  // MacroWindowRun is true while RunMacro runs, and QUIT, SAVE and the plot commands behave
  // differently under it. Afterwards recording is switched on again if the window's model still
  // exists.
  void Play() override {
    MacroStopRequested = false;
    MacroRecording = false;
    MacroWindowRun = true;
    AssignedMacroVariables.clear();
    for (std::int32_t n = 1; n <= MainBlock->NVars; ++n) MainBlock->Variable[n]->InUse = 0;
    // The log goes beside the macro file.
    if (!FolderPart(MacroFileName).empty()) CurrentFolder = FolderPart(MacroFileName);
    RunMacro("MACROWINDOW");
    MacroWindowRun = false;
    MacroRecording = OpenMacroWindowModel() != nullptr;
  }
  void SetStopRequested(bool down) override { MacroStopRequested = down; }
  bool StopRequested() override { return MacroStopRequested; }
};
RunLink runLink;
[[maybe_unused]] const bool runLinked = (SetMacroRunner(&runLink), true);
}  // namespace

MacroWindowSeam& MacroWindow() {
  if (OpenMacroWindow) return *OpenMacroWindow;
  return modelSeam;
}

void SetMacroWindow(MacroWindowSeam* window) { OpenMacroWindow = window; }

}  // namespace zol
