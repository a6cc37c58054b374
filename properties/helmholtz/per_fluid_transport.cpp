#include "properties/helmholtz/per_fluid_transport.h"

#include <array>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_flash.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/own_transport.h"
#include "properties/helmholtz/real_fluid.h"
#include "properties/property_common.h"

namespace zol {

namespace {

// sum c_i x^i
template <std::size_t N>
Extended Polynomial(const std::array<Extended, N>& c, Extended x) {
  Extended sum = 0;
  for (std::size_t i = N; i-- > 0;) sum = sum * x + c[i];
  return sum;
}

// --- Ammonia: Fenghour, Wakeham, Vesovic, Watson, Millat and Vogel (1995),
// J. Phys. Chem. Ref. Data 24, 1649: the dilute gas, the second virial
// coefficient of viscosity and the dense-fluid terms.
constexpr Extended AmmoniaEpsilon = 386;    // K
constexpr Extended AmmoniaSigma = 0.2957L;  // nm
constexpr std::array<Extended, 5> kAmmoniaCollision{4.9931822L, -0.61122364L, 0, 0.18535124L,
                                                    -0.11160946L};
constexpr std::array<Extended, 13> kAmmoniaVirial{
    -1.7999496L, 46.692621L,  -534.60794L, 3360.4074L, -13019.164L, 33414.23L,  -58711.743L,
    71426.686L,  -59834.012L, 33652.741L,  -12027.35L, 2434.8205L,  -208.07957L};
constexpr std::array<std::array<Extended, 5>, 3> kAmmoniaDense{{
    {0, 0, 0.219664285L, 0, -0.083651107L},
    {0.0017366936L, -0.0064250359L, 0, 0, 0},
    {0, 0, 0.000167668649L, -0.000149710093L, 7.7012274E-05L},
}};
constexpr Extended AvogadroScale = 0.6022137L;

// The conductivity of Ammonia, a polynomial in T and in rho (kg/m^3).
constexpr std::array<Extended, 5> kAmmoniaConductivityT{0.03589L, -1.75E-4L, 4.551E-7L, 1.685E-10L,
                                                        -4.828E-13L};
constexpr std::array<Extended, 5> kAmmoniaConductivityRho{0, 1.6207E-4L, 1.2038E-6L, -2.3139E-9L,
                                                          3.2749E-12L};

// --- Helium: the viscosity of Arp, McCarty and Friend (1998) in its
// exponential form in ln T and rho in g/cm^3, the dilute gas above 100 K
// blended in by 120 K; the conductivity of Hands and Arp (1981).
constexpr Extended HeliumExponentialUpTo = 100;   // K
constexpr Extended HeliumBlendUpTo = 120;         // K
constexpr Extended HeliumDensityTermsUpTo = 300;  // K: the density terms stop changing
constexpr Extended HeliumDiluteDensity = 1E-6L;   // kg/m^3
// Rows: 1/L, 1, L, L^2, L^3.
constexpr std::array<Extended, 5> kHeliumA{-0.135311743L, 1.00347841L, 1.20654649L, -0.149564551L,
                                           0.0125208416L};
constexpr std::array<std::array<Extended, 5>, 3> kHeliumB{{
    {-47.5295259L, 87.6799309L, -42.0741589L, 8.33128289L, -0.589252385L},
    {547.309267L, -904.870586L, 431.404928L, -81.450485L, 5.37008433L},
    {-1684.39324L, 3331.0863L, -1632.19172L, 308.804413L, -20.2936367L},
}};

// --- CarbonDioxide: the viscosity of Fenghour, Wakeham and Vesovic (1998),
// J. Phys. Chem. Ref. Data 27, 31; the conductivity of Vesovic, Wakeham,
// Olchowy, Sengers, Watson and Millat (1990), J. Phys. Chem. Ref. Data 19,
// 763, with its critical enhancement.
constexpr Extended CO2Epsilon = 251.196L;  // K
constexpr std::array<Extended, 5> kCO2Collision{0.235156L, -0.491266L, 0.05211155L, 0.05347906L,
                                                -0.01537102L};
constexpr std::array<Extended, 5> kCO2InternalHeat{0.02387869L, 4.350794L, -10.33404L, 7.98159L,
                                                   -1.940558L};
constexpr std::array<Extended, 8> kCO2DiluteConductivity{
    0.4226159L, 0.6280115L, -0.5387661L, 0.6735941L, 0, 0, -0.4362677L, 0.2255388L};
constexpr std::array<Extended, 5> kCO2ExcessConductivity{0, 0.02447164L, 8.705605E-05L,
                                                         -6.54795E-08L, 6.594919E-11L};
constexpr Extended CO2CriticalDensity = 467.69L;   // kg/m^3
constexpr Extended CO2CriticalPressure = 7372.1L;  // kPa, as the derivatives are per kPa
constexpr Extended CO2Xi0 = 1.5E-10L;              // m
constexpr Extended CO2Gamma = 0.052L;
constexpr Extended CO2NuOverGamma = 0.63L / 1.2415L;
constexpr Extended CO2qD = 2.5E9L;     // 1/m
constexpr Extended CO2Tref = 450;      // K
constexpr Extended CO2TauLimit = 445;  // K: above it chi is taken there
constexpr Extended CO2R0k = 1.39446862E-23L;
constexpr Extended PressureStep = 1E-4L;  // relative, of the compressibility
constexpr Extended CvStep = 0.1L;         // K
constexpr Extended OffSaturationLiquid = 1.01L;
constexpr Extended OffSaturationVapour = 0.99L;
constexpr Extended SaturatedLiquidUpTo = 0.001L;
constexpr Extended SaturatedVapourFrom = 0.999L;
constexpr Extended CO2ViscosityLowestT = 200, CO2ViscosityHighestT = 1500;
constexpr Extended CO2ConductivityLowestT = 200, CO2ConductivityHighestT = 1000;
constexpr Extended CO2ViscosityHighestP = 300000;     // kPa
constexpr Extended CO2ConductivityHighestP = 100000;  // kPa

// --- R134a: the reduced-density correlation of the viscosity.
constexpr Extended R134aCriticalDensity = 511.9L;  // kg/m^3
constexpr Extended R134aHighestReducedDensity = 2.97L;
constexpr Extended R134aEpsilon = 299.363L;  // K
constexpr Extended R134aSigma = 0.468932L;   // nm
constexpr Extended R134aPole = 0.2147633195397038L;

// Powers of 1/L, 1, L, L^2, L^3 with the row's coefficients.
Extended LogSeries(const std::array<Extended, 5>& c, Extended L) {
  return c[0] / L + c[1] + L * (c[2] + L * (c[3] + L * c[4]));
}

Extended HeliumExponent(Extended T, Extended rho) {
  const Extended L = std::log(T);
  const Extended r = rho / 1000;
  Extended B = 0;
  for (std::size_t i = kHeliumB.size(); i-- > 0;) B = (B + LogSeries(kHeliumB[i], L)) * r;
  return LogSeries(kHeliumA, L) + B;
}

// E(T, rho) in Pa s.
Extended HeliumExponential(Extended T, Extended rho) {
  return std::exp(HeliumExponent(T, rho)) * MicropoiseToPaS;
}

// H(T, T', rho): the dilute gas at T, the density terms at T'.
Extended HeliumDiluteAndDense(Extended T, Extended Tdense, Extended rho) {
  const Extended dilute =
      196 * Power(0.71938L, T) * std::exp(12.451L / T - 295.67L / (T * T) - 4.1249L);
  return (dilute + std::exp(HeliumExponent(Tdense, rho)) -
          std::exp(HeliumExponent(Tdense, HeliumDiluteDensity))) *
         MicropoiseToPaS;
}

void WarnTemperature(const HelmholtzFluid& fluid, Extended T, Extended lowest, Extended highest,
                     const char* forWhat) {
  if (T >= lowest && T <= highest) return;
  AddFluidWarning(fluid, ErrTemperatureOutOfRange,
                  RangeNumberText(lowest) + " K <= T <= " + RangeNumberText(highest) + " K",
                  RangeNumberText(T) + " K", forWhat);
}

void WarnPressure(const HelmholtzFluid& fluid, Extended P, Extended highest, const char* range) {
  if (P > highest) AddFluidWarning(fluid, ErrPressureOutOfRange, range, "", "");
}

// micro-Pa s, without the range warning.
Extended CO2ViscosityMicro(Extended T, Extended rho) {
  const Extended Tstar = T / CO2Epsilon;
  const Extended S = std::exp(Polynomial(kCO2Collision, std::log(Tstar)));
  const Extended rho2 = rho * rho;
  const Extended rho6 = rho2 * rho2 * rho2;
  const Extended rho8 = rho6 * rho2;
  const Extended excess = 0.004071119L * rho + 7.198037E-5L * rho2 +
                          2.411697E-17L * rho6 / (Tstar * Tstar * Tstar) + 2.971072E-23L * rho8 -
                          1.627888E-23L * rho8 / Tstar;
  return 1.00697L * std::sqrt(T) / S + excess;
}

// The density (kg/m^3) at T and P by Newton's method on the equation from
// rho0, the density of a state next to it; false when it does not settle
// on that branch.  Far cheaper than a whole flash below Tcrit.
bool DensityNear(HelmholtzFluid& fluid, Extended T, Extended P, Extended rho0, Extended& rho) {
  constexpr int MostSteps = 30;
  constexpr Extended Settled = 1E-14L;
  constexpr Extended SameBranch = 0.2L;  // relative distance from rho0
  const Extended RT = fluid.GasConstant() * T, tau = fluid.Tcrit / T;
  rho = rho0;
  for (int i = 0; i < MostSteps; ++i) {
    const Extended delta = rho * fluid.vcrit;
    const Extended ard = fluid.AlphaR_delta(tau, delta);
    const Extended slope =
        RT * (1 + 2 * delta * ard + delta * delta * fluid.AlphaR_deltadelta(tau, delta));
    if (!(slope > 0)) return false;
    const Extended step = (rho * RT * (1 + delta * ard) - P) / slope;
    rho -= step;
    if (!(rho > 0) || std::fabs(rho / rho0 - 1) > SameBranch) return false;
    if (std::fabs(step) <= Settled * rho) return true;
  }
  return false;
}

// The density (kg/m^3) at T and P: next to rho0 when that settles, else from
// a flash; false with the flash's error.
bool DensityAtTP(HelmholtzFluid& fluid, Extended T, Extended P, Extended rho0, Extended& rho) {
  if (rho0 > 0 && DensityNear(fluid, T, P, rho0, rho)) return true;
  FlashState state;
  state.code = {IndicatorT, IndicatorP};
  state.inputSI = {T, P};
  FlashTP(fluid, state);
  if (ErrorState > 0) return false;
  rho = 1 / state.v;
  return true;
}

// (d rho/dP)_T at T and P, kg/m^3 per kPa; rho0 as for DensityAtTP (0: none
// known).
bool DensityByPressure(HelmholtzFluid& fluid, Extended T, Extended P, Extended rho0,
                       Extended& slope) {
  Extended above = 0, below = 0;
  if (!DensityAtTP(fluid, T, (1 + PressureStep) * P, rho0, above) ||
      !DensityAtTP(fluid, T, (1 - PressureStep) * P, rho0, below)) {
    return false;
  }
  slope = (above - below) / (2 * PressureStep * P);
  return true;
}

Extended EnergyAt(HelmholtzFluid& fluid, Extended T, Extended rho) {
  const Extended tau = fluid.Tcrit / T, delta = rho * fluid.vcrit;
  return tau * (fluid.Alpha0_tau(tau, delta) + fluid.AlphaR_tau(tau, delta)) * fluid.GasConstant() *
         T;
}

// The critical enhancement (mW/m-K); false when a state cannot be fixed.
bool CO2Enhancement(HelmholtzFluid& fluid, Extended T, Extended rho, Extended P, Extended& lambda) {
  lambda = 0;
  const Extended Tchi = T < CO2TauLimit ? T : CO2TauLimit;
  Extended D = 0, Dref = 0;
  // At the state's own temperature its density starts the search.
  if (!DensityByPressure(fluid, Tchi, P, Tchi == T ? rho : 0, D) ||
      !DensityByPressure(fluid, CO2Tref, P, 0, Dref)) {
    return false;
  }
  Extended scale = CO2CriticalPressure * rho / (CO2CriticalDensity * CO2CriticalDensity);
  if (T < CO2TauLimit) scale /= fluid.Tcrit;
  const Extended chi = scale * (T < CO2TauLimit ? T : 1) * D;
  const Extended chiRef = scale * (T < CO2TauLimit ? CO2Tref : 1) * Dref;
  const Extended deltaChi = chi - chiRef * CO2Tref / Tchi;
  if (deltaChi <= 0) return true;
  const Extended xi = CO2Xi0 * Power(CO2NuOverGamma, deltaChi / CO2Gamma);
  const Extended y = CO2qD * xi;
  const Extended cp = HeatCapacitiesAt(fluid, T, rho).cp / fluid.Mmolar;
  const Extended cv = (EnergyAt(fluid, T, rho) - EnergyAt(fluid, T - CvStep, rho)) / CvStep;
  const Extended eta = CO2ViscosityMicro(T, rho);
  const Extended omega = TwoOverPi * ((cp - cv) / cp * std::atan(y) + cv / cp * y);
  const Extended yr = y * CO2CriticalDensity / rho;
  const Extended omega0 = TwoOverPi * (1 - std::exp(-1 / (1 / y + yr * yr / 3)));
  lambda = CO2R0k * T * rho * cp * 1E12L / (SixPi * eta * xi) * (omega - omega0);
  return true;
}

// The call's state in SI, refused when two-phase with the property's help.
bool ViscosityState(RealFluid& fluid, const PropertyInputs& in, OwnTransportState& s) {
  return TransportStateOfCall(fluid, "Viscosity", ViscosityHelpTopic, in, s);
}
bool ConductivityState(RealFluid& fluid, const PropertyInputs& in, OwnTransportState& s) {
  return TransportStateOfCall(fluid, "Conductivity", ConductivityHelpTopic, in, s);
}

}  // namespace

Extended AmmoniaViscosityAt(const HelmholtzFluid& fluid, Extended T, Extended rho) {
  const Extended Tstar = T / AmmoniaEpsilon;
  const Extended S = std::exp(Polynomial(kAmmoniaCollision, std::log(Tstar)));
  const Extended eta0 =
      100 * 0.021357L * std::sqrt(fluid.Mmolar * T) / (AmmoniaSigma * AmmoniaSigma * S);
  Extended Bstar = kAmmoniaVirial[0];
  for (std::size_t i = 1; i < kAmmoniaVirial.size(); ++i) {
    Bstar += kAmmoniaVirial[i] * Power(-static_cast<Extended>(i) / 2, Tstar);
  }
  const Extended B = AvogadroScale * AmmoniaSigma * AmmoniaSigma * AmmoniaSigma * Bstar;
  Extended dense = 0;
  for (std::size_t i = 0; i < kAmmoniaDense.size(); ++i) {
    dense +=
        IntPower(static_cast<std::int32_t>(i) + 2, rho) * Polynomial(kAmmoniaDense[i], 1 / Tstar);
  }
  return (eta0 + eta0 * B * rho + dense) * 1E-6L;
}

Extended AmmoniaConductivityAt(Extended T, Extended rho) {
  return Polynomial(kAmmoniaConductivityT, T) + Polynomial(kAmmoniaConductivityRho, rho);
}

Extended HeliumViscosityAt(Extended T, Extended rho) {
  if (T <= HeliumExponentialUpTo) return HeliumExponential(T, rho);
  if (T < HeliumBlendUpTo) {
    const Extended w = (T - HeliumExponentialUpTo) / (HeliumBlendUpTo - HeliumExponentialUpTo);
    return HeliumExponential(HeliumExponentialUpTo, rho) * (1 - w) +
           HeliumDiluteAndDense(HeliumBlendUpTo, HeliumBlendUpTo, rho) * w;
  }
  return HeliumDiluteAndDense(T, T < HeliumDensityTermsUpTo ? T : HeliumDensityTermsUpTo, rho);
}

Extended HeliumConductivityAt(Extended T, Extended rho) {
  const Extended T3 = std::cbrt(T);
  const Extended T23 = T3 * T3;
  const Extended iT = 1 / T;
  const Extended dilute =
      0.0027870034L * Power(0.7034007057L, T) *
      std::exp(iT *
               (3.739232544L + iT * (-26.20316969L + iT * (59.82252246L - iT * 49.26397634L))));
  Extended excess =
      rho * (1.86297053E-4L - 7.275964435E-7L * T - 1.427549651E-4L * T3 + 3.290833592E-5L * T23) +
      rho * rho * rho * (-5.213335363E-8L + 4.492659933E-8L * T3 - 5.924416513E-9L * T23);
  // rho^2 ln(rho) goes to 0 with rho.
  if (rho > 0) {
    excess +=
        rho * rho * std::log(rho / 68) *
        (7.087321137E-6L - 6.013335678E-6L * T3 + 8.067145814E-7L * T23 + 3.995125013E-7L * iT);
  }
  return dilute + excess;
}

Extended CarbonDioxideViscosityAt(const HelmholtzFluid& fluid, Extended T, Extended rho) {
  WarnTemperature(fluid, T, CO2ViscosityLowestT, CO2ViscosityHighestT,
                  " for the viscosity of CarbonDioxide");
  return CO2ViscosityMicro(T, rho) * 1E-6L;
}

Extended CarbonDioxideConductivityAt(HelmholtzFluid& fluid, Extended T, Extended rho, Extended P) {
  WarnTemperature(fluid, T, CO2ConductivityLowestT, CO2ConductivityHighestT,
                  " for the conductivity of CarbonDioxide");
  WarnPressure(fluid, P, CO2ConductivityHighestP, "P <= 100 MPa");
  const Extended internal =
      1 + std::exp(-183.5L / T) * Polynomial(kCO2InternalHeat, 100 / T) * (T / 100);
  const Extended r2 = 0.4L * internal;
  const Extended G = Polynomial(kCO2DiluteConductivity, CO2Epsilon / T);
  const Extended dilute = 0.475598L * std::sqrt(T) * (1 + r2) / G;
  Extended critical = 0;
  if (!CO2Enhancement(fluid, T, rho, P, critical)) return FailedOwnTransport;
  return (dilute + Polynomial(kCO2ExcessConductivity, rho) + critical) / 1000;
}

Extended R134aViscosityAt(const HelmholtzFluid& fluid, Extended T, Extended rho) {
  const Extended rhor = rho / R134aCriticalDensity;
  if (!(rhor >= 0 && rhor <= R134aHighestReducedDensity)) {
    SetPreparedError(
        "The R134a viscosity correlation is valid for critical densities between 0 and 2.97. "
        "The critical density for this state is " +
        RangeNumberText(rhor));
    return FailedOwnTransport;
  }
  const Extended lnT = std::log(T / R134aEpsilon);
  const Extended S = std::exp(0.355404L - 0.464337L * lnT + 0.0257353L * lnT * lnT);
  const Extended eta0 =
      2.1357E-5L * std::sqrt(fluid.Mmolar * T) / (R134aSigma * R134aSigma) / S;  // mPa s
  const Extended Tr = T / fluid.Tcrit;
  const Extended f = 1 - 0.08901733752064137L * Tr + 0.1000352946668359L * Tr * Tr;
  const Extended rho0 = 3.16369563558749L / f;
  // The two Tr^2 terms are kept apart as the correlation gives them.
  const Extended A = 0.01396014148308975L / std::sqrt(Tr) +
                     0.0003560295489828222L / IntPower(6, Tr) + 0.002111018162451597L * Tr * Tr -
                     0.004564350196734897L * Tr * Tr;
  const Extended residual = -0.02069007192080741L * rhor + A * rhor * rhor -
                            0.00351593274583689L * rhor * rhor * rhor + R134aPole / (rho0 - rhor) -
                            R134aPole / rho0;
  return (eta0 + residual) / 1000;
}

Extended AmmoniaViscosity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!ViscosityState(fluid, in, s)) return FailedOwnTransport;
  return ViscosityToUser(AmmoniaViscosityAt(fluid, s.T, s.rho / fluid.Mmolar));
}

Extended AmmoniaConductivity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!ConductivityState(fluid, in, s)) return FailedOwnTransport;
  const Extended lambda = ConductivityToUser(AmmoniaConductivityAt(s.T, s.rho));
  fluid.NInputs = 2;
  return lambda;
}

Extended HeliumViscosity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!ViscosityState(fluid, in, s)) return FailedOwnTransport;
  return ViscosityToUser(HeliumViscosityAt(s.T, s.rho));
}

Extended HeliumConductivity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!ConductivityState(fluid, in, s)) return FailedOwnTransport;
  return ConductivityToUser(HeliumConductivityAt(s.T, s.rho));
}

Extended CarbonDioxideViscosity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!ViscosityState(fluid, in, s)) return FailedOwnTransport;
  WarnPressure(fluid, s.P, CO2ViscosityHighestP, "P <= 300 MPa");
  return ViscosityToUser(CarbonDioxideViscosityAt(fluid, s.T, s.rho));
}

Extended CarbonDioxideConductivity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!ConductivityState(fluid, in, s)) return FailedOwnTransport;
  // A saturated state's own pressure lies on the saturation line, where the
  // compressibility's states at T could not be fixed: step off it.
  Extended P = s.P;
  if (s.x >= 0 && s.x <= SaturatedLiquidUpTo) P *= OffSaturationLiquid;
  if (s.x >= SaturatedVapourFrom && s.x <= 1) P *= OffSaturationVapour;
  const Extended lambda = CarbonDioxideConductivityAt(fluid, s.T, s.rho, P);
  return ErrorState > 0 ? FailedOwnTransport : ConductivityToUser(lambda);
}

Extended R134aViscosity(RealFluid& fluid, const PropertyInputs& in) {
  OwnTransportState s;
  if (!ViscosityState(fluid, in, s)) return FailedOwnTransport;
  const Extended eta = R134aViscosityAt(fluid, s.T, s.rho);
  return ErrorState > 0 ? FailedOwnTransport : ViscosityToUser(eta);
}

}  // namespace zol
