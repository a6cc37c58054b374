/*
 * Holds the fallback answers of PropertyObject and the two steps that lead from a numeric call
 * code to one of its methods. OperationForCall turns code and sub-code into an operation, and
 * CallPropertyOperation runs that operation on an object. Most fallbacks record an error and
 * return UnavailableProperty, so a caller has to look at ErrorState as well as at the value. The
 * code also keeps the two-way link between an object and its NewestObjectSlot, which either side
 * undoes when it is destroyed, and counts the live objects.
 */
#include "core/property_object.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_call_memo.h"

namespace zol {

NewestObjectSlot::~NewestObjectSlot() { Clear(); }

// Sets both directions together: the slot points to the object and the object back to the slot.
// The former object is unhooked first, and a null obj just empties the slot.
void NewestObjectSlot::Set(PropertyObject* obj) {
  Clear();
  object_ = obj;
  if (obj) obj->NewestSlot = this;
}

// The back pointer is cleared only while it still names this slot; an object that has since been
// put in another slot keeps its link to that one.
void NewestObjectSlot::Clear() {
  if (object_ && object_->NewestSlot == this) object_->NewestSlot = nullptr;
  object_ = nullptr;
}

namespace {
std::int64_t LiveObjects = 0;
}

std::int64_t LivePropertyObjects() { return LiveObjects; }

PropertyObject::PropertyObject() { ++LiveObjects; }

PropertyObject::~PropertyObject() {
  --LiveObjects;
  // The remembered answer is keyed by address. Left behind, it could be found by a later object
  // created at the same place.
  ForgetPropertyValue(*this);
  // Without this the slot would go on pointing to a destroyed object. The slot is emptied only if
  // it still holds this one.
  if (NewestSlot && NewestSlot->Get() == this) NewestSlot->Clear();
}

namespace {

// A quiet object (being primed) and a pending error both keep the message
// back; only the psychrometric operations report over both.
void ReportUnavailable(int message, bool quiet) {
  // The first error wins: a message is stored only while ErrorState is 0 or below.
  if (!quiet && ErrorState <= 0) ErrorState = message;
}

}  // namespace

// Puts what into argument 1 of the message, even when the message itself is held back. The caller
// gets UnavailableProperty in either case.
Extended PropertyObject::NotAvailable(const std::string& what) {
  SetErrorArg(1, what);
  ReportUnavailable(ErrSubstanceDataUnavailable, Quiet);
  return UnavailableProperty;
}

// Writes ErrorState directly instead of through ReportUnavailable, so a number already there is
// replaced and Quiet has no effect.
Extended PropertyObject::NotApplicable(const std::string& what) {
  SetErrorArg(1, what);
  ErrorState = ErrNotApplicableToSubstance;
  return UnavailableProperty;
}

// The fallback is an ideal gas, and CompressibilityFactor below agrees with it by returning 1.
// Neither sets an error.
Extended PropertyObject::IsIdealGas() { return 1; }
// Reports a missing fluid name rather than missing data, and sets no message argument.
Extended PropertyObject::MolarMass() {
  ReportUnavailable(ErrFluidNameMissing, Quiet);
  return UnavailableProperty;
}
// The texts passed from here on are message arguments and need not equal the method names: Cv
// passes "CVF" and HumRat "AbsSum".
Extended PropertyObject::T_crit() { return NotAvailable("Critical temperature"); }
Extended PropertyObject::P_crit() { return NotAvailable("Critical pressure"); }
Extended PropertyObject::v_crit() { return NotAvailable("Critical volume"); }
Extended PropertyObject::Dipole() { return NotAvailable("Dipole"); }
Extended PropertyObject::Temperature(const PropertyInputs&) { return NotAvailable("Temperature"); }
Extended PropertyObject::Pressure(const PropertyInputs&) { return NotAvailable("Pressure"); }
Extended PropertyObject::Enthalpy(const PropertyInputs&) { return NotAvailable("Enthalpy"); }
Extended PropertyObject::IntEnergy(const PropertyInputs&) { return NotAvailable("IntEnergy"); }
Extended PropertyObject::Entropy(const PropertyInputs&) { return NotAvailable("Entropy"); }
Extended PropertyObject::Volume(const PropertyInputs&) { return NotAvailable("Volume"); }
Extended PropertyObject::Quality(const PropertyInputs&) { return NotAvailable("Quality"); }
Extended PropertyObject::SpecHeat(const PropertyInputs&) { return NotAvailable("SpecHeat"); }
Extended PropertyObject::Cv(const PropertyInputs&) { return NotAvailable("CVF"); }
Extended PropertyObject::Viscosity(const PropertyInputs&) { return NotAvailable("Viscosity"); }
Extended PropertyObject::Conductivity(const PropertyInputs&) {
  return NotAvailable("Conductivity");
}
Extended PropertyObject::WetBulb(const PropertyInputs&) { return NotApplicable("Wetbulb"); }
Extended PropertyObject::DewPoint(const PropertyInputs&) { return NotApplicable("DewPoint"); }
Extended PropertyObject::HumRat(const PropertyInputs&) { return NotApplicable("AbsSum"); }
Extended PropertyObject::RelHum(const PropertyInputs&) { return NotApplicable("RelHum"); }
Extended PropertyObject::Prandtl(const PropertyInputs&) { return NotAvailable("Prandtl"); }
Extended PropertyObject::SoundSpeed(const PropertyInputs&) { return NotAvailable("SoundSpeed"); }
Extended PropertyObject::SurfaceTension(const PropertyInputs&) {
  return NotAvailable("Surface tension");
}
Extended PropertyObject::VolExpCoef(const PropertyInputs&) { return NotAvailable("VolExpCoef"); }
// Having nothing to plot is not an error. The outputs are emptied so that points from an earlier
// call do not remain; the unnamed second argument is left as it came.
void PropertyObject::PlotPoints(std::int32_t, std::int32_t&, std::array<Extended, 10>& settings,
                                std::int32_t& count, std::vector<Extended>& x,
                                std::vector<Extended>& y) {
  settings.fill(0);
  count = 0;
  x.clear();
  y.clear();
}
Extended PropertyObject::AcentricFactor() { return NotAvailable("AcentricFactor"); }
Extended PropertyObject::Fugacity(const PropertyInputs&) { return NotAvailable("Fugacity"); }
Extended PropertyObject::T_triple() { return NotAvailable("Triple point temperature"); }
// Uses the message number of NotApplicable but goes through ReportUnavailable, so a quiet object
// or an earlier error holds it back. P_sat does the same.
Extended PropertyObject::T_sat(const PropertyInputs&) {
  SetErrorArg(1, "T_sat");
  ReportUnavailable(ErrNotApplicableToSubstance, Quiet);
  return UnavailableProperty;
}
Extended PropertyObject::P_sat(const PropertyInputs&) {
  SetErrorArg(1, "P_sat");
  ReportUnavailable(ErrNotApplicableToSubstance, Quiet);
  return UnavailableProperty;
}
Extended PropertyObject::Enthalpy_fusion() { return NotAvailable("Enthalpy_Fusion"); }
Extended PropertyObject::ek_LJ() { return NotAvailable("Lennard Jones potentials"); }
Extended PropertyObject::sigma_LJ() { return NotAvailable("Lennard Jones potentials"); }
// Answers 0 without recording an error, unlike most of its neighbours.
Extended PropertyObject::Phase(const PropertyInputs&) { return 0; }
Extended PropertyObject::CompressibilityFactor(const PropertyInputs&) { return 1; }
Extended PropertyObject::FamilyOperation(const PropertyInputs&) {
  return NotAvailable("FreezingPt");
}

// A pair with no operation gives None, which CallPropertyOperation answers with
// UnavailableProperty and no error of its own. Codes with a single operation, such as
// TemperatureCode, ignore the sub-code.
PropertyOperation OperationForCall(std::int32_t code, std::int32_t subCode) {
  using Op = PropertyOperation;
  switch (code) {
    case TemperatureCode: return Op::Temperature;
    case PressureCode: return Op::Pressure;
    case EnthalpyCode: return Op::Enthalpy;
    case IntEnergyCode: return Op::IntEnergy;
    case EntropyCode: return Op::Entropy;
    // Volume and density share one operation, so the result no longer tells which was asked for;
    // that is known from the sub-code alone.
    case VolumeCode: return subCode == 1 || subCode == DensitySubCode ? Op::Volume : Op::None;
    case QualityCode: return Op::Quality;
    case StatePropertyCode: {
      // Indexed by sub-code, so the order must not change; entry 0 is a filler because sub-codes
      // start at 1. Sub-code 3 gives Conductivity, and both 1 and 8 give SpecHeat.
      static constexpr Op bySubCode[] = {Op::None,
                                         Op::SpecHeat,
                                         Op::Viscosity,
                                         Op::Conductivity,
                                         Op::Prandtl,
                                         Op::SoundSpeed,
                                         Op::SurfaceTension,
                                         Op::VolExpCoef,
                                         Op::SpecHeat,
                                         Op::Cv,
                                         Op::Fugacity,
                                         Op::Phase,
                                         Op::CompressibilityFactor};
      // The bound belongs to the table: its 13 entries allow 1 to 12. Adding an entry means
      // raising the bound too, and anything outside gives None instead of a read past the array.
      return subCode >= 1 && subCode <= 12 ? bySubCode[subCode] : Op::None;
    }
    case SubstanceConstantCode: {
      // Same scheme with 12 entries: 1 is MolarMass, 5 IsIdealGas and 11 sigma_LJ. The operations
      // in this table are called without inputs.
      static constexpr Op bySubCode[] = {
          Op::None,   Op::MolarMass,       Op::T_crit,         Op::P_crit,
          Op::v_crit, Op::IsIdealGas,      Op::AcentricFactor, Op::T_triple,
          Op::Dipole, Op::Enthalpy_fusion, Op::ek_LJ,          Op::sigma_LJ};
      return subCode >= 1 && subCode <= 11 ? bySubCode[subCode] : Op::None;
    }
    case SaturationCode: return subCode == 1 ? Op::T_sat : subCode == 2 ? Op::P_sat : Op::None;
    case WetBulbCode: return Op::WetBulb;
    case DewPointCode: return Op::DewPoint;
    case HumRatCode: return Op::HumRat;
    case RelHumCode: return Op::RelHum;
    case FamilyOperationCode: return Op::FamilyOperation;
    default: return Op::None;
  }
}

// Passes in only to the operations that depend on a state; the substance constants take none. Each
// operation that OperationForCall can return, apart from None, has a case here, so a new one has
// to be added in both places.
Extended CallPropertyOperation(PropertyObject& obj, PropertyOperation op,
                               const PropertyInputs& in) {
  using Op = PropertyOperation;
  switch (op) {
    case Op::IsIdealGas: return obj.IsIdealGas();
    case Op::MolarMass: return obj.MolarMass();
    case Op::T_crit: return obj.T_crit();
    case Op::P_crit: return obj.P_crit();
    case Op::v_crit: return obj.v_crit();
    case Op::Dipole: return obj.Dipole();
    case Op::Temperature: return obj.Temperature(in);
    case Op::Pressure: return obj.Pressure(in);
    case Op::Enthalpy: return obj.Enthalpy(in);
    case Op::IntEnergy: return obj.IntEnergy(in);
    case Op::Entropy: return obj.Entropy(in);
    case Op::Volume: return obj.Volume(in);
    case Op::Quality: return obj.Quality(in);
    case Op::SpecHeat: return obj.SpecHeat(in);
    case Op::Cv: return obj.Cv(in);
    case Op::Viscosity: return obj.Viscosity(in);
    case Op::Conductivity: return obj.Conductivity(in);
    case Op::WetBulb: return obj.WetBulb(in);
    case Op::DewPoint: return obj.DewPoint(in);
    case Op::HumRat: return obj.HumRat(in);
    case Op::RelHum: return obj.RelHum(in);
    case Op::Prandtl: return obj.Prandtl(in);
    case Op::SoundSpeed: return obj.SoundSpeed(in);
    case Op::SurfaceTension: return obj.SurfaceTension(in);
    case Op::VolExpCoef: return obj.VolExpCoef(in);
    case Op::AcentricFactor: return obj.AcentricFactor();
    case Op::Fugacity: return obj.Fugacity(in);
    case Op::T_triple: return obj.T_triple();
    case Op::T_sat: return obj.T_sat(in);
    case Op::P_sat: return obj.P_sat(in);
    case Op::Enthalpy_fusion: return obj.Enthalpy_fusion();
    case Op::ek_LJ: return obj.ek_LJ();
    case Op::sigma_LJ: return obj.sigma_LJ();
    case Op::Phase: return obj.Phase(in);
    case Op::CompressibilityFactor: return obj.CompressibilityFactor(in);
    case Op::FamilyOperation: return obj.FamilyOperation(in);
    // These yield no number through this call and end in UnavailableProperty with ErrorState
    // untouched. They are listed in place of a default label, so a compiler that checks switches
    // over enumerations can point out an operation left out.
    case Op::Destroy:
    case Op::PlotPoints:
    case Op::None: break;
  }
  return UnavailableProperty;
}

}  // namespace zol
