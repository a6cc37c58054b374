// The macro commands that save the Solution window and the tables to files:
// SAVESOL, SAVETABLE, SAVELOOK, SAVEARR and SAVEINT, with the options
// /A (append), /T (one column per line), /E (counted text) and /N (column
// names with units).
#pragma once

#include <string>

namespace zol {

// The options of a table save as the table writer takes them.
struct TableSaveOptions {
  bool counted = false;    // /E
  bool names = false;      // /N
  bool transpose = false;  // /T
  bool append = false;     // /A
};

// One save command; keyword is the command word of its row ("SAVESOL",
// "SAVETABLE", "SAVELOOK", "SAVEARR" or "SAVEINT").  A table command whose
// table window does not exist is left unhandled.
void ParseSaveCommand(const std::string& command, const std::string& keyword, bool& handled);

}  // namespace zol
