#!/usr/bin/python3
"""Fits the saturated-density ancillaries that are known only by their form
(term exponents, and some coefficients) to the densities the fluids'
equations of state give at the ancillary saturation pressure, and writes
them as rows of data/helmholtz (real_fluids_hydrocarbons_and_gases_fits.csv), each
with its largest relative deviation over the fitted range.

    fit_density_ancillaries.py POINTS.csv OUTPUT.csv
    fit_density_ancillaries.py --placeholder OUTPUT.csv

POINTS.csv comes from write_saturation_points (fluid, T, liquid and vapour
density).  The rows keep the layout of the other ancillary rows: reducing
temperature 0 (Tcrit), scale 0 (the critical density), the coefficient of
ln(T/Tcrit), then pairs (a, k) of the terms a c^k with c = (1 - T/Tcrit)^(1/3);
a constant term is the pair (a, 0).  A liquid row is the sum
rho/rho_c = sum a c^k (+ b ln x), a vapour row its exponent, except
Propylene's liquid, which is an exponent too.  The fit is linear least
squares of the free coefficients in the relative density (the logarithm for
an exponent), the given coefficients held.
"""
import csv
import sys

import numpy as np
import scipy.linalg

# item, fluid, exponential, ln coefficient, given pairs, free exponents.
FORMS = [
    ("liquid", "Xenon", False, 0, [(1, 0)], [1, 2, 4, 5]),
    ("liquid", "Krypton", False, 0, [(1, 0)], [1, 2, 3, 4, 5, 6, 7]),
    ("liquid", "Isopentane", False, 0, [(1, 0)], [1, 2, 3, 4, 5, 6, 7, 8, 9]),
    ("liquid", "Propylene", True, 0, [], [1.5, 2, 2.5, 3, 3.5, 4, 6.5]),
    ("liquid", "n-Pentane", False, -0.111379516893, [(1, 0)],
     [1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 16]),
    ("liquid", "n-Heptane", False, 0, [(1, 0)], [1, 2, 3, 4, 5, 6, 7, 23, 24]),
    ("liquid", "n-Octane", False, 0, [(1, 0)], [1, 2, 3, 4, 5, 6, 7, 8, 17]),
    ("liquid", "SulfurHexafluoride", False, 0, [(1, 0)], [1, 2, 3, 4, 5, 10, 20]),
    ("liquid", "CarbonMonoxide", False, 0, [(1, 0)], [1, 2, 3, 5, 6, 7]),
    ("liquid", "Toluene", False, 0, [], [0, 1, 2, 3]),
    ("liquid", "R227ea", False, 0, [], [0, 1, 2, 3, 4, 5, 6]),
    ("liquid", "n-Nonane", False, 0, [(1, 0)], [1, 2, 4, 8, 10]),
    ("liquid", "n-Decane", False, 0, [(1, 0)], [1, 2, 4, 8, 10]),
    ("liquid", "Acetone", False, 0, [(1, 0)], [1, 2, 4, 8, 10]),
    ("liquid", "SulfurDioxide", False, 0, [(1, 0)], [1, 2, 4, 8, 10]),
    ("vapour", "Xenon", True, 0, [], [1, 2, 5, 15]),
    ("vapour", "Krypton", True, 4540.55481275, [], [3, 4, 6, 7, 13, 24]),
    ("vapour", "Isopentane", True, 439.162715913, [], [1, 2, 3, 5, 6, 7, 8, 13, 20]),
    ("vapour", "Propylene", True, 14.1732778102, [], [1, 4, 5, 20, 50]),
    # RC318's given a0 = -2.043095 and CarbonMonoxide's given coefficients
    # (b = 96.8831781938; 405.3158054, -666.2700319 and 439.2410254 for c^4,
    # c^5 and c^6) belong to equations other than the ones these fluids use
    # here: held, the starts lie 2.2 % and 7 % off, so they are fitted again
    # (None: a fitted ln coefficient).  CarbonMonoxide's three terms come no
    # closer than 2.3 % even so; a term in c^1 brings its starts within 1 %.
    ("vapour", "RC318", True, 0, [], [0, 1, 2, 3, 4]),
    ("vapour", "Methanol", True, -7361.56195,
     [(-9.74320519, 0.5), (62.7207077, 1), (-711.162934, 2)],
     [3.5, 4.5, 7.5, 8, 10.5, 15, 18, 45, 63]),
    ("vapour", "n-Pentane", True, -22.5108825956, [], [1, 2, 4, 20, 21, 22, 23, 24]),
    ("vapour", "n-Heptane", True, -157.539643798, [], [1, 4, 5, 6, 10, 16, 20, 22, 23, 24]),
    ("vapour", "SulfurHexafluoride", True, 0, [], [1, 2, 4, 6, 9]),
    ("vapour", "CarbonMonoxide", True, None, [], [1, 4, 5, 6]),
    ("vapour", "n-Nonane", True, 0, [], [1, 3, 4, 7, 8, 9, 10]),
    ("vapour", "n-Decane", True, 0, [], [1, 3, 4, 7, 8, 9, 10]),
    ("vapour", "Acetone", True, 0, [], [1, 3, 4, 7, 8, 9, 10]),
    ("vapour", "SulfurDioxide", True, 0, [], [1, 3, 4, 7, 8, 9, 10]),
]

HEADER = """\
# The saturated-density ancillaries of the real fluids Ethylene to Benzene
# that are known only by their form: coefficients fitted by
# tools/ancillary_fit/fit.sh to each equation of state's density at the
# ancillary saturation pressure, from Tmin to 0.98 Tcrit; written by the fit,
# do not edit.  Layout: reducing temperature (0: Tcrit), scale (0: the
# critical density), the coefficient of ln(T/Tcrit), then pairs (a, k) of
# a c^k, c = (1 - T/Tcrit)^(1/3).  Above each row: its largest relative
# deviation from the equation's density over the fitted range.
"""


def number(value):
    return repr(float(value)) if not float(value).is_integer() else str(int(value))


def row_text(item, fluid, log_coefficient, pairs):
    cells = [item, fluid, "0", "0", number(log_coefficient)]
    for a, k in pairs:
        cells += [repr(float(a)), number(k)]
    return ",".join(cells)


def read_points(path):
    points = {}
    with open(path, newline="") as f:
        for r in csv.DictReader(f):
            points.setdefault(r["fluid"], []).append(
                (float(r["T"]), float(r["rho_liquid"]), float(r["rho_vapour"])))
    return points


def fit(form, T, rho, Tc, rho_c):
    """The free coefficients that bring the largest relative deviation down:
    least squares, then Lawson's reweighting towards the minimax fit.
    Returns the ln coefficient, the pairs and the largest deviation."""
    _, _, exponential, b, given, free = form
    x = T / Tc
    c = np.cbrt(1 - x)
    target = np.log(rho / rho_c) if exponential else rho / rho_c
    fixed = (0 if b is None else b * np.log(x)) + sum(a * c**k for a, k in given)
    columns = [c**k for k in free] + ([np.log(x)] if b is None else [])
    A = np.column_stack(columns)
    # The relative deviation of a sum is its difference over the value.
    relative = np.ones_like(target) if exponential else 1 / target
    scale = np.abs(A * relative[:, None]).max(axis=0)
    weight = np.ones_like(target)
    best = None
    for _ in range(200):
        w = np.sqrt(weight) * relative
        coef, *_ = scipy.linalg.lstsq(A * w[:, None] / scale, (target - fixed) * w)
        coef = coef / scale
        value = fixed + A @ coef
        start = rho_c * (np.exp(value) if exponential else value)
        deviation = np.abs(start / rho - 1)
        if best is None or deviation.max() < best[1].max():
            best = (coef, deviation)
        weight = weight * deviation
        weight = weight / weight.sum()
    coef, deviation = best
    b = coef[-1] if b is None else b
    return b, given + list(zip(coef, free)), deviation.max()


def main():
    if sys.argv[1] == "--placeholder":
        with open(sys.argv[2], "w") as out:
            out.write(HEADER)
            for item, fluid, _, b, given, free in FORMS:
                out.write(row_text(item, fluid, b or 0, given + [(0, k) for k in free]) + "\n")
        return
    points = read_points(sys.argv[1])
    constants = {}
    with open("data/helmholtz/real_fluids_hydrocarbons_and_gases.csv") as f:
        for line in f:
            cells = line.strip().split(",")
            if cells[0] == "constants":
                M, Tc, rho, form = (float(cells[i]) for i in (3, 5, 7, 8))
                rho_c = {1: rho, 2: rho * M, 4: 1 / rho}[int(form)]
                constants[cells[1]] = (Tc, rho_c)
    with open(sys.argv[2], "w") as out:
        out.write(HEADER)
        for form in FORMS:
            item, fluid, _, b = form[:4]
            data = np.array(points[fluid])
            branch = 1 if item == "liquid" else 2
            ok = np.isfinite(data[:, branch])
            Tc, rho_c = constants[fluid]
            b, pairs, deviation = fit(form, data[ok, 0], data[ok, branch], Tc, rho_c)
            out.write("# %s %s: largest deviation %.2e\n" % (fluid, item, deviation))
            out.write(row_text(item, fluid, b, pairs) + "\n")
            print("%-20s %-7s %.2e" % (fluid, item, deviation))


if __name__ == "__main__":
    main()
