// The lookup reads (LOOKUP, LOOKUPCOL, LOOKUPROW and their kin), TABLEVALUE
// and the table statistics: their table and column arguments become
// numbers and '#n' strings that the evaluator reads without looking names
// up again, and missing optional arguments are filled in.
#include "compiler/builtin_families.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/table_arguments.h"
#include "compiler/table_model_links.h"
#include "compiler/variables.h"
#include "core/builtin_codes.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr int TableValueHelp = 124;
constexpr int ProbabilitySubCode = 101;
constexpr int MaxLookupSubCode = 10;

struct StatisticName {
  const char* Name;
  int Help;
};
// By sub-code 1..10.
constexpr StatisticName kStatisticNames[] = {
    {"", 0},
    {"SumParametric", 421},
    {"AvgParametric", 420},
    {"SumLookup", 423},
    {"AvgLookup", 422},
    {"StdDevParametric", 507},
    {"StdDevLookup", 506},
    {"MinParametric", 525},
    {"MaxParametric", 526},
    {"MinLookup", 528},
    {"MaxLookup", 527},
};

bool InMainProgram() { return CurrentRoutine == 0 && CurrentModuleTag == 0; }

// The caption of the first Parametric table, quoted, when a Parametric
// table window exists; empty otherwise.
std::string FirstParametricTableArgument() {
  const TableForm* form = TableWindows[ParametricKind];
  if (!form || form->Tabs.empty()) return {};
  return "'" + form->Tabs.front() + "'";
}

void ClearCountError() {
  if (ErrorState != ErrArgumentCount) return;
  ErrorState = 0;
  ErrorHelpContext = 0;
}

// A column of TABLEVALUE or of a statistic: a name becomes its string id
// plus 32766, a string variable its number plus 65532, and a numeric
// expression stays as written.
void CompileNamedColumn(std::string& column, const std::string& function,
                        const std::string& tableKind, int help) {
  if (column.size() >= 2 && column.front() == '\'' && column.back() == '\'') {
    column = std::to_string(InternString(column.substr(1, column.size() - 2)) + ColumnNameOffset);
    return;
  }
  if (!column.empty() && column.front() == '#') {
    column = std::to_string(InternString(column.substr(1)) + ColumnNameOffset);
    return;
  }
  if (!IsStringName(column)) return;
  std::int32_t n = 0;
  if (CurrentRoutine > 0) {
    std::int32_t inUse = 0;
    Extended value = 0;
    n = FindLocalVariable(column, CurrentRoutine, inUse, value);
  } else {
    n = FindVariable(column);
  }
  if (ErrorState != 0) return;
  if (n <= 0) {
    ErrorHelpContext = help;
    SetError(ErrColumnIndicator, function, tableKind);
    if (InMainProgram()) NeedSecondPass = true;
    return;
  }
  column = std::to_string(n + ColumnVariableOffset);
  if (CurrentRoutine == 0)
    ExpectVariableNumberConstant(n + ColumnVariableOffset, ColumnVariableOffset);
}

// LOOKUP(table, row, column), LOOKUPCOL(table, row, value),
// LOOKUPROW(table, column, value): the table becomes its reference (table
// -1 when none is given) and the column is followed by its flag, 1 for a
// column named by text and 0 for a numeric one.
void LookupRead(BuiltinCallText& call) {
  if (ErrorState != 0) return;
  std::vector<std::string> arguments = CallArguments(call);
  const TableArgument table = CompileLeadingTableArgument(arguments, 3);
  if (ErrorState != 0) return;
  const int code = call.Record.Code;
  if (code != LookupColCode) {
    const size_t columnAt = code == LookupCode ? 2 : 1;
    const NormalisedColumn column = NormaliseColumn(arguments[columnAt], table, false);
    if (ErrorState != 0) return;
    arguments[columnAt] = column.Text;
    arguments.insert(arguments.begin() + columnAt + 1, column.Named || column.String ? "1" : "0");
  }
  ReplaceCallArguments(call, arguments);
}

void TableValue(BuiltinCallText& call) {
  if (call.Scan.Count == 2) {
    const std::string first = FirstParametricTableArgument();
    if (!first.empty()) {
      std::vector<std::string> arguments = CallArguments(call);
      arguments.insert(arguments.begin(), first);
      ReplaceCallArguments(call, arguments);
      ClearCountError();
    }
  }
  if (ErrorState != 0) return;
  std::vector<std::string> arguments = CallArguments(call);
  CompileNamedColumn(arguments.back(), "TableValue", "Parametric table", TableValueHelp);
  if (ErrorState != 0) return;
  ReplaceCallArguments(call, arguments);
}

void TableStatistic(BuiltinCallText& call) {
  if (ErrorState != 0) return;
  const int sub = call.SubCode;
  if (sub == ProbabilitySubCode) {
    if (call.Scan.Count != 4) {
      ErrorHelpContext = call.Record.HelpID;
      SetError(ErrArgumentCount, LowerCase(call.Record.Name), "4");
    }
    return;
  }
  if (sub < 1 || sub > MaxLookupSubCode) return;
  const StatisticName& name = kStatisticNames[sub];
  const int count = call.Scan.Count;
  if (count != 1 && count != 2 && count != 4) {
    ErrorHelpContext = name.Help;
    SetPreparedError(std::string("Wrong number of arguments for ") + name.Name);
    return;
  }
  std::vector<std::string> arguments = CallArguments(call);
  if (count == 1) {
    const std::string first = FirstParametricTableArgument();
    if (!first.empty()) arguments.insert(arguments.begin(), first);
  }
  if (arguments.size() < 2) {
    ErrorState = ErrSyntax;
    return;
  }
  const bool parametric = sub == 1 || sub == 2 || sub == 5 || sub == 7 || sub == 8;
  CompileNamedColumn(arguments[1], name.Name,
                     TableKindName(parametric ? ParametricKind : LookupKind), name.Help);
  if (ErrorState != 0) return;
  if (arguments.size() < 4) {
    arguments.resize(2);
    arguments.push_back("1");
    arguments.push_back("999999");
  }
  ReplaceCallArguments(call, arguments);
  if (sub <= 9 && CurrentEquation) CurrentEquation->OneUnknown = false;
}

constexpr BuiltinFamilyRow kTableArgumentRows[] = {
    {"LOOKUP", LookupRead, nullptr},
    {"LOOKUP$", LookupRead, nullptr},
    {"LOOKUPCELLEMPTY", LookupRead, nullptr},
    {"LOOKUPCOL", LookupRead, nullptr},
    {"LOOKUPCOL1", LookupRead, nullptr},
    {"LOOKUPROW", LookupRead, nullptr},
    {"LOOKUP$ROW", LookupRead, nullptr},
    {"LOOKUPROW1", LookupRead, nullptr},
    {"TABLEVALUE", TableValue, nullptr},
    {"SUMPARAMETRIC", TableStatistic, nullptr},
    {"AVGPARAMETRIC", TableStatistic, nullptr},
    {"SUMLOOKUP", TableStatistic, nullptr},
    {"AVGLOOKUP", TableStatistic, nullptr},
    {"STDDEVPARAMETRIC", TableStatistic, nullptr},
    {"STDDEVLOOKUP", TableStatistic, nullptr},
    {"MINPARAMETRIC", TableStatistic, nullptr},
    {"MAXPARAMETRIC", TableStatistic, nullptr},
    {"MINLOOKUP", TableStatistic, nullptr},
    {"MAXLOOKUP", TableStatistic, nullptr},
    {"PROBABILITY", TableStatistic, nullptr},
};

}  // namespace

void RegisterTableArguments() {
  RegisterTableNameReader();
  RegisterTableModelLinks();
  RegisterBuiltinFamily(kTableArgumentRows);
}

}  // namespace zol
