// "Select clipboard format to paste" on Qt: the list of TPasteSpecialDlg
// (windows/diagram/paste_format_dialog.h) with "Paste" and "Cancel".
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "core/qt/window_bases.h"
#include "windows/diagram/paste_format_dialog.h"

namespace zol {

class TPasteSpecialDlgForm : public TDlgForm {
 public:
  TPasteSpecialDlgForm(TPasteSpecialDlg& model, const std::vector<std::string>& offered,
                       QWidget* parent = nullptr);

  QListWidget* FormatList() const { return list_; }

 protected:
  void accept() override;

 private:
  TPasteSpecialDlg& model_;
  QListWidget* list_ = nullptr;
};

}  // namespace zol
