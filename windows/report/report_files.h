// Import into and export from the Report.  An import puts a file's text at
// the caret (rich text with its formats and fields); an export writes the
// report without field marks, as rich text when the name ends ".RTF" and as
// plain text otherwise.
#pragma once

#include <optional>
#include <string>

#include "core/rich_text.h"
#include "windows/report/report_fields.h"

namespace zol {

// The text of a file to import; nothing, with alert 374 for a missing file
// or 368 for one that cannot be read (a folder too).
std::optional<RichDocument> ReadReportFile(const std::string& fileName);

// False, with the input/output error shown, when the file cannot be written.
bool ExportReport(const std::string& fileName, const RichDocument& document);

}  // namespace zol
