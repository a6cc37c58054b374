// The Martin-Hou states from a pair holding the temperature or the quality.
// Notation: vf(T) the saturated-liquid volume, vg(P, T) the vapour volume,
// Pb and Pd the bubble and dew pressures, Pz the two-phase pressure at a
// quality (between Pb and Pd for a zeotropic blend).
#include "properties/refrigerants_brines/martin_hou_pairs.h"

#include <cmath>
#include <iterator>
#include <string>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/property_object.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/window_table.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_state.h"

namespace zol {

namespace {

constexpr Extended Tolerance = 1E-5L;
constexpr Extended SaturationMatch = 1E-7L;

Extended Tc() { return MHCurrent[TCrit]; }
Extended LiquidVolume(Extended T) { return 1 / MHLiquidDensity(T); }
// The residual routines take the blend from the record, the pair solutions
// from the call.
bool RecordIsBlend() { return MHCurrent[BlendFlag] > 0.001; }

Extended TwoPhasePressure(Extended T, Extended x, bool blend) {
  const Extended Pb = MHSatPressure(T);
  return blend ? Pb + x * (MHDewPressure(T) - Pb) : Pb;
}

void StoreU() { MHStateU = MHIntEnergy(); }

// The two-phase state at (T, P, x) from the saturated volumes.
void TwoPhaseFromVolumes(Extended T, Extended P, Extended x, Extended vf, Extended vg) {
  MHStateT = T;
  MHStateP = P;
  MHStateX = x;
  MHStateV = vg - (1 - x) * (vg - vf);
  const Extended hfg = MHLatentHeat(P, vf, vg, T);
  MHStateH = MHEnthalpy(T, vg, P) - (1 - x) * hfg;
  MHStateS = MHEntropy(vg, T) - (1 - x) * hfg / T;
  StoreU();
}

void TwoPhaseCompletion(Extended T, Extended P, Extended x) {
  TwoPhaseFromVolumes(T, P, x, LiquidVolume(T), MHVolume(P, T));
}

void SinglePhaseCompletion(Extended T, Extended P) {
  MHStateT = T;
  MHStateP = P;
  MHStateV = MHVolume(P, T);
  MHStateH = MHEnthalpy(T, MHStateV, P);
  MHStateS = MHEntropy(MHStateV, T);
  StoreU();
  MHStateX = MHAboveDome;
}

// After the saturated liquid of the liquid's temperature.
void LiquidAdjustment(Extended P) {
  MHStateX = MHCompressedLiquid;
  MHStateP = P;
  MHStateH = MHStateU + MHJPrime * P * MHStateV;
}

bool QualityRefused(Extended x) {
  if (x >= 0 && x <= 1) return false;
  ErrorState = ErrQualityRange;
  return true;
}

void AboveCritical() {
  ErrorState = ErrSupercriticalTwoPhase;
  if (MHStateSubstance < 1 || MHStateSubstance >= std::ssize(SubstanceTable)) return;
  const std::int32_t topic = SubstanceTable[MHStateSubstance].InfoNo;
  if (topic > 0) ErrorHelpContext = topic;
}

std::string UserValueText(std::int32_t kind, Extended english) {
  PropResultFromEnglish(kind, english, 0);
  return ValueToText(MessageDecForm, english) + " " + PropertyUnitsText(kind);
}

// The dome's pressures at T: Pd equals Pb unless the call is a blend.
void DomePressures(Extended T, Extended& Pb, Extended& Pd) {
  Pb = MHSatPressure(T);
  Pd = MHStateZeotropic ? MHDewPressure(T) : Pb;
}

// Residual routines (sought, target, parameter).
Extended EnthalpyInV(Extended v, Extended h, Extended T) {
  if (T <= 0) {
    ErrorState = ErrPropertyNotConverged;
    return -999;
  }
  return MHEnthalpy(T, v, MHPressure(v, T)) - h;
}
Extended EntropyInV(Extended v, Extended s, Extended T) { return MHEntropy(v, T) - s; }

Extended TwoPhaseVolume(Extended T, Extended v, Extended x) {
  const Extended P = TwoPhasePressure(T, x, RecordIsBlend());
  const Extended vg = MHVolume(P, T);
  return vg - (1 - x) * (vg - LiquidVolume(T)) - v;
}

// The two-phase completion at (T, Pz(T, x), x) without touching the caller's
// inputs; the working state receives it.
void TwoPhaseAt(Extended T, Extended x) {
  TwoPhaseCompletion(T, TwoPhasePressure(T, x, RecordIsBlend()), x);
}

Extended TwoPhaseEntropy(Extended T, Extended s, Extended x) {
  TwoPhaseAt(T, x);
  return MHStateS - s;
}
Extended TwoPhaseEnthalpy(Extended T, Extended h, Extended x) {
  TwoPhaseAt(T, x);
  return MHStateH - h;
}
Extended TwoPhaseEnergy(Extended T, Extended u, Extended x) {
  TwoPhaseAt(T, x);
  const Extended vf = LiquidVolume(T);
  const Extended vg = MHVolume(MHStateP, T);
  return MHStateH - MHJPrime * MHStateP * ((1 - x) * vf + x * vg) - u;
}

Extended EnergyInP(Extended P, Extended u, Extended T) {
  MHStateP = P;
  MHStateV = MHVolume(P, T);
  MHStateH = MHEnthalpy(T, MHStateV, P);
  return u - MHIntEnergy();
}

// Two-phase state at T below the dome's vapour line, from the vapour side
// (vg at Pd) and the quality; the blend's pressure follows the quality, and
// vg becomes the vapour volume at that pressure.  Below quality 0 (a
// compressed liquid) the blend stays at its bubble pressure, as T-v does: a
// pressure above it would turn vg into the liquid volume.
void FromVapourSide(Extended T, Extended Pb, Extended Pd, Extended& vg, Extended x) {
  MHStateP = MHStateZeotropic ? Pb + (Pd - Pb) * MaxReal(x, 0) : Pd;
  MHStateX = x;
  MHStateT = T;
  if (MHStateZeotropic) vg = MHVolume(MHStateP, T);
  const Extended vf = LiquidVolume(T);
  MHStateV = vg - (1 - x) * (vg - vf);
}

// The temperature at which a two-phase residual meets its target at quality
// x: the descending scan for the start, then the secant solution.  False on
// failure.
bool TemperatureAtQuality(MHResidual residual, Extended target, Extended x, Extended stepFraction,
                          int maxSteps, Extended& T) {
  T = MHDescendingScan(residual, target, x, stepFraction, maxSteps);
  MHSecantSolve(T, residual, Tolerance, target, x);
  return ErrorState <= 0;
}

// The saturated state of a temperature found for a given quality; the
// pressure is the bubble pressure when bubble is set.
void SaturatedAt(Extended T, Extended x, bool bubble) {
  TwoPhaseCompletion(T, bubble ? MHSatPressure(T) : TwoPhasePressure(T, x, MHStateZeotropic), x);
}

// True when an iteration ended without error on a value above lowest that
// gives its target back.  The secant solution stops on a small step, which a
// start far out on a flat residual also meets with a value that solves
// nothing.
bool GivesBack(MHResidual residual, Extended sought, Extended target, Extended parameter,
               Extended lowest) {
  if (ErrorState > 0 || !(sought > lowest)) return false;
  const Extended r = residual(sought, target, parameter);
  return ErrorState <= 0 && std::fabs(r) <= 1E-4L * (1 + std::fabs(target));
}

using StartScan = Extended (*)(MHResidual residual, Extended target, Extended T);

// A single-phase solution at T from its start; where that solves nothing,
// once more from the start of the scan, and 210 when that fails too.
bool SolveAboveDome(MHResidual residual, Extended& sought, Extended target, Extended T,
                    Extended lowest, StartScan scan) {
  MHSecantSolve(sought, residual, Tolerance, target, T);
  if (GivesBack(residual, sought, target, T, lowest)) return true;
  if (ErrorState > 0 && ErrorState != ErrPropertyNotConverged) return false;
  ErrorState = 0;
  sought = scan(residual, target, T);
  MHSecantSolve(sought, residual, Tolerance, target, T);
  if (GivesBack(residual, sought, target, T, lowest)) return true;
  if (ErrorState <= 0) ErrorState = ErrPropertyNotConverged;
  return false;
}

// From the vapour pressure of T downward by halving, at most 16 times, while
// |residual| decreases.
Extended HalvingScan(MHResidual residual, Extended target, Extended T) {
  Extended P = MHSatPressure(T);
  Extended r = std::fabs(residual(P, target, T));
  for (int k = 0; k < 16; ++k) {
    const Extended rNext = std::fabs(residual(P / 2, target, T));
    if (!(rNext < r)) break;
    P /= 2;
    r = rNext;
  }
  return P;
}

// Above the dome from T and h: v from the vapour pressure taken as a volume.
void SinglePhaseFromEnthalpy(Extended T, Extended h) {
  MHStateX = MHAboveDome;
  Extended v = MHSatPressure(T >= Tc() ? Tc() - 1 : T);
  if (!SolveAboveDome(EnthalpyInV, v, h, T, MHCurrent[CoVolumeB], MHDoublingScan)) return;
  MHStateV = v;
  MHStateP = MHPressure(v, T);
  MHStateS = MHEntropy(v, T);
  StoreU();
}

}  // namespace

void MHStateTX(Extended T, Extended x) {
  MHStateT = T;
  MHStateX = x;
  if (QualityRefused(x)) return;
  if (T > Tc()) {
    AboveCritical();
    return;
  }
  TwoPhaseCompletion(T, TwoPhasePressure(T, x, MHStateZeotropic), x);
}

void MHStateTP(Extended T, Extended P) {
  MHStateT = T;
  MHStateP = P;
  const bool belowCritical = T <= Tc();
  const Extended Ps = belowCritical ? MHSatPressure(T) : -999;
  // At 0 R the vapour pressure fails with -999, which is no saturation line.
  if (ErrorState > 0) return;
  if (belowCritical && std::fabs(P - Ps) / Ps < SaturationMatch) {
    SetError(ErrSaturationPressureGiven, UserValueText(IndicatorP, P),
             UserValueText(IndicatorT, T));
    return;
  }
  if (P > Ps && belowCritical) {
    MHStateTX(T, 0);
    LiquidAdjustment(P);
    return;
  }
  SinglePhaseCompletion(T, P);
}

void MHStateTPBlend(Extended T, Extended P) {
  MHStateT = T;
  MHStateP = P;
  Extended Tb = 0, Td = 0;
  MHSatTemperatures(P, Tb, Td);
  if (ErrorState > 0) return;
  const bool belowCritical = T <= Tc();
  if (T < Tb && belowCritical) {
    MHStateTX(T, 0);
    LiquidAdjustment(P);
  } else if (T >= Tb && T <= Td && belowCritical) {
    MHStateTX(T, Td == Tb ? 0 : 1 - (T - Td) / (Tb - Td));
  } else {
    SinglePhaseCompletion(T, P);
  }
}

void MHStateTV(Extended T, Extended v) {
  MHStateT = T;
  MHStateV = v;
  auto singlePhase = [&] {
    MHStateP = MHPressure(v, T);
    MHStateH = MHEnthalpy(T, v, MHStateP);
    MHStateS = MHEntropy(v, T);
    StoreU();
    MHStateX = MHAboveDome;
  };
  if (T > Tc()) {
    singlePhase();
    return;
  }
  Extended Pb = 0, Pd = 0;
  DomePressures(T, Pb, Pd);
  const Extended vg = MHVolume(Pd, T);
  if (v > vg) {
    singlePhase();
    return;
  }
  const Extended vf = LiquidVolume(T);
  Extended x = (v - vf) / (vg - vf);
  MHStateX = x;
  if (x < 0) {
    x = 0;
    MHStateX = MHCompressedLiquid;
    if (ErrorState <= 0 && FormatInfo.ShowWarnings) {
      const auto pendingArgs = ErrorArgs;
      SetErrorArg(1, MartinHouTypeName(MHCurrentType));
      const std::string text =
          "The specific volume provided to this routine is less than the specific volume for "
          "saturated liquid at the same temperature.  " +
          GetMessageText(WarnSubcooledEstimated);
      ErrorArgs = pendingArgs;
      WindowOf<WarningsWindow>().AddWarning(text);
      ErrorState = 0;
    }
  }
  const Extended P = MHStateZeotropic ? Pb + (Pd - Pb) * x : Pb;
  MHStateP = P;
  const Extended hfg = MHLatentHeat(P, vf, vg, T);
  MHStateH = MHEnthalpy(T, vg, P) - (1 - x) * hfg;
  MHStateS = MHEntropy(vg, T) - (1 - x) * hfg / T;
  StoreU();
}

void MHStateTH(Extended T, Extended h) {
  MHStateT = T;
  MHStateH = h;
  if (T > Tc()) {
    SinglePhaseFromEnthalpy(T, h);
    return;
  }
  Extended Pb = 0, Pd = 0;
  DomePressures(T, Pb, Pd);
  Extended vg = MHVolume(Pd, T);
  const Extended hg = MHEnthalpy(T, vg, Pd);
  if (h > hg) {
    SinglePhaseFromEnthalpy(T, h);
    return;
  }
  const Extended vf = LiquidVolume(T);
  const Extended hfg = MHLatentHeat(Pd, vf, vg, T);
  const Extended x = 1 - (hg - h) / hfg;
  FromVapourSide(T, Pb, Pd, vg, x);
  MHStateS = MHEntropy(vg, T) - (1 - x) * hfg / T;
  if (x < 0) {
    MHStateX = MHCompressedLiquid;
    MHStateV = vf;
    MHStateS = MHEntropy(vg, T) - hfg / T;
  }
  MHStateH = h;
  StoreU();
}

void MHStateTS(Extended T, Extended s) {
  MHStateT = T;
  MHStateS = s;
  Extended Pb = 0, Pd = 0;
  DomePressures(T, Pb, Pd);
  Extended vg = MHVolume(Pd, T);
  const Extended sg = MHEntropy(vg, T);
  if (s > sg) {
    MHStateX = MHAboveDome;
    Extended v = MHDoublingScan(EntropyInV, s, T);
    MHSecantSolve(v, EntropyInV, Tolerance, s, T);
    MHStateV = v;
    MHStateP = MHPressure(v, T);
    MHStateH = MHEnthalpy(T, v, MHStateP);
    StoreU();
    return;
  }
  const Extended vf = LiquidVolume(T);
  const Extended hfg = MHLatentHeat(Pd, vf, vg, T);
  const Extended x = 1 - (sg - s) / (hfg / T);
  FromVapourSide(T, Pb, Pd, vg, x);
  MHStateH = MHEnthalpy(T, vg, MHStateP) - (1 - x) * hfg;
  if (x < 0) {
    MHStateX = MHCompressedLiquid;
    MHStateV = vf;
    MHStateH = MHEnthalpy(T, vg, MHStateP) - hfg;
  }
  MHStateS = s;
  StoreU();
}

void MHStateTU(Extended T, Extended u) {
  MHStateT = T;
  MHStateU = u;
  Extended Pb = 0, Pd = 0;
  DomePressures(T, Pb, Pd);
  if (ErrorState > 0) return;
  Extended vg = MHVolume(Pd, T);
  const Extended ug = MHEnthalpy(T, vg, Pd) - MHJPrime * Pd * vg;
  if (u > ug) {
    MHStateX = MHAboveDome;
    Extended P = Pb;
    if (!SolveAboveDome(EnergyInP, P, u, T, 0, HalvingScan)) return;
    MHStateP = P;
    MHStateV = MHVolume(P, T);
    MHStateH = u + MHJPrime * P * MHStateV;
    MHStateS = MHEntropy(MHStateV, T);
    MHStateU = u;
    return;
  }
  const Extended vf = LiquidVolume(T);
  const Extended hfg = MHLatentHeat(Pd, vf, vg, T);
  const Extended ufg = hfg - MHJPrime * Pd * (vg - vf);
  const Extended x = 1 - (ug - u) / ufg;
  FromVapourSide(T, Pb, Pd, vg, x);
  MHStateS = MHEntropy(vg, T) - (1 - x) * hfg / T;
  if (x < 0) {
    MHStateX = MHCompressedLiquid;
    MHStateV = vf;
    MHStateS = MHEntropy(vg, T) - hfg / T;
  }
  MHStateU = u;
  MHStateH = u + MHJPrime * MHStateP * MHStateV;
}

void MHStatePX(Extended P, Extended x) {
  MHStateP = P;
  MHStateX = x;
  if (QualityRefused(x)) return;
  if (P > MHCurrent[PCrit]) {
    AboveCritical();
    return;
  }
  Extended Tb = 0, Td = 0;
  MHSatTemperatures(P, Tb, Td);
  if (ErrorState > 0) return;
  const Extended T = Tb + (Td - Tb) * x;
  // The liquid volume of the bubble temperature.
  TwoPhaseFromVolumes(T, P, x, LiquidVolume(Tb), MHVolume(P, T));
}

void MHStateSX(Extended s, Extended x) {
  MHStateS = s;
  MHStateX = x;
  if (QualityRefused(x)) return;
  Extended T = 0;
  if (!TemperatureAtQuality(TwoPhaseEntropy, s, x, 0.05L, 16, T)) return;
  if (T > Tc()) {
    AboveCritical();
    return;
  }
  SaturatedAt(T, x, false);
  MHStateS = s;
}

void MHStateHX(Extended h, Extended x) {
  MHStateH = h;
  MHStateX = x;
  if (QualityRefused(x)) return;
  Extended T = 0;
  if (!TemperatureAtQuality(TwoPhaseEnthalpy, h, x, 0.1L, 9, T)) return;
  SaturatedAt(T, x, true);
  MHStateH = h;
  StoreU();
}

void MHStateUX(Extended u, Extended x) {
  MHStateU = u;
  MHStateX = x;
  if (QualityRefused(x)) return;
  Extended T = 0.8L * Tc();
  MHSecantSolve(T, TwoPhaseEnergy, Tolerance, u, x);
  if (ErrorState > 0) return;
  SaturatedAt(T, x, true);
  MHStateU = u;
  MHStateH = u + MHJPrime * MHStateP * MHStateV;
}

void MHStateVX(Extended v, Extended x) {
  MHStateV = v;
  MHStateX = x;
  if (QualityRefused(x)) return;
  Extended T = 0;
  if (!TemperatureAtQuality(TwoPhaseVolume, v, x, 0.05L, 16, T)) return;
  SaturatedAt(T, x, false);
  MHStateV = v;
  StoreU();
}

}  // namespace zol
