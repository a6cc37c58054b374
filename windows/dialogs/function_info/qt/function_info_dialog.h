// The Function Information dialog on screen (TFuncInfoDlg): the mode
// radios, the routine and substance lists or the library outline, the
// independent-property boxes, the example line and the buttons.  Made on
// its first use and kept until exit, so that it opens on what it showed
// last.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>

#include "core/qt/window_bases.h"
#include "windows/dialogs/function_info/function_info_model.h"

namespace zol {

class TFuncInfoDlg : public TDlgForm {
 public:
  explicit TFuncInfoDlg(QWidget* parent = nullptr);

  QRadioButton* Mathfunctions;
  QRadioButton* ThermoFunctions;
  QRadioButton* Userlibrary;
  QRadioButton* Externalfunctions;
  QRadioButton* SolidLiquidRB;
  QRadioButton* PicLibRB;
  QComboBox* PicLibBox;
  QComboBox* SolidLiqIndex;
  // The picture library page.
  QGroupBox* PicGroup;
  QLabel* PicLibImage;
  QLabel* ID1;
  QLabel* ID2;
  QLabel* ID3;
  QLabel* ID4;
  QScrollBar* PicLibScroll;
  QComboBox* PicLibSubMenuBox;
  QPushButton* HelpPicLib;
  QPushButton* BitBtn1;
  QPushButton* IndexBtn;
  // The table library page.
  QGroupBox* GridGroup;
  QTableWidget* GridList;
  QGroupBox* NASARBGroup;
  QRadioButton* ZOLRB;
  QRadioButton* IdealGasB;
  QRadioButton* AirH2OB;
  QRadioButton* NASARB;
  QRadioButton* BrineB;
  QListWidget* ListBox1;
  QListWidget* ListBox2;
  QTreeWidget* Outline1;
  QGroupBox* IndependentPropBox;
  QComboBox* IPBox1;
  QComboBox* IPBox2;
  QLineEdit* IndexEdit;
  QLabel* Label1;
  QLineEdit* Example;
  QPushButton* OKBtn;
  QPushButton* HelpBtn;
  QPushButton* CancelBtn;
  QPushButton* View;
  QPushButton* FluidInfo;
  QPushButton* AutoLoadBtn;
  QPushButton* ListFuncHelp;

  FunctionInfoForm& Form() { return form_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void Reload();
  void FillBox(QComboBox* box, const PropertyBox& entries);
  void BuildLibraryPages();
  void ShowLibraryPages();
  void ShowPicture();
  FunctionInfoForm form_;
  // The outline as last put into Outline1.
  std::vector<OutlineItem> shownOutline_;
  bool loading_ = false;
};

}  // namespace zol
