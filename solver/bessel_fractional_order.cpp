// The Bessel functions J, Y, I and K of any order nu >= 0 at x > 0.
//
// A continued fraction gives the ratio f = F'/F at order nu (F = J or I);
// recurring down from there reaches an order mu, |mu| <= 1/2 (for J from
// x = 2 on, near x - 1/2 or nu itself), with F known up to a factor.  At mu the
// second function (Y or K) comes from Temme's series below x = 2 and from
// Steed's second continued fraction from there on; the Wronskian then fixes
// the factor of F, and the second function recurs up to nu.
// (N. M. Temme, J. Comput. Phys. 19 (1975) 324 and 21 (1976) 343;
// A. R. Barnett, D. H. Feng, J. W. Steed and L. J. B. Goldberg, Comput.
// Phys. Commun. 8 (1974) 377; I. J. Thompson and A. R. Barnett, J. Comput.
// Phys. 64 (1986) 490.)
#include <cmath>
#include <complex>
#include <limits>

#include "core/error_state.h"
#include "core/function_table.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "solver/higher_function_tables.h"
#include "solver/higher_functions.h"

namespace zol {

namespace {

using Complex = std::complex<Extended>;

constexpr Extended Accuracy = 1E-16L;  // relative size of the last term or step
constexpr Extended Tiny = 1E-30L;      // stands in for a zero denominator
constexpr int MaxIterations = 10000;   // for each continued fraction and series
// The most orders a recurrence steps, well within its int counter.  Far
// fewer already take its values beyond the numbers, where it stops.
constexpr Extended MaxSteps = 1E9L;
constexpr Extended SeriesLimit = 2;  // Temme's series below, Steed's fraction from here
constexpr Extended Pi = EquationPi;
// ln of the largest number (11356.52...): beyond it e^x no longer fits.
constexpr Extended LogOfLargest = 11356.5L;

// Terms of Temme's series that need Gamma near 1 and the limits of
// x / sin x and sinh x / x at 0.
Extended XOverSin(Extended x) { return std::fabs(x) < Accuracy ? 1 : x / std::sin(x); }
Extended SinhOverX(Extended x) { return std::fabs(x) < Accuracy ? 1 : std::sinh(x) / x; }
Extended SinOverX(Extended x) { return std::fabs(x) < Accuracy ? 1 : std::sin(x) / x; }

// The ratio F'_nu / F_nu = nu/x + s/(2(nu+1)/x + s/(2(nu+2)/x + ...)) by the
// modified Lentz method, s = -1 for J and +1 for I.  Sign is the sign of
// F_nu relative to the far tail: one flip per negative denominator.
struct LeadingRatio {
  Extended Ratio = 0;
  int Sign = 1;
  bool Converged = false;
};

LeadingRatio FirstFraction(Extended nu, Extended x, Extended s) {
  LeadingRatio r;
  r.Ratio = std::fmax(nu / x, Tiny);
  Extended numerator = r.Ratio, denominator = 0;
  for (int k = 1; k <= MaxIterations; ++k) {
    const Extended b = 2 * (nu + k) / x;
    denominator = b + s * denominator;
    if (std::fabs(denominator) < Tiny) denominator = Tiny;
    numerator = b + s / numerator;
    if (std::fabs(numerator) < Tiny) numerator = Tiny;
    denominator = 1 / denominator;
    const Extended step = numerator * denominator;
    r.Ratio *= step;
    if (denominator < 0) r.Sign = -r.Sign;
    if (std::fabs(step - 1) < Accuracy) {
      r.Converged = true;
      break;
    }
  }
  return r;
}

// F and F' at the orders mu + n down to mu, from F_(mu+n) = value and
// F'_(mu+n) = slope; s = -1 for J, +1 for I:
//   F_(v-1) = (v/x) F_v + F'_v,   F'_(v-1) = ((v-1)/x) F_(v-1) + s F_v.
// Both recurrences stop once their value has overflowed: the fault is
// raised, and the remaining steps of a large order would only take time.
struct Pair {
  Extended Value;
  Extended Slope;
};

Pair RecurDown(Pair top, Extended mu, int n, Extended x, Extended s) {
  for (int k = n; k >= 1 && std::isfinite(top.Value); --k) {
    const Extended v = mu + k;
    const Extended lower = v / x * top.Value + top.Slope;
    top = {lower, (v - 1) / x * lower + s * top.Value};
  }
  return top;
}

// Second functions G_mu and G_(mu+1) (Y or K) up n orders: each
// G_(v+1) = (2v/x) G_v + s G_(v-1), s = -1 for Y, +1 for K.  Returns G_(mu+n)
// and its derivative (v/x) G_v - G_(v+1).
Pair RecurUp(Extended g, Extended gNext, Extended mu, int n, Extended x, Extended s) {
  for (int k = 1; k <= n && std::isfinite(g); ++k) {
    const Extended higher = 2 * (mu + k) / x * gNext + s * g;
    g = gNext;
    gNext = higher;
  }
  return {g, (mu + n) / x * g - gNext};
}

struct SecondPair {
  Extended G = 0;      // Y_mu or K_mu
  Extended GNext = 0;  // Y_(mu+1) or K_(mu+1)
  bool Converged = false;
};

// Temme's series for Y_mu and Y_(mu+1) (sign -1, with c_k = (-x^2/4)^k/k!)
// or K_mu and K_(mu+1) (sign +1, c_k = (x^2/4)^k/k!), |mu| <= 1/2:
//   f_k = (k f_(k-1) + p_(k-1) + q_(k-1)) / (k^2 - mu^2),
//   p_k = p_(k-1) / (k - mu),  q_k = q_(k-1) / (k + mu),
//   G_mu = sign * sum c_k g_k,  G_(mu+1) = sign * (2/x) sum c_k (p_k - k g_k),
// where g_k = f_k + (2/mu) sin^2(mu pi/2) q_k for Y and g_k = f_k for K.
SecondPair TemmeSeries(Extended mu, Extended x, Extended sign, const BesselGammaValues& gamma) {
  const Extended logTwoOverX = std::log(2 / x);
  const Extended sigma = mu * logTwoOverX;
  const Extended powerTwoOverX = std::exp(sigma);  // (2/x)^mu
  // Y carries 2/pi where K carries 1 (f) and 1/pi where K carries 1/2 (p, q).
  const bool forY = sign < 0;
  const Extended fScale = forY ? 2 / Pi : 1;
  const Extended pqScale = forY ? 1 / Pi : 0.5L;
  Extended f = fScale * XOverSin(Pi * mu) *
               (gamma.Gamma1 * std::cosh(sigma) + gamma.Gamma2 * SinhOverX(sigma) * logTwoOverX);
  Extended p = pqScale * powerTwoOverX / gamma.ReciprocalGammaPlus;
  Extended q = pqScale / (powerTwoOverX * gamma.ReciprocalGammaMinus);
  const Extended halfMuPi = Pi * mu / 2;
  const Extended qWeight = forY ? Pi * halfMuPi * SinOverX(halfMuPi) * SinOverX(halfMuPi) : 0;
  const Extended cStep = sign * x * x / 4;

  SecondPair r;
  Extended c = 1;
  Extended sum = f + qWeight * q;
  Extended sumNext = p;
  for (int k = 1; k <= MaxIterations; ++k) {
    f = (k * f + p + q) / (k * k - mu * mu);
    c *= cStep / k;
    p /= k - mu;
    q /= k + mu;
    const Extended term = c * (f + qWeight * q);
    sum += term;
    sumNext += c * p - k * term;
    // K's sum is held to the relative accuracy; Y_mu has a zero below x = 2,
    // where only an absolute test ends the sum.
    const Extended size = forY ? 1 + std::fabs(sum) : std::fabs(sum);
    if (std::fabs(term) < size * Accuracy) {
      r.Converged = true;
      break;
    }
  }
  r.G = sign * sum;
  r.GNext = sign * sumNext * 2 / x;
  return r;
}

// Steed's second fraction for J and Y at x >= 2:
//   p + iq = (J' + iY') / (J + iY)
//          = -1/(2x) + i + (i/x) a_1/(b_1 + a_2/(b_2 + ...)),
//   a_k = (k - 1/2)^2 - mu^2,  b_k = 2(x + ik),
// by the modified Lentz method in complex numbers.
bool SecondFractionJY(Extended mu, Extended x, Complex& pq) {
  Complex fraction = Tiny, numerator = fraction, denominator = 0;
  for (int k = 1; k <= MaxIterations; ++k) {
    const Extended a = (k - 0.5L) * (k - 0.5L) - mu * mu;
    const Complex b(2 * x, 2 * k);
    denominator = b + a * denominator;
    if (std::abs(denominator) < Tiny) denominator = Tiny;
    numerator = b + a / numerator;
    if (std::abs(numerator) < Tiny) numerator = Tiny;
    denominator = Extended{1} / denominator;
    const Complex step = numerator * denominator;
    fraction *= step;
    if (std::abs(step - Extended{1}) < Accuracy) {
      pq = Complex(-1 / (2 * x), 1) + Complex(0, 1 / x) * fraction;
      return true;
    }
  }
  return false;
}

// Steed's second fraction for K at x >= 2.  With z_n the solution of
//   z_(n-1) = b_n z_n + a_(n+1) z_(n+1),  b_n = 2(n + x),  a_n = mu^2 - (n - 1/2)^2,
// that tends to 0:
//   K_mu = sqrt(pi/(2x)) e^-x / S,  S = 1 + sum over n >= 1 of C_n z_n / z_0,
//   C_0 = 1,  C_n = -a_n C_(n-1) / n,
//   K_(mu+1) = K_mu (mu + x + 1/2 + a_1 h) / x,  h = z_1 / z_0.
// h = 1/(b_1 + a_2/(b_2 + ...)) is summed by Steed's method, h = sum of dh_n;
// with q_n the solution of the recurrence from q_0 = 0, q_1 = 1, the sum is
// S = 1 + sum of dh_n Q_n, Q_n = C_1 q_1 + ... + C_n q_n.
// The result is K e^scale: scale 0 gives K itself.
SecondPair SecondFractionK(Extended mu, Extended x, Extended scale) {
  const Extended a1 = mu * mu - 0.25L;
  Extended b = 2 * (1 + x);
  Extended d = 1 / b;
  Extended dh = d, h = d;
  Extended qBefore = 0, q = 1;
  Extended c = -a1;
  Extended weights = c * q;  // Q_n
  Extended sum = 1 + weights * dh;
  SecondPair r;
  for (int n = 2; n <= MaxIterations; ++n) {
    const Extended a = mu * mu - (n - 0.5L) * (n - 0.5L);
    c = -a * c / n;
    const Extended qNext = (qBefore - b * q) / a;
    qBefore = q;
    q = qNext;
    weights += c * q;
    b = 2 * (n + x);
    d = 1 / (b + a * d);
    dh *= b * d - 1;
    h += dh;
    const Extended sumStep = weights * dh;
    sum += sumStep;
    if (std::fabs(sumStep) < Accuracy * std::fabs(sum)) {
      r.Converged = true;
      break;
    }
  }
  r.G = std::sqrt(Pi / (2 * x)) * std::exp(scale - x) / sum;
  r.GNext = r.G * (mu + x + 0.5L + a1 * h) / x;
  return r;
}

// value e^exponent, infinite where that lies beyond the largest number.  The
// factor goes in two halves, so that it does not leave the range of numbers
// before the product does.
Extended TimesExp(Extended value, Extended exponent) {
  if (exponent == 0) return value;
  if (exponent > 0 && value != 0 && std::log(std::fabs(value)) + exponent > LogOfLargest) {
    return std::copysign(std::numeric_limits<Extended>::infinity(), value);
  }
  const Extended half = std::exp(exponent / 2);
  return value * half * half;
}

bool Fail(Extended nu, Extended x) {
  ReportBesselArguments(nu, x);
  return false;
}

}  // namespace

void ReportBesselArguments(Extended nu, Extended x) {
  if (!SetErrorIfNone(ErrFunctionArguments)) return;
  SetErrorArg(1, "Bessel");
  SetErrorArg(2, ValueToText(DecForm{}, nu) + ", " + ValueToText(DecForm{}, x));
}

std::optional<Extended> ChebyshevSum(Extended a, Extended b, std::span<const Extended> c, int m,
                                     Extended y) {
  if ((y - a) * (y - b) > 0) return std::nullopt;
  // Clenshaw's recurrence: d_j = 2t d_(j+1) - d_(j+2) + c_j.
  const Extended t = (2 * y - a - b) / (b - a);
  Extended d = 0, dAfter = 0;
  for (int j = m - 1; j >= 1; --j) {
    const Extended next = 2 * t * d - dAfter + c[j];
    dAfter = d;
    d = next;
  }
  return t * d - dAfter + c[0] / 2;
}

std::optional<BesselGammaValues> BesselGammaTerms(Extended x) {
  const Extended y = 8 * x * x - 1;
  const std::optional<Extended> gamma1 = ChebyshevSum(-1, 1, ChebyshevGamma1, 7, y);
  const std::optional<Extended> gamma2 = ChebyshevSum(-1, 1, ChebyshevGamma2, 8, y);
  if (!gamma1 || !gamma2) return std::nullopt;
  return BesselGammaValues{*gamma1, *gamma2, *gamma2 - x * *gamma1, *gamma2 + x * *gamma1};
}

bool BesselJY(Extended nu, Extended x, BesselJYValues& values) {
  if (!(x > 0 && nu >= 0)) return Fail(nu, x);
  // Recurring down ends near order 0 for small x, near x - 1/2 otherwise.
  const Extended steps = std::trunc(x < SeriesLimit ? nu + 0.5L : std::fmax(0, nu - x + 1.5L));
  if (!(steps <= MaxSteps)) return Fail(nu, x);
  const int down = static_cast<int>(steps);
  const Extended mu = nu - down;
  const LeadingRatio ratio = FirstFraction(nu, x, -1);
  if (!ratio.Converged) return Fail(nu, x);
  const Pair top{ratio.Sign * Tiny, ratio.Sign * Tiny * ratio.Ratio};
  const Pair bottom = RecurDown(top, mu, down, x, -1);
  const Extended f = bottom.Slope / bottom.Value;  // J'_mu / J_mu
  const Extended wronskian = 2 / (Pi * x);         // J Y' - J' Y

  Extended jMu, yMu, yNext;
  if (x < SeriesLimit) {
    const std::optional<BesselGammaValues> gamma = BesselGammaTerms(mu);
    if (!gamma) return Fail(nu, x);
    const SecondPair y = TemmeSeries(mu, x, -1, *gamma);
    if (!y.Converged) return Fail(nu, x);
    yMu = y.G;
    yNext = y.GNext;
    const Extended yPrime = mu / x * yMu - yNext;
    jMu = wronskian / (yPrime - f * yMu);
  } else {
    Complex pq;
    if (!SecondFractionJY(mu, x, pq)) return Fail(nu, x);
    const Extended p = pq.real(), q = pq.imag();
    // J' = pJ - qY and Y' = qJ + pY, so Y = gamma J and W = q J^2 (1 + gamma^2).
    const Extended gamma = (p - f) / q;
    jMu = std::copysign(std::sqrt(wronskian / (q * (1 + gamma * gamma))), bottom.Value);
    yMu = gamma * jMu;
    yNext = mu / x * yMu - (q * jMu + p * yMu);
  }
  const Extended scale = jMu / bottom.Value;
  const Pair y = RecurUp(yMu, yNext, mu, down, x, -1);
  values = {top.Value * scale, y.Value, top.Slope * scale, y.Slope};
  return true;
}

bool BesselIK(Extended nu, Extended x, BesselIKValues& values) {
  if (!(x > 0 && nu >= 0)) return Fail(nu, x);
  const Extended steps = std::trunc(nu + 0.5L);
  if (!(steps <= MaxSteps)) return Fail(nu, x);
  const int down = static_cast<int>(steps);
  const Extended mu = nu - down;
  const LeadingRatio ratio = FirstFraction(nu, x, 1);
  if (!ratio.Converged) return Fail(nu, x);
  const Pair top{Tiny, Tiny * ratio.Ratio};
  const Pair bottom = RecurDown(top, mu, down, x, 1);
  const Extended f = bottom.Slope / bottom.Value;  // I'_mu / I_mu

  // Where e^x no longer fits, e^-x lies below the numbers too: K then
  // carries the factor e^x and I the factor e^-x until the end, so that K
  // comes out 0 only where it lies below every number, and I infinite only
  // where it lies beyond every number.
  const Extended scale = x > LogOfLargest ? x : 0;
  SecondPair k;
  if (x < SeriesLimit) {
    const std::optional<BesselGammaValues> gamma = BesselGammaTerms(mu);
    if (!gamma) return Fail(nu, x);
    k = TemmeSeries(mu, x, 1, *gamma);
  } else {
    k = SecondFractionK(mu, x, scale);
  }
  if (!k.Converged) return Fail(nu, x);
  const Pair kNu = RecurUp(k.G, k.GNext, mu, down, x, 1);
  // The Wronskian I K' - I' K = -1/x fixes I_mu.
  const Extended kPrime = mu / x * k.G - k.GNext;
  const Extended iMu = 1 / (x * (f * k.G - kPrime));
  values = {TimesExp(iMu * (top.Value / bottom.Value), scale), TimesExp(kNu.Value, -scale),
            TimesExp(iMu * (top.Slope / bottom.Value), scale), TimesExp(kNu.Slope, -scale)};
  return true;
}

}  // namespace zol
