// The macro commands on Lookup tables and table shapes: LOOKUPCOLINFO,
// NEWLOOK, DELETELOOKUP, INSERTLOOKUPCOL, INSERTLOOKUPROW,
// INSERTPARAMETRICROW, CLEARLOOKUPCOL and OPENLOOKUP.  Those that work on a
// table other than the one shown leave the shown one as it was.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

void LookupColInfoCommand(const std::string& command, bool& handled);
void NewLookCommand(const std::string& command, bool& handled);
void DeleteLookupCommand(const std::string& command, bool& handled);
void InsertLookupColCommand(const std::string& command, bool& handled);
void InsertRowCommand(const std::string& command, bool& handled);
void ClearLookupColCommand(const std::string& command, bool& handled);
void OpenLookupCommand(const std::string& command, bool& handled);

// The tab a table item names (in quotes, by a string variable, as written,
// or by number); 0 with error 646 when the kind has no such table.
std::int32_t TableReference(int kind, const std::string& item);

}  // namespace zol
