// Runs without windows print the formatted view ("/PRINT FILE.pdf FOR")
// through a stand-in of the window that the headless start puts in the
// window's slot.
#pragma once

namespace zol {

void InstallHeadlessFormattedWindow();

}  // namespace zol
