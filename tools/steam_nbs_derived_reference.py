#!/usr/bin/env python3
"""Reference values of the NBS/NRC steam family's derived properties.

  steam_nbs_derived_reference.py

The states come from tools/steam_nbs_reference.py (the Helmholtz function
in 40 digits), and so do cp, cv and the speed of sound (its caloric(), from
the function's derivatives at the state).  Viscosity and
conductivity are the IAPS 1985 formulations without the critical term, at
the reducing constants the family uses (647.27 K and 317.763 kg/m3) in its
English units; the surface tension the family's formula.  Prints "name=value".
"""
import csv
import os

from mpmath import exp, mpf, nstr, sqrt

import steam_nbs_reference as nbs

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "water_transport")
K = mpf("273.15")


def table(name, column):
    return {(int(r["i"]), int(r["j"])): mpf(r[column]) for r in csv.DictReader(open(os.path.join(DATA, name)))}


def tp(P, T, start):
    """The state at P (kPa) and T (K), v in m3/kg."""
    return nbs.tp_state(P, T, start)


def transport(T, v):
    """Viscosity (kg/m-s) and conductivity (W/m-K) in the family's English units:
    v converted by 16.01846, the reducing density 317.763 kg/m3 by the exact
    pound and foot."""
    Tbar = T / mpf("647.27")
    rb = 1 / (v * mpf("16.01846")) / (mpf("317.763") * mpf("0.3048")**3 / mpf("0.45359237"))
    mu0 = sqrt(Tbar) / (1 + mpf("0.978197") / Tbar + mpf("0.579829") / Tbar**2 - mpf("0.202354") / Tbar**3)
    mu1 = exp(rb * sum(c * (1 / Tbar - 1)**i * (rb - 1)**j for (i, j), c in table("viscosity_Hij.csv", "H_ij").items()))
    l0 = sqrt(Tbar) / (1 + mpf("6.978267") / Tbar + mpf("2.599096") / Tbar**2 - mpf("0.998254") / Tbar**3)
    l1 = exp(rb * sum(c * (1 / Tbar - 1)**i * (rb - 1)**j for (i, j), c in table("conductivity_Lij.csv", "L_ij").items()))
    return mu0 * mu1 * mpf("0.13322721249") / mpf("2419.1"), l0 * l1 * mpf("0.285717155") / mpf("0.5778")


def sigma(T):
    y = (mpf("0.999686") - T / mpf("647.27")) / mpf("0.999686")
    return mpf("0.2358") * y**mpf("1.256") * (1 - mpf("0.625") * y) if y > 0 else mpf(0)


def main():
    out = {}
    # steam_nbs_derived: water at 25 C and 100 kPa, steam at 300 C and 1000 kPa
    T = mpf(25) + K
    cp, cv, _ = nbs.caloric(100, 25)
    out["cp"], out["cv"] = cp, cv
    mu, k = transport(T, tp(100, T, 1)["v"])
    out["mu"], out["k"] = mu, k
    out["Pr"] = mu * cp / (k / 1000)
    out["c"] = nbs.caloric(1000, 300)[2]
    out["sigma"] = sigma(mpf(20) + K)
    out["sig2"] = sigma(mpf(380) + K)
    for name, value in out.items():
        print(f"{name}={nstr(value, 20)}")


if __name__ == "__main__":
    main()
