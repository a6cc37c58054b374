/*
 * Finds the number a name stands for during compilation and rounds such numbers to whole ones.
 * LookUpNameValue goes by the last character first, then by whether a routine is being compiled.
 * For a block variable the answer carries its number, which is what ValueFromTableRun needs to
 * seek a value in the table run.
 */
#include "compiler/name_values.h"

#include <cmath>

#include "compiler/compile_state.h"
#include "compiler/conditional_text.h"
#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "info/constants.h"
#include "tables/parametric_run.h"

namespace zol {

NameValue LookUpNameValue(const std::string& name) {
  const std::string ucName = UpperCase(name);
  if (ucName.ends_with('#')) {
    // Tested before the constants, so a constant of this name would not be reached.
    if (ucName == "TABLERUN#") return {NameValueKind::TableRun, Extended(TableRunNumber)};
    std::string units;
    const Extended value = LookupConstant(name, units);
    if (value == UnsetValue) return {NameValueKind::UnknownConstant};
    return {NameValueKind::Constant, value};
  }
  if (ucName.ends_with('$')) {
    ErrorHelpContext = 190;
    ErrorState = ErrStringOperation;
    return {NameValueKind::StringName};
  }
  if (CurrentRoutine > 0) {
    std::int32_t inUse = 0;
    Extended value = 0;
    // Inside a routine the block's variables are not consulted, even when one has this name.
    if (FindLocalVariable(name, CurrentRoutine, inUse, value) < 0) {
      return {NameValueKind::UnknownLocal};
    }
    return {NameValueKind::Local, value};
  }
  const std::int32_t n = FindVariable(name);
  if (n <= 0) return {NameValueKind::NoVariable};
  const VariableRec& var = *CurrentBlock->Variable[n];
  // A negative InUse marks a value that is already known.
  if (var.InUse < 0) return {NameValueKind::KnownVariable, var.Value, n};
  return {NameValueKind::VariableNotKnown, 0, n};
}

long RoundToLong(Extended v) {
  // The negated test also catches NaN, which gives 2147483647 instead of reaching the cast.
  if (!(v < 2147483647.0L)) return 2147483647L;
  if (!(v > -2147483647.0L)) return -2147483647L;
  return static_cast<long>(RoundReal(v));
}

bool ValueFromTableRun(std::int32_t n, long& value) {
  Extended cell = 0;
  // NaN and magnitudes from 32766 up are refused, leaving value and ErrorState as they stand here;
  // 32765.2 gives 32765.
  if (!ParametricRunValue(n, cell) || !(std::fabs(cell) < 32766)) return false;
  RecompileEachRun = true;  // each run takes its own value
  ErrorState = 0;
  value = RoundToLong(cell);
  return true;
}

}  // namespace zol
