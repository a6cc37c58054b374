#!/usr/bin/env python3
"""Reference values of the Steam_IAPWS corpus cases, computed apart from the C++.

  iapws95_reference.py

The IAPWS-95 equation (IAPWS R6-95(2018)) from the coefficient tables of
data/iapws95, in 40-digit arithmetic (tools/helmholtz_equation.py);
saturated states from the phase equilibrium of the equation; the viscosity
and conductivity of the IAPS 1985 formulations from data/water_transport
with the coefficients of their releases; the surface tension of IAPWS
R1-76(2014).  Prints one "name=value" line per value of the cases.
"""
import csv
import os

from mpmath import exp, findroot, log, mpf, nstr, sqrt

from helmholtz_equation import Equation, residual_term

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def rows(*path):
    return list(csv.DictReader(open(os.path.join(DATA, *path))))


def water():
    constants = {r["name"]: mpf(r["value"]) for r in rows("iapws95", "constants.csv")}
    ideal = rows("iapws95", "ideal_gas.csv")

    def alpha0(tau, delta):
        value = log(delta)
        for r in ideal:
            n = mpf(r["n0"])
            value += {"constant": lambda: n, "tau": lambda: n * tau, "ln_tau": lambda: n * log(tau),
                      "planck_einstein": lambda: n * log(1 - exp(-mpf(r["gamma0"]) * tau))}[r["kind"]]()
        return value

    names = {"exponential": {"c": "l"}, "gaussian": {"alpha": "eta"}}
    terms = []
    for r in rows("iapws95", "residual.csv"):
        kind = {"nonanalytic": "non_analytic"}.get(r["kind"], r["kind"])
        p = {names.get(r["kind"], {}).get(k, k): v for k, v in r.items() if v != ""}
        terms.append(residual_term(kind, p))
    return Equation(constants["Tc"], constants["rhoc"], constants["R"], alpha0, terms)


W = water()


def transport(T, rho):
    """(viscosity Pa-s, conductivity W/m-K) of the IAPS 1985 formulations."""
    s = W.state(T, rho)
    Tr, rhor = mpf(T) / mpf("647.226"), mpf(rho) / mpf("317.763")
    H = {(int(r["i"]), int(r["j"])): mpf(r["H_ij"]) for r in rows("water_transport", "viscosity_Hij.csv")}
    L = {(int(r["i"]), int(r["j"])): mpf(r["L_ij"]) for r in rows("water_transport", "conductivity_Lij.csv")}
    mu0 = sqrt(Tr) / sum(c / Tr**i for i, c in enumerate(map(mpf, ("1", "0.978197", "0.579829", "-0.202354"))))
    mu1 = exp(rhor * sum(c * (1 / Tr - 1)**i * (rhor - 1)**j for (i, j), c in H.items()))
    mubar = mu0 * mu1
    l0 = sqrt(Tr) / sum(c / Tr**i for i, c in enumerate(map(mpf, ("1", "6.978267", "2.599096", "-0.998254"))))
    l1 = exp(rhor * sum(c * (1 / Tr - 1)**i * (rhor - 1)**j for (i, j), c in L.items()))
    # Critical term: chi from the isothermal compressibility in 1/MPa.
    chi = rhor**2 * 1000 / (rho * s["dpdrho"]) * mpf("22.115")
    dPdT = s["dpdT"] / 1000 * mpf("647.226") / mpf("22.115")
    l2 = (mpf("0.0013848") / mubar * (Tr / rhor)**2 * dPdT**2 * chi**mpf("0.4678") * sqrt(rhor) *
          exp(-mpf("18.66") * (Tr - 1)**2 - (rhor - 1)**4))
    return mubar * mpf("55.071E-6"), (l0 * l1 + l2) * mpf("0.4945")


def saturated(T):
    """(P, liquid state, vapour state) in phase equilibrium at T [K], from the
    saturated densities of Wagner and Pruss (1993) as first guesses."""
    theta = 1 - mpf(T) / W.Tr
    rl = W.rhor * (1 + sum(mpf(b) * theta**(mpf(e) / 3) for b, e in (
        ("1.99274064", 1), ("1.09965342", 2), ("-0.510839303", 5), ("-1.75493479", 16),
        ("-45.5170352", 43), ("-674694.45", 110))))
    rv = W.rhor * exp(sum(mpf(c) * theta**(mpf(e) / 6) for c, e in (
        ("-2.03150240", 2), ("-2.68302940", 4), ("-5.38626492", 8), ("-17.2991605", 18),
        ("-44.7586581", 37), ("-63.9201063", 71))))
    P, rl, rv = W.saturation(T, rl, rv)
    return P, W.state(T, rl), W.state(T, rv)


def main():
    K = mpf("273.15")
    out = {}
    # steam_iapws95_flash
    out["flash rho"] = W.density(300, mpf("99.2421771"), 996)
    out["flash T5"] = W.solve_T(lambda T: W.density(T, mpf("20002.32043"), 1000), "h",
                                mpf("130.84026329"), 300) - K
    P100, l100, v100 = saturated(373.15)
    # P-h inside the dome: the saturation temperature of the pressure.
    out["flash T2"] = findroot(lambda T: saturated(T)[0] - mpf("101.417994"), mpf("373.15")) - K
    out["flash x"] = (mpf("1547.384425") - l100["h"]) / (v100["h"] - l100["h"])
    s500 = W.state(500, W.density(500, mpf("10000.4202515"), 838))
    out["flash c"], out["flash Z"] = s500["w"], s500["Z"]
    s1 = W.state(573.15, W.density(573.15, 1000, 4))["s"]
    out["flash Ts"] = W.solve_T(lambda T: W.density(T, 1000, 4), "s", s1, 573) - K
    out["flash P100"] = P100
    # water95_steam_iapws95
    s = W.state(500, 838.025)
    out["water95 p"], out["water95 h"], out["water95 s"] = s["P"], s["h"], s["s"]
    out["water95 Ps"], out["water95 hg"] = P100, v100["h"]
    out["water95 Ts"] = findroot(lambda T: saturated(T)[0] - mpf("101.325"), mpf("373.12")) - K
    # steam_iapws95_own
    s = W.state(500, 838.025)
    out["own cp"], out["own cv"] = s["cp"], s["cv"]
    out["own mu"], out["own k"] = transport(298.15, mpf("997.047039"))
    tau = 1 - mpf(300) / mpf("647.096")
    out["own sigma"] = mpf("0.2358") * tau**mpf("1.256") * (1 - mpf("0.625") * tau)
    # Fugacity: P exp(g_residual/RT) with g_r/RT = alphar + delta alphar_delta - ln Z.
    s = W.state(900, mpf("0.241"))
    tau, delta = W.reduced(900, mpf("0.241"))
    out["own f"] = s["P"] * exp(W.alphar(tau, delta) + s["Z"] - 1 - log(s["Z"]))
    # steam_iapws95_sound_speed
    out["sound w"] = W.state(647, 358)["w"]
    # steam_iapws95_near_line
    out["near cp"] = l100["cp"]
    out["near k"] = transport(373.15, l100["rho"])[1]
    tau, delta = W.reduced(373.15, l100["rho"])
    out["near f"] = P100 * exp(W.alphar(tau, delta) + l100["Z"] - 1 - log(l100["Z"]))
    # water95_quality_round_off
    out["round_off h0"] = l100["h"]
    # real_fluids_phase_equilibrium, the water part
    P450, l450, v450 = saturated(450)
    out["equilibrium Ps_W"], out["equilibrium rhoV_W"] = P450, v450["rho"]
    # property_range_warnings: the liquid below the equation's range
    out["range h2"] = W.state(mpf(-20) + K, W.density(mpf(-20) + K, 100, 995))["h"]
    for name, value in out.items():
        print(f"{name}={nstr(value, 20)}")


if __name__ == "__main__":
    main()
