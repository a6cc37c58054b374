#include "properties/helmholtz/helmholtz_flash.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/helmholtz/helmholtz_range.h"

namespace zol {

namespace {

const char* const kInputLetters[] = {"", "T", "P", "h", "u", "s", "v", "x"};

// Below this difference of the saturated enthalpies the two sides are taken
// apart by moving the vapour side a little up in temperature.
constexpr Extended CoincidentEnthalpies = 1E-6L;
constexpr Extended VaporSideShift = 1.0001L;

// The volume of the inputs on a mass basis.
Extended PerMass(const HelmholtzFluid& fluid, Extended value) {
  return UnitSettings.Specific == Molar ? value / fluid.Mmolar : value;
}

// The saturated liquid and vapour at T, from the density ancillaries, each
// at the ancillary pressure of its own side.
struct SaturatedPair {
  FlashState liquid, vapour;
};

SaturatedPair SaturatedStates(HelmholtzFluid& fluid, Extended T) {
  SaturatedPair pair;
  const Extended tau = fluid.Tcrit / T;
  PropertiesFromTauDelta(fluid, tau, fluid.SatLiquidDensityAnc(T) * fluid.vcrit, pair.liquid);
  if (ErrorState > 0) return pair;
  PropertiesFromTauDelta(fluid, tau, fluid.SatVaporDensityAnc(T) * fluid.vcrit, pair.vapour);
  return pair;
}

// The two-phase state of quality x at T and P, by the lever rule.
void LeverRule(const SaturatedPair& pair, Extended T, Extended P, Extended x, FlashState& state) {
  state.T = T;
  state.P = P;
  state.x = x;
  state.h = pair.liquid.h + x * (pair.vapour.h - pair.liquid.h);
  state.s = pair.liquid.s + x * (pair.vapour.s - pair.liquid.s);
  state.v = pair.liquid.v + x * (pair.vapour.v - pair.liquid.v);
  state.u = state.h - P * state.v;
}

// The parameters of message 217: the letters of the two inputs and their
// values in the user's units with the unit text.
void NameFlashInputs(const FlashState& state) {
  for (int k = 0; k < 2; ++k) {
    const std::int32_t code = state.code[k];
    SetErrorArg(1 + 2 * k, code >= 1 && code <= 7 ? kInputLetters[code] : "");
    SetErrorArg(2 + 2 * k,
                ValueToText(PropertyMessageFormat, state.input[k]) + " " + PropertyUnitsText(code));
  }
}

// A pair whose flash routine comes with the iterative flashes: it answers as
// a routine that did not converge.
void FlashNotAvailable(HelmholtzFluid&, FlashState&) { ErrorState = ErrPropertyNotConvergedWith; }

// Sets the error when the input is refused; true then.
bool Refuse(bool refused, int error) {
  if (refused) ErrorState = error;
  return refused;
}

void EnthalpyWithEnergy(HelmholtzFluid&, FlashState&) { ErrorState = ErrEnthalpyEnergyIndependent; }

using FlashRoutine = void (*)(HelmholtzFluid&, FlashState&);

// By the codes of the two inputs, first below second.
FlashRoutine FlashOfPair(std::int32_t code1, std::int32_t code2) {
  if (code1 == IndicatorT && code2 == IndicatorV) return FlashTV;
  if (code1 == IndicatorT && code2 == IndicatorX) return FlashTX;
  if (code1 == IndicatorP && code2 == IndicatorX) return FlashPX;
  if (code1 == IndicatorH && code2 == IndicatorU) return EnthalpyWithEnergy;
  return FlashNotAvailable;
}

}  // namespace

void RunFlash(HelmholtzFluid& fluid, FlashState& state) {
  FlashOfPair(state.code[0], state.code[1])(fluid, state);
  // Whatever did not converge, the message names the call's inputs.
  if (ErrorState == ErrPropertyNotConvergedWith) NameFlashInputs(state);
}

void FlashTV(HelmholtzFluid& fluid, FlashState& state) {
  const Extended T = state.inputSI[0];
  const Extended v = PerMass(fluid, state.inputSI[1]);
  if (Refuse(T <= 0, ErrNegativeAbsoluteTemperature) ||
      Refuse(v <= 0, ErrPropertyDataUnavailable)) {
    return;
  }
  Extended x = VaporPhaseFlag;
  if (T <= fluid.Tcrit) {
    const Extended vL = 1 / fluid.SatLiquidDensityAnc(T);
    const Extended vV = 1 / fluid.SatVaporDensityAnc(T);
    if (vL <= v && v <= vV) {
      x = vV <= vL ? 1 : (v - vL) / (vV - vL);
    } else if (v <= vV) {
      x = LiquidPhaseFlag;
    }
  }
  PropertiesFromTauDelta(fluid, fluid.Tcrit / T, fluid.vcrit / v, state);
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
  if (ErrorState == 0 && std::fabs(pair.liquid.h - pair.vapour.h) < CoincidentEnthalpies) {
    const Extended shifted = std::min(VaporSideShift * T, fluid.Tcrit);
    PropertiesFromTauDelta(fluid, fluid.Tcrit / T, fluid.SatVaporDensityAnc(shifted) * fluid.vcrit,
                           pair.vapour);
  }
  if (ErrorState > 0) return;
  LeverRule(pair, T, fluid.SatPressureAnc(T, x), x, state);
}

void FlashPX(HelmholtzFluid& fluid, FlashState& state) {
  const Extended P = state.inputSI[0];
  if (Refuse(P <= 0, ErrNegativeAbsolutePressure) ||
      Refuse(P > fluid.Pcrit, ErrSupercriticalTwoPhase)) {
    return;
  }
  const Extended x = QualityInRange(state.inputSI[1]);
  if (ErrorState > 0) return;
  const Extended T = fluid.SatTemperatureAnc(P, x);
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
