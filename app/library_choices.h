// The library manager's choices applied to the running program (the Auto
// Load button of the Function Information dialog): a library set to load
// that is not loaded is loaded now; one set not to load is unloaded, its
// entry in LoadedLibraryFiles marked with "~".
#pragma once

#include <string>
#include <vector>

#include "core/handler_slot.h"

namespace zol {

// What applying the choices does beyond the model's lists: the loader and
// the main window's textbook menu.  The defaults load through
// LoadLibraryFile and have no menu to change.
class LibraryChoiceActions {
 public:
  virtual ~LibraryChoiceActions() = default;
  virtual void LoadLibrary(const std::string& fileName);
  virtual void AddTextBookMenu() {}
  virtual void RemoveTextBookMenu() {}
};
HandlerSlot<LibraryChoiceActions>& LibraryChoiceActionsSlot();

// Each given the file name in upper case and the choice 'Y' or 'N'.
// ".LIB" files: their Modules and routines.
void ApplyLibraryFileChoice(const std::string& name, char choice);
// ".DLP" and ".FDL", and ".DLF" files: the first routine of that library.
void ApplyExternalProcedureChoice(const std::string& name, char choice);
void ApplyExternalFunctionChoice(const std::string& name, char choice);
// ".SO" and ".DLL" files, whose routines may be procedures or functions.
void ApplyGeneralLibraryChoice(const std::string& name, char choice);
// ".TXB" files: the textbook whose menu is shown.
void ApplyTextbookChoice(const std::string& name, char choice);
// Appends "~" to the LoadedLibraryFiles entries of the library.
void MarkLibraryUnloaded(const std::string& name);

// Applies the lines of the manager file ("<path> Y" or "<path> N"), then
// frees the routines no longer loaded and rebuilds the libraries' help
// menu.
void ApplyLibraryChoices(const std::vector<std::string>& lines);

}  // namespace zol
