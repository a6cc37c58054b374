#!/usr/bin/env python3
"""Reference values of the real-fluid corpus cases, computed apart from the C++.

  real_fluids_reference.py

Each fluid's equation of state in 40 digits (tools/helmholtz_equation.py):
the residual part from data/helmholtz/FLUID.json at the reducing state of
its equation, the molar mass, gas constant and ideal-gas part from the
"constants" and "ideal" rows of data/helmholtz/real_fluids*.csv, the
ideal-gas part at the critical temperature and density of that row (its
coefficients go with them; where they differ from the equation's reducing
state, as CO2's 304.128 K from 304.1282 K, this shifts h and s by nearly a
constant).  Saturated states come from the phase
equilibrium of the equation.  Prints one "name=value" line per value.
"""
import csv
import json
import os

from mpmath import exp, log, mpf, nstr

from helmholtz_equation import Equation, residual_term

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "helmholtz")


def csv_rows():
    rows = {}
    for name in sorted(os.listdir(DATA)):
        if name.startswith("real_fluids") and name.endswith(".csv") and "fits" not in name:
            for row in csv.reader(line for line in open(os.path.join(DATA, name)) if not line.startswith("#")):
                if len(row) > 2:
                    rows[(row[0], row[1])] = row[2:]
    return rows


ROWS = csv_rows()


def extra_term(kind, p):
    """The residual terms of the forms only some fluids use (the JSON's formulas)."""
    n, d = mpf(p["n"]), mpf(p.get("d", 0))
    t = mpf(p.get("t", 0))
    if kind == "F":
        l = mpf(p["l"])
        return lambda tau, delta: n * delta**d * tau**t * exp(-l * (mpf("1.0383171848") * delta)**2)
    if kind == "H":
        phi, D, beta, gamma = (mpf(p[k]) for k in ("phi", "D", "beta", "gamma"))
        return lambda tau, delta: n * delta**d * tau**t * exp(phi * (delta - D)**2 + beta * (tau - gamma)**2)
    if kind == "Y":
        l = mpf(p["l"])
        return lambda tau, delta: n * delta**d * tau**t * exp(-(mpf("1.00863030999") * delta)**l)
    if kind == "W":
        a, g, k, m = (mpf(p[x]) for x in ("a", "g", "k", "m"))
        return lambda tau, delta: n * delta**d * exp(a * mpf("0.998480657603") * tau - g -
                                                     (k * mpf("1.00863030999") * delta)**m)
    if kind == "Z":
        return lambda tau, delta: n * tau**t * (exp(-delta**2) - 1)
    if kind == "exp_delta_tau":
        l, m = mpf(p["l"]), mpf(p["m"])
        return lambda tau, delta: (n * delta**d * tau**t * exp((-delta**l if l else 0) - (tau**m if m else 0)))
    if kind == "Q":
        gamma = mpf(p["gamma"])
        return lambda tau, delta: n * delta**d * tau**t * exp(-gamma * delta**2)
    return residual_term(kind, p)


def ideal_part(name):
    """alpha0 of the "ideal" row: ln delta + a1 + a2 tau + c ln tau + sum b tau^e
    + sum v ln(1 - exp(-theta tau)) + sum v ln(2/3 + exp(theta tau))."""
    values = [mpf(x) for x in ROWS[("ideal", name)]]
    a1, a2, c = values[:3]
    rest = values[3:]
    groups = []
    for _ in range(3):
        count = int(rest[0])
        groups.append([(rest[1 + 2 * i], rest[2 + 2 * i]) for i in range(count)])
        rest = rest[1 + 2 * count:]
    powers, planck, log_exp = groups

    def alpha0(tau, delta):
        return (log(delta) + a1 + a2 * tau + c * log(tau) + sum(b * tau**e for b, e in powers) +
                sum(v * log(1 - exp(-th * tau)) for v, th in planck) +
                sum(v * log(mpf(2) / 3 + exp(th * tau)) for v, th in log_exp))
    return alpha0


def fluid(name, with_ideal=True):
    """The residual part at its equation's reducing state (the JSON's), the
    ideal-gas part at the critical temperature and density of the constants
    row, which its coefficients go with; R and M from the constants row."""
    c = ROWS[("constants", name)]
    M, Rmolar, Tc = mpf(c[1]), mpf(c[2]), mpf(c[3])
    density, form = mpf(c[5]), int(c[6])
    rhoc = {1: density, 2: density * M, 3: M / density, 4: 1 / density}[form]
    equation = json.load(open(os.path.join(DATA, name + ".json")))
    Tr, rhor = mpf(equation["reducing_state"]["T_K"]), mpf(equation["reducing_state"]["rho_kg_per_m3"])
    terms = []
    for g in equation["residual_part"]["groups"]:
        keys = [k for k in g if k not in ("kind", "formula", "count")]
        for i in range(g["count"]):
            terms.append(extra_term(g["kind"], {k: (g[k][i] if isinstance(g[k], list) else g[k]) for k in keys}))
    ideal = ideal_part(name) if with_ideal else (lambda tau, delta: log(delta))
    return Equation(Tr, rhor, Rmolar / M, lambda tau, delta: ideal(tau * Tc / Tr, delta * rhor / rhoc), terms)


def hydrocarbon(name):
    """Propane, n-Butane and Isobutane: the 19-term equations of Miyamoto and
    Watanabe (2000, 2001), their coefficients n from the residual_n row and
    the exponents of the publication; no ideal-gas part (saturation only)."""
    c = ROWS[("constants", name)]
    M, Rmolar, Tc, rhoc = mpf(c[1]), mpf(c[2]), mpf(c[3]), mpf(c[5])
    t = [-0.25, 1.5, -0.75, 0, 1.25, 1.5, 0.5, 2.5, 1.5, 1.75, -0.25, 3, 3, 4, 2, -1, 2, 19, 5]
    d = [1, 1, 2, 2, 3, 5, 8, 8, 3, 3, 8, 5, 6, 1, 5, 7, 2, 3, 15]
    l = [0] * 8 + [1] * 5 + [2] * 3 + [3] * 3
    n = [mpf(x) for x in ROWS[("residual_n", name)]]
    terms = [residual_term("polynomial", {"n": n[i], "d": d[i], "t": t[i]}) if l[i] == 0 else
             residual_term("exponential", {"n": n[i], "d": d[i], "t": t[i], "l": l[i]}) for i in range(19)]
    return Equation(Tc, rhoc, Rmolar / M, lambda tau, delta: log(delta), terms)


def einstein(v, u, T):
    x = mpf(u) / T
    return mpf(v) * x**2 * exp(x) / (exp(x) - 1)**2


def cp_with_ideal(name, cp0_over_R, T, P, guess):
    """cp at T and P: the ideal-gas cp0 given as cp0/R(T), the rest from the
    residual part."""
    f = fluid(name, False)
    T = mpf(T)
    rho = f.density(T, P, guess)
    s = f.state(T, rho)  # its cv holds the residual part alone
    cv = cp0_over_R(T) * f.R - f.R + s["cv"]
    return cv + T * s["dpdT"]**2 / (rho**2 * s["dpdrho"])


def main():
    K = mpf("273.15")
    out = {}
    # real_fluids_1
    out["1 P_N2"] = fluid("Nitrogen", False).pressure(mpf("-83.862") + K, 1 / mpf("0.0159591445898"))
    out["1 h_CO2"] = fluid("CarbonDioxide").state(mpf("183.0423") + K, 1 / mpf("0.0106928998852"))["h"]
    r134a = fluid("R134a")
    T = mpf("26.19392") + K
    P, rl, rv = r134a.saturation(T, 1200, 34)
    out["1 P_134"] = P
    out["1 hfg"] = r134a.state(T, rv)["h"] - r134a.state(T, rl)["h"]
    out["1 rho_CH4"] = fluid("Methane", False).density(mpf("-63.5296") + K, mpf("7085.174424"), 146)
    # real_fluids_2
    heptane = fluid("n-Heptane", False)
    out["2 Ps_C7"] = heptane.saturation(mpf("158.954") + K, 550, 10)[0]
    P, rl, rv = fluid("Hydrogen", False).saturation(mpf("-246.634") + K, 65, 5)
    out["2 v_H2"] = 1 / rv
    out["2 h_MeOH"] = fluid("Methanol").state(mpf("346.85") + K, 1 / mpf("0.0177622529203"))["h"]
    # real_fluids_3
    out["3 P_R123"] = fluid("R123", False).pressure(mpf("326.85") + K, 1 / mpf("0.00909084879007"))
    out["3 v_DME"] = 1 / fluid("Dimethylether", False).saturation(mpf("47.1524") + K, 620, 22)[2]
    # real_fluids_own_forms: Propane's 19-term equation
    out["own_forms Ps_C3"] = hydrocarbon("Propane").saturation(mpf("22.71") + K, 490, 19)[0]
    # real_fluids_phase_equilibrium
    for key, name, T, rl, rv in (("M", "Methanol", "34.878", 770, 0.36), ("F", "Fluorine", "-186.5016", 1400, 6.7),
                                 ("B", "Benzene", "64.062", 830, 1.7)):
        P, rl, rv = fluid(name, False).saturation(mpf(T) + K, rl, rv)
        out["equilibrium Ps_" + key], out["equilibrium rhoV_" + key] = P, rv
    # real_fluids_methane_range: the saturated liquid at the triple point
    methane = fluid("Methane")
    T = mpf("-182.453") + K
    P, rl, rv = methane.saturation(T, 451, 0.25)
    out["methane_range h"] = methane.state(T, rl)["h"]
    # property_range_warnings: R134a above its range, on the reference state
    # the program gives R134a (ASHRAE: h = 0 for the saturated liquid at -40 C)
    T = mpf("-40") + K
    h0 = r134a.state(T, r134a.saturation(T, 1400, mpf("5.5"))[1])["h"]
    T = mpf(500) + K
    out["range h1"] = r134a.state(T, r134a.density(T, 100, mpf("1.6")))["h"] - h0
    # carbon_monoxide_ideal_gas_cp: cp0/R = 3.5 + two Einstein terms (data row)
    for T in ("26.85", "226.85", "726.85"):
        out["CO c" + str(int(mpf(T) + K + mpf("0.5")))] = cp_with_ideal(
            "CarbonMonoxide", lambda t: 3 + mpf("0.5") + einstein("1.024815", 3100, t) + einstein("0.003841", 950, t),
            mpf(T) + K, 1, mpf(1) / 300)
    # ethanol_ideal_gas_cp: cp0/R = 4.43069 + four Einstein terms (data row)
    terms = (("2.14326", "420.40020141"), ("5.09206", "1333.9996425"), ("6.60138", "1957.9980168"),
             ("5.70777", "4420.0000656"))
    for T, P in (("26.85", 1), ("226.85", 1), ("87.147", mpf("0.1"))):
        out["ethanol c" + T] = cp_with_ideal(
            "Ethanol", lambda t: mpf("4.43069") + sum(einstein(v, u, t) for v, u in terms), mpf(T) + K, P,
            mpf(P) / 50)
    for name, value in out.items():
        print(f"{name}={nstr(value, 20)}")


if __name__ == "__main__":
    main()
