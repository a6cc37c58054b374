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
constexpr Extended OffsetsPerKg = 1;
constexpr Extended CpBasisPerKg = 1;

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
HeatIntegrals EinsteinTerms(std::span<const Extended> a, Extended T, Extended T0, Extended R) {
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

// The ideal_q row: T0, P0, h0, s0, the unit of cp0, then the pairs.
enum HeatCapacityColumn : std::size_t { T0Column, P0Column, H0Column, S0Column, UnitColumn };
constexpr std::size_t FirstHeatCapacityPair = 5;
enum HeatCapacityUnit : int {
  CpOverR = 1,
  CpPerKmol = 2,
  CpPerKg = 3,
  CpPerKgInTau = 4,
  CpEinstein = 5,
};
// The ideal_s row: u_c, then the pairs.
constexpr std::size_t FirstSiloxanePair = 1;
constexpr Extended SiloxaneT0 = 298.15L;  // K

constexpr Extended CappedTr = 0.999999L;
constexpr Extended SmallestTheta = 1E-6L;

// Deuterium's heat capacity: up to 40 K, to 140 K and above.
constexpr Extended DeuteriumLowTop = 40, DeuteriumMiddleTop = 140;  // K
constexpr Extended DeuteriumEinstein = 3000;                        // K
constexpr Extended DeuteriumEntropyBase = 298.15L;                  // K

// Antiderivatives of one range of Deuterium's cp0/R (c_-3 .. c_3, a_E):
// of cp0/R and of cp0/(R T).
Extended DeuteriumH(std::span<const Extended> c, Extended T) {
  Extended sum = 0;
  for (int k = -3; k <= 3; ++k) {
    const Extended ck = c[static_cast<std::size_t>(k + 3)];
    sum += k == -1 ? ck * std::log(T) : ck * IntPower(k + 1, T) / (k + 1);
  }
  const Extended x = DeuteriumEinstein / T;
  return sum + c[7] * DeuteriumEinstein / (std::exp(x) - 1);
}

Extended DeuteriumS(std::span<const Extended> c, Extended T) {
  Extended sum = 0;
  for (int k = -3; k <= 3; ++k) {
    const Extended ck = c[static_cast<std::size_t>(k + 3)];
    sum += k == 0 ? ck * std::log(T / DeuteriumEntropyBase) : ck * IntPower(k, T) / k;
  }
  const Extended x = DeuteriumEinstein / T;
  const Extended ex = std::exp(x);
  return sum + c[7] * (x * ex / (ex - 1) - std::log(ex - 1));
}

// The exponents (d, t, l) of the short equations; l 0: a polynomial term.
struct ShortTerm {
  std::int32_t d;
  Extended t;
  std::int32_t l;
};
constexpr ShortTerm kPolarTerms[] = {
    {1, 0.25L, 0}, {1, 1.25L, 0},  {1, 1.5L, 0}, {3, 0.25L, 0}, {7, 0.875L, 0}, {1, 2.375L, 1},
    {2, 2, 1},     {5, 2.125L, 1}, {1, 3.5L, 2}, {1, 6.5L, 2},  {4, 4.75L, 2},  {2, 12.5L, 3},
};
constexpr ShortTerm kNonPolarTerms[] = {
    {1, 0.25L, 0},  {1, 1.125L, 0}, {1, 1.5L, 0},   {2, 1.375L, 0}, {3, 0.25L, 0}, {7, 0.875L, 0},
    {2, 0.625L, 1}, {5, 1.75L, 1},  {1, 3.625L, 2}, {4, 3.625L, 2}, {3, 14.5L, 3}, {4, 12, 3},
};
// The 19-term equations of Propane, n-Butane and Isobutane.
constexpr ShortTerm kLightAlkaneTerms[] = {
    {1, -0.25L, 0}, {1, 1.5L, 0}, {2, -0.75L, 0}, {2, 0, 0},    {3, 1.25L, 0},
    {5, 1.5L, 0},   {8, 0.5L, 0}, {8, 2.5L, 0},   {3, 1.5L, 1}, {3, 1.75L, 1},
    {8, -0.25L, 1}, {5, 3, 1},    {6, 3, 1},      {1, 4, 2},    {5, 2, 2},
    {7, -1, 2},     {2, 2, 3},    {3, 19, 3},     {15, 5, 3},
};

}  // namespace

FormFluid::FormFluid(std::string_view name, AncillaryForms ancillaries)
    : RealFluid(name),
      ancillaries_(ancillaries),
      kelvin_(Row("ideal_kelvin")),
      idealCp_(Row("ideal_cp")),
      heatCapacity_(Row("ideal_q")),
      siloxane_(Row("ideal_s")),
      deuteriumRanges_{Row("heat_capacity_low"), Row("heat_capacity_middle"),
                       Row("heat_capacity_high")} {
  AnalyticIdealTau = false;
  // The heat capacity pairs in kJ/kmol-K.
  std::span<const Extended> q = heatCapacity_;
  std::size_t first = FirstHeatCapacityPair;
  int unit = q.empty() ? 0 : static_cast<int>(q[UnitColumn]);
  if (q.empty()) {
    q = siloxane_;
    first = FirstSiloxanePair;
    unit = CpPerKmol;
  }
  if (unit == CpEinstein) {
    // cp0/R = c0 + the Einstein terms of the pairs (v, u in K).
    heatCapacityPairs_.emplace_back(q[first] * Rmolar, 0);
    einstein_ = q.subspan(first + 1);
    return;
  }
  for (std::size_t i = first; i + 1 < q.size(); i += 2) {
    Extended c = q[i], k = q[i + 1];
    switch (unit) {
      case CpOverR: c *= Rmolar; break;
      case CpPerKg: c *= Mmolar; break;
      case CpPerKgInTau:  // c tau^j = c Tcrit^j T^-j
        c *= Mmolar * PowerOfExponent(k, Tcrit);
        k = -k;
        break;
      default: break;
    }
    heatCapacityPairs_.emplace_back(c, k);
  }
}

void FormFluid::UseShortEquation(ShortEquation form) {
  std::span<const ShortTerm> exponents = kPolarTerms;
  if (form == ShortEquation::NonPolar) exponents = kNonPolarTerms;
  if (form == ShortEquation::LightAlkane) exponents = kLightAlkaneTerms;
  const std::span<const Extended> n = Row("residual_n");
  shortTerms_.clear();
  for (std::size_t i = 0; i < exponents.size() && i < n.size(); ++i) {
    const ShortTerm& e = exponents[i];
    ResidualTerm term;
    term.kind = e.l == 0 ? ResidualKind::Polynomial : ResidualKind::Exponential;
    term.n = n[i];
    term.t = e.t;
    term.d = e.d;
    term.l = e.l;
    term.wholeT = std::nearbyint(e.t) == e.t;
    term.tWhole = static_cast<std::int32_t>(e.t);
    shortTerms_.push_back(term);
  }
  shortEquation_ = {Name, "", Tcrit, 1 / vcrit, shortTerms_};
  Equation = &shortEquation_;
  TauScale = 1;
  DeltaScale = 1;
}

Extended FormFluid::Alpha0(Extended tau, Extended delta) {
  switch (Ideal) {
    case IdealGasForm::Reduced:
      // R41's linear heat-capacity term adds -(LinearCp Tcrit/2)/tau.
      return RealFluid::Alpha0(tau, delta) - LinearCp * Tcrit / 2 / tau;
    case IdealGasForm::Kelvin: return KelvinAlpha0(tau, delta);
    case IdealGasForm::HeatCapacity: return HeatCapacityAlpha0(tau, delta);
    case IdealGasForm::Siloxane: return SiloxaneAlpha0(tau, delta);
    case IdealGasForm::Deuterium: return DeuteriumAlpha0(tau, delta);
    default: return IdealCpAlpha0(tau, delta);
  }
}

// ln(delta T/(delta0 T0)) - 1 + h0/(R T) - s0/R + H/(R T) - S/R with
// delta0 = vcrit P0 M/(R T0).
Extended FormFluid::FromReferenceState(Extended tau, Extended delta, Extended T0, Extended P0,
                                       Extended h0, Extended s0, Extended H, Extended S) const {
  const Extended T = Tcrit / tau;
  const Extended delta0 = vcrit * P0 * Mmolar / (Rmolar * T0);
  return std::log(delta * T / (delta0 * T0)) - 1 + h0 / (Rmolar * T) - s0 / Rmolar +
         H / (Rmolar * T) - S / Rmolar;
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

Extended FormFluid::IdealCpAlpha0(Extended tau, Extended delta) const {
  const std::span<const Extended> r = idealCp_;
  const Extended T0 = r[0], P0 = r[1];
  const Extended offsetScale = r[4] == OffsetsPerKg ? Mmolar : 1;
  const Extended cpScale = r[5] == CpBasisPerKg ? Mmolar : Rmolar;
  const std::span<const Extended> c = r.subspan(CpCoefficients);
  const Extended T = Tcrit / tau;
  HeatIntegrals integrals;
  switch (Ideal) {
    case IdealGasForm::PolynomialT:
    case IdealGasForm::PolynomialTau:
      integrals = Polynomial(c, Ideal == IdealGasForm::PolynomialTau, cpScale, Tcrit, T, T0);
      break;
    case IdealGasForm::Hyperbolic: integrals = Hyperbolic(c, T, Rmolar); break;
    case IdealGasForm::Einstein: integrals = EinsteinTerms(c, T, T0, Rmolar); break;
    case IdealGasForm::EinsteinFromT0: {
      const EinsteinIntegrals e = EinsteinFromT0(c.subspan(1), T, T0);
      integrals = {Rmolar * (c[0] * (T - T0) + e.H), Rmolar * (c[0] * std::log(T / T0) + e.S)};
      break;
    }
    default: break;
  }
  return FromReferenceState(tau, delta, T0, P0, r[2] * offsetScale, r[3] * offsetScale, integrals.H,
                            integrals.S);
}

// The pairs of cp0 and the Einstein terms, integrated from T0.
Extended FormFluid::HeatCapacityAlpha0(Extended tau, Extended delta) const {
  const std::span<const Extended> q = heatCapacity_;
  const Extended T = Tcrit / tau, T0 = q[T0Column];
  const EinsteinIntegrals e = EinsteinFromT0(einstein_, T, T0);
  return FromReferenceState(tau, delta, T0, q[P0Column], q[H0Column], q[S0Column],
                            CpIntegral(heatCapacityPairs_, T, T0) + Rmolar * e.H,
                            CpOverTIntegral(heatCapacityPairs_, T, T0) + Rmolar * e.S);
}

// ln(delta) + (u_c + integral of cv0 dT - T integral of cv0/T dT)/(R T),
// cv0 = cp0 - R, from 298.15 K
Extended FormFluid::SiloxaneAlpha0(Extended tau, Extended delta) const {
  const Extended uc = siloxane_[0];
  const Extended T = Tcrit / tau, T0 = SiloxaneT0;
  const Extended cvIntegral = CpIntegral(heatCapacityPairs_, T, T0) - Rmolar * (T - T0);
  const Extended cvOverTIntegral =
      CpOverTIntegral(heatCapacityPairs_, T, T0) - Rmolar * std::log(T / T0);
  return std::log(delta) + (uc + cvIntegral - T * cvOverTIntegral) / (Rmolar * T);
}

// The heat capacity's integrals built range by range, each range starting
// from the value of the one below.
Extended FormFluid::DeuteriumAlpha0(Extended tau, Extended delta) const {
  const std::span<const Extended> q = heatCapacity_;
  const auto& [low, middle, high] = deuteriumRanges_;
  const Extended T = Tcrit / tau;
  Extended H = 0, S = 0;
  if (T <= DeuteriumLowTop) {
    H = DeuteriumH(low, T);
    S = DeuteriumS(low, T);
  } else {
    const Extended top = T <= DeuteriumMiddleTop ? T : DeuteriumMiddleTop;
    H = DeuteriumH(low, DeuteriumLowTop) + DeuteriumH(middle, top) -
        DeuteriumH(middle, DeuteriumLowTop);
    S = DeuteriumS(low, DeuteriumLowTop) + DeuteriumS(middle, top) -
        DeuteriumS(middle, DeuteriumLowTop);
    if (T > DeuteriumMiddleTop) {
      H += DeuteriumH(high, T) - DeuteriumH(high, DeuteriumMiddleTop);
      S += DeuteriumS(high, T) - DeuteriumS(high, DeuteriumMiddleTop);
    }
  }
  return FromReferenceState(tau, delta, q[T0Column], q[P0Column], q[H0Column], q[S0Column],
                            Rmolar * H, Rmolar * S);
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
  if (ancillaries_ == AncillaryForms::Guarded) return GuardedPressure(T);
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
  if (ancillaries_ == AncillaryForms::Guarded) return RealFluid::SatLiquidDensityAnc(T);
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
  if (ancillaries_ == AncillaryForms::Guarded) return RealFluid::SatVaporDensityAnc(T);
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

// Pcrit exp(F), F = sum N theta^k, over Tr where the fluid's form says so.
Extended FormFluid::GuardedPressure(Extended T) const {
  Extended Tr = T / Tcrit;
  if (Guard != PressureGuard::None && Guard != PressureGuard::ThetaFloor && Tr > 1) Tr = CappedTr;
  Extended theta = 1 - Tr;
  if (Guard == PressureGuard::ThetaFloor && theta <= 0) theta = SmallestTheta;
  if (Guard == PressureGuard::CappedToCritical && theta < SmallestTheta) return Pcrit;
  const std::span<const Extended> row = PressureRow();
  Extended F = 0;
  if (HalfPowers) {
    const Extended root = std::sqrt(theta);  // a negative theta: the guard's 317
    for (std::size_t i = 3; i + 1 < row.size(); i += 2) {
      F += row[i] * IntPower(static_cast<std::int32_t>(2 * row[i + 1]), root);
    }
  } else {
    F = PairSum(row, theta);
  }
  if (PressureOverTr) F /= Tr;
  return Pcrit * (GuardedPressureExp ? GuardedExp(F) : std::exp(F));
}

}  // namespace zol
