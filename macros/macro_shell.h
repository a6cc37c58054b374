// What the macro commands ask of the program above them.  The application
// registers its library loader, the main window its Exit and Save As; without
// them (headless runs without libraries, tests) the defaults below answer.
#pragma once

#include <string>

namespace zol {

// The main window's commands that QUIT and SAVE run.
class MacroShell {
 public:
  virtual ~MacroShell() = default;
  // QUIT outside the Macro window: the main window's Exit.
  virtual void ExitProgram() {}
  // SAVE of an unnamed model from the Macro window: the main window's Save
  // As; false when there is none, so that SAVE asks for a name.
  virtual bool SaveAs() { return false; }
};
MacroShell& MacroShellHandler();
// Registers shell (not owned; nullptr: the defaults again).
void SetMacroShell(MacroShell* shell);

// LOADLIB's loader of library files.
class MacroLibraryLoader {
 public:
  virtual ~MacroLibraryLoader() = default;
  // False: no loader, LOADLIB fails.
  virtual bool Loads() { return false; }
  // Loads the library file; a file that fails is reported by the loader.
  virtual void Load(const std::string& /*fileName*/) {}
};
MacroLibraryLoader& MacroLibraries();
// Registers loader (not owned; nullptr: the defaults again).
void SetMacroLibraryLoader(MacroLibraryLoader* loader);

}  // namespace zol
