/*
 * Fills a table column from an equation typed with "#" column references. The equation is
 * translated once into Lookup calls with a marker in place of the row; for each row the marker
 * becomes the row number, and the line is compiled as an assignment to a work variable of the main
 * block and evaluated. ErrorState carries failures through every stage: a positive value stops the
 * translation, the evaluation and the filling, so it must not be positive when a call begins.
 */
#include "windows/tables/column_equation.h"

#include <cctype>

#include "compiler/equation_records.h"
#include "compiler/statement_compiler.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "solver/evaluator.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// For a table T of 5 columns, own column 4 and a comma as separator, "#2+#3[#R-1]" becomes
// Lookup('T',row,2)+Lookup('T',row-1,3), where row stands for RowMarker. "#R" is understood only
// inside brackets; elsewhere it has no digits and ends as a range error.
struct Translation {
  const std::string& tableName;
  std::int32_t columns;
  std::int32_t ownColumn;

  void RangeError() {
    // An error already set is kept, so the first one found is the one reported.
    if (ErrorState <= 0) SetError(ErrColumnNumberRange, std::to_string(columns));
  }

  // One reference, from the "#" at i; i ends behind it.
  std::string Reference(const std::string& text, size_t& i, bool inRow) {
    size_t j = i + 1;
    if (inRow && j < text.size() && (text[j] == 'R' || text[j] == 'r')) {
      i = j + 1;
      return RowMarker;
    }
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    const std::string digits = text.substr(i + 1, j - i - 1);
    // More than six digits count as column 0, which keeps stoi from overflowing and leads to the
    // range error below, as does a "#" without digits.
    const std::int32_t column = digits.empty() || digits.size() > 6 ? 0 : std::stoi(digits);
    if (column < 1 || column > columns) {
      RangeError();
      return {};
    }
    if (column == ownColumn) {
      if (ErrorState <= 0) SetError(ErrColumnSelfReference, digits);
      return {};
    }
    std::string row = RowMarker;
    if (j < text.size() && text[j] == '[') {
      // Counting depth finds the bracket that closes this one, so a row may itself hold a
      // reference: in "#2[#3[1]]" the row text is "#3[1]", translated by the recursive call.
      int depth = 0;
      size_t k = j;
      for (; k < text.size(); ++k) {
        if (text[k] == '[') ++depth;
        if (text[k] == ']' && --depth == 0) break;
      }
      row = Translate(text.substr(j + 1, k - j - 1), true);
      j = k < text.size() ? k + 1 : k;
    }
    i = j;
    return "Lookup('" + tableName + "'" + ArgSeparator + row + ArgSeparator +
           std::to_string(column) + ")";
  }

  std::string Translate(const std::string& text, bool inRow) {
    std::string out;
    for (size_t i = 0; i < text.size() && ErrorState <= 0;) {
      if (text[i] == '#') {
        out += Reference(text, i, inRow);
      } else {
        out += text[i++];
      }
    }
    return out;
  }
};

// The work variable of the main block, made when missing.
void PrepareWorkVariable() {
  const Held<bool> detached(CompilingDetached, true);
  const std::int32_t n = FindOrAddVariable(ColumnEquationVariable, 0, 0);
  // The mark lets the value check in ColumnEquationValue pass over this variable, which need not
  // have a value.
  if (n > 0) MainBlock->Variable[n]->InUse = ColumnEquationInUse;
}

OwnedEquation CompileRowLine(const std::string& line) {
  const Held<bool> calculator(CalculatorLine, true);
  return CompileDetachedStatement(line);
}

}  // namespace

std::string TranslateColumnEquation(const std::string& equation, const std::string& tableName,
                                    std::int32_t columns, std::int32_t ownColumn) {
  // Names keep the letter case typed: compiling a line on its own spells
  // the variables it names as the line does.
  std::string text;
  for (const char c : equation)
    if (c != ' ' && c != '\t') text += c;
  Translation translation{tableName, columns, ownColumn};
  std::string out = translation.Translate(text, false);
  if (ErrorState > 0) return {};
  return out;
}

std::string ColumnEquationLine(const std::string& translated, std::int32_t row) {
  std::string line = translated;
  const std::string number = std::to_string(row);
  // The marker is two characters long, and the search resumes behind the number just inserted. For
  // row 12, a reference to column 2 then reads row 12 of that column.
  for (size_t at = line.find(RowMarker); at != std::string::npos;
       at = line.find(RowMarker, at + number.size()))
    line.replace(at, 2, number);
  return std::string(ColumnEquationVariable) + "=" + line;
}

Extended ColumnEquationValue(const std::string& translated, std::int32_t row) {
  const Held<BlockRec*> block(CurrentBlock, MainBlock);
  const Held<std::int32_t> routine(CurrentRoutine, 0);
  // Must come before the variables are counted: a work variable made later would look like an
  // undefined name in the equation.
  PrepareWorkVariable();
  if (ErrorState > 0) return 0;
  const std::int32_t known = MainBlock->NVars;
  OwnedEquation equation = CompileRowLine(ColumnEquationLine(translated, row));
  // A higher count means the line named a variable the main block did not have. Its name is copied
  // before the removal, and whatever error the compile set gives way to the one naming it.
  if (MainBlock->NVars > known) {
    const std::string name = MainBlock->Variable[MainBlock->NVars]->Name;
    RemoveMainVariablesAbove(known);
    ErrorState = 0;
    SetError(ErrColumnEquationUndefined, name);
    return 0;
  }
  if (ErrorState > 0 || !equation) return 0;
  ForEachVariableReference(*equation, 0, [](std::int32_t& n) {
    // Stops checking after the first variable without a value, so that one is reported.
    if (ErrorState > 0 || n < 1 || n > MainBlock->NVars) return;
    const VariableRec& var = *MainBlock->Variable[n];
    if (var.InUse == ColumnEquationInUse) return;
    // A compile without a solve leaves the no-value mark in its unknowns.
    if (var.InUse == 0 || !MainVariableHasValue(n))
      SetError(ErrNotDefined, "The value of variable " + var.Name);
  });
  if (ErrorState > 0) return 0;
  // The value of the right side as it stands, not scaled for a solve.
  const Held<bool> direct(DirectEvaluation, true);
  const Held<bool> plain(FormatInfo.DontEnhanceConvergence, true);
  ClearCallStack();
  EvaluateEquation(equation.get(), 0);
  if (ErrorState > 0) return 0;
  return equation->LHS == NeutralLHS ? Extended{0} : equation->LHS;
}

void FillColumnByEquation(TableForm& table, std::int32_t column, const std::string& translated,
                          std::int32_t first, std::int32_t last) {
  // An error at one row ends the fill but keeps the rows already written. Each stored value is
  // flagged as a constant of its run, like a typed one.
  for (std::int32_t row = first; row <= last && ErrorState <= 0; ++row) {
    const Extended value = ColumnEquationValue(translated, row);
    if (ErrorState > 0) return;
    TDataLink* link = table.theDataLink(column);
    if (!link || row >= static_cast<std::int32_t>(link->Data.size())) return;
    link->Data[row] = value;
    link->TableConst[row] = 1;
  }
}

}  // namespace zol
