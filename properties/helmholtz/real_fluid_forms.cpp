#include "properties/helmholtz/real_fluid_forms.h"

#include <cmath>

#include "core/guarded_math.h"

namespace zol {

namespace {

// The ideal_q row: T0, P0, h0, s0, the unit of cp0, then the pairs.
enum HeatCapacityColumn : std::size_t { T0Column, P0Column, H0Column, S0Column, UnitColumn };
constexpr std::size_t FirstHeatCapacityPair = 5;
enum HeatCapacityUnit : int { OverR = 1, PerKmol = 2, PerKg = 3, PerKgInTau = 4, Einstein = 5 };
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

FormRealFluid::FormRealFluid(std::string_view name)
    : RealFluid(name),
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
    unit = PerKmol;
  }
  if (unit == Einstein) {
    // cp0/R = c0 + the Einstein terms of the pairs (v, u in K).
    cp_.emplace_back(q[first] * Rmolar, 0);
    einstein_ = q.subspan(first + 1);
    return;
  }
  for (std::size_t i = first; i + 1 < q.size(); i += 2) {
    Extended c = q[i], k = q[i + 1];
    switch (unit) {
      case OverR: c *= Rmolar; break;
      case PerKg: c *= Mmolar; break;
      case PerKgInTau:  // c tau^j = c Tcrit^j T^-j
        c *= Mmolar * PowerOfExponent(k, Tcrit);
        k = -k;
        break;
      default: break;
    }
    cp_.emplace_back(c, k);
  }
}

void FormRealFluid::UseShortEquation(ShortEquation form) {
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

// h0/(R T) - s0/R - 1 + ln(delta T/(delta0 T0)) + (integral of cp0 dT)/(R T)
//   - (integral of cp0/T dT)/R, both from T0
Extended FormRealFluid::HeatCapacityIdeal(Extended tau, Extended delta) const {
  const std::span<const Extended> q = heatCapacity_;
  const Extended T = Tcrit / tau, T0 = q[T0Column];
  const Extended delta0 = q[P0Column] * vcrit * Mmolar / (Rmolar * T0);
  const Extended RT = Rmolar * T;
  const EinsteinIntegrals e = EinsteinFromT0(einstein_, T, T0);
  return q[H0Column] / RT - q[S0Column] / Rmolar - 1 + std::log(delta * T / (delta0 * T0)) +
         CpIntegral(cp_, T, T0) / RT - CpOverTIntegral(cp_, T, T0) / Rmolar + e.H / T - e.S;
}

// ln(delta) + (u_c + integral of cv0 dT - T integral of cv0/T dT)/(R T),
// cv0 = cp0 - R, from 298.15 K
Extended FormRealFluid::SiloxaneIdeal(Extended tau, Extended delta) const {
  const Extended uc = siloxane_[0];
  const Extended T = Tcrit / tau, T0 = SiloxaneT0;
  const Extended cvIntegral = CpIntegral(cp_, T, T0) - Rmolar * (T - T0);
  const Extended cvOverTIntegral = CpOverTIntegral(cp_, T, T0) - Rmolar * std::log(T / T0);
  return std::log(delta) + (uc + cvIntegral - T * cvOverTIntegral) / (Rmolar * T);
}

// Form Q with its integrals built range by range, each range starting from
// the value of the one below.
Extended FormRealFluid::DeuteriumIdeal(Extended tau, Extended delta) const {
  const std::span<const Extended> q = heatCapacity_;
  const auto& [low, middle, high] = deuteriumRanges_;
  const Extended T = Tcrit / tau, T0 = q[T0Column];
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
  const Extended delta0 = q[P0Column] * vcrit * Mmolar / (Rmolar * T0);
  return std::log(delta * T / (delta0 * T0)) + q[H0Column] / (Rmolar * T) - q[S0Column] / Rmolar -
         1 + H / T - S;
}

Extended FormRealFluid::Alpha0(Extended tau, Extended delta) {
  switch (Ideal) {
    case IdealForm::Generic:
      // R41's linear heat-capacity term adds -(LinearCp Tcrit/2)/tau.
      return RealFluid::Alpha0(tau, delta) - LinearCp * Tcrit / 2 / tau;
    case IdealForm::HeatCapacity: return HeatCapacityIdeal(tau, delta);
    case IdealForm::Siloxane: return SiloxaneIdeal(tau, delta);
    case IdealForm::Deuterium: return DeuteriumIdeal(tau, delta);
  }
  return 0;
}

// Pcrit exp(F), F = sum N theta^k, over Tr where the fluid's form says so.
Extended FormRealFluid::SatPressureAnc(Extended T, Extended) {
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
