// The text item dialog and the hot-area dialog on screen, thin views over
// TDiagTextDlg and TModifyHotAreaDlg, and the runner that the Diagram
// window registers so that its model can show them.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/diagram/hot_area_dialog.h"
#include "windows/diagram/text_item_dialog.h"

namespace zol {

class SymbolGrid;
class TmyRichEdit;

class TDiagTextDlgForm : public TDlgForm {
 public:
  explicit TDiagTextDlgForm(TDiagTextDlg& dialog, QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QRadioButton* TextRB;
  QRadioButton* FormattedTextRB;
  QRadioButton* InputRB;
  QRadioButton* OutputRB;
  QGroupBox* VariableList;
  QListWidget* ListBox1;
  QCheckBox* HideArrayVarsCB;
  QLabel* textL;
  QLineEdit* TextEdit;
  // The content of a new formatted text object, made when that kind is
  // first chosen.
  TmyRichEdit* aRichEdit = nullptr;
  QGroupBox* TextFormatBox;
  QPushButton* SubscriptB;
  QPushButton* SuperscriptB;
  QPushButton* SymbolB[3];
  // The symbol grid, shown while a symbol button is held.
  QWidget* Grid1;
  QCheckBox* ShowVarNameB;
  QCheckBox* ShowUnitsB;
  QPushButton* EditButton;
  QCheckBox* DrawSubsB;
  QLabel* TabLabel;
  QSpinBox* TabEdit;
  QCheckBox* SliderCB;
  QGroupBox* SliderBox;
  QLineEdit* SliderMinEdit;
  QLineEdit* SliderMaxEdit;
  QSpinBox* SliderWidthSpin;
  QCheckBox* SliderIntegerCB;
  QCheckBox* SliderShowValueCB;
  QGroupBox* GroupBox3;
  QComboBox* SFontBox;
  QLineEdit* SizeV;
  QLabel* ColorLabel;
  QPushButton* TextColorBox;
  QCheckBox* OpaqueBox;
  QPushButton* FillColorBox;
  QCheckBox* FrameBox;
  QCheckBox* HideB;
  QCheckBox* BoldBox;
  QCheckBox* ItalicBox;
  QCheckBox* UnderlineBox;
  QRadioButton* HorizontalB;
  QRadioButton* VerticalB;
  QGroupBox* PositionBox;
  QLabel* LeftLabel;
  QLabel* TopLabel;
  QLineEdit* LeftEdit;
  QLineEdit* TopEdit;
  QGroupBox* ObjectNameGroup;
  QLineEdit* NameEdit;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* Apply;
  QPushButton* DeleteBtn;

  // A release on the grid at a point of it (grid coordinates).
  void SymbolMouseUp(int row, QPoint at);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The widgets show the model's entries; the model takes the widgets'.
  void Follow();
  void FollowRichEdit();
  void FollowLayout();
  void Take();
  void Run(void (TDiagTextDlg::*handler)());
  void FocusRefused();
  void CloseIfDone();
  TDiagTextDlg& dialog_;
  SymbolGrid* grid_;
  bool following_ = false;
};

class TModifyHotAreaDlgForm : public TDlgForm {
 public:
  explicit TModifyHotAreaDlgForm(TModifyHotAreaDlg& dialog, QWidget* parent = nullptr);

  QLineEdit* NameBox;
  QComboBox* AccessedFromBox;
  QCheckBox* EnabledRB;
  QCheckBox* HomeButtonCB;
  QLineEdit* LeftBox;
  QLineEdit* TopBox;
  QLineEdit* WidthBox;
  QLineEdit* HeightBox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* Delete;

 private:
  void OKBtnClick();
  TModifyHotAreaDlg& dialog_;
};

// Registers the dialogs' views, shown over parent (nullptr: none again).
void RegisterQtItemDialogs(QWidget* parent);

}  // namespace zol
