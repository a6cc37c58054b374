// Makes the Macro window for the "Open or Create Macro File" command and the
// set-up pass: a document window docked along the bottom of the main
// window's client area, the Equations window shortened above it.
#pragma once

namespace zol {

class TZOL_D;

void InstallMacroWindowMaker(TZOL_D& main);

}  // namespace zol
