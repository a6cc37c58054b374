/*
 * Wraps a correlation in its unit and error handling: FixCorrelationInputs runs first and fills
 * the SI inputs, the caller evaluates the correlation, and TransportToUser converts the value. The
 * shared ErrorState links the steps, since a pending error stops the conversion.
 */
#include "properties/helmholtz/transport_frame.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/helmholtz/helmholtz_state.h"

namespace zol {

namespace {

constexpr std::int32_t ViscosityUnitKind = 9;
constexpr std::int32_t ConductivityUnitKind = 10;
constexpr int ViscosityHelp = 144;
constexpr int ConductivityHelp = 130;

}  // namespace

bool FixCorrelationInputs(HelmholtzFluid& fluid, TransportProperty property,
                          const PropertyInputs& in, CorrelationInputs& out) {
  const bool viscosity = property == TransportProperty::Viscosity;
  TransportState s;
  if (!TransportStateInputs(fluid, viscosity ? "Viscosity" : "Conductivity", in, s)) {
    if (ErrorState == ErrTwoPhaseUndetermined) {
      ErrorHelpContext = viscosity ? ViscosityHelp : ConductivityHelp;
    }
    return false;
  }
  out.T = s.T;
  // With molar units s.rho is in kmol/m^3, so 2 at 50 kg/kmol becomes 100 kg/m^3.
  out.rho = UnitSettings.Specific == Molar ? s.rho * fluid.Mmolar : s.rho;
  out.P = s.P;
  out.x = HelmholtzState[StateX];
  return true;
}

Extended TransportToUser(TransportProperty property, Extended si) {
  if (ErrorState > 0) return si;
  PropResultFromSI(
      property == TransportProperty::Viscosity ? ViscosityUnitKind : ConductivityUnitKind, si);
  return si;
}

}  // namespace zol
