// What the fluids' own viscosity and conductivity routines share: the failed
// result, the help topics of a two-phase refusal, the conversion of a result
// to the user's units and the two ways of fixing the call's state.
#pragma once

#include <cstdint>

#include "core/property_object.h"
#include "core/types.h"

namespace zol {

class RealFluid;

inline constexpr Extended FailedOwnTransport = -999;
inline constexpr int ViscosityHelpTopic = 144;
inline constexpr int ConductivityHelpTopic = 130;

// A viscosity in Pa s or a conductivity in W/m-K, in the user's units.
Extended ViscosityToUser(Extended etaSI);
Extended ConductivityToUser(Extended lambdaSI);

// The state of a correlation in SI: T in K, rho in kg/m^3 on either basis,
// and the quality or phase flag of HelmholtzState.
struct OwnTransportState {
  Extended T = 0, rho = 0, P = 0, x = 0;
};

// Fixes the call's own state (HelmholtzStateOfCall); false for a quiet fluid,
// a failed state or a two-phase one (214 naming the property, with its help
// topic).  The density is the state's own; P is not filled.
bool FixOwnTransportState(RealFluid& fluid, const char* property, int help,
                          const PropertyInputs& in, OwnTransportState& out);

// The same through TransportStateInputs, which takes a saturated phase's
// density next to the saturation line and fills P (kPa).
bool TransportStateOfCall(RealFluid& fluid, const char* property, int help,
                          const PropertyInputs& in, OwnTransportState& out);

}  // namespace zol
