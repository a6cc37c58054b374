#include "solver/lookup_cell_assignment.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/alerts.h"
#include "core/builtin_codes.h"
#include "core/code_elements.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/table_columns.h"
#include "solver/evaluation_frame.h"
#include "solver/evaluator.h"
#include "solver/evaluator_operands.h"
#include "solver/routine_call_support.h"
#include "solver/table_lookup.h"
#include "tables/table_form.h"
#include "tables/table_rows.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr int LookupStringSubCode = 2;
// The most rows an assignment adds a table up to, as many as the commands
// that insert rows handle; a row beyond is outside the table.
constexpr std::int32_t MostRows = 999999;

// One argument of the statement's Lookup call.
struct Operand {
  Extended Value = 0;
  std::string Name;  // a variable's or local's name, for error 378
};

// The arguments of the Lookup call that begins the statement: its sub-code,
// table, row, column and column flag.
struct LookupArguments {
  Operand SubCode, Table, Row, Column, ColumnFlag;
};

bool Fail(int error) {
  SetError(error);
  return false;
}

class ArgumentReader {
 public:
  ArgumentReader(const EquationRec& statement, const EvaluationFrame& frame)
      : eq_(statement), frame_(frame) {}

  // False (error 167) unless the code begins with five single operands and
  // the Lookup call.
  bool Read(LookupArguments& arguments) {
    Operand* slots[] = {&arguments.SubCode, &arguments.Table, &arguments.Row, &arguments.Column,
                        &arguments.ColumnFlag};
    for (Operand* slot : slots) {
      while (Next() == code::ArgumentSeparator) ++pos_;
      if (!ReadOperand(*slot)) return Refuse();
      if (Next() == code::Negate) {
        slot->Value = -slot->Value;
        ++pos_;
      }
    }
    while (Next() == code::ArgumentSeparator) ++pos_;
    return Next() == LookupCode ? true : Refuse();
  }

 private:
  std::int32_t Next() const {
    return pos_ < static_cast<std::size_t>(eq_.NPols) && pos_ < eq_.PolArray.size()
               ? eq_.PolArray[pos_]
               : 0;
  }
  std::int32_t Index() { return ++pos_ < eq_.PolArray.size() ? eq_.PolArray[pos_] : 0; }

  static bool Refuse() { return Fail(ErrLookupExpressionArgument); }

  bool ReadOperand(Operand& operand) {
    switch (Next()) {
      case code::Constant:
        if (con_ >= eq_.ConArray.size()) return false;
        operand.Value = eq_.ConArray[con_++];
        break;
      case code::String:
        if (str_ >= eq_.StrArray.size()) return false;
        operand.Value = eq_.StrArray[str_++];
        break;
      case code::RoutineValue: ReadLocal(Index(), operand); break;
      case code::Variable: {
        const std::int32_t n = Index();
        if (!CurrentBlock || n < 1 || n > CurrentBlock->NVars) return false;
        operand.Value = CurrentBlock->Variable[n]->Value;
        operand.Name = CurrentBlock->Variable[n]->Name;
        break;
      }
      case code::NamedConstant: operand.Value = NamedConstantValue(Index()); break;
      case code::TableRun: operand.Value = TableRunNumber; break;
      case code::LoopCounter: operand.Value = LoopCounter; break;
      default: return false;
    }
    ++pos_;
    return true;
  }

  void ReadLocal(std::int32_t n, Operand& operand) const {
    const UserFunctionRec* routine = UserFunctions[frame_.Routine];
    const ParRec* par = routine && n >= 0 ? LocalRecord(*routine, n) : nullptr;
    if (par) {
      operand.Value = par->IsStringVar ? std::nearbyint(par->Value) : par->Value;
      operand.Name = par->Name;
      return;
    }
    operand.Value = RoutineOperandValue(frame_, n);  // a $COMMON variable
  }

  const EquationRec& eq_;
  const EvaluationFrame& frame_;
  std::size_t pos_ = 0, con_ = 0, str_ = 0;
};

std::string EquationText(const EquationRec& statement) {
  const std::string& text = statement.PEqn;
  return text.starts_with("~") ? text.substr(1) : text;
}

std::string NumberText(Extended value) { return ValueToText({Auto, 6}, value); }

// The whole part of an argument, kept within the 32-bit range.
std::int32_t WholePart(Extended value) {
  if (!(std::fabs(value) < 2147483647.0L)) return value > 0 ? 2147483647 : -2147483647;
  return static_cast<std::int32_t>(std::trunc(value));
}

// The 1-based column the arguments name: a number, "#n" or a title.
std::int32_t ColumnOf(TableForm& form, const TableContext& table, const LookupArguments& a) {
  if (a.ColumnFlag.Value == 0) return WholePart(a.Column.Value);
  const Extended id = std::nearbyint(a.Column.Value);
  std::string name =
      id >= 1 && id <= StringValuesCount() ? GetPoolString(static_cast<std::int32_t>(id)) : "";
  Extended number = 0;
  if (ColumnNumberAfterHash(name, number)) {
    if (ErrorState > 0) return 0;
    return WholePart(number);
  }
  const std::string wanted = name;
  bool entered = false;
  const Extended found = form.GetMyCell(-table.Ref, -3, 2, entered, name, 0);
  if (found < 1) {
    SetError(ErrColumnNameNotFound, wanted);
    return 0;
  }
  return static_cast<std::int32_t>(found);
}

// The answer to the question whether rows may be added to the table: Yes
// once clears the flag, and then the answer counts as Yes.
bool MayAddRows(const EquationRec& statement, std::int32_t row) {
  if (!AskBeforeAddingLookupRows) return true;
  SetErrorArg(1, std::to_string(row));
  SetErrorArg(2, "Lookup");
  SetErrorArg(3, EquationText(statement));
  SetErrorArg(4, "rows");
  const std::string question =
      GetMessageText(ErrTableRowOutOfRange) + "  " + GetMessageText(MsgAddToTable);
  if (ShowAlert(question, AlertWarningYesNo, true) != mrYes) return false;
  AskBeforeAddingLookupRows = false;
  return true;
}

}  // namespace

bool AssignLookupCell(EquationRec& statement, std::int32_t routine) {
  TableForm* form = TableWindows[LookupKind];
  if (!form) return Fail(ErrLookupRead);
  EvaluationFrame frame;
  frame.Equation = &statement;
  frame.Routine = routine;
  LookupArguments a;
  if (!ArgumentReader(statement, frame).Read(a)) return false;
  if (ErrorState > 0) return false;
  for (const Operand* operand : {&a.Table, &a.Row, &a.Column}) {
    if (operand->Value != LocalUnsetValue) continue;
    SetError(ErrUndefinedName, operand->Name);
    return false;
  }

  // A tab of the Lookup table window: not a lookup file, nor the tab shown.
  TableContext table;
  if (!SelectTable(frame, a.Table.Value, table) || table.File || table.Ref >= 0)
    return Fail(ErrLookupRead);
  const std::int32_t column = ColumnOf(*form, table, a);
  if (ErrorState > 0) return false;

  const std::int32_t row = WholePart(a.Row.Value);
  if (row < 1 || row > MostRows) {
    SetError(ErrTableRowOutOfRange, NumberText(a.Row.Value), "Lookup", EquationText(statement));
    return false;
  }
  if (row > table.Rows) {
    if (!MayAddRows(statement, row)) return Fail(ErrUserCancelled);
    ErrorState = 0;
    if (!ResizeTableRows(LookupKind, table.Rows, row)) return false;
    table.Rows = row;
  }
  if (column < 1 || column > table.Columns) {
    SetError(ErrTableColumnOutOfRange, std::to_string(column), "Lookup");
    return false;
  }

  // The statement's value is its left side less its right side; in a
  // routine its LHS keeps the right side exactly, which the cell takes.
  EvaluateEquation(&statement, routine);
  if (ErrorState > 0) return false;
  const bool text = std::nearbyint(a.SubCode.Value) == LookupStringSubCode;
  const Extended value = text ? std::nearbyint(statement.LHS) : statement.LHS;
  form->SetmyCell(-table.Ref, value, LookupKind, row, column, 1);
  return true;
}

}  // namespace zol
