// The print selection: the check list that chooses which items of a window
// (Solution tabs, tables, plots, diagram windows) are printed or reported.
// The Print dialog and the LaTeX report dialog open it on one window; it
// reads the items' flags as it opens and writes them back on OK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// The modes are the window numbers of the items' windows.
enum PrintSelectMode : int {
  SelectSolutionTabs = 2,
  SelectParametricTables = 4,
  SelectLookupTables = 6,
  SelectDiagramWindows = 7,
  SelectArraysTables = 8,
  SelectPlots = 9,
  SelectIntegralTables = 10,
};

// The box state the selection gives its caller.
enum PrintBoxState : int { BoxUnchecked = 0, BoxChecked = 1, BoxGrey = 2 };

// The state of n chosen items out of count: none, all or some.
PrintBoxState StateByCount(int n, int count);

class PrintSelection {
 public:
  // Fills the list from the items' flags.  The flags are written only on
  // OK, so Cancel needs no copy of them; the tables' and plots'
  // HoldPrintSelected keeps the last LaTeX report's choice untouched.
  explicit PrintSelection(int windowID);

  int WindowID;
  std::string Caption;
  int HelpTopic = 0;  // 174 for the Lookup tables, none for the others
  std::vector<std::string> Items;
  std::vector<bool> Checked;
  // Items chosen when the list opened.
  int HoldNSelected = 0;
  // The result: unchecked, checked or grey.
  PrintBoxState cbState = BoxUnchecked;

  // A click on an item's row.
  void Toggle(std::size_t item);
  // OK writes the checks back into the flags.
  void Ok();
  // All and None check or uncheck every item, then act as OK.
  void All();
  void None();
  // The flags stay as they were when the list opened.
  void Cancel();

 private:
  void WriteBack();
};

// The dialog's size at 96 pixels per inch, and the list's margins inside it.
inline constexpr int PrintSelectWidth = 508;
inline constexpr int PrintSelectHeight = 174;
inline constexpr int PrintSelectListWidthMargin = 20;
inline constexpr int PrintSelectListHeightMargin = 67;

}  // namespace zol
