/*
 * Solves the state of the current Martin-Hou fluid from two known properties. MHSolveState checks
 * the inputs, puts the lower indicator code first, converts to English units and runs the pair
 * solution found in a table. That solution writes the working state and ErrorState, from which
 * Complete fills MHStateResults in the user's units. The results also serve as a cache, valid
 * while MHLastStateType equals the current type. The fluid has to be made current before a call.
 * The functions at the end find roots and starting values for a given residual.
 */
#include "properties/refrigerants_brines/martin_hou_state.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/property_caches.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/user_interrupt.h"
#include "core/windows/warnings_window.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_pairs.h"

namespace zol {

Extended MHStateT = 0, MHStateP = 0, MHStateH = 0, MHStateU = 0, MHStateS = 0, MHStateV = 0,
         MHStateX = 0;
std::array<Extended, 12> MHStateResults{};
// Zero after a reset and -99 after a transport call; otherwise the type for which MHStateResults
// was last completed.
std::int32_t MHLastStateType = 0;
bool MHStateZeotropic = false;
std::int32_t MHStateSubstance = 0;

namespace {

constexpr int HelpOnIndicators = 129;
constexpr Extended SameInput = 1E-9L;
constexpr Extended SatPressureAboveCritical = 9.99E+99L;
constexpr int MaxSecantSteps = 50;
constexpr int StepTrials = 11;
const char* const kInputLetters[] = {"", "T", "P", "h", "u", "s", "v", "x"};

void ForgetNewModel() { ResetMHStateResults(-999); }
void ForgetCompiledModel() { ResetMHStateResults(UnsetValue); }
ZOL_RESET_HOOK(ForgetNewModel)
ZOL_PROPERTY_CACHE(ForgetCompiledModel)

// Entry checks that apply to every call, quiet or not; true when refused.
bool RefusedInputs(std::int32_t nInputs, std::int32_t output, std::int32_t code1,
                   std::int32_t code2) {
  if (nInputs != 2) {
    ErrorState = code1 == 0 ? ErrBadPropertyIndicator : ErrTwoIndependentVariables;
    ErrorHelpContext = HelpOnIndicators;
    return true;
  }
  if (code1 == code2) {
    ErrorState = ErrIdenticalIndependentVariables;
    return true;
  }
  if (output == code1 || output == code2) {
    ErrorState = ErrIndependentIsDependent;
    ErrorHelpContext = HelpOnIndicators;
    return true;
  }
  return false;
}

// The inputs are used as they come, without conversion, as T and P in English units. Just the
// volume and the saturation pressure are given; the other results from index 1 to 10 are marked
// unset.
void TransportState(Extended T, Extended P) {
  const Extended v = MHVolume(P, T);
  MHStateP = P;
  for (int k = 1; k <= 10; ++k) MHStateResults[k] = UnsetValue;
  MHStateResults[MHResultV] = v;
  MHStateResults[MHResultSatP] =
      T >= MHCurrent[TCrit] ? SatPressureAboveCritical : MHSatPressure(T);
  // Keeps IsReusable from taking these partial results for a full state.
  MHLastStateType = -99;
}

bool IsReusable(std::int32_t code1, std::int32_t code2, Extended value1, Extended value2) {
  // A (T, P) pair is always solved anew, and so is a state with negative x. The reset marker -999
  // fails the last test too.
  return MHLastStateType == MHCurrentType && MHNearlyEqual(value1, MHStateResults[code1 - 1]) &&
         MHNearlyEqual(value2, MHStateResults[code2 - 1]) &&
         !(code1 == IndicatorT && code2 == IndicatorP) && MHStateResults[MHResultX] >= 0;
}

// Fills the (h, u) slot so that the pair reports an error; a null slot would be passed over
// without one.
void EnthalpyWithEnergy(Extended, Extended) { ErrorState = ErrPropertyDataUnavailable; }
void EnthalpySEntropy(Extended h, Extended s) { MHStateEnergySEntropy(h, s, true); }
void EnergySEntropy(Extended u, Extended s) { MHStateEnergySEntropy(u, s, false); }
void EnthalpyV(Extended h, Extended v) { MHStateEnergyV(h, v, true); }
void EnergyV(Extended u, Extended v) { MHStateEnergyV(u, v, false); }

using PairSolution = void (*)(Extended, Extended);

// By (low, high) code.
PairSolution SolutionOf(std::int32_t low, std::int32_t high) {
  static constexpr PairSolution kPairs[7][8] = {
      {},
      {nullptr, nullptr, MHStateTP, MHStateTH, MHStateTU, MHStateTS, MHStateTV, MHStateTX},
      {nullptr, nullptr, nullptr, MHStatePH, MHStatePU, MHStatePS, MHStatePV, MHStatePX},
      {nullptr, nullptr, nullptr, nullptr, EnthalpyWithEnergy, EnthalpySEntropy, EnthalpyV,
       MHStateHX},
      {nullptr, nullptr, nullptr, nullptr, nullptr, EnergySEntropy, EnergyV, MHStateUX},
      {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, MHStateSV, MHStateSX},
      {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, MHStateVX},
  };
  if (low < 1 || low > 6 || high <= low || high > 7) return nullptr;
  // The blend solutions replace just these two pairs, so MHStateZeotropic has to be set before the
  // lookup.
  if (low == IndicatorT && high == IndicatorP && MHStateZeotropic) return MHStateTPBlend;
  if (low == IndicatorP && high == IndicatorH && MHStateZeotropic) return MHStatePHBlend;
  return kPairs[low][high];
}

// Message 217 naming both inputs (English units) in the user's units.  The
// given values, not the working state: a residual routine may have
// overwritten the working value of an input.
void ReportNotConverged(std::int32_t low, std::int32_t high, Extended lowValue, Extended highValue,
                        Extended molarMass) {
  ErrorState = ErrPropertyNotConvergedWith;
  const std::int32_t codes[] = {low, high};
  const Extended values[] = {lowValue, highValue};
  for (int k = 0; k < 2; ++k) {
    const std::int32_t code = codes[k];
    Extended value = values[k];
    std::string text;
    if (code == IndicatorX) {
      text = ValueToText(MessageDecForm, value);
    } else {
      PropResultFromEnglish(code, value, molarMass);
      text = ValueToText(MessageDecForm, value) + " " + PropertyUnitsText(code);
    }
    // Each input takes two arguments, its letter and its value: 1 and 2 for the first, 3 and 4 for
    // the second.
    SetErrorArg(1 + 2 * k, code >= 1 && code <= 7 ? kInputLetters[code] : "");
    SetErrorArg(2 + 2 * k, text);
  }
}

const char* PhaseText() {
  const char* text = "superheated";
  // Later tests override earlier ones, so a negative x ends as liquid whatever P and T are.
  if (MHStateP > MHCurrent[PCrit] && MHStateT > MHCurrent[TCrit]) text = "supercritical";
  if (MHStateX < MHAboveDome) text = "saturated";
  if (MHStateX < 0) text = "liquid";
  return text;
}

void AddWarningText(int message, const std::string& arg1, const std::string& arg3 = {}) {
  // The message text is built from the same arguments that a pending error uses, so they are saved
  // and put back.
  const auto pendingArgs = ErrorArgs;
  SetErrorArg(1, arg1);
  SetErrorArg(3, arg3);
  const std::string text = GetMessageText(message);
  ErrorArgs = pendingArgs;
  WindowOf<WarningsWindow>().AddWarning(text);
}

void Complete(bool quiet, Extended molarMass, Extended pressureLimit) {
  MHStateResults[MHResultPhase] = InternString("undefined");
  // After a failure just the phase changes; the numbers of the previous state stay in
  // MHStateResults.
  if (ErrorState > 0) return;
  MHStateResults[MHResultPhase] = InternString(PhaseText());
  Extended T = MHStateT;
  PropResultFromEnglish(IndicatorT, T, molarMass);
  // The limit is in psia and is compared with the working pressure before any conversion.
  if (pressureLimit > 0 && MHStateP > pressureLimit && FormatInfo.ShowWarnings) {
    AddWarningText(ErrPressureOutOfRange,
                   "0 to " + ValueToText(DecForm{Auto, 4}, pressureLimit) + " [psia]");
  }
  Extended values[] = {T, MHStateP, MHStateH, MHStateU, MHStateS, MHStateV};
  // Starts at P because T was converted above; a second conversion would spoil it.
  for (std::int32_t code = IndicatorP; code <= IndicatorV; ++code) {
    PropResultFromEnglish(code, values[code - 1], molarMass);
  }
  for (int k = 0; k < 6; ++k) MHStateResults[k] = values[k];
  MHStateResults[MHResultX] = MHStateX;
  MHLastStateType = MHCurrentType;
  if (MHStateX == MHCompressedLiquid && ErrorState <= 0 && !quiet && FormatInfo.ShowWarnings) {
    AddWarningText(WarnSubcooledEstimated, MartinHouTypeName(MHCurrentType));
    ErrorState = 0;
  }
}

}  // namespace

void ResetMHStateResults(Extended marker) {
  MHStateResults.fill(marker);
  MHLastStateType = 0;
}

bool MHNearlyEqual(Extended a, Extended b) {
  // Written as a negated test so that a NaN counts as different. The tolerance is absolute,
  // whatever the size of the values.
  if (!(std::fabs(a - b) < SameInput)) return false;
  const EquationRec* eqn = EvalEquationHndl;
  if (AlwaysDisplayWarnings && eqn && eqn->CountUseWarning > 0) {
    // With warnings always on, an equation that has warned counts as repeated only if every use
    // warned. Otherwise the state is solved again and can warn again.
    return eqn->CountUseWarning == eqn->CountUse;
  }
  return true;
}

// u = h - Pv, with MHJPrime bringing the pressure-volume product to the unit of enthalpy.
Extended MHIntEnergy() { return MHStateH - MHJPrime * MHStateP * MHStateV; }

void MHSolveState(std::int32_t substanceNo, bool quiet, bool zeotropic, Extended molarMass,
                  Extended pressureLimit, std::int32_t nInputs, std::int32_t output,
                  std::int32_t code1, std::int32_t code2, Extended value1, Extended value2) {
  if (RefusedInputs(nInputs, output, code1, code2) || quiet) return;
  if (code1 > code2) {
    // The values move with their codes: v and h, codes 6 and 3, become h and v. The table has
    // entries only for low before high.
    std::swap(code1, code2);
    std::swap(value1, value2);
  }
  MHStateZeotropic = zeotropic;
  MHStateSubstance = substanceNo;
  if (output >= MHTransportOutput) {
    TransportState(value1, value2);
    return;
  }
  // Comes before the conversion because the stored results are in the user's units.
  if (IsReusable(code1, code2, value1, value2)) return;
  PropArgToEnglish(code1, value1, molarMass);
  PropArgToEnglish(code2, value2, molarMass);
  // A refused input (a negative absolute temperature or pressure) is the
  // error to report; the pair solutions set theirs over any pending one.
  const PairSolution solve = ErrorState > 0 ? nullptr : SolutionOf(code1, code2);
  if (solve) solve(value1, value2);
  if (ErrorState == ErrPropertyNotConverged)
    ReportNotConverged(code1, code2, value1, value2, molarMass);
  Complete(quiet, molarMass, pressureLimit);
}

// Improves x in place from the caller's starting value; a and b go unchanged to the residual. An
// interrupt ends the search with x as it stands and sets no error here.
void MHSecantSolve(Extended& x, MHResidual residual, Extended tol, Extended a, Extended b) {
  Extended r = residual(x, a, b);
  if (ErrorState > 0) return;
  int n = 0;
  Extended step = 0;
  Extended change = 0;
  do {
    ++n;
    PollUserInterrupt();
    const Extended x0 = x;
    const Extended r0 = r;
    // The offset is at least tol, so the slope can be formed even at x0 = 0. With tol = 1E-5 and
    // x0 = 500 it is 0.005.
    x = x0 + MaxReal(tol * x0, tol);
    const Extended r1 = residual(x, a, b);
    if (ErrorState > 0) return;
    const Extended slope = (r1 - r0) / (x - x0);
    // A nearly flat residual would give a huge step, so it ends as not converged.
    if (std::fabs(slope) < 1E-10L) {
      ErrorState = ErrPropertyNotConverged;
      return;
    }
    // Doubled because each trial halves it first: the first trial is the full step r0 / slope, the
    // eleventh 1/1024 of it.
    step = 2 * r0 / slope;
    for (int trial = 0; trial < StepTrials; ++trial) {
      step /= 2;
      x = x0 - step;
      // An error in one trial is cleared so that a shorter step can be tried; one left by the last
      // trial ends the search.
      ErrorState = 0;
      r = residual(x, a, b);
      if (std::fabs(r) < std::fabs(r0) && ErrorState <= 0) break;
    }
    change = std::fabs(step / x);
  } while (!(tol > change || std::fabs(step) < 1E-6L || n > MaxSecantSteps || ErrorState > 0 ||
             InterruptRequested));
  if (n > MaxSecantSteps) ErrorState = ErrPropertyNotConverged;
}

namespace {

Extended SaturationResidual(Extended T, Extended P, Extended) { return MHSatPressure(T) - P; }
Extended DewResidual(Extended T, Extended P, Extended) { return MHDewPressure(T) - P; }

}  // namespace

void MHSatTemperatures(Extended P, Extended& Tb, Extended& Td) {
  // The bubble point starts from 0.8 Tc, and the dew point of a blend from the bubble point found.
  // For other fluids both are the same.
  Tb = 0.8L * MHCurrent[TCrit];
  MHSecantSolve(Tb, SaturationResidual, 1E-5L, P, 0);
  Td = Tb;
  if (MHStateZeotropic) MHSecantSolve(Td, DewResidual, 1E-5L, P, 0);
}

Extended MHDescendingScan(MHResidual residual, Extended target, Extended parameter,
                          Extended stepFraction, int maxSteps) {
  const Extended tc = MHCurrent[TCrit];
  Extended T = 0.95L * tc;
  Extended r = std::fabs(residual(T, target, parameter));
  for (int k = 0; k < maxSteps; ++k) {
    const Extended next = T - stepFraction * tc;
    const Extended rNext = std::fabs(residual(next, target, parameter));
    // Stops at the first step that does not reduce the residual, a NaN included, and keeps the T
    // before it. With Tc = 700 and a step fraction of 0.05 it goes through 665, 630 and 595 R.
    if (!(rNext < r)) break;
    T = next;
    r = rNext;
  }
  return T;
}

Extended MHDoublingScan(MHResidual residual, Extended target, Extended T) {
  // Starts at twice the liquid volume and can double 16 times, up to 131072 liquid volumes. Here
  // the residual gets v as its variable and T as its parameter.
  Extended v = 2 / MHLiquidDensity(T);
  Extended r = std::fabs(residual(v, target, T));
  for (int k = 0; k < 16; ++k) {
    const Extended rNext = std::fabs(residual(2 * v, target, T));
    if (!(rNext < r)) break;
    v *= 2;
    r = rNext;
  }
  return v;
}

}  // namespace zol
