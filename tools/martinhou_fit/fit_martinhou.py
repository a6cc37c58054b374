#!/usr/bin/python3
"""Fits a Martin-Hou coefficient set (fields 1-40 and 66-94 of the record, in
English units) to the reference points that write_martinhou_reference wrote
from a fluid's Helmholtz twin, and writes the set and a fit report.

Usage: fit_martinhou.py NAME TYPE MOLAR_MASS REFERENCE.csv OUT_FIELDS.csv OUT_REPORT.txt

Tc, Pc and vc come from the record (data/martinhou/martinhou_fields.csv);
fields already there (R134a's vapour pressure) are kept and not written.
"""
import csv
import math
import os
import sys

import numpy as np
from scipy.optimize import least_squares, linprog

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data", "martinhou")

PSI_KPA = 6.894757293168
LBM_FT3_PER_KG_M3 = 0.062427960576145
BTU_LBM_PER_KJ_KG = 1 / 2.326
BTU_LBMR_PER_KJ_KGK = 1 / 4.1868
J = 0.185053
# The gas constant in psia ft3/(lbmol R): 1545.349 ft lbf/(lbmol R) over 144
# square inches a square foot (R11's set holds 10.7316/137.38).
R_UNIVERSAL = 1545.349 / 144
REFERENCE_T = 419.67  # -40 F: saturated liquid h = 0 and s = 0


def record_fields(type_no):
    fields = {}
    with open(os.path.join(DATA, "martinhou_fields.csv")) as f:
        for row in csv.DictReader(f):
            if int(row["type"]) == type_no:
                fields[int(row["field"])] = float(row["value"])
    return fields


def read_reference(path):
    rows = {"sat": [], "pvt": [], "cv0": [], "gas": [], "liq": []}
    with open(path) as f:
        for row in csv.DictReader(f):
            values = [float(row[c]) if row[c] else None for c in ("T_K", "a", "b", "c", "d")]
            rows[row["kind"]].append(values)
    return rows


def lstsq(columns, y, weights=None):
    a = np.column_stack(columns)
    y = np.asarray(y, dtype=float)
    if weights is not None:
        a = a * weights[:, None]
        y = y * weights
    scale = np.abs(a).max(axis=0)
    scale[scale == 0] = 1
    coef, *_ = np.linalg.lstsq(a / scale, y, rcond=None)
    return coef / scale


def minimax(columns, y, relative=True):
    """Coefficients that make the largest deviation of the linear form from y
    the least (relative to y, or absolute), by linear programming: the bars
    are largest deviations, which a least-squares fit does not minimise."""
    a = np.column_stack(columns)
    y = np.asarray(y, dtype=float)
    if relative:
        a = a / np.abs(y)[:, None]
        y = np.sign(y)
    scale = np.abs(a).max(axis=0)
    scale[scale == 0] = 1
    a = a / scale
    n, ones = a.shape[1], np.ones((len(y), 1))
    # Unknowns: the coefficients and the largest deviation e; minimise e.
    objective = np.zeros(n + 1)
    objective[-1] = 1
    result = linprog(objective, A_ub=np.vstack([np.hstack([a, -ones]), np.hstack([-a, -ones])]),
                     b_ub=np.concatenate([y, -y]), bounds=[(None, None)] * n + [(0, None)],
                     method="highs")
    if not result.success:
        sys.exit(f"minimax fit failed: {result.message}")
    return result.x[:n] / scale


class Set:
    """The fitted record and the Martin-Hou routines that the checks need."""

    def __init__(self, f):
        self.f = f
        self.tc, self.pc, self.vc = f[42], f[41], f[43]

    def liquid_density(self, T):
        f = self.f
        t = max(1e-6, 1 - T / self.tc)
        c = t ** (1 / 3)
        return (f[1] + f[2] * c + f[3] * c * c + f[4] * t + f[5] * c ** 4 + f[6] * math.sqrt(t)
                + f[7] * t * t)

    def sat_pressure(self, T):
        f = self.f
        t = 1 - T / self.tc
        return math.exp(f[8] / T + f[9] + f[10] * T + f[11] * (t ** 1.5 if t > 0 else 0)
                        + f[12] * T * T)

    def dlnp_dt(self, T):
        f = self.f
        t = max(1e-6, 1 - T / self.tc)
        return -f[8] / T ** 2 + f[10] - 1.5 * f[11] * math.sqrt(t) / self.tc + 2 * f[12] * T

    def terms(self, T):
        f = self.f
        e = math.exp(-f[31] * T / self.tc)
        return [(f[16 + 3 * j], f[17 + 3 * j], f[18 + 3 * j], e) for j in range(4)]

    def pressure(self, v, T):
        f = self.f
        d = v - f[15]
        p = f[14] * T / d
        for i, (a, b, c, e) in enumerate(self.terms(T), start=2):
            p += (a + b * T + c * e) / d ** i
        return p

    def vapour_volume(self, P, T):
        f = self.f
        v = f[14] * T / P
        for _ in range(200):
            h = 1e-7 * v
            r = self.pressure(v, T) - P
            slope = (self.pressure(v + h, T) - self.pressure(v - h, T)) / (2 * h)
            step = r / slope
            v_new = v - step
            if v_new <= f[15]:
                v_new = 0.5 * (v + f[15])
            if abs(v_new - v) < 1e-12 * v:
                return v_new
            v = v_new
        return v

    def latent_heat(self, T):
        P = self.sat_pressure(T)
        vg = self.vapour_volume(P, T)
        vf = 1 / self.liquid_density(T)
        return P * self.dlnp_dt(T) * T * J * (vg - vf), P, vf, vg

    def cv0(self, T):
        f = self.f
        return f[34] + f[35] * T + f[36] * T * T + f[37] * T ** 3 + f[38] / T ** 2

    def enthalpy(self, T, v, P):
        f = self.f
        d = v - f[15]
        k = f[31]
        h = f[34] * T + f[35] * T ** 2 / 2 + f[36] * T ** 3 / 3 + f[37] * T ** 4 / 4 - f[38] / T
        h += J * P * v
        series_a = sum(a / ((i - 1) * d ** (i - 1))
                       for i, (a, b, c, e) in enumerate(self.terms(T), start=2))
        series_c = sum(c / ((i - 1) * d ** (i - 1))
                       for i, (a, b, c, e) in enumerate(self.terms(T), start=2))
        e = math.exp(-k * T / self.tc)
        return h + J * series_a + e * J * (1 + k * T / self.tc) * series_c + f.get(39, 0)

    def entropy(self, v, T):
        f = self.f
        d = v - f[15]
        k = f[31]
        s = (f[34] * math.log(T) + f[35] * T + f[36] * T ** 2 / 2 + f[37] * T ** 3 / 3
             - f[38] / (2 * T * T) + f[14] * J * math.log(d))
        series_b = sum(b / ((i - 1) * d ** (i - 1))
                       for i, (a, b, c, e) in enumerate(self.terms(T), start=2))
        series_c = sum(c / ((i - 1) * d ** (i - 1))
                       for i, (a, b, c, e) in enumerate(self.terms(T), start=2))
        e = math.exp(-k * T / self.tc)
        return s - J * series_b + e * J * (k / self.tc) * series_c + f.get(40, 0)


def worst(pairs):
    """Largest relative deviation of (computed, reference) pairs, in %."""
    return max(abs(c / r - 1) for c, r in pairs) * 100 if pairs else float("nan")


def fit_equation_of_state(fields, pvt):
    tc, vc = fields[42], fields[43]
    T = np.array([p[0] for p in pvt])
    v = np.array([p[1] for p in pvt])
    P = np.array([p[2] for p in pvt])
    R = fields[14]
    best = None
    for b in np.linspace(0, 0.6 * vc, 31):
        d = v - b
        if np.any(d <= 0):
            continue
        for k in np.linspace(1, 10, 37):
            e = np.exp(-k * T / tc)
            columns = []
            for i in range(2, 6):
                columns += [1 / d ** i, T / d ** i, e / d ** i]
            y = P - R * T / d
            coef = lstsq(columns, y, 1 / P)
            fitted = R * T / d + np.column_stack(columns) @ coef
            err = np.max(np.abs(fitted / P - 1))
            if best is None or err < best[0]:
                best = (err, b, k, coef)
    err, b, k, coef = best
    fields[15] = b
    for j, value in enumerate(coef):
        fields[16 + j] = value
    fields[28] = fields[29] = fields[30] = 0  # the sixth term is off
    fields[31] = k
    fields[32] = 0
    fields[33] = 0


def refine_jointly(fields, fit_vapour_pressure, vp_points, pvt, latent_points):
    """Refits the vapour pressure (unless the record keeps its own) and the
    twelve pressure coefficients together, with b and k from the grid search,
    against every deviation that depends on them, each taken relative to its
    bar: vapour pressure (1 %), P(T, v) (0.5 %) and the Clapeyron latent heat
    (1.5 %), which couples the slope of ln P with the saturated-vapour volume.
    Lawson's reweighting of a nonlinear least-squares fit moves it towards
    the least largest deviation; the best set seen is kept."""
    names = ([8, 9, 10, 11, 12] if fit_vapour_pressure else []) + list(range(16, 28))
    start = np.array([fields[i] for i in names])
    scale = np.where(start == 0, 1, np.abs(start))

    def deviations(x, weights=1.0):
        for i, value in zip(names, x * scale):
            fields[i] = value
        fit = Set(fields)
        r = [(fit.pressure(v, T) / P - 1) / 0.005 for T, v, P in pvt]
        r += [(fit.latent_heat(T)[0] / h - 1) / 0.015 for T, h in latent_points]
        if fit_vapour_pressure:
            r += [(fit.sat_pressure(T) / P - 1) / 0.01 for T, P in vp_points]
        return np.array(r) * weights

    x = start / scale
    weights = np.ones(len(deviations(x)))
    best = (np.abs(deviations(x)).max(), x)
    for _ in range(8):
        x = least_squares(deviations, x, args=(weights,), x_scale="jac", max_nfev=200).x
        r = np.abs(deviations(x))
        if r.max() < best[0]:
            best = (r.max(), x)
        weights = weights * np.sqrt(r / r.max() + 1e-3)
        weights /= weights.max()
    deviations(best[1])


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    name, type_no, molar_mass = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    ref = read_reference(sys.argv[4])
    given = record_fields(type_no)
    fields = dict(given)
    tc = fields[42]

    # Reference points in English units.
    sat = [(t * 1.8, p / PSI_KPA, rl * LBM_FT3_PER_KG_M3, rv * LBM_FT3_PER_KG_M3,
            hfg * BTU_LBM_PER_KJ_KG) for t, p, rl, rv, hfg in ref["sat"]]
    pvt = [(t * 1.8, 1 / (rho * LBM_FT3_PER_KG_M3), p / PSI_KPA) for t, rho, p, _, _ in ref["pvt"]]
    cv0 = [(t * 1.8, c * BTU_LBMR_PER_KJ_KGK) for t, c, _, _, _ in ref["cv0"]]

    # 1. Saturated-liquid density (fields 1-7).
    t = np.array([max(1e-6, 1 - s[0] / tc) for s in sat])
    c = t ** (1 / 3)
    coef = lstsq([np.ones_like(t), c, c * c, t, c ** 4, np.sqrt(t), t * t], [s[2] for s in sat])
    for j, value in enumerate(coef):
        fields[1 + j] = value

    # 2. Vapour pressure (fields 8-13) unless the record has it.
    if 8 not in given:
        T = np.array([s[0] for s in sat])
        tt = np.clip(1 - T / tc, 0, None)
        coef = lstsq([1 / T, np.ones_like(T), T, tt ** 1.5, T * T], np.log([s[1] for s in sat]))
        for j, value in enumerate(coef):
            fields[8 + j] = value
        fields[13] = 0

    # 3. Ideal-gas cv (fields 34-38), least largest relative deviation.
    T = np.array([p[0] for p in cv0])
    coef = minimax([np.ones_like(T), T, T * T, T ** 3, 1 / T ** 2], [p[1] for p in cv0])
    for j, value in enumerate(coef):
        fields[34 + j] = value

    # 4. The equation of state (fields 14-33), then jointly with the vapour
    # pressure through the latent heat.
    fields[14] = R_UNIVERSAL / molar_mass
    fit_equation_of_state(fields, pvt)
    refine_jointly(fields, 8 not in given,
                   [(s[0], s[1]) for s in sat if max(sat[0][0], 233.15 * 1.8) <= s[0] <= 0.98 * tc],
                   pvt, [(s[0], s[4]) for s in sat if 0.6 * tc <= s[0] <= 0.95 * tc])

    # 5. h = 0 and s = 0 for the saturated liquid at -40 F.
    fields[39] = fields[40] = 0
    fit = Set(fields)
    hfg, P, vf, vg = fit.latent_heat(REFERENCE_T)
    fields[39] = -(fit.enthalpy(REFERENCE_T, vg, P) - hfg)
    fields[40] = -(fit.entropy(vg, REFERENCE_T) - hfg / REFERENCE_T)

    # 6. Transport (fields 66-94, temperatures in K), where the twin has it.
    gas_mu = [(r[0], r[1]) for r in ref["gas"] if r[1] is not None]
    gas_k = [(r[0], r[2]) for r in ref["gas"] if r[2] is not None]
    liq_mu = [(r[0], r[1]) for r in ref["liq"] if r[1] is not None]
    liq_k = [(r[0], r[2]) for r in ref["liq"] if r[2] is not None]

    def cubic(points, scale):
        T = np.array([p[0] for p in points])
        return minimax([np.ones_like(T), T, T * T, T ** 3], [p[1] * scale for p in points])

    def put_range(first, points):
        fields[first] = min(p[0] for p in points) if points else -999
        fields[first + 1] = max(p[0] for p in points) if points else -999

    fields[66] = (2 if gas_mu else 0) + (0.1 if liq_mu else 0)
    put_range(67, gas_mu)
    put_range(73, liq_mu)
    if gas_mu:
        for j, value in enumerate(cubic(gas_mu, 1e12)):
            fields[69 + j] = value
    if liq_mu:
        T = np.array([p[0] for p in liq_mu])
        coef = minimax([np.ones_like(T), 1 / T, T, T * T],
                       np.log10([p[1] / 0.001 for p in liq_mu]), relative=False)
        for j, value in enumerate(coef):
            fields[75 + j] = value
    fields[82] = 2 if gas_k else 0
    put_range(83, gas_k)
    put_range(89, liq_k)
    if gas_k:
        for j, value in enumerate(cubic(gas_k, 1)):
            fields[85 + j] = value
    if liq_k:
        for j, value in enumerate(cubic(liq_k, 1)):
            fields[91 + j] = value

    # The bars, over the ranges the checks use.
    fit = Set(fields)
    tmin = sat[0][0]
    lines = [f"{name}: a new Martin-Hou fit to ZOL's reference equation of state of the fluid "
             "(not a published set)", f"reference points: {os.path.basename(sys.argv[4])}",
             "largest deviations, %:"]
    vp = [(fit.sat_pressure(s[0]), s[1]) for s in sat
          if max(tmin, 233.15 * 1.8) <= s[0] <= 0.98 * tc]
    rho = [(fit.liquid_density(s[0]), s[2]) for s in sat]
    pv = [(fit.pressure(v, T), P) for T, v, P in pvt]
    cv = [(fit.cv0(T), c) for T, c in cv0]
    hl = [(fit.latent_heat(s[0])[0], s[4]) for s in sat if 0.6 * tc <= s[0] <= 0.95 * tc]
    # Above 233.15 K too: a vapour pressure kept from the record may be off
    # below it, and the Clapeyron latent heat with it.
    hl_233 = [(fit.latent_heat(s[0])[0], s[4]) for s in sat
              if max(0.6 * tc, 233.15 * 1.8) <= s[0] <= 0.95 * tc]
    lines += [f"  vapour pressure {worst(vp):.3f}", f"  saturated-liquid density {worst(rho):.3f}",
              f"  P(T, v) {worst(pv):.3f}", f"  cv0 {worst(cv):.3f}",
              f"  latent heat, 0.6 to 0.95 Tc {worst(hl):.3f}",
              f"  latent heat, from 233.15 K to 0.95 Tc {worst(hl_233):.3f}"]

    def transport_bar(label, points, value):
        if points:
            lines.append(f"  {label} {worst([(value(T), x) for T, x in points]):.3f}")
        else:
            lines.append(f"  {label}: no reference values; the correlation is left out")

    transport_bar("dilute viscosity", gas_mu,
                  lambda T: 1e-12 * sum(fields[69 + j] * T ** j for j in range(4)))
    transport_bar("dilute conductivity", gas_k,
                  lambda T: sum(fields[85 + j] * T ** j for j in range(4)))
    transport_bar("saturated-liquid viscosity", liq_mu, lambda T: 0.001 * 10 ** (
        fields[75] + fields[76] / T + fields[77] * T + fields[78] * T * T))
    transport_bar("saturated-liquid conductivity", liq_k,
                  lambda T: sum(fields[91 + j] * T ** j for j in range(4)))

    with open(sys.argv[5], "w") as out:
        out.write("type,field,value\n")
        for field in sorted(fields):
            if field in given or field in (0, 41, 42, 43, 44, 45):
                continue
            out.write(f"{type_no},{field},{fields[field]!r}\n")
    with open(sys.argv[6], "w") as out:
        out.write("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
