// Reference states of enthalpy and entropy.  The substance table holds per
// entry a choice and two offsets in the user's units as they stood when the
// fluid's object was built; the state routine adds them to h, u and s inputs
// and takes them off results.
#include <map>
#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/property_caches.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/warning_list.h"
#include "properties/helmholtz/helmholtz_fluid.h"
#include "properties/helmholtz/helmholtz_state.h"

namespace zol {

namespace {

enum ReferenceChoice : std::uint8_t { OwnReference = 0, NbpReference, AshReference, IirReference };

constexpr Extended AshTemperature = 233.15L;   // K
constexpr Extended IirTemperature = 273.15L;   // K
constexpr Extended NbpPressure = 101.325L;     // kPa
constexpr Extended LowestNbpPcrit = 101.3L;    // kPa
constexpr Extended IirEnthalpy = 200;          // kJ/kg
constexpr Extended IirEntropy = 1;             // kJ/kg-K
constexpr Extended JoulesPerKilojoule = 1000;  // the IIR targets in J
// The one fluid whose default reference is not its equation's own.
const char* const kAshByDefault = "R134a";

void ReportInvalidChoice(const SubstanceRec& entry, const char* choice) {
  SetErrorArg(1, entry.Name);
  SetErrorArg(2, choice);
  ErrorState = ErrReferenceOptionInvalid;
}

// The reference state: T or P (code) in K or kPa, saturated liquid, with
// the targets of h and s in the user's units.
struct ReferencePoint {
  std::int32_t code = 0;
  Extended value = 0;
  Extended h = 0, s = 0;
  bool operator==(const ReferencePoint&) const = default;
};

// The point of the entry's choice; code 0 when the offsets stay 0.
ReferencePoint ChosenPoint(const HelmholtzFluid& fluid, const SubstanceRec& entry) {
  switch (entry.RefState) {
    case OwnReference:
      if (entry.Name == kAshByDefault) return {IndicatorT, AshTemperature};
      return {};
    case NbpReference:
      if (fluid.Pcrit <= LowestNbpPcrit) {
        ReportInvalidChoice(entry, "NBP");
        return {};
      }
      return {IndicatorP, NbpPressure};
    case AshReference:
      if (fluid.Tcrit <= AshTemperature) {
        ReportInvalidChoice(entry, "ASH");
        return {};
      }
      return {IndicatorT, AshTemperature};
    case IirReference: {
      if (fluid.Tcrit <= IirTemperature) {
        ReportInvalidChoice(entry, "IIR");
        return {};
      }
      // 200 kJ/kg and 1 kJ/kg-K, in J when the user's energies are, and per
      // kmol on a molar basis.
      Extended scale = UnitSettings.EUnits == Joule ? JoulesPerKilojoule : 1;
      if (UnitSettings.Specific == Molar) scale *= fluid.Mmolar;
      return {IndicatorT, IirTemperature, IirEnthalpy * scale, IirEntropy * scale};
    }
    default: return {};
  }
}

// The offsets an entry's reference point gave in the user's units of then.
// Every call site of a fluid makes its own object, and fixing the point runs
// a phase equilibrium: the sites after the first take the offsets kept here.
// Only offsets fixed with no error or warning are kept; a change of units or
// a model cleared forgets them all.
struct KeptOffsets {
  ReferencePoint point;
  UnitInfoRec units;
  Extended h = 0, s = 0;
};
std::map<std::int32_t, KeptOffsets> KeptOffsetsOf;  // by entry number

void ForgetKeptOffsets() { KeptOffsetsOf.clear(); }
ZOL_RESET_HOOK(ForgetKeptOffsets)
ZOL_PROPERTY_CACHE(ForgetKeptOffsets)

bool SameUnits(const UnitInfoRec& a, const UnitInfoRec& b) {
  return a.Units == b.Units && a.Specific == b.Specific && a.TUnits == b.TUnits &&
         a.PUnits == b.PUnits && a.EUnits == b.EUnits && a.ExtraU == b.ExtraU;
}

const KeptOffsets* OffsetsKeptFor(std::int32_t entryNo, const ReferencePoint& point) {
  const auto kept = KeptOffsetsOf.find(entryNo);
  if (kept == KeptOffsetsOf.end() || !(kept->second.point == point) ||
      !SameUnits(kept->second.units, UnitSettings)) {
    return nullptr;
  }
  return &kept->second;
}

}  // namespace

void InitHelmholtzReference(HelmholtzFluid& fluid) {
  SubstanceRec& entry = SubstanceTable[fluid.DataSubstanceNo];
  PropUnitConversion = true;
  entry.RefOffsetH = 0;
  entry.RefOffsetS = 0;
  HelmholtzState[StateReference] = FailedStateValue;

  const ReferencePoint point = ChosenPoint(fluid, entry);
  const bool clean = ErrorState == 0;
  const KeptOffsets* kept = clean ? OffsetsKeptFor(fluid.DataSubstanceNo, point) : nullptr;
  if (point.code != 0 && kept) {
    entry.RefOffsetH = kept->h;
    entry.RefOffsetS = kept->s;
  } else if (point.code != 0) {
    const std::uint64_t warningsBefore = WarningsGiven;
    // Fixed through the fluid's own operations; the compiler sets the
    // object's inputs afresh, so they are put back afterwards.
    const std::int32_t nInputs = fluid.NInputs;
    const auto indicators = fluid.Indicator;
    PropertyInputs in{point.value, 0, 0};
    PropResultFromSI(point.code, in[0]);
    fluid.NInputs = 2;
    fluid.Indicator = {point.code, IndicatorX, 0};
    entry.RefOffsetH = fluid.Enthalpy(in) - point.h;
    entry.RefOffsetS = fluid.Entropy(in) - point.s;
    if (point.code == IndicatorP && ErrorState > 0) {
      ReportInvalidChoice(entry, "NBP");
      entry.RefOffsetH = 0;
      entry.RefOffsetS = 0;
    }
    fluid.NInputs = nInputs;
    fluid.Indicator = indicators;
    if (clean && ErrorState == 0 && WarningsGiven == warningsBefore) {
      KeptOffsetsOf[fluid.DataSubstanceNo] = {point, UnitSettings, entry.RefOffsetH,
                                              entry.RefOffsetS};
    }
  }
  HelmholtzState[StateReference] = FailedStateValue;
}

}  // namespace zol
