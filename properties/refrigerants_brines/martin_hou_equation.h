// The Martin-Hou equation of state of the current fluid (MHCurrent) and the
// curves built on it, in English units: T in R, P in psia, v in ft3/lbm,
// density in lbm/ft3, h and u in Btu/lbm, s in Btu/(lbm R).  A temperature
// at or below 0 gives -999 and ErrorState 210.
#pragma once

#include "core/types.h"

namespace zol {

// Conversion of psia ft3 to Btu in h, s and the latent heat, and in the
// internal energy (two slightly different constants, kept as fitted).
inline constexpr Extended MHJ = 0.185053L;
inline constexpr Extended MHJPrime = 0.18509L;

Extended MHPressure(Extended v, Extended T);
Extended MHdPdv(Extended v, Extended T);
Extended MHdPdT(Extended v, Extended T);
// Vapour pressure (the bubble line of a blend), 0 < T <= 20000.
Extended MHSatPressure(Extended T);
// Dew-line pressure of a zeotropic blend, 0 < T <= 10000.
Extended MHDewPressure(Extended T);
// The temperature whose vapour pressure is P (within 0.1 psia); clears
// ErrorState first, 210 when it fails or P is not below Pc.
Extended MHSatTemperature(Extended P);
Extended MHLiquidDensity(Extended T);
// Vapour-root volume, or the saturated-liquid volume of T for a compressed
// liquid.
Extended MHVolume(Extended P, Extended T);
// The vapour root alone, also above the vapour pressure, where MHVolume
// gives the liquid: smooth across the dew line for the iterations.
Extended MHVapourVolume(Extended P, Extended T);
Extended MHEnthalpy(Extended T, Extended v, Extended P);
Extended MHEntropy(Extended v, Extended T);
Extended MHLatentHeat(Extended P, Extended vf, Extended vg, Extended T);

}  // namespace zol
