"""A fundamental equation of state in the reduced Helmholtz energy, evaluated
in 40-digit arithmetic (mpmath) for the reference scripts of the tests.

  alpha(tau, delta) = alpha0(tau, delta) + alphar(tau, delta),
  tau = Tr/T, delta = rho/rhor.

The residual part is a list of terms read from the published coefficient
tables (data/iapws95, data/helmholtz); the ideal-gas part is a function the
caller gives.  Derivatives are taken numerically at 40 digits (mpmath.diff),
so nothing here repeats the term-by-term derivatives of the C++ engine.
Phase equilibrium is solved from equal pressures and Gibbs energies.
"""
from mpmath import diff, exp, findroot, log, mp, mpf, sqrt

mp.dps = 40


def residual_term(kind, p):
    """The function (tau, delta) -> value of one residual term."""
    n = mpf(p["n"])
    if kind == "polynomial":
        d, t = mpf(p["d"]), mpf(p["t"])
        return lambda tau, delta: n * delta**d * tau**t
    if kind == "exponential":
        d, t, c = mpf(p["d"]), mpf(p["t"]), mpf(p["l"])
        return lambda tau, delta: n * delta**d * tau**t * exp(-delta**c)
    if kind == "gaussian":
        d, t = mpf(p["d"]), mpf(p["t"])
        eta, eps, beta, gamma = (mpf(p[k]) for k in ("eta", "epsilon", "beta", "gamma"))
        return lambda tau, delta: (n * delta**d * tau**t *
                                   exp(-eta * (delta - eps)**2 - beta * (tau - gamma)**2))
    if kind == "non_analytic":
        a, b, beta, A, B, C, D = (mpf(p[k]) for k in ("a", "b", "beta", "A", "B", "C", "D"))

        def term(tau, delta):
            dd = (delta - 1)**2
            theta = (1 - tau) + A * dd**(1 / (2 * beta))
            Delta = theta**2 + B * dd**a
            return n * Delta**b * delta * exp(-C * dd - D * (tau - 1)**2)
        return term
    raise ValueError("unknown term kind " + kind)


class Equation:
    """Tr [K], rhor [kg/m3], R [kJ/kg-K]; alpha0(tau, delta); terms."""

    def __init__(self, Tr, rhor, R, alpha0, terms):
        self.Tr, self.rhor, self.R = mpf(Tr), mpf(rhor), mpf(R)
        self.alpha0 = alpha0
        self.terms = terms

    def alphar(self, tau, delta):
        return sum(term(tau, delta) for term in self.terms)

    def alpha(self, tau, delta):
        return self.alpha0(tau, delta) + self.alphar(tau, delta)

    def reduced(self, T, rho):
        return self.Tr / mpf(T), mpf(rho) / self.rhor

    def pressure(self, T, rho):
        tau, delta = self.reduced(T, rho)
        return mpf(rho) * self.R * mpf(T) * (1 + delta * diff(lambda d: self.alphar(tau, d), delta))

    def state(self, T, rho):
        """Every property at T [K] and rho [kg/m3], in kPa, kJ and kg."""
        T, rho = mpf(T), mpf(rho)
        tau, delta = self.reduced(T, rho)
        a = self.alpha
        ar = self.alphar
        ad = diff(lambda d: ar(tau, d), delta)
        add = diff(lambda d: ar(tau, d), delta, 2)
        at = diff(lambda t: a(t, delta), tau)
        att = diff(lambda t: a(t, delta), tau, 2)
        adt = diff(lambda t: diff(lambda d: ar(t, d), delta), tau)
        RT = self.R * T
        p = rho * RT * (1 + delta * ad)
        u = RT * tau * at
        h = u + p / rho
        s = self.R * (tau * at - a(tau, delta))
        cv = -self.R * tau**2 * att
        dpdrho = RT * (1 + 2 * delta * ad + delta**2 * add)
        dpdT = rho * self.R * (1 + delta * ad - delta * tau * adt)
        cp = cv + T * dpdT**2 / (rho**2 * dpdrho)
        return {"T": T, "rho": rho, "v": 1 / rho, "P": p, "u": u, "h": h, "s": s,
                "g": h - T * s, "cv": cv, "cp": cp, "w": sqrt(1000 * cp / cv * dpdrho),
                "Z": p / (rho * RT), "dpdrho": dpdrho, "dpdT": dpdT}

    def density(self, T, P, guess):
        """The density at T and P nearest the guess, by Newton's method."""
        T, P = mpf(T), mpf(P)
        return findroot(lambda r: self.pressure(T, r) - P, mpf(guess))

    def saturation(self, T, rhoL, rhoV):
        """(P, rho', rho'') of the two phases in equilibrium at T, from guesses."""
        T = mpf(T)

        def gibbs(rho):
            tau, delta = self.reduced(T, rho)
            return self.R * T * (1 + self.alpha(tau, delta) + delta * diff(lambda d: self.alphar(tau, d), delta))

        rl, rv = findroot(lambda l, v: (self.pressure(T, l) - self.pressure(T, v), gibbs(l) - gibbs(v)),
                          (mpf(rhoL), mpf(rhoV)))
        return self.pressure(T, rl), rl, rv

    def solve_T(self, rho_of_T, prop, target, guess):
        """The temperature at which state(T, rho_of_T(T))[prop] is target."""
        return findroot(lambda T: self.state(T, rho_of_T(T))[prop] - mpf(target), mpf(guess))

