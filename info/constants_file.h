// "Constants.txt": the named constants as text the user may edit, one
// constant a line with tab-separated fields (name, description, SI value, SI
// units, English value, English units); "//" lines are comments.  An English
// value beginning with "?" is converted from the SI value.
#pragma once

#include <iosfwd>
#include <string>

namespace zol {

inline constexpr char ConstantsFileName[] = "Constants.txt";

// Fills ConstantsList from the constants block of a distributable program,
// else from "Constants.txt" in folder.  A missing file disables the Constants
// command and leaves the list as it was; a file that cannot be opened is
// reported as an I/O error.
void LoadConstants(const std::string& folder);

// Empties ConstantsList and reads the lines of a constants file into it,
// then sorts it by description.  The first bad line ends the reading with a
// warning alert (message 491, or 492 for a bad name); the constants read
// before it stay, unsorted.  Needs no pending ErrorState.
void ReadConstantsText(std::istream& in);

// Writes ConstantsList in list order as "Constants.txt" in DataFolder, with
// CR LF line ends; false after an I/O error was reported.
bool WriteConstantsFile();
void WriteConstantsText(std::ostream& out);

}  // namespace zol
