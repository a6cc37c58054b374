/*
 * Computes viscosity and thermal conductivity from three families of correlations. Set A fits
 * liquids directly in T and adds a dense-gas surplus to a dilute-gas value, set B uses one
 * collision-integral model with density terms for both phases, and set C takes hard-sphere
 * polynomials for liquids and the dense-gas path of set A for gases. The set methods first have
 * FixState turn the caller's inputs into an SI state, then sets A and C pick a branch from the
 * quality, and the SI result leaves through ToUser. Failures travel in the shared ErrorState, so a
 * returned number means little until that has been looked at.
 */
#include "properties/helmholtz/shared_transport.h"

#include <cmath>
#include <span>
#include <string>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/helmholtz/real_fluid.h"
#include "properties/property_common.h"

namespace zol {

namespace {

// Returned as it stands, without unit conversion, when FixState fails.
constexpr Extended FailedTransport = -999;
// The kind numbers ToUser hands to PropResultFromSI, not the RealFluid members of the same names,
// which choose a correlation set.
constexpr std::int32_t ViscosityKind = 9;
constexpr std::int32_t ConductivityKind = 10;
constexpr Extended LiquidQualityLimit = 0.99L;  // a liquid correlation below it
constexpr Extended SaturatedVaporQuality = 0.999L;
constexpr Extended GasBranchQuality = 1.01L;  // set C: a saturated vapour counts as gas
constexpr Extended PolarDipole = 0.1L;        // debye
constexpr Extended HighestReducedViscosity = 2.6L;
constexpr Extended HighestReducedConductivity = 2.8L;
constexpr Extended FailedDenseConductivity = -1;
const char* const kHighDensityText = "reduced density < 2.6";

// Positions in the 26-value block (from 0).
constexpr std::size_t ConductivityCodeAt = 0, GasConductivityAt = 1, LiquidConductivityAt = 7,
                      ViscosityCodeAt = 13, GasViscosityAt = 14, LiquidViscosityAt = 20;

// The shared constants of the correlations.
std::span<const Extended> Shared(std::string_view item) {
  // A coefficient set from the "Transport" group, common to the fluids rather than held in a
  // RealFluid.
  return FluidCoefficients(item, "Transport");
}

// The state of a correlation in SI: T in K, v in m^3/kg, rr = vcrit/v, and
// the quality or phase flag.
struct CorrelationState {
  // x up to 1 is read as a quality and above 1 as gas, so the limits below compare it directly.
  Extended T = 0, v = 0, rr = 0, x = 0;
};

// Fills out only on success; on false the caller must return without using it. The help context is
// replaced for an undetermined two-phase state alone, so other errors keep the one they came with.
bool FixState(RealFluid& fluid, const char* property, int help, const PropertyInputs& in,
              CorrelationState& out) {
  TransportState s;
  if (!TransportStateInputs(fluid, property, in, s)) {
    if (ErrorState == ErrTwoPhaseUndetermined) ErrorHelpContext = help;
    return false;
  }
  // With molar units the density is per kmol, and the molar mass brings it to kg/m^3 before v and
  // rr are formed; rr is then rho over the critical density.
  const Extended rho = UnitSettings.Specific == Molar ? s.rho * fluid.Mmolar : s.rho;
  out.T = s.T;
  out.v = 1 / rho;
  out.rr = fluid.vcrit * rho;
  out.x = HelmholtzState[StateX];
  return true;
}

Extended ToUser(std::int32_t kind, Extended value) {
  PropResultFromSI(kind, value);
  return value;
}

// One tabulated correlation of the block: its range [lo, hi] from position
// at, its coefficients after.
struct Correlation {
  Extended lo = 0, hi = 0;
  Extended c0 = 0, c1 = 0, c2 = 0, c3 = 0;
};

// Reads six consecutive values, lo, hi and c0 to c3, so at must be one of the four correlation
// positions. The last, LiquidViscosityAt = 20, ends at 25, the end of the block.
Correlation CorrelationAt(const RealFluid& fluid, std::size_t at) {
  const auto& b = fluid.TransportBlock;
  return {b[at], b[at + 1], b[at + 2], b[at + 3], b[at + 4], b[at + 5]};
}

void WarnOutside(const RealFluid& fluid, const Correlation& c, Extended T) {
  AddFluidWarning(fluid, ErrTemperatureOutOfRange,
                  RangeNumberText(c.lo) + " < T [K] < " + RangeNumberText(c.hi),
                  RangeNumberText(T) + " K", "");
}

// Whether a gas correlation may be evaluated: a missing one (lo < 0) sets
// missingError naming the property; a temperature outside warns.
bool GasCorrelationUsable(const RealFluid& fluid, const Correlation& c, Extended T,
                          int missingError, const char* property) {
  // A missing correlation has no range to warn about, so this test comes before the range test.
  if (c.lo < 0) {
    SetError(missingError, property);
    return false;
  }
  if (T < c.lo || T > c.hi) WarnOutside(fluid, c, T);
  // A temperature outside the range does not by itself refuse the correlation; a positive
  // ErrorState does, including one set earlier. The caller then keeps its placeholder of 1.
  return ErrorState <= 0;
}

// The same for a liquid correlation, which tests the range first.
bool LiquidCorrelationUsable(const RealFluid& fluid, const Correlation& c, Extended T,
                             const char* property) {
  if (T < c.lo || T > c.hi) {
    if (c.lo < 0) {
      SetError(ErrSubstanceDataUnavailable, property);
      return false;
    }
    WarnOutside(fluid, c, T);
  }
  return ErrorState <= 0;
}

// The dilute-gas viscosity of sets A and C [Pa s]; 1 for any other form.
Extended GasViscosity(const Correlation& c, std::int32_t form, Extended T) {
  switch (form) {
    case 1: return std::sqrt(T) * 1E-12L / (c.c0 + c.c1 / T + c.c2 / (T * T));
    case 2: return (c.c0 + T * (c.c1 + T * (c.c2 + T * c.c3))) * 1E-12L;
    case 5: return c.c0 + c.c1 * std::sqrt(T) + c.c2 * T + c.c3 * T * std::sqrt(T);
    default: return 1;
  }
}

// The dilute-gas conductivity of sets A and C [W/m-K]; 1 for any other form.
Extended GasConductivity(const Correlation& c, std::int32_t form, Extended T) {
  switch (form) {
    case 1: return std::sqrt(T) / (c.c0 + c.c1 / T + c.c2 / (T * T));
    case 2: return c.c0 + T * (c.c1 + T * (c.c2 + T * c.c3));
    default: return 1;
  }
}

// xi of the dense-gas viscosity term.
Extended Xi(const RealFluid& f) {
  // Power and IntPower take the exponent first: this is Tcrit^(1/6) / (Mmolar^(1/2)
  // (Pcrit/100)^(2/3)).
  return Power(1 / 6.0L, f.Tcrit) / (std::sqrt(f.Mmolar) * Power(2 / 3.0L, f.Pcrit / 100));
}

// The polar dense-gas viscosity term D; sign is +1 in set A and -1 in set C
// for the term in (rr^3 - 10.65)^2.
Extended PolarDenseViscosity(Extended rr, Extended sign) {
  // The branches nearly meet at their limits, which a changed constant would spoil: at rr = 0.1
  // the first two give about 0.128, and at rr = 0.9 the second and third about 2.65.
  if (rr <= 0.1L) return 1.656L * Power(1.111L, rr);
  if (rr <= 0.9L) return 0.0607L * Power(1.739L, 9.045L * rr + 0.63L);
  if (rr <= 2.2L) return std::pow(10.0L, 4 - std::pow(10.0L, 0.6439L - 0.1005L * rr));
  // At rr = 2.2, cube is 10.648 - 10.65 = -0.002, so the squared term starts from practically
  // nothing and either sign joins the branch before it. At rr = 2.6 the sign matters: D is about
  // 28.6 with +1 and 51.3 with -1.
  const Extended cube = rr * rr * rr - 10.65L;
  return std::pow(10.0L,
                  4 - std::pow(10.0L, 0.6439L - 0.1005L * rr + sign * 0.000475L * cube * cube));
}

// D of set A or C at rr, limited to rr = 2.6 with message 140 as a warning
// (and an error when setError).
Extended DenseViscosity(const RealFluid& f, Extended rr, Extended sign, bool setError) {
  if (f.DipoleMoment < PolarDipole) {
    // Z^4 - 1 does not vanish at zero density, where 1.023^4 - 1 is about 0.095, so the surplus is
    // cut to 0 here and a thin gas keeps its dilute value. At rr = 0.1 the polynomial sets in with
    // about 0.224.
    if (rr < 0.1L) return 0;
    const Extended Z =
        1.023L + rr * (0.23364L + rr * (0.58533L + rr * (-0.40758L + rr * 0.093324L)));
    return IntPower(4, Z) - 1;
  }
  // Only the polar form is limited. The value at 2.6 is still returned after the message, so a
  // result comes back even when setError raises the error.
  if (rr > HighestReducedViscosity) {
    AddFluidWarning(f, ErrPressureOutOfRange, kHighDensityText, "", "");
    if (setError) {
      SetError(ErrPressureOutOfRange, kHighDensityText);
      if (f.InfoNo > 0) ErrorHelpContext = f.InfoNo;
    }
    rr = HighestReducedViscosity;
  }
  return PolarDenseViscosity(rr, sign);
}

// The gas viscosity of sets A and C with the dense-gas term [Pa s].
Extended DenseGasViscosity(RealFluid& f, const CorrelationState& s, bool onlyForms12, Extended sign,
                           bool setError) {
  const Correlation c = CorrelationAt(f, GasViscosityAt);
  const std::int32_t form = ViscosityForms(f.TransportBlock[ViscosityCodeAt]).gas;
  Extended eta0 = 1;
  if (GasCorrelationUsable(f, c, s.T, ErrSubstanceDataUnavailable, "Viscosity")) {
    // With onlyForms12, form 5 is not evaluated and counts as 1, like an unknown form.
    eta0 = onlyForms12 && form != 1 && form != 2 ? 1 : GasViscosity(c, form, s.T);
  }
  // D / xi is in micropoise and is converted before it joins eta0, which is already in Pa s.
  return eta0 + MicropoiseToPaS * DenseViscosity(f, s.rr, sign, setError) / Xi(f);
}

// The gas conductivity of sets A and C with the dense-gas term [W/m-K]; -1
// (unconverted by the caller) above rr = 2.8.
Extended DenseGasConductivity(RealFluid& f, const CorrelationState& s, int missingError,
                              bool& failed) {
  const Correlation c = CorrelationAt(f, GasConductivityAt);
  const std::int32_t form = ConductivityForms(f.TransportBlock[ConductivityCodeAt]).gas;
  Extended lambda0 = 1;
  if (GasCorrelationUsable(f, c, s.T, missingError, "Conductivity")) {
    lambda0 = GasConductivity(c, form, s.T);
  }
  const Extended Zc = f.Pcrit * f.vcrit / (f.GasConstant() * f.Tcrit);
  // Zc is dimensionless and enters as its fifth power; G divides the density surplus below as xi
  // does for viscosity.
  const Extended G = std::sqrt(f.Mmolar) * IntPower(5, Zc) * Power(1 / 6.0L, f.Tcrit) /
                     Power(2 / 3.0L, f.Pcrit / 100);
  // For rr up to 0.5, cc = 1 makes the surplus vanish at zero density, leaving lambda0. The sets
  // of constants nearly agree where they change: at rr = 0.5 both give about 1.80E-5 before the
  // division by G, and at rr = 2 about 1.51E-4.
  Extended t = 5.8576E-5L, b = 0.535L, cc = 1;
  if (s.rr > HighestReducedConductivity) {
    SetError(ErrConductivityPressureRange);
    // The flag tells the caller to return the -1 directly; through ToUser it would be scaled like
    // a conductivity.
    failed = true;
    return FailedDenseConductivity;
  }
  if (s.rr > 2) {
    t = 1.2451584E-5L, b = 1.155L, cc = -2.016L;
  } else if (s.rr > 0.5L) {
    t = 5.48104E-5L, b = 0.67L, cc = 1.069L;
  }
  return lambda0 + t * (std::exp(b * s.rr) - cc) / G;
}

// V0/V and V of the hard-sphere correlations (V in m^3/mol).
struct HardSphere {
  Extended V = 0, X = 0;
};
HardSphere HardSphereOf(const RealFluid& f, const CorrelationState& s) {
  const auto& h = f.HardSphereBlock;
  const Extended Tr = s.T / f.Tcrit;
  const Extended V0 = (h[0] + h[1] * Tr + h[2] * Tr * Tr) * 1E-6L;
  // m^3/kg times kg/kmol gives m^3/kmol, and the 1000 brings it to m^3/mol. V0 is scaled to the
  // same unit, so X is a pure ratio that grows with density.
  const Extended V = s.v * f.Mmolar / 1000;
  return {V, V0 / V};
}

// 10^(sum c_i X^i)
Extended TenToPolynomial(std::span<const Extended> c, Extended X) {
  Extended sum = 0;
  // Horner's scheme from the highest coefficient down. The test comes before the decrement takes
  // effect in the body, so the unsigned index reaches 0 without wrapping, and an empty span gives
  // 10^0 = 1.
  for (std::size_t i = c.size(); i-- > 0;) sum = sum * X + c[i];
  return std::pow(10.0L, sum);
}

// Omega(x) = 1 / sum a_i x^((4 - i)/3), x = eps/T.
Extended CollisionIntegral(Extended x) {
  const std::span<const Extended> a = Shared("collision_integral");
  Extended sum = 0;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // The exponents run 1, 2/3, 1/3, 0, -1/3 and so on. i is converted before the subtraction
    // because 4 - i in unsigned arithmetic would wrap from i = 5 on.
    sum += a[i - 1] * Power((4 - static_cast<Extended>(i)) / 3, x);
  }
  return 1 / sum;
}

}  // namespace

// Splits a two-digit code into gas (tens) and liquid (units): 23 gives nearbyint(2.3) = 2 and
// nearbyint(23 - 20) = 3.
TransportForms ViscosityForms(Extended code) {
  const Extended g = std::nearbyint(code / 10);
  return {static_cast<std::int32_t>(g), static_cast<std::int32_t>(std::nearbyint(code - 10 * g))};
}

// Here the gas form is the whole part and the liquid form the first decimal: 2.1 gives 2 and 1.
// Rounding the decimal absorbs the inexact binary value of 0.1.
TransportForms ConductivityForms(Extended code) {
  return {static_cast<std::int32_t>(std::nearbyint(code)),
          static_cast<std::int32_t>(std::nearbyint((code - std::trunc(code)) * 10))};
}

Extended SetAViscosity(RealFluid& f, const PropertyInputs& in) {
  CorrelationState s;
  if (!FixState(f, "Viscosity", ViscosityHelp, in, s)) return FailedTransport;
  Extended eta = 0;
  // Above Tcrit the dense-gas path is taken whatever x says; SetAConductivity looks at x alone.
  if (s.x <= LiquidQualityLimit && s.T <= f.Tcrit) {
    const Correlation c = CorrelationAt(f, LiquidViscosityAt);
    const Extended T = s.T;
    eta = 1;
    if (LiquidCorrelationUsable(f, c, T, "Viscosity")) {
      // The factors bring the fits to Pa s: form 2 and the default cubic yield micropascal
      // seconds, form 3 millipascal seconds, and forms 4 and 5 need no factor. Form 4 is c0 T^c1.
      switch (ViscosityForms(f.TransportBlock[ViscosityCodeAt]).liquid) {
        case 2: eta = (c.c0 + c.c1 / T + c.c2 / (T * T) + c.c3 / (T * T * T)) * 1E-6L; break;
        case 3: eta = std::exp(c.c0 + c.c1 / T + c.c2 * T + c.c3 * T * T) * 0.001L; break;
        case 4: eta = c.c0 * Power(c.c1, T); break;
        case 5: eta = std::pow(10.0L, c.c0 + c.c1 / T + c.c2 * T + c.c3 * T * T); break;
        default: eta = (c.c0 + T * (c.c1 + T * (c.c2 + T * c.c3))) * 1E-6L; break;
      }
    }
  } else {
    eta = DenseGasViscosity(f, s, false, 1, true);
  }
  return ToUser(ViscosityKind, eta);
}

Extended SetAConductivity(RealFluid& f, const PropertyInputs& in) {
  CorrelationState s;
  if (!FixState(f, "Conductivity", ConductivityHelp, in, s)) return FailedTransport;
  Extended lambda = 0;
  if (s.x < LiquidQualityLimit) {
    const Correlation c = CorrelationAt(f, LiquidConductivityAt);
    lambda = 1;
    if (LiquidCorrelationUsable(f, c, s.T, "Conductivity")) {
      if (ConductivityForms(f.TransportBlock[ConductivityCodeAt]).liquid == 1) {
        // c2 acts as the reference temperature: the power term vanishes at T = c2, leaving 10^c0.
        lambda = std::pow(10.0L, c.c0 + c.c1 * Power(2 / 7.0L, 1 - s.T / c.c2));
      } else {
        lambda = c.c0 + s.T * (c.c1 + s.T * (c.c2 + s.T * c.c3));
      }
    }
  } else {
    bool failed = false;
    lambda = DenseGasConductivity(f, s, ErrDataUnavailableForConditions, failed);
    if (failed) return lambda;
  }
  return ToUser(ConductivityKind, lambda);
}

Extended SetBViscosity(RealFluid& f, const PropertyInputs& in) {
  CorrelationState s;
  if (!FixState(f, "Viscosity", ViscosityHelp, in, s)) return FailedTransport;
  const auto& b = f.LennardJonesBlock;  // positions from 0
  const Extended sigma = b[4], eps = b[5], fv = b[6];
  // The block does not follow the numbering of the names: j4 sits right after j1, and j2 and j3
  // follow it. SetBConductivity reads the same block, sharing positions 4 to 6.
  const Extended k1 = b[8], k2 = b[9], k3 = b[10], k4 = b[11];
  const Extended j1 = b[12], j4 = b[13], j2 = b[14], j3 = b[15], j5 = b[16], j6 = b[17], j7 = b[18];
  const Extended T = s.T;
  const Extended rho = 1 / (s.v * f.Mmolar);  // kmol/m^3
  const Extended eta0 = fv * std::sqrt(T) / (sigma * sigma * CollisionIntegral(eps / T));
  const Extended lnTerm = k3 - std::log(T / k4);
  const Extended eta1 = k1 + k2 * lnTerm * lnTerm;
  const Extended rhoc = 1 / (f.vcrit * f.Mmolar);
  const Extended theta = (rho - rhoc) / rhoc;
  const Extended E = j1 + j4 / T;
  // Subtracting exp(E) makes this term vanish at zero density, where both density parts of the
  // first exponent are 0, so only eta0 remains. theta changes sign at the critical density.
  const Extended deta = std::exp(E + (j2 + j3 * Power(-1.5L, T)) * Power(0.1L, rho) +
                                 theta * std::sqrt(rho) * (j5 + j6 / T + j7 / (T * T))) -
                        std::exp(E);
  return ToUser(ViscosityKind, (eta0 + eta1 * rho + deta) * 1E-6L);
}

Extended SetBConductivity(RealFluid& f, const PropertyInputs& in) {
  CorrelationState s;
  if (!FixState(f, "Conductivity", ConductivityHelp, in, s)) return FailedTransport;
  const auto& b = f.LennardJonesBlock;
  const Extended sigma = b[4], eps = b[5], fv = b[6];
  const Extended b1 = b[19], b2 = b[20], b3 = b[21], c1 = b[22], c2 = b[23], c3 = b[24], d1 = b[25],
                 d2 = b[26], f1 = b[27], f2 = b[28];
  const Extended T = s.T;
  const Extended R = f.Rmolar;
  Extended cp0 = 0;
  for (std::size_t i = 1; i <= 7; ++i) {
    // The seven terms run from T^-3 to T^3, taken from positions 29 to 35; positions 36 and 37
    // hold the factor and temperature of the vibrational term added below.
    cp0 += b[28 + i] * IntPower(static_cast<std::int32_t>(i) - 4, T);
  }
  const Extended u = b[37] / T;
  const Extended eu = std::exp(u);
  cp0 = R * (cp0 + b[36] * u * u * eu / ((eu - 1) * (eu - 1)));
  // The leading fraction is eta0 of SetBViscosity in micropascal seconds; 0.001 / Mmolar combines
  // its 1E-6 with the molar mass in kg/mol. For cp0 = 2.5 R the second part drops out and 3.75 R
  // alone remains.
  const Extended lambda0 = fv * std::sqrt(T) / (sigma * sigma * CollisionIntegral(eps / T)) *
                           0.001L / f.Mmolar * (3.75L * R + (cp0 - 2.5L * R) * (f1 + f2 * eps / T));
  const Extended rho = 1 / (s.v * f.Mmolar);
  const Extended B = b1 + b2 / T + b3 / (T * T);
  const Extended C = c1 + c2 / T + c3 / (T * T);
  const Extended D = d1 + d2 / T;
  // The density part is 0 at rho = 0, so the result tends to lambda0.
  return ToUser(ConductivityKind, lambda0 + (B + C * rho) * rho / (1 + D * rho));
}

Extended SetCViscosity(RealFluid& f, const PropertyInputs& in) {
  CorrelationState s;
  if (!FixState(f, "Viscosity", ViscosityHelp, in, s)) return FailedTransport;
  Extended eta = 0;
  if (s.x <= LiquidQualityLimit) {
    const HardSphere h = HardSphereOf(f, s);
    const Extended etaStar = TenToPolynomial(Shared("hard_sphere_viscosity"), h.X);
    // Undoes the reduction of etaStar; Mmolar / 1000 is in kg/mol to match V in m^3/mol.
    eta = etaStar * std::sqrt(f.Mmolar / 1000 * f.Rmolar * s.T) / (6.035E8L * Power(2 / 3.0L, h.V));
  } else {
    // Unlike set A, this accepts gas forms 1 and 2 only, uses the negative sign and reports rr
    // above 2.6 as a warning without an error.
    eta = DenseGasViscosity(f, s, true, -1, false);
  }
  return ToUser(ViscosityKind, eta);
}

Extended SetCConductivity(RealFluid& f, const PropertyInputs& in) {
  CorrelationState s;
  if (!FixState(f, "Conductivity", ConductivityHelp, in, s)) return FailedTransport;
  if (s.x >= SaturatedVaporQuality && s.x <= 1) {
    // Written to the shared state as well as the local copy, so code reading the quality after
    // this call sees 1.01. A quality of 0.9995 thus goes to the gas branch, while 0.995 stays with
    // the hard-sphere one.
    HelmholtzState[StateX] = GasBranchQuality;
    s.x = GasBranchQuality;
  }
  Extended lambda = 0;
  if (s.x > 1) {
    bool failed = false;
    lambda = DenseGasConductivity(f, s, ErrSubstanceDataUnavailable, failed);
    if (failed) return lambda;
  } else {
    const auto& h = f.HardSphereBlock;
    // -999 in h[3] marks a fluid without hard-sphere conductivity data; the error is set and the
    // placeholder 1 still passes through ToUser.
    if (h[3] == -999) {
      SetError(ErrDataUnavailableForConditions, "Conductivity");
      lambda = 1;
    } else {
      const HardSphere hs = HardSphereOf(f, s);
      const Extended lambdaStar = TenToPolynomial(Shared("hard_sphere_conductivity"), hs.X);
      // The linear factor in reduced temperature equals h[3] at Tcrit, and h[4] gives its slope
      // away from there.
      lambda = (h[3] + h[4] * (s.T / f.Tcrit - 1)) * lambdaStar *
               std::sqrt(f.Rmolar * s.T / (f.Mmolar / 1000)) / (1.936E7L * Power(2 / 3.0L, hs.V));
    }
  }
  return ToUser(ConductivityKind, lambda);
}

// Returns -1 rather than the -999 of a failed state, and needs no state since it evaluates
// nothing.
Extended ConductivityNotAvailable() {
  SetError(ErrSubstanceDataUnavailable, "Conductivity");
  return -1;
}

}  // namespace zol
