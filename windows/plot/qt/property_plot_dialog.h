// The Property Plot dialog's widgets over its model
// (windows/plot/property_plot_dialog.h).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/qt/window_bases.h"
#include "windows/plot/property_plot_dialog.h"

namespace zol {

class TPropPlotDlg : public TDlgForm {
 public:
  explicit TPropPlotDlg(QWidget* parent = nullptr);

  PropertyPlotDialogModel Model;
  QListWidget* ListBox1 = nullptr;
  std::array<QRadioButton*, 7> KindButtons{};  // by PropertyPlotType
  std::array<QGroupBox*, 2> Groups{};
  std::array<std::array<QCheckBox*, 6>, 2> RowChecks{};
  std::array<std::array<QLineEdit*, 6>, 2> RowEdits{};
  std::array<std::array<QLabel*, 6>, 2> RowUnits{};
  QCheckBox* doQualityB = nullptr;
  QGroupBox *PressureGB = nullptr, *TemperatureGB = nullptr;
  QLineEdit *TLowEB = nullptr, *THighEB = nullptr, *PressureV = nullptr;
  QLabel *PressureUnits = nullptr, *TempUnits1 = nullptr, *TempUnits2 = nullptr;
  QCheckBox* MollierCB = nullptr;
  QGroupBox* ReferenceBox = nullptr;
  QComboBox* ReferenceList = nullptr;
  QPushButton* FluidInfo = nullptr;

  // The plot the last OK built, 0 none.
  std::int32_t BuiltPlot = 0;

  // OK: builds the plot, or puts the focus on the value refused.
  void OKBtnClick();
  // Focuses the box with its text selected and plays the error sound.
  void RejectPropPlotEntry(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Load();
  void Store();
  bool loading_ = false;
};

// Opens the dialog modally; the Plot window shows the plot it builds.
void ShowPropertyPlotDialog(QWidget* parent);

}  // namespace zol
