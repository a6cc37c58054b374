/*
 * Turns the table and column arguments of a table function into the form the rest of the compiler
 * works with. CallArguments splits the call's text into strings, CompileTableArgument or
 * CompileLeadingTableArgument rewrites the table as a number, and ReplaceCallArguments joins the
 * strings back into the text. NormaliseColumn needs the TableArgument, so the table has to be
 * compiled before its column. Failures are reported through the shared ErrorState, which callers
 * must check.
 */
#include "compiler/table_arguments.h"

#include <cstdlib>

#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/subscripts.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "tables/lookup_files.h"

namespace zol {

namespace {

// The length test keeps a lone quote from counting as a quoted text, so callers can strip both
// ends with size() - 2 without underflow.
bool Quoted(const std::string& text) {
  return text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
}

// Matches a name ending in $ (A$), an element (A$[2]) or a CONCAT$ call in either case, wherever
// the last two occur in the text.
bool IsStringExpression(const std::string& text) {
  const std::string upper = UpperCase(text);
  return (!text.empty() && text.back() == '$') || upper.find("$[") != std::string::npos ||
         upper.find("CONCAT$(") != std::string::npos;
}

std::string QuotedText(const std::string& text) { return "'" + text + "'"; }

// The text a string variable holds while the model compiles.
std::string CompiledStringVariableText(const std::string& name) {
  std::int32_t id = 0;
  std::string text;
  GetStringVariableText(name, id, text);
  return text;
}

}  // namespace

void RegisterTableNameReader() {
  // Static because SetTableNameReader is given its address, which must outlive this call.
  static struct : TableNameReader {
    std::string StringVariableText(const std::string& name) override {
      return CompiledStringVariableText(name);
    }
  } compiled;
  SetTableNameReader(&compiled);
}

std::vector<std::string> CallArguments(const BuiltinCallText& call) {
  // Starts with one empty argument, so an empty list gives one empty string, not an empty vector.
  std::vector<std::string> arguments(1);
  const std::string& text = call.Text;
  const size_t close = std::min(call.Scan.Close, text.size());
  int depth = 0;
  bool inQuotes = false;
  for (size_t i = call.Open + 1; i < close; ++i) {
    const char c = text[i];
    // A doubled quote inside a string flips the flag twice and leaves the state unchanged.
    if (c == '\'') inQuotes = !inQuotes;
    if (!inQuotes) {
      if (c == '(' || c == '[') ++depth;
      if (c == ')' || c == ']') --depth;
      if (c == ArgSeparator && depth == 0) {
        arguments.emplace_back();
        continue;
      }
    }
    arguments.back() += c;
  }
  return arguments;
}

void ReplaceCallArguments(BuiltinCallText& call, const std::vector<std::string>& arguments) {
  std::string list;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) {
      // With Open 4 and arguments "ab" and "c", the separator lands at 4 + 1 + 2 = 7 and Close at
      // 9. A single argument leaves LastSeparator as it was.
      call.Scan.LastSeparator = call.Open + 1 + list.size();
      list += ArgSeparator;
    }
    list += arguments[i];
  }
  // The old Close marks the end of the text to replace, so it must be read before the scan is
  // updated.
  const size_t close = std::min(call.Scan.Close, call.Text.size());
  call.Text.replace(call.Open + 1, close - call.Open - 1, list);
  call.Scan.Close = call.Open + 1 + list.size();
  call.Scan.Count = static_cast<int>(arguments.size());
}

std::string NumberArgument(std::int64_t n) {
  return n < 0 ? UnaryMinusChar + std::to_string(-n) : std::to_string(n);
}

TableArgument CompileTableArgument(std::string& argument) {
  TableArgument table;
  if (Quoted(argument)) {
    table.Value = FindLookupTable(argument.substr(1, argument.size() - 2), &table.File);
  } else if (IsStringName(argument)) {
    // A string-array element whose index is known names that element.
    size_t bracket = argument.find('[');
    bool holdsNames = false;
    if (bracket != std::string::npos && ResolveSubscript(argument, bracket, holdsNames) != 0) {
      return {};
    }
    const std::int32_t n = CurrentRoutine > 0
                               ? FindOrAddLocalVariable(argument, 0)
                               : FindOrAddVariable(argument, StatementSelBeg, StatementSelEnd);
    if (ErrorState != 0) return {};
    // With the offset 36001, variable 5 becomes 36006 and -5 becomes -36006; the sign survives.
    table.Value = n < 0 ? n - TableVariableOffset : n + TableVariableOffset;
    if (n > 0) ExpectVariableNumberConstant(table.Value, TableVariableOffset);
    if (CurrentEquation) CurrentEquation->OneUnknown = false;
  } else {
    table.Value = FindLookupTable(argument, &table.File);
  }
  if (ErrorState > 0) return {};
  argument = NumberArgument(table.Value);
  return table;
}

TableArgument CompileLeadingTableArgument(std::vector<std::string>& arguments, size_t fullCount) {
  // Any count other than fullCount gets the default table in front, which moves the other
  // arguments up one place.
  if (arguments.size() == fullCount) return CompileTableArgument(arguments[0]);
  TableArgument table;
  table.Value = -1;
  arguments.insert(arguments.begin(), NumberArgument(table.Value));
  return table;
}

NormalisedColumn NormaliseColumn(const std::string& column, const TableArgument& table,
                                 bool interpolation) {
  NormalisedColumn result;
  if (column.empty()) {
    ErrorState = interpolation ? ErrLookupColumnNameExpected : ErrLookupColumnParameter;
    return result;
  }
  if (column.front() == '#') {
    result.Text = QuotedText(column.substr(1));
    result.Named = true;
    return result;
  }
  // A plain 3 becomes '#3', while 2*N holds an operator and goes on as an expression.
  if (NumberStartChars.find(column.front()) != std::string::npos &&
      column.find_first_of("+-*/^") == std::string::npos) {
    if (interpolation) {
      ErrorState = ErrLookupColumnNameExpected;
      return result;
    }
    result.Text = QuotedText("#" + column);
    result.Named = true;
    return result;
  }
  std::string name = column;
  // Interpolations take a bare word as a column name; the lookup reads need quotes for that.
  result.Named = interpolation;
  if (Quoted(column)) {
    name = column.substr(1, column.size() - 2);
    result.Named = true;
  } else if (IsStringExpression(column)) {
    result.String = true;
    result.Named = false;
  }
  // Values below the offset are tables already known here, so the name can become its number now.
  // For a table held by a variable the name stays quoted text.
  if (result.Named && std::abs(table.Value) < TableVariableOffset) {
    const std::int32_t n = FindTableColumn(name, table.File, table.Value);
    if (ErrorState != 0) return result;
    result.Text = QuotedText("#" + std::to_string(n));
    return result;
  }
  result.Text = result.Named && !result.String ? QuotedText(name) : column;
  return result;
}

}  // namespace zol
