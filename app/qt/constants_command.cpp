#include "app/qt/constants_command.h"

#include <QPointer>

#include "windows/dialogs/constants/qt/constants_dialog.h"
#include "windows/pending_dialogs.h"

namespace zol {

namespace {

class ConstantsOpener : public DialogOpener {
 public:
  void Open(const DialogRequest& /*request*/) override { OpenConstantsDialog(mainWindow_); }
  QPointer<QWidget> mainWindow_;
};

}  // namespace

void InstallConstantsDialog(QWidget* mainWindow) {
  static ConstantsOpener opener;
  opener.mainWindow_ = mainWindow;
  RegisterDialogOpener(PendingDialog::Constants, &opener);
}

}  // namespace zol
