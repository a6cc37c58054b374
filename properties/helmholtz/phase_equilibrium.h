// The saturated states of a Helmholtz fluid from its own equation: at a
// temperature, the liquid and vapour densities at which both phases have
// the same pressure and the same Gibbs energy.  The ancillary equations only
// give the starting values.  Every saturated state of the family (P_sat,
// T_sat, the states at a quality, the two-phase tests) is taken from here;
// the pseudo-pure air, whose bubble and dew lines differ, keeps its
// ancillaries.
#pragma once

#include "core/types.h"
#include "properties/helmholtz/helmholtz_fluid.h"

namespace zol {

// The phases at T (K, below Tcrit), kept for the fluid's last few
// temperatures.  Reports nothing; a pending error stays as it is.
PhaseEquilibrium EquilibriumAt(HelmholtzFluid& fluid, Extended T);

// Whether e, unsolved, is the critical point carried on: where the
// equation's isotherm has no loop at T (above the equation's own critical
// temperature, which for a few substitute equations lies below the fluid's
// Tcrit) both densities are that of its inflection and P its pressure.
// Elsewhere an unsolved equilibrium holds the ancillary values.
bool AboveEquationCritical(const PhaseEquilibrium& e);

// The residues of equilibrium at T for the densities rhoL and rhoV: the
// difference of the Gibbs energies per R T, and the vapour's pressure over
// the liquid's minus 1, both from the fluid's residual part.
struct EquilibriumResidues {
  Extended gibbs = 0;
  Extended pressure = 0;
};
EquilibriumResidues EquilibriumResiduesAt(HelmholtzFluid& fluid, Extended T, Extended rhoL,
                                          Extended rhoV);

// The temperature (K) at which the equilibrium pressure equals P (kPa), by
// Newton's method with the slope of the Clapeyron equation, from the
// ancillary temperature.  Errors as the ancillary inversion reports them.
Extended EquilibriumTemperature(HelmholtzFluid& fluid, Extended P, Extended x);

}  // namespace zol
