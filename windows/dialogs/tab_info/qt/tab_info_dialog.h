// TTabInfoDlg: the tab information dialog of the table windows and the Plot
// window.  It shows a TabInfo and gives back the edited fields and its
// result; the Save and Delete buttons act through their handlers.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <functional>
#include <memory>

#include "core/qt/window_bases.h"
#include "windows/dialogs/tab_info/plot_tab_side.h"
#include "windows/dialogs/tab_info/tab_info.h"

namespace zol {

class TTabInfoDlg : public TDlgForm {
 public:
  explicit TTabInfoDlg(const TabInfo& info, QWidget* parent = nullptr);
  // The dialog on a plot's tab, with its plot side.
  TTabInfoDlg(const TabInfo& info, PlotWindowModel& plots, QWidget* parent = nullptr);
  ~TTabInfoDlg() override;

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
  // The plot groups' controls (none on a table's tab).
  QSlider* AnimationInterval = nullptr;
  QCheckBox* LoopCB = nullptr;
  QPushButton* SaveTemplateBtn = nullptr;
  QPushButton* LoadTemplateBtn = nullptr;
  // The Save button's writing (the caller's), with the title typed.
  std::function<void(const std::string& title)> SaveTable;

  // The fields as the user left them.
  TabInfo Fields() const;

  void reject() override;

 private:
  void ShowColor();
  void BuildPlotGroups();
  // The time sequence group's and the Save button's captions follow the
  // plot side.
  void SyncPlotSide();
  bool eventFilter(QObject* watched, QEvent* event) override;
  TabInfo info_;
  std::unique_ptr<PlotTabInfoForm> plotSide_;
};

}  // namespace zol
