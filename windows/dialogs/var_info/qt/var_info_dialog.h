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
  QMenu* MakeMenu(VarInfoMenu kind, const std::vector<std::pair<const char*, int>>& items);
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
  void OKBtnClick();
  VarInfoModel& model_;
  VarInfoMenu openMenu_ = VarInfoMenu::None;
  int holdMainWidth_ = 0;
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
