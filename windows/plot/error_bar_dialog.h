// The model of the Error bars dialog (TErrorBarDlg): for one axis of one
// curve, the plus (upper) and, unless they are identical, the minus (lower)
// error values of every point, each from an absolute value, a value
// relative to the point's coordinate, or a table column.  OK writes the
// values and the choices into the curve's error-bar fields: the plus values
// into entry Axis, the minus values into entry Axis + 2.
#pragma once

#include <string>

#include "core/dialog_state.h"
#include "core/held_value.h"
#include "plot/plot_records.h"
#include "windows/plot/modify_axis_dialog.h"
#include "windows/plot/plot_setup.h"
#include "windows/plot/table_choice.h"

namespace zol {

using ErrorBarControl = AxisDialogControl;

class ErrorBarForm {
 public:
  static constexpr int HelpTopic = 425;
  // The form's width with the lower group hidden and shown.
  static constexpr int NarrowWidth = 274, WideWidth = 548;

  // Where one side's values come from.
  enum class Source { Absolute, Relative, Table };
  // One group of the dialog: UpperGB (PAbsoluteRB, PAbsEdit, ..., ListBox1)
  // or LowerGB (MAbsoluteRB, MAbsEdit, ..., ListBox2).
  struct Side {
    ErrorBarControl AbsoluteRB{"Absolute uncertainty ="}, AbsEdit;
    ErrorBarControl RelativeRB{"Relative uncertainty ="}, RelEdit;
    ErrorBarControl TableRB{"Set uncertainty to values in table"};
    TableChoice Table;  // WhichTableBox and TableIDBox
    SetupList Columns;  // the column list
  };

  ErrorBarForm() = default;
  ErrorBarForm(const ErrorBarForm&) = delete;
  ErrorBarForm& operator=(const ErrorBarForm&) = delete;

  // Set by the caller before FormActivate.
  int NPts = 0;
  int Axis = 2;  // 1 X, 2 Y
  PlotInfoRec* aPlotInfoPtr = nullptr;

  std::string Caption;
  ErrorBarControl UpperGB{"Uncertainty Value"}, LowerGB{"Lower Uncertainty Value", false, false};
  ErrorBarControl IdenticalCB{"Identical upper and lower values", true};
  Side Upper, Lower;
  int FormWidth = NarrowWidth;

  enum class Result { None, OK, Cancel };
  Result ModalResult = Result::None;
  // The edit whose number was refused (nullptr: none); it gets its text
  // selected.
  ErrorBarControl* Refused = nullptr;

  void FormActivate();
  // A click on one of the side's radio buttons.
  void SourceClick(Side& side, Source source);
  void IdenticalCBClick();
  void WhichTableBoxChange(Side& side);
  void TableIDBoxChange(Side& side);
  void FillTableIDBox(Side& side);
  void FillColumnList(Side& side);
  void OKBtnClick();
  void CancelBtnClick() { ModalResult = Result::Cancel; }

 private:
  // A dialog is open while the form lives (the Modify Plot dialog's stays).
  Held<bool> dialogOpen_{DialogActive, true};
  // The side's controls from the curve's entry (1 to 4).
  void LoadSide(Side& side, std::size_t entry);
  // The side's values into values and entry; false when refused or when
  // the question about too few rows was not answered Yes.
  bool ReadSide(Side& side, std::size_t entry, ValueArray& values, bool plus);
  bool ReadNumber(ErrorBarControl& edit, Extended& value);
  void ReadTable(Side& side, std::size_t entry, CurveValues& values, bool plus);
};

}  // namespace zol
