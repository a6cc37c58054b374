// The range of a Helmholtz fluid's equation, and the phase of a state: the
// quality or phase flag (0..1 two-phase, 100 vapour or above the critical
// temperature, -100 compressed liquid) and the phase text shown to the user.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

inline constexpr Extended VaporPhaseFlag = 100;
inline constexpr Extended LiquidPhaseFlag = -100;
// The lowest pressure any state may have, kPa.
inline constexpr Extended LowestPressure = 1E-6L;

// Range check of kind 1 (a temperature in K), 2 (a pressure in kPa) or 7 (a
// quality).  A temperature outside Tmin..Tmax and a pressure above Pmax only
// add a warning; a pressure below LowestPressure sets 140 and a quality
// outside 0..1 sets 211 (one above -1E-6 counts as 0: the caller rounds it
// with QualityInRange).  Nothing is checked while the block solver forms its
// Jacobian.
void CheckHelmholtzRange(const HelmholtzFluid& fluid, std::int32_t kind, Extended value);

// Sets 137 for a temperature (K) outside Tmin..Tmax, with the texts of the
// range warning.
void RefuseTemperatureOutOfRange(const HelmholtzFluid& fluid, Extended T);

// Adds the text of the message with the three parameters to the warnings,
// with the fluid's help topic; nothing while the block solver forms its
// Jacobian.  The parameters of a pending error are kept.
void AddFluidWarning(const HelmholtzFluid& fluid, int message, const std::string& arg1,
                     const std::string& arg2, const std::string& arg3);

// The temperature (K) of a surface-tension call, whose only input must be a
// temperature: 136 otherwise, and false.
bool SurfaceTensionInput(const HelmholtzFluid& fluid, const PropertyInputs& in, Extended& T);

// x with a value just below 0 (above -1E-6) taken as 0; 211 when x lies
// outside 0..1 after that.
Extended QualityInRange(Extended x);

// A number as the range messages write it: the Auto style.
std::string RangeNumberText(Extended value);
// The fluid's temperature range as the messages write it:
// "273.1 < T [K] < 5000".
std::string TemperatureRangeText(const HelmholtzFluid& fluid);

// "superheated", "supercritical", "saturated" or "liquid" for a state.
std::string HelmholtzPhaseName(const HelmholtzFluid& fluid, Extended T, Extended P, Extended x);

}  // namespace zol
