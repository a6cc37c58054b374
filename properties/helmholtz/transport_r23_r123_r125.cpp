/*
 * Evaluates viscosity and thermal conductivity for three refrigerants, each with its own
 * correlations. An operation calls FixState for the temperature and density, passes them to the
 * matching function ending in At, and converts the SI result to the user's units. The basis flag
 * given to FixState must agree with the correlation: R123 takes kg/m^3, the other two kmol/m^3. A
 * state that cannot be fixed ends the operation before any correlation or range warning.
 */
#include "properties/helmholtz/transport_r23_r123_r125.h"

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/own_transport.h"
#include "properties/helmholtz/real_fluid.h"

namespace zol {

namespace {

// Both ends count as inside. WarnR123Range spells the limits out again in its text, so change them
// together.
constexpr Extended R123LowestT = 253, R123HighestT = 425;  // K

// The state of an operation in SI with the density on a molar basis (kmol/m^3)
// or a mass basis (kg/m^3); false when the operation returns -999.
bool FixState(RealFluid& fluid, const char* property, int help, const PropertyInputs& in,
              bool molar, Extended& T, Extended& rho) {
  OwnTransportState s;
  if (!TransportStateOfCall(fluid, property, help, in, s)) return false;
  T = s.T;
  rho = molar ? s.rho / fluid.Mmolar : s.rho;
  return true;
}

// R23's dense-fluid term rho_m^2/(rho_m - rho) A sqrt(T) exp(rho/(rho_m - rho) E/(R T)),
// weighted against the dilute value by the powers w of the density fractions.
Extended R23Blend(Extended dilute, Extended T, Extended rho, Extended rhoM, Extended A, Extended E,
                  Extended w) {
  constexpr Extended R = 8.31451L;  // kJ/(kmol K)
  // Needs rho < rhoM: the term divides by the difference, and a negative fraction has no real
  // power w below.
  const Extended dense =
      rhoM * rhoM / (rhoM - rho) * A * std::sqrt(T) * std::exp(rho / (rhoM - rho) * E / (R * T));
  // At zero density the weights are 1 and 0, which leaves the dilute value. They need not add up
  // to 1: at half of rhoM with w = 1.3163 each is 0.40.
  return std::pow((rhoM - rho) / rhoM, w) * dilute + std::pow(rho / rhoM, w) * dense;
}

// Only warns; the callers go on to return the value computed outside the range. 253 K passes
// silently, 252 K does not.
void WarnR123Range(const RealFluid& fluid, Extended T, const char* property) {
  if (T >= R123LowestT && T <= R123HighestT) return;
  AddFluidWarning(fluid, ErrTemperatureOutOfRange, "253 K <= T <= 425 K",
                  ValueToText(DecForm{Auto, 3}, T) + " K",
                  std::string(" for the ") + property + " of R123");
}

}  // namespace

// Shan, Penoncello and Jacobsen (2000): the dilute gas with a collision
// integral in powers of ln(T/243.91) (true powers below 243.91 K too).
Extended R23ViscosityAt(const RealFluid& f, Extended T, Extended rhoMolar) {
  // x is 0 at 243.91 K, where omega is exp(0.4425728) = 1.557, and negative below it.
  const Extended x = std::log(T / 243.91L);
  const Extended omega = std::exp(
      0.4425728L + x * (-0.5138403L + x * (0.1547566L + x * (-0.02821844L + x * 0.001578286L))));
  // 1.891910135811252183E27 = pi N_A 1000.
  const Extended eta0 = 0.3125L * 1E24L *
                        std::sqrt(f.Mmolar * 1.380658E-23L * T / 1.891910135811252183E27L) /
                        (0.42781L * 0.42781L * omega);
  // The blend works in uPa s, so eta0 must be in that unit too; the last factor gives Pa s.
  return R23Blend(eta0, T, rhoMolar, 32.174L, 0.1832L, 771.23L, 1.3163L) * 1E-6L;
}

Extended R23ConductivityAt(Extended T, Extended rhoMolar) {
  // At 300 K this is 16.098 - 2.537 = 13.561 mW/m-K.
  const Extended k0 = 0.05366L * T - 2.537L;  // mW/m-K
  return R23Blend(k0, T, rhoMolar, 68.345L, 0.14914L, 2508.58L, 0.94215L) * 0.001L;
}

// The density group 6.161902E-5 rho^2 - 322295.1/(rho - 1828.263) - ...
// carries 322295.1/1828.263 so that it vanishes at zero density.
Extended R123ViscosityAt(Extended T, Extended rho) {
  // In uPa s: at 300 K, 15.300 - 2.274 - 2.163 = 10.863.
  const Extended dilute = 0.05099859L * T - 2.273638L - 2.402786E-5L * T * T;
  // The coefficient changes sign near 401 K, so this term lowers the viscosity below that
  // temperature and raises it above.
  const Extended linear = (5.550623E-5L * T - 0.02226486L) * rho;
  // The pole at 1828.263 kg/m^3 bounds the usable density from above.
  const Extended dense = 6.161902E-5L * rho * rho - 322295.1L / (rho - 1828.263L) -
                         176.28486711156983431L - 0.1009812L * rho - 8.84048E-8L * rho * rho * rho;
  return (dilute + linear + dense) * 1E-6L;
}

Extended R123ConductivityAt(Extended T, Extended rho) {
  // Temperature enters only through the dilute part, 10.363 mW/m-K at 300 K; the density
  // polynomial has constant coefficients.
  return (0.05006573L * T - 4.656772L +
          rho * (0.02722289L + rho * (-2.581605E-5L + rho * 2.626926E-8L))) *
         0.001L;
}

Extended R125ViscosityAt(const RealFluid& f, Extended T, Extended rhoMolar) {
  const Extended Ts = T / 250;
  const Extended omega = 1.16145L / std::pow(Ts, 0.14874L) + 0.52487L * std::exp(-0.7732L * Ts) +
                         2.16178L * std::exp(-2.43787L * Ts);
  const Extended eta0 = 2.669579E-8L * std::sqrt(f.Mmolar * T) / (0.515L * 0.515L * omega);
  const Extended delta = rhoMolar * f.Mmolar * f.vcrit;
  // Both density factors are 0 at zero density, so the exponent is 0 there, etaR vanishes and eta0
  // remains. At the critical density delta is 1 and the second product drops out.
  const Extended exponent =
      (-25584.315L / std::pow(T, 1.5L) + 17.25737L) * std::pow(rhoMolar, 0.1L) +
      std::sqrt(rhoMolar) * (delta - 1) * (24667.515L / (T * T) - 21.39703L / T + 0.05567505L);
  const Extended etaR = 1E-7L * std::exp(2216.9228L / T - 16.674402L) * (std::exp(exponent) - 1);
  return eta0 + etaR;
}

// rho is molar here, in kmol/m^3, as R125Conductivity supplies it. The coefficients give W/m-K
// directly, so no 0.001 follows; at 300 K k0 is 0.01393.
Extended R125ConductivityAt(Extended T, Extended rho) {
  const Extended k0 = 6.69723E-8L * T * T + 3.30401E-5L * T - 0.00200919L;
  const Extended kR =
      rho *
      ((2.8267E-6L * T + 0.000423907L) +
       rho * ((-1.87798E-6L * T + 0.00138085L) +
              rho * ((1.71075E-7L * T - 0.000171205L) + rho * (8.19274E-11L * T + 7.21695E-6L))));
  return k0 + kR;
}

Extended R23Viscosity(RealFluid& fluid, const PropertyInputs& in) {
  Extended T = 0, rho = 0;
  // The pending-error test comes first, and the short circuit then keeps FixState from running.
  if (ErrorState > 0 || !FixState(fluid, "Viscosity", ViscosityHelpTopic, in, true, T, rho)) {
    return FailedOwnTransport;
  }
  return ViscosityToUser(R23ViscosityAt(fluid, T, rho));
}

Extended R23Conductivity(RealFluid& fluid, const PropertyInputs& in) {
  Extended T = 0, rho = 0;
  if (ErrorState > 0 || !FixState(fluid, "Conductivity", ConductivityHelpTopic, in, true, T, rho)) {
    return FailedOwnTransport;
  }
  return ConductivityToUser(R23ConductivityAt(T, rho));
}

Extended R123Viscosity(RealFluid& fluid, const PropertyInputs& in) {
  Extended T = 0, rho = 0;
  if (ErrorState > 0 || !FixState(fluid, "Viscosity", ViscosityHelpTopic, in, false, T, rho)) {
    return FailedOwnTransport;
  }
  // Placed after FixState because the check needs the fixed temperature, in K.
  WarnR123Range(fluid, T, "viscosity");
  return ViscosityToUser(R123ViscosityAt(T, rho));
}

Extended R123Conductivity(RealFluid& fluid, const PropertyInputs& in) {
  Extended T = 0, rho = 0;
  if (ErrorState > 0 ||
      !FixState(fluid, "Conductivity", ConductivityHelpTopic, in, false, T, rho)) {
    return FailedOwnTransport;
  }
  WarnR123Range(fluid, T, "thermal conductivity");
  return ConductivityToUser(R123ConductivityAt(T, rho));
}

Extended R125Viscosity(RealFluid& fluid, const PropertyInputs& in) {
  Extended T = 0, rho = 0;
  // Unlike the R23 and R123 operations, the R125 pair makes no ErrorState test of its own before
  // fixing the state.
  if (!FixState(fluid, "Viscosity", ViscosityHelpTopic, in, true, T, rho)) {
    return FailedOwnTransport;
  }
  return ViscosityToUser(R125ViscosityAt(fluid, T, rho));
}

Extended R125Conductivity(RealFluid& fluid, const PropertyInputs& in) {
  Extended T = 0, rho = 0;
  if (!FixState(fluid, "Conductivity", ConductivityHelpTopic, in, true, T, rho)) {
    return FailedOwnTransport;
  }
  return ConductivityToUser(R125ConductivityAt(T, rho));
}

}  // namespace zol
