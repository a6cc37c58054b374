// The command lists of check boxes and radio groups as one text: the lines
// joined by CR LF, as a memo shows them and a document stores them.
#pragma once

#include <string>

#include "diagram/diagram_records.h"

namespace zol {

// The lines with CR LF between them (none after the last).
std::string CommandLinesText(const CommandLines& lines);
// The text's lines, split at CR LF, CR or LF (an empty text has none).
CommandLines CommandLinesFromText(const std::string& text);

}  // namespace zol
