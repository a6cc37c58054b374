// The table column format dialog's model (TFormatTableDlg): style, digits,
// background colour, width, header units and title, position and deletion
// of a column (or of several selected columns), with the column's
// statistics.  The table window fills FormatTableFields and applies them
// after OK (doFormat); the model keeps its controls' states and texts.
#pragma once

#include <cstdint>
#include <string>

#include "tables/table_back_colors.h"
#include "windows/tables/table_formats.h"

namespace zol {

// The five statistics boxes of a column.
struct ColumnStatistics {
  std::string Sum, Average, StdDev, Minimum, Maximum;
};

// The statistics of column colNo of the table shown in the window: empty
// when the window is missing, the column is not found or holds strings.
// The time style shows in fixed decimal with 3 digits.
ColumnStatistics SetStatistics(const TableForm* table, std::int32_t colNo, DecForm form);

class FormatTableForm {
 public:
  static constexpr int HelpContext = 171;
  static constexpr int MinWidth = 20, MaxWidth = 240;
  static constexpr Extended ExampleValue = 987.654321L;
  static constexpr const char* HiddenNote[3] = {"A hidden column can be restored by changing the ",
                                                "Display setting in Variable Info command with ",
                                                "Show Array Variables unchecked."};
  // The style menu in its order (Hidden only in the Arrays window).
  static constexpr DisplayStyle StyleItems[7] = {Auto,     FixedDecimal, FloatDecimal, EngDecimal,
                                                 TimeForm, StrVar,       NoShow};

  // The opening over the window's fields (table: the window of kind TN, or
  // none).
  FormatTableForm(FormatTableFields& fields, TableForm* table);

  FormatTableFields& F;
  std::string Caption;
  bool SeveralColumns = false;  // only the format group shows
  bool TitleEnabled = false;    // Lookup tables; the title edit then has the focus
  bool DeleteVisible = false;
  bool HiddenOffered = false;  // the "Hidden" style item (Arrays window)
  std::string Units, Title;    // the header edits
  std::int32_t Position = 1;   // the position control
  std::int32_t Width = 0;      // the width control
  ColumnStatistics Statistics;

  // After each style or digit change: the example and the statistics.
  void ShowExample();
  std::string GroupCaption() const;
  std::string StyleText() const;
  std::string DigitText() const;
  bool NoteVisible() const { return F.Form.Style == NoShow; }
  bool DigitsEnabled() const { return F.Form.Style != Auto && F.Form.Style != StrVar; }
  bool StyleBoxEnabled() const;
  bool StringItemEnabled() const;
  int CheckedStyleItem() const;  // -1: none (Hidden carries no check)
  bool DigitBoxOpensTimeMenu() const { return F.Form.Style == TimeForm; }

  void StyleMenuClick(DisplayStyle style);
  void DigitMenuClick(int digits);

  // The position control: the buttons and typed text, held to 1 and the
  // last column.
  void SpinUp();
  void SpinDown();
  void ColEditChange(const std::string& text);
  std::int32_t LastColumn() const;

  // OK: false keeps the dialog open (the 578 question answered Yes).
  bool OKBtnClick();
  // Delete: the table's undo copy; the dialog closes with FormatDialogDelete.
  void DeleteBtnClick();

 private:
  bool ColumnHoldsStrings() const;
  TableForm* table_;
};

}  // namespace zol
