// The unit functions' arguments: the unit texts of CONVERT and CONVERTTEMP
// become string ids, UNITSOF$ takes its variable's number, and a
// unit-system word of UNITSYSTEM its number.
#include "compiler/builtin_argument_rewrites.h"
#include "compiler/builtin_families.h"
#include "core/error_state.h"

namespace zol {

namespace {

void Convert(BuiltinCallText& call) {
  call.Scan = ScanCallArguments(call.Text, call.Open + 1, false, nullptr);
  if (ErrorState == 0) CompileConvertArguments(call.Text, call.Scan);
}

void ConvertTemp(BuiltinCallText& call) {
  if (ErrorState == 0) CompileConvertTempArguments(call.Text, call.Scan);
}

void UnitsOf(BuiltinCallText& call) {
  if (ErrorState == 0) CompileUnitsOfArgument(call.Text, call.Scan);
}

void UnitSystem(BuiltinCallText& call) {
  if (ErrorState == 0) CompileUnitSystemArgument(call.Text, call.Scan);
}

constexpr BuiltinFamilyRow kUnitArgumentRows[] = {
    {"CONVERT", Convert, nullptr},
    {"CONVERTTEMP", ConvertTemp, nullptr},
    {"UNITSOF$", UnitsOf, nullptr},
    {"UNITSYSTEM", UnitSystem, nullptr},
};

}  // namespace

void RegisterUnitArguments() { RegisterBuiltinFamily(kUnitArgumentRows); }

}  // namespace zol
