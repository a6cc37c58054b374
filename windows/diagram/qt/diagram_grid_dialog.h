// "Diagram Grid Information" on Qt: the spacing boxes and the list of 16
// colour swatches of TDGridDlg (windows/diagram/diagram_grid_dialog.h).
#pragma once

#include <QComboBox>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/diagram/diagram_grid_dialog.h"

namespace zol {

class TDGridDlgForm : public TDlgForm {
 public:
  TDGridDlgForm(TDGridDlg& model, QWidget* parent = nullptr);

  QSpinBox* SpinX() const { return spinX_; }
  QSpinBox* SpinY() const { return spinY_; }
  QComboBox* GridColorBox() const { return colors_; }

 protected:
  void accept() override;

 private:
  TDGridDlg& model_;
  QSpinBox* spinX_ = nullptr;
  QSpinBox* spinY_ = nullptr;
  QComboBox* colors_ = nullptr;
};

}  // namespace zol
