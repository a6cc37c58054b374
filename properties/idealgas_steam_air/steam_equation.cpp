#include "properties/idealgas_steam_air/steam_equation.h"

#include <array>
#include <cmath>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/guarded_math.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"

namespace zol {

std::int64_t SteamResidualEvaluations = 0;

namespace {

constexpr const SteamCoefficientRec& C = SteamCoefficients;
constexpr Extended NoKey = -999;
constexpr int OrdinaryTerms = 36;
constexpr int AdditionalTerms = 4;
constexpr int HighestK = 9;  // KExp + 1 of the ordinary terms
constexpr int HighestL = 7;

// The density iteration: start limits, steps and stop tests.
constexpr Extended SmallestDensity = 1E-8L;
constexpr Extended LargestDensity = 1.9L;
constexpr Extended TwoPhaseDensitySplit = 0.2967L;  // a negative slope: move away from it
constexpr Extended SlopeMargin = 1.1L;
constexpr Extended SmallestSlope = 0.1L;
constexpr Extended LargestStep = 0.1L;
constexpr int SlopeRetries = 10;
constexpr int DensityPasses = 30;
// Within this relative miss the plain Newton step converges quadratically;
// the damped one only linearly.
constexpr Extended PlainNewtonMiss = 1E-4L;
// The pressure is resolved to this; a smaller step changes nothing.
constexpr Extended ResolvedMiss = 1E-13L;
constexpr Extended ResolvedStep = 1E-18L;  // relative

// The smallest distance of the density from an additional term's centre.
constexpr Extended SmallestDeviation = 1E-10L;

struct BaseParameterCache {
  Extended key = NoKey;  // T
  Extended b = 0;
  Extended B = 0;
  Extended dbdT = 0;
  Extended dBdT = 0;
};

struct ResidualCache {
  Extended keyT = NoKey;
  Extended keyRho = NoKey;
  SteamResidualTerms terms;
};

struct IdealCache {
  Extended key = NoKey;  // T
  SteamIdealTerms terms;
};

// cp, cv and w of the point last asked: the sound speed asks them right
// after its own cp did.  Kept across the state solves, which change no
// value of the equation.
struct CaloricCache {
  Extended keyRho = NoKey;
  Extended keyT = NoKey;
  SteamCaloricTerms terms;
};

BaseParameterCache baseCache;
ResidualCache residualCache;
IdealCache idealCache;
CaloricCache caloricCache;

void ResetSteamEquationState() {
  ResetSteamEquationCaches();
  caloricCache = {};
  SteamResidualEvaluations = 0;
}
ZOL_RESET_HOOK(ResetSteamEquationState)

// x^0 .. x^N by repeated multiplication, as IntPower forms each.
template <int N>
std::array<Extended, N + 1> Powers(Extended x) {
  std::array<Extended, N + 1> p{};
  p[0] = 1;
  for (int k = 1; k <= N; ++k) p[k] = p[k - 1] * x;
  return p;
}

void AddOrdinaryTerms(Extended T, Extended rho, SteamResidualTerms& r, Extended& a,
                      Extended& dadt) {
  const Extended e = GuardedExp(-rho);
  const Extended oneMinusE = 1 - e;
  const auto pe = Powers<HighestK>(oneMinusE);
  const auto pt = Powers<HighestL>(SteamT0 / T);
  const Extended RT = SteamGasConstant * T;
  for (int i = 0; i < OrdinaryTerms; ++i) {
    const int k = C.KExp[i] + 1;
    const int l = C.LExp[i];
    const Extended p = C.G[i] * rho * rho * e * pe[k - 1] * pt[l - 1];
    r.Q += p;
    r.dQ += p * (2 / rho - 1 + (k - 1) * e / oneMinusE);
    a += C.G[i] * pe[k] * pt[l - 1] / (k * RT);
    dadt += C.G[i] * (1 - l) * pe[k] * pt[l] / (SteamT0 * k);
  }
}

// The factor f = d^m exp(-alpha d^n) exp(-beta tau^2) of additional term j
// (d = rho/rhoRef - 1, tau = T/TRef - 1) and d1 = d ln f / d d.
struct AdditionalTermFactor {
  Extended d, tau, f, d1;
};

AdditionalTermFactor AdditionalTermAt(int j, Extended rho, Extended T) {
  const int i = OrdinaryTerms + j;
  const int n = C.KExp[i];
  const int m = C.LExp[i];
  const Extended alpha = C.AlphaAdd[j];
  AdditionalTermFactor t;
  t.d = rho / C.RhoRef[j] - 1;
  if (std::fabs(t.d) < SmallestDeviation) t.d = SmallestDeviation;
  t.tau = T / C.TRef[j] - 1;
  t.f = IntPower(m, t.d) * GuardedExp(-alpha * IntPower(n, t.d)) *
        GuardedExp(-C.BetaAdd[j] * t.tau * t.tau);
  t.d1 = m / t.d - n * alpha * IntPower(n - 1, t.d);
  return t;
}

void AddAdditionalTerms(Extended T, Extended rho, SteamResidualTerms& r, Extended& a,
                        Extended& dadt) {
  const Extended RT = SteamGasConstant * T;
  for (int j = 0; j < AdditionalTerms; ++j) {
    const int i = OrdinaryTerms + j;
    const int n = C.KExp[i];
    const int m = C.LExp[i];
    const Extended rhoRef = C.RhoRef[j];
    const Extended beta = C.BetaAdd[j];
    const auto [d, tau, f, d1] = AdditionalTermAt(j, rho, T);
    const Extended d2 = n * (n - 1) * C.AlphaAdd[j] * IntPower(n - 2, d) + m / (d * d);
    const Extended q = rho * rho * d1 * f / rhoRef;
    r.Q += C.G[i] * q;
    r.dQ += C.G[i] * ((2 / rho + d1 / rhoRef) * q - (rho / rhoRef) * (rho / rhoRef) * f * d2);
    a += C.G[i] * f / RT;
    dadt -= 2 * C.G[i] * beta * tau * f / C.TRef[j];
  }
}

}  // namespace

void ResetSteamEquationCaches() {
  baseCache.key = NoKey;
  residualCache.keyT = NoKey;
  residualCache.keyRho = NoKey;
  idealCache.key = NoKey;
}

void SteamBaseParameters(Extended T) {
  if (T == baseCache.key) return;
  BaseParameterCache& c = baseCache;
  c.key = T;
  c.b = C.BCoef[0] + C.BCoef[1] * SafeLn(T / SteamT0);
  c.B = C.BSecond[0];
  c.dbdT = C.BCoef[1] / T;
  c.dBdT = 0;
  const Extended t = SteamT0 / T;
  Extended power = 1;
  for (int i = 3; i <= 10; ++i) {
    power *= t;  // t^(i-2)
    c.b += C.BCoef[i - 1] * power;
    c.B += C.BSecond[i - 1] * power;
    c.dbdT -= (i - 2) * C.BCoef[i - 1] * power / T;
    c.dBdT -= (i - 2) * C.BSecond[i - 1] * power / T;
  }
}

SteamBaseTerms SteamBaseFunction(Extended rho, Extended T) {
  SteamBaseParameters(T);
  const BaseParameterCache& c = baseCache;
  SteamBaseTerms r;
  r.y = c.b * rho / 4;
  const Extended x = 1 - r.y;
  const Extended x3 = IntPower(3, x);
  const Extended ratio = c.B / c.b - BaseGamma;
  const Extended poly = 1 + BaseZLinear * r.y + BaseZQuadratic * r.y * r.y;
  r.Z = poly / x3 + 4 * r.y * ratio;
  r.dZ = 3 * poly / IntPower(4, x) + (BaseZLinear + BaseZQuadraticSlope * r.y) / x3 + 4 * ratio;
  const Extended a = -SafeLn(x) - BaseAInverse / x + BaseAInverseSquare / IntPower(2, x) +
                     4 * r.y * ratio + BaseAConstant +
                     SafeLn(rho * SteamGasConstant * T / BasePressureReference);
  r.U = -T * c.dbdT * (r.Z - 1 - rho * c.B) / c.b - rho * T * c.dBdT;
  r.S = r.U - a;
  return r;
}

const SteamResidualTerms& SteamResidualFunction(Extended T, Extended rho) {
  if (T == residualCache.keyT && rho == residualCache.keyRho) return residualCache.terms;
  ++SteamResidualEvaluations;
  SteamResidualTerms r;
  Extended a = 0;     // A_r/RT
  Extended dadt = 0;  // dA_r/dT
  AddOrdinaryTerms(T, rho, r, a, dadt);
  AddAdditionalTerms(T, rho, r, a, dadt);
  r.S = -dadt / SteamGasConstant;
  r.U = a + r.S;
  residualCache = {T, rho, r};
  return residualCache.terms;
}

const SteamIdealTerms& SteamIdealFunction(Extended T) {
  if (T == idealCache.key) return idealCache.terms;
  const std::array<Extended, 18>& c = C.CIdeal;
  const Extended tt = T / 100;
  const Extended lt = SafeLn(tt);
  Extended g = -(c[0] / tt + c[1]) * lt;  // G_i/RT
  Extended h = c[1] + c[0] * (1 - lt) / tt;
  for (int i = 3; i <= 18; ++i) {
    const Extended term = c[i - 1] * IntPower(i - 6, tt);
    g -= term;
    h += (i - 6) * term;
  }
  SteamIdealTerms r;
  r.U = h - 1;
  r.S = r.U - (g - 1);
  idealCache = {T, r};
  return idealCache.terms;
}

SteamReducedTerms SteamReducedProperties(Extended rho, Extended T) {
  const SteamBaseTerms base = SteamBaseFunction(rho, T);
  const SteamResidualTerms& residual = SteamResidualFunction(T, rho);
  const SteamIdealTerms& ideal = SteamIdealFunction(T);
  SteamReducedTerms r;
  r.U = base.U + residual.U + ideal.U + SteamEnergyReference / T;
  r.H = r.U + base.Z + residual.Q / (rho * SteamGasConstant * T);
  r.S = base.S + residual.S + ideal.S - SteamEntropyReference;
  return r;
}

SteamPressureTerms SteamPressure(Extended rho, Extended T) {
  const SteamResidualTerms& residual = SteamResidualFunction(T, rho);
  const SteamBaseTerms base = SteamBaseFunction(rho, T);
  const Extended RT = SteamGasConstant * T;
  return {rho * RT * base.Z + residual.Q, RT * (base.Z + base.y * base.dZ) + residual.dQ};
}

SteamPhaseValues SteamPropertiesAt(Extended rho, Extended T) {
  const SteamReducedTerms r = SteamReducedProperties(rho, T);
  const Extended RT = SteamGasConstant * T;
  return {0.001L / rho, r.U * RT, r.H * RT, r.S * SteamGasConstant};
}

SteamCaloricTerms SteamCaloricAt(Extended rho, Extended T) {
  if (rho == caloricCache.keyRho && T == caloricCache.keyT) return caloricCache.terms;
  const int pending = ErrorState;
  ErrorState = 0;
  const SteamDerivativeTerms d = SteamDerivativesAt(rho, T);
  // MPa, g/cm3 and K give kJ/(kg K) here and kJ/kg for dP/drho.
  const Extended cp = d.cv + T * d.dPdT * d.dPdT / (rho * rho * d.dPdRho);
  const SteamCaloricTerms terms{cp, d.cv, SafeSqrt(1000 * cp / d.cv * d.dPdRho)};
  // A failed evaluation is not remembered.
  if (ErrorState > 0) return terms;
  ErrorState = pending;
  caloricCache = {rho, T, terms};
  return terms;
}

SteamDensityResult SteamDensity(Extended P, Extended rho0, Extended T) {
  Extended d = rho0;
  SteamPressureTerms at;
  for (int pass = 1;; ++pass) {
    if (d <= 0) d = SmallestDensity;
    if (d > LargestDensity) d = LargestDensity;
    at = SteamPressure(d, T);
    if (at.dPdRho <= 0) {
      // A start inside the two-phase region: move it out on its own side.
      d *= rho0 < TwoPhaseDensitySplit ? 0.98L : 1.02L;
      if (pass <= SlopeRetries) continue;
    }
    const Extended miss = std::fabs(1 - at.P / P);
    if (miss < ResolvedMiss) break;
    const Extended slope = miss < PlainNewtonMiss && at.dPdRho > 0
                               ? at.dPdRho
                               : std::fmax(SlopeMargin * at.dPdRho, SmallestSlope);
    Extended step = (P - at.P) / slope;
    if (std::fabs(step) > LargestStep) step = std::copysign(LargestStep, step);
    d += step;
    if (d <= 0) d = SmallestDensity;
    if (pass > DensityPasses || std::fabs(step) < ResolvedStep * d) break;
  }
  return {d, at.dPdRho};
}

namespace {

struct TemperatureDerivatives {
  Extended dPdT = 0;  // MPa/K
  Extended cv = 0;    // kJ/(kg K)
};

// Of the base function: P_b = rho R T Z and u_b = R T U_b, where U_b/RT =
// -T (b' W/b + rho B') with W = Z - 1 - rho B.
TemperatureDerivatives BaseTemperatureDerivatives(Extended rho, Extended T) {
  const SteamBaseTerms base = SteamBaseFunction(rho, T);
  const BaseParameterCache& c = baseCache;
  const Extended t = SteamT0 / T;
  Extended bpp = -C.BCoef[1] / (T * T);
  Extended Bpp = 0;
  Extended power = 1;
  for (int i = 3; i <= 10; ++i) {
    power *= t;
    const int k = i - 2;
    bpp += k * (k + 1) * C.BCoef[i - 1] * power / (T * T);
    Bpp += k * (k + 1) * C.BSecond[i - 1] * power / (T * T);
  }
  // dW/dy: dZ/dy holds 4 (B/b - 3.5), of which only the -14 belongs to W.
  const Extended dWdy = base.dZ - 4 * c.B / c.b;
  const Extended dydT = rho * c.dbdT / 4;
  const Extended dZdT = dWdy * dydT + rho * c.dBdT;
  const Extended W = base.Z - 1 - rho * c.B;
  const Extended R = SteamGasConstant;
  const Extended inner = c.dbdT * W / c.b + rho * c.dBdT;
  const Extended innerT =
      bpp * W / c.b + c.dbdT * dWdy * dydT / c.b - c.dbdT * c.dbdT * W / (c.b * c.b) + rho * Bpp;
  return {rho * R * (base.Z + T * dZdT), -R * (2 * T * inner + T * T * innerT)};
}

// Of the residual function: each term of Q and of A_r goes as a power of T
// (terms 1 to 36) or as exp(-beta tau^2) (terms 37 to 40); cv_r = -T A_r''.
TemperatureDerivatives ResidualTemperatureDerivatives(Extended rho, Extended T) {
  TemperatureDerivatives r;
  const Extended e = GuardedExp(-rho);
  const Extended oneMinusE = 1 - e;
  const auto pe = Powers<HighestK>(oneMinusE);
  const auto pt = Powers<HighestL>(SteamT0 / T);
  for (int i = 0; i < OrdinaryTerms; ++i) {
    const int k = C.KExp[i] + 1;
    const int l = C.LExp[i];
    const Extended p = C.G[i] * rho * rho * e * pe[k - 1] * pt[l - 1];
    const Extended a = C.G[i] * pe[k] * pt[l - 1] / k;
    r.dPdT -= (l - 1) * p / T;
    r.cv -= l * (l - 1) * a / T;
  }
  for (int j = 0; j < AdditionalTerms; ++j) {
    const int i = OrdinaryTerms + j;
    const Extended rhoRef = C.RhoRef[j];
    const Extended beta = C.BetaAdd[j];
    const auto [d, tau, f, d1] = AdditionalTermAt(j, rho, T);
    const Extended slope = -2 * beta * tau / C.TRef[j];  // d ln f/dT
    r.dPdT += C.G[i] * rho * rho * d1 * f / rhoRef * slope;
    const Extended fpp = f * (slope * slope - 2 * beta / (C.TRef[j] * C.TRef[j]));
    r.cv -= T * C.G[i] * fpp;
  }
  return r;
}

// cv of the ideal-gas function: R (U_i/RT + T d(H_i/RT)/dT).
Extended IdealHeatCapacity(Extended T) {
  const std::array<Extended, 18>& c = C.CIdeal;
  const Extended tt = T / 100;
  Extended r = SteamIdealFunction(T).U + c[0] * (SafeLn(tt) - 2) / tt;
  for (int i = 3; i <= 18; ++i) r += (i - 6) * (i - 6) * c[i - 1] * IntPower(i - 6, tt);
  return SteamGasConstant * r;
}

}  // namespace

SteamDerivativeTerms SteamDerivativesAt(Extended rho, Extended T) {
  SteamDerivativeTerms d;
  const SteamPressureTerms at = SteamPressure(rho, T);
  d.P = at.P;
  d.dPdRho = at.dPdRho;
  d.values = SteamPropertiesAt(rho, T);
  const TemperatureDerivatives base = BaseTemperatureDerivatives(rho, T);
  const TemperatureDerivatives residual = ResidualTemperatureDerivatives(rho, T);
  d.dPdT = base.dPdT + residual.dPdT;
  d.cv = base.cv + residual.cv + IdealHeatCapacity(T);
  return d;
}

}  // namespace zol
