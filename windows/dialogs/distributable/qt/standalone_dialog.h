// "Distributable Program Setup" on screen: three tabs over the setup's
// fields.  Every user action reads the fields into the setup, calls it and
// shows the setup again.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>

#include "windows/dialogs/distributable/distributable_setup.h"

namespace zol {

class TStandAloneDlg : public QDialog {
 public:
  // companionFiles go beside the written program.
  TStandAloneDlg(const std::string& documentPath, std::vector<std::string> companionFiles,
                 QWidget* parent = nullptr);

  DistributableSetup Setup;

  QTabWidget* Tabs;
  QLineEdit* EXEName;
  std::array<QLineEdit*, 3> Splash;
  QCheckBox* ForceUSCB;
  QRadioButton* NoneRB;
  QRadioButton* MessageRB;
  QRadioButton* FigureRB;
  QPlainTextEdit* StartupMessage;
  QLineEdit* FigureNameEdit;
  QCheckBox* doZipCB;
  QLineEdit* TXBMenuName;

  QSpinBox* FileSpin;
  QLineEdit* FN1;
  QLineEdit* FH1;
  QLineEdit* MN1;
  std::array<QCheckBox*, SwitchBoxCount> CB;

  QListWidget* ListBox;
  QPushButton* ShowFileNamesBtn;
  QPushButton* ShowMenuNamesBtn;
  QLabel* MenuName;

  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* DeleteBtn;
  QPushButton* BrowseBtn;
  QToolButton* LoadMDIBtn;
  QToolButton* SaveMDIBtn;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::string> companionFiles_;
  bool showing_ = false;

  QWidget* StartupPage();
  QWidget* FilePage();
  QWidget* ReorderPage();
  // The fields into the setup, and back.
  void Read();
  void Show();
  // Reads, runs the action and shows the setup again.
  template <typename Action>
  void Act(Action action) {
    if (showing_) return;
    Read();
    action();
    Show();
  }
  void OkClick();
};

// Opens the dialog modally on the open document.
void ShowDistributableSetup(const std::string& documentPath,
                            const std::vector<std::string>& companionFiles, QWidget* parent);

}  // namespace zol
