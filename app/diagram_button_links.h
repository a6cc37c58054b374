// The windows and commands the Diagram buttons reach: the Plot and Lookup
// table windows, the main window's File commands and the models of a
// distributable program.
#pragma once

namespace zol {

// Registers them for the windowed program.
void InstallDiagramButtonTargets();

}  // namespace zol
