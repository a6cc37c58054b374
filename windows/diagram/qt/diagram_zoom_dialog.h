// "Change Window Size" on Qt: the radio group "Scale Factor" and the value
// box of TDiagZoomDlg (windows/diagram/diagram_zoom_dialog.h).
#pragma once

#include <QButtonGroup>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/diagram/diagram_zoom_dialog.h"

namespace zol {

class TDiagZoomDlgForm : public TDlgForm {
 public:
  TDiagZoomDlgForm(TDiagZoomDlg& model, QWidget* parent = nullptr);

  QButtonGroup& ScaleGroup() { return scales_; }
  QSpinBox* ValueBox() const { return value_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void accept() override;

 private:
  TDiagZoomDlg& model_;
  QButtonGroup scales_;
  QSpinBox* value_ = nullptr;
};

}  // namespace zol
