// The Unit Conversion Information dialog's model (TConvertInfoDlg): the
// units table by dimension group, and the conversion factor between two
// units of a group in both directions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// The group shown last, shown again at the next opening.
extern std::int32_t LastConvertDimension;

class ConvertInfoForm {
 public:
  static constexpr int HelpContext = 182;
  static constexpr const char* Caption = "Unit Conversion Information";
  static constexpr const char* SelectTwoText =
      "Select 2 items from the list on the right to obtain conversion factor";

  // The opening; false (message 666 shown) when the units table is empty and
  // the dialog closes at once.
  bool FormActivate();

  std::vector<std::string> DimensionBox;  // the group names, sorted
  int DimensionIndex = -1;
  std::string Dimension;
  std::string DLabel;  // the dimensions of the group shown
  std::vector<std::string> UnitsBox;
  std::vector<bool> UnitSelected;
  int UnitsCurrent = -1;
  std::string ConvValue, ConInvValue;
  bool CopyEnabled = false;

  // A click on a group line.
  void DimensionBoxClick(int index);
  // A click on a unit line: the line's selection toggles, and at most the
  // two lines clicked last stay selected.
  void UnitsBoxClick(int index);
  // Copy: the current unit line to the clipboard; the dialog closes with OK.
  void CopyBtnClick();

  int SelectedCount() const;

 private:
  void FillUnits(const std::string& group);
  void AppendDerived(const std::string& group, const std::string& suffix);
  int sel1_ = -1, sel2_ = -1, sel3_ = -1;
};

}  // namespace zol
