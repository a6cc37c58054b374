// TReplaceDialog ("Replace"): searches and replaces in the Equations window,
// staying up between actions.
#pragma once

#include "windows/dialogs/find_replace/qt/find_controls.h"

namespace zol {

class TReplaceDialog : public TFindControls {
 public:
  explicit TReplaceDialog(QWidget* parent = nullptr);

  QLabel* Label2;
  QLineEdit* ReplaceWith;
  QPushButton* Replace;
  QPushButton* ReplaceAll;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
};

}  // namespace zol
