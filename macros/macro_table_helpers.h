// What the table commands of macros share: the Parametric and Lookup table
// windows found by kind and tab caption, and integer items.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

class TableForm;

// Splits the next item off a command (NextToken) and answers it.
std::string NextMacroItem(std::string& rest);

// An item enclosed in single quotes.
bool IsQuotedItem(const std::string& item);

// A file name without its folder, cut before the first of ".CSV", ".LKT",
// ".DAT" and ".TXT" found in it: the name of the table read from the file.
std::string TableNameOfFile(const std::string& fileName);

// "Parametric" for kind 1, "Lookup" for kind 2.
std::string TableKindWord(int kind);

// The table window of a kind, or null when it does not exist.
TableForm* TableWindowOf(int kind);

// The 1-based position of the last tab of the kind whose caption equals
// name without regard to case; -1 when there is none or no window.
std::int32_t LookupTabNumber(int kind, const std::string& name);

// Shows tab n of the window unless it is shown already.
void ShowTableTab(TableForm& table, std::int32_t n);

// An integer item: a number (whole numbers only), or the rounded value of the
// main-program variable of that name.  False when it is neither.
bool MacroIntegerItem(const std::string& item, std::int32_t& value);

// A main-program variable found or made by name (0 on error).  One that
// exists keeps the case of its name: commands upper-case their items.
std::int32_t MainVariableMade(const std::string& name);

// Error 646 for a table of the kind that does not exist.
void NoSuchTableError(const std::string& name, int kind);

}  // namespace zol

namespace zol {

struct TDataLink;

// The first column of tab n (1-based) of the window: the live columns of the
// table shown, the stored ones of another.
TDataLink* ColumnsOfTab(const TableForm& table, std::int32_t n);

// The column of tab n whose Column number is `number`, or (number 0) whose
// name, cut at its first carriage return, equals name without regard to case.
TDataLink* FindLookupColumn(const TableForm& table, std::int32_t n, const std::string& name,
                            std::int32_t number);

}  // namespace zol
