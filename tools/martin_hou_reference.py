#!/usr/bin/env python3
"""Reference values of the Martin-Hou corpus cases, computed apart from the C++.

  martin_hou_reference.py

The Martin-Hou equation of state in English units with the coefficient sets
of data/martinhou (R11, R22 and R407C: Downing 1974 and martinhou_fields.csv),
in 40 digits: P(T, v) with five terms (and R11's sixth), the vapour pressure
(log10 form), the saturated-liquid density, enthalpy and entropy from the
ideal-gas cv0 and the integrated equation with J = 0.185053 Btu/(psia ft3),
the latent heat from Clapeyron's equation, and for the blend R407C its
bubble and dew lines.  Vapour volumes are the exact roots of P(T, v) = P
(the program's Newton iteration stops at a residual of 2E-5 P and takes one
step more).  Results in SI by the program's factors: 0.145084 psia/kPa,
0.42992 Btu/lbm per kJ/kg, 1.8 R/K.  Prints one "name=value" line per value.
"""
import csv
import os

from mpmath import diff, exp, findroot, log, log10, mp, mpf, nstr, sqrt

mp.dps = 40
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "martinhou")
J = mpf("0.185053")
# The program's factors between its English base and the user's SI units:
# 0.145084 psia per kPa (the true one is 0.1450377; this one puts every
# pressure 3.2E-4 off) and 0.42992 Btu/lbm per kJ/kg.
PSIA = 1 / mpf("0.145084")
BTU = 1 / mpf("0.42992")


def record(type_number):
    fields = {}
    for r in csv.DictReader(open(os.path.join(DATA, "downing1974_fields_1_40.csv"))):
        if int(r["type"]) == type_number:
            fields[int(r["field"])] = mpf(r["value"])
    for r in csv.DictReader(open(os.path.join(DATA, "martinhou_fields.csv"))):
        if int(r["type"]) == type_number:
            fields[int(r["field"])] = mpf(r["value"])
    return fields


class Fluid:
    def __init__(self, type_number):
        f = record(type_number)
        for i in range(1, 46):
            f.setdefault(i, mpf(0))
        self.type = type_number
        self.f = f
        self.R, self.b = f[14], f[15]
        self.A = {i: f[16 + 3 * (i - 2)] for i in range(2, 7)}
        self.B = {i: f[17 + 3 * (i - 2)] for i in range(2, 7)}
        self.C = {i: f[18 + 3 * (i - 2)] for i in range(2, 7)}
        self.k, self.alpha, self.cprime = f[31], f[32], f[33]
        self.cv0 = [f[34], f[35], f[36], f[37], f[38]]
        self.X, self.Y = f[39], f[40]
        self.Pc, self.Tc, self.vc = f[41], f[42], f[43]

    def F(self, i, T):
        return self.A[i] + self.B[i] * T + self.C[i] * exp(-self.k * T / self.Tc)

    def pressure(self, v, T):
        d = v - self.b
        P = self.R * T / d + sum(self.F(i, T) / d**i for i in range(2, 6))
        if self.alpha != 0:
            E = exp(self.alpha * v)
            P += self.F(6, T) / (E * (1 + self.cprime * E))
        return P

    def sat_pressure(self, T, fields=range(8, 14)):
        A, B, C, D, E, F = (self.f.get(i, mpf(0)) for i in fields)
        if self.type <= 8:
            L = A + B / T + C * log10(T) + D * T + (E * ((F - T) / T) * log10(F - T) if F - T > 0 else 0)
            return exp(mpf("2.302585093") * L)
        return exp(A / T + B + C * T + D * (1 - T / self.Tc)**mpf("1.5") + E * T**2)

    def dew_pressure(self, T):
        return self.sat_pressure(T, range(48, 54))

    def liquid_volume(self, T):
        t = 1 - T / self.Tc
        c = [self.f.get(i, mpf(0)) for i in range(1, 8)]
        return 1 / (c[0] + c[1] * t**(mpf(1) / 3) + c[2] * t**(mpf(2) / 3) + c[3] * t + c[4] * t**(mpf(4) / 3) +
                    c[5] * t**mpf("0.5") + c[6] * t**2)

    def vapour_volume(self, P, T, z=1):
        return findroot(lambda v: self.pressure(v, T) - P, z * self.R * T / P)

    def enthalpy(self, T, v, P):
        a, b, c, d, f = self.cv0
        dd = v - self.b
        e = exp(-self.k * T / self.Tc)
        h = a * T + b * T**2 / 2 + c * T**3 / 3 + d * T**4 / 4 - f / T + J * P * v
        h += J * sum(self.A[i] / ((i - 1) * dd**(i - 1)) for i in range(2, 6))
        h += e * J * (1 + self.k * T / self.Tc) * sum(self.C[i] / ((i - 1) * dd**(i - 1)) for i in range(2, 6))
        if self.alpha != 0 and self.cprime != 0:
            E = exp(self.alpha * v)
            L = self.cprime * log(1 + 1 / (self.cprime * E))
            h += J * (self.A[6] / self.alpha) * (1 / E - L)
            h += e * J * (1 + self.k * T / self.Tc) * (self.C[6] / (E * self.alpha) - L * self.C[6] / self.alpha)
        return h + self.X

    def latent_heat(self, P, vf, vg, T):
        dlnP = (log(self.sat_pressure(T + mpf("1E-12"))) - log(self.sat_pressure(T - mpf("1E-12")))) / mpf("2E-12")
        return P * dlnP * T * J * (vg - vf)

    def saturated(self, T, x):
        """h of the two-phase completion at T and quality x."""
        P = self.sat_pressure(T)
        vg, vf = self.vapour_volume(P, T), self.liquid_volume(T)
        return P, self.enthalpy(T, vg, P) - (1 - x) * self.latent_heat(P, vf, vg, T)


def rankine(celsius):
    return (mpf(celsius) + mpf("273.15")) * mpf("1.8")


def main():
    out = {}
    r11 = Fluid(1)
    T = rankine(25)
    out["1 P_R11"] = r11.sat_pressure(T) * PSIA
    out["1 h_f"] = r11.saturated(T, 0)[1] * BTU
    out["1 h_g"] = r11.saturated(T, 1)[1] * BTU
    T, P = rankine(100), 100 * mpf("0.145084")
    out["1 h_sup"] = r11.enthalpy(T, r11.vapour_volume(P, T), P) * BTU
    out["1 h_R22"] = Fluid(5).saturated(rankine(-10), 1)[1] * BTU
    r407 = Fluid(21)
    T = rankine(0)
    out["1 P_407"] = (r407.sat_pressure(T) + r407.dew_pressure(T)) / 2 * PSIA
    # martin_hou_2: R134a_mh's vapour pressure (ln form)
    out["2 P_134"] = Fluid(9).sat_pressure(rankine(25)) * PSIA
    # martin_hou_2: T from P and h (exact), the liquid transport cubics of R11
    # at 300 K, and the sound speed from -v^2 dP/dv cp/cv with cp and cv the
    # program's backward differences over 0.001 C at constant P and 0.01 C at
    # constant v.
    P = 100 * mpf("0.145084")

    def h_TP(T):
        return r11.enthalpy(T, r11.vapour_volume(P, T), P)
    out["2 T_b"] = findroot(lambda T: h_TP(T) * BTU - mpf("281.2540896"), rankine(100)) / mpf("1.8") - mpf("273.15")
    T = mpf(300)
    out["2 mu_l"] = mpf("1E-6") * (17578 - mpf("151.49") * T + mpf("0.44774") * T**2 - mpf("0.00044568") * T**3)
    out["2 k_l"] = (mpf("0.311445649") - mpf("0.001532608") * T + mpf("3.742682E-06") * T**2 -
                    mpf("3.7448037E-09") * T**3)
    T = rankine(100)
    v = r11.vapour_volume(P, T)

    def u_Tv(T):
        p = r11.pressure(v, T)
        return r11.enthalpy(T, v, p) - mpf("0.18509") * p * v
    cp = (h_TP(T) - h_TP(T - mpf("0.0018"))) / mpf("0.001")
    cv = (u_Tv(T) - u_Tv(T - mpf("0.018"))) / mpf("0.01")
    dPdv = diff(lambda w: r11.pressure(w, T), v)
    out["2 c"] = sqrt(-v**2 * dPdv * cp / cv * 144 * mpf("32.17")) * mpf("0.3048")
    # martin_hou_pressure_from_t_h: h and u at 250 C, 5000 kPa
    T, P = rankine(250), 5000 * mpf("0.145084")
    v = r11.vapour_volume(P, T, mpf("0.6"))
    h = r11.enthalpy(T, v, P)
    out["pressure_from_t_h h"] = h * BTU
    out["pressure_from_t_h u"] = (h - mpf("0.18509") * P * v) * BTU
    for name, value in out.items():
        print(f"{name}={nstr(value, 20)}")


if __name__ == "__main__":
    main()
