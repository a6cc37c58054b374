// The texts of the "Correct Problem with Lookup File" dialog (TFileErrDlg):
// its separator list and its line-and-column label.
#pragma once

#include <string>
#include <vector>

namespace zol {

// The separator list's items, in order.
const std::vector<std::string>& SeparatorItems();
// The item a separator shows: a tab "Tab", a blank "Space", "," and ";"
// their items, anything else "Any above".
std::string SeparatorItem(char separator);
// The separator an item hands the reader; "Any above" is the character 1.
char SeparatorOfItem(const std::string& item);
// The text of the file the dialog shows; empty when it cannot be read.
std::string LookupProblemFileText(const std::string& fileName);
// "Line:3   Col:5" for line 3, column 5 (both from 1).
std::string LineColumnText(int line, int column);

}  // namespace zol
