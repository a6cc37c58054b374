// The column titles of a binary lookup file (".LKT") without its values:
// the solid-liquid material list asks many files whether they hold a
// property, and only the titles answer that.  The values, flags and string
// cells of each column are passed over unread.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zol {

struct LookupColumnTitle {
  std::string name;   // the title before its line break
  std::string units;  // the rest of the title, as stored ("[W/m-K]")
};

struct LookupColumnTitles {
  int columnCount = 0;                     // as the file says, made positive
  std::vector<LookupColumnTitle> columns;  // those read, in file order
};

// Reads the titles of the file in `in` in order until one whose name in
// upper case is stopAt (none: to the end).  A file cut short ends the
// reading at the last whole title.
LookupColumnTitles ReadLookupColumnTitles(std::istream& in, const std::string& stopAt = {});

// True when the lookup file at path has a column named upperName (compared
// in upper case).  columnCount gets the file's column count (0 for a file
// that cannot be read).
bool LookupFileHasColumn(const std::string& path, const std::string& upperName, int& columnCount);

}  // namespace zol
