// The Options menu's Function Info: the dialog is made on its first use,
// as a child of the main window, and kept until exit.
#pragma once

#include <QWidget>

namespace zol {

// Registers the dialog's opener for the menu command.
void InstallFunctionInfoDialog(QWidget* mainWindow);

}  // namespace zol
