#include "app/qt/function_info_command.h"

#include <QPointer>

#include "windows/dialogs/function_info/qt/function_info_dialog.h"
#include "windows/pending_dialogs.h"

namespace zol {

namespace {

class FunctionInfoOpener : public DialogOpener {
 public:
  void Open(const DialogRequest& /*request*/) override {
    if (!dialog_) dialog_ = new TFuncInfoDlg(mainWindow_);
    dialog_->exec();
  }
  QPointer<QWidget> mainWindow_;

 private:
  // Goes with the main window.
  QPointer<TFuncInfoDlg> dialog_;
};

}  // namespace

void InstallFunctionInfoDialog(QWidget* mainWindow) {
  static FunctionInfoOpener opener;
  opener.mainWindow_ = mainWindow;
  RegisterDialogOpener(PendingDialog::FunctionInfo, &opener);
}

}  // namespace zol
