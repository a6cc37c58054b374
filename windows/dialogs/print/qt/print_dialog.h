// TPrintDlg: the Print dialog.  Its window boxes show the model's states
// (the grey-able ones are tristate boxes); a click goes to the model, which
// may open the selection dialog; Preview and Print run the model's job.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <array>
#include <functional>

#include "core/qt/window_bases.h"
#include "windows/dialogs/print/print_dialog_model.h"

namespace zol {

class TPrintDlg : public TDlgForm {
 public:
  explicit TPrintDlg(QWidget* parent = nullptr);
  // Cancel and the caption's close box.
  void reject() override;

  PrintDialogModel Model;
  // The window boxes in the order of PrintBox.
  std::array<QCheckBox*, PrintBoxCount> Boxes{};
  QLineEdit* PrinterListBox;
  QRadioButton* AllRB;
  QRadioButton* PagesRB;
  QLineEdit* PageRangeEdit;
  QSpinBox* SpinCopy;
  QCheckBox* PrintColorCB;
  QCheckBox* PageB;
  QPushButton* PreviewButton;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  // The printer set-up dialog of the main window; true on OK.
  std::function<bool()> RunPrinterSetup;

  void PreviewButtonClick();
  void OKBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowBoxes();
  void TakeControls();
  void ShowRange();
};

}  // namespace zol
