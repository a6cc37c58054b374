// The desktop's viewers for the help viewer's files: compiled help, HTML
// and PDF files open with the programs the desktop chooses for them.
#pragma once

namespace zol {

void InstallHelpDesktop();

}  // namespace zol
