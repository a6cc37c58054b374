// The arguments of the functions that ask about the model: INTEGRALVALUE and
// UNCERTAINTYOF take their variable's number, and NARRAYROWS and
// NARRAYCOLUMNS ask for the Arrays table and answer the counts that the
// running compile sized it to.
#include "compiler/builtin_argument_rewrites.h"
#include "compiler/builtin_families.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "core/error_state.h"
#include "solver/builtin_call.h"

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

void ArrayRows(BuiltinCall& call) { call.Result(1, ArraysTableRows); }
void ArrayColumns(BuiltinCall& call) { call.Result(1, ArraysTableColumns); }

constexpr BuiltinFamilyRow kModelQueryArgumentRows[] = {
    {"INTEGRALVALUE", IntegralValue, nullptr},
    {"UNCERTAINTYOF", UncertaintyOf, nullptr},
    {"NARRAYROWS", ArraySize, ArrayRows},
    {"NARRAYCOLUMNS", ArraySize, ArrayColumns},
};

}  // namespace

void RegisterModelQueryArguments() { RegisterBuiltinFamily(kModelQueryArgumentRows); }

}  // namespace zol
