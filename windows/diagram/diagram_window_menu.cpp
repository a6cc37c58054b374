/*
 * Builds the entries for the diagram windows and carries out the commands that show them or switch
 * their mode. The list comes from a depth-first walk over the hot areas, which uses their
 * MenuItemSet flags as marks. An entry's tag later leads back to its window through the model, and
 * the commands first look at the model's front window to choose between switching the mode and
 * showing a window.
 */
#include "windows/diagram/diagram_window_menu.h"

#include "compiler/compile_driver.h"
#include "core/macro_recording.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_shell.h"

namespace zol {

namespace {

// Adds the hot areas of window windowNo, each followed by those of its own
// child window.
void WalkHotAreas(std::int32_t windowNo, int depth, std::vector<DiagramMenuEntry>& items) {
  for (std::size_t k = 0; k < Diagram.HotAreaList.size(); ++k) {
    HotAreaRec& area = *Diagram.HotAreaList[k];
    if (area.MenuItemSet || area.inWindowNo != windowNo) continue;
    items.push_back({std::string(4 * static_cast<std::size_t>(depth), ' ') + area.Name,
                     static_cast<std::int32_t>(k + 1)});
    // Marked before the descent, so that child windows leading back to each other cannot make the
    // recursion endless.
    area.MenuItemSet = true;
    WalkHotAreas(area.theForm->DiagramWindowNo, depth + 1, items);
  }
}

// Compiles (when asked) without losing the solution's state, empties the
// Equations editor's undo buffer and shows the main window in front.
void ShowMainDiagramWindow(bool compile) {
  // Kept before the compile and put back after the undo restart, so that neither step leaves the
  // flag changed.
  const bool solved = SolveSucceeded;
  if (compile) CompileIfChanged(false);
  DiagramShells().Get().RestartEquationsUndo();
  SolveSucceeded = solved;
  TheDiagramModel().Show(TheDiagramModel().MainWindow(), true);
}

}  // namespace

std::vector<DiagramMenuEntry> DiagramWindowSubItems() {
  std::vector<DiagramMenuEntry> items;
  if (Diagram.HotAreaList.empty()) return items;
  items.push_back({"Main Diagram Window", 0});
  // Clears the marks of the last build, then marks beforehand each area whose window an earlier
  // area opens: if areas 1 and 3 share one, only 1 is listed.
  for (std::size_t k = 0; k < Diagram.HotAreaList.size(); ++k) {
    HotAreaRec& area = *Diagram.HotAreaList[k];
    area.MenuItemSet = false;
    for (std::size_t earlier = 0; earlier < k; ++earlier)
      if (Diagram.HotAreaList[earlier]->theForm == area.theForm) area.MenuItemSet = true;
  }
  WalkHotAreas(0, 1, items);
  return items;
}

void ShowDiagramWindow(std::int32_t tag) {
  DiagramModel& model = TheDiagramModel();
  DiagramWindowState* window = model.Window(tag);
  if (window == nullptr) return;
  if (model.FrontWindow == window && window->Visible) {
    model.HideorShowToolBar(*window);
    return;
  }
  model.Show(*window, true);
  // The main window, tag 0, comes up here without a recorded line.
  if (tag > 0) MacroMemoAdd("ShowWindow Diagram '" + window->Record->Caption + "'");
}

void DiagramWindowItem() {
  if (!Diagram.HotAreaList.empty()) return;
  DiagramModel& model = TheDiagramModel();
  DiagramWindowState& main = model.MainWindow();
  if (model.FrontWindow == &main && main.Visible) {
    if (!DistributableMode) model.HideorShowToolBar(main);
    return;
  }
  MacroMemoAdd("ShowWindow Diagram");
  // A refusal returns after the macro line is recorded but before any compile.
  if (model.FrontWindow != nullptr && !model.UnloadHide()) return;
  ShowMainDiagramWindow(!SolutionCommandEnabled());
}

void ShowDiagramToolBar() {
  DiagramModel& model = TheDiagramModel();
  DiagramWindowState* front = model.FrontWindow;
  if (front == nullptr || !front->Visible) {
    front = &model.MainWindow();
    model.Show(*front, true);
  }
  // A main window just shown is switched too, so the command never merely shows it.
  model.HideorShowToolBar(*front);
}

void DiagramWindowButton() {
  DiagramModel& model = TheDiagramModel();
  if (DiagramWindowState* front = model.FrontWindow; front != nullptr && front->Visible) {
    if (!DistributableMode) model.HideorShowToolBar(*front);
    return;
  }
  ShowMainDiagramWindow(true);
}

}  // namespace zol
