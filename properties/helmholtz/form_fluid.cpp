#include "properties/helmholtz/form_fluid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "properties/helmholtz/helmholtz_saturation.h"

namespace zol {

namespace {

constexpr Extended OneThird = 1 / 3.0L;
constexpr Extended NearCriticalTheta = 1E-6L;
constexpr Extended NearCriticalKelvin = 1E-5L;

// The ancillary rows: reducing temperature, scale, ln coefficient, pairs.
constexpr std::size_t ScaleAt = 1, LogAt = 2;

// The ideal_kelvin row: c, a1, a2, h, s, x, then the pairs (v, u).
constexpr std::size_t KelvinPairs = 6;
// The ideal_cp row: T0, P0, H0, S0, offsets per kg, cp basis, coefficients.
constexpr std::size_t CpCoefficients = 6;
constexpr Extended PerKg = 1;
constexpr Extended CpPerKg = 1;

constexpr std::size_t FirstPairAt = 3;

Extended Coth(Extended x) { return 1 / std::tanh(x); }

// The terms a base^0 of an ancillary row.
Extended ConstantTerms(std::span<const Extended> row) {
  Extended sum = 0;
  for (std::size_t i = FirstPairAt; i + 1 < row.size(); i += 2) {
    if (row[i + 1] == 0) sum += row[i];
  }
  return sum;
}

// H and S of cp0 (molar, kJ/kmol-K and kJ/kmol) at T.
struct HeatIntegrals {
  Extended H = 0, S = 0;
};

// The polynomial forms from T0: cp0 = sum C_i T^i, or sum A_i tau^i =
// sum A_i Tcrit^i T^-i.
HeatIntegrals Polynomial(std::span<const Extended> c, bool inTau, Extended scale, Extended Tcrit,
                         Extended T, Extended T0) {
  constexpr std::size_t MostTerms = 8;
  std::pair<Extended, Extended> terms[MostTerms];
  const std::size_t count = std::min(c.size(), MostTerms);
  for (std::size_t i = 0; i < count; ++i) {
    const auto n = static_cast<std::int32_t>(i);
    terms[i] = inTau ? std::pair{c[i] * scale * IntPower(n, Tcrit), Extended(-n)}
                     : std::pair{c[i] * scale, Extended(n)};
  }
  const HeatCapacityTerms used(terms, count);
  return {CpIntegral(used, T, T0), CpOverTIntegral(used, T, T0)};
}

// cp0/R = a0 + a1 (t1/sinh t1)^2 + a2 (t2/cosh t2)^2 + a3 (t3/sinh t3)^2,
// tk = thetak/T: the antiderivatives, times R.
HeatIntegrals Hyperbolic(std::span<const Extended> a, Extended T, Extended R) {
  const Extended t1 = a[2] / T, t2 = a[4] / T, t3 = a[6] / T;
  HeatIntegrals r;
  r.H = a[0] * T + a[1] * a[2] * Coth(t1) - a[3] * a[4] * std::tanh(t2) + a[5] * a[6] * Coth(t3);
  r.S = a[0] * std::log(T) + a[1] * (t1 * Coth(t1) - std::log(std::sinh(t1))) -
        a[3] * (t2 * std::tanh(t2) - std::log(std::cosh(t2))) +
        a[5] * (t3 * Coth(t3) - std::log(std::sinh(t3)));
  r.H *= R;
  r.S *= R;
  return r;
}

// cp0/R = c0 + sum v (u/T)^2 e^(u/T)/(e^(u/T) - 1)^2: the constant part from
// T0, the Einstein terms as antiderivatives, times R.
HeatIntegrals Einstein(std::span<const Extended> a, Extended T, Extended T0, Extended R) {
  HeatIntegrals r;
  r.H = a[0] * (T - T0);
  r.S = a[0] * std::log(T / T0);
  for (std::size_t i = 1; i + 1 < a.size(); i += 2) {
    const Extended v = a[i], y = a[i + 1] / T;
    const Extended e = std::exp(y);
    r.H += v * a[i + 1] / (e - 1);
    r.S += v * (y * e / (e - 1) - std::log(e - 1));
  }
  r.H *= R;
  r.S *= R;
  return r;
}

}  // namespace

FormFluid::FormFluid(std::string_view name) : RealFluid(name) {
  kelvin_ = Row("ideal_kelvin");
  cp_ = Row("ideal_cp");
  NumericalFirstDerivatives = true;
  AnalyticIdealTau = false;
}

Extended FormFluid::Alpha0(Extended tau, Extended delta) {
  switch (Ideal) {
    case IdealGasForm::Reduced: return RealFluid::Alpha0(tau, delta);
    case IdealGasForm::Kelvin: return KelvinAlpha0(tau, delta);
    default: return HeatCapacityAlpha0(tau, delta);
  }
}

// ln delta + c ln tau + a1 + a2 tau + h/(R T) + s/R + x T
//   + sum v ln(1 - exp(-u/T))
Extended FormFluid::KelvinAlpha0(Extended tau, Extended delta) const {
  const std::span<const Extended> r = kelvin_;
  const Extended T = Tcrit / tau;
  Extended sum = std::log(delta) + r[0] * std::log(tau) + r[1] + r[2] * tau + r[3] / (Rmolar * T) +
                 r[4] / Rmolar + r[5] * T;
  for (std::size_t i = KelvinPairs; i + 1 < r.size(); i += 2) {
    sum += r[i] * std::log(1 - std::exp(-r[i + 1] * tau / Tcrit));
  }
  return sum;
}

// ln(delta T/(delta0 T0)) - 1 + H0/(R T) - S0/R + H(T)/(R T) - S(T)/R with
// delta0 = vcrit P0 M/(R T0).
Extended FormFluid::HeatCapacityAlpha0(Extended tau, Extended delta) const {
  const std::span<const Extended> r = cp_;
  const Extended T0 = r[0], P0 = r[1];
  const Extended offsetScale = r[4] == PerKg ? Mmolar : 1;
  const Extended H0 = r[2] * offsetScale, S0 = r[3] * offsetScale;
  const Extended cpScale = r[5] == CpPerKg ? Mmolar : Rmolar;
  const std::span<const Extended> c = r.subspan(CpCoefficients);
  const Extended T = Tcrit / tau;
  HeatIntegrals integrals;
  switch (Ideal) {
    case IdealGasForm::PolynomialT:
    case IdealGasForm::PolynomialTau:
      integrals = Polynomial(c, Ideal == IdealGasForm::PolynomialTau, cpScale, Tcrit, T, T0);
      break;
    case IdealGasForm::Hyperbolic: integrals = Hyperbolic(c, T, Rmolar); break;
    case IdealGasForm::Einstein: integrals = Einstein(c, T, T0, Rmolar); break;
    case IdealGasForm::EinsteinFromT0: {
      const EinsteinIntegrals e = EinsteinFromT0(c.subspan(1), T, T0);
      integrals = {Rmolar * (c[0] * (T - T0) + e.H), Rmolar * (c[0] * std::log(T / T0) + e.S)};
      break;
    }
    default: break;
  }
  const Extended delta0 = vcrit * P0 * Mmolar / (Rmolar * T0);
  return std::log(delta * T / (delta0 * T0)) - 1 + H0 / (Rmolar * T) - S0 / Rmolar +
         integrals.H / (Rmolar * T) - integrals.S / Rmolar;
}

Extended FormFluid::AncillarySum(std::span<const Extended> row, const AncillaryShape& shape,
                                 Extended x) const {
  const Extended theta = 1 - x;
  Extended base = theta;
  switch (shape.base) {
    case AncillaryBase::Theta: break;
    case AncillaryBase::SquareRoot: base = Power(0.5L, theta); break;
    case AncillaryBase::CubeRoot: base = Power(OneThird, theta); break;
    case AncillaryBase::W: base = Power(OneThird, 1 / x - 1); break;
    case AncillaryBase::Reduced: base = x; break;
    case AncillaryBase::InverseRoot: base = Power(0.5L, 1 / x - 1); break;
  }
  // Every power of a base of 0 or below is 0, as the general power gives it,
  // whole exponents included; a constant term stays.
  Extended sum = base > 0 ? PairSum(row, base) : ConstantTerms(row);
  if (shape.factor == AncillaryFactor::OverReduced) sum /= x;
  if (shape.factor == AncillaryFactor::TimesReduced) sum *= x;
  if (row[LogAt] != 0) sum += row[LogAt] * std::log(x);
  return sum;
}

Extended FormFluid::SatPressureAnc(Extended T, Extended) {
  const std::span<const Extended> row = PressureRow();
  Extended x = T / RowTemperature(row);
  if (ReducedTAboveCritical > 0 && x > 1) x = ReducedTAboveCritical;
  if (PcritNearCritical && 1 - x < NearCriticalTheta) return Pcrit;
  const Extended scale = row[ScaleAt] == 0 ? Pcrit : row[ScaleAt];
  const Extended P = scale * std::exp(AncillarySum(row, PressureShape, x));
  return PressureCappedAtPcrit && P > Pcrit ? Pcrit : P;
}

Extended FormFluid::DensityStart(std::span<const Extended> row, const AncillaryShape& shape,
                                 Extended T) const {
  const Extended scale = row[ScaleAt] == 0 ? 1 / vcrit : row[ScaleAt];
  const Extended sum = AncillarySum(row, shape, T / RowTemperature(row));
  return scale * (shape.exponential ? std::exp(sum) : sum);
}

// At and above Tcrit every density ancillary gives the critical density:
// the forms divide by w = 0 there or take roots of a negative theta.
Extended FormFluid::SatLiquidDensityAnc(Extended T) {
  const Extended rhoC = 1 / vcrit;
  if (T >= Tcrit) return rhoC;
  if (CriticalDensityGuard && std::fabs(T - Tcrit) <= NearCriticalKelvin) return rhoC;
  const Extended start = DensityStart(LiquidRow(), LiquidShape, T);
  if (CriticalDensityGuard && start <= rhoC) return rhoC;
  if (!RefineLiquid) return start;
  const Extended rho = RefineSaturatedDensity(*this, T, start, 0);
  return LiquidStartOnError && ErrorState != 0 ? start : rho;
}

Extended FormFluid::SatVaporDensityAnc(Extended T) {
  const Extended rhoC = 1 / vcrit;
  if (T >= Tcrit) return rhoC;
  if (CriticalDensityGuard && std::fabs(T - Tcrit) <= NearCriticalKelvin) return rhoC;
  const Extended start = DensityStart(VaporRow(), VaporShape, T);
  if (!RefineVapor) return start;
  const Extended rho = RefineSaturatedDensity(*this, T, start, 1);
  if (VaporRefinementLimit > 0 && std::fabs(rho - start) >= VaporRefinementLimit * start) {
    return start;
  }
  return rho;
}

}  // namespace zol
