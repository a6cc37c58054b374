/*
 * Evaluates a pressure-explicit equation of state for one fluid, its slopes, and the saturation,
 * density, enthalpy, entropy and latent-heat curves built on it. Coefficients come from the shared
 * MHCurrent record and the vapour-pressure form from MHCurrentType, so a fluid must be made
 * current first. MHVolume picks liquid or vapour by MHSatPressure, and the vapour root is iterated
 * on MHPressure and MHdPdv. Enthalpy and entropy integrate the pressure terms in closed form, so a
 * change to a term must reach both slopes and both integrals.
 */
#include "properties/refrigerants_brines/martin_hou_equation.h"

#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/user_interrupt.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"

namespace zol {

namespace {

constexpr Extended Ln10 = 2.302585093L;
// |alpha v| beyond which the sixth term is dropped, by routine.
constexpr Extended SixthTermCutPressure = 30;
constexpr Extended SixthTermCutSlope = 25;
constexpr Extended SixthTermCutEntropy = 18;
constexpr std::int32_t MaxNewtonSteps = 50;

Extended F(MHField field) { return MHCurrent[field]; }
Extended Coef(std::int32_t field) { return MHCurrent[field]; }

// A_i + B_i T + C_i e of term i (2..6).
Extended TermFunction(int i, Extended T, Extended e) {
  // The A, B and C of a term lie side by side from A2 on, so term 6 starts at A2 + 12.
  const int base = A2 + 3 * (i - 2);
  return Coef(base) + Coef(base + 1) * T + Coef(base + 2) * e;
}
Extended TermB(int i) { return Coef(A2 + 3 * (i - 2) + 1); }
Extended TermC(int i) { return Coef(A2 + 3 * (i - 2) + 2); }
Extended TermA(int i) { return Coef(A2 + 3 * (i - 2)); }

Extended ExpTerm(Extended T) { return GuardedExp(-F(ExpK) * T / MHCriticalTemperature()); }
// The clamp keeps v - b within 1E-5 to 1E12, so divisions by d and the logarithm in MHEntropy
// never meet zero or a negative distance.
Extended Distance(Extended v) { return MaxReal(1E-5L, MinReal(1E12L, v - F(CoVolumeB))); }

bool SixthTermOn(Extended v, Extended cut) {
  const Extended av = F(ExpAlpha) * v;
  return av != 0 && std::fabs(av) <= cut;
}

bool BadTemperature(Extended T) {
  if (T > 0) return false;
  ErrorState = ErrPropertyNotConverged;
  return true;
}

// The vapour-pressure forms by type.
bool IsLog10Form() { return MHCurrentType <= 8; }
bool IsReducedForm() { return MHCurrentType == 28; }

Extended LnForm(MHField first, Extended T) {
  const Extended t = 1 - T / MHCriticalTemperature();
  return GuardedExp(Coef(first) / T + Coef(first + 1) + Coef(first + 2) * T +
                    Coef(first + 3) * Power(1.5L, t) + Coef(first + 4) * T * T);
}

}  // namespace

Extended MHPressure(Extended v, Extended T) {
  const Extended d = Distance(v);
  const Extended e = ExpTerm(T);
  Extended P = F(GasConstR) * T / d;
  Extended dn = d;
  for (int i = 2; i <= 5; ++i) {
    dn *= d;
    P += TermFunction(i, T, e) / dn;
  }
  if (SixthTermOn(v, SixthTermCutPressure)) {
    const Extended E = GuardedExp(F(ExpAlpha) * v);
    P += TermFunction(6, T, e) / (E * (1 + F(ExpCPrime) * E));
  }
  return P;
}

Extended MHdPdv(Extended v, Extended T) {
  const Extended d = Distance(v);
  const Extended e = ExpTerm(T);
  Extended slope = -F(GasConstR) * T / (d * d);
  // One power higher than in MHPressure, because the slope of X / d^i is -i X / d^(i+1): term 2
  // divides by d cubed.
  Extended dn = d * d;
  for (int i = 2; i <= 5; ++i) {
    dn *= d;
    slope -= i * TermFunction(i, T, e) / dn;
  }
  if (SixthTermOn(v, SixthTermCutSlope)) {
    const Extended alpha = F(ExpAlpha);
    const Extended c = F(ExpCPrime);
    const Extended E = GuardedExp(alpha * v);
    const Extended denom = E + c * E * E;
    slope += TermFunction(6, T, e) * (-(alpha * E + 2 * alpha * c * E * E) / (denom * denom));
  }
  return slope;
}

Extended MHdPdT(Extended v, Extended T) {
  const Extended d = Distance(v);
  // This is minus the temperature derivative of e, which is why the C coefficients are subtracted
  // below.
  const Extended ePrime = ExpTerm(T) * F(ExpK) / MHCriticalTemperature();
  Extended slope = F(GasConstR) / d;
  Extended dn = d;
  for (int i = 2; i <= 5; ++i) {
    dn *= d;
    slope += (TermB(i) - TermC(i) * ePrime) / dn;
  }
  if (SixthTermOn(v, SixthTermCutPressure)) {
    const Extended E = GuardedExp(F(ExpAlpha) * v);
    slope += (TermB(6) - TermC(6) * ePrime) / (E * (1 + F(ExpCPrime) * E));
  }
  return slope;
}

Extended MHSatPressure(Extended T) {
  if (T <= 0 || T > 20000) {
    ErrorState = ErrPropertyNotConverged;
    return UnavailableProperty;
  }
  const Extended A = F(VapPresA), B = Coef(VapPresA + 1), C = Coef(VapPresA + 2),
                 D = Coef(VapPresA + 3), E = Coef(VapPresA + 4), Fv = Coef(VapPresA + 5);
  if (IsLog10Form()) {
    Extended L = A + B / T + C * Log10(T) + D * T;
    // Dropped once T reaches Fv, where the logarithm would have no real value.
    if (Fv - T > 0) L += E * ((Fv - T) / T) * Log10(Fv - T);
    return GuardedExp(Ln10 * L);
  }
  if (IsReducedForm()) {
    const Extended t = 1 - T / MHCriticalTemperature();
    return F(PCrit) *
           std::exp((A * t + B * Power(1.5L, t) + C * Power(2.5L, t) + D * IntPower(5, t)) /
                    (T / MHCriticalTemperature()));
  }
  return LnForm(VapPresA, T);
}

Extended MHDewPressure(Extended T) {
  if (T <= 0 || T > 10000) {
    ErrorState = ErrPropertyNotConverged;
    return UnavailableProperty;
  }
  return LnForm(DewPresA, T);
}

Extended MHSatTemperature(Extended P) {
  ErrorState = 0;
  const Extended tc = MHCriticalTemperature();
  // The search walks from 0.75 Tc in steps of 0.02 Tc towards the root: upwards 0.77, 0.79 and so
  // on to 0.99 Tc, then a last point just below Tc. T1 stays at the start, so the bracket spans
  // the whole walk.
  Extended T1 = 0.75L * tc;
  Extended r1 = P - MHSatPressure(T1);
  const int direction = r1 > 0 ? 1 : -1;
  Extended T2 = T1;
  Extended r2 = r1;
  for (;;) {
    T2 += direction * 0.02L * tc;
    const bool atCritical = T2 > tc;
    if (atCritical) T2 = tc - 0.01L;
    r2 = P - MHSatPressure(T2);
    if (T2 < 0 || std::signbit(r1) != std::signbit(r2)) break;
    // P at or above Pc: no sign change below Tc, where the curve ends.
    if (atCritical) {
      ErrorState = ErrPropertyNotConverged;
      return T2;
    }
  }
  Extended T = T1;
  int steps = 0;
  while (steps <= MaxNewtonSteps) {
    ++steps;
    // False position: the chord between the two ends gives the next T, which replaces the end
    // whose residual has the same sign, so the root stays between T1 and T2.
    T = T1 - r1 * (T2 - T1) / (r2 - r1);
    const Extended r = P - MHSatPressure(T);
    if (std::fabs(r) < 0.1L) break;
    if (std::signbit(r) == std::signbit(r1)) {
      T1 = T;
      r1 = r;
    } else {
      T2 = T;
      r2 = r;
    }
  }
  if (steps > MaxNewtonSteps) ErrorState = ErrPropertyNotConverged;
  return T;
}

Extended MHLiquidDensity(Extended T) {
  // At and above Tc the floor fixes t at 1E-6, so t13 is 0.01 and the density stays constant
  // instead of needing roots of a negative number.
  const Extended t = MaxReal(1E-6L, 1 - T / MHCriticalTemperature());
  const Extended t13 = Power(0.3333333333333333334L, t);
  const Extended t23 = t13 * t13;
  return F(LiqDensA) + Coef(LiqDensA + 1) * t13 + Coef(LiqDensA + 2) * t23 +
         Coef(LiqDensA + 3) * t + Coef(LiqDensA + 4) * t23 * t23 +
         Coef(LiqDensA + 5) * SafeSqrt(t) + Coef(LiqDensA + 6) * t * t;
}

namespace {

// Newton iteration on the vapour root from the start compressibility z0;
// steps tells how many it used.
Extended VolumeNewton(Extended P, Extended T, Extended z0, int& steps) {
  if (P <= 0) P = 1;
  const Extended R = F(GasConstR);
  Extended v = R * T * z0 / P;
  const Extended zc = F(PCrit) * F(VCrit) / (R * MHCriticalTemperature());
  const Extended tol = P > 1 ? 2E-5L * P : 1E-5L * v;
  const Extended vStart = v;
  Extended err = 0;
  steps = 0;
  do {
    PollUserInterrupt();
    const Extended r = MHPressure(v, T) - P;
    ++steps;
    const Extended D = MHdPdv(v, T);
    Extended step = r / D;
    Extended next = v - step;
    while (next < 1E-6L && v > 0 && step > 1E-10L) {
      step /= 2;
      next = v - step;
    }
    const Extended Z = P * next / (R * T);
    // Keeps the iteration off the liquid root: with zc = 0.27, a Z below 0.243 puts v back to the
    // volume at Z = 0.27.
    if (Z < 0.9L * zc) next = zc * R * T / P;
    err = std::fabs(r);
    v = next;
    // A root where pressure rises with volume is the unphysical middle one and is rejected, as is
    // a Z below 0.05. The search resumes from 0.9 of the starting volume, with err reset so that
    // the old residual does not end the loop.
    if ((err < tol && D > 0) || Z < 0.05L) {
      v = 0.9L * vStart;
      err = 1;
    }
  } while (!(err < tol || steps > MaxNewtonSteps || InterruptRequested));
  return v;
}

}  // namespace

Extended MHVolume(Extended P, Extended T) {
  const Extended vf = 1 / MHLiquidDensity(T);
  // A compressed liquid gets the saturated-liquid volume of T, whatever P is. The margin of 1E-5
  // psia sends a state on the saturation curve itself to the vapour root.
  if (P - MHSatPressure(T) > 1E-5L && T < MHCriticalTemperature()) return vf;
  return MHVapourVolume(P, T);
}

Extended MHVapourVolume(Extended P, Extended T) {
  int steps = 0;
  Extended v = VolumeNewton(P, T, 1.0L, steps);
  // A count above MaxNewtonSteps is the sign of failure, and only then is the denser start at 0.4
  // tried.
  if (ErrorState > 0 || steps <= MaxNewtonSteps) return v;
  v = VolumeNewton(P, T, 0.4L, steps);
  if (steps <= MaxNewtonSteps) return v;
  if (P <= 0) P = 1;
  // Last resort: the critical volume scaled as for an ideal gas. Within 5 percent of Tc it is
  // returned without an error, for example from 665 to 735 R when Tc is 700 R.
  v = (F(PCrit) / P) * F(VCrit) * (T / MHCriticalTemperature());
  if (std::fabs(T / MHCriticalTemperature() - 1) > 0.05L) ErrorState = ErrPropertyNotConverged;
  return v;
}

namespace {

// (1/E - L) of the sixth term's h and s, with L = c' ln(1 + 1/(c' E)); 0 when
// the term is off.
Extended SixthTermShape(Extended v, Extended cut) {
  if (!SixthTermOn(v, cut) || F(ExpCPrime) == 0) return 0;
  const Extended c = F(ExpCPrime);
  const Extended E = GuardedExp(F(ExpAlpha) * v);
  // Divided by alpha, this is the integral of the sixth term's 1 / (E (1 + c' E)) from v to
  // infinity.
  return 1 / E - c * SafeLn(1 + 1 / (c * E));
}

// sum of X_i / ((i - 1) d^(i-1)) over the terms 2..5, X_i given by coefficient.
template <class Coefficient>
Extended TermSeries(Extended d, Coefficient X) {
  Extended sum = 0;
  Extended dn = 1;
  for (int i = 2; i <= 5; ++i) {
    dn *= d;
    sum += X(i) / ((i - 1) * dn);
  }
  return sum;
}

}  // namespace

Extended MHEnthalpy(Extended T, Extended v, Extended P) {
  if (BadTemperature(T)) return UnavailableProperty;
  const Extended d = Distance(v);
  const Extended e = ExpTerm(T);
  const Extended alpha = F(ExpAlpha);
  const Extended shape = SixthTermShape(v, SixthTermCutPressure);
  const Extended h6A = shape == 0 ? 0 : TermA(6) / alpha * shape;
  const Extended h6C = shape == 0 ? 0 : TermC(6) / alpha * shape;
  const Extended kT = F(ExpK) * T / MHCriticalTemperature();
  // The cv polynomial is integrated over T, its f / T^2 part giving -f / T, then P v and the
  // volume terms are added. The B coefficients are absent because they cancel in T dP/dT - P. P
  // must belong to the same T and v.
  return F(Cv0A) * T + F(Cv0B) * T * T / 2 + F(Cv0C) * T * T * T / 3 + F(Cv0D) * T * T * T * T / 4 -
         F(Cv0F) / T + MHJ * P * v + MHJ * (TermSeries(d, TermA) + h6A) +
         e * MHJ * (1 + kT) * (TermSeries(d, TermC) + h6C) + F(EnthalpyConstX);
}

Extended MHEntropy(Extended v, Extended T) {
  if (BadTemperature(T)) return UnavailableProperty;
  const Extended d = Distance(v);
  const Extended e = ExpTerm(T);
  const Extended alpha = F(ExpAlpha);
  const Extended shape = SixthTermShape(v, SixthTermCutEntropy);
  const Extended s6B = shape == 0 ? 0 : TermB(6) / alpha * shape;
  const Extended s6C = shape == 0 ? 0 : TermC(6) / alpha * shape;
  // Here cv / T is integrated, so the f part becomes -f / (2 T^2). The volume terms come from
  // dP/dT, which holds no A coefficients.
  return F(Cv0A) * SafeLn(T) + F(Cv0B) * T + F(Cv0C) * T * T / 2 + F(Cv0D) * T * T * T / 3 -
         F(Cv0F) / (2 * T * T) + F(GasConstR) * MHJ * SafeLn(d) -
         MHJ * (TermSeries(d, TermB) + s6B) +
         e * MHJ * (F(ExpK) / MHCriticalTemperature()) * (TermSeries(d, TermC) + s6C) +
         F(EntropyConstY);
}

namespace {

// d ln(P)/dT of the vapour-pressure form of the current type.
Extended DLnPdT(Extended T) {
  const Extended A = F(VapPresA), B = Coef(VapPresA + 1), C = Coef(VapPresA + 2),
                 D = Coef(VapPresA + 3), E = Coef(VapPresA + 4), Fv = Coef(VapPresA + 5);
  const Extended tc = MHCriticalTemperature();
  if (IsLog10Form()) {
    const Extended flog = Fv - T > 0 ? Fv * Log10(Fv - T) : 0;
    // The E term of the logarithmic form enters twice, through flog and as the -E / T that its
    // inner logarithm leaves.
    return -Ln10 * (E * flog + B) / (T * T) + (C - E) / T + Ln10 * D;
  }
  if (IsReducedForm()) {
    const Extended t = 1 - T / tc;
    return (tc / T) * (-(A + 1.5L * B * Power(0.5L, t) + 2.5L * C * Power(1.5L, t) +
                         5 * D * IntPower(4, t)) /
                       tc) -
           tc * (A * t + B * Power(1.5L, t) + C * Power(2.5L, t) + D * IntPower(5, t)) / (T * T);
  }
  Extended t = 1 - T / tc;
  if (t <= 0) t = 1E-6L;
  return -A / (T * T) + C - 1.5L * D * std::sqrt(t) / tc + 2 * E * T;
}

}  // namespace

Extended MHLatentHeat(Extended P, Extended vf, Extended vg, Extended T) {
  const Extended tc = MHCriticalTemperature();
  // Blends use a fitted polynomial in the cube root of 1 - T / Tc, except within 1 R of Tc, where
  // they join the other fluids below.
  if (std::nearbyint(F(BlendFlag)) > 0.001L && std::fabs(T - tc) > 1) {
    const Extended y = Power(1.0L / 3, 1 - T / tc) - F(LatentShift);
    Extended hfg = 0;
    for (int i = 4; i >= 0; --i) hfg = hfg * y + Coef(LatentC0 + i);
    return hfg < 0 ? 0 : hfg;
  }
  // Clapeyron's relation: P times d ln(P)/dT is the slope dP/dT, and the result goes to 0 as vg
  // and vf meet.
  return P * DLnPdT(T) * T * MHJ * (vg - vf);
}

}  // namespace zol
