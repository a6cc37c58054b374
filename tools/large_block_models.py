#!/usr/bin/env python3
"""Writes the text of a model whose equations form one large coupled block.

  large_block_models.py cyclic N
      x[i]^2 + 1 = 0.1*x[i+1] for i = 1..N, x[N+1] being x[1]: one block with
      no real solution, since x[i+1] = 10*(x[i]^2 + 1) > x[i] for every real
      x[i], which cannot hold all the way round a cycle.
  large_block_models.py random N [SEED]
      Row i ties x[i] to 8 other unknowns drawn at random, in mildly nonlinear
      terms with a dominant 4*x[i]; the right-hand sides are computed exactly
      from the chosen solution x[i] = 1 + (7*i mod 10)/10, which the solve
      must give back.

The model corpus holds the versions with 1000 equations (lu_cyclic_block,
lu_random_block); the large ones (3000 equations) are for timing by hand,
e.g.  tools/large_block_models.py random 3000 > r.txt.
"""
import random
import sys
from fractions import Fraction


def cyclic(n):
    lines = [f"{{{n} equations x[i]^2 + 1 = 0.1*x[i+1] closed into a cycle: one block with no",
             " real solution, since each x[i+1] = 10*(x[i]^2 + 1) would exceed x[i] all the",
             " way round.  The solve must give up with its convergence error within seconds.}"]
    for i in range(1, n + 1):
        lines.append(f"x[{i}]^2 + 1 = 0.1*x[{i % n + 1}]")
    return lines


def chosen(i):
    return Fraction(10 + (7 * i) % 10, 10)


def decimal_text(q):
    """Exact decimal text of a fraction whose denominator divides a power of ten."""
    sign = "-" if q < 0 else ""
    q = abs(q)
    digits = 0
    while q.denominator != 1:
        q *= 10
        digits += 1
    text = str(q.numerator).rjust(digits + 1, "0")
    return sign + (text[:-digits] + "." + text[-digits:] if digits else text)


def random_block(n, seed):
    rng = random.Random(seed)
    lines = [f"{{{n} equations, each in x[i] and 8 other unknowns drawn at random (seed {seed}),",
             " form one block whose factorisation fills in heavily.  The solution is",
             " x[i] = 1 + (7*i mod 10)/10: the right-hand sides were computed exactly from it.}"]
    for i in range(1, n + 1):
        a = rng.sample([k for k in range(1, n + 1) if k != i], 8)
        x = {k: chosen(k) for k in [i] + a}
        value = (4 * x[i] + Fraction(1, 10) * x[a[0]] * x[a[1]] - Fraction(2, 10) * x[a[2]]
                 + Fraction(1, 10) * x[a[3]] ** 2 - Fraction(1, 10) * x[a[4]] * x[a[5]]
                 + Fraction(2, 10) * x[a[6]] - Fraction(1, 10) * x[a[7]])
        lines.append(f"4*x[{i}] + 0.1*x[{a[0]}]*x[{a[1]}] - 0.2*x[{a[2]}] + 0.1*x[{a[3]}]^2"
                     f" - 0.1*x[{a[4]}]*x[{a[5]}] + 0.2*x[{a[6]}] - 0.1*x[{a[7]}]"
                     f" = {decimal_text(value)}")
    return lines


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("cyclic", "random"):
        sys.exit(__doc__)
    n = int(sys.argv[2])
    if sys.argv[1] == "random" and n < 9:
        sys.exit("random blocks need at least 9 equations")
    if sys.argv[1] == "cyclic":
        lines = cyclic(n)
    else:
        lines = random_block(n, int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
