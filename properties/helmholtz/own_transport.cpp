/*
 * Turns a property call into the temperature and density a transport correlation needs, and its SI
 * result back into the user's units. Both state routines read the shared HelmholtzState and
 * ErrorState, copying what they need into the caller's struct.
 */
#include "properties/helmholtz/own_transport.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/real_fluid.h"
#include "properties/property_common.h"

namespace zol {

namespace {

constexpr std::int32_t ViscosityUnitKind = 9;

Extended PerMassBasis(const RealFluid& fluid) {
  // On the molar basis the converted density is still per kmol: 2 kmol/m^3 at Mmolar 28 becomes 56
  // kg/m^3.
  return UnitSettings.Specific == Molar ? fluid.Mmolar : 1;
}

}  // namespace

Extended ViscosityToUser(Extended etaSI) {
  PropResultFromSI(ViscosityUnitKind, etaSI);
  return etaSI;
}

Extended ConductivityToUser(Extended lambdaSI) {
  PropResultFromSI(ConductivityUnitKind, lambdaSI);
  return lambdaSI;
}

bool FixOwnTransportState(RealFluid& fluid, const char* property, int help,
                          const PropertyInputs& in, OwnTransportState& out) {
  if (fluid.Quiet) return false;
  HelmholtzStateOfCall(fluid, in);
  if (ErrorState >= 1) return false;
  out.x = HelmholtzState[StateX];
  if (IsTwoPhaseQuality(out.x)) {
    RefuseTwoPhase(property, out.x);
    ErrorHelpContext = help;
    return false;
  }
  out.T = HelmholtzState[StateT];
  // Inverted before conversion, because DensityKind converts a density, not a volume.
  out.rho = 1 / HelmholtzState[StateV];
  PropArgToSI(IndicatorT, out.T);
  PropArgToSI(DensityKind, out.rho);
  out.rho *= PerMassBasis(fluid);
  return true;
}

bool TransportStateOfCall(RealFluid& fluid, const char* property, int help,
                          const PropertyInputs& in, OwnTransportState& out) {
  TransportState s;
  if (!TransportStateInputs(fluid, property, in, s)) {
    // Other failures keep their own help context; only the two-phase refusal takes the property's
    // topic.
    if (ErrorState == ErrTwoPhaseUndetermined) ErrorHelpContext = help;
    return false;
  }
  out.T = s.T;
  out.rho = s.rho * PerMassBasis(fluid);
  out.P = s.P;
  out.x = HelmholtzState[StateX];
  return true;
}

}  // namespace zol
