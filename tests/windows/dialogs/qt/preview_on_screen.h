// The print preview on screen while it waits for the user's Next, Back or
// Cancel; null otherwise.
#pragma once

#include <QApplication>

#include "core/print_job.h"
#include "windows/dialogs/print_preview/qt/preview_dialog.h"

namespace zol::test {

inline TPreviewDlg* PreviewOnScreen() {
  if (PreviewAction != 0) return nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* preview = dynamic_cast<TPreviewDlg*>(widget); preview && preview->isVisible())
      return preview;
  return nullptr;
}

}  // namespace zol::test
