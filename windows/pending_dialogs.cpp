/*
 * Keeps one opener per dialog in a table indexed by the enum's value, so callers can open a dialog
 * without knowing its window.
 */
#include "windows/pending_dialogs.h"

#include <array>

namespace zol {

namespace {

// Sized by FormattedEquations, which must therefore stay the last enumerator; entries start null.
std::array<DialogOpener*, static_cast<int>(PendingDialog::FormattedEquations) + 1> openers{};

}  // namespace

void RegisterDialogOpener(PendingDialog dialog, DialogOpener* opener) {
  openers[static_cast<int>(dialog)] = opener;
}

bool DialogOpenerRegistered(PendingDialog dialog) {
  return openers[static_cast<int>(dialog)] != nullptr;
}

void OpenPendingDialog(PendingDialog dialog, const DialogRequest& request) {
  if (DialogOpener* opener = openers[static_cast<int>(dialog)]) opener->Open(request);
}

}  // namespace zol
