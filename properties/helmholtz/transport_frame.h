// The frame of the transport operations whose correlations belong to one
// fluid: the state of the call fixed and refused when two-phase, handed to
// the correlation in SI on a mass basis, and the result taken back to the
// user's units.
#pragma once

#include "core/property_object.h"
#include "core/types.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

enum class TransportProperty { Viscosity, Conductivity };

// The state of a correlation: T in K, rho in kg/m^3 whatever the unit basis,
// P in kPa and the quality or phase flag of the state.
struct CorrelationInputs {
  Extended T = 0;
  Extended rho = 0;
  Extended P = 0;
  Extended x = 0;
};

// Fixes the state of the call.  False, with ErrorState telling why (untouched
// for a quiet object), when the correlation may not be evaluated; a
// two-phase state gets 214 with the property's help topic.
bool FixCorrelationInputs(HelmholtzFluid& fluid, TransportProperty property,
                          const PropertyInputs& in, CorrelationInputs& out);

// A correlation's result (Pa s or W/m-K) in the user's units; left as it is
// when an error is pending.
Extended TransportToUser(TransportProperty property, Extended si);

// The value of a transport operation that could not evaluate.
inline constexpr Extended FailedTransportValue = -999;

}  // namespace zol
