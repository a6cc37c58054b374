// "Link Button Properties" on screen, a thin view over TDiagLinkButtonDlg.
#pragma once

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <array>

#include "windows/diagram/link_button_dialog.h"
#include "windows/diagram/qt/button_dialog_form.h"

namespace zol {

class TDiagLinkButtonDlgForm : public ButtonDialogForm {
 public:
  explicit TDiagLinkButtonDlgForm(TDiagLinkButtonDlg& dialog, QWidget* parent = nullptr);

  // The kinds' radio buttons, by ButtonNo - 1.
  std::array<QRadioButton*, 6> KindButtons{};
  QLineEdit* ExternalEdit;
  QPushButton* BrowseExt;
  QLineEdit* OpenZOLEdit;
  QPushButton* BrowseZOL;
  QSpinBox* DistribEdit;
  QComboBox* ChildNameList;
  QLineEdit* MacroInfoEdit;
  QPushButton* BrowseEMF;
  QComboBox* LookupFileCB;
  QComboBox* ImageBox;

 protected:
  void FollowModel() override;
  void TakeEntries() override;

 private:
  void KindClick(int kind);
  void BrowseExtClick();
  TDiagLinkButtonDlg& dialog_;
};

}  // namespace zol
