#!/usr/bin/env python3
"""Reference values of the moist-air corpus case, computed apart from the C++.

  moist_air_reference.py

The psychrometric formulation of AirH2O in 40 digits: the saturation
pressure of water of Hyland and Wexler (1983, ASHRAE Transactions 89(2A)),
humidity ratio 0.62198 pw/(P - pw), the enthalpy of saturated vapour
2002.56039 + 1.78924952 T + 1.28253153E-4 T^2 kJ/kg, liquid water 4.18689213
(T - 273.15) kJ/kg, dry air from the high-temperature fit of air's heat
capacity (data/ideal_gas/air_heat_capacity.csv, integrated numerically from
0 C), v = 8.31441 T/(28.9669 (P - pw)); the dew point, the wet bulb (an
enthalpy balance with saturated air) and the temperature of an enthalpy are
solved exactly, where the program stops its secant searches at residuals
below 1E-6; and the wet bulb of 120 C, whose vapour pressure and vapour
enthalpy come from the NBS/NRC steam equation.  Prints one "name=value" line
per value.
"""
import csv
import os

from mpmath import exp, findroot, log, mp, mpf, nstr, quad

mp.dps = 40
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "ideal_gas")
AIR = {r["symbol"]: mpf(r["value"]) for r in csv.DictReader(open(os.path.join(DATA, "air_heat_capacity.csv")))}
K = mpf("273.15")


# Hyland and Wexler's constant term for Pa; the program's is that less ln 1000
# (for kPa) rounded to -5.516256, 2.1E-8 higher in pws.
C9 = mpf("1.3914993") - log(1000)


def pws(T):
    """Hyland-Wexler over liquid water, kPa."""
    c = [mpf(x) for x in ("-5.8002206E3", "-4.8640239E-2", "4.1764768E-5", "-1.4452093E-8", "6.5459673")]
    return exp(c[0] / T + C9 + c[1] * T + c[2] * T**2 + c[3] * T**3 + c[4] * log(T))


def hg(T):
    return mpf("2002.56039") + mpf("1.78924952") * T + mpf("1.28253153E-4") * T**2


def hf(T):
    return mpf("4.18689213") * (T - K)


def h_dry(T):
    powers = (-3, -2, -1.5, -1, -0.5, 0, 1)
    return quad(lambda t: sum(AIR["high_a%d" % (i + 1)] * t**mpf(e) for i, e in enumerate(powers)), [K, T])


def w_of(T, P, R):
    pw = R * pws(T)
    return mpf("0.62198") * pw / (P - pw)


def h_of(T, w):
    return h_dry(T) + w * hg(T)


def main():
    T, P, R = mpf(25) + K, mpf("101.325"), mpf("0.5")
    out = {}
    w = w_of(T, P, R)
    out["w"] = w
    pw = w * P / (w + mpf("0.62198"))
    out["v"] = mpf("8.31441") * T / (P - pw) / mpf("28.9669")
    h = h_of(T, w)
    out["h"] = h
    out["Tdp"] = findroot(lambda t: pws(t) - pw, T - 10) - K
    out["Twb"] = findroot(lambda t: h - (h_of(t, w_of(t, P, 1)) + (w - w_of(t, P, 1)) * hf(t)), T - 7) - K
    out["R2"] = R
    out["T3"] = findroot(lambda t: h_of(t, w_of(t, P, R)) - h, T) - K
    return out


def wet_bulb_above_boiling():
    """moist_air_other_inputs: the wet bulb of 120 C, 101.325 kPa, half
    saturated, whose vapour pressure and vapour enthalpy at 120 C come from
    the NBS/NRC steam equation (tools/steam_nbs_reference.py): the saturation
    pressure and the enthalpy at 0.01 kPa."""
    import steam_nbs_reference as nbs
    T, P, R = mpf(120) + K, mpf("101.325"), mpf("0.5")
    p_sat = nbs.saturation(T)[0] * 1000
    hg_T = nbs.tp_state(mpf("0.01"), T, mpf("0.01") / 1000 / (nbs.R * T))["h"]
    pw = R * p_sat
    w = mpf("0.62198") * pw / (P - pw)
    h = h_dry(T) + w * hg_T
    # The root lies just below the pole where saturated air's w grows without
    # bound (its vapour pressure reaching P): a bracket keeps the search there.
    return findroot(lambda t: h - (h_of(t, w_of(t, P, 1)) + (w - w_of(t, P, 1)) * hf(t)),
                    (mpf("99.3") + K, mpf("99.45") + K), solver="illinois") - K


def wet_bulb_of_hot_air():
    """moist_air_wetbulb_above_boiling: the wet bulb of 150 C, 500 kPa, half
    saturated; above 373 K the vapour pressure, the vapour enthalpy (at
    0.01 kPa) come from the NBS/NRC steam equation, and so they do at the
    wet bulb itself; the liquid's enthalpy keeps its linear form there too,
    as the program's does (it asks the steam object and then sets it aside)."""
    import steam_nbs_reference as nbs

    def steam(T):
        P = nbs.saturation(T)[0]
        vapour = nbs.tp_state(mpf("0.01"), T, mpf("0.01") / 1000 / (nbs.R * T))
        return P * 1000, vapour["h"]

    T, P, R = mpf(150) + K, mpf(500), mpf("0.5")
    p_sat, hg_T = steam(T)
    pw = R * p_sat
    w = mpf("0.62198") * pw / (P - pw)
    h = h_dry(T) + w * hg_T

    def residual(t):
        p_sat, hg_t = steam(t)
        hf_t = hf(t)
        ws = mpf("0.62198") * p_sat / (P - p_sat)
        return h - (h_dry(t) + ws * hg_t + (w - ws) * hf_t)
    return findroot(residual, (mpf("126") + K, mpf("127") + K), solver="illinois") - K


if __name__ == "__main__":
    for name, value in main().items():
        print(f"{name}={nstr(value, 20)}")
    C9 = mpf("-5.516256")
    print("with the program's rounded constant -5.516256:")
    for name, value in main().items():
        print(f"{name}={nstr(value, 20)}")
    print(f"moist_air_other_inputs Twb={nstr(wet_bulb_above_boiling(), 20)}")
    print(f"moist_air_wetbulb_above_boiling Twb={nstr(wet_bulb_of_hot_air(), 20)}")
