// The About box of the Help menu, and the same box as the splash screen
// while the user libraries load at start-up, after which the textbook menu
// to show is settled.
#pragma once

#include "windows/dialogs/about/about_text.h"

namespace zol {

class TZOL_D;

// What the box shows of this program and system.
AboutFacts CurrentAboutFacts();

// Help > About ZOL: the box, its wait, and the preferences when changed.
void AboutZOL1Click(TZOL_D& main);

// The start-up's library load under the splash (not for a hidden start,
// "/NOSPLASH" or a macro), then the textbook menu: the one textbook found,
// or the one chosen among several ("Select .TXB file") when no library
// manager list is in use.
void LoadLibrariesUnderSplash(TZOL_D& main);

}  // namespace zol
