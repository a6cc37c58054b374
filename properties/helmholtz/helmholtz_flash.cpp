#include "properties/helmholtz/helmholtz_flash.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/variable_services.h"
#include "core/windows/warnings_window.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/phase_equilibrium.h"

namespace zol {

namespace {

const char* const kInputLetters[] = {"", "T", "P", "h", "u", "s", "v", "x"};

// Below this difference of the saturated enthalpies the two sides are taken
// apart by moving the vapour side a little up in temperature.
constexpr Extended CoincidentEnthalpies = 1E-6L;
constexpr Extended VaporSideShift = 1.0001L;

// The parameters of message 217: the letters of the two inputs and their
// values in the user's units with the unit text.
void NameFlashInputs(const FlashState& state) {
  for (int k = 0; k < 2; ++k) {
    const std::int32_t code = state.code[k];
    SetErrorArg(1 + 2 * k, code >= 1 && code <= 7 ? kInputLetters[code] : "");
    SetErrorArg(2 + 2 * k,
                ValueToText(MessageDecForm, state.input[k]) + " " + PropertyUnitsText(code));
  }
}

void EnthalpyWithEnergy(HelmholtzFluid&, FlashState&) { ErrorState = ErrEnthalpyEnergyIndependent; }

using FlashRoutine = void (*)(HelmholtzFluid&, FlashState&);

// By the codes of the two inputs (T 1 .. x 7), first below second.
constexpr FlashRoutine kFlashOfPair[7][8] = {
    {},
    {nullptr, nullptr, FlashTP, FlashTH, FlashTU, FlashTS, FlashTV, FlashTX},
    {nullptr, nullptr, nullptr, FlashPH, FlashPU, FlashPS, FlashPV, FlashPX},
    {nullptr, nullptr, nullptr, nullptr, EnthalpyWithEnergy, FlashHS, FlashHV, FlashHX},
    {nullptr, nullptr, nullptr, nullptr, nullptr, FlashHS, FlashHV, FlashUX},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FlashSV, FlashSX},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FlashVX},
};

}  // namespace

Extended PerMass(const HelmholtzFluid& fluid, Extended value) {
  return UnitSettings.Specific == Molar ? value / fluid.Mmolar : value;
}

SaturatedPair SaturatedStates(HelmholtzFluid& fluid, Extended T) {
  SaturatedPair pair;
  const Extended tau = fluid.Tcrit / T;
  PropertiesFromTauDelta(fluid, tau, fluid.SaturatedLiquidDensity(T) * fluid.vcrit, pair.liquid);
  if (ErrorState > 0) return pair;
  PropertiesFromTauDelta(fluid, tau, fluid.SaturatedVaporDensity(T) * fluid.vcrit, pair.vapour);
  return pair;
}

void LeverRule(const SaturatedPair& pair, Extended T, Extended P, Extended x, FlashState& state) {
  state.T = T;
  state.P = P;
  state.x = x;
  state.h = pair.liquid.h + x * (pair.vapour.h - pair.liquid.h);
  state.s = pair.liquid.s + x * (pair.vapour.s - pair.liquid.s);
  state.v = pair.liquid.v + x * (pair.vapour.v - pair.liquid.v);
  state.u = state.h - P * state.v;
}

void LeverRuleOnEnergy(const SaturatedPair& pair, Extended T, Extended P, Extended x,
                       FlashState& state) {
  LeverRule(pair, T, P, x, state);
  state.u = pair.liquid.u + x * (pair.vapour.u - pair.liquid.u);
  state.h = P * state.v + state.u;
}

Extended QualityOfVolume(HelmholtzFluid& fluid, Extended T, Extended v) {
  if (T >= fluid.Tcrit) return VaporPhaseFlag;
  const Extended vL = 1 / fluid.SaturatedLiquidDensity(T);
  const Extended vV = 1 / fluid.SaturatedVaporDensity(T);
  if (v < vL) return LiquidPhaseFlag;
  if (v > vV) return VaporPhaseFlag;
  return vV <= vL ? 1 : (v - vL) / (vV - vL);
}

std::string FlashValueText(std::int32_t kind, Extended si) {
  PropResultFromSI(kind, si);
  return ValueToText(MessageDecForm, si) + " " + PropertyUnitsText(kind);
}

bool RefusedVolume(const FlashState& state, Extended v) {
  if (v > 0) return false;
  const int k = state.code[0] == IndicatorV ? 0 : 1;
  SetError(ErrPropertyInputOutOfRange, "specific volume",
           ValueToText(MessageDecForm, state.input[k]));
  return true;
}

void WarnNotConverged(const HelmholtzFluid& fluid, const FlashState& state) {
  if (InJacobian || fluid.PlotMode) return;
  const auto pendingArgs = ErrorArgs;
  NameFlashInputs(state);
  const std::string text = GetMessageText(ErrPropertyNotConvergedWith);
  ErrorArgs = pendingArgs;
  if (fluid.InfoNo > 0) ErrorHelpContext = fluid.InfoNo;
  WindowOf<WarningsWindow>().AddWarning(text);
}

void SaturationPressureGiven(Extended T, Extended P) {
  SetError(ErrSaturationPressureGiven, FlashValueText(IndicatorP, P),
           FlashValueText(IndicatorT, T));
}

void RunFlash(HelmholtzFluid& fluid, FlashState& state) {
  kFlashOfPair[state.code[0]][state.code[1]](fluid, state);
  // Whatever did not converge, the message names the call's inputs.
  if (ErrorState == ErrPropertyNotConvergedWith) NameFlashInputs(state);
}

namespace {

// Whether v lies so far outside the saturated volumes vL < vV that the
// saturated volumes of a temperature a rounding away, or the tolerances by
// which a state counts as saturated, cannot put it on the line or inside.
bool ClearOfSaturation(Extended v, Extended vL, Extended vV) {
  constexpr Extended Margin = 1E-4L;  // relative
  if (!(vL > 0 && vV > vL && std::isfinite(vV))) return false;
  return v < vL * (1 - Margin) || v > vV * (1 + Margin);
}

}  // namespace

void FlashTV(HelmholtzFluid& fluid, FlashState& state) {
  const Extended T = state.inputSI[0];
  const Extended v = PerMass(fluid, state.inputSI[1]);
  if (Refuse(T <= 0, ErrNegativeAbsoluteTemperature) ||
      Refuse(v <= 0, ErrPropertyDataUnavailable)) {
    return;
  }
  Extended x = VaporPhaseFlag;
  bool clearOfSaturation = false;
  if (T <= fluid.Tcrit) {
    const Extended vL = 1 / fluid.SaturatedLiquidDensity(T);
    const Extended vV = 1 / fluid.SaturatedVaporDensity(T);
    if (vL <= v && v <= vV) {
      x = vV <= vL ? 1 : (v - vL) / (vV - vL);
    } else if (v <= vV) {
      x = LiquidPhaseFlag;
    }
    clearOfSaturation = ErrorState == 0 && ClearOfSaturation(v, vL, vV);
  }
  // The state's own temperature, Tcrit/(Tcrit/T), can differ from T in the
  // last bit, and its saturated volumes would then be searched for again;
  // a volume well clear of them is single-phase at either temperature.
  if (clearOfSaturation) {
    SinglePhaseFromTauDelta(fluid, fluid.Tcrit / T, fluid.vcrit / v, state);
  } else {
    PropertiesFromTauDelta(fluid, fluid.Tcrit / T, fluid.vcrit / v, state);
  }
  state.x = x;
}

void FlashTX(HelmholtzFluid& fluid, FlashState& state) {
  const Extended T = state.inputSI[0];
  if (Refuse(T <= 0, ErrDivisionByZero) || Refuse(T > fluid.Tcrit, ErrSupercriticalTwoPhase)) {
    return;
  }
  const Extended x = QualityInRange(state.inputSI[1]);
  if (ErrorState > 0) return;
  SaturatedPair pair = SaturatedStates(fluid, T);
  // Above the critical temperature of the fluid's equation, which lies below
  // the fluid's Tcrit for a few substitute equations, there is no line: the
  // critical point carried on stands for both sides, with a warning.
  const bool aboveCritical = !fluid.IsPseudoPure && AboveEquationCritical(EquilibriumAt(fluid, T));
  if (aboveCritical) AddFluidWarning(fluid, ErrSupercriticalTwoPhase, "", "", "");
  if (ErrorState == 0 && !aboveCritical &&
      std::fabs(pair.liquid.h - pair.vapour.h) < CoincidentEnthalpies) {
    const Extended shifted = std::min(VaporSideShift * T, fluid.Tcrit);
    PropertiesFromTauDelta(fluid, fluid.Tcrit / T,
                           fluid.SaturatedVaporDensity(shifted) * fluid.vcrit, pair.vapour);
  }
  if (ErrorState > 0) return;
  LeverRule(pair, T, fluid.SaturationPressure(T, x), x, state);
}

void FlashPX(HelmholtzFluid& fluid, FlashState& state) {
  const Extended P = state.inputSI[0];
  if (Refuse(P <= 0, ErrNegativeAbsolutePressure) ||
      Refuse(P > fluid.Pcrit, ErrSupercriticalTwoPhase)) {
    return;
  }
  const Extended x = QualityInRange(state.inputSI[1]);
  if (ErrorState > 0) return;
  const Extended T = fluid.SaturationTemperature(P, x);
  if (ErrorState > 0) return;
  if (T < fluid.Tmin || T > fluid.Tmax) {
    if (fluid.InfoNo > 0) ErrorHelpContext = fluid.InfoNo;
    SetError(ErrSaturationTemperatureOutOfRange, RangeNumberText(T) + " K",
             RangeNumberText(P) + " kPa", TemperatureRangeText(fluid));
    return;
  }
  const SaturatedPair pair = SaturatedStates(fluid, T);
  if (ErrorState > 0) return;
  LeverRule(pair, T, P, x, state);
}

}  // namespace zol
