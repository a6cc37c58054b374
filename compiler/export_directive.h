// "$EXPORT" and the macro command EXPORT: write the values of variables, one
// line per call, to a text file or to the clipboard after a solve, after
// each run of a table run and after each call of a Subprogram.
//
// An entry is the owner (a BlockList position, or a negated user-routine
// number whose local variables are written), the character with code 1 and
// the text after "$EXPORT"; an entry without that character (the macro
// command) writes the main program's variables.  The text holds the options
// /F (during a table run only the last run writes), /C (clear instead of
// append), /Q (texts without single quotes) and a leading /A (append), the
// destination ('file' with the extension .CSV, .TAB, .DAT or .TXT, a string
// variable, or CLIPBOARD) and the items: names with an optional format
// (:A the variable's own, :Fd fixed, :Ed floating, else floating with 8
// digits), array ranges and texts.  Lines end with CR LF; a new .TXT file
// starts with the header of a lookup text file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// run: the run of the table run in progress, 0 after a solve, -1 for the
// macro command.  The first error ends the call with ErrorState set; an
// entry that fails writes nothing.
void ExportDirective(std::int32_t run, const std::vector<std::string>& entries);

}  // namespace zol
