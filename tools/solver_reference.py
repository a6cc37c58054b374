#!/usr/bin/env python3
"""Reference values of solver corpus cases, computed apart from the C++.

  solver_reference.py

The exact solutions of newton_large_solution,
block_calls_procedures_subprograms, kepler, van_der_waals,
conv_thrown_and_back, colebrook, lumped_cooling and loan_rate in 40 digits
(mpmath).  Prints one
"name=value" line per value.
"""
from mpmath import atan, cos, degrees, findroot, log, log10, mp, mpf, nstr, pi, polyroots, sin, sqrt, tan

mp.dps = 40


def main():
    out = {
        # a + b = 1E21, a - b = 0, x y = 1E21, x - y = 0
        "newton_large_solution a": mpf(10)**21 / 2,
        "newton_large_solution x": sqrt(mpf(10)**21),
        # polar(3, 4): r and the angle in degrees
        "block_calls r": sqrt(mpf(3)**2 + 4**2),
        "block_calls t": degrees(atan(mpf(4) / 3)),
    }
    # kepler: E - 0.6 sin E = 2 (radians), the true anomaly and the radius
    E = findroot(lambda e: e - mpf("0.6") * sin(e) - 2, 2)
    out["kepler E"] = E
    out["kepler E_deg"] = degrees(E)
    out["kepler nu"] = degrees(2 * atan(sqrt(mpf("1.6") / mpf("0.4")) * tan(E / 2)))
    out["kepler r"] = 7000 * (1 - mpf("0.6") * cos(E))
    # van_der_waals: P = R T/(v - b) - a/v^2 from the ideal-gas volume
    R, T, P, a, b = mpf("8.314"), mpf(300), mpf("5E6"), mpf("0.3640"), mpf("4.267E-5")
    # P v^3 - (P b + R T) v^2 + a v - a b = 0: the real root next to R T/P
    roots = polyroots([P, -(P * b + R * T), a, -a * b], extraprec=100)
    v = min((r.real for r in roots if abs(r.imag) < mpf("1E-30")), key=lambda r: abs(r - R * T / P))
    out["van_der_waals v"], out["van_der_waals Z"] = v, P * v / (R * T)
    # conv_thrown_and_back: x y = 1E6, x + y = 2001
    out["conv_thrown_and_back x"] = (2001 + sqrt(mpf(2001)**2 - 4 * mpf(10)**6)) / 2
    out["conv_thrown_and_back y"] = (2001 - sqrt(mpf(2001)**2 - 4 * mpf(10)**6)) / 2
    # colebrook: g = -2 log10(eps/D/3.7 + 2.51 g/Re), f = 1/g^2
    g = findroot(lambda g: g + 2 * log10(mpf("4.5E-5") / mpf("0.05") / mpf("3.7") + mpf("2.51") * g / 101655), 7)
    out["colebrook g"], out["colebrook f"] = g, 1 / g**2
    # lumped_cooling: (100 - 25)/(400 - 25) = exp(-t/tau)
    D = mpf("0.02")
    V, A = pi * D**3 / 6, pi * D**2
    tau = 7850 * 460 * V / (25 * A)
    out["lumped_cooling tau"], out["lumped_cooling t"] = tau, -tau * log(mpf(75) / 375)
    # loan_rate: 400 = 20000 i (1 + i)^60/((1 + i)^60 - 1)
    i = findroot(lambda i: 20000 * i * (1 + i)**60 / ((1 + i)**60 - 1) - 400, mpf("0.006"))
    out["loan_rate i"], out["loan_rate APR"] = i, 1200 * i
    for name, value in out.items():
        print(f"{name}={nstr(value, 22)}")


if __name__ == "__main__":
    main()
