// A variable renamed in the Variable Information dialog is renamed in the
// Diagram window's drop-down entries (the statements after "//" in an entry
// name variables) and in the statements of its check boxes and radio
// groups.
#pragma once

#include <string>

namespace zol {

// The entry with every whole-name occurrence (any letter case) of oldText in
// its part after "//" replaced by newText; an entry without "//" is
// returned as it is.  oldText and newText of an array end with "[": only
// the character before an occurrence is checked then.
std::string RenameInDropDownEntry(const std::string& entry, const std::string& oldText,
                                  const std::string& newText);

}  // namespace zol
