#include "properties/helmholtz/helmholtz_state.h"

#include <cmath>
#include <utility>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/property_caches.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/substance_table.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_flash.h"
#include "properties/helmholtz/helmholtz_range.h"

namespace zol {

std::array<Extended, 13> HelmholtzState{};

namespace {

void ForgetHelmholtzState() { HelmholtzState.fill(0); }
ZOL_RESET_HOOK(ForgetHelmholtzState)
ZOL_PROPERTY_CACHE(ForgetHelmholtzState)

constexpr int HelpOnIndicators = 129;
// Inputs this close (in the user's units) to the last state's are the same.
constexpr Extended SameInput = 1E-9L;
constexpr std::int32_t LastStateCode = IndicatorX;
constexpr Extended LowestTwoPhaseQuality = 0.001L;
constexpr Extended HighestTwoPhaseQuality = 0.999L;

SubstanceRec& EntryOf(const HelmholtzFluid& fluid) { return SubstanceTable[fluid.DataSubstanceNo]; }

bool IsEnergy(std::int32_t code) { return code == IndicatorH || code == IndicatorU; }

// The warnings of an equation come on the evaluation where its warning count
// equals its use count: that one computes afresh, so its warnings show.
bool EvaluationShowsWarnings() {
  const EquationRec* eqn = EvalEquationHndl;
  return AlwaysDisplayWarnings && eqn && eqn->CountUseWarning >= 1 &&
         eqn->CountUseWarning == eqn->CountUse;
}

bool SameAsLastState(const HelmholtzFluid& fluid, std::int32_t code1, std::int32_t code2,
                     Extended value1, Extended value2) {
  return HelmholtzState[StateSubstance] == fluid.DataSubstanceNo &&
         std::fabs(value1 - HelmholtzState[code1]) < SameInput &&
         std::fabs(value2 - HelmholtzState[code2]) < SameInput && !EvaluationShowsWarnings() &&
         HelmholtzState[StateReference] == EntryOf(fluid).RefState &&
         !(code1 == IndicatorT && code2 == IndicatorP);
}

// An input in the user's units, as the flash routines take it: the
// reference offset added, then in SI.
Extended InputToSI(const HelmholtzFluid& fluid, std::int32_t code, Extended value) {
  const SubstanceRec& entry = EntryOf(fluid);
  if (IsEnergy(code)) value += entry.RefOffsetH;
  if (code == IndicatorS) value += entry.RefOffsetS;
  PropArgToSI(code, value);
  return value;
}

// A result of the flash in the user's units, the reference offset taken off;
// on a molar basis per kmol.
Extended ResultFromSI(const HelmholtzFluid& fluid, std::int32_t code, Extended value) {
  const SubstanceRec& entry = EntryOf(fluid);
  // kg per kmol on a molar basis: the offsets are per kmol there.
  const Extended perKmol = UnitSettings.Specific == Molar ? fluid.Mmolar : 1;
  PropResultFromSI(code, value);
  if (IsEnergy(code)) value -= entry.RefOffsetH / perKmol;
  if (code == IndicatorS) value -= entry.RefOffsetS / perKmol;
  if (code >= IndicatorH && code <= IndicatorV) value *= perKmol;
  return value;
}

void MarkFailed() {
  for (int k = StateT; k <= StateReference; ++k) HelmholtzState[k] = FailedStateValue;
  HelmholtzState[StatePhaseText] = InternString("undefined");
}

}  // namespace

void HelmholtzStateFromPair(HelmholtzFluid& fluid, std::int32_t nInputs, std::int32_t wanted,
                            std::int32_t code1, std::int32_t code2, Extended value1,
                            Extended value2) {
  const int pending = ErrorState;
  ErrorState = 0;
  if (nInputs != 2) {
    ErrorState = code1 == 0 ? ErrBadPropertyIndicator : ErrTwoIndependentVariables;
    ErrorHelpContext = HelpOnIndicators;
    return;
  }
  if (code1 == code2) {
    ErrorState = ErrIdenticalIndependentVariables;
    return;
  }
  if (wanted == code1 || wanted == code2) {
    ErrorState = ErrIndependentIsDependent;
    ErrorHelpContext = HelpOnIndicators;
    return;
  }
  // A substance named at run time may bring indicators that only other
  // families take.
  if (code1 < IndicatorT || code1 > LastStateCode || code2 < IndicatorT || code2 > LastStateCode) {
    ErrorState = ErrBadPropertyIndicator;
    ErrorHelpContext = HelpOnIndicators;
    return;
  }
  if (fluid.Quiet) return;

  if (code1 > code2) {
    std::swap(code1, code2);
    std::swap(value1, value2);
  }
  if (SameAsLastState(fluid, code1, code2, value1, value2)) {
    ErrorState = pending;
    return;
  }

  FlashState state;
  state.code = {code1, code2};
  state.input = {value1, value2};
  state.inputSI = {InputToSI(fluid, code1, value1), InputToSI(fluid, code2, value2)};
  RunFlash(fluid, state);
  if (ErrorState > 0) {
    MarkFailed();
    return;
  }

  if (!fluid.PlotMode) {
    CheckHelmholtzRange(fluid, IndicatorT, state.T);
    CheckHelmholtzRange(fluid, IndicatorP, state.P);
    // A pressure below the range fails the state, so the same inputs cannot
    // later reuse it without the error.
    if (ErrorState > 0) {
      MarkFailed();
      return;
    }
    HelmholtzState[StatePhaseText] =
        InternString(HelmholtzPhaseName(fluid, state.T, state.P, state.x));
  }
  const Extended values[] = {state.T, state.P, state.h, state.u, state.s, state.v};
  for (std::int32_t code = IndicatorT; code <= IndicatorV; ++code) {
    HelmholtzState[code] = ResultFromSI(fluid, code, values[code - 1]);
  }
  HelmholtzState[StateX] = state.x;
  HelmholtzState[StateSubstance] = fluid.DataSubstanceNo;
  HelmholtzState[StateReference] = EntryOf(fluid).RefState;
}

void HelmholtzStateOfCall(HelmholtzFluid& fluid, const PropertyInputs& in) {
  const bool energyGiven = fluid.Indicator[0] == IndicatorU || fluid.Indicator[1] == IndicatorU;
  HelmholtzStateFromPair(fluid, fluid.NInputs, energyGiven ? IndicatorH : IndicatorU,
                         fluid.Indicator[0], fluid.Indicator[1], in[0], in[1]);
}

bool IsTwoPhaseQuality(Extended x) {
  return x > LowestTwoPhaseQuality && x < HighestTwoPhaseQuality;
}

Extended SinglePhaseDensity(HelmholtzFluid& fluid, Extended T, Extended rho, Extended x) {
  if (x <= 0 || x >= 1) return rho;
  return x < 0.5L ? fluid.SaturatedLiquidDensity(T) : fluid.SaturatedVaporDensity(T);
}

void RefuseTwoPhase(const char* property, Extended x) {
  SetError(ErrTwoPhaseUndetermined, property, RangeNumberText(x));
}

bool TransportStateInputs(HelmholtzFluid& fluid, const char* property, const PropertyInputs& in,
                          TransportState& out) {
  if (fluid.Quiet) return false;
  HelmholtzStateOfCall(fluid, in);
  if (ErrorState > 0) return false;
  const Extended x = HelmholtzState[StateX];
  if (IsTwoPhaseQuality(x)) {
    RefuseTwoPhase(property, x);
    return false;
  }
  out.T = HelmholtzState[StateT];
  out.rho = 1 / HelmholtzState[StateV];
  out.P = HelmholtzState[StateP];
  PropArgToSI(IndicatorT, out.T);
  PropArgToSI(DensityKind, out.rho);
  PropArgToSI(IndicatorP, out.P);
  // Next to the saturation line a mixture counts as its saturated phase.
  const Extended perMass = UnitSettings.Specific == Molar ? fluid.Mmolar : 1;
  out.rho = SinglePhaseDensity(fluid, out.T, out.rho * perMass, x) / perMass;
  return true;
}

}  // namespace zol
