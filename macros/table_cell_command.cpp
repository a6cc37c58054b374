/*
 * Sets one cell of a Parametric or Lookup table from a macro line that gives the table name, row,
 * column and value. TableCellCommand first finds the table and its tab, then turns the row and
 * column texts into positions, checks them against the table's size, and finally converts the
 * value to suit the column. Strings are held as string pool numbers, so names and string cells
 * pass through the pool. Errors return before the cell is written, which leaves the table's values
 * as they were.
 */
#include "macros/table_cell_command.h"

#include <cctype>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "macros/macro_helpers.h"
#include "macros/macro_table_helpers.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// The text of a message with its parameters as the end of the command.
void EndWithMessageText(int number, const std::string& a1, const std::string& a2,
                        const std::string& a3) {
  SetErrorArg(1, a1);
  SetErrorArg(2, a2);
  SetErrorArg(3, a3);
  SetMacroErrorText(GetMessageText(number));
}

// A row or column position; false when the text is a number that is not
// whole, which no cell has.
bool PositionItem(const std::string& text, std::int32_t& value) {
  // An empty text or an unknown name gives 0 and still returns true; the caller's check for a row
  // below 1 then reports it.
  value = 0;
  if (text.empty()) return true;
  if (IsNumberStart(text[0])) return TextToInt(text, value);
  if (const std::int32_t n = FindMainVariable(text); n > 0)
    value = static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value));
  return true;
}

// A Lookup column carries its own string mark, while a Parametric column takes it from its
// variable. The test of VarNo guards the index into Variable.
bool IsStringColumn(int kind, const TDataLink& link) {
  if (kind == LookupKind) return link.LForm.Style == StrVar || link.isStrVar;
  return link.VarNo >= 1 && link.VarNo <= MainBlock->NVars &&
         MainBlock->Variable[link.VarNo]->isStringVar;
}

}  // namespace

void TableCellCommand(const std::string& command, bool& handled) {
  const std::string own = TrimBlanks(command);
  const std::string upper = UpperCase(own);
  // The length left in rest later locates the value in own, so rest must not be cut again after
  // this first token, and both texts must have the same length.
  std::string rest = upper;
  std::string first;
  NextToken(rest, first);
  const int kind = first.starts_with("PARAMETRIC[") ? ParametricKind
                   : first.starts_with("LOOKUP[")   ? LookupKind
                                                    : 0;
  if (kind == 0) return;
  std::string inside = first.substr(first.find('[') + 1);
  const size_t comma = inside.find(ArgSeparator);
  // Without a comma the line is left unhandled, for it names no cell.
  if (comma == std::string::npos) return;
  std::string name = TrimBlanks(inside.substr(0, comma));
  if (IsQuotedItem(name)) {
    name = StripQuotes(name);
  } else if (name.ends_with("$")) {
    const std::int32_t n = FindMainVariable(name);
    if (n == 0) {
      SetErrorArg(1, TableKindWord(kind));
      SetMacroErrorText(GetMessageText(ErrTableMissing));
      handled = true;
      return;
    }
    // A string variable's Value is the number of its text in the string pool.
    name = GetPoolString(static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value)));
  }
  TableForm* table = TableWindowOf(kind);
  const std::int32_t tab = LookupTabNumber(kind, name);
  // A table that no tab carries: the line is no command at all.
  if (table == nullptr || tab < 1) {
    handled = true;
    return MacroValueSyntaxError(own);
  }
  std::string positions = inside.substr(comma + 1);
  TrimLeft(positions);
  const size_t second = positions.find(ArgSeparator);
  if (second == std::string::npos) return;
  handled = true;
  LogMacroLine(own);
  const std::string rowText = TrimBlanks(positions.substr(0, second));
  std::string columnText = positions.substr(second + 1);
  if (!columnText.empty()) columnText.pop_back();  // the closing bracket
  columnText = TrimBlanks(columnText);

  std::int32_t rows = 0, columns = 0;
  table->MultipleTableRowsCols(tab, rows, columns);
  const auto outside = [&](const std::string& number) {
    EndWithMessageText(ErrTableRowOutOfRange, number, TableKindWord(kind), own);
  };
  std::int32_t row = 0;
  if (!PositionItem(rowText, row)) return outside(rowText);

  std::int32_t column = 0;
  TDataLink* link = nullptr;
  // A column starting with a digit is a position. A number that is not whole, such as 2.5, is
  // reported as out of range; a text that is no number gets "Bad column number".
  if (!columnText.empty() && std::isdigit(static_cast<unsigned char>(columnText[0]))) {
    if (!TextToInt(columnText, column)) {
      Extended x = 0;
      if (TryTextToReal(columnText, x)) return outside(columnText);
      return SetMacroErrorText("Bad column number");
    }
  } else if (kind == ParametricKind) {
    // Parametric columns go by variable name, and the first column of the tab linked to that
    // variable is used. An unknown variable has number 0, which skips the search and ends in the
    // not-found message.
    const std::string variable = ResolveMacroString(columnText);
    if (ErrorState > 0) return;
    const std::int32_t varNo = FindMainVariable(variable);
    for (TDataLink* l = ColumnsOfTab(*table, tab); l && varNo > 0; l = l->Next)
      if (l->VarNo == varNo) {
        link = l;
        break;
      }
    if (link == nullptr) return SetMacroErrorText("Column " + variable + " was not found");
    column = link->Column;
  } else {
    const Extended x = MacroNumericArgument(columnText);
    if (x == NoMacroNumber) return SetMacroErrorText("Bad column number");
    column = static_cast<std::int32_t>(RoundReal(x));
  }
  // Both positions are checked before the column lookup and the write, which rely on them.
  if (row < 1 || row > rows) return outside(std::to_string(row));
  if (column < 1 || column > columns) return outside(std::to_string(column));
  // Only a Parametric column given by name has its link by now; the others are found by position.
  if (link == nullptr) link = FindLookupColumn(*table, tab, {}, column);
  if (link == nullptr) return outside(std::to_string(column));

  // The value keeps the case typed: a string cell stores it as written.
  std::string ownRest = own.substr(own.size() - rest.size());
  std::string valueText;
  NextToken(ownRest, valueText);
  valueText = TrimBlanks(valueText);
  Extended value = UnsetValue;
  // The order of the cases matters: a string column is tested before variable names, so a text
  // that is also a variable's name is stored as text there. In a numeric column the same text
  // gives the variable's value.
  if (valueText.empty()) {
    value = UnsetValue;
  } else if (IsStringColumn(kind, *link)) {
    value = InternString(valueText);
  } else if (std::isupper(static_cast<unsigned char>(UpperCase(valueText)[0])) &&
             FindMainVariable(valueText) > 0) {
    value = MainBlock->Variable[FindMainVariable(valueText)]->Value;
  } else if (!TryTextToReal(valueText, value)) {
    // A name that no variable has is no number either.
    return EndWithMessageText(ErrNonNumericTableValue, std::to_string(row), std::to_string(column),
                              TableKindWord(kind));
  }
  table->SetmyCell(tab, value, kind, row, column, 1);
}

}  // namespace zol
