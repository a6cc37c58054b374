#!/usr/bin/env python3
"""Reference values of the NBS/NRC steam family, computed apart from the C++.

  steam_nbs_reference.py

Only the Helmholtz function of water is written out here, as Haar, Gallagher
and Kell publish it (NBS/NRC Steam Tables, 1984); pressure, energy, enthalpy
and entropy come from its derivatives, taken numerically in 40-digit
arithmetic (mpmath), and the saturation line from equal pressures and Gibbs
functions of the two phases solved to full precision.  The C++ family writes
the derivatives out term by term and reaches saturation by its own
iteration, so the two meet only in the coefficients, which are read from
properties/idealgas_steam_air/steam_coefficients.h (checked there against
the formulation's tables).  The tests' expected values come from this
script's output.
"""
import os
import re

from mpmath import diff, exp, findroot, log, matrix, mp, mpf

mp.dps = 40

HEADER = os.path.join(os.path.dirname(__file__), "..", "properties", "idealgas_steam_air",
                      "steam_coefficients.h")
NUMBER = r"-?\d+\.?\d*(?:E-?\d+)?"


def read_header():
    text = re.sub(r"//[^\n]*", "", open(HEADER).read())
    fields = {}
    for name, body in re.findall(r"\.(\w+) =\s*\{([^}]*)\}", text):
        fields[name] = [mpf(x) for x in re.findall(NUMBER, body)]
    for name, value in re.findall(r"Extended (\w+) = (" + NUMBER + r")L?;", text):
        fields[name] = mpf(value)
    for name, body in re.findall(r"std::array<Extended, \d+> (\w+) = \{([^}]*)\}", text):
        fields[name] = [mpf(x) for x in re.findall(NUMBER, body)]
    for name, body in re.findall(r"PowerLawDensity (\w+) = \{([^}]*)\}", text):
        fields[name] = [mpf(x) for x in re.findall(NUMBER, body)]
    return fields


C = read_header()
R = C["SteamGasConstant"]
T0 = C["SteamT0"]


def helmholtz(rho, T):
    """A/RT of water at rho (g/cm3) and T (K), reference constants included."""
    RT = R * T
    b = C["BCoef"][0] + C["BCoef"][1] * log(T / T0)
    B = C["BSecond"][0]
    for i in range(2, 10):
        b += C["BCoef"][i] * (T0 / T) ** (i - 1)
        B += C["BSecond"][i] * (T0 / T) ** (i - 1)
    y = b * rho / 4
    x = 1 - y
    base = (-log(x) - C["BaseAInverse"] / x + C["BaseAInverseSquare"] / x**2
            + 4 * y * (B / b - C["BaseGamma"]) + C["BaseAConstant"]
            + log(rho * RT / C["BasePressureReference"]))
    residual = mpf(0)
    e = exp(-rho)
    for i in range(36):
        k = C["KExp"][i] + 1
        l = C["LExp"][i]
        residual += C["G"][i] / k * (1 - e) ** k * (T0 / T) ** (l - 1)
    for j in range(4):
        i = 36 + j
        n = int(C["KExp"][i])
        m = int(C["LExp"][i])
        d = rho / C["RhoRef"][j] - 1
        tau = T / C["TRef"][j] - 1
        residual += C["G"][i] * d**m * exp(-C["AlphaAdd"][j] * d**n - C["BetaAdd"][j] * tau**2)
    c = C["CIdeal"]
    tt = T / 100
    ideal = -(c[0] / tt + c[1]) * log(tt) - 1
    for i in range(2, 18):
        ideal -= c[i] * tt ** (i - 5)
    return (base + residual / RT + ideal + C["SteamEnergyReference"] / T
            + C["SteamEntropyReference"])


def pressure(rho, T):
    """MPa."""
    return rho**2 * R * T * diff(lambda r: helmholtz(r, T), rho)


def state(rho, T):
    """v (m3/kg), u, h (kJ/kg), s (kJ/kg-K) and g/RT at rho and T."""
    a = helmholtz(rho, T)
    u_rt = -T * diff(lambda t: helmholtz(rho, t), T)
    z = pressure(rho, T) / (rho * R * T)
    return {"v": mpf("0.001") / rho, "u": u_rt * R * T, "h": (u_rt + z) * R * T,
            "s": (u_rt - a) * R, "g": a + z}


def density(P, T, start):
    """g/cm3 at P (MPa) and T: Newton's method from start, each step kept
    inside (0, 1.9) and on the side of start."""
    r = mpf(start)
    for _ in range(200):
        f = pressure(r, T) - P
        step = f / diff(lambda q: pressure(q, T), r)
        while not 0 < r - step < mpf("1.9"):
            step /= 2
        r -= step
        if abs(step) < r * mpf(10) ** (-mp.dps + 5):
            return r
    raise ValueError(f"no density at P={P}, T={T}")


def tp_state(P_kpa, T, start):
    return state(density(mpf(P_kpa) / 1000, T, start), T)


def saturation(T):
    """Psat (MPa) and the two densities: the pressure at which the two phases'
    Gibbs functions are equal, by a secant search on that pressure."""
    T = mpf(T)
    p0 = vapour_pressure(T)
    starts = {"l": mpf("1.11") - mpf("0.0004") * T, "v": p0 / (R * T)}
    found = {}

    def gibbs_difference(p):
        for phase in ("l", "v"):
            found[phase] = density(p, T, found.get(phase, starts[phase]))
        return state(found["l"], T)["g"] - state(found["v"], T)["g"]

    p = findroot(gibbs_difference, (p0, p0 * mpf("1.0001")), solver="secant")
    gibbs_difference(p)
    return p, found["l"], found["v"]


def saturated(T):
    p, rl, rv = saturation(T)
    return p, state(rl, T), state(rv, T)


def vapour_pressure(T):
    """The ancillary saturation or sublimation pressure, MPa."""
    T = mpf(T)
    if T < mpf("273.15"):
        s = C["SublimationPressure"]
        return exp(s[0] / T + s[1] + s[2] * T + s[3] * T**2 + s[4] * T**3 + s[5] * T**4
                   + s[6] * log(T)) / 1000
    if T <= 314:
        c = C["LowVapourPressure"]
        return mpf("0.1") * exp(c[0] + c[1] / T + c[2] * T ** C["LowVapourPressureExponent"])
    v = T / C["PsatCriticalT"]
    w = abs(1 - v)
    return C["PsatCriticalP"] * exp(sum(a * w ** (mpf(i + 2) / 2)
                                        for i, a in enumerate(C["APsat"])) / v)


def ice(T, P_kpa):
    """v, u, h, s of ice at T and P (raised to the sublimation pressure)."""
    T = mpf(T)
    psub = vapour_pressure(T)
    p = max(mpf(P_kpa) / 1000, psub)
    cv, ck = C["IceVolume"], C["IceCompressibility"]
    v = (cv[0] + cv[1] * T + cv[2] * T**2) * (1 - (ck[0] + ck[1] * T) * mpf("1E-5") * (p - psub))
    ch, cs = C["IceEnthalpyFit"], C["IceEntropyFit"]
    h = ch[0] + ch[1] * T + ch[2] * T**2 + ch[3] * T**3 + ch[4] * psub
    s = (cs[0] * log(T) + cs[1] * T + cs[2] * T**2 + cs[3]
         + (cs[4] * T + cs[5]) * (mpf("101.325") - 1000 * psub))
    return {"v": v, "u": h - 1000 * p * v, "h": h, "s": s, "Psub_kPa": psub * 1000}


def saturation_temperature(P_kpa, low, high):
    """The temperature at which the phase balance gives P."""
    return findroot(lambda t: saturation(t)[0] * 1000 - P_kpa, (mpf(low), mpf(high)),
                    solver="anderson")


def caloric(P_kpa, t_c):
    """cp, cv (kJ/kg-K) and w (m/s) at P (kPa) and t (C): cv = -T (d2A/dT2)_rho,
    cp = cv + T (dP/dT)^2/(rho^2 dP/drho) and w^2 = (cp/cv) dP/drho, at the
    stable one of the liquid and vapour roots."""
    T = mpf(t_c) + mpf("273.15")
    P = mpf(P_kpa) / 1000
    roots = []
    for start in (mpf(1), P / (mpf("0.4") * T)):
        try:
            roots.append(density(P, T, start))
        except ValueError:
            pass
    rho = min(roots, key=lambda r: state(r, T)["g"])
    cv = -T * diff(lambda t: helmholtz(rho, t) * R * t, T, 2)
    dpdt = diff(lambda t: pressure(rho, t), T)
    dpdr = diff(lambda r: pressure(r, T), rho)
    cp = cv + T * dpdt**2 / (rho**2 * dpdr)
    return cp, cv, (1000 * cp / cv * dpdr) ** mpf("0.5")


def show(label, value, digits=12):
    print(f"{label:48s} {mp.nstr(value, digits)}")


# States at which the equation is evaluated term by term: liquid, vapour,
# the near-critical and the cold-liquid additional terms, supercritical.
EQUATION_STATES = ((1, 300), (mpf("0.005"), 500), (mpf("0.32"), 645), (mpf("1.05"), 275),
                   (mpf("0.6"), 900))


def main():
    for rho, T in EQUATION_STATES:
        st = state(mpf(rho), mpf(T))
        show(f"rho={rho}, T={T}: P (MPa)", pressure(mpf(rho), mpf(T)), 15)
        for name in ("u", "h", "s"):
            show(f"  {name}", st[name], 15)
    show("SteamDensity(0.101325 MPa, 300 K)", density(mpf("0.101325"), 300, 1))
    show("Volume(Water, T=26.85 C, P=101.325)", tp_state(101.325, 300, 1)["v"])
    sat0 = saturated(mpf("273.16"))
    show("u of saturated liquid at 273.16 K", sat0[1]["u"])
    show("s of saturated liquid at 273.16 K", sat0[1]["s"])
    for tc in (0.01, 20, 100, 200, 300):
        T = mpf(tc) + mpf("273.15")
        p, liq, vap = saturated(T)
        show(f"P_sat at {tc} C (kPa)", p * 1000)
        if tc in (20, 100, 200, 300):
            for name in ("h", "s", "v"):
                show(f"  {name}f, {name}g", liq[name])
                show("", vap[name])
            # Clapeyron: dP/dT = (hg - hf)/(T (vg - vf)), from the balance itself.
            dpdt = (saturation(T + mpf("0.005"))[0] - saturation(T - mpf("0.005"))[0]) * 1000 / mpf("0.01")
            show("  dPsat/dT (kPa/K), central 0.01 K", dpdt)
            show("  (hg - hf)/(T (vg - vf))", (vap["h"] - liq["h"]) / (T * (vap["v"] - liq["v"])))
    show("P_sat at 646.3 K by the balance (MPa)", saturation(mpf("646.3"))[0])
    show("ancillary P at 646.31 K (MPa)", vapour_pressure(mpf("646.31")))
    show("ancillary P at 647.1421 K (MPa)", vapour_pressure(mpf("647.1421")))
    for tc, pk in ((300, 1000), (426.85, 30000)):
        T = mpf(tc) + mpf("273.15")
        st = tp_state(pk, T, mpf(pk) / 1000 / (mpf("0.4") * T) if tc == 300 else 0.2)
        for name in ("h", "u", "s", "v"):
            show(f"{name} at T={tc} C, P={pk} kPa", st[name])
    show("h at 300 C, 1000 kPa, molar", tp_state(1000, mpf("573.15"), 0.004)["h"] * C["SteamMolarMass"])
    show("T_sat at 101.325 kPa (C)", saturation_temperature(101.325, 373, 373.3) - mpf("273.15"))
    # On the sublimation line the pressure is the ancillary one.
    tsub = findroot(lambda t: vapour_pressure(t) - mpf("0.0005"), mpf(270))
    show("T on the sublimation line at 0.5 kPa (C)", tsub - mpf("273.15"))
    ice10 = ice(mpf("263.15"), 100)
    for name in ("h", "u", "v"):
        show(f"Ice {name} at -10 C, 100 kPa", ice10[name])
    show("IceState(263.15 K, -1 kPa): pressure (kPa)", ice(mpf("263.15"), -1)["Psub_kPa"])
    show("Ice h at 273.149999 K", ice(mpf("273.149999"), 100)["h"])
    show("Water h at 273.150001 K, 100 kPa", tp_state(100, mpf("273.150001"), 1)["h"])
    for tc, pk in ((25, 100), (50, 100), (200, 1000), (320, 10000), (320, 30000), (380, 22064),
                   (400, 30000), (500, 1), (600, 10000)):
        for name, value in zip(("cp", "cv", "w"), caloric(pk, tc)):
            show(f"{name} at T={tc} C, P={pk} kPa", value)


if __name__ == "__main__":
    main()
