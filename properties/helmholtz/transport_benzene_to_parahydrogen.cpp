/*
 * Computes viscosity or thermal conductivity from correlations fitted to single fluids. Each
 * operation has the state of the call fixed into an OwnTransportState, passes the SI values its
 * correlation needs to the matching function ending in At, and converts the result to the user's
 * units. The At functions depend only on their arguments, so they can be evaluated without a state
 * call. A state that cannot be used ends the operation with FailedOwnTransport before its
 * correlation runs.
 */
#include "properties/helmholtz/transport_benzene_to_parahydrogen.h"

#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/own_transport.h"
#include "properties/helmholtz/real_fluid.h"
#include "properties/property_common.h"

namespace zol {

// Liquid: 10^(a (1 - T/Tk)^(2/7) + b); vapour: a quadratic in T.  Tk is a constant of the
// correlation, not the fluid's critical temperature.
const LiquidVapourConductivity BenzeneConductivityConstants{1.052L,     562.16L,     -1.6846L,
                                                            6.9298E-8L, 3.44935E-5L, -0.00565L};
// The order a, Tk, b, c2, c1, c0 must be kept, because all six share one type. At T = Tk the
// liquid power vanishes and leaves 10^b, here 10^-1.6735 = 0.0212 W/m-K.
const LiquidVapourConductivity TolueneConductivityConstants{0.9773L,    591.79L,    -1.6735L,
                                                            6.4514E-8L, 4.4905E-5L, -0.00776L};
const LiquidVapourConductivity IsopentaneConductivityConstants{0.9955L,    460.43L,    -1.6824L,
                                                               1.0396E-7L, 3.1816E-5L, -0.00389L};

namespace {

// Compared with <=, so a quality of 0.999 still takes the liquid form and 1 takes the vapour form.
constexpr Extended LiquidSideQuality = 0.999L;

// kg/m^3 over kg/kmol gives kmol/m^3: 760 at a molar mass of 190 gives 4. Correlations that need a
// reduced density bring Mmolar back in, since vcrit is per kilogram.
Extended MolarDensity(const RealFluid& fluid, Extended rho) { return rho / fluid.Mmolar; }

Extended LiquidVapourOperation(const LiquidVapourConductivity& c, RealFluid& fluid,
                               const PropertyInputs& in) {
  OwnTransportState s;
  if (!FixOwnTransportState(fluid, "Conductivity", ConductivityHelpTopic, in, s)) {
    return FailedOwnTransport;
  }
  const Extended lambda = ConductivityToUser(LiquidVapourConductivityAt(c, s.T, s.x));
  // Reached only once a value has been computed; the failure return above skips it.
  fluid.NInputs = 2;
  return lambda;
}

}  // namespace

Extended LiquidVapourConductivityAt(const LiquidVapourConductivity& c, Extended T, Extended x) {
  if (x <= LiquidSideQuality) {
    // Needs T <= Tk, since a negative base has no real 2/7 power. Writing 7.0L avoids the integer
    // division 2 / 7, which is 0. For benzene at 300 K the exponent is 1.052 * 0.804 - 1.6846 =
    // -0.839, giving 0.145 W/m-K.
    return std::pow(10.0L, c.a * std::pow(1 - T / c.Tk, 2 / 7.0L) + c.b);
  }
  return (c.c2 * T + c.c1) * T + c.c0;
}

// The Neufeld-Janzen-Aziz collision integral with a Lennard-Jones diameter
// of 3.357 A and energy of 112.6 K, and the Jossi-Stiel-Thodos dense-gas
// polynomial in the reduced density.
Extended FluorineGasViscosityAt(const RealFluid& f, Extended T, Extended rhoMolar) {
  const Extended M = f.Mmolar;
  const Extended Ts = T / 112.6L;
  const Extended omega = 1.16145L / std::pow(Ts, 0.14874L) + 0.52487L / std::exp(0.7732L * Ts) +
                         2.16178L / std::exp(2.43787L * Ts);
  const Extended eta0 = 26.69L * std::sqrt(M * T) / (3.357L * 3.357L * omega);  // uP
  // Mass density times critical specific volume, so rr is 1 at the critical density.
  const Extended rr = rhoMolar * f.vcrit * M;
  // At zero density h is 1.023, so h^4 - 1 starts at about 0.095 and not at 0.
  const Extended h = 1.023L + rr * (0.23364L + rr * (0.58533L + rr * (-0.40758L + rr * 0.093324L)));
  const Extended xi =
      std::pow(f.Tcrit, 1 / 6.0L) / (std::sqrt(M) * std::pow(f.Pcrit / 101.3L, 2 / 3.0L));
  return (eta0 + (h * h * h * h - 1) / xi) * MicropoiseToPaS;
}

// The liquid at 1 atm, exp(1251.4/T), raised with the pressure.
Extended MethanolLiquidViscosityAt(Extended T, Extended P) {
  const Extended eta1 = 8.203E-6L * std::exp(1251.4L / T);
  // Counts steps of 25 K from 298.15 K; c and e are linear in it. At 323.15 K r is 1, c is 118000
  // kPa and e is 0.68.
  const Extended r = (T - 298.15L) / 25;
  const Extended c = 1000 * (79.5L + 38.5L * r);  // kPa
  const Extended e = 0.441L + 0.239L * r;
  // At P = 101.3 kPa the ratio is 1 whatever e is, so the result is eta1, about 5.5E-4 Pa s at
  // 298.15 K.
  return eta1 * std::pow((c + P) / (c + 101.3L), e);
}

// Dilute gas, initial-density term and residual with its free-volume part
// (Huber, Laesecke and Xiang 2004).
Extended DodecaneViscosityAt(const RealFluid& f, Extended T, Extended rhoMolar) {
  constexpr Extended sigma = 0.735639L;  // nm
  const Extended M = f.Mmolar;
  const Extended Ts = T / 522.592L;
  const Extended lnTs = std::log(Ts);
  const Extended omega = std::exp(0.382987L - 0.56105L * lnTs + 0.0313962L * lnTs * lnTs);
  const Extended eta0 = 0.021357L * std::sqrt(M * T) / (sigma * sigma * omega);  // uPa s
  constexpr Extended b[] = {219.73999L, -1015.3226L, 2471.0125L, -3375.1717L,
                            2491.6597L, -787.26086L, 14.085455L, -0.34664158L};
  constexpr Extended t[] = {-0.25L, -0.5L, -0.75L, -1, -1.25L, -1.5L, -2.5L, -5.5L};
  Extended B = -19.572881L;
  // Coefficients and exponents pair up by index. At Ts = 1 B is the plain sum, about -1.177, so
  // there the initial-density term lowers the viscosity.
  for (int k = 0; k < 8; ++k) B += b[k] * std::pow(Ts, t[k]);
  const Extended eta1 = eta0 * (1 + sigma * sigma * 0.4430118840543L * B * rhoMolar);
  const Extended delta = rhoMolar * f.vcrit * M;
  const Extended Tr = T / f.Tcrit;
  const Extended d2 = delta * delta, d3 = d2 * delta;
  const Extended residual = -0.0471703L * d2 / Tr + 0.0298429L * d2 / (Tr * Tr) +
                            0.00827816L * d3 / Tr - 0.0134156L * d3 / (Tr * Tr);  // mPa s
  const Extended delta0 = 2.32661L + 2.23089L * std::sqrt(Tr);
  // The reciprocals cancel at zero density, leaving the dilute gas. The term grows without bound
  // as delta nears delta0, so delta must stay below it: 4.5575 at T = Tcrit.
  const Extended freeVolume = 0.503109L * delta * (1 / (delta0 - delta) - 1 / delta0);
  // The first two terms are in mPa s and eta1 in uPa s; the factor 1000 puts them on one scale
  // before the change to Pa s.
  return ((residual + freeVolume) * 1000 + eta1) / 1E6L;
}

Extended DodecaneConductivityAt(const RealFluid& f, Extended T, Extended rhoMolar) {
  const Extended Tr = T / f.Tcrit;
  const Extended lambda0 = 0.00436343L + Tr * (-0.0264054L + Tr * (0.0922394L - 0.0291756L * Tr));
  const Extended rhoc = 1 / (f.vcrit * f.Mmolar);
  constexpr Extended B1[] = {0.0693347L, -0.0331695L, 0.00676165L};
  constexpr Extended B2[] = {-0.0280792L, 0.00173922L, 0.00309558L};
  Extended lambda = lambda0, power = 1;
  for (int i = 0; i < 3; ++i) {
    // Updated before use, so i = 0 carries the first power of the reduced density and zero density
    // leaves lambda0. At the critical temperature and density the sum is 0.0410 + 0.0197 = 0.0607
    // W/m-K.
    power *= rhoMolar / rhoc;
    lambda += (B1[i] + B2[i] * Tr) * power;
  }
  return lambda;
}

// d in g/cm^3.
Extended ParaHydrogenViscosityAt(Extended T, Extended rho) {
  const Extended d = rho / 1000;
  const Extended eta0 =
      8.5558L * std::pow(T, 1.5L) / (T + 19.55L) * (T + 650.39L) / (T + 1175.9L) * MicropoiseToPaS;
  // The logarithm makes eta1 proportional to d at low density. At d = 0 it is minus infinity, the
  // exponential returns 0 and only eta0 remains.
  const Extended eta1 =
      std::exp(std::log(d) + 5.7694L + 65 * std::pow(d, 1.5L) - 6E-6L * std::exp(127.2L * d)) *
      MicropoiseToPaS;
  const Extended dr = d / 0.07L;
  // At dr = 1 the two powers cancel and the last exponential is negligible, so theta is 10; at 20
  // K that multiplies eta1 by exp(0.5) = 1.65.
  const Extended theta = 10 + 7.2L * (std::pow(dr, 6) - std::pow(dr, 1.5L)) -
                         17.63L * std::exp(-58.75L * dr * dr * dr);
  return eta1 * std::exp(theta / T) + eta0;
}

Extended BenzeneConductivity(RealFluid& fluid, const PropertyInputs& in) {
  return LiquidVapourOperation(BenzeneConductivityConstants, fluid, in);
}
Extended TolueneConductivity(RealFluid& fluid, const PropertyInputs& in) {
  return LiquidVapourOperation(TolueneConductivityConstants, fluid, in);
}
Extended IsopentaneConductivity(RealFluid& fluid, const PropertyInputs& in) {
  return LiquidVapourOperation(IsopentaneConductivityConstants, fluid, in);
}

// The vapour only: a state on the liquid side (saturated vapour excluded)
// has no correlation.
Extended FluorineViscosity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!FixOwnTransportState(fluid, "Viscosity", ViscosityHelpTopic, in, s)) {
    return FailedOwnTransport;
  }
  if (s.x < 1) {
    SetError(ErrSubstanceDataUnavailable, "Liquid viscosity");
    return FailedOwnTransport;
  }
  return ViscosityToUser(FluorineGasViscosityAt(fluid, s.T, MolarDensity(fluid, s.rho)));
}

// The liquid only; any other state, a failed one included, gets 142 in
// place of what the state reported.
Extended MethanolViscosity(RealFluid& fluid, const PropertyInputs& in) {
  if (fluid.Quiet) return FailedOwnTransport;
  OwnTransportState s;
  const bool fixed = TransportStateOfCall(fluid, "Viscosity", ViscosityHelpTopic, in, s);
  // Tested before fixed, so that this error replaces the one from the state. A quality of 0 passes
  // and 0.3 is refused. The quiet return must stay ahead of this test, or a quiet object could
  // raise an error from a flag left by another call.
  if (HelmholtzState[StateX] > 0) {
    SetError(ErrDataUnavailableForConditions, "Viscosity");
    return FailedOwnTransport;
  }
  if (!fixed) return FailedOwnTransport;
  return ViscosityToUser(MethanolLiquidViscosityAt(s.T, s.P));
}

Extended DodecaneViscosity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!FixOwnTransportState(fluid, "Viscosity", ViscosityHelpTopic, in, s)) {
    return FailedOwnTransport;
  }
  return ViscosityToUser(DodecaneViscosityAt(fluid, s.T, MolarDensity(fluid, s.rho)));
}

Extended DodecaneConductivity(RealFluid& fluid, const PropertyInputs& in) {
  // Stops on a pending error before the state is touched; DodecaneViscosity makes no such test
  // itself.
  if (ErrorState > 0) return FailedOwnTransport;
  OwnTransportState s;
  if (!TransportStateOfCall(fluid, "Conductivity", ConductivityHelpTopic, in, s)) {
    return FailedOwnTransport;
  }
  return ConductivityToUser(DodecaneConductivityAt(fluid, s.T, MolarDensity(fluid, s.rho)));
}

Extended ParaHydrogenViscosity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!FixOwnTransportState(fluid, "Viscosity", ViscosityHelpTopic, in, s)) {
    return FailedOwnTransport;
  }
  // The density goes in as kg/m^3, without MolarDensity, because this correlation works on a mass
  // basis.
  return ViscosityToUser(ParaHydrogenViscosityAt(s.T, s.rho));
}

}  // namespace zol
