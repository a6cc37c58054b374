// The alert for an input or output error of a file, by its number.
#pragma once

#include <string>

namespace zol {

// Shows the text of I/O error n (kind 0, with sound).  Slot 1 of ErrorArgs
// is overwritten; ErrorState is left as it is.
void ReportIOError(int n);
// The same text followed by the file's name in parentheses.
void ReportIOError(int n, const std::string& fileName);

}  // namespace zol
