// The opener of a dialog that a menu command opens over the main window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

#include "windows/pending_dialogs.h"

namespace zol {

class MainWindowOpener : public DialogOpener {
 public:
  explicit MainWindowOpener(std::function<void(QWidget*)> open) : open_(std::move(open)) {}
  void Open(const DialogRequest& /*request*/) override { open_(mainWindow_); }
  // Opens dialog from now on, over mainWindow.
  void Install(PendingDialog dialog, QWidget* mainWindow) {
    mainWindow_ = mainWindow;
    RegisterDialogOpener(dialog, this);
  }

 private:
  std::function<void(QWidget*)> open_;
  QPointer<QWidget> mainWindow_;
};

}  // namespace zol
