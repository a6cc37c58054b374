/*
 * Turns the items of table commands into names, integers, variables, tabs and columns. A command
 * splits off its items, finds the tab number from a caption and then looks up a column in that
 * tab. Tab numbers are 1-based throughout, while the lists behind them are 0-based. Failed lookups
 * answer -1, 0, false or null, and reporting a missing table is a separate call.
 */
#include "macros/macro_table_helpers.h"

#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "macros/macro_helpers.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

std::string NextMacroItem(std::string& rest) {
  std::string item;
  NextToken(rest, item);
  return item;
}

// The length test keeps a lone quote from serving as both ends.
bool IsQuotedItem(const std::string& item) {
  return item.size() >= 2 && item.front() == '\'' && item.back() == '\'';
}

std::string TableNameOfFile(const std::string& fileName) {
  const std::string name = FilePart(fileName);
  const std::string upper = UpperCase(name);
  // The order of this list decides, not the position in the name: "a.txt.csv" is cut at ".csv" and
  // gives "a.txt".
  for (const char* extension : {".CSV", ".LKT", ".DAT", ".TXT"})
    if (const size_t at = upper.find(extension); at != std::string::npos) return name.substr(0, at);
  return name;
}

std::string TableKindWord(int kind) { return kind == ParametricKind ? "Parametric" : "Lookup"; }

TableForm* TableWindowOf(int kind) {
  return kind >= ParametricKind && kind <= IntegralKind ? TableWindows[kind] : nullptr;
}

std::int32_t LookupTabNumber(int kind, const std::string& name) {
  const TableForm* table = TableWindowOf(kind);
  if (table == nullptr) return -1;
  const std::string wanted = UpperCase(name);
  std::int32_t found = -1;
  // The search runs on after a match, so with the tabs "A", "B" and "a" the name "A" gives 3.
  for (std::size_t i = 0; i < table->Tabs.size(); ++i)
    if (UpperCase(table->Tabs[i]) == wanted) found = static_cast<std::int32_t>(i) + 1;
  return found;
}

void ShowTableTab(TableForm& table, std::int32_t n) {
  // Both marks must agree before the redraw is skipped: tab 2 counts as shown when TabIndex is 1
  // and MultipleTableID is 2.
  if (table.TabIndex != n - 1 || table.MultipleTableID != n) table.ShowTable(n);
}

bool MacroIntegerItem(const std::string& item, std::int32_t& value) {
  const std::string text = TrimBlanks(item);
  if (text.empty()) return false;
  const bool signedNumber =
      (text[0] == '-' || text[0] == '+') && text.size() > 1 && IsNumberStart(text[1]);
  // Text that begins like a number is never looked up as a variable; a sign without a number after
  // it is.
  if (IsNumberStart(text[0]) || signedNumber) return TextToInt(text, value);
  const std::int32_t n = FindMainVariable(text);
  if (n == 0) return false;
  // A variable holding 2.6 gives 3.
  value = static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value));
  return true;
}

std::int32_t MainVariableMade(const std::string& name) {
  if (const std::int32_t n = FindMainVariable(name); n > 0) return n;
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  const Held<bool> detached(CompilingDetached, true);
  const std::int32_t n = FindOrAddVariable(name, 0, 0);
  // An error already pending on entry also gives 0 here, though not for a variable that exists.
  return ErrorState > 0 ? 0 : n;
}

void NoSuchTableError(const std::string& name, int kind) {
  SetError(ErrNoSuchTable, name, TableKindWord(kind));
}

}  // namespace zol

namespace zol {

TDataLink* ColumnsOfTab(const TableForm& table, std::int32_t n) {
  if (n == table.MultipleTableID) return table.FirstDataLink;
  const auto& list = TableLists[table.TN];
  return n >= 1 && static_cast<size_t>(n) <= list.size() ? list[n - 1]->FirstLink : nullptr;
}

TDataLink* FindLookupColumn(const TableForm& table, std::int32_t n, const std::string& name,
                            std::int32_t number) {
  const std::string wanted = UpperCase(name);
  for (TDataLink* link = ColumnsOfTab(table, n); link; link = link->Next) {
    // A positive number decides alone and the name is then ignored.
    if (number > 0 ? link->Column == number : UpperCase(DataLinkColumnName(link)) == wanted)
      return link;
  }
  return nullptr;
}

}  // namespace zol
