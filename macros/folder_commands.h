// The macro commands on files and folders: DELETE, GETDIRECTORY,
// SETDIRECTORY and GETNEXTFILE.  The current folder is our variable
// CurrentFolder; the process's working folder never changes.
#pragma once

#include <string>

namespace zol {

// "DELETE name": deletes the file as named (relative to the current folder)
// and logs what happened; it never fails the run.
void DeleteCommand(const std::string& command, bool& handled);

// "D$ = GETDIRECTORY": D$ takes the current folder.
void GetDirectoryCommand(const std::string& command, bool& handled);

// "SETDIRECTORY('sub')" or "SETDIRECTORY(D$)": the current folder changes;
// a folder that does not exist ends the run.
void SetDirectoryCommand(const std::string& command, bool& handled);

// "F$ = GETNEXTFILE('*.dat')": each execution of the line gives the next
// regular file of the current folder that matches (ignoring case, in name
// order ignoring case); after the last, FileSearchStatus ends the REPEAT loop.
void GetNextFileCommand(const std::string& command, bool& handled);

// Whether the name matches the pattern's "*" and "?", ignoring case.
bool FileNameMatches(const std::string& pattern, const std::string& name);

}  // namespace zol
