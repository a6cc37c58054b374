// The windows and commands the Diagram buttons reach: the Plot and Lookup
// table windows and the main window's File commands.
#pragma once

namespace zol {

// Registers them for the windowed program.
void InstallDiagramButtonTargets();

}  // namespace zol
