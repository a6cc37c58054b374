// The Variable Information dialog on screen (TVarInfoDlg): the block box, the
// two check boxes, the Guess / Value choice and the file buttons over the
// column headings, the grid, and the buttons OK, Apply, Print, Update and
// Cancel; the popup menus of the display columns and the unit picker.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <vector>

#include "core/qt/window_bases.h"
#include "windows/dialogs/var_info/qt/var_info_grid.h"
#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {

class TVarInfoDlg : public TDlgForm {
 public:
  TVarInfoDlg(VarInfoModel& model, QWidget* parent = nullptr);

  static constexpr const char* ObjectName = "VarInfoDlg";

  TVarInfoGrid* Grid;
  QWidget* Panel1;
  QWidget* Panel2;
  QCheckBox* ShowArrayElmtsCB;
  QCheckBox* ShowStringVarsCB;
  QComboBox* BlocksBox;
  QComboBox* GuessVBox;
  QToolButton* OpenVarInfoFile;
  QToolButton* SaveVarInfoFile;
  QLabel* KeyLabel;
  QPushButton* OKBtn;
  QPushButton* ApplyBtn;
  QPushButton* PrintBtn;
  QPushButton* UpdateBtn;
  QPushButton* CancelBtn;
  QMenu* StyleMenu;
  QMenu* DigitMenu;
  QMenu* TimePopup;
  QMenu* ShowMenu;

  // The menu a press in columns 4 to 6 opens (the view shows it at the
  // cell); exposed so that tests can choose from it.
  QMenu* MenuOf(VarInfoMenu menu) const;
  // A press in the grid: menus, key marks, the unit picker, the current cell.
  void GridMouseDown(int row, int col, Qt::MouseButton button);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void reject() override;

 private:
  // A popup menu of checkable items (tag -1: a separator) whose choice goes to
  // choose with the item's tag, then "Copy to rows below"; popup checks the
  // items as it opens and copyDown handles the copy.
  using Handler = void (TVarInfoDlg::*)();
  using ChoiceHandler = void (TVarInfoDlg::*)(int tag);
  QMenu* MakeMenu(const std::vector<std::pair<const char*, int>>& items, ChoiceHandler choose,
                  Handler popup, Handler copyDown);
  // The menu choices for the current row: a style (tag 1..5), the digits
  // (the digit and time menus) and the display mode.
  void F1Click(int tag);
  void N01Click(int tag);
  void Normal1Click(int tag);
  // Check marks as a menu opens: the current row's style, digits (the digit
  // and time menus) or display mode.
  void StyleMenuPopup();
  void DigitMenuPopup();
  void ShowMenuPopup();
  void CheckMenuItems(QMenu* menu, VarInfoMenu kind);
  // "Copy to rows below" of the style menu (the style only), of the digit and
  // time menus (the digits only) and of the display menu (the whole code).
  void Copytorowsbelow1Click();
  void Copytorowsbelow2Click();
  void Copytorowsbelow3Click();
  void BlocksBoxChange(int index);
  // "  Guess" (0) or "  Value" (1) over column 1.
  void GuessVBoxChange(int index);
  void ShowArrayElmtsCBClick(bool checked);
  void ShowStringVarsCBClick(bool checked);
  void OpenVarInfoFileClick();
  void SaveVarInfoFileClick();
  void UpdateBtnClick();
  // Lays out the chosen item: width, buttons, rows and the current cell.
  void ShowItem();
  void Refresh();
  void PlaceHeadings();
  // OK applies and closes; Apply applies and stays.  False when an error
  // keeps the dialog open.
  bool ApplyTheChanges(bool apply);
  void OKBtnClick();
  void ApplyBtnClick();
  // Applies as OK does, prints the list and closes.
  void PrintBtnClick();
  // Puts back every listed record as it was at opening (Cancel and the close
  // box).
  void CancelBtnClick();
  VarInfoModel& model_;
  // The narrowest the form gets, and the width of every item but the main
  // program: 640 pixels of a 96 per inch screen.
  const int PMinWidth;
  // The form's width while the main program is shown.
  int HoldMainWidth = 0;
  std::vector<std::pair<QLabel*, int>> headings_;
  QWidget* variableHeading_ = nullptr;
};

// Shows the dialog modally on a model made for opening, then frees it.
// Before it shows, the dialog opens on the item of block tag startTag (-1:
// as the model chose) with the row of variable startVar current and at the
// top in column startColumn.
struct VarInfoStart {
  std::int32_t blockTag = -1;
  std::int32_t varNo = 0;
  int column = GuessColumn;
};
// True when it closed with OK.
bool ShowVariableInformation(QWidget* parent, const VarInfoOpening& opening,
                             const VarInfoStart& start = {});

// The dialog in units mode on the variables of one equation of block (the
// Debug and Residuals windows); after OK every unit check is to be done
// again.  True when it closed with OK; false at once, after message 467,
// for an equation with a Module's local variable.
bool ShowEquationVariableUnits(QWidget* parent, BlockRec& block, const EquationRec& eqn);

}  // namespace zol
