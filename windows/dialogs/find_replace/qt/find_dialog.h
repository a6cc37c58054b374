// TFindDialog ("Find"): searches the Equations, the Residuals or the Macro
// window, staying up between searches.
#pragma once

#include "windows/dialogs/find_replace/qt/find_controls.h"

namespace zol {

class TFindDialog : public TFindControls {
 public:
  explicit TFindDialog(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zol
