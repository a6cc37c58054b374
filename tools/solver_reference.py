#!/usr/bin/env python3
"""Reference values of solver corpus cases, computed apart from the C++.

  solver_reference.py

The exact solutions of newton_large_solution and
block_calls_procedures_subprograms in 40 digits (mpmath).  Prints one
"name=value" line per value.
"""
from mpmath import atan, degrees, mp, mpf, nstr, sqrt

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
    for name, value in out.items():
        print(f"{name}={nstr(value, 22)}")


if __name__ == "__main__":
    main()
