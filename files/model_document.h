// The open model document as the File commands, the macro commands, the
// automation server and the command line share it: opening by name, New and
// Save, without any window.  The windows refresh themselves afterwards.
#pragma once

#include <string>

namespace zol {

// The auto-save copy of the open model; deleted by the next Open, New or Exit.
extern std::string AutoSaveFileName;

// Opens the model file: the auto-save copy goes, the model is reset and read
// (".ZOL", ".ZOZ" and ".LIB" through OpenModelFile, ".XPT" as an export
// file, any other name as plain text), and
// DocumentFileName becomes the file's full path, which the main window's
// DocumentOpened learns after each successful opening.  DocumentSaved is set.  A
// plain text that cannot be read leaves everything as it was and answers
// false with its error in ErrorState, unreported; an export file that fails
// is reported by its reader and leaves the model empty.
bool OpenModelDocument(const std::string& fileName);

// New: the model is reset and emptied, the auto-save copy deleted and the
// document left without a name.
void NewModelDocument();

// Writes the open model under the name; the extension chooses the form:
// ".ZOL", ".ZOZ" and ".LIB" through SaveDocument, ".TXT" the Equations text,
// ".XPT" an export file.  Any other extension
// sets the ready error that says it is not available.  False after an
// error (ErrorState set).
bool SaveModelDocument(const std::string& fileName);

// Deletes the auto-save copy when there is one and forgets it.
void DropAutoSaveFile();

}  // namespace zol
