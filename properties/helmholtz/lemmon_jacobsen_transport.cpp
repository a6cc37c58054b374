#include "properties/helmholtz/lemmon_jacobsen_transport.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/guarded_math.h"
#include "properties/helmholtz/own_transport.h"
#include "properties/property_common.h"

namespace zol {

namespace {

// One term N tau^t delta^d exp(-gamma delta^l), gamma 1 when l is not 0.
struct Term {
  Extended N = 0, t = 0;
  std::int32_t d = 0, l = 0;
};

// The coefficients of one fluid.  The critical-enhancement constants are
// each fluid's own: the correlation length amplitude xi0 and the cutoff
// 1/qD in nm, and the reference temperature in K.
struct FluidSet {
  std::string_view name;
  std::array<Term, 6> viscosity;
  Extended N1, N2, t2, N3, t3;  // dilute-gas conductivity
  std::array<Term, 7> conductivity;
  Extended xi0, qDInverse, Tref;
};

// Lemmon and Jacobsen (2004), Int. J. Thermophys. 25, 21-69: Tables III
// (viscosity), IV (conductivity) and the critical-enhancement constants of
// the text.  Air's fifth viscosity term is negative, as the paper's check
// values require.
constexpr std::array<FluidSet, 4> kFluids{{
    {"Nitrogen",
     {{{10.72L, 0.1L, 2, 0},
       {0.03989L, 0.25L, 10, 1},
       {0.001208L, 3.2L, 12, 1},
       {-7.402L, 0.9L, 2, 2},
       {4.62L, 0.3L, 1, 3},
       {}}},
     1.511L,
     2.117L,
     -1.0L,
     -3.332L,
     -0.7L,
     {{{8.862L, 0, 1, 0},
       {31.11L, 0.03L, 2, 0},
       {-73.13L, 0.2L, 3, 1},
       {20.03L, 0.8L, 4, 2},
       {-0.7096L, 0.6L, 8, 2},
       {0.2672L, 1.9L, 10, 2},
       {}}},
     0.17L,
     0.40L,
     252.384L},
    {"Argon",
     {{{12.19L, 0.42L, 1, 0},
       {13.99L, 0, 2, 0},
       {0.005027L, 0.95L, 10, 0},
       {-18.93L, 0.5L, 5, 2},
       {-6.698L, 0.9L, 1, 4},
       {-3.827L, 0.8L, 2, 4}}},
     0.8158L,
     -0.432L,
     -0.77L,
     0,
     -1.0L,
     {{{13.73L, 0, 1, 0},
       {10.07L, 0, 2, 0},
       {0.7375L, 0, 4, 0},
       {-33.96L, 0.8L, 5, 2},
       {20.47L, 1.2L, 6, 2},
       {-2.274L, 0.8L, 9, 2},
       {-3.973L, 0.5L, 1, 4}}},
     0.13L,
     0.32L,
     301.374L},
    {"Oxygen",
     {{{17.67L, 0.05L, 1, 0},
       {0.4042L, 0, 5, 0},
       {0.0001077L, 2.1L, 12, 0},
       {0.351L, 0, 8, 1},
       {-13.67L, 0.5L, 1, 2},
       {}}},
     1.036L,
     6.283L,
     -0.9L,
     -4.262L,
     -0.6L,
     {{{15.31L, 0, 1, 0},
       {8.898L, 0, 3, 0},
       {-0.7336L, 0.3L, 4, 0},
       {6.728L, 4.3L, 5, 2},
       {-4.374L, 0.5L, 7, 2},
       {-0.4747L, 1.8L, 10, 2},
       {}}},
     0.24L,
     0.51L,
     309.162L},
    {"Air_ha",
     {{{10.72L, 0.2L, 1, 0},
       {1.122L, 0.05L, 4, 0},
       {0.002019L, 2.4L, 9, 0},
       {-8.876L, 0.6L, 1, 1},
       {-0.02916L, 3.6L, 8, 1},
       {}}},
     1.308L,
     1.405L,
     -1.1L,
     -1.036L,
     -0.3L,
     {{{8.743L, 0.1L, 1, 0},
       {14.76L, 0, 2, 0},
       {-16.62L, 0.5L, 3, 2},
       {3.793L, 2.7L, 7, 2},
       {-6.142L, 0.3L, 7, 2},
       {-0.3778L, 1.3L, 11, 2},
       {}}},
     0.11L,
     0.31L,
     265.262L},
}};

// The collision integral, ln Omega = sum b_i (ln T*)^i.
constexpr std::array<Extended, 5> kCollision{0.431L, -0.4623L, 0.08406L, 0.005341L, -0.00331L};
constexpr Extended DiluteViscosityFactor = 0.0266958L;
constexpr Extended Gamma = 0.055L;
constexpr Extended NuOverGamma = 0.5074506645187273L;
constexpr Extended R0k = 1.39446458E-23L;  // J/K
// With rho in kmol/m^3, cp in kJ/kmol-K, eta in micro-Pa s and xi in nm the
// enhancement comes out in mW/m-K with this factor.
constexpr Extended EnhancementUnits = 1E21L;
// The volume step of the compressibility's difference quotient.
constexpr Extended VolumeStep = 0.9999L;

const FluidSet* SetOf(const RealFluid& fluid) {
  for (const FluidSet& s : kFluids) {
    if (s.name == fluid.Name) return &s;
  }
  return nullptr;
}

template <std::size_t N>
Extended ResidualSum(const std::array<Term, N>& terms, Extended tau, Extended delta) {
  Extended sum = 0;
  for (const Term& term : terms) {
    if (term.N == 0) continue;
    Extended value = term.N * PowerOfExponent(term.t, tau) * IntPower(term.d, delta);
    if (term.l != 0) value *= std::exp(-IntPower(term.l, delta));
    sum += value;
  }
  return sum;
}

// micro-Pa s
Extended DiluteViscosity(const RealFluid& fluid, Extended T) {
  const Extended lnT = std::log(T / fluid.EpsilonLJ);
  Extended lnOmega = 0;
  for (std::size_t i = kCollision.size(); i-- > 0;) lnOmega = lnOmega * lnT + kCollision[i];
  const Extended sigma = fluid.SigmaLJ / 10;  // nm
  return DiluteViscosityFactor * std::sqrt(fluid.Mmolar * T) / (sigma * sigma * std::exp(lnOmega));
}

Extended ViscosityAt(const RealFluid& fluid, const FluidSet& set, Extended T, Extended rho) {
  const Extended delta = rho * fluid.Mmolar * fluid.vcrit;
  return DiluteViscosity(fluid, T) + ResidualSum(set.viscosity, fluid.Tcrit / T, delta);
}

// P (kPa) of the fluid's equation at T (K) and rho (kmol/m^3).
Extended PressureAt(HelmholtzFluid& fluid, Extended T, Extended rho) {
  const Extended delta = rho * fluid.Mmolar * fluid.vcrit;
  return rho * fluid.Rmolar * T * (1 + delta * fluid.AlphaR_delta(fluid.Tcrit / T, delta));
}

// The symmetrized compressibility Pc rho/rho_c^2 (d rho/dP)_T, the
// derivative a difference quotient between v and 0.9999 v.
Extended Susceptibility(HelmholtzFluid& fluid, Extended T, Extended rho, Extended rhoc) {
  const Extended rho2 = rho / VolumeStep;
  const Extended slope = (rho2 - rho) / (PressureAt(fluid, T, rho2) - PressureAt(fluid, T, rho));
  return fluid.Pcrit * rho / (rhoc * rhoc) * slope;
}

ConductivityTerms ConductivityAt(RealFluid& fluid, const FluidSet& set, Extended T, Extended rho) {
  const Extended tau = fluid.Tcrit / T;
  const Extended rhoc = 1 / (fluid.vcrit * fluid.Mmolar);
  const Extended delta = rho / rhoc;
  ConductivityTerms out;
  out.dilute = set.N1 * DiluteViscosity(fluid, T) + set.N2 * PowerOfExponent(set.t2, tau) +
               set.N3 * PowerOfExponent(set.t3, tau);
  out.residual = ResidualSum(set.conductivity, tau, delta);

  const Extended deltaChi = Susceptibility(fluid, T, rho, rhoc) -
                            Susceptibility(fluid, set.Tref, rho, rhoc) * set.Tref / T;
  if (deltaChi <= 0) return out;
  const Extended xi = set.xi0 * Power(NuOverGamma, deltaChi / Gamma);
  if (xi <= 0) return out;
  const MolarHeatCapacities c = HeatCapacitiesAt(fluid, T, rho * fluid.Mmolar);
  const Extended y = xi / set.qDInverse;
  const Extended omega = TwoOverPi * ((c.cp - c.cv) / c.cp * std::atan(y) + c.cv / c.cp * y);
  const Extended ratio = rhoc / rho;
  const Extended omega0 = TwoOverPi * (1 - std::exp(-1 / (1 / y + y * y * ratio * ratio / 3)));
  const Extended eta = ViscosityAt(fluid, set, T, rho);
  out.critical = R0k * T * rho * c.cp / (SixPi * eta * xi) * (omega - omega0) * EnhancementUnits;
  return out;
}

// T (K) and the molar density of the call's state; false when the
// operation returns -999.
bool MolarState(RealFluid& fluid, const char* property, int help, const PropertyInputs& in,
                Extended& T, Extended& rho) {
  OwnTransportState s;
  if (!TransportStateOfCall(fluid, property, help, in, s)) return false;
  T = s.T;
  rho = s.rho / fluid.Mmolar;
  return true;
}

}  // namespace

bool HasLemmonJacobsenTransport(const RealFluid& fluid) { return SetOf(fluid) != nullptr; }

Extended LemmonJacobsenViscosityAt(const RealFluid& fluid, Extended T, Extended rho) {
  return ViscosityAt(fluid, *SetOf(fluid), T, rho);
}

ConductivityTerms LemmonJacobsenConductivityAt(RealFluid& fluid, Extended T, Extended rho) {
  return ConductivityAt(fluid, *SetOf(fluid), T, rho);
}

Extended LemmonJacobsenViscosity(RealFluid& fluid, const PropertyInputs& in) {
  Extended T = 0, rho = 0;
  if (!MolarState(fluid, "Viscosity", ViscosityHelpTopic, in, T, rho)) return FailedOwnTransport;
  return ViscosityToUser(LemmonJacobsenViscosityAt(fluid, T, rho) * 1E-6L);
}

Extended LemmonJacobsenConductivity(RealFluid& fluid, const PropertyInputs& in) {
  Extended T = 0, rho = 0;
  if (!MolarState(fluid, "Conductivity", ConductivityHelpTopic, in, T, rho)) {
    return FailedOwnTransport;
  }
  const Extended lambda =
      ConductivityToUser(LemmonJacobsenConductivityAt(fluid, T, rho).Total() / 1000);
  fluid.NInputs = 2;
  return lambda;
}

}  // namespace zol
