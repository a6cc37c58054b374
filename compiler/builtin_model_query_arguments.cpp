// The arguments of the functions that ask about the model: INTEGRALVALUE and
// UNCERTAINTYOF take their variable's number, and NARRAYROWS and
// NARRAYCOLUMNS ask for the Arrays table.
#include "compiler/builtin_argument_rewrites.h"
#include "compiler/builtin_families.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "core/error_state.h"

namespace zol {

namespace {

void IntegralValue(BuiltinCallText& call) {
  if (ErrorState == 0) CompileIntegralValueArguments(call.Text, call.Scan);
}

void UncertaintyOf(BuiltinCallText& call) {
  if (ErrorState == 0) CompileUncertaintyOfArgument(call.Text, call.Scan);
}

void ArraySize(BuiltinCallText& /*call*/) {
  ArraysTableRequested = true;
  MarkEquationText(CurrentEquation);
}

constexpr BuiltinFamilyRow kRows[] = {
    {"INTEGRALVALUE", IntegralValue, nullptr},
    {"UNCERTAINTYOF", UncertaintyOf, nullptr},
    {"NARRAYROWS", ArraySize, nullptr},
    {"NARRAYCOLUMNS", ArraySize, nullptr},
};

}  // namespace

void RegisterModelQueryArguments() { RegisterBuiltinFamily(kRows); }

}  // namespace zol
