// INTEGRALVALUE(t, x): the value of x at t of the integration variable, read
// from the rows of the Integral table.
#include "solver/integral_value.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/warnings_window.h"
#include "solver/builtin_call.h"
#include "solver/builtin_families.h"

namespace zol {

namespace {

// A warning held back while an integration steps, with the equation whose
// evaluation raised it.
struct HeldWarning {
  std::string text;
  EquationRec* equation = nullptr;
};

int HoldDepth = 0;
std::vector<HeldWarning> HeldWarnings;

void ResetHeldWarnings() {
  HoldDepth = 0;
  HeldWarnings.clear();
}
ZOL_RESET_HOOK(ResetHeldWarnings)

void Warn(const std::string& text) {
  if (HoldDepth == 0) {
    WindowOf<WarningsWindow>().AddWarning(text);
    return;
  }
  const auto same = [&](const HeldWarning& held) { return held.text == text; };
  if (std::none_of(HeldWarnings.begin(), HeldWarnings.end(), same))
    HeldWarnings.push_back({text, EvalEquationHndl});
}

void DropHeldWarning(const std::string& text) {
  std::erase_if(HeldWarnings, [&](const HeldWarning& held) { return held.text == text; });
}

std::string MainVariableName(std::int32_t varNo) {
  if (varNo < 1 || varNo > MainBlock->NVars) return std::to_string(varNo);
  return MainBlock->Variable[varNo]->Name;
}

Extended Cell(const IntegralTableColumn& column, std::int32_t row) {
  if (row < 1 || static_cast<std::size_t>(row) >= column.Data.size()) return UnsetValue;
  return column.Data[row];
}

// The value of column at t, linear between the two rows whose t values
// enclose t; false when no rows enclose t or a row needed has no value.
bool ValueAt(const IntegralTableData& table, const IntegralTableColumn& column, Extended t,
             Extended& value) {
  const IntegralTableColumn& ts = table.Columns[0];
  for (std::int32_t row = 1; row <= table.RowCount; ++row) {
    const Extended t0 = Cell(ts, row);
    if (t0 == UnsetValue) continue;
    if (t == t0) {
      value = Cell(column, row);
      return value != UnsetValue;
    }
    const Extended t1 = Cell(ts, row + 1);
    if (row == table.RowCount || t1 == UnsetValue || (t - t0) * (t - t1) > 0) continue;
    const Extended v0 = Cell(column, row);
    const Extended v1 = Cell(column, row + 1);
    if (v0 == UnsetValue || v1 == UnsetValue) return false;
    value = v0 + (v1 - v0) * (t - t0) / (t1 - t0);
    return true;
  }
  return false;
}

// The warning that the value of variable varNo is not determined at t,
// leaving the message arguments as they were.
std::string NotDeterminedText(std::int32_t varNo, std::int32_t integrationVarNo, Extended t) {
  const auto kept = ErrorArgs;
  SetErrorArg(1, MainVariableName(varNo));
  SetErrorArg(2, MainVariableName(integrationVarNo));
  SetErrorArg(3, ValueToText(MessageDecForm, t));
  std::string text = GetMessageText(ErrValueNotDeterminedAt);
  ErrorArgs = kept;
  return text;
}

void IntegralValue(BuiltinCall& call) {
  const Extended t = call.Arg(1);
  const auto varNo = static_cast<std::int32_t>(std::lround(call.Arg(0)));
  const IntegralTableData* table = OpenIntegralTable();
  if (!table || table->Columns.empty()) {
    SetErrorIfNone(ErrIntegralValueWithoutTable);
    return;
  }
  const IntegralTableColumn* column = nullptr;
  for (const IntegralTableColumn& c : table->Columns) {
    if (c.VarNo == varNo) column = &c;
  }
  if (!column) {
    if (SetErrorIfNone(ErrNotInIntegralTable)) SetErrorArg(1, MainVariableName(varNo));
    return;
  }
  Extended value = 0;
  const std::int32_t integrationVarNo = table->Columns[0].VarNo;
  if (ValueAt(*table, *column, t, value)) {
    // A later step wrote the rows an earlier call missed.
    if (!HeldWarnings.empty()) DropHeldWarning(NotDeterminedText(varNo, integrationVarNo, t));
  } else {
    value = 0;
    Warn(NotDeterminedText(varNo, integrationVarNo, t));
  }
  call.Result(2, value);
}

constexpr BuiltinEvaluatorRow kIntegralFunctionRows[] = {{"INTEGRALVALUE", IntegralValue}};

}  // namespace

void HoldIntegralValueWarnings() { ++HoldDepth; }

void ReleaseIntegralValueWarnings() {
  if (HoldDepth == 0 || --HoldDepth > 0) return;
  const std::vector<HeldWarning> held = std::move(HeldWarnings);
  HeldWarnings.clear();
  EquationRec* const evaluating = EvalEquationHndl;
  for (const HeldWarning& warning : held) {
    // The line belongs to the equation that raised it, as if given at once.
    EvalEquationHndl = warning.equation;
    WindowOf<WarningsWindow>().AddWarning(warning.text);
  }
  EvalEquationHndl = evaluating;
}

void RegisterIntegralFunctions() { RegisterBuiltinEvaluators(kIntegralFunctionRows); }

}  // namespace zol
