/*
 * Turns each line of the manager file into a load or an unload, chosen by the file's extension.
 * ApplyLibraryChoices splits the lines and hands an upper-cased name and a choice to one of the
 * Apply functions, which look that name up in the program's lists. Loading and menu changes go
 * through LibraryChoiceActionsSlot, while unloading works on the lists directly. Unloading a
 * routine or block sets the shared flag Unloaded, so the compiled model is cleared once, after the
 * last line.
 */
#include "app/library_choices.h"

#include <algorithm>

#include "app/user_libraries.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/routine_disposal.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "solver/external_routines.h"

namespace zol {

namespace {

// Unloading leaves the compiled equations pointing at routines that are
// gone, so the model is compiled again.
bool Unloaded = false;

// Releases the first routine of the library; false when it has none.
template <class Routines>
bool ReleaseFirstRoutine(Routines& routines, const std::string& name, char choice) {
  const auto found = std::find_if(routines.begin(), routines.end(), [&](const auto& routine) {
    return UpperCase(routine.LibraryPath) == name;
  });
  if (found == routines.end()) return false;
  // Any other choice leaves the routine in place; true still tells the caller that the library is
  // loaded, so it is not loaded twice.
  if (choice != 'N') return true;
  // The shared library closes with the last routine that holds it.
  routines.erase(found);
  Unloaded = true;
  MarkLibraryUnloaded(name);
  return true;
}

template <class... Routines>
void ApplyExternalChoice(const std::string& name, char choice, Routines&... lists) {
  // The fold stops at the first list that holds the library, so one call releases at most one
  // routine, and only a name found in no list is loaded.
  if ((ReleaseFirstRoutine(lists, name, choice) || ...)) return;
  if (choice == 'Y') LibraryChoiceActionsSlot().Get().LoadLibrary(name);
}

}  // namespace

void LibraryChoiceActions::LoadLibrary(const std::string& fileName) {
  LoadLibraryFile(fileName, true);
}

HandlerSlot<LibraryChoiceActions>& LibraryChoiceActionsSlot() {
  static HandlerSlot<LibraryChoiceActions> slot;
  return slot;
}

void ApplyLibraryFileChoice(const std::string& name, char choice) {
  bool found = false;
  bool unloaded = false;
  for (std::size_t b = 1; b < BlockList.size(); ++b) {
    BlockRec* block = BlockList[b];
    if (!block || UpperCase(block->inFileName) != name) continue;
    found = true;
    if (block->isExternal && choice == 'N') {
      block->isExternal = false;
      unloaded = true;
    }
  }
  for (UserFunctionRec* routine : UserFunctions) {
    if (!routine || UpperCase(routine->LibraryFile) != name) continue;
    found = true;
    if (routine->FromLibrary && choice == 'N') {
      routine->FromLibrary = false;
      unloaded = true;
    }
  }
  // A match counts as found even when its flag is already off, so a load needs a name that neither
  // the blocks nor the routines carry.
  if (!found && choice == 'Y') LibraryChoiceActionsSlot().Get().LoadLibrary(name);
  if (unloaded) {
    Unloaded = true;
    MarkLibraryUnloaded(name);
  }
}

void ApplyExternalProcedureChoice(const std::string& name, char choice) {
  ApplyExternalChoice(name, choice, ExternalProcedures);
}

void ApplyExternalFunctionChoice(const std::string& name, char choice) {
  ApplyExternalChoice(name, choice, ExternalFunctions);
}

void ApplyGeneralLibraryChoice(const std::string& name, char choice) {
  ApplyExternalChoice(name, choice, ExternalProcedures, ExternalFunctions);
}

void ApplyTextbookChoice(const std::string& name, char choice) {
  const bool shown = UpperCase(TextBookFileName) == name;
  if (shown && choice == 'N') {
    // The menu goes while TextBookFileName still holds the old name; when adding, the name is set
    // first. Unloaded is not touched, so a textbook alone leaves the compiled model as it is.
    LibraryChoiceActionsSlot().Get().RemoveTextBookMenu();
    TextBookFileName.clear();
    MarkLibraryUnloaded(name);
  } else if (!shown && choice == 'Y') {
    TextBookFileName = name;
    LibraryChoiceActionsSlot().Get().AddTextBookMenu();
  }
}

void MarkLibraryUnloaded(const std::string& name) {
  for (std::string& entry : LoadedLibraryFiles) {
    if (entry.ends_with("~")) continue;
    // Only the part before a \x01 is compared, or the whole entry if it has none. Marked entries
    // were passed over above, so a repeated call adds no second "~".
    if (UpperCase(entry.substr(0, entry.find('\x01'))) == name) entry += "~";
  }
}

void ApplyLibraryChoices(const std::vector<std::string>& lines) {
  std::vector<std::string> sorted = lines;
  std::sort(sorted.begin(), sorted.end());
  Unloaded = false;
  for (std::string line : sorted) {
    TrimLeft(line);
    if (line.size() <= 2) continue;
    const char choice = line.back();
    const std::string name = UpperCase(line.substr(0, line.size() - 2));
    // "/lib/a.lib N" gives the name "/LIB/A.LIB" and the extension ".LIB". Without a dot, min
    // turns npos into the name's length, so the extension is empty and the line is ignored.
    const std::string extension = name.substr(std::min(name.rfind('.'), name.size()));
    if (extension == ".LIB") {
      ApplyLibraryFileChoice(name, choice);
    } else if (extension == ".DLP" || extension == ".FDL") {
      ApplyExternalProcedureChoice(name, choice);
    } else if (extension == ".DLF") {
      ApplyExternalFunctionChoice(name, choice);
    } else if (extension == ".SO" || extension == ".DLL") {
      ApplyGeneralLibraryChoice(name, choice);
    } else if (extension == ".TXB") {
      ApplyTextbookChoice(name, choice);
    }
  }
  if (Unloaded) ClearCompiledModel(0);
  DisposeUserFunctions();
  BuildLibraryHelpMenu();
}

}  // namespace zol
