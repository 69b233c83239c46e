#!/usr/bin/env python3
"""Reference figures for what the picture of the coil at its working frequency
shows (Python, worked out apart from the drawing code): the worked example,
D 10 mm to the wire centre, 30 turns over 20 mm of 0.5 mm wire, at 10 MHz.

The coil's figures come from the independent mpmath model of
calc/tests/frequency_reference.py (self-resonance, Q(f), L_eff(f)); the
picture's figures from what it is meant to show:
  - the frequency axis is logarithmic from f_sr/100 to f_sr, labelled at 1, 2
    and 5 times each power of ten inside it, gridded at 1..9 times;
  - Q and L_eff axes from 0, each in steps of 1, 2 or 5 times a power of ten
    not below a fifth of its largest value (Q: the curve's peak; L_eff: the
    curve up to 0.8 f_sr, where it still rises), sharing as many divisions as
    the larger needs;
  - the plot rectangle leaves 60, 64, 34 and 46 pixels at 96 dpi (left, right,
    top, bottom) of the client area, scaled as MulDiv rounds;
  - a value's pixel: the share of the axis it lies at times the axis's pixels,
    rounded half up; a linear axis's label rows i/divisions of it.
For the client area of 640 x 400 pixels at 96 dpi (as many scaled at 120 and
144 dpi) it prints the table the picture's test holds.

Run: python3 dimdlg/tests/frequency_picture_reference.py   (a few seconds)
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "calc", "tests"))
import mpmath as mp  # noqa: E402
from frequency_reference import Coil  # noqa: E402

coil = Coil(10, 30, mp.mpf(20) / 30, "0.5")
fsr = coil.fsr / 10**6  # MHz
fmin = fsr / 100
work = coil.at(10**7)

# Q's peak below self-resonance: the root of dQ/df (Q rises, then falls to 0).
def q_of(f_mhz):
    return coil.at(mp.mpf(f_mhz) * 10**6)["Q"]

grid = [fmin * mp.power(100, mp.mpf(i) / 400) for i in range(400)]
peak_at = max(grid, key=q_of)
peak_at = mp.findroot(lambda f: mp.diff(q_of, f), peak_at)
q_max = q_of(peak_at)
# L_eff dips a little (the skin effect takes the wire's inner inductance),
# then rises to self-resonance: its largest value up to 0.8 f_sr is its end.
l_values = [coil.at(f * 10**6)["Leff"] for f in grid if f <= fsr * mp.mpf("0.8")]
l_max = coil.at(fsr * mp.mpf("0.8") * 10**6)["Leff"] * 10**6
assert max(l_values) * 10**6 <= l_max, "L_eff larger below 0.8 f_sr"


def nice(v):
    p = 10 ** math.floor(math.log10(v))
    for m in (1, 2, 5, 10):
        if m * p >= v:
            return m * p


q_step, l_step = nice(float(q_max) / 5), nice(float(l_max) / 5)
div = max(math.ceil(float(q_max) / q_step), math.ceil(float(l_max) / l_step))
print(f"f_sr {mp.nstr(fsr, 12)} MHz, axis {mp.nstr(fmin, 8)} .. {mp.nstr(fsr, 8)} MHz")
print(f"Q peak {mp.nstr(q_max, 10)} at {mp.nstr(peak_at, 8)} MHz: step {q_step}, "
      f"{mp.nstr(q_max / q_step, 6)} steps")
print(f"L_eff(0.8 f_sr) {mp.nstr(l_max, 10)} uH: step {l_step}, {mp.nstr(l_max / l_step, 6)} steps")
print(f"divisions {div}; at 10 MHz Q {mp.nstr(work['Q'], 10)}, L_eff {mp.nstr(work['Leff'] * 10**6, 10)} uH")


def muldiv(a, b, c):  # as Windows' MulDiv rounds (half away from zero)
    return math.floor(a * b / c + 0.5)


def half_up(x):
    return math.floor(x + 0.5)


def label(v):
    return f"{v:g}"


for dpi in (96, 120, 144):
    w, h = muldiv(640, dpi, 96), muldiv(400, dpi, 96)
    left, right = muldiv(60, dpi, 96), w - muldiv(64, dpi, 96)
    top, bottom = muldiv(34, dpi, 96), h - muldiv(46, dpi, 96)
    width, height = right - left, bottom - top

    def x_of(f):
        t = mp.log(mp.mpf(f) / fmin) / mp.log(100)
        return left + half_up(float(t * width)), float(t * width) % 1

    decades = [10 ** e for e in range(0, 3)]
    labels = [m * d for d in decades for m in (1, 2, 5) if fmin <= m * d <= fsr]
    grid_f = [m * d for d in decades for m in range(1, 10) if fmin < m * d < fsr]
    print(f"dpi {dpi}: client {w} x {h}, plot {left} {top} {right} {bottom}")
    print("  bottom labels " + ", ".join(f'"{label(f)}" x {x_of(f)[0]} ({x_of(f)[1]:.3f})' for f in labels))
    print("  grid columns " + ", ".join(str(x_of(f)[0]) for f in grid_f))
    rows = [bottom - muldiv(i, height, div) for i in range(div + 1)]
    print("  left labels " + ", ".join(f'"{label(i * q_step)}" y {y}' for i, y in enumerate(rows)))
    print("  right labels " + ", ".join(f'"{label(i * l_step)}" y {y}' for i, y in enumerate(rows)))
    x10, frac = x_of(10)
    tq = float(work["Q"] / (q_step * div) * height)
    tl = float(work["Leff"] * 10**6 / (l_step * div) * height)
    print(f"  10 MHz at x {x10} ({frac:.3f}); its Q point y {bottom - half_up(tq)} ({tq % 1:.3f}), "
          f"its L_eff point y {bottom - half_up(tl)} ({tl % 1:.3f})")
