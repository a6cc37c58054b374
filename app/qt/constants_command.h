// The Options menu's Constants: the dialog is made for each opening.
#pragma once

class QWidget;

namespace zol {

// Registers the dialog's opener for the menu command.
void InstallConstantsDialog(QWidget* mainWindow);

}  // namespace zol
