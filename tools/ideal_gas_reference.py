#!/usr/bin/env python3
"""Reference values of the ideal-gas corpus cases, computed apart from the C++.

  ideal_gas_reference.py

Air: the ideal-gas heat capacity of Lemmon, Jacobsen, Penoncello and Friend
(2000) below 2000 K and the high-temperature fit above (data/ideal_gas/
air_heat_capacity.csv), integrated numerically (mpmath.quad) from the
reference state of data/ideal_gas/gases.csv (h 8702.525767 kJ/kmol, s
165.157677 kJ/kmol-K at 300 K, 101.325 kPa); the entropy above 300 K
integrates the high-temperature fit, as the family's entropy switches there.
CO2: its heat-capacity polynomial integrated from 298.15 K.  NASA species:
the 9-coefficient polynomials of data/nasa/nasa_gases.json with R = 8.314
and the entropy taken at 101.3 kPa, as NASA.DAT's gases are read.
Everything in 40 digits; prints one "name=value" line per value.
"""
import csv
import json
import os

from mpmath import exp, findroot, log, mp, mpf, nstr, quad, sqrt

mp.dps = 40
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def table(*path):
    return list(csv.DictReader(open(os.path.join(DATA, *path))))


GASES = {r["name"]: r for r in table("ideal_gas", "gases.csv")}
AIR = {r["symbol"]: mpf(r["value"]) for r in table("ideal_gas", "air_heat_capacity.csv")}
POLY = {(r["name"], r["use"]): r for r in table("ideal_gas", "heat_capacity_polynomials.csv")}
TRANSPORT = {r["name"]: r for r in table("ideal_gas", "transport.csv")}
M_AIR = mpf(GASES["Air"]["molar_mass"])
R_AIR = mpf(GASES["Air"]["rgas"]) / M_AIR


def cp_air_low(T):
    """Lemmon et al. (2000): cp0 of air in kJ/kg-K."""
    u, v, w = AIR["theta1"] / T, AIR["theta2"] / T, AIR["theta3"] / T
    return R_AIR * (AIR["N1"] + AIR["N2"] * T + AIR["N3"] * T**2 + AIR["N4"] * T**3 + AIR["N5"] / T**1.5 +
                    AIR["N6"] * u**2 * exp(u) / (exp(u) - 1)**2 + AIR["N7"] * v**2 * exp(v) / (exp(v) - 1)**2 +
                    mpf(2) / 3 * AIR["N8"] * w**2 * exp(-w) / (mpf(2) / 3 * exp(-w) + 1)**2)


def cp_air_high(T):
    """The high-temperature fit of air, kJ/kg-K."""
    powers = (-3, -2, -1.5, -1, -0.5, 0, 1)
    return sum(AIR["high_a%d" % (i + 1)] * T**mpf(e) for i, e in enumerate(powers))


def h_air(T):
    T = mpf(T)
    return mpf(GASES["Air"]["href"]) / M_AIR + quad(cp_air_low, [300, T])


def s_air(T, P):
    T = mpf(T)
    s0 = quad(lambda t: (cp_air_high(t) if t > 300 else cp_air_low(t)) / t, [300, T])
    return mpf(GASES["Air"]["sref"]) / M_AIR + s0 - R_AIR * log(mpf(P) / mpf(GASES["Air"]["pref"]))


def cp_poly(name, T, use="both"):
    r = POLY[(name, use)]
    c = [mpf(r[k]) for k in ("c0", "c1", "c2", "c3", "c4")]
    return sum(ci * T**i for i, ci in enumerate(c)) + mpf(r["d1"]) / T + mpf(r["d2"]) / T**2


def h_poly(name, T, use="both"):
    g = GASES[name]
    return (mpf(g["href"]) + quad(lambda t: cp_poly(name, t, use), [mpf(g["tref"]), mpf(T)])) / mpf(g["molar_mass"])


NASA = {s["name"]: s for s in json.load(open(os.path.join(DATA, "nasa", "nasa_gases.json")))["species"]}
R_NASA = mpf("8.314")


def nasa_interval(name, T):
    intervals = NASA[name]["intervals"]
    for interval in intervals:
        if T < interval["T_high"]:
            return interval
    return intervals[-1]


def nasa_cp_h_s(name, T):
    """cp, h, s of a NASA species per kg, h with its enthalpy of formation."""
    T = mpf(T)
    g = nasa_interval(name, T)
    a = [mpf(x) for x in g["a"]]
    b1, b2 = (mpf(x) for x in g["b"])
    M = mpf(NASA[name]["molar_mass"])
    cp = R_NASA * sum(ai * T**(k - 2) for k, ai in enumerate(a))
    h = R_NASA * (-a[0] / T + a[1] * log(T) + a[2] * T + a[3] * T**2 / 2 + a[4] * T**3 / 3 +
                  a[5] * T**4 / 4 + a[6] * T**5 / 5 + b1)
    s = R_NASA * (-a[0] / T**2 / 2 - a[1] / T + a[2] * log(T) + a[3] * T + a[4] * T**2 / 2 +
                  a[5] * T**3 / 3 + a[6] * T**4 / 4 + b2)
    return cp / M, h / M, s / M


def main():
    K = mpf("273.15")
    out = {}
    # idealgas_air
    T = mpf("26.85") + K
    out["air h"] = h_air(T)
    out["air s"] = s_air(T, mpf("101.325"))
    out["air cp"] = cp_air_low(T)
    out["air c"] = sqrt(out["air cp"] / (out["air cp"] - R_AIR) * R_AIR * T * 1000)
    out["air rho"] = 100 / (R_AIR * T)
    out["air T2"] = findroot(lambda t: h_air(t) - mpf("300.43"), mpf(300)) - K
    out["air hCO2"] = h_poly("CO2", mpf("726.85") + K)
    a = [mpf(TRANSPORT["Air"]["viscosity_a%d" % i]) for i in range(6)]
    out["air mu"] = sum(ai * sqrt(T)**i for i, ai in enumerate(a))
    out["air v2"] = R_AIR * T / 200
    out["air h50"] = h_air(mpf("-223.15") + K)
    # nasa_gases
    T = mpf("726.85") + K
    cp, h, s = nasa_cp_h_s("OH", T)
    M_OH = mpf(NASA["OH"]["molar_mass"])
    out["nasa h_OH"] = h
    out["nasa s_OH"] = s - R_NASA / M_OH * log(mpf("202.6") / mpf("101.3"))
    T = mpf("226.85") + K
    out["nasa cp_NH3 analytic"] = nasa_cp_h_s("NH3", T)[0]
    out["nasa cp_NH3 (h(T+2)-h(T-2))/4"] = (nasa_cp_h_s("NH3", T + 2)[1] - nasa_cp_h_s("NH3", T - 2)[1]) / 4
    out["nasa h_N2O"] = nasa_cp_h_s("N2O", mpf(25) + K)[1]
    out["nasa v_OH"] = R_NASA / M_OH * (mpf("726.85") + K) / mpf("101.3")
    # property_range_warnings: N2 (its enthalpy row) below its range
    out["range h3"] = h_poly("N2", mpf(-250) + K, "enthalpy")
    for name, value in out.items():
        print(f"{name}={nstr(value, 20)}")


if __name__ == "__main__":
    main()
