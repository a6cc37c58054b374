// The entries of an input item's drop-down list as text: the stored form
// (the ids of the entries' texts, each followed by a blank), the entries
// file (one entry a line), and the statements an entry carries after "//".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "diagram/diagram_records.h"

namespace zol {

// The drop-down's entries rebuilt from the item's theText: each
// blank-terminated token is a string id (a last token without a blank is
// not read).  The chosen entry becomes DropDownIndex, and the item's Value
// the id of the chosen entry's text.
void UnLoadtheText(DiagramTextRec& item);

// The reverse: theText becomes the ids of all entries, each followed by a
// blank, and DropDownIndex the chosen entry.
void LoadtheText(DiagramTextRec& item);

// The entries of an entries file's text: empty lines are dropped, and a
// line longer than one character that begins and ends with "'" loses both
// quotes.
std::vector<std::string> DropDownEntryLines(const std::string& text);

// The entries of the file at path; none when it is no regular file or
// cannot be read.
std::optional<std::vector<std::string>> ReadDropDownEntriesFile(const std::string& path);

// The statements of an entry: the text after its first "//", with the
// blanks before "=?" and "?" removed, split at StatementSeparator (under
// the decimal comma a CALL is not split), each part trimmed on the left;
// the parts that hold "=?" (items turned into inputs) are left out.
std::vector<std::string> DropDownEntryStatements(const std::string& entry);

// The entry as shown: the text before its "//".
std::string DropDownEntryShown(const std::string& entry);

}  // namespace zol
