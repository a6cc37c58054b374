/*
 * Converts temperatures between scales named by strings, tells whether a table run sets a
 * variable, refreshes linked bounds and clears a substance error that the solid-liquid list can
 * answer. The functions do not call each other; three of them meet only in the global ErrorState,
 * which one sets, one tests and one clears.
 */
#include "solver/evaluator_helpers.h"

#include <algorithm>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/windows/window_slots.h"
#include "properties/solid_liquid_list.h"
#include "tables/parametric_run.h"

namespace zol {

namespace {

// Compiled unit and scale arguments carry their string id plus this offset.
constexpr Extended CompiledStringOffset = 216006;

// The one-letter scale of a string argument; 0 when it names none.
char TemperatureScale(Extended id) {
  // Id 216009 becomes 3, while 216006 itself is used as it stands.
  if (id > CompiledStringOffset) id -= CompiledStringOffset;
  const std::string name = UpperCase(GetPoolString(static_cast<std::int32_t>(id)));
  if (name == "C" || name == "F" || name == "K" || name == "R") return name[0];
  return 0;
}

}  // namespace

Extended ConvertTemperature(Extended fromId, Extended toId, Extended value) {
  const char from = TemperatureScale(fromId);
  const char to = TemperatureScale(toId);
  if (from == 0 || to == 0) {
    ErrorState = ErrConvertTempScales;
    ErrorHelpContext = 323;
    return -999;
  }
  // Going through kelvin needs one formula per scale each way: 212 F gives 180 / 1.8 + 273.15 =
  // 373.15, which leaves as 100 C.
  Extended kelvin = value;
  switch (from) {
    case 'C': kelvin = value + 273.15L; break;
    case 'F': kelvin = (value - 32) / 1.8L + 273.15L; break;
    case 'R': kelvin = value / 1.8L; break;
    default: break;
  }
  switch (to) {
    case 'C': return kelvin - 273.15L;
    case 'F': return (kelvin - 273.15L) * 1.8L + 32;
    case 'R': return kelvin * 1.8L;
    default: return kelvin;
  }
}

bool IsTableRunVariable(std::int32_t varNo) {
  if (WindowTable[ParametricTableSlot] == nullptr || TableRunNumber <= 0) return false;
  const std::vector<std::int32_t> columns = ParametricColumnVariables();
  return std::find(columns.begin(), columns.end(), varNo) != columns.end();
}

void RefreshLinkedBounds() {
  if (!CurrentBlock) return;
  BlockRec& block = *CurrentBlock;
  auto valueOf = [&](SmallInt n) { return block.Variable[n]->Value; };
  for (int r = 1; r <= block.NVarRefNo && ErrorState <= 0; ++r) {
    VariableRec* v = block.Variable[block.VarRefNo[r]];
    if (!v || v->isStringVar) continue;
    if (v->LowerVarNo > 0) v->Lower = valueOf(v->LowerVarNo);
    if (v->UpperVarNo > 0) v->Upper = valueOf(v->UpperVarNo);
    if (v->GuessVarNo > 0) {
      v->Guess = valueOf(v->GuessVarNo);
      // Only while CallNo is 0 does the guess replace the value too; entries later in the loop
      // that link to this variable then read the new value.
      if (block.CallNo == 0) v->Value = v->Guess;
    }
  }
}

Extended CheckSolidLiquidSubstance(std::int32_t substanceId) {
  // The range test comes first because the pool is read by this id. Errors other than the unknown
  // substance stay set.
  const bool validId = substanceId >= 1 && substanceId <= static_cast<int>(StringValues.size());
  if (validId && SolidLiquidListNames(CutShortString(GetPoolString(substanceId))) &&
      ErrorState == ErrUnknownSubstance) {
    ErrorState = 0;
  }
  return -1;
}

}  // namespace zol
