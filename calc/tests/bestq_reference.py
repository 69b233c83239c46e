#!/usr/bin/env python3
"""Independent reference figures for the highest-Q search (Python, not C++:
no clang-format here; a native test compiles this file to catch a mangling).

The model is frequency_reference.py's (mpmath: Bessel functions of complex
argument for the skin and proximity functions, elliptic integrals for
Nagaoka's coefficient, Rosa's sums, Knight's capacitance, findroot for the
self-resonance). Here, at 30 digits: the turns whose effective inductance at
the working frequency is the wanted value, by mpmath's root finder from
Wheeler's estimate; and a wire's best pitch over the overall diameter to four
times it, by a scan of 121 pitches (41 where the self-resonance limit is
tested at each) and a golden section of 60 steps around the scan's best,
a pitch counting only while its self-resonance (findroot) keeps the limit.
The wires are those of bestq_test.cpp's fixture.

Run: python3 calc/tests/bestq_reference.py   (about five seconds)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frequency_reference as fr  # noqa: E402

mp = fr.mp
mp.mp.dps = 30
pi = mp.pi


class Wire:
    def __init__(self, name, copper, overall):
        self.name, self.dc, self.dw = name, mp.mpf(copper), mp.mpf(overall)


def figures(former, wire, p, N, f, skin):
    """The winding's L_eff, R_eff, Q and its low-frequency L at f (Hz)."""
    D = mp.mpf(former) + wire.dw
    p, N = mp.mpf(p), mp.mpf(N)
    l = N * p
    F, G, Li = skin
    wire_len = N * mp.sqrt((pi * D) ** 2 + p**2)
    Rdc = fr.rho * wire_len * mp.mpf("1e-3") / (pi * (wire.dc * mp.mpf("1e-3")) ** 2 / 4)
    Phi = fr.phi(l / D, wire.dc / p)
    Dm, lm = D * mp.mpf("1e-3"), l * mp.mpf("1e-3")
    Ls = fr.mu0 * pi * Dm**2 * N**2 * fr.nagaoka(D / l) / (4 * lm)
    km = fr.km(N)
    corr = fr.mu0 * (Dm / 2) * N
    Lf = Ls - corr * (mp.mpf(3) / 2 - Li / 4 - mp.log(2 * p / wire.dc) + km)
    Ldc = Ls - corr * (mp.mpf(5) / 4 - mp.log(2 * p / wire.dc) + km)
    x = D / l
    kc = mp.mpf("0.717439") * x + mp.mpf("0.933048") * x**1.5 + mp.mpf("0.106") * x * x
    C = 4 * fr.eps0 * lm / pi * (1 + kc) * (1 + (p / (pi * D)) ** 2)
    Rac = Rdc * (F + 2 * (Phi - 1) * G)
    w = 2 * pi * f
    a = 1 - w * w * Lf * C
    den = a * a + (w * Rac * C) ** 2
    margin = Lf * a - Rac**2 * C
    return dict(Leff=margin / den, R=Rac / den, Q=w * margin / Rac, L=Ldc, l=l, wire=wire_len, D=D)


def turns(former, wire, p, f, wanted_uH, skin):
    wanted = mp.mpf(wanted_uH) * mp.mpf("1e-6")
    D = mp.mpf(former) + wire.dw
    a = 1000 * mp.mpf(wanted_uH)
    p = mp.mpf(p)
    N0 = (a * p + mp.sqrt((a * p) ** 2 + 4 * D * D * a * mp.mpf("0.45") * D)) / (2 * D * D)
    return mp.findroot(lambda N: figures(former, wire, p, N, f, skin)["Leff"] - wanted, N0)


def design(former, wire, p, f, wanted_uH):
    f = mp.mpf(f)
    x = wire.dc * mp.mpf("1e-3") / (fr.S2 * mp.sqrt(fr.rho / (pi * f * fr.mu0)))
    skin = fr.skin(x)
    N = turns(former, wire, p, f, wanted_uH, skin)
    r = figures(former, wire, p, N, f, skin)
    r["N"], r["p"] = N, mp.mpf(p)
    return r


def fsr(former, wire, d):
    return fr.Coil(d["D"], d["N"], d["p"], wire.dc).fsr


def limited_q(former, wire, f, wanted_uH, ratio):
    """Q at pitch p where the self-resonance is at least ratio f, else -1."""

    def q(p):
        d = design(former, wire, p, f, wanted_uH)
        return d["Q"] if fsr(former, wire, d) >= ratio * mp.mpf(f) else mp.mpf(-1)

    return q


def best_pitch(former, wire, f, wanted_uH, ratio=None, n=121):
    q = (limited_q(former, wire, f, wanted_uH, ratio) if ratio else
         lambda p: design(former, wire, p, f, wanted_uH)["Q"])
    ps = [wire.dw * (1 + mp.mpf(3) * k / (n - 1)) for k in range(n)]
    qs = [q(p) for p in ps]
    m = max(range(n), key=lambda k: qs[k])
    a, b = ps[max(m - 1, 0)], ps[min(m + 1, n - 1)]
    g = (mp.sqrt(5) - 1) / 2
    x1, x2 = b - g * (b - a), a + g * (b - a)
    q1, q2 = q(x1), q(x2)
    for _ in range(60):
        if q1 >= q2:
            b, x2, q2 = x2, x1, q1
            x1 = b - g * (b - a)
            q1 = q(x1)
        else:
            a, x1, q1 = x1, x2, q2
            x2 = a + g * (b - a)
            q2 = q(x2)
    return (x1 + x2) / 2


def report(label, former, wire, p, f, wanted_uH):
    d = design(former, wire, p, f, wanted_uH)
    print(f"# {label}: wire {wire.name}")
    for key in ("p", "N", "l", "wire", "L", "Leff", "R", "Q"):
        v = d[key] * (10**6 if key in ("L", "Leff") else 1)
        print(f"  {key}: {mp.nstr(v, 17)}")
    print(f"  fsr MHz: {mp.nstr(fsr(former, wire, d) / 10**6, 17)}")


if __name__ == "__main__":
    w03 = Wire("0.3/2", "0.3", "0.352")
    w05 = Wire("0.5/2", "0.5", "0.566")
    w08 = Wire("0.8/2", "0.8", "0.884")
    w1 = Wire("1/2", "1", "1.094")
    w125 = Wire("1.25/2", "1.25", "1.349")
    # 2 uH at 14 MHz on a 20 mm former (113): each wire's best pitch.
    for w in (w03, w05, w08, w1, w125):
        p = best_pitch(20, w, 14 * 10**6, 2)
        report("113 2 uH 14 MHz former 20, best pitch", 20, w, p, 14 * 10**6, 2)
    # The same wire at a fixed pitch of twice its overall diameter.
    report("113 2 uH 14 MHz former 20, pitch 2 dw", 20, w05, 2 * w05.dw, 14 * 10**6, 2)
    # 20 uH at 7 MHz on a 20 mm former with f_sr at least 6 f (113): the
    # best pitch of 0.5/2 lies on the limit's edge; no pitch of 0.8/2 keeps it.
    p = best_pitch(20, w05, 7 * 10**6, 20, ratio=6, n=41)
    report("113 20 uH 7 MHz former 20 f_sr >= 6 f, best pitch", 20, w05, p, 7 * 10**6, 20)
    top = max(fsr(20, w08, design(20, w08, w08.dw * (1 + mp.mpf(3) * k / 40), 7 * 10**6, 20))
              for k in range(41))
    print(f"# 0.8/2 at 41 pitches dw..4 dw: highest fsr MHz {mp.nstr(top / 10**6, 10)} (limit 42)")
    # 5 uH at 7 MHz on a 25 mm former, close-wound (112).
    report("112 5 uH 7 MHz former 25", 25, w1, w1.dw, 7 * 10**6, 5)
