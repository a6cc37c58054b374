/*
 * Serves each Function Info request from one modal dialog through a static opener.
 */
#include "app/qt/function_info_command.h"

#include "app/qt/main_window_opener.h"
#include "windows/dialogs/function_info/qt/function_info_dialog.h"

namespace zol {

void InstallFunctionInfoDialog(QWidget* mainWindow) {
  // Goes with the main window.
  static QPointer<TFuncInfoDlg> dialog;
  static MainWindowOpener opener([](QWidget* parent) {
    // The QPointer turns null when the parent destroys the dialog, so no dangling pointer is used.
    if (!dialog) dialog = new TFuncInfoDlg(parent);
    dialog->exec();
  });
  opener.Install(PendingDialog::FunctionInfo, mainWindow);
}

}  // namespace zol
