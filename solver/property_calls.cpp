#include "solver/property_calls.h"

#include <cmath>
#include <limits>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/property_call_memo.h"
#include "core/property_call_place.h"
#include "core/property_object.h"
#include "core/property_units.h"
#include "core/warning_list.h"
#include "properties/property_factory.h"
#include "solver/builtin_call.h"
#include "solver/complex_math.h"
#include "solver/evaluator_helpers.h"

namespace zol {

namespace {

bool HasSubCode(int code) {
  return code == VolumeCode || code == StatePropertyCode || code == SubstanceConstantCode ||
         code == SaturationCode || code == FamilyOperationCode;
}

// The object of the call: the current one when its code matches, else the
// equation's first object of that code.
PropertyObject* ObjectForCode(const EvaluationFrame& f, int code) {
  if (f.CurrentPropFunc && f.CurrentPropFunc->FuncCode == code) return f.CurrentPropFunc;
  for (PropertyObject* obj = f.Equation->FirstPropFunc; obj; obj = obj->Next) {
    if (obj->FuncCode == code) return obj;
  }
  return nullptr;
}

// The string id a substance value stands for; -1 (no text) for a value no
// id can have, such as that of an unset variable.
std::int32_t SubstanceId(Extended substance) {
  const Extended id = std::nearbyint(substance);
  return id >= 0 && id <= std::numeric_limits<std::int32_t>::max() ? static_cast<std::int32_t>(id)
                                                                   : -1;
}

// A string variable may now name another substance than the object's.
void SwapIfRenamed(EvaluationFrame& f, Extended substance, PropertyObject*& obj) {
  const std::int32_t id = SubstanceId(substance);
  if (id == obj->SubstanceArg) return;
  PropertyObject* const replaced = obj;
  FindSubstance(id, *f.Equation, obj);
  // The position of the next call may rest on the object just freed.
  if (f.CurrentPropFunc == replaced) f.CurrentPropFunc = obj;
}

// The evaluation that shows an equation's warnings computes every call
// afresh, so that its warnings come again.
bool EvaluationShowsWarnings() {
  const EquationRec* eqn = EvalEquationHndl;
  return AlwaysDisplayWarnings && eqn && eqn->CountUseWarning >= 1 &&
         eqn->CountUseWarning == eqn->CountUse;
}

// The operation at obj, or the site's last answer when the inputs are the
// same to the bit: an equation solved for its unknown evaluates its right
// side several times over with unchanged inputs.  Only an answer given with
// no error and no warning is kept.
Extended CallOrRemember(PropertyObject& obj, PropertyOperation op, int subCode,
                        const PropertyInputs& in) {
  // A phase answers with a text, whose id a new model may give to another.
  if (obj.Quiet || ErrorState != 0 || op == PropertyOperation::Phase) {
    return CallPropertyOperation(obj, op, in);
  }
  PropertyCallMemo memo = PropertyCallKey(obj, op, subCode, in);
  if (!EvaluationShowsWarnings()) {
    if (const Extended* value = RememberedPropertyValue(obj, memo)) return *value;
  }
  const std::uint64_t warnings = WarningsGiven;
  memo.value = CallPropertyOperation(obj, op, in);
  if (ErrorState == 0 && WarningsGiven == warnings) RememberPropertyValue(obj, memo);
  return memo.value;
}

// Codes 209 to 216 and 218 to 223: substance, state inputs, result.
void CallStateOperation(BuiltinCall& call, int code, PropertyObject* obj) {
  EvaluationFrame& f = call.f;
  const int slots = (HasSubCode(code) ? 1 : 0) + obj->NInputs + 1;
  if (!call.Need(slots)) return;
  SwapIfRenamed(f, call.Arg(0), obj);
  if (ErrorState > 0) {
    // Without a state these end at once; the others stop at the next element.
    if (code == StatePropertyCode || code == SaturationCode || code == FamilyOperationCode) {
      f.EndAtOnce = true;
    }
    return;
  }
  PropertyInputs in{};
  for (int k = 0; k < obj->NInputs; ++k) in[k] = call.Arg(obj->NInputs - k);
  const int first = f.Top - slots + 1;  // where the result lands
  const int subCode = HasSubCode(code) ? static_cast<int>(std::nearbyint(f.Values[first])) : 0;
  const PropertyOperation op = OperationForCall(code, subCode);
  if (op == PropertyOperation::None) {
    call.Result(slots - 1, f.Values[first]);
    return;
  }
  // The operation takes and gives values in the user's units, whatever a
  // family's set-up of a new object left the switch at.
  PropUnitConversion = true;
  PropertyCallRec place{obj, code, subCode, obj->SubstanceNo, obj->NInputs, {}, in};
  for (int k = 0; k < 3; ++k) place.indicators[k] = obj->Indicator[k];
  const PropertyCallScope scope(place);
  Extended value = CallOrRemember(*obj, op, subCode, in);
  if (code == VolumeCode && subCode == DensitySubCode) value = 1 / value;
  call.Result(slots - 1, value);
}

// Code 217: the substance constants, after the sub-code and the substance.
void CallSubstanceConstant(BuiltinCall& call, PropertyObject* obj) {
  EvaluationFrame& f = call.f;
  if (!call.Need(2)) return;
  const Extended substance = call.Arg(0);
  const int subCode = static_cast<int>(std::nearbyint(call.Arg(1)));
  if (std::nearbyint(substance) >= 1) SwapIfRenamed(f, substance, obj);
  if (ErrorState == ErrUnknownSubstance && subCode == IsIdealGasSubCode) {
    // Not a fluid of the tables: perhaps a solid or liquid, never an ideal gas.
    call.Result(1, CheckSolidLiquidSubstance(SubstanceId(substance)));
    return;
  }
  if (ErrorState > 0) return;
  const PropertyOperation op = OperationForCall(SubstanceConstantCode, subCode);
  if (op == PropertyOperation::None) {
    call.Result(1, f.Values[f.Top - 1]);
    return;
  }
  call.Result(1, CallPropertyOperation(*obj, op, PropertyInputs{}));
}

}  // namespace

void EvaluatePropertyCall(EvaluationFrame& f, int code) {
  if (f.Complex && !BalanceComplexStacks(f)) {
    f.EndAtOnce = true;
    return;
  }
  PropertyObject* obj = ObjectForCode(f, code);
  // The next call starts from the object after the current one, whichever
  // object this call uses.
  f.CurrentPropFunc = f.CurrentPropFunc ? f.CurrentPropFunc->Next : nullptr;
  if (!obj) {
    ErrorState = ErrNestedPropertyFunctions;
    f.EndAtOnce = true;
    return;
  }
  // Every property result, the substance constants' too, is in the user's
  // units.
  UnitDependentCall = true;
  PropUnitConversion = true;  // an operation may have left it off
  BuiltinCall call(f, code);
  if (code == SubstanceConstantCode) {
    CallSubstanceConstant(call, obj);
  } else {
    CallStateOperation(call, code, obj);
  }
}

}  // namespace zol
