#!/usr/bin/env python3
"""Reference isolines of an X-Y-Z plot, computed independently of the program.

The samples are the 5 x 5 lattice x, y = 0 .. 4 with z = x + y (the corpus
case tests/models/contour_plot.emf).  They are interpolated by the
multiquadric sqrt(du^2 + dv^2) in coordinates normalised to the plot's limits
0 .. 4 (smoothing 0), solved here by Gaussian elimination with partial
pivoting, evaluated on a grid of 62 intervals a side (resolution 25), and the
levels 1 .. 7 are traced across the two triangles of each cell (the lower
one with the corner (i + 1, j), then the upper one with (i, j + 1)), the
corners ordered by height.  For each level the script prints the number of
points, the first and the last point, and the largest distance of a point
from the plane's line x + y = level.

    python3 tools/xyz_contour_reference.py
"""
import math

SIDE = 5
LIMIT = 4.0
N = 62


def samples():
    pts = []
    for i in range(SIDE):
        for j in range(SIDE):
            pts.append((i / LIMIT, j / LIMIT, float(i + j)))
    return pts


def solve(a, b):
    n = len(b)
    a = [row[:] for row in a]
    b = b[:]
    for k in range(n):
        p = max(range(k, n), key=lambda r: abs(a[r][k]))
        a[k], a[p] = a[p], a[k]
        b[k], b[p] = b[p], b[k]
        for r in range(k + 1, n):
            f = a[r][k] / a[k][k]
            for c in range(k, n):
                a[r][c] -= f * a[k][c]
            b[r] -= f * b[k]
    x = [0.0] * n
    for k in range(n - 1, -1, -1):
        x[k] = (b[k] - sum(a[k][c] * x[c] for c in range(k + 1, n))) / a[k][k]
    return x


def grid():
    pts = samples()
    a = [[math.hypot(p[0] - q[0], p[1] - q[1]) for q in pts] for p in pts]
    w = solve(a, [p[2] for p in pts])
    z = [[sum(wk * math.hypot(p[0] - i / N, p[1] - j / N) for wk, p in zip(w, pts))
          for j in range(N + 1)] for i in range(N + 1)]
    return z


def cross(a, b, level):
    if a[2] != b[2]:
        t = min(max((level - a[2]) / (b[2] - a[2]), 0.0), 1.0)
    else:
        t = 0.0 if level <= b[2] else 1.0
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def trace(z, level):
    node = lambda i, j: (LIMIT * i / N, LIMIT * j / N, z[i][j])
    out = []
    for i in range(N):
        for j in range(N):
            for c in (node(i + 1, j), node(i, j + 1)):
                a, b = node(i, j), node(i + 1, j + 1)
                if c[2] < a[2]:
                    a, c = c, a
                if b[2] < a[2]:
                    a, b = b, a
                if not c[2] <= b[2]:
                    b, c = c, b
                if level > b[2] or level < a[2]:
                    continue
                out.append(cross(a, b, level))
                out.append(cross(a, c, level) if level < c[2] else cross(c, b, level))
    return out


def main():
    z = grid()
    for level in range(1, 8):
        pts = trace(z, level)
        worst = max(abs(x + y - level) for x, y in pts)
        print(f"level {level}: {len(pts)} points, first ({pts[0][0]:.6g}, {pts[0][1]:.6g}), "
              f"last ({pts[-1][0]:.6g}, {pts[-1][1]:.6g}), largest deviation {worst:.4f}")


if __name__ == "__main__":
    main()
