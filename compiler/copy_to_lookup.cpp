/*
 * Copies values of variables into one column of a Lookup table for each entry of CopyToLookupList.
 * An entry is used up from its front, in a fixed order: owner, options, table name, column name,
 * start row, then the variables. CopyEntry carries the table, its tab, the column and the next row
 * through these steps. Failures are reported through ErrorState, which is tested between steps so
 * that nothing more is written after the first error. Names are looked up in the entry's block,
 * which is made CurrentBlock for that time.
 */
#include "compiler/copy_to_lookup.h"

#include "compiler/solve_step_services.h"
#include "compiler/table_ranges.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "tables/table_append.h"
#include "tables/table_form.h"
#include "tables/table_windows.h"

namespace zol {

namespace {

constexpr char OwnerSeparator = '\x01';
constexpr const char* DirectiveName = "$CopyToLookup";
constexpr std::int32_t NewTableRows = 50;
constexpr std::int32_t RowsAddedAtOnce = 20;

// Where the entry's names are looked up: a block, or a user routine's locals.
struct CopyScope {
  BlockRec* block = nullptr;
  std::int32_t routine = 0;
};

// The scope and options come from the entry's text, the table and column from OpenTable and
// FindColumn. The row is the next one to be written and moves down with each value.
struct CopyEntry {
  CopyScope scope;
  bool addRows = false;    // /R
  bool addColumn = false;  // /C
  bool makeTable = false;  // /T
  TableForm* table = nullptr;
  std::int32_t tableNo = 0;  // the tab
  std::int32_t column = 0;
  std::int32_t row = 0;
};

// Missing and unset are kept apart because CopyStartRow reports them as different errors.
struct FoundValue {
  bool found = false;
  bool defined = false;  // a block variable that an equation or a value sets
  Extended value = 0;
};

// An owner of 2 gives the block at BlockList position 2, and -3 gives user routine 3 with the main
// block. An entry without the separator belongs to the main block.
CopyScope ScopeOf(const std::string& entry, std::string& text) {
  const size_t separator = entry.find(OwnerSeparator);
  if (separator == std::string::npos) {
    text = entry;
    return {MainBlock, 0};
  }
  text = entry.substr(separator + 1);
  std::int32_t selector = 0;
  if (!TextToInt(entry.substr(0, separator), selector)) selector = 0;
  if (selector < 0) return {MainBlock, -selector};
  // A position outside the list, or one holding no block, falls back to position 0.
  if (static_cast<size_t>(selector) >= BlockList.size() || !BlockList[selector]) selector = 0;
  return {BlockList[static_cast<size_t>(selector)], 0};
}

// The next item of the text, cut off its front.
std::string NextItem(std::string& text) {
  TrimLeft(text);
  // ItemEndPosition counts from 1, so one less is the item's length. The erase below also takes
  // the character that ended the item, but never runs past the text.
  const auto end = static_cast<size_t>(ItemEndPosition(text) - 1);
  std::string item = TrimBlanks(text.substr(0, end));
  text.erase(0, std::min(text.size(), end + 1));
  return item;
}

FoundValue LookUp(const CopyScope& scope, const std::string& name) {
  FoundValue found;
  if (scope.routine > 0) {
    // A local variable that is found counts as defined; inUse is not looked at.
    std::int32_t inUse = 0;
    if (FindLocalVariable(name, scope.routine, inUse, found.value) < 0 || ErrorState > 0)
      return found;
    found.found = found.defined = true;
    return found;
  }
  // FindVariable is given no block, yet its result indexes scope.block. The two agree because
  // CopyEntryValues sets CurrentBlock before any lookup.
  const std::int32_t n = FindVariable(name);
  if (n < 1) return found;
  const VariableRec& var = *scope.block->Variable[n];
  return {true, var.InUse != 0, var.Value};
}

// A string variable's text, or the item itself without its quotes.
std::string CopyNameText(const CopyScope& scope, const std::string& item) {
  // A name ending in "$", or an element of a string array such as T$[2], is a variable whose value
  // is an id in the string pool. Anything else is taken literally.
  if (item.empty() || (item.back() != '$' && item.find("$[") == std::string::npos)) {
    std::string text = item;
    StripQuoteMarks(text);
    return text;
  }
  const FoundValue found = LookUp(scope, item);
  if (!found.found || !found.defined) {
    SetError(ErrDirectiveStringVariable, "string variable", item, "$CopytoLookup");
    return {};
  }
  return GetPoolString(static_cast<std::int32_t>(RoundReal(found.value)));
}

std::int32_t CopyStartRow(const CopyScope& scope, const std::string& given) {
  const std::string item = TrimBlanks(given);
  if (item.empty()) return 0;
  // A leading digit means a literal row; otherwise the item names a variable whose value is
  // rounded. An empty or unreadable row gives 0.
  if (item[0] >= '0' && item[0] <= '9') {
    std::int32_t row = 0;
    return TextToInt(item, row) ? row : 0;
  }
  const FoundValue found = LookUp(scope, item);
  if (!found.found) {
    SetError(ErrVariableMissing, item);
    return 0;
  }
  if (!found.defined) {
    SetError(ErrNotDefined, item);
    return 0;
  }
  return static_cast<std::int32_t>(RoundReal(found.value));
}

// A new table of 50 rows and one column, shown on a tab of its own.
TableForm* MakeLookupTable(const std::string& name) {
  // TableNR and TableNC are shared by the tables of a kind, so the open window is refreshed before
  // they take the new table's size.
  if (TableForm* window = TableWindows[LookupKind]) window->MultipleTableRefresh();
  TableNR[LookupKind] = NewTableRows;
  TableNC[LookupKind] = 1;
  const size_t before = TableLists[LookupKind].size();
  TableForm& table = NewTable(LookupKind);
  // NewTable returns a reference in either case; only the unchanged list length tells that no
  // table was added.
  if (TableLists[LookupKind].size() == before) return nullptr;
  table.TableName = name;
  table.MultipleTableRefresh();
  return &table;
}

// Steps 3 to 6: the table, made when /T allows; false on an error.
bool OpenTable(CopyEntry& entry, const std::string& name, bool& made) {
  made = false;
  TableForm* window = TableWindows[LookupKind];
  std::int32_t n = 0;
  if (!window || !window->ExistingName(name, n)) {
    if (!entry.makeTable) {
      SetError(window ? ErrLookupTableNotFound : ErrNoLookupTable, name);
      return false;
    }
    window = MakeLookupTable(name);
    if (!window) return false;
    made = true;
    // Asked again to get the tab number of the table just made.
    window->ExistingName(name, n);
  }
  entry.table = window;
  entry.tableNo = n;
  if (window->MultipleTableID != n) window->ShowTable(n);
  return true;
}

bool FindColumn(CopyEntry& entry, const std::string& name, bool made) {
  TableForm& table = *entry.table;
  entry.column = name.empty() ? 0 : FindLookupColumnByTitle(table, name);
  if (entry.column > 0) return true;
  // A new table already has one column, so that one takes the name instead of a second being added
  // beside it.
  if (made && table.FirstDataLink) {
    table.FirstDataLink->Title = name;
    entry.column = table.FirstDataLink->Column;
    return true;
  }
  if (!entry.addColumn) {
    SetError(ErrLookupColumnNameExpected);
    return false;
  }
  if (!AppendTableColumn(table, name)) return false;
  // The appended column is the last, so its number is the new column count.
  entry.column = TableNC[LookupKind];
  return true;
}

void CopyOneValue(CopyEntry& entry, const std::string& given) {
  const std::string name = TrimBlanks(given);
  if (name.empty()) return;
  const FoundValue found = LookUp(entry.scope, name);
  if (!found.found || !found.defined) {
    SetError(ErrDirectiveVariableNotFound, name, DirectiveName);
    return;
  }
  TableForm& table = *entry.table;
  // The row count tested next is that of the shown table, so the entry's own tab must be up first.
  if (table.MultipleTableID != entry.tableNo) table.ShowTable(entry.tableNo);
  if (entry.row > TableNR[LookupKind]) {
    // Without /R, values beyond the last row are dropped without an error.
    if (!entry.addRows) return;
    if (!AppendTableRows(table, RowsAddedAtOnce)) return;
  }
  table.SetmyCell(0, found.value, LookupKind, entry.row, entry.column, 1);
  ++entry.row;
}

void CopyArrayRange(CopyEntry& entry, const std::string& item) {
  for (const std::string& element : ArrayRangeElements(item)) {
    CopyOneValue(entry, element);
    if (ErrorState > 0) return;
  }
}

void CopyEntryValues(const std::string& stored) {
  std::string text;
  CopyEntry entry;
  entry.scope = ScopeOf(stored, text);
  CurrentBlock = entry.scope.block;
  TrimLeft(text);
  while (text.starts_with('/')) {
    // /T switches on all three options, and an unknown letter is passed over. A lone "/" at the
    // end yields a zero character and matches none.
    const char option = static_cast<char>(UpperCase(text.substr(1, 1)).c_str()[0]);
    entry.addRows = entry.addRows || option == 'R' || option == 'T';
    entry.addColumn = entry.addColumn || option == 'C' || option == 'T';
    entry.makeTable = entry.makeTable || option == 'T';
    text.erase(0, std::min<size_t>(2, text.size()));
    TrimLeft(text);
  }
  const std::string tableName = CopyNameText(entry.scope, NextItem(text));
  // An empty table name ends the entry without an error.
  if (ErrorState > 0 || tableName.empty()) return;
  bool made = false;
  if (!OpenTable(entry, tableName, made)) return;
  const std::string columnName = CopyNameText(entry.scope, NextItem(text));
  if (ErrorState > 0 || !FindColumn(entry, columnName, made)) return;
  entry.row = CopyStartRow(entry.scope, NextItem(text));
  while (ErrorState <= 0 && !TrimBlanks(text).empty()) {
    const std::string item = NextItem(text);
    if (item.find("..") != std::string::npos) {
      CopyArrayRange(entry, item);
    } else {
      CopyOneValue(entry, item);
    }
  }
}

}  // namespace

std::int32_t FindLookupColumnByTitle(const TableForm& table, const std::string& name) {
  // Both sides are cut to MaxNameLength, so a longer name still matches its column; the first
  // match wins.
  const std::string wanted = UpperCase(name.substr(0, MaxNameLength));
  for (const TDataLink* link = table.FirstDataLink; link; link = link->Next)
    if (UpperCase(DataLinkColumnName(link).substr(0, MaxNameLength)) == wanted) return link->Column;
  return 0;
}

void CopyToLookupDirective(std::int32_t) {
  // Entries change CurrentBlock, so it is saved here. The loop leaves by break, not return, so
  // that it is put back after an error too.
  BlockRec* const block = CurrentBlock;
  for (const std::string& entry : CopyToLookupList) {
    CopyEntryValues(entry);
    if (ErrorState > 0) break;
  }
  CurrentBlock = block;
}

}  // namespace zol
