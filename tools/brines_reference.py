#!/usr/bin/env python3
"""Reference values of the brines' corpus case, computed apart from the C++.

  brines_reference.py

Evaluates the double polynomials of data/brines (Melinder's coefficients,
centred at each brine's Tm and Xm) in 40-digit arithmetic (mpmath), read
straight from the CSV files; the freezing point at the middle of the
brine's temperature range, as the family evaluates it.
"""
import csv
import os

from mpmath import exp, mp, mpf

mp.dps = 40
DATA = os.path.join(os.path.dirname(__file__), "..", "data", "brines")
BRINES = {r["brine"]: r for r in csv.DictReader(open(os.path.join(DATA, "brines.csv")))}
ROWS = {}
for row in csv.DictReader(open(os.path.join(DATA, "brine_coefficients.csv"))):
    ROWS.setdefault(row["brine"], []).append(row)


def poly(name, column, x, t):
    """sum c_ij (x - Xm)^i (t - Tm)^j of one column of a brine's table."""
    tm, xm = mpf(BRINES[name]["Tm_C"]), mpf(BRINES[name]["Xm_mass_pct"])
    return sum(mpf(r[column]) * (mpf(x) - xm) ** int(r["i_conc_exp"]) *
               (mpf(t) - tm) ** int(r["j_temp_exp"]) for r in ROWS[name])


def main():
    values = {
        "rho_EG (kg/m^3)": poly("EG", "rho_kg_per_m3", 40, 0),
        "cp_PG (kJ/kg-K)": poly("PG", "cp_J_per_kgK", 30, 20) / 1000,
        "mu_NaCl (kg/m-s)": exp(poly("NaCl", "ln_mu_mPas", 20, -10)) / 1000,
        "k_CaCl2 (W/m-K)": poly("CaCl2", "k_W_per_mK", 25, -20),
        # cp mu / k with cp in kJ/kg-K and k in kW/m-K.
        "Pr_MA": (poly("MA", "cp_J_per_kgK", 40, -30) / 1000 *
                  exp(poly("MA", "ln_mu_mPas", 40, -30)) / 1000 /
                  (poly("MA", "k_W_per_mK", 40, -30) / 1000)),
        # EG's range is -51 to 100 C.
        "Tf_EG (C)": poly("EG", "Tf_C", 40, mpf(-51 + 100) / 2),
    }
    for label, value in values.items():
        print(f"{label:20s} {mp.nstr(value, 22)}")


if __name__ == "__main__":
    main()
