// The frequency figures of a single-layer coil (see frequency.h): Kelvin's
// skin effect and Butterworth's proximity function of a round wire by their
// power series (small x) or their asymptotic series (large x), Medhurst's
// measured proximity factor by the interpolation of his table, the
// inductance with the internal inductance at the frequency, Knight's
// capacitance and the lumped model of the coil in parallel with it.
#include "calc/frequency.h"

#include <math.h>

#include "base/boundedtext.h"
#include "calc/engine_io.h"
#include "calc/floatstate.h"
#include "calc/resultline.h"
#include "numtext/numtext.h"

double WorkFrequency = 0;
double CopperDiameter = 0;
const double kMinWorkFrequency = 0.00001;

int WorkFrequencyRefusal(double fMHz) {
    if (!RealHasText(fMHz))
        return kStrNumberRange;
    if (fMHz < kMinWorkFrequency)
        return kStrFrequencyTooLow;
    return 0;
}

static const double kPi = 3.14159265358979323846;
static const double kSqrt2 = 1.41421356237309504880;
static const double kCopper = 0.017241;  // ohm mm^2 / m at 20 C (1.7241e-8 ohm m)
static const double kMu0 = 4e-7 * kPi;   // H/m
static const double kMu0Mm = 4e-4 * kPi; // uH/mm
static const double kRho = 1.7241e-8;    // ohm m

static int Finite(double x) {
    return x - x == 0.0;
}

// ---- Skin and proximity functions of a round wire -----------------------

// x <= 16: the Bessel functions of z = x e^{-j pi/4} by their power series in
// t = j x^2 / 4, S0 = J0(z), S1 = 2 J1(z) / z. The terms of t^k / (k!)^2 and
// t^k / (k! (k+1)!) peak near k = x/2 (at x = 16 about 2e5 against sums of
// about 8e3), so the sums keep 14 digits.
static void SkinSeries(double x, SkinFactors* out) {
    const double q = x * x / 4;
    double a0r = 1, a0i = 0, a1r = 1, a1i = 0; // the terms
    double s0r = 1, s0i = 0, s1r = 1, s1i = 0; // the sums
    for (int k = 1; k < 200; ++k) {
        // a *= j q / (k^2) and j q / (k (k + 1)): (re, im) -> (-im, re) q / ...
        const double f0 = q / ((double)k * k), f1 = q / ((double)k * (k + 1));
        const double n0r = -a0i * f0, n0i = a0r * f0;
        const double n1r = -a1i * f1, n1i = a1r * f1;
        a0r = n0r;
        a0i = n0i;
        a1r = n1r;
        a1i = n1i;
        s0r += a0r;
        s0i += a0i;
        s1r += a1r;
        s1i += a1i;
        const double t0 = a0r * a0r + a0i * a0i, t1 = a1r * a1r + a1i * a1i;
        if (t0 < 1e-34 * (s0r * s0r + s0i * s0i) && t1 < 1e-34 * (s1r * s1r + s1i * s1i))
            break;
    }
    // S0 / S1 and S1 / S0.
    const double n1 = s1r * s1r + s1i * s1i, n0 = s0r * s0r + s0i * s0i;
    const double re01 = (s0r * s1r + s0i * s1i) / n1, im01 = (s0i * s1r - s0r * s1i) / n1;
    const double im10 = (s1i * s0r - s1r * s0i) / n0;
    out->F = re01;
    out->Li = 8 / (x * x) * im01;
    out->G = -(x * x / 8) * im10;
}

// x > 16: the asymptotic series to x^-7.
static double Horner9(const double* c, double u) {
    double s = c[8];
    for (int n = 7; n >= 0; --n)
        s = s * u + c[n];
    return s;
}

static void SkinAsymptotic(double x, SkinFactors* out) {
    static const double r = kSqrt2;
    static const double f[9] = {r / 4,
                                0.25,
                                3 * r / 32,
                                0,
                                -63 * r / 512,
                                -27.0 / 64,
                                -1899 * r / 4096,
                                0,
                                543483 * r / 131072};
    static const double g[9] = {r / 8,
                                -0.125,
                                -r / 64,
                                0,
                                25 * r / 1024,
                                13.0 / 128,
                                1073 * r / 8192,
                                0,
                                -375733 * r / 262144};
    static const double h[9] = {
        r / 4,           0,         -3 * r / 32,        -3.0 / 16, -63 * r / 512, 0,
        1899 * r / 4096, 81.0 / 32, 543483 * r / 131072};
    const double u = 1 / x;
    out->F = x * Horner9(f, u);
    out->G = x * Horner9(g, u);
    out->Li = 8 / x * Horner9(h, u);
}

void SkinEffect(double x, SkinFactors* out) {
    if (!(x > 0)) {
        out->F = 1;
        out->G = 0;
        out->Li = 1;
    } else if (x <= 16) {
        SkinSeries(x, out);
    } else {
        SkinAsymptotic(x, out);
    }
}

// ---- Medhurst's proximity factor ------------------------------------------

enum { kMedhurstRows = 10, kMedhurstColumns = 12 };

// Rows d/p = 0.1 .. 1.0; columns l/D = 0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8,
// 10, infinity (Wireless Engineer 24, 1947).
static const double kMedhurst[kMedhurstRows][kMedhurstColumns] = {
    {1.02, 1.02, 1.03, 1.03, 1.03, 1.03, 1.04, 1.04, 1.04, 1.04, 1.04, 1.05},
    {1.07, 1.08, 1.08, 1.10, 1.10, 1.10, 1.13, 1.15, 1.16, 1.16, 1.17, 1.19},
    {1.16, 1.19, 1.21, 1.22, 1.23, 1.24, 1.28, 1.32, 1.34, 1.34, 1.35, 1.40},
    {1.26, 1.29, 1.33, 1.38, 1.42, 1.45, 1.50, 1.54, 1.56, 1.57, 1.58, 1.65},
    {1.44, 1.48, 1.54, 1.60, 1.64, 1.67, 1.74, 1.78, 1.80, 1.81, 1.83, 1.93},
    {1.74, 1.77, 1.83, 1.89, 1.92, 1.94, 1.98, 2.01, 2.03, 2.08, 2.10, 2.22},
    {2.12, 2.20, 2.28, 2.38, 2.44, 2.47, 2.32, 2.27, 2.29, 2.34, 2.37, 2.51},
    {2.74, 2.83, 2.97, 3.10, 3.20, 3.17, 2.74, 2.60, 2.60, 2.62, 2.65, 2.81},
    {3.73, 3.84, 3.99, 4.11, 4.17, 4.10, 3.36, 3.05, 2.92, 2.90, 2.93, 3.11},
    {5.31, 5.45, 5.65, 5.80, 5.80, 5.55, 4.10, 3.54, 3.31, 3.20, 3.23, 3.41},
};

// The columns on the scale s = (l/D) / (1 + l/D), infinity at 1.
static const double kMedhurstS[kMedhurstColumns] = {0,         0.2 / 1.2, 0.4 / 1.4, 0.6 / 1.6,
                                                    0.8 / 1.8, 0.5,       2.0 / 3,   0.8,
                                                    6.0 / 7,   8.0 / 9,   10.0 / 11, 1};

static const double kMedhurstR[kMedhurstRows] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};

// (Phi - 1) / (d/p)^2 at row i, column j.
static double MedhurstW(int i, int j) {
    return (kMedhurst[i][j] - 1) / (kMedhurstR[i] * kMedhurstR[i]);
}

double MedhurstPhi(double lOverD, double dOverP) {
    const double s = lOverD / (1 + lOverD);
    const double rc = dOverP < 0.1 ? 0.1 : dOverP > 1 ? 1 : dOverP;
    int j = 0;
    while (j < kMedhurstColumns - 2 && kMedhurstS[j + 1] <= s)
        ++j;
    int i = 0;
    while (i < kMedhurstRows - 2 && kMedhurstR[i + 1] <= rc)
        ++i;
    const double ts = (s - kMedhurstS[j]) / (kMedhurstS[j + 1] - kMedhurstS[j]);
    const double tr = (rc - kMedhurstR[i]) / (kMedhurstR[i + 1] - kMedhurstR[i]);
    const double w = (1 - ts) * (1 - tr) * MedhurstW(i, j) + ts * (1 - tr) * MedhurstW(i, j + 1) +
                     (1 - ts) * tr * MedhurstW(i + 1, j) + ts * tr * MedhurstW(i + 1, j + 1);
    const double m = dOverP < 1 ? dOverP : 1;
    return 1 + w * m * m;
}

// ---- The coil -------------------------------------------------------------

// The coil's inductance (uH) at the frequency of the skin factors `k`: the
// internal inductance of the wire falls as the current crowds to its
// surface, ks = 3/2 - (Li/Li_dc)/4 - ln(2p/d) (5/4 - ln(2p/d) at DC).
static double InductanceAt(const FrequencyCoil* c, const SkinFactors* k) {
    const double ks = 1.5 - 0.25 * k->Li - log(2 * c->p / c->d);
    return c->Ls - kMu0Mm * (c->D / 2) * c->N * (ks + c->km);
}

// x = d / (sqrt2 delta) of a conductor of diameter d (mm) at `hz`,
// delta = sqrt(rho / (pi f mu0)).
static double SkinXOf(double d, double hz) {
    const double delta = sqrt(kRho / (kPi * hz * kMu0)); // m
    return d * 1e-3 / (kSqrt2 * delta);
}

static double SkinX(const FrequencyCoil* c, double hz) {
    return SkinXOf(c->d, hz);
}

// L (1 - w^2 L C) - R^2 C in H at `hz`: positive while the coil is an inductor.
static double InductorMargin(const FrequencyCoil* c, double hz) {
    SkinFactors k;
    SkinEffect(SkinX(c, hz), &k);
    const double L = InductanceAt(c, &k) * 1e-6, C = c->C * 1e-12;
    const double R = c->Rdc * (k.F + 2 * (c->Phi - 1) * k.G);
    const double w = 2 * kPi * hz;
    return L * (1 - w * w * L * C) - R * R * C;
}

// The self-resonant frequency (MHz) where the margin crosses zero, started
// from 1/(2 pi sqrt(L_dc C)), bracketed by halving or doubling and closed by
// regula falsi with the Illinois halving; 0 when the coil is no inductor even
// at DC (R_dc^2 C >= L_dc) or its figures leave the range of a double.
static double SelfResonance(const FrequencyCoil* c) {
    const double Ldc =
        (c->Ls - kMu0Mm * (c->D / 2) * c->N * (1.25 - log(2 * c->p / c->d) + c->km)) * 1e-6;
    const double C = c->C * 1e-12;
    if (!(Ldc > 0) || !(C > 0) || !(Ldc - c->Rdc * c->Rdc * C > 0) || !Finite(Ldc * C))
        return 0;
    const double f0 = 1 / (2 * kPi * sqrt(Ldc * C));
    if (!Finite(f0) || !(f0 > 0))
        return 0;
    double lo = f0, hi = f0;
    double glo = InductorMargin(c, f0), ghi = glo;
    if (glo > 0) {
        for (int i = 0; ghi > 0; ++i) {
            if (i == 200 || !Finite(ghi))
                return 0;
            lo = hi;
            glo = ghi;
            hi *= 2;
            ghi = InductorMargin(c, hi);
        }
    } else {
        for (int i = 0; !(glo > 0); ++i) {
            if (i == 1100 || !Finite(glo))
                return 0;
            hi = lo;
            ghi = glo;
            lo *= 0.5;
            glo = InductorMargin(c, lo);
        }
    }
    int side = 0;
    for (int step = 0; step < 200 && hi - lo > 4e-16 * hi; ++step) {
        double x = (lo * ghi - hi * glo) / (ghi - glo);
        if (!(x > lo && x < hi))
            x = 0.5 * (lo + hi);
        const double gx = InductorMargin(c, x);
        if (gx == 0)
            return x * 1e-6;
        if (gx > 0) {
            lo = x;
            glo = gx;
            if (side == -1)
                ghi *= 0.5;
            side = -1;
        } else {
            hi = x;
            ghi = gx;
            if (side == 1)
                glo *= 0.5;
            side = 1;
        }
    }
    return (fabs(glo) < fabs(ghi) ? lo : hi) * 1e-6;
}

// Everything of the coil but its self-resonant frequency.
static void FillCoil(double D, double N, double p, double d, double wire, FrequencyCoil* coil) {
    FrequencyCoil c = {};
    c.D = D;
    c.N = N;
    c.p = p;
    c.l = N * p;
    c.d = d;
    c.wire = wire;
    if (!(d > 0)) {
        c.status = kFreqBadCopper;
    } else if (p < d * (1 - 1e-12)) {
        c.status = kFreqPitchBelowCopper;
    }
    const double tanPsi = p / (kPi * D);
    c.C = SelfCapacitance(D, c.l) * (1 + tanPsi * tanPsi);
    c.Rdc = kCopper * (wire / 1000) / (kPi * d * d / 4);
    if (c.status == kFreqOk) {
        c.Phi = MedhurstPhi(c.l / D, d / p);
        c.Ls = SheetInductance(D, p, N);
        c.km = RosaKm(N);
        if (!Finite(c.Ls) || !Finite(c.Rdc) || !Finite(c.C) || !Finite(c.Phi))
            c.status = kFreqOutOfRange;
    }
    *coil = c;
}

void SetFrequencyCoil(double D, double N, double p, double d, double wire, FrequencyCoil* coil) {
    FloatStateScope scope;
    FillCoil(D, N, p, d, wire, coil);
    if (coil->status == kFreqOk)
        coil->fsr = SelfResonance(coil);
}

int MakeFrequencyCoil(const PreciseRecord* precise, FrequencyCoil* coil) {
    FrequencyCoil c = {};
    *coil = c;
    if (precise->model != kPreciseSingleLayer || precise->reason != kPreciseOk ||
        WorkFrequency == 0 || (precise->mode != 0 && precise->mode != 1))
        return 0;
    FloatStateScope scope;
    // The same coil as the precise block's, and its self-resonance as that
    // block found it (0 when it has none).
    FillCoil(precise->coilD, precise->turns, precise->pitch, precise->conductor, precise->wire, &c);
    c.fsr = (precise->present & kPreciseFsr) ? precise->fsr : 0;
    // A copper diameter that does not fit the wire was not taken (the precise
    // block kept the bare wire); say so rather than show that wire's figures.
    if (CopperDiameter < 0)
        c.status = kFreqBadCopper;
    else if (CopperDiameter > precise->wireD)
        c.status = kFreqCopperAboveWire;
    // Every figure at f rests on the self-capacitance: where Knight's fit
    // does not cover the coil (the precise block shows no C there), neither
    // do they.
    if (c.status == kFreqOk && (precise->outside & kPreciseC))
        c.status = kFreqKnightOutside;
    c.f = WorkFrequency; // one not above zero: FrequencyAt gives kFreqNotAbove
    *coil = c;
    return 1;
}

// The lumped model's figures of `coil` at `hz` from the skin factors `k` at
// x: skin depth, Phi, Rac, Lw, L, R, X, and Q while the lumped coil is an
// inductor there; returns L (1 - w^2 L C) - R^2 C (H), which is above zero
// exactly then.
static double Lumped(const FrequencyCoil* coil, double hz, double x, const SkinFactors* k,
                     FrequencyPoint* r) {
    r->skin = coil->d * 1e3 / (kSqrt2 * x);
    r->Phi = coil->Phi;
    r->Rac = coil->Rdc * (k->F + 2 * (coil->Phi - 1) * k->G);
    r->Lw = InductanceAt(coil, k);
    const double L = r->Lw * 1e-6, C = coil->C * 1e-12, R = r->Rac;
    const double w = 2 * kPi * hz;
    const double a = 1 - w * w * L * C;
    const double den = a * a + (w * R * C) * (w * R * C);
    const double margin = L * a - R * R * C;
    r->R = R / den;
    r->L = margin / den * 1e6;
    r->X = w * margin / den;
    r->Q = margin > 0 ? w * margin / R : 0;
    return margin;
}

int FrequencyAt(const FrequencyCoil* coil, double fMHz, FrequencyPoint* out) {
    FloatStateScope scope;
    FrequencyPoint r = {};
    r.status = coil->status;
    if (r.status == kFreqOk && !(fMHz > 0))
        r.status = kFreqNotAbove;
    if (r.status != kFreqOk) {
        *out = r;
        return r.status;
    }
    const double hz = fMHz * 1e6;
    const double x = SkinX(coil, hz);
    SkinFactors k;
    SkinEffect(x, &k);
    const double margin = Lumped(coil, hz, x, &k, &r);
    if (!(fMHz < coil->fsr) || !(margin > 0)) {
        r.status = kFreqNotInductor;
        r.Q = 0;
    }
    if (!RealHasText(r.skin) || !RealHasText(r.Rac) || !RealHasText(r.L) || !RealHasText(r.R) ||
        !RealHasText(r.X) || !RealHasText(r.Q)) {
        FrequencyPoint bad = {};
        bad.status = kFreqOutOfRange;
        r = bad;
    }
    *out = r;
    return r.status;
}

void SetFrequencyCoilShape(double D, double N, double p, double d, double wire,
                           FrequencyCoil* coil) {
    FloatStateScope scope;
    FillCoil(D, N, p, d, wire, coil);
}

void WireSkinAt(double d, double fMHz, SkinFactors* out) {
    FloatStateScope scope;
    SkinEffect(SkinXOf(d, fMHz * 1e6), out);
}

int LumpedFrequencyAt(const FrequencyCoil* coil, double fMHz, const SkinFactors* k,
                      FrequencyPoint* out) {
    FloatStateScope scope;
    FrequencyPoint r = {};
    r.status = coil->status;
    if (r.status == kFreqOk && !(fMHz > 0))
        r.status = kFreqNotAbove;
    if (r.status == kFreqOk) {
        const double hz = fMHz * 1e6;
        if (!(Lumped(coil, hz, SkinX(coil, hz), k, &r) > 0))
            r.status = kFreqNotInductor;
    }
    *out = r;
    return r.status;
}

// ---- The block's lines ----------------------------------------------------

static void AppendString(char (&line)[kLineSize], int id) {
    char text[kLineSize];
    EngineLoadString(id, text, kLineSize);
    AppendText(line, text);
}

static void AppendNumber(char (&line)[kLineSize], double value, int places) {
    char number[kLineSize];
    ShownNumberText(value, places, number);
    AppendText(line, number);
}

static void AppendFigureLine(int labelId, double value, int places, int unitId) {
    char line[kLineSize] = "";
    AppendString(line, labelId);
    char number[kLineSize];
    FigureText(value, places, number);
    AppendText(line, number);
    if (unitId)
        AppendString(line, unitId);
    EngineAppendLine(line);
}

void AppendFrequencyBlock(const FrequencyCoil* coil) {
    FrequencyPoint p;
    FrequencyAt(coil, coil->f, &p);
    FloatStateScope scope;
    if (p.status != kFreqOk && p.status != kFreqNotInductor) {
        char line[kLineSize] = "";
        AppendString(line, kStrFreqNoSolution);
        AppendString(line, kStrFreqFirstReason + p.status - kFreqNotAbove);
        EngineAppendLine(line);
        return;
    }
    char header[kLineSize] = "";
    AppendString(header, kStrFreqHeader);
    if (RealHasText(coil->f)) {
        AppendNumber(header, coil->f, 8);
        AppendString(header, kStrMegahertz);
    } else {
        AppendString(header, NoNumberString(coil->f));
    }
    AppendString(header, kStrFreqHeaderEnd);
    EngineAppendLine(header);
    if (p.status == kFreqNotInductor) {
        char line[kLineSize] = "";
        AppendString(line, kStrFreqNotInductor);
        EngineAppendLine(line);
        return;
    }
    AppendFigureLine(kStrFreqSkin, p.skin, 2, kStrMicrometre);
    AppendFigureLine(kStrFreqPhi, p.Phi, 3, 0);
    AppendFigureLine(kStrFreqRac, p.Rac, 3, kStrOhm);
    AppendFigureLine(kStrFreqInduct, p.L, 3, kStrMicrohenry);
    AppendFigureLine(kStrFreqEsr, p.R, 3, kStrOhm);
    AppendFigureLine(kStrFreqReactance, p.X, 2, kStrOhm);
    AppendFigureLine(kStrFreqQ, p.Q, 1, 0);
}
