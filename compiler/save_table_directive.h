// "$SAVELOOKUP" and "$SAVETABLE": after a solve, after each run and at the
// end of a table run, a table window's shown table (or one of its tabs) is
// written to a file through SaveLookupFile.  Each entry of PostSolveSaveList
// is read again every time it runs: the table, the options and the file
// name, which may be a string variable or "?" (the user chooses it).
#pragma once

#include <cstdint>
#include <string>

namespace zol {

struct SaveTableArguments {
  int Kind = 0;               // 1 Parametric, 2 Lookup, 3 Arrays, 4 Integral
  std::string FilePart;       // what follows the table name, as typed
  bool LookupHeader = false;  // /E: the counted lookup text form
  bool Names = false;         // /N: column names and units
  bool Append = false;        // /A
  bool NoQuotes = false;      // /Q
  bool FinalOnly = false;     // /F: in a table run, only at its end
  bool Transposed = false;    // /T: one line a column
};

// Reads one entry (object 1 "$SAVELOOKUP", 2 "$SAVETABLE") and selects the
// tab it names.  False with ErrorState set: 182, 654, 648, 647, 304, or the
// prepared text of a tab that does not exist.
bool ParseSaveTableArguments(const std::string& text, int object, SaveTableArguments& parsed);

// The run SaveTableDirective is given at the end of a table run.
inline constexpr std::int32_t TableRunEnd = -1;

// Carries out every entry of PostSolveSaveList; run 0 after a solve,
// TableRunEnd at the end of a table run, else the run just solved (entries
// with /F wait for the end, but the Integral table's).  Nothing runs with an error pending.
// A faulty entry becomes a warning and the next one follows; ErrorState is
// left as the last entry left it.
void SaveTableDirective(std::int32_t run = 0);

}  // namespace zol
