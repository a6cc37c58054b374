/*
 * Carries out the macro commands that create, open, delete, extend, retitle and clear tables. A
 * command takes its items one after another off the front of a rest string, so the order of the
 * NextMacroItem calls is the syntax of the command. TableReference turns a table item into a tab
 * number, and ShownWhileWorking brings that tab to the front for helpers that work on the table
 * shown. The sizes in TableNR and TableNC are shared by kind of table, and commands that change a
 * table clear DocumentSaved.
 */
#include "macros/lookup_table_commands.h"

#include <new>
#include <optional>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/user_interface.h"
#include "core/variable_services.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/slash_options.h"
#include "core/string_pool.h"
#include "core/table_columns.h"
#include "core/text_helpers.h"
#include "macros/macro_helpers.h"
#include "macros/macro_run_state.h"
#include "macros/macro_table_helpers.h"
#include "tables/lookup_file_io.h"
#include "tables/lookup_text_form.h"
#include "tables/table_form.h"
#include "tables/table_insert.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// Only the returned item is upper-cased; rest keeps the case typed, which matters for file names
// and titles.
std::string FirstItemUpper(const std::string& command, std::string& rest) {
  rest = TrimBlanks(command);
  return UpperCase(NextMacroItem(rest));
}

// The string of a main-program string variable with a value; empty when the
// name is none.
std::string StringWithValue(const std::string& name) {
  const std::int32_t n = FindMainVariable(name);
  // A negative InUse marks a variable that has a value; zero or more gives the empty text.
  if (n == 0 || MainBlock->Variable[n]->InUse >= 0) return {};
  return GetPoolString(static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value)));
}

// Shows a table of a window while a command works on it; the table shown
// before comes back at the end.
class ShownWhileWorking {
 public:
  // The tab shown so far is noted before the switch, as ShowTableTab changes it.
  ShownWhileWorking(TableForm& table, std::int32_t tab)
      : table_(table), before_(table.MultipleTableID) {
    ShowTableTab(table_, tab);
  }
  ~ShownWhileWorking() {
    // The old tab is shown again only if the window is still the one for its kind and the tab
    // number still exists.
    if (TableWindowOf(table_.TN) == &table_ && before_ >= 1 && before_ <= table_.TableRecordCount())
      ShowTableTab(table_, before_);
  }
  ShownWhileWorking(const ShownWhileWorking&) = delete;
  ShownWhileWorking& operator=(const ShownWhileWorking&) = delete;

 private:
  TableForm& table_;
  std::int32_t before_;
};

// The log names a pending error by its number ("ErrCode = n"; spelt in two
// parts so that no message name seems to be meant).
void ReportPendingErrorCode() {
  if (ErrorState > 0)
    SetMacroErrorText(std::string("Err") + "Code = " + std::to_string(ErrorState));
}

// NEWLOOK's counts: a number, or a variable with a value; 0 with error 321.
std::int32_t CountItem(const std::string& item) {
  std::int32_t value = 0;
  if (!item.empty() && IsNumberStart(item[0])) {
    // Digits that do not convert fall through to the error below, as do an empty item and a
    // variable without a value.
    if (TextToInt(item, value)) return value;
  } else if (const std::int32_t n = FindMainVariable(item);
             n > 0 && MainBlock->Variable[n]->InUse < 0) {
    return static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value));
  }
  SetError(ErrNotDefined, item);
  return 0;
}

// OPENLOOKUP's dialog, the filter shown first chosen by the extension after
// "?.".  A chosen file replaces the item; a string variable named next
// receives the table name, the file name without folder and extension.
void ChooseLookupFile(std::string& item, const std::string& variable) {
  static const char* const Filter =
      "ZOL Lookup files (*.LKT)|*.LKT|Text Lookup files (*.TXT)|*.TXT|CSV data files "
      "(*.CSV)|*.CSV|DAT data files (*.DAT)|*.DAT|All types (*.*)|*.*";
  // The extension is the three characters after "?.": "?.TXT" gives TXT and filter 2, while a
  // plain "?" gives no extension and filter 5, all files.
  const std::string extension =
      UpperCase(item.size() > 2 && item[1] == '.' ? item.substr(2, 3) : "");
  const int index = extension == "LKT"   ? 1
                    : extension == "TXT" ? 2
                    : extension == "CSV" ? 3
                    : extension == "DAT" ? 4
                                         : 5;
  const std::optional<std::string> chosen =
      UI().ChooseFileToOpen("Open Lookup File", Filter, index, "");
  if (!chosen) return;
  item = *chosen;
  RememberFolder(FolderPart(item));
  const std::string name = variable.substr(0, 30);
  // Only a string variable, plain or an array element, can take the table name; with any other
  // item the file is still chosen.
  if (!name.ends_with("$") && name.find("$[") == std::string::npos) return;
  const std::string table = TableNameOfFile(item);
  const std::int32_t n = MainVariableMade(name);
  if (n <= 0) return;
  VariableRec& v = *MainBlock->Variable[n];
  v.Value = InternString(table);
  v.InUse = -1;
  v.isStringVar = true;
  RemoveVarRef(n);
}

}  // namespace

// The item is tried as a table name first and as a tab number last, so a table named 3 wins over
// the third tab. A result above 0 also guarantees that the window of this kind exists, which
// callers rely on when they use it without a null test.
std::int32_t TableReference(int kind, const std::string& item) {
  std::int32_t tab = -1;
  const bool quoted = IsQuotedItem(item);
  const std::string bare = quoted ? StripQuotes(item) : item;
  if (quoted) {
    tab = LookupTabNumber(kind, bare);
  } else if (item.ends_with("$") || item.find("$[") != std::string::npos) {
    // An unknown string variable is no error yet: its name may itself be the name of a table,
    // which the next step tries.
    if (FindMainVariable(item) > 0) tab = LookupTabNumber(kind, ResolveMacroString(item));
    if (ErrorState > 0) return 0;
  }
  if (tab < 1) tab = LookupTabNumber(kind, bare);
  // A text that is no number sets tab back to -1, so that the range test below refuses it.
  if (tab < 1 && !TextToInt(bare, tab)) tab = -1;
  const TableForm* table = TableWindowOf(kind);
  if (table == nullptr || tab < 1 || tab > table->TableRecordCount()) {
    NoSuchTableError(bare, kind);
    return 0;
  }
  return tab;
}

void LookupColInfoCommand(const std::string& command, bool& handled) {
  const std::string own = TrimBlanks(command);
  if (!UpperCase(own).starts_with("LOOKUPCOLINFO ")) return;
  handled = true;
  LogMacroLine(own);
  std::string rest = own;
  NextMacroItem(rest);
  const std::string name = ResolveMacroString(NextMacroItem(rest));
  if (ErrorState > 0) return;
  TableForm* table = TableWindowOf(LookupKind);
  if (table == nullptr) {
    SetErrorArg(1, "Lookup");
    return SetMacroErrorText(GetMessageText(ErrTableMissing));
  }
  const std::int32_t tab = LookupTabNumber(LookupKind, name);
  if (tab < 1) {
    SetErrorArg(1, "A Lookup table named " + name);
    return SetMacroErrorText(GetMessageText(ErrNotFound));
  }
  // The tab is shown before the column is checked, since TableNC and theDataLink are used without
  // a tab number.
  const ShownWhileWorking shown(*table, tab);
  const std::string columnItem = NextMacroItem(rest);
  const Extended x = MacroNumericArgument(columnItem);
  // An item without a numeric value becomes column 0, which the range test refuses.
  const std::int32_t column = x == NoMacroNumber ? 0 : static_cast<std::int32_t>(RoundReal(x));
  if (column < 1 || column > TableNC[LookupKind])
    return SetMacroErrorText("Column " + columnItem + " does not exist");
  std::string title = ResolveMacroString(NextMacroItem(rest));
  // A second title item is optional and goes on a new line of the title, after a carriage return.
  if (!TrimBlanks(rest).empty()) title += "\r" + ResolveMacroString(NextMacroItem(rest));
  if (ErrorState > 0 || title.empty()) return;
  if (TDataLink* link = table->theDataLink(column)) {
    link->Title = title;
    table->MultipleTableRefresh();
  }
}

void NewLookCommand(const std::string& command, bool& handled) {
  std::string rest;
  if (!FirstItemUpper(command, rest).starts_with("NEWLOOK")) return;
  handled = true;
  // The rest is upper-cased so that ROWS and COLS are found in any case; a name written in the
  // command becomes upper case with it.
  rest = UpperCase(rest);
  std::string name = NextMacroItem(rest);
  if (IsQuotedItem(name)) {
    name = StripQuotes(name);
  } else if (name.ends_with("$")) {
    // If the variable has no text, the name as written, with its "$", becomes the table's name.
    if (const std::string text = StringWithValue(name); !text.empty()) name = text;
  }
  std::int32_t rows = 0, columns = 0;
  // Rows and columns may come in either order and other items are skipped: "ROWS 5 COLS 3" and
  // "COLS 3 ROWS 5" both give 5 rows and 3 columns. A count left out stays 0.
  while (true) {
    const std::string item = NextMacroItem(rest);
    if (item.empty()) break;
    if (item.starts_with("ROW"))
      rows = CountItem(NextMacroItem(rest));
    else if (item.starts_with("COL"))
      columns = CountItem(NextMacroItem(rest));
  }
  // A table larger than a Lookup table holds is refused before anything is
  // allocated.
  if (!LookupCellsAllowed(rows, columns)) return;
  // The table is made even after a bad count, as the recorder's lines expect.
  const int pending = ErrorState;
  // An error from CountItem is set aside while the table is made and put back afterwards. If
  // memory runs out, that error stands instead.
  ErrorState = 0;
  // NewTable is passed no size, so the counts must be in place before the call.
  TableNR[LookupKind] = rows;
  TableNC[LookupKind] = columns;
  try {
    TableForm& table = NewTable(LookupKind);
    table.TableName = name;
    table.MultipleTableRefresh();
  } catch (const std::bad_alloc&) {
    SetError(ErrOutOfMemory);
    return;
  }
  DocumentSaved = false;
  if (pending > 0) ErrorState = pending;
  LogMacroLine("New Lookup Table '" + name + "' with " + std::to_string(rows) + " rows and " +
               std::to_string(columns) + " columns.");
}

void DeleteLookupCommand(const std::string& command, bool& handled) {
  std::string rest;
  if (!FirstItemUpper(command, rest).starts_with("DELETELOOK")) return;
  handled = true;
  const std::string item = UpperCase(NextMacroItem(rest));
  const std::int32_t tab = TableReference(LookupKind, item);
  if (tab == 0) return;
  TableForm* table = TableWindowOf(LookupKind);
  table->DeleteSingleTable(tab);
  DocumentSaved = false;
  LogMacroLine("DELETELOOKUP " + item);
  if (MacroLogLines) ReportPendingErrorCode();
  // The window goes with its last table; otherwise the first tab is shown, whichever one was shown
  // before.
  if (TableLists[LookupKind].empty())
    DestroyTableWindow(LookupKind);
  else
    table->ShowTable(1);
}

void InsertLookupColCommand(const std::string& command, bool& handled) {
  std::string rest;
  if (!FirstItemUpper(command, rest).starts_with("INSERTLOOKUPCOL")) return;
  handled = true;
  LogMacroLine(TrimBlanks(command));
  const std::int32_t tab = TableReference(LookupKind, NextMacroItem(rest));
  if (tab == 0) return;
  // InsertTableColumns gets no tab number, so the table must be the one shown.
  const ShownWhileWorking shown(*TableWindowOf(LookupKind), tab);
  std::int32_t after = 0;
  if (!MacroIntegerItem(NextMacroItem(rest), after)) return;
  std::string name = ResolveMacroString(NextMacroItem(rest));
  // The format is everything that is left, not just one item, so it has to come last.
  const std::string format = ResolveMacroString(TrimBlanks(rest));
  if (ErrorState > 0) return;
  InsertTableColumns(std::max(after, 0), 1, name, 255, format, true);
  DocumentSaved = false;
  ReportPendingErrorCode();
}

void InsertRowCommand(const std::string& command, bool& handled) {
  std::string rest;
  const std::string keyword = FirstItemUpper(command, rest);
  // The keyword chooses the kind of table; the rest of the command is read alike for both.
  const int kind = keyword.starts_with("INSERTLOOKUPROW")       ? LookupKind
                   : keyword.starts_with("INSERTPARAMETRICROW") ? ParametricKind
                                                                : 0;
  if (kind == 0) return;
  handled = true;
  LogMacroLine(TrimBlanks(command));
  const std::int32_t tab = TableReference(kind, NextMacroItem(rest));
  if (tab == 0) return;
  const ShownWhileWorking shown(*TableWindowOf(kind), tab);
  std::int32_t after = 0;
  if (!MacroIntegerItem(NextMacroItem(rest), after)) return;
  const std::string countItem = NextMacroItem(rest);
  std::int32_t count = 1;
  // Without a count one row is inserted. Digits that do not convert drop the command, while
  // another item that gives no integer falls back to 1.
  if (!countItem.empty() && IsNumberStart(countItem[0]) && !TextToInt(countItem, count)) return;
  if (!countItem.empty() && !IsNumberStart(countItem[0]) && !MacroIntegerItem(countItem, count))
    count = 1;
  // A count below 1 still inserts one row, and a negative position is raised to 0.
  InsertTableRows(kind, std::max(count, 1), std::max(after, 0));
  DocumentSaved = false;
  ReportPendingErrorCode();
}

void ClearLookupColCommand(const std::string& command, bool& handled) {
  std::string rest;
  std::string keyword = FirstItemUpper(command, rest);
  // "CLEAR LOOKUPCOL" in two words is joined, so that both spellings pass the same test.
  if (keyword == "CLEAR") keyword += UpperCase(NextMacroItem(rest));
  if (!keyword.starts_with("CLEARLOOKUPCOL")) return;
  handled = true;
  LogMacroLine(TrimBlanks(command));
  // A row range is split into two items: "2..5" becomes "2  5", read below as first and last row.
  if (const size_t dots = rest.find(".."); dots != std::string::npos) rest.replace(dots, 2, "  ");
  const std::int32_t tab = TableReference(LookupKind, NextMacroItem(rest));
  if (tab == 0) return;
  TableForm& table = *TableWindowOf(LookupKind);
  const ShownWhileWorking shown(table, tab);
  const std::string item = NextMacroItem(rest);
  if (item.empty()) return;
  std::string name;
  std::int32_t number = 0;
  // The column is given either by number or by name: one of the two is filled and the other stays
  // 0 or empty for FindLookupColumn.
  if (IsNumberStart(item[0])) {
    if (!TextToInt(item, number) || number < 1) return;
  } else if (IsQuotedItem(item)) {
    name = StripQuotes(item);
  } else if (item.find('$') != std::string::npos) {
    name = ResolveMacroString(item);
  } else if (!MacroIntegerItem(item, number) || number < 1) {
    return;
  }
  TDataLink* link = FindLookupColumn(table, tab, name, number);
  if (link == nullptr || ErrorState > 0) return;
  const std::int32_t rows = TableNR[LookupKind];
  // Without row items the whole column is cleared; with only the first, everything from that row
  // down.
  std::int32_t first = 1, last = rows;
  if (const std::string f = NextMacroItem(rest); !f.empty()) MacroIntegerItem(f, first);
  if (const std::string l = NextMacroItem(rest); !l.empty()) MacroIntegerItem(l, last);
  // No cell outside the table's rows is written.
  first = std::max(first, 1);
  // In a table of 10 rows "8..20" clears rows 8 to 10, and a range that starts beyond the last row
  // clears nothing.
  last = std::min(last, rows);
  for (std::int32_t row = first; row <= last; ++row)
    table.SetmyCell(tab, UnsetValue, LookupKind, row, link->Column, 1);
}

void OpenLookupCommand(const std::string& command, bool& handled) {
  std::string rest;
  if (!FirstItemUpper(command, rest).starts_with("OPENLOOK")) return;
  handled = true;
  // The file keeps the case typed: case names files here.
  std::string name = NextMacroItem(rest);
  // A string variable may hold the file name; without a text, the item is taken as the file name
  // itself.
  if (name.ends_with("$"))
    if (const std::string text = StringWithValue(name); !text.empty()) name = text;
  if (name.starts_with("?")) ChooseLookupFile(name, NextMacroItem(rest));
  // A dialog that was cancelled (always, without a display) keeps the "?".
  if (name.starts_with("?") || !LocateFile(name)) {
    SetErrorArg(1, name);
    return SetMacroErrorText(GetMessageText(ErrLookupTableNotFound));
  }
  LogMacroLine("Opening Lookup File " + name);
  std::string format;
  // The 7 steps over "/FORMAT", and an "=" after it is optional: "/FORMAT=F4" and "/FORMAT F4"
  // both give F4. Quotes are removed, and a name ending in "$" is replaced by the variable's text.
  if (const size_t at = FindSlashOption(rest, "FORMAT"); at != std::string::npos) {
    format = TrimBlanks(rest.substr(at + 7));
    if (format.starts_with("=")) format = TrimBlanks(format.substr(1));
    if (IsQuotedItem(format))
      format = StripQuotes(format);
    else if (format.ends_with("$"))
      format = StringVariableText(format);
  }
  OpenLookupFile(LocatedFileName(name), format, false);
}

}  // namespace zol
