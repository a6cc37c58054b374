/*
 * Ties the Constants request to OpenConstantsDialog through an opener that, being static, outlives
 * the call.
 */
#include "app/qt/constants_command.h"

#include "app/qt/main_window_opener.h"
#include "windows/dialogs/constants/qt/constants_dialog.h"

namespace zol {

void InstallConstantsDialog(QWidget* mainWindow) {
  static MainWindowOpener opener(OpenConstantsDialog);
  opener.Install(PendingDialog::Constants, mainWindow);
}

}  // namespace zol
