/*
 * Supplies an ideal gas whose data come from a user file. InitUserIdealGas builds the object, and
 * ReadUserGasFile fills it from the substance table or, when the table holds nothing, from the
 * file. The object works on its own copy of the record, from which the two OfT functions integrate
 * the heat capacity in power or hyperbolic form. After a failed read the object still exists, and
 * HasRecord brings the stored error back when an operation is called.
 */
#include "properties/idealgas_steam_air/user_ideal_gas.h"

#include <cerrno>
#include <cmath>
#include <fstream>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/substance_table.h"
#include "properties/idealgas_steam_air/family_constructors.h"

namespace zol {

namespace {

// The gas constant of every user gas, kJ/kmol-K, and the heat capacity of
// the first guesses.
constexpr Extended UserGasConstant = 8.31434L;
constexpr Extended UserCpref = 30;
constexpr Extended NotAvailable = -999;
constexpr Extended NoDipole = -99;
// What a state operation answers without a record.
constexpr Extended WithoutRecord = -999;

// The enthalpy and entropy integrals of the hyperbolic heat capacity,
// J/kmol and J/kmol-K, with B, C, D, E, F = a1 to a5.
Extended HyperbolicEnthalpy(const UserGasBlock& g, Extended T) {
  const auto& a = g.CpCoef;
  Extended H = a[0] * T;
  // The reader checks D only under a nonzero C, so both may be 0; the term would then be 0/0.
  if (a[1] != 0) H += a[1] * a[2] / std::tanh(a[2] / T);
  if (a[3] != 0) H -= a[3] * a[4] * std::tanh(a[4] / T);
  return H;
}

Extended HyperbolicEntropy(const UserGasBlock& g, Extended T) {
  const auto& a = g.CpCoef;
  Extended S = a[0] * SafeLn(T);
  if (a[1] != 0) {
    const Extended x = a[2] / T;
    S += a[1] * (x / std::tanh(x) - std::log(std::sinh(x)));
  }
  if (a[3] != 0) {
    const Extended y = a[4] / T;
    S -= a[3] * (y * std::tanh(y) - std::log(std::cosh(y)));
  }
  return S;
}

// The power form's sum of a_i (T/theta)^(b_i + shift)/(b_i + shift), or
// a_i ln(T/theta) where that power is 0: with shift 1 the enthalpy divided
// by theta, with shift 0 the entropy.
Extended PowerIntegral(const UserGasBlock& g, Extended T, int shift) {
  const Extended tau = T / g.CpScale;
  Extended sum = 0;
  for (int i = 0; i < UserCpTerms; ++i) {
    const Extended a = g.CpCoef[i], power = g.CpExp[i] + shift;
    if (a == 0) continue;
    // With one pair a = 30, b = 0, theta = 100 and T = 300, shift 1 gives 30 * 3 = 90, which times
    // theta is 9000 = 30 * 300; shift 0 gives 30 ln 3.
    sum += power == 0 ? a * SafeLn(tau) : a * Power(power, tau) / power;
  }
  return sum;
}

bool IsHyperbolic(const UserGasBlock& g) { return g.CpScale < 0; }

// Gives gas its own copy of the record and the fields that come from it.
void TakeRecord(const UserGasRecord& record, UserIdealGasFluid& gas) {
  gas.Record = std::make_unique<UserGasRecord>(record);
  // Both pointers are set after the copy so that they aim into the object's own record, not the
  // table's.
  gas.Record->Coefficients.SpeciesName = gas.Record->Name.c_str();
  gas.Coefficients = &gas.Record->Coefficients;
  const UserGasBlock& g = gas.Record->Gas;
  gas.MolarMassValue = g.UserMolarMass;
  gas.Tref = g.UserTref;
  gas.Pref = g.UserPref;
  gas.href = g.UserHref;
  gas.sref = g.UserSref;
  gas.TPlotMin = g.UserTmin;
  gas.TPlotMax = g.UserTmax;
}

}  // namespace

bool ReadUserGasFile(const std::string& path, std::int32_t substanceNo, UserIdealGasFluid& gas) {
  SubstanceRec& entry = SubstanceTable[substanceNo];
  if (entry.DataHndl) {
    // The cast is not checked at run time, so only a UserGasRecord may be stored under a user gas.
    // A hit leaves the file unread.
    TakeRecord(*std::static_pointer_cast<UserGasRecord>(entry.DataHndl), gas);
    return true;
  }
  // Cleared so that an old code is not reported as the cause; EIO stands in when the open sets
  // none.
  errno = 0;
  std::ifstream in(ResolveFilePath(path), std::ios::binary);
  if (!in) {
    if (SetErrorIfNone(ErrFileReadIO)) {
      SetErrorArg(1, std::to_string(errno != 0 ? errno : EIO));
      SetErrorArg(2, path);
    }
    return false;
  }
  auto record = std::make_shared<UserGasRecord>();
  // A failed read stores nothing in the table, so the next object of the substance tries the file
  // again.
  if (!ReadUserGasText(in, *record)) return false;
  record->Name = entry.Name;
  TakeRecord(*record, gas);
  // Comes last, because the move empties record, which TakeRecord still reads.
  entry.DataHndl = std::move(record);
  return true;
}

bool UserIdealGasFluid::HasRecord() {
  if (Record) return true;
  if (SetErrorIfNone(ReadError)) {
    SetErrorArg(1, ReadErrorArgs[0]);
    SetErrorArg(2, ReadErrorArgs[1]);
  }
  return false;
}

Extended UserIdealGasFluid::IdealGasEnthalpyOfT(Extended T) {
  if (!HasRecord()) return WithoutRecord;
  const UserGasBlock& g = Record->Gas;
  const bool below = T < g.UserTmin;
  if (below || (T > g.UserTmax && ErrorState == 0 && !Quiet)) {
    const DecForm form = ChooseDecForm(4, g.UserTmax);
    AddPropertyWarning(Record->Name + MessageTableText(WarnCorrelationRange) +
                       FormatDecForm(form, g.UserTmin) + "<T<" + FormatDecForm(form, g.UserTmax) +
                       " K. " + " " + MessageTableText(MsgWarningsCanBeSuppressed));
  }
  const Extended perBasis = MolarBasis ? 1 : g.UserMolarMass;
  if (IsHyperbolic(g)) {
    // The hyperbolic integral is taken from Tref, so at Tref the result is hOffset alone; 1000
    // turns J into kJ.
    return (HyperbolicEnthalpy(g, T) - HyperbolicEnthalpy(g, g.UserTref)) / 1000 / perBasis +
           hOffset;
  }
  return g.CpScale * (PowerIntegral(g, T, 1) / perBasis) + hOffset;
}

Extended UserIdealGasFluid::IdealGasEntropyOfT(Extended T) {
  if (!HasRecord()) return WithoutRecord;
  const UserGasBlock& g = Record->Gas;
  const Extended perBasis = MolarBasis ? 1 : g.UserMolarMass;
  const Extended S = IsHyperbolic(g)
                         ? (HyperbolicEntropy(g, T) - HyperbolicEntropy(g, g.UserTref)) / 1000
                         : PowerIntegral(g, T, 0);
  return S / perBasis + sOffset;
}

// Without a record the operations answer at once.
#define ZOL_WITH_RECORD(Operation)                                     \
  Extended UserIdealGasFluid::Operation(const PropertyInputs& in) {    \
    return HasRecord() ? IdealGasFluid::Operation(in) : WithoutRecord; \
  }
// The qualified base call bypasses virtual dispatch; a plain one would enter the same wrapper
// again without end.
ZOL_WITH_RECORD(Temperature)
ZOL_WITH_RECORD(Pressure)
ZOL_WITH_RECORD(Enthalpy)
ZOL_WITH_RECORD(IntEnergy)
ZOL_WITH_RECORD(Entropy)
ZOL_WITH_RECORD(Volume)
ZOL_WITH_RECORD(SpecHeat)
ZOL_WITH_RECORD(Cv)
ZOL_WITH_RECORD(SoundSpeed)
ZOL_WITH_RECORD(VolExpCoef)
ZOL_WITH_RECORD(Fugacity)
ZOL_WITH_RECORD(Viscosity)
ZOL_WITH_RECORD(Conductivity)
ZOL_WITH_RECORD(Prandtl)
#undef ZOL_WITH_RECORD

PropertyObjectPtr InitUserIdealGas(std::int32_t substanceNo) {
  auto gas = std::make_unique<UserIdealGasFluid>();
  gas->SpeciesCode = substanceNo;
  const bool read = ReadUserGasFile(SubstanceTable[substanceNo].FilePath, substanceNo, *gas);
  gas->Rgas = UserGasConstant;
  gas->cpref = UserCpref;
  if (read) {
    gas->SetReferenceState();
  } else {
    // The error is kept with the object so that a later call can report it after ErrorState has
    // been cleared; message arguments 1 and 2 go to places 0 and 1.
    gas->ReadError = ErrorState;
    gas->ReadErrorArgs[0] = ErrorArgs[1];
    gas->ReadErrorArgs[1] = ErrorArgs[2];
  }
  // The file holds none of these four, so they are marked as absent after a good read too.
  gas->DipoleMoment = NoDipole;
  gas->MolarHFusion = NotAvailable;
  gas->sigmaLJ = NotAvailable;
  gas->epsk = NotAvailable;
  return gas;
}

}  // namespace zol
