// The Find and Replace dialogs without their views: the text searched for
// (shared by both), each dialog's options, and what a button press asks of
// the target window.  Both are made once and keep their state for the
// program's run.
#pragma once

#include <string>

#include "core/windows/window_edit.h"

namespace zol {

class WindowModel;

// The Find dialog's targets, by window number.
inline constexpr int FindInEquations = 1;
inline constexpr int FindInResiduals = 3;
inline constexpr int FindInMacro = 99;

// The text searched for, shared by the two dialogs, and the replacement.
extern std::string FindText;
extern std::string ReplaceText;

// What a dialog shows as it opens.
struct FindDialogShown {
  std::string findText;
  bool cursorPosition = true;  // "Cursor position" chosen, else "Top of file"
  SearchOptions options;
  // The Macro window has no whole-word search and no start choice.
  bool wholeWordShown = true, startGroupShown = true;
};

// The controls as the user left them when a button is pressed.
struct FindDialogInput {
  std::string findText;
  SearchOptions options;
  bool cursorPosition = true;
};

class FindDialogModel {
 public:
  // The target window: 1 Equations, 3 Residuals, 99 Macro.
  int WindowTag = FindInEquations;
  bool IsFirstFind = true;
  SearchOptions RTOptions;
  bool StartatCursor = true;

  FindDialogShown Activate();
  void TopOfFile() { IsFirstFind = true; }
  // "Find Next": searches the target from the caret or the top; false when
  // nothing was found (the window played its sound).
  bool FindNext(const FindDialogInput& input);
};

class ReplaceDialogModel {
 public:
  bool IsFirstFind = true;
  // The last action replaced all.
  bool DoAll = false;
  SearchOptions RTOptions;
  bool StartatCursor = true;

  FindDialogShown Activate();
  void TopOfFile() { IsFirstFind = true; }
  // The buttons, on the Equations window.
  bool FindNext(const FindDialogInput& input, const std::string& replaceText);
  void ReplaceOne(const FindDialogInput& input, const std::string& replaceText);
  void ReplaceAll(const FindDialogInput& input, const std::string& replaceText);

 private:
  // Reads the controls before each action; the caret goes to the top when
  // the first action starts there.
  WindowModel& Read(const FindDialogInput& input, const std::string& replaceText);
};

// The two dialogs of the program's run.
FindDialogModel& FindDialog();
ReplaceDialogModel& ReplaceDialog();

// The target of a window number (the stand-in that finds nothing when the
// window is not open).
WindowModel& FindTarget(int windowTag);

}  // namespace zol
