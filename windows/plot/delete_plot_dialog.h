// The model of the "Delete Plot Window" dialog (TDeletePlotDlg): the plots
// listed by their tab captions, several of which may be chosen, and Delete,
// which removes the chosen plots with the Diagram buttons that showed them
// and records the macro lines that repeat it.
#pragma once

#include <string>
#include <vector>

#include "windows/pending_dialogs.h"

namespace zol {

class DeletePlotDialog {
 public:
  static constexpr int HelpTopic = 70;

  // One item a plot, in tab order: " " and the tab's caption.
  std::vector<std::string> Items;
  std::vector<bool> Selected;
  int ItemIndex = -1;  // the current item

  void FormActivate();
  // A click on item i toggles its selection.
  void ToggleItem(int i);
  // Deletes the chosen plots, last first; the first tab is shown after, or
  // the Plot window closes when none is left.
  void DeleteClick();
};

// The Plots menu's "Delete Plot Window" reaches the dialog through the
// opener that the Plot window's view registers (nullptr: none again).
void RegisterDeletePlotOpener(DialogOpener* opener);

}  // namespace zol
