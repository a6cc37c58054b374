// The Constants dialog (TConstantDlg) without its widgets: a grid of the
// named constants with their values and units in the current unit system.
// The user pastes a name into the Equations window, sorts by any column,
// adds constants (through NewConstantForm) and stores the list in
// "Constants.txt".  Done puts back the list as it was at the opening.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "info/constants.h"

namespace zol {

// The dialog's size and its first three column widths, kept for the
// program run from one closing to the next opening.
struct ConstantsDialogGeometry {
  bool firstOpening = true;
  int width = 0;
  int height = 0;
  std::array<int, 3> columnWidths{};
};
extern ConstantsDialogGeometry ConstantsGeometry;

class ConstantsForm {
 public:
  static constexpr const char* Caption = "Constants";
  static constexpr int HelpContext = 306;
  static constexpr int ColumnCount = 4;
  static constexpr int MinWidth = 350, MinHeight = 200;
  static constexpr std::array<int, 3> DesignColumnWidths{100, 280, 95};
  static constexpr const char* Headers[ColumnCount] = {"Name", "Description", "Value", "Units"};

  // Takes the backup and marks every constant unchanged.
  ConstantsForm();

  // The constants and the header row.
  int RowCount() const { return static_cast<int>(ConstantsList.size()) + 1; }
  // The text drawn in a cell; row 0 is the header.
  std::string CellText(int col, int row) const;

  // A press on the header of col sorts the list by it; the same column
  // twice turns the order round.
  void HeaderClick(int col);

  // Paste: the name of the constant in the grid row goes to the Equations
  // window's caret and the list is kept.
  void PasteClick(int row);
  // Add: the new constant joins the list and becomes the selected row.
  void AddConstant(const ConstantRec& constant);
  // Store: writes "Constants.txt" and keeps the list; false when the file
  // could not be written (the error was shown).
  bool StoreClick();
  // Done or Cancel: the list as it was at the opening.
  void DoneClick();
  // The window closed through its frame: the list stays as it is.
  void FrameClose();

  bool PasteVisible = true;
  bool StoreVisible = false;
  bool AddEnabled = true;
  bool StoreEnabled = true;
  std::string DoneCaption = "Done";
  int SelectedRow = 1;
  int LastHeaderClick = 1;

 private:
  // The compiled equations refer to constants by list position: a list kept
  // in another order or with more constants must be compiled again.
  void KeepList();

  std::vector<ConstantRec> backup_;
  bool reordered_ = false;
};

}  // namespace zol
