// The Help menu's commands without their windows: what the menu enables as
// it opens, Help Index, the manual, the libraries' help files, New Features
// and Version Information.  ZOL does not connect to the network: Version
// Information says where this copy's files are in place of an update check.
#pragma once

#include <string>

namespace zol {

// The items of the Help menu that change as it opens.
struct HelpMenuState {
  bool newFeatures = false;  // DataFolder's "NewFeatures.htm" exists
  bool libraryHelp = false;  // a loaded library brought a help file
  bool manual = false;       // ProgramFolder's "ZOL_MANUAL.PDF" exists and opened before
  bool versionInformation = true;
};

// The manual failed to open during this run: its item stays disabled.
extern bool ManualFailed;

// The Help menu as it opens.  During a calculation or an animation only a
// stop request (ErrorState 58), and false.
bool OpenHelpMenu(HelpMenuState& state);

// Help Index: the program's help at its contents page.
void HelpIndexClick();

// The manual, ProgramFolder's "ZOL_MANUAL.PDF", on the desktop.  When
// nothing opens it, message 256 names a program that shows PDF files and
// the item is disabled for the rest of the run.
void ManualClick();
std::string ManualFileName();

// New Features: DataFolder's "NewFeatures.htm" in the help window.
void NewFeaturesClick();

// The help file of LibraryHelpFiles[index], its "&" removed.
void LibraryHelpClick(int index);

// Message 3410 with the version, the build date, the data folder and the
// configuration folder; the Version Information item shows it, and
// "zol /VERSION" prints it.
std::string VersionInformationText();
void VersionInformationClick();

}  // namespace zol
