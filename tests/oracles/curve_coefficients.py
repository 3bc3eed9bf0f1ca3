#!/usr/bin/env python3
"""The exact curves' Fourier coefficients that tests/analysis/curve_sampling_test.cpp
holds, at 30 figures with mpmath: c_n = (1/L) * integral of z(s) e^{-2 pi i n s / L} ds
over the curve by arc length s, starting at its first point. Run it to print the
tables again; the test does not run it."""
import mpmath as mp

mp.mp.dps = 30
N = 10  # c_-N ... c_N


# mpmath's own 24-point Gauss-Legendre rule on [-1, 1].
GL = mp.calculus.quadrature.GaussLegendre(mp.mp).calc_nodes(4, mp.mp.prec)


def integral(f, a, b):
    m, h = (a + b) / 2, (b - a) / 2
    return h * mp.fsum(w * f(m + h * x) for x, w in GL)


def by_parameter(z, speed, cuts):
    """(points, weights ds, arc lengths) of a curve z(t), t over the cuts."""
    pts, ds, ss = [], [], []
    start = mp.mpf(0)
    for a, b in zip(cuts, cuts[1:]):
        m, h = (a + b) / 2, (b - a) / 2
        for x, w in GL:
            t = m + h * x
            pts.append(z(t))
            ds.append(h * w * speed(t))
            ss.append(start + integral(speed, a, t))
        start += integral(speed, a, b)
    return pts, ds, ss, start


def coefficients(pieces):
    pts, ds, ss, length = [], [], [], mp.mpf(0)
    for z, speed, cuts in pieces:
        p, d, s, l = by_parameter(z, speed, cuts)
        pts += p
        ds += d
        ss += [length + x for x in s]
        length += l
    return [mp.fsum(p * mp.expj(-2 * mp.pi * n * s / length) * d for p, s, d in zip(pts, ss, ds))
            / length for n in range(-N, N + 1)]


def line(a, b):
    return (lambda t: a + (b - a) * t, lambda t: abs(b - a), [mp.mpf(0), mp.mpf(1)])


def arc(c, r, t0, t1):
    return (lambda t: c + r * mp.expj(t0 + (t1 - t0) * t), lambda t: r * abs(t1 - t0),
            [mp.mpf(0), mp.mpf(1)])


def cubic(p0, p1, p2, p3, cuts=16):
    z = lambda t: (1 - t)**3 * p0 + 3 * (1 - t)**2 * t * p1 + 3 * (1 - t) * t**2 * p2 + t**3 * p3
    dz = lambda t: 3 * ((1 - t)**2 * (p1 - p0) + 2 * (1 - t) * t * (p2 - p1) + t**2 * (p3 - p2))
    return (z, lambda t: abs(dz(t)), [mp.mpf(k) / cuts for k in range(cuts + 1)])


def show(name, cs):
    print(name)
    for n, c in zip(range(-N, N + 1), cs):
        print("    {%d, {%s, %s}}," % (n, mp.nstr(c.real, 20), mp.nstr(c.imag, 20)))


pi = mp.pi
# The ellipse 3 cos(theta) + i sin(theta), from theta = 0 anticlockwise.
ellipse = (lambda t: 3 * mp.cos(2 * pi * t) + 1j * mp.sin(2 * pi * t),
           lambda t: 2 * pi * mp.sqrt(9 * mp.sin(2 * pi * t)**2 + mp.cos(2 * pi * t)**2),
           [mp.mpf(k) / 32 for k in range(33)])
show("ellipse", coefficients([ellipse]))
# The 4 by 2 rectangle about 0 with corners of radius 0.5, from (1.5, -1) anticlockwise.
w, h, r = mp.mpf(2), mp.mpf(1), mp.mpf('0.5')
show("rounded rectangle", coefficients([
    line(mp.mpc(-w + r, -h), mp.mpc(w - r, -h)), arc(mp.mpc(w - r, -h + r), r, -pi / 2, 0),
    line(mp.mpc(w, -h + r), mp.mpc(w, h - r)), arc(mp.mpc(w - r, h - r), r, 0, pi / 2),
    line(mp.mpc(w - r, h), mp.mpc(-w + r, h)), arc(mp.mpc(-w + r, h - r), r, pi / 2, pi),
    line(mp.mpc(-w, h - r), mp.mpc(-w, -h + r)), arc(mp.mpc(-w + r, -h + r), r, pi, 3 * pi / 2),
]))
# A blob of two cubic pieces, smooth where they join.
show("blob", coefficients([
    cubic(mp.mpc(0, 0), mp.mpc(1, 2), mp.mpc(3, 2), mp.mpc(4, 0)),
    cubic(mp.mpc(4, 0), mp.mpc(5, -2), mp.mpc(-1, -2), mp.mpc(0, 0)),
]))
