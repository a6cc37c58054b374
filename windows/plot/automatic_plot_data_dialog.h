// The model of the Automatic plot data dialog (THotWirePropDlg, "Modify
// Automatic Plot Data"): the table kind, the table (tab), the rows and the
// X and Y columns that a curve following its table reads.  The caller fills
// the public fields before FormActivate and reads them after OK.
#pragma once

#include <array>
#include <string>

#include "core/dialog_state.h"
#include "core/held_value.h"
#include "core/types.h"
#include "windows/plot/modify_axis_dialog.h"
#include "windows/plot/plot_setup.h"
#include "windows/plot/table_choice.h"

namespace zol {

using PlotDataControl = AxisDialogControl;

// A spin edit: its value and range.
struct RowSpin {
  int Value = 0;
  int MinValue = -99999, MaxValue = 99999;
  bool Enabled = true;
  // The value kept within the range, as the spin edit keeps it.
  void Set(int value);
};

class HotWirePropForm {
 public:
  static constexpr int HelpTopic = 321;

  HotWirePropForm() = default;
  HotWirePropForm(const HotWirePropForm&) = delete;
  HotWirePropForm& operator=(const HotWirePropForm&) = delete;

  std::string Caption = "Modify Automatic Plot Data";
  PlotDataControl GroupBox1{"X-Axis"}, GroupBox2{"Y-Axis"}, TableBox{"Table"};
  SetupList ListBoxX, ListBoxY;
  TableChoice Table;  // WhichTableBox and TableIDBox
  PlotDataControl AllRowsCB{"All rows in table"};
  RowSpin SpinFirst, SpinLast;  // "First Row", "Last Row"

  // --- public fields
  int TN = 0;       // table kind
  int TableID = 0;  // 1-based table (tab); for the Integral table its run
  // The curve names no table (the Integral table's curves).
  bool NoTable = true;
  int FromRowI = 1, ToRowI = 1;  // rows; array indices for the Arrays table
  int NSelected = 1;
  bool DoAllRows = false;
  // Per axis (1 X, 2 Y): the Parametric column's variable, the Lookup and
  // Arrays column's number, the Integral column's variable.
  std::array<SmallInt, 3> AxisVar{};
  std::array<std::string, 3> AxisName;

  enum class Result { None, OK, Cancel };
  Result ModalResult = Result::None;

  void FormActivate();
  void WhichTableBoxChange();
  void TableIDBoxChange();
  void AllRowsCBClick();
  // The box set by code runs its handler as a click does.
  void SetAllRows(bool checked);
  void SetXList();
  void SetYList();
  void TableIDFill();
  void OKBtnClick();
  void CancelBtnClick() { ModalResult = Result::Cancel; }

 private:
  // The rows of the chosen kind's shown table.
  int Rows() const;
  // The last row the spins reach (an array index for the Arrays table).
  int LastRowShown() const { return Rows() + OffsetRow - 1; }
  void SelectCurveColumn(SetupList& list, int axis);
  // Axis's column from its list; false when the dialog must stay open.
  bool TakeColumn(int axis);
  // Asks once whether to go on past the rows of link without a value.
  bool CheckMissing(const TDataLink& link, const std::string& name);

  Held<bool> dialogOpen_{DialogActive, true};
  std::array<int, 5> TableIDBoxIndex{};
  int OffsetRow = 1;
  bool doContinue = false;
};

}  // namespace zol
