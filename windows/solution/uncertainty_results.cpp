/*
 * Reads the results of an uncertainty propagation for display: the text after a value, whether a
 * variable is listed, and how much of a calculated variable's uncertainty comes from a measured
 * one. Variables are found by number through one bounds-checked lookup in the main block. The text
 * and the share both take a variable's uncertainty from the same helper, so the two agree on
 * relative and measured ones.
 */
#include "windows/solution/uncertainty_results.h"

#include "compiler/uncertainty_propagation.h"
#include "core/model.h"
#include "core/number_text.h"
#include "reports/latex_solution_section.h"

namespace zol {

namespace {

const VariableRec* MainVariable(std::int32_t n) {
  if (MainBlock == nullptr || n < 1 || n > MainBlock->NVars) return nullptr;
  return MainBlock->Var(n);
}

// The unset mark is itself a number, so it must become 0 before it enters a product or a sum.
Extended Known(Extended u) { return u == UnsetValue ? 0 : u; }

// The uncertainty of main-block variable n as the window shows it: a
// measured variable's source variable gives it, a relative one is scaled.
Extended ShownUncertainty(const VariableRec& v, std::int32_t n) {
  Extended u = Known(v.Uncertainty);
  if (const std::int32_t j = MeasuredVariableIndex(n); j > 0)
    if (const VariableRec* source =
            MainVariable(UncertaintySourceVars[static_cast<std::size_t>(j)]))
      u = source->Value;
  // A relative uncertainty of 0.05 on a value of 20 is shown as 1.
  if (v.RelativeUC) u *= v.Value;
  return u;
}

}  // namespace

std::string UncertaintyText(std::int32_t n, Extended* u) {
  const VariableRec* v = MainVariable(n);
  if (v == nullptr || v->isStringVar || !UncertaintyResultsShown()) return {};
  const Extended shown = ShownUncertainty(*v, n);
  if (u != nullptr) *u = shown;
  return "\xB1" + ValueToText(v->DisplayF, shown);
}

bool UncertaintyMember(std::int32_t n, std::int32_t& ucNo) {
  ucNo = -1;
  if (!UncertaintyResultsShown()) return true;
  if (MainVariable(n) == nullptr) return false;
  ucNo = MeasuredVariableIndex(n);
  return ucNo >= 0;
}

Extended UncertaintyDerivative(std::int32_t i, std::int32_t j) {
  if (i < 1 || i > UncertaintyCalcCount || j < 1 || j > UncertaintyMeasCount || j > MaxUncertVars ||
      i >= static_cast<std::int32_t>(UncertaintyDerivatives.size()))
    return 0;
  return UncertaintyDerivatives[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

Extended UncertaintyShare(std::int32_t i, std::int32_t j) {
  if (i < 1 || i > UncertaintyCalcCount || i > MaxUncertCalcVars || j < 1 ||
      j > UncertaintyMeasCount || j > MaxUncertVars)
    return 0;
  const VariableRec* c = MainVariable(UncertaintyCalcVars[static_cast<std::size_t>(i)]);
  const std::int32_t m = UncertaintyMeasVars[static_cast<std::size_t>(j)];
  const VariableRec* measured = MainVariable(m);
  if (c == nullptr || measured == nullptr) return 0;
  const Extended total = Known(c->Uncertainty);
  // Tested before the division below, which would otherwise divide by zero.
  if (total == 0) return 0;
  // With a derivative of 2, a measured uncertainty of 0.3 and a total of 1, part is 0.6 and the
  // share 36 percent.
  const Extended part = UncertaintyDerivative(i, j) * ShownUncertainty(*measured, m);
  return 100 * part * part / (total * total);
}

std::string ShareText(Extended percent) { return ValueToText({FixedDecimal, 2}, percent) + " %"; }

}  // namespace zol
