#!/usr/bin/env python3
"""The Fourier coefficients that tests/analysis/exact_sums_test.cpp holds, at 30
figures with mpmath, for its table of functions, intervals and series (the
conventions of analysis/series_choice.h): a_0 ... a_20 and b_1 ... b_20 of a full
series, b_1 ... b_20 of a sine series, a_0 ... a_20 of a cosine one. Run it to
print the table again; the test does not run it."""
import mpmath as mp

mp.mp.dps = 30
pi = mp.pi
N = 20
CASES = [
    ("t^3", "-pi", "pi", "full", lambda t: t**3),
    ("t^2", "0", "2", "full", lambda t: t**2),
    ("abs(t)", "-1", "2", "full", lambda t: abs(t)),
    ("t < 0 ? -1 : 1", "-pi", "pi", "full", lambda t: -1 if t < 0 else 1),
    ("cos(t/2)", "-pi", "pi", "full", lambda t: mp.cos(t / 2)),
    ("exp(t)", "0", "1", "sine", lambda t: mp.exp(t)),
    ("t*(pi - t)", "0", "pi", "sine", lambda t: t * (pi - t)),
    ("t^5", "0", "1", "sine", lambda t: t**5),
    ("t^4", "-1", "1", "cosine", lambda t: t**4),
    ("t^3 - t", "-2", "3", "cosine", lambda t: t**3 - t),
]


def value(text):
    return mp.mpf(eval(text.replace("pi", "mp.pi"), {"mp": mp}))


def integral(f, a, b):
    points = [a, b] if not (a < 0 < b) else [a, mp.mpf(0), b]
    return mp.quad(f, points, maxdegree=10)


def coefficients(f, a, b, kind):
    length = b - a
    if kind == "full":
        w = 2 * pi / length
        cos = [2 / length * integral(lambda t: f(t) * mp.cos(k * w * t), a, b) for k in range(N + 1)]
        sin = [mp.mpf(0)] + [2 / length * integral(lambda t: f(t) * mp.sin(k * w * t), a, b)
                             for k in range(1, N + 1)]
        return cos, sin
    w = pi / length
    trig = mp.cos if kind == "cosine" else mp.sin
    values = [2 / length * integral(lambda t: f(t) * trig(k * w * (t - a)), a, b)
              for k in range(N + 1)]
    zero = [mp.mpf(0)] * (N + 1)
    return (values, zero) if kind == "cosine" else (zero, [mp.mpf(0)] + values[1:])


def printed(x):
    return "0" if x == 0 else repr(float(x))


for formula, a, b, kind, f in CASES:
    cos, sin = coefficients(f, value(a), value(b), kind)
    bound = lambda x: x.replace("pi", "kPi")
    print('    {"%s", %s, %s, SeriesKind::%s,' % (formula, bound(a), bound(b), kind))
    print("     {%s}," % ", ".join(printed(x) for x in cos))
    print("     {%s}}," % ", ".join(printed(x) for x in sin))
