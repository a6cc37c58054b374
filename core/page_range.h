// The page range of a print job: which pages of the job reach the paper.
#pragma once

#include <string>

namespace zol {

// Print every page (the Print dialog's "All"); true by default.
extern bool AllPages;
// The range typed in the Print dialog, e.g. "1,3,6-9"; empty by default.
extern std::string PageRangeText;
// The page being written lies in the range; true by default.
extern bool PagePrinted;

// Whether page lies in the range (always with AllPages or a blank range).
// Elements are separated by commas, semicolons or blanks; "a-b" is a range.
// A character that does not belong, a second hyphen, a range with an empty
// bound or a number beyond 32 bits sets ErrorState 376 with the prepared
// text naming it and answers false.  Sets PagePrinted to true on the way.
bool PageInRange(int page);

}  // namespace zol
