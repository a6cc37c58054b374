// Cutting a line into statements, and blanking its control characters.
#pragma once

#include <string>
#include <string_view>

namespace zol {

// Position of the separator that ends the first statement of the line;
// npos when the whole line is one statement.  A separator inside single
// quotes does not count.  Under the decimal comma the
// separator ":" also marks labels, assignments and the inputs of calls and
// headers, which are not cut.
size_t FindStatementSeparator(std::string_view line);

// The first line feed and the first end-of-file character (26) become
// blanks, and so does every tab and, in a line that is not empty, every NUL.
void CleanControlCharacters(std::string& line);

}  // namespace zol
