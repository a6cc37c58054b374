// The constructors of the real fluids on Helmholtz-energy equations of state,
// one per fluid (substances that share a fluid share its constructor): water
// in iapws95_water.cpp, Propane, n-Butane and Isobutane in
// light_alkane_fluids.cpp, the others in real_fluids_*.cpp.
#pragma once

#include "core/property_object.h"

namespace zol {

// Helmholtz-energy fluids.
PropertyObjectPtr InitHelmholtzR123();
PropertyObjectPtr InitHelmholtzNitrogen();
PropertyObjectPtr InitHelmholtzCarbonDioxide();
PropertyObjectPtr InitHelmholtzOxygen();
PropertyObjectPtr InitHelmholtzHelium();
PropertyObjectPtr InitHelmholtzEthylene();
PropertyObjectPtr InitHelmholtzNPentane();
PropertyObjectPtr InitHelmholtzR32();
// UseShortEquation pairs the residual_n row by position with the 19 exponent sets of
// kLightAlkaneTerms, which n-Butane and Isobutane take too, so the order of the coefficients must
// follow that table.
PropertyObjectPtr InitHelmholtzPropane();
PropertyObjectPtr InitHelmholtzNButane();
PropertyObjectPtr InitHelmholtzAmmonia();
PropertyObjectPtr InitHelmholtzR134a();
PropertyObjectPtr InitHelmholtzEthane();
PropertyObjectPtr InitHelmholtzR23();
PropertyObjectPtr InitHelmholtzMethane();
PropertyObjectPtr InitHelmholtzIsobutane();
PropertyObjectPtr InitHelmholtzNeon();
PropertyObjectPtr InitHelmholtzSteamIAPWS();
PropertyObjectPtr InitHelmholtzR22();
PropertyObjectPtr InitHelmholtzR152a();
PropertyObjectPtr InitHelmholtzArgon();
PropertyObjectPtr InitHelmholtzIsopentane();
PropertyObjectPtr InitHelmholtzPropylene();
PropertyObjectPtr InitHelmholtzRC318();
PropertyObjectPtr InitHelmholtzMethanol();
PropertyObjectPtr InitHelmholtzHydrogen();
PropertyObjectPtr InitHelmholtzCarbonMonoxide();
PropertyObjectPtr InitHelmholtzNHexane();
PropertyObjectPtr InitHelmholtzR125();
// Air is a mixture, so its bubble and dew pressures differ at one temperature. For a fluid with
// IsPseudoPure set, PropertiesFromTauDelta takes the dew pressure across the two-phase region.
PropertyObjectPtr InitHelmholtzAir();
PropertyObjectPtr InitHelmholtzXenon();
PropertyObjectPtr InitHelmholtzCyclohexane();
// The Deuterium form of FormFluid integrates cp0 over three ranges joined at 40 K and 140 K. At
// 100 K it takes the low range's antiderivative at 40 K and adds the middle range's change from 40
// K to 100 K, which keeps the ideal part continuous across the joins.
PropertyObjectPtr InitHelmholtzDeuterium();
PropertyObjectPtr InitHelmholtzEthanol();
PropertyObjectPtr InitHelmholtzNOctane();
PropertyObjectPtr InitHelmholtzR143a();
PropertyObjectPtr InitHelmholtzSulfurHexafluoride();
PropertyObjectPtr InitHelmholtzNHeptane();
PropertyObjectPtr InitHelmholtzR116();
PropertyObjectPtr InitHelmholtzR124();
PropertyObjectPtr InitHelmholtzKrypton();
PropertyObjectPtr InitHelmholtzHydrogenSulfide();
PropertyObjectPtr InitHelmholtzNDodecane();
PropertyObjectPtr InitHelmholtzFluorine();
PropertyObjectPtr InitHelmholtzToluene();
PropertyObjectPtr InitHelmholtzR227ea();
PropertyObjectPtr InitHelmholtzR218();
PropertyObjectPtr InitHelmholtzR245fa();
PropertyObjectPtr InitHelmholtzR41();
PropertyObjectPtr InitHelmholtzNNonane();
PropertyObjectPtr InitHelmholtzR142b();
PropertyObjectPtr InitHelmholtzNDecane();
// Para-hydrogen is kept apart because at low temperature its ideal-gas heat capacity differs from
// that of the ortho-para mixture.
PropertyObjectPtr InitHelmholtzParaHydrogen();
// The Siloxane form of FormFluid starts from an internal energy constant at 298.15 K, where both
// integrals vanish and leave ln(delta) + u_c/(R T).
PropertyObjectPtr InitHelmholtzSiloxane1();
PropertyObjectPtr InitHelmholtzSiloxane2();
PropertyObjectPtr InitHelmholtzAcetone();
PropertyObjectPtr InitHelmholtzR1234ze();
PropertyObjectPtr InitHelmholtzSulfurDioxide();
PropertyObjectPtr InitHelmholtzBenzene();
PropertyObjectPtr InitHelmholtzDimethylether();
PropertyObjectPtr InitHelmholtzSiloxane3();

}  // namespace zol
