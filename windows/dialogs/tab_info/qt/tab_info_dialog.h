// TTabInfoDlg: the tab information dialog of the table windows and the Plot
// window.  It shows a TabInfo and gives back the edited fields and its
// result; the Save and Delete buttons act through their handlers.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

#include "core/qt/window_bases.h"
#include "windows/dialogs/tab_info/tab_info.h"

namespace zol {

class TTabInfoDlg : public TDlgForm {
 public:
  explicit TTabInfoDlg(const TabInfo& info, QWidget* parent = nullptr);

  QLineEdit* TitleEdit;
  QSpinBox* SpinPos;
  QPushButton* FillColorBox;
  QPushButton* DuplicateBtn;
  QPlainTextEdit* DescriptionEdit;
  QCheckBox* doPrintCB;
  QPushButton* OKBtn;
  QPushButton* Delete;
  QPushButton* SaveBtn;
  QPushButton* CancelBtn;
  QGroupBox* Animation;
  QGroupBox* PlotTemplateBox;
  // The Save button's writing (the caller's), with the title typed.
  std::function<void(const std::string& title)> SaveTable;

  // The fields as the user left them.
  TabInfo Fields() const;

 private:
  void ShowColor();
  TabInfo info_;
};

}  // namespace zol
