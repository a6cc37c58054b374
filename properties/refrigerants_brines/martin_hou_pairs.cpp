// The Martin-Hou states from a pair holding the temperature or the quality.
// Notation: vf(T) the saturated-liquid volume, vg(P, T) the vapour volume,
// Pb and Pd the bubble and dew pressures, Pz the two-phase pressure at a
// quality (between Pb and Pd for a zeotropic blend).
#include "properties/refrigerants_brines/martin_hou_pairs.h"

#include <algorithm>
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
#include "core/user_interrupt.h"
#include "core/windows/warnings_window.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_state.h"

namespace zol {

namespace {

constexpr Extended Tolerance = 1E-5L;
constexpr Extended SaturationMatch = 1E-7L;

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
  Extended v = MHSatPressure(T >= MHCriticalTemperature() ? MHCriticalTemperature() - 1 : T);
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
  if (T > MHCriticalTemperature()) {
    AboveCritical();
    return;
  }
  TwoPhaseCompletion(T, TwoPhasePressure(T, x, MHStateZeotropic), x);
}

void MHStateTP(Extended T, Extended P) {
  MHStateT = T;
  MHStateP = P;
  const bool belowCritical = T <= MHCriticalTemperature();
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
  const bool belowCritical = T <= MHCriticalTemperature();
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
  if (T > MHCriticalTemperature()) {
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
  if (T > MHCriticalTemperature()) {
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
  if (T > MHCriticalTemperature()) {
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
  Extended T = 0.8L * MHCriticalTemperature();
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

// The pairs of pressure with a property, and of two properties other than
// T, P and x.

namespace {

constexpr int MaxSteps = 50;
constexpr Extended BlendNewtonTolerance = 1E-4L;

Extended PCritical() { return MHCurrent[PCrit]; }

// Residual routines of these pairs (sought, target, parameter).
Extended EntropyInT(Extended T, Extended s, Extended v) { return MHEntropy(v, T) - s; }

// The saturated liquid of T at its bubble pressure Pb.
struct SaturatedLiquid {
  Extended Pb, vf, vg, hfg;
};
SaturatedLiquid SaturatedLiquidAt(Extended T) {
  SaturatedLiquid liquid{};
  liquid.Pb = MHSatPressure(T);
  liquid.vf = LiquidVolume(T);
  liquid.vg = MHVolume(liquid.Pb, T);
  liquid.hfg = MHLatentHeat(liquid.Pb, liquid.vf, liquid.vg, T);
  return liquid;
}

Extended EntropyAtP(Extended T, Extended s, Extended P) {
  if (P <= MHSatPressure(T) || P > PCritical()) return MHEntropy(MHVolume(P, T), T) - s;
  const SaturatedLiquid liquid = SaturatedLiquidAt(T);
  return MHEntropy(liquid.vg, T) - liquid.hfg / T - s;
}

Extended EnthalpyAtP(Extended T, Extended h, Extended P) {
  if (P <= MHSatPressure(T)) return MHEnthalpy(T, MHVolume(P, T), P) - h;
  const SaturatedLiquid liquid = SaturatedLiquidAt(T);
  return MHEnthalpy(T, liquid.vg, liquid.Pb) - liquid.hfg - h;
}

// Target minus value; the working state receives P, v and h.
Extended EnergyAtP(Extended T, Extended u, Extended P) {
  const Extended Pb = MHSatPressure(T);
  const Extended Pd = RecordIsBlend() ? MHDewPressure(T) : Pb;
  MHStateP = P;
  if (P > Pb) {
    const SaturatedLiquid liquid = SaturatedLiquidAt(T);
    MHStateV = liquid.vf;
    MHStateH = MHEnthalpy(T, liquid.vg, liquid.Pb) - liquid.hfg;
  } else if (P < Pd) {
    MHStateV = MHVolume(P, T);
    MHStateH = MHEnthalpy(T, MHStateV, P);
  } else {
    // Inside a blend's glide.
    MHStateV = MHVolume(P, T);
    const Extended hfg = MHLatentHeat(P, LiquidVolume(T), MHStateV, T);
    MHStateH = MHEnthalpy(T, MHStateV, P) - hfg;
    MHStateX = (P - Pb) / (Pd - Pb);
  }
  return u - MHIntEnergy();
}

// The estimate of a two-phase state that the quality-mismatch residuals of
// s-v, h-v, u-v, h-s and u-s leave behind.
struct DomeEstimate {
  Extended T = 0, P = 0, vf = 0, vg = 0, hfg = 0, v = 0, x = 0;
};
DomeEstimate Estimate;

void EstimateDome(Extended T) {
  const SaturatedLiquid liquid = SaturatedLiquidAt(T);
  Estimate.T = T;
  Estimate.P = liquid.Pb;
  Estimate.vf = liquid.vf;
  Estimate.vg = liquid.vg;
  Estimate.hfg = liquid.hfg;
}

// Quality from the entropy minus quality from the volume.
Extended QualityMismatchSV(Extended T, Extended s, Extended v) {
  EstimateDome(T);
  const DomeEstimate& e = Estimate;
  const Extended sLatent = e.hfg / T;
  const Extended xs = (s - (MHEntropy(e.vg, T) - sLatent)) / sLatent;
  const Extended xv = (v - e.vf) / (e.vg - e.vf);
  Estimate.x = (xs + xv) / 2;
  Estimate.v = v;
  return xs - xv;
}

// The energy of the (h, v) or (u, v) call in progress.
bool EnergyIsEnthalpy = true;

Extended EnthalpyOfEnergy(Extended energy, Extended P, Extended v) {
  return EnergyIsEnthalpy ? energy : energy + MHJPrime * P * v;
}

// Quality from the enthalpy minus quality from the volume.
Extended QualityMismatchEnergyV(Extended T, Extended energy, Extended v) {
  EstimateDome(T);
  const DomeEstimate& e = Estimate;
  const Extended h = EnthalpyOfEnergy(energy, e.P, v);
  const Extended xv = (v - e.vf) / (e.vg - e.vf);
  const Extended xh = (h - (MHEnthalpy(T, e.vg, e.P) - e.hfg)) / e.hfg;
  Estimate.x = (xv + xh) / 2;
  Estimate.v = v;
  const Extended r = xh - xv;
  // A floating-point fault ends the search.
  if (!std::isfinite(r)) ErrorState = ErrPropertyNotConverged;
  return r;
}

// Quality from the enthalpy minus quality from the entropy.
Extended QualityMismatchEnergyS(Extended T, Extended energy, Extended s) {
  EstimateDome(T);
  const DomeEstimate& e = Estimate;
  const Extended sLatent = e.hfg / T;
  const Extended xs = (s - (MHEntropy(e.vg, T) - sLatent)) / sLatent;
  Extended h = energy;
  if (!EnergyIsEnthalpy) {
    const Extended v = xs > 1 ? e.vg : e.vf * (1 - xs) + xs * e.vg;
    h = energy + MHJPrime * e.P * v;
  }
  const Extended xh = (h - (MHEnthalpy(T, e.vg, e.P) - e.hfg)) / e.hfg;
  Estimate.x = (xs + xh) / 2;
  Estimate.v = e.vf * (1 - Estimate.x) + Estimate.x * e.vg;
  return xh - xs;
}

// Secant steps from T1 and T2 (damped by the factor), at most 51, until
// |r| < 1E-5 or an error; true when it converged within 50 steps.
bool DomeSecant(Extended T1, Extended T2, Extended damping, MHResidual residual, Extended a,
                Extended b, Extended& T) {
  Extended r1 = residual(T1, a, b);
  Extended r2 = residual(T2, a, b);
  T = T2;
  for (int n = 1; n <= MaxSteps + 1; ++n) {
    if (ErrorState > 0) return false;
    T = T2 - damping * r2 * (T2 - T1) / (r2 - r1);
    const Extended r = residual(T, a, b);
    T1 = T2;
    r1 = r2;
    T2 = T;
    r2 = r;
    if (ErrorState > 0) return false;
    if (std::fabs(r) < Tolerance) return n <= MaxSteps;
  }
  return false;
}

// From 0.95 Tc down to 0.1 Tc in steps of 0.05 Tc: the temperature of the
// smallest |residual| whose quality estimate is not negative.
Extended FullScan(MHResidual residual, Extended a, Extended b) {
  const Extended tc = MHCriticalTemperature();
  Extended best = 0.95L * tc;
  Extended bestResidual = -1;
  for (Extended T = 0.95L * tc; T >= 0.1L * tc; T -= 0.05L * tc) {
    const Extended r = std::fabs(residual(T, a, b));
    if (Estimate.x >= 0 && (bestResidual < 0 || r < bestResidual)) {
      best = T;
      bestResidual = r;
    }
  }
  return best;
}

// A two-dimensional Newton iteration on (T, P) with forward differences.
struct NewtonTP {
  // The two residuals at (T, P).
  void (*residuals)(Extended T, Extended P, Extended& r1, Extended& r2);
  Extended stepFractionT, stepMinT, stepFractionP, stepMinP;
  Extended limitT, limitP;  // 0: no limit
  Extended floorP;          // 0: no floor
};

bool FaultFree(Extended a, Extended b) { return std::isfinite(a) && std::isfinite(b); }

// Solves from (T, P) in place; 210 when it fails.
void SolveNewtonTP(const NewtonTP& newton, Extended& T, Extended& P) {
  Extended r1 = 0, r2 = 0;
  newton.residuals(T, P, r1, r2);
  for (int n = 1;; ++n) {
    if (n > MaxSteps || !FaultFree(r1, r2)) {
      ErrorState = ErrPropertyNotConverged;
      return;
    }
    PollUserInterrupt();
    const Extended hT = MaxReal(newton.stepFractionT * T, newton.stepMinT);
    const Extended hP = MaxReal(newton.stepFractionP * P, newton.stepMinP);
    Extended a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    newton.residuals(T + hT, P, a1, a2);
    newton.residuals(T, P + hP, b1, b2);
    const Extended j11 = (a1 - r1) / hT, j21 = (a2 - r2) / hT;
    const Extended j12 = (b1 - r1) / hP, j22 = (b2 - r2) / hP;
    const Extended det = j11 * j22 - j12 * j21;
    Extended dT = -(r1 * j22 - r2 * j12) / det;
    Extended dP = -(j11 * r2 - j21 * r1) / det;
    if (!FaultFree(dT, dP)) {
      ErrorState = ErrPropertyNotConverged;
      return;
    }
    if (newton.limitT > 0) dT = std::clamp(dT, -newton.limitT, newton.limitT);
    if (newton.limitP > 0) dP = std::clamp(dP, -newton.limitP, newton.limitP);
    const Extended norm = r1 * r1 + r2 * r2;
    auto tryStep = [&](Extended fraction) {
      T += fraction * dT;
      P += fraction * dP;
      if (newton.floorP > 0 && P < newton.floorP) P = newton.floorP;
      newton.residuals(T, P, r1, r2);
    };
    const Extended T0 = T, P0 = P;
    tryStep(1);
    if (!(r1 * r1 + r2 * r2 < norm)) {
      T = T0;
      P = P0;
      tryStep(0.5L);
      dT /= 2;
      dP /= 2;
    }
    if (ErrorState > 0) return;
    if ((std::fabs(dT) < Tolerance && std::fabs(dP) < Tolerance) || InterruptRequested) return;
  }
}

// The target of the two-dimensional iterations.
Extended TargetEnergy = 0, TargetOther = 0;

// The two-dimensional iterations take the vapour root, which does not jump
// to the liquid when a step crosses the dew line.
void EnergyVResiduals(Extended T, Extended P, Extended& rv, Extended& rh) {
  const Extended vg = MHVapourVolume(P, T);
  rv = vg - TargetOther;
  rh = MHEnthalpy(T, vg, P) - EnthalpyOfEnergy(TargetEnergy, P, TargetOther);
}

void EnergySResiduals(Extended T, Extended P, Extended& rs, Extended& rh) {
  const Extended v = MHVapourVolume(P, T);
  rs = MHEntropy(v, T) - TargetOther;
  rh = MHEnthalpy(T, v, P) - EnthalpyOfEnergy(TargetEnergy, P, v);
}

// h and u of the working state from the energy given.
void CompleteEnergy(Extended energy, bool enthalpy) {
  if (enthalpy) {
    MHStateH = energy;
    StoreU();
  } else {
    MHStateU = energy;
    MHStateH = energy + MHJPrime * MHStateP * MHStateV;
  }
}

bool PressureRefused(Extended P) {
  if (P >= 0) return false;
  ErrorState = ErrNonPositivePressureLimit;
  return true;
}

// The single-phase state at P from T solved by the residual.
void SinglePhaseAtP(Extended T, MHResidual residual, Extended target, Extended P) {
  MHSecantSolve(T, residual, Tolerance, target, P);
  if (ErrorState > 0) return;
  SinglePhaseCompletion(T, P);
}

// The two-phase state at P whose internal energy is u, when u lies between
// the saturated liquid's and vapour's; the quality is linear in u.
bool TwoPhaseFromEnergy(Extended P, Extended u, Extended Tb, Extended Td) {
  TwoPhaseFromVolumes(Tb, P, 0, LiquidVolume(Tb), MHVolume(P, Tb));
  const Extended uf = MHStateU;
  TwoPhaseFromVolumes(Td, P, 1, LiquidVolume(Tb), MHVolume(P, Td));
  const Extended ug = MHStateU;
  // The saturated ends themselves count, within rounding.
  const Extended slack = 1E-9L * (std::fabs(uf) + std::fabs(ug));
  if (ErrorState > 0 || !(u >= uf - slack && u <= ug + slack)) return false;
  Extended x = (u - uf) / (ug - uf);
  // The quality at which the two-phase u of P is u.
  for (int k = 0; k < 20; ++k) {
    const Extended T = Tb + (Td - Tb) * x;
    TwoPhaseFromVolumes(T, P, x, LiquidVolume(Tb), MHVolume(P, T));
    const Extended slope = ug - uf;
    const Extended step = (MHStateU - u) / slope;
    x = std::clamp(x - step, Extended{0}, Extended{1});
    if (std::fabs(step) < 1E-9L) break;
  }
  MHStateU = u;
  return ErrorState <= 0;
}

// The P-h pairs up to the vapour line of P (at the dew temperature for a
// blend, else the bubble one): its volume vg and enthalpy hg, and above it
// the single-phase state solved from there.  True when the call is done
// (refused, failed or single-phase).
bool SolvedFromVapourLine(Extended P, Extended h, bool dewLine, Extended& Tb, Extended& Td,
                          Extended& vg, Extended& hg) {
  MHStateP = P;
  MHStateH = h;
  if (PressureRefused(P)) return true;
  MHSatTemperatures(P, Tb, Td);
  if (ErrorState > 0) return true;
  const Extended Tv = dewLine ? Td : Tb;
  vg = MHVolume(P, Tv);
  hg = MHEnthalpy(Tv, vg, P);
  if (h <= hg) return false;
  SinglePhaseAtP(Tv, EnthalpyAtP, h, P);
  MHStateH = h;
  return true;
}

}  // namespace

void MHStatePV(Extended P, Extended v) {
  MHStateP = P;
  MHStateV = v;
  Extended Tb = 0, Td = 0, vg = 0;
  bool singlePhase = v > MHCurrent[VCrit] && P > PCritical();
  if (!singlePhase) {
    MHSatTemperatures(P, Tb, Td);
    if (ErrorState > 0) return;
    vg = MHVolume(P, Td);
    singlePhase = v > vg;
  }
  if (singlePhase) {
    const Extended tol = MHStateZeotropic ? BlendNewtonTolerance : Tolerance;
    Extended T = MHCriticalTemperature() + 10;
    Extended lastResidual = 10000, lastStep = 0, before = T;
    int n = 0;
    Extended step = 0;
    do {
      Extended r = MHPressure(v, T) - P;
      // Back towards the previous temperature while the residual grew.
      for (int k = 0; k < 10 && std::fabs(r) > std::fabs(lastResidual); ++k) {
        lastStep /= 1.7L;
        T = before - lastStep;
        r = MHPressure(v, T) - P;
      }
      lastResidual = r;
      PollUserInterrupt();
      step = r / MHdPdT(v, T);
      before = T;
      T -= step;
      lastStep = step;
      ++n;
    } while (!(std::fabs(step) < tol || n > MaxSteps || InterruptRequested || ErrorState > 0));
    if (n > MaxSteps) {
      ErrorState = ErrPropertyNotConverged;
      return;
    }
    MHStateT = T;
    MHStateX = MHAboveDome;
    MHStateH = MHEnthalpy(T, v, P);
    MHStateS = MHEntropy(v, T);
    StoreU();
    return;
  }
  const Extended vf = LiquidVolume(Tb);
  const Extended x = (v - vf) / (vg - vf);
  const Extended T = Tb + (Td - Tb) * x;
  const Extended hfg = MHLatentHeat(P, vf, vg, T);
  if (x >= 0 && vf <= vg) {
    MHStateT = T;
    MHStateX = x;
    MHStateH = MHEnthalpy(T, vg, P) - (1 - x) * hfg;
    MHStateS = MHEntropy(vg, T) - (1 - x) * hfg / T;
    StoreU();
    return;
  }
  // Below the liquid volume: the saturated liquid of that volume, moved up
  // to P when its own pressure is lower.
  MHStateVX(v, 0);
  if (ErrorState > 0) return;
  if (MHStateP < P) LiquidAdjustment(P);
}

void MHStatePS(Extended P, Extended s) {
  MHStateP = P;
  MHStateS = s;
  if (PressureRefused(P)) return;
  Extended Tb = 0, Td = 0;
  MHSatTemperatures(P, Tb, Td);
  const Extended vg = MHVolume(P, Td);
  const Extended sg = MHEntropy(vg, Td);
  if (s > sg || P > PCritical()) {
    ErrorState = 0;
    SinglePhaseAtP(MHCriticalTemperature() + 10, EntropyAtP, s, P);
    MHStateS = s;
    return;
  }
  if (ErrorState > 0) return;
  const Extended vf = LiquidVolume(Tb);
  const Extended hfg = MHLatentHeat(P, vf, vg, Tb);
  const Extended x = 1 - (sg - s) / (hfg / Tb);
  if (x >= 0 && vf <= vg) {
    const Extended T = Tb + (Td - Tb) * x;
    MHStateT = T;
    MHStateX = x;
    MHStateV = vf + (vg - vf) * x;
    MHStateH = MHEnthalpy(T, vg, P) - (1 - x) * hfg;
    StoreU();
    return;
  }
  MHStateSX(s, 0);
  if (ErrorState > 0) return;
  MHStateV = vf;
  LiquidAdjustment(P);
}

void MHStatePH(Extended P, Extended h) {
  Extended Tb = 0, Td = 0, vg = 0, hg = 0;
  if (SolvedFromVapourLine(P, h, false, Tb, Td, vg, hg)) return;
  const Extended T = Tb > MHCriticalTemperature() ? 0.99L * MHCriticalTemperature() : Tb;
  const Extended Ps = MHSatPressure(T);
  if (ErrorState > 0) return;
  const Extended vf = LiquidVolume(T);
  const Extended hfg = MHLatentHeat(Ps, vf, vg, T);
  const Extended x = 1 - (hg - h) / hfg;
  if (x >= 0) {
    MHStateT = T;
    MHStateX = x;
    MHStateV = vf + (vg - vf) * x;
    MHStateS = MHEntropy(vg, T) - (1 - x) * hfg / T;
    StoreU();
    return;
  }
  // Below the saturated liquid: the liquid of that enthalpy.
  MHStateHX(h, 0);
  if (ErrorState > 0) return;
  MHStateX = MHCompressedLiquid;
  MHStateP = P;
  MHStateH = h;
  MHStateV = LiquidVolume(MHStateT);
}

void MHStatePHBlend(Extended P, Extended h) {
  Extended Tb = 0, Td = 0, vg = 0, hg = 0;
  if (SolvedFromVapourLine(P, h, true, Tb, Td, vg, hg)) return;
  // A fixed point of the quality across the glide.
  const Extended vf = LiquidVolume(Tb);
  Extended x = 1, unlimited = 1, T = Tb;
  Extended hfg = 0;
  for (int round = 0; round < 4; ++round) {
    T = Tb + (Td - Tb) * std::max(x, Extended{0});
    if (T > MHCriticalTemperature()) T = 0.99L * MHCriticalTemperature();
    hfg = MHLatentHeat(P, vf, vg, T);
    unlimited = 1 - (hg - h) / hfg;
    x = std::clamp(unlimited, Extended{0}, Extended{1});
  }
  if (unlimited >= 0) {
    MHStateT = T;
    MHStateX = x;
    MHStateV = vf + (vg - vf) * x;
    MHStateS = MHEntropy(vg, T) - (1 - x) * hfg / T;
    MHStateP = P;
    MHStateH = h;
    StoreU();
    return;
  }
  // Compressed liquid: the saturated liquid whose enthalpy, raised by the
  // pressure work up to P, is h.
  MHStateHX(h, 0);
  if (ErrorState > 0) return;
  const Extended vf1 = LiquidVolume(MHStateT);
  MHStateHX(h - MHJPrime * vf1 * (P - MHStateP), 0);
  if (ErrorState > 0) return;
  MHStateX = MHCompressedLiquid;
  MHStateP = P;
  MHStateH = h;
  MHStateV = vf1;
  StoreU();
}

void MHStatePU(Extended P, Extended u) {
  // No saturated liquid has u above the critical point's: then the state
  // lies above the dome.
  MHStateUX(u, 0);
  if (ErrorState <= 0 && P > MHStateP) {
    MHStateX = MHCompressedLiquid;
    MHStateP = P;
    MHStateU = u;
    MHStateH = u + MHJPrime * P * MHStateV;
    return;
  }
  MHStateP = P;
  MHStateU = u;
  ErrorState = 0;
  Extended Tb = 0, Td = 0;
  Extended T = MHCriticalTemperature() + 1;
  if (P < PCritical()) {
    MHSatTemperatures(P, Tb, Td);
    T = Td + 1;
    // Between the saturated liquid and vapour of P the state is two-phase,
    // which the single-phase iteration below cannot find.
    if (ErrorState <= 0 && TwoPhaseFromEnergy(P, u, Tb, Td)) return;
  }
  ErrorState = 0;
  MHStateX = MHAboveDome;
  MHSecantSolve(T, EnergyAtP, Tolerance, u, P);
  if (ErrorState > 0) return;
  MHStateT = T;
  MHStateP = P;
  MHStateU = u;
  MHStateH = u + MHJPrime * P * MHStateV;
  MHStateS = MHEntropy(MHStateV, T);
  MHStateV = MHVolume(P, T);
}

void MHStateSV(Extended s, Extended v) {
  MHStateS = s;
  MHStateV = v;
  const Extended T1 = MHDescendingScan(QualityMismatchSV, s, v, 0.05L, 16);
  Extended T = T1;
  const bool converged = DomeSecant(T1, 1.05L * T1, 1, QualityMismatchSV, s, v, T);
  if (!converged || Estimate.x > 1 || ErrorState != 0) {
    ErrorState = 0;
    T = 0.8L * MHCriticalTemperature();
    MHSecantSolve(T, EntropyInT, Tolerance, s, v);
    if (ErrorState > 0) return;
    MHStateT = T;
    MHStateP = MHPressure(v, T);
    MHStateH = MHEnthalpy(T, v, MHStateP);
    MHStateX = MHAboveDome;
  } else {
    const DomeEstimate& e = Estimate;
    MHStateT = T;
    MHStateP = e.P;
    MHStateX = e.x;
    MHStateH = MHEnthalpy(T, e.vg, e.P) - (1 - e.x) * e.hfg;
  }
  MHStateS = s;
  MHStateV = v;
  StoreU();
}

void MHStateEnergyV(Extended energy, Extended v, bool enthalpy) {
  EnergyIsEnthalpy = enthalpy;
  (enthalpy ? MHStateH : MHStateU) = energy;
  MHStateV = v;
  const Extended T1 = MHDescendingScan(QualityMismatchEnergyV, energy, v, 0.05L, 16);
  Extended T = T1;
  const bool converged =
      ErrorState <= 0 && DomeSecant(T1, 1.05L * T1, 1, QualityMismatchEnergyV, energy, v, T);
  if (!converged || T > MHCriticalTemperature() || Estimate.x > 1 || ErrorState != 0) {
    ErrorState = 0;
    TargetEnergy = energy;
    TargetOther = v;
    const NewtonTP newton{EnergyVResiduals, 1E-5L, 1E-5L, 1E-5L, 1E-5L, 0, 0, 0};
    Extended P = 10;
    T = 460;
    SolveNewtonTP(newton, T, P);
    if (ErrorState > 0) {
      // That start may lie in the liquid, where the volume does not change
      // with pressure: once more from an ideal-gas vapour at 0.95 Tc.
      ErrorState = 0;
      T = 0.95L * MHCriticalTemperature();
      P = std::min(MHCurrent[GasConstR] * T / v, 0.9L * MHSatPressure(T));
      SolveNewtonTP(newton, T, P);
    }
    if (ErrorState > 0) return;
    MHStateT = T;
    MHStateP = P;
    MHStateS = MHEntropy(v, T);
    MHStateX = MHAboveDome;
  } else {
    const DomeEstimate& e = Estimate;
    const Extended sg = MHEntropy(e.vg, T);
    MHStateT = T;
    MHStateP = e.P;
    MHStateX = e.x;
    MHStateS = (1 - e.x) * (sg - e.hfg / T) + e.x * sg;
  }
  MHStateV = v;
  CompleteEnergy(energy, enthalpy);
}

void MHStateEnergySEntropy(Extended energy, Extended s, bool enthalpy) {
  EnergyIsEnthalpy = enthalpy;
  // The saturated liquid of that entropy; when its incompressible liquid
  // reaches h only above its saturation pressure, the state is that liquid.
  MHStateSX(s, 0);
  if (enthalpy && ErrorState <= 0) {
    const Extended liquidP = (energy - MHStateU) / (MHJPrime * MHStateV);
    if (liquidP > MHStateP) {
      MHStateP = liquidP;
      MHStateH = energy;
      MHStateS = s;
      MHStateX = 0;
      return;
    }
  }
  ErrorState = 0;
  MHStateS = s;
  (enthalpy ? MHStateH : MHStateU) = energy;
  const Extended T1 = FullScan(QualityMismatchEnergyS, energy, s);
  Extended T2 = 1.05L * T1;
  QualityMismatchEnergyS(T2, energy, s);
  if (Estimate.x < 0) T2 = 0.96L * T1;
  Extended T = T2;
  const bool converged =
      DomeSecant(T1, T2, 0.8L, QualityMismatchEnergyS, energy, s, T) && ErrorState <= 0;
  const DomeEstimate e = Estimate;
  // A converged estimate stands, also below the liquid line.  One that did
  // not converge is no state: the single-phase iteration below decides,
  // and reports 210 when it fails too.
  if (converged && e.x <= 1) {
    MHStateT = T;
    MHStateP = e.P;
    MHStateV = e.v;
    MHStateX = e.x;
    MHStateS = s;
    CompleteEnergy(energy, enthalpy);
    return;
  }
  ErrorState = 0;
  TargetEnergy = energy;
  TargetOther = s;
  // From where the secant ended, or from the scan's start when it ran off.
  Extended P = e.P;
  if (!converged) {
    T = T1;
    P = MHSatPressure(T1);
  }
  SolveNewtonTP({EnergySResiduals, 0.005L, 0.05L, 0.005L, 0.05L, 50, 10, 0.01L}, T, P);
  if (ErrorState > 0) return;
  MHStateT = T;
  MHStateP = P;
  MHStateV = MHVapourVolume(P, T);
  MHStateX = MHAboveDome;
  MHStateS = s;
  CompleteEnergy(energy, enthalpy);
}

}  // namespace zol
