// Export files (".XPT"): the model as text, one value per line - the unit
// system, stop criteria, Min/Max settings, the Equations text, the main
// program's variables and the Parametric and Lookup tables.
#pragma once

#include <string>

namespace zol {

// A file of the ".XPT" extension (any letter case) is an export file.
bool IsExportFileName(const std::string& name);

// The format number written at the top of export files.
inline constexpr int ExportFormatNumber = -854;

// Writes the open model to the file; a failure is shown and answers false.
bool WriteExportFile(const std::string& fileName);

// Reads an export file into the model, which is reset first.  A line that
// cannot be read stops the reader with message 355 naming the line and the
// file; the model is then left reset.  False after an error (shown).
bool ReadExportFile(const std::string& fileName);

// The same from the file's bytes; shownName names the file in messages.
bool ReadExportText(const std::string& bytes, const std::string& shownName);

}  // namespace zol
