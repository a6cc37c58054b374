/*
 * Carries out the button presses of the Find and Replace dialogs on a target window. Each press
 * stores the controls in the dialog's model, sends the caret to the top if the search starts
 * there, and then calls the target's Find or Replace. IsFirstFind is set by Activate and TopOfFile
 * and cleared after an action; only while it is set does the user's choice of start count, and
 * later actions go on from the caret.
 */
#include "windows/dialogs/find_replace/find_replace.h"

#include "core/global_reset.h"
#include "core/windows/window_slots.h"
#include "windows/macro_window_link.h"

namespace zol {

std::string FindText;
std::string ReplaceText;

namespace {

FindDialogModel findDialog;
ReplaceDialogModel replaceDialog;

void ResetFindReplace() {
  FindText.clear();
  ReplaceText.clear();
  // The models are assigned in place, so references handed out by FindDialog and ReplaceDialog
  // stay valid over a reset.
  findDialog = {};
  replaceDialog = {};
}
ZOL_RESET_HOOK(ResetFindReplace)

// The Macro window as a search target.
class MacroTarget : public WindowModel {
 public:
  void CaretOneOn() override { MacroLink().CaretOneOn(); }
  bool Find(const std::string& text, SearchOptions options) override {
    return MacroLink().Find(text, options);
  }
};

// Works on a copy, so the flag does not get into the stored RTOptions.
SearchOptions PastSelection(SearchOptions options) {
  options.pastSelection = true;
  return options;
}

}  // namespace

FindDialogModel& FindDialog() { return findDialog; }
ReplaceDialogModel& ReplaceDialog() { return replaceDialog; }

WindowModel& FindTarget(int windowTag) {
  // Static, because the caller receives a reference that must outlive this call.
  static WindowModel none;
  static MacroTarget macro;
  if (windowTag == FindInMacro) return macro;
  WindowModel* window = nullptr;
  if (windowTag == FindInEquations) window = WindowTable[EquationsWindowSlot];
  if (windowTag == FindInResiduals) window = WindowTable[ResidualsWindowSlot];
  return window ? *window : none;
}

FindDialogShown FindDialogModel::Activate() {
  IsFirstFind = true;
  FindDialogShown shown;
  shown.findText = FindText;
  shown.cursorPosition = StartatCursor;
  shown.options = RTOptions;
  // Changes just the copy to be shown; RTOptions takes the value over when FindNext reads the
  // controls.
  if (WindowTag == FindInResiduals) shown.options.wholeWord = true;
  if (WindowTag == FindInMacro) shown.wholeWordShown = shown.startGroupShown = false;
  return shown;
}

bool FindDialogModel::FindNext(const FindDialogInput& input) {
  RTOptions = input.options;
  // The Residuals window is searched from the top at first.
  if (!IsFirstFind)
    StartatCursor = true;
  else
    StartatCursor = WindowTag != FindInResiduals && input.cursorPosition;
  // In the Residuals window the first press gives StartatCursor false and moves the caret to the
  // top, and the second gives true and leaves the caret where it is.
  WindowModel& target = FindTarget(WindowTag);
  if (!StartatCursor) target.CaretToTop();
  FindText = input.findText;
  const bool found = target.Find(FindText, StartatCursor ? PastSelection(RTOptions) : RTOptions);
  IsFirstFind = false;
  return found;
}

FindDialogShown ReplaceDialogModel::Activate() {
  IsFirstFind = true;
  FindDialogShown shown;
  shown.findText = FindText;
  shown.cursorPosition = StartatCursor;
  shown.options = RTOptions;
  return shown;
}

// Leaves IsFirstFind as it is, so each caller clears it once its action is done.
WindowModel& ReplaceDialogModel::Read(const FindDialogInput& input,
                                      const std::string& replaceText) {
  RTOptions = input.options;
  StartatCursor = IsFirstFind ? input.cursorPosition : true;
  WindowModel& target = FindTarget(FindInEquations);
  if (!StartatCursor) target.CaretToTop();
  FindText = input.findText;
  ReplaceText = replaceText;
  return target;
}

bool ReplaceDialogModel::FindNext(const FindDialogInput& input, const std::string& replaceText) {
  const bool first = IsFirstFind;
  WindowModel& target = Read(input, replaceText);
  // The first search keeps the options as given even from the cursor, unlike the Find dialog,
  // which then sets pastSelection too.
  const bool found = target.Find(FindText, first ? RTOptions : PastSelection(RTOptions));
  IsFirstFind = false;
  return found;
}

void ReplaceDialogModel::ReplaceOne(const FindDialogInput& input, const std::string& replaceText) {
  DoAll = false;
  Read(input, replaceText).Replace(FindText, ReplaceText, RTOptions, false);
  IsFirstFind = false;
}

void ReplaceDialogModel::ReplaceAll(const FindDialogInput& input, const std::string& replaceText) {
  DoAll = true;
  Read(input, replaceText).Replace(FindText, ReplaceText, RTOptions, true);
  IsFirstFind = false;
}

}  // namespace zol
