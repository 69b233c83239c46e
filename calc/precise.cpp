// The precise block of a calculation (see precise.h): the model its
// catalogue entry names, its inputs read from Variables, the mode-0 windings
// found by a bracketed root search, and the block's lines through the
// engine's seam.
#include "calc/precise.h"

#include <math.h>
#include <string.h>

#include "calc/catalogue.h"
#include "calc/engine_io.h"
#include "calc/floatstate.h"
#include "calc/frequency.h"
#include "calc/resultline.h"
#include "calc/variables.h"
#include "numtext/numtext.h"

static const double kPi = 3.14159265358979323846;

const PreciseFigureName kPreciseFigureNames[kPreciseFigureCount] = {
    {"Induct", kPreciseInduct}, {"w", kPreciseW},     {"l", kPreciseL},       {"dw", kPreciseDw},
    {"C", kPreciseC},           {"fsr", kPreciseFsr}, {"wire", kPreciseWire}, {"R", kPreciseR},
};

double PreciseFigureValue(const PreciseRecord* r, int flag) {
    switch (flag) {
    case kPreciseInduct:
        return r->Induct;
    case kPreciseW:
        return r->w;
    case kPreciseL:
        return r->l;
    case kPreciseDw:
        return r->dw;
    case kPreciseC:
        return r->C;
    case kPreciseFsr:
        return r->fsr;
    case kPreciseWire:
        return r->wire;
    case kPreciseR:
        return r->R;
    }
    return 0;
}

static int Finite(double x) {
    return x - x == 0.0;
}

// ---- Bracketed root search ------------------------------------------------

typedef double (*RootFunction)(double x, const void* context);

// A zero of f inside [lo, hi], where f(lo) = flo and f(hi) = fhi differ in
// sign: regula falsi with the Illinois halving, which keeps a bracket around
// the zero at every step and converges superlinearly. It ends when the
// bracket is down to a few units of the double's last place, when f is
// within `tolerance` of zero, or after 200 steps at the latest (a bracket
// that halves at least every third step is at the double's resolution long
// before); the end of the bracket nearer to the zero is returned.
static double SolveBracketed(RootFunction f, const void* context, double lo, double flo, double hi,
                             double fhi, double tolerance) {
    int side = 0;
    for (int step = 0; step < 200; ++step) {
        if (hi - lo <= 4e-16 * fabs(hi))
            break;
        double x = (lo * fhi - hi * flo) / (fhi - flo);
        if (!(x > lo && x < hi))
            x = 0.5 * (lo + hi);
        const double fx = f(x, context);
        if (fabs(fx) <= tolerance)
            return x;
        if ((fx < 0) == (flo < 0)) {
            lo = x;
            flo = fx;
            if (side == -1)
                fhi *= 0.5;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1)
                flo *= 0.5;
            side = 1;
        }
    }
    return fabs(flo) < fabs(fhi) ? lo : hi;
}

// ---- Single-layer coils -----------------------------------------------------

struct SingleLayerCoil {
    double D;     // mean diameter of the turns (of the equal-area circle for a polygon)
    double turn;  // wire length of one turn without the pitch: pi D, or the polygon's perimeter
    double dw;    // wire diameter
    double dc;    // conductor diameter: the copper's when given (see Conductor), else dw
    double p;     // pitch
    double d;     // former diameter (112 option 1: D = d + dw as dw varies)
    double l;     // winding length (112 option 1)
    double sides; // 0 for a round former
    double wanted;
};

// Mean diameter and turn length of a former of diameter `D` (round, or a
// regular polygon of `sides` circumscribed by it, taken as the circle of the
// same area).
static void SetFormer(SingleLayerCoil* c, double D) {
    if (c->sides > 0) {
        const double n = c->sides;
        c->D = D * sqrt(n * sin(2 * kPi / n) / (2 * kPi));
        c->turn = n * D * sin(kPi / n);
    } else {
        c->D = D;
        c->turn = kPi * D;
    }
}

// The conductor of a wire of diameter dw: the copper diameter when one is
// given that fits inside the wire, else the wire itself (bare wire; the
// frequency block names a copper diameter that does not fit).
static double Conductor(double dw) {
    return CopperDiameter > 0 && CopperDiameter <= dw ? CopperDiameter : dw;
}

static double TurnsError(double w, const void* context) {
    const SingleLayerCoil* c = (const SingleLayerCoil*)context;
    return RoundWireInductance(c->D, c->p, c->dc, w) - c->wanted;
}

// 112 option 1: the wire dw sets the pitch, the diameter and the turns l / dw.
static double WireError(double dw, const void* context) {
    SingleLayerCoil c = *(const SingleLayerCoil*)context;
    c.dw = dw;
    c.dc = Conductor(dw);
    c.p = dw;
    SetFormer(&c, c.d + dw);
    return RoundWireInductance(c.D, c.p, c.dc, c.l / dw) - c.wanted;
}

// Turns of a given former, wire and pitch for the wanted inductance. L(0) is
// 0 and L grows without bound (for a pitch p >= dw the sheet's w pi D^2/(4p)
// outgrows the correction's w D/2 (ks + km), ks + km < 1.59 - ln(2p/dw)).
// Near zero turns the correction can make L negative, and from where L is
// positive it rises with w: the current sheet w K(D / (w p)) grows faster than
// the correction's w (ks + km(w)) (the tests walk thin to wide formers and
// close to wide pitches). So the first doubling of w that reaches the wanted
// value brackets the one winding that gives it; the doubling ends there or
// when the value leaves the range of a double, and the bracketed search ends
// as SolveBracketed says.
static int SolveTurns(SingleLayerCoil* c, double* w) {
    double lo = 0, flo = -c->wanted, hi = 1;
    double fhi = TurnsError(hi, c);
    for (int i = 0; fhi < 0; ++i) {
        if (i == 1100 || !Finite(fhi))
            return 0; // beyond the range of a double
        lo = hi;
        flo = fhi;
        hi *= 2;
        fhi = TurnsError(hi, c);
    }
    *w = SolveBracketed(TurnsError, c, lo, flo, hi, fhi, 1e-15 * c->wanted);
    return 1;
}

// Wire of a close-wound coil of given length: a thinner wire gives more turns
// and a larger inductance. One turn (dw = l) is the thickest wire allowed.
static int SolveWire(SingleLayerCoil* c, double* dw) {
    double hi = c->l, fhi = WireError(hi, c);
    if (!(fhi < 0))
        return 0; // a single turn already gives more than wanted
    double lo = hi, flo = fhi;
    for (int i = 0; flo < 0; ++i) {
        if (i == 1100 || !Finite(flo))
            return 0; // the wire reached zero
        hi = lo;
        fhi = flo;
        lo *= 0.5;
        flo = WireError(lo, c);
    }
    *dw = SolveBracketed(WireError, c, lo, flo, hi, fhi, 1e-15 * c->wanted);
    return 1;
}

// C, fsr, wire length and resistance of a winding of `w` turns, and the
// winding itself for the frequency figures. The capacitance and the
// self-resonant frequency are the frequency model's (Knight's C with its
// 1/cos^2 of the pitch angle; the frequency where the lumped coil stops being
// an inductor), so that a coil has one self-resonance wherever it is shown; a
// coil that is no inductor at any frequency (its DC resistance above
// sqrt(L/C)) has no fsr line.
static void SingleLayerExtras(const SingleLayerCoil* c, double w, PreciseRecord* r) {
    r->wire = w * sqrt(c->turn * c->turn + c->p * c->p);
    FrequencyCoil f;
    SetFrequencyCoil(c->D, w, c->p, c->dc, r->wire, &f);
    r->C = f.C;
    r->fsr = f.fsr;
    r->R = f.Rdc;
    r->present |= kPreciseC | kPreciseWire | kPreciseR | (f.fsr > 0 ? kPreciseFsr : 0);
    r->coilD = c->D;
    r->pitch = c->p;
    r->turns = w;
    r->wireD = c->dw;
    r->conductor = c->dc;
}

int KnightCovers(double D, double s, double w) {
    const double ratio = s / D;
    return w >= kKnightLeastTurns && ratio >= kKnightLeastLengthRatio &&
           ratio <= kKnightMostLengthRatio;
}

// Outside Knight's fit the capacitance, and the self-resonance taken from
// it, are not shown: their lines say that the formula does not cover the coil.
static void KeepKnightRange(const SingleLayerCoil* c, double w, PreciseRecord* r) {
    if (KnightCovers(c->D, w * c->p, w))
        return;
    r->present &= ~(kPreciseC | kPreciseFsr);
    r->outside |= kPreciseC | kPreciseFsr;
}

static int SingleLayer(int mode, int point1, int point2, PreciseRecord* r) {
    const VariablesRecord& v = Variables;
    SingleLayerCoil c = {};
    c.sides = point1 == 114 ? v.n : 0;
    c.wanted = v.Induct;
    c.d = v.d;
    c.l = v.l;
    if (point1 == 114 && !(c.sides >= 3))
        return kPreciseSides;
    if (mode == 0 && !(c.wanted > 0))
        return kPreciseWantedNotAbove;
    if (!(v.d >= 0))
        return kPreciseBadSize;
    if (mode == 0 && point1 == 112 && point2 == 1) {
        if (!(v.l > 0))
            return kPreciseBadSize;
        double dw;
        if (!SolveWire(&c, &dw))
            return kPreciseNoWinding;
        c.dw = dw;
        c.dc = Conductor(dw);
        c.p = dw;
        SetFormer(&c, v.d + dw);
        r->dw = dw;
        r->w = v.l / dw;
        r->present = kPreciseW | kPreciseDw;
        SingleLayerExtras(&c, r->w, r);
        KeepKnightRange(&c, r->w, r);
        return kPreciseOk;
    }
    c.dw = v.dw;
    c.dc = Conductor(v.dw);
    if (!(c.dw > 0))
        return kPreciseBadSize;
    SetFormer(&c, v.d + v.dw);
    if (mode == 1) {
        if (!(v.w > 0) || (point1 == 112 && !(v.l > 0)) || (point1 != 112 && !(v.h > 0)))
            return kPreciseBadSize;
        c.p = point1 == 112 ? v.l / v.w : v.h;
        // A pitch a rounding below the wire is the close-wound coil itself.
        if (c.p < c.dw * (1 - 1e-12))
            return kPrecisePitchBelowWire;
        const double L = RoundWireInductance(c.D, c.p, c.dc, v.w);
        if (!Finite(L))
            return kPreciseRange;
        if (!(L > 0))
            return kPreciseCorrection;
        r->Induct = L;
        r->present = kPreciseInduct;
        SingleLayerExtras(&c, v.w, r);
        KeepKnightRange(&c, v.w, r);
        return kPreciseOk;
    }
    c.p = point1 == 112 ? c.dw : v.h;
    if (!(c.p > 0))
        return kPreciseBadSize;
    if (c.p < c.dw)
        return kPrecisePitchBelowWire;
    double w;
    if (!SolveTurns(&c, &w))
        return kPreciseNoWinding;
    r->w = w;
    r->l = w * c.p;
    r->present = kPreciseW | kPreciseL;
    SingleLayerExtras(&c, w, r);
    KeepKnightRange(&c, w, r);
    return kPreciseOk;
}

// ---- Multilayer, toroid, spiral, strip --------------------------------------

static int Multilayer(int point2, PreciseRecord* r) {
    const VariablesRecord& v = Variables;
    const double b = v.b; // typed (option 0) or found by the classic search (option 1)
    if (!(v.Induct > 0))
        return kPreciseWantedNotAbove;
    if (point2 == 1 && !(b > 0))
        return kPreciseNoThickness;
    if (!(v.d >= 0) || !(v.l > 0) || !(b > 0))
        return kPreciseBadSize;
    const double perTurn2 = MultilayerInductancePerTurn2(v.d / 2, b, v.l);
    r->w = sqrt(v.Induct / perTurn2);
    r->dw = sqrt(v.l * b / r->w); // the same square cell per turn as the classic figure
    r->present = kPreciseW | kPreciseDw;
    return kPreciseOk;
}

// A winding whose inductance is perTurn2 · w²: the turns for the wanted
// inductance in mode 0, the inductance of the given turns in mode 1.
static int FromPerTurn2(int mode, double perTurn2, PreciseRecord* r) {
    const VariablesRecord& v = Variables;
    if (mode == 0) {
        r->w = sqrt(v.Induct / perTurn2);
        r->present = kPreciseW;
    } else {
        r->Induct = perTurn2 * v.w * v.w;
        r->present = kPreciseInduct;
    }
    return kPreciseOk;
}

// noCore: the calculation stands for a toroid without core (its entry fixes
// b at 1), whose permeability is 1 whatever b holds.
static int Toroid(int mode, int noCore, PreciseRecord* r) {
    const VariablesRecord& v = Variables;
    const double mu = noCore ? 1 : v.b;
    if (mode == 0 && !(v.Induct > 0))
        return kPreciseWantedNotAbove;
    if (!(v.dk > 0) || !(v.h > 0) || !(mu > 0) || (mode == 1 && !(v.w > 0)))
        return kPreciseBadSize;
    if (!(v.d > v.dk))
        return kPreciseDiameters;
    const double perTurn2 = 0.0002 * mu * v.h * log(v.d / v.dk);
    return FromPerTurn2(mode, perTurn2, r);
}

static int Spiral(int mode, PreciseRecord* r) {
    const VariablesRecord& v = Variables;
    if (mode == 0 && !(v.Induct > 0))
        return kPreciseWantedNotAbove;
    if (!(v.dk >= 0) || !(v.d > 0) || (mode == 1 && !(v.w > 0)))
        return kPreciseBadSize;
    if (!(v.d > v.dk))
        return kPreciseDiameters;
    const double perTurn2 = SpiralInductancePerTurn2(v.d, v.dk);
    return FromPerTurn2(mode, perTurn2, r);
}

struct StripSearch {
    double b, wanted;
};

static double StripError(double l, const void* context) {
    const StripSearch* s = (const StripSearch*)context;
    return StripInductance(l, s->b) - s->wanted;
}

// Rosa's strip holds for a strip longer than it is wide; from l = b on its
// inductance rises with l (dL/dl = 0.0002 (ln(2l/b) + 3/2) > 0).
static int Strip(int mode, PreciseRecord* r) {
    const VariablesRecord& v = Variables;
    if (mode == 0 && !(v.Induct > 0))
        return kPreciseWantedNotAbove;
    if (!(v.b > 0) || (mode == 1 && !(v.l > 0)))
        return kPreciseBadSize;
    if (mode == 1) {
        if (v.l < v.b)
            return kPreciseStripShort;
        r->Induct = StripInductance(v.l, v.b);
        r->present = kPreciseInduct;
        return kPreciseOk;
    }
    StripSearch s = {v.b, v.Induct};
    double lo = v.b, flo = StripError(lo, &s);
    if (flo > 0)
        return kPreciseStripShort;
    double hi = 2 * lo, fhi = StripError(hi, &s);
    for (int i = 0; fhi < 0; ++i) {
        if (i == 1100 || !Finite(fhi))
            return kPreciseNoWinding;
        lo = hi;
        flo = fhi;
        hi *= 2;
        fhi = StripError(hi, &s);
    }
    r->l = flo == 0 ? lo : SolveBracketed(StripError, &s, lo, flo, hi, fhi, 1e-15 * v.Induct);
    r->present = kPreciseL;
    return kPreciseOk;
}

int ComputePrecise(int mode, int point1, int point2, PreciseRecord* out) {
    FloatStateScope scope;
    PreciseRecord r = {};
    // The model is a column of the selection's catalogue entry.
    const CalcEntry* entry = FindCalcEntry(mode, point1, point2);
    r.model = entry ? entry->precise : kPreciseNone;
    r.mode = mode;
    r.point1 = point1;
    r.point2 = point2;
    switch (r.model) {
    case kPreciseSingleLayer:
        r.reason = SingleLayer(mode, point1, point2, &r);
        break;
    case kPreciseMultilayer:
        r.reason = Multilayer(point2, &r);
        break;
    case kPreciseToroid:
        r.reason = Toroid(mode, entry->fixedB, &r);
        break;
    case kPreciseSpiral:
        r.reason = Spiral(mode, &r);
        break;
    case kPreciseStrip:
        r.reason = Strip(mode, &r);
        break;
    }
    // Every figure is a positive size: one that came out as infinity, NaN or
    // zero had an intermediate beyond the range of a double (inputs of 1e300
    // or 1e-300, a pasted run of digits) and must not show as a figure.
    for (int i = 0; i < kPreciseFigureCount && r.reason == kPreciseOk; ++i) {
        const int flag = kPreciseFigureNames[i].flag;
        const double value = PreciseFigureValue(&r, flag);
        if ((r.present & flag) && !(Finite(value) && value > 0))
            r.reason = kPreciseRange;
    }
    // A winding of less than one turn is not a coil.
    if (r.reason == kPreciseOk && (r.present & kPreciseW) && mode == 0 && r.w < 1)
        r.reason = kPreciseBelowOneTurn;
    if (r.reason != kPreciseOk) {
        r.present = 0;
        r.outside = 0;
    }
    *out = r;
    return r.model != kPreciseNone;
}

// ---- The block's lines ----------------------------------------------------

static void AppendString(char (&line)[kLineSize], int id) {
    char text[kLineSize];
    EngineLoadString(id, text, kLineSize);
    AppendText(line, text);
}

// The twelve-digit cut of the block's figures (see precise.h).
void KeepSignificantDigits(char (&text)[kLineSize], int keep) {
    // The number starts after a sign or the words of a figure below the
    // least one ("меньше 0.00...1", which keeps its one digit).
    char* digits = text;
    while (*digits && !(*digits >= '0' && *digits <= '9') && *digits != '.')
        ++digits;
    char* cut = nullptr; // the first digit dropped
    int count = 0;
    for (char* q = digits; *q && !cut; ++q) {
        if (*q == '.' || (count == 0 && *q == '0'))
            continue;
        if (++count > keep)
            cut = q;
    }
    if (!cut)
        return;
    const int up = *cut >= '5';
    for (char* q = cut; *q; ++q)
        if (*q != '.')
            *q = '0';
    for (char* q = cut - 1; up; --q) {
        if (q < digits) { // a carry out of the first digit: one more in front
            memmove(digits + 1, digits, strlen(digits) + 1);
            *digits = '1';
            break;
        }
        if (*q == '.')
            continue;
        if (*q != '9') {
            ++*q;
            break;
        }
        *q = '0';
    }
    char* point = strchr(digits, '.');
    if (point) {
        char* end = point + strlen(point);
        while (end > point + 1 && end[-1] == '0')
            --end;
        if (end == point + 1)
            end = point;
        *end = 0;
    }
}

// A figure's line: the label, the number text with `places` places and at
// most kPreciseDigits significant digits, and the unit; a value too large for
// the number text shows the classic lines' words instead of digits.
enum { kPreciseDigits = 12 };
static void AppendFigureLine(int labelId, double value, int places, int unitId) {
    char line[kLineSize] = "";
    char number[kLineSize];
    AppendString(line, labelId);
    if (!RealHasText(value)) {
        AppendString(line, NoNumberString(value));
        EngineAppendLine(line);
        return;
    }
    FigureText(value, places, number);
    KeepSignificantDigits(number, kPreciseDigits);
    AppendText(line, number);
    if (unitId)
        AppendString(line, unitId);
    EngineAppendLine(line);
}

static void AppendOutsideLine(int labelId, int textId) {
    char line[kLineSize] = "";
    AppendString(line, labelId);
    AppendString(line, textId);
    EngineAppendLine(line);
}

// The string of a reason of the one line.
static int ReasonString(int reason) {
    switch (reason) {
    case kPreciseRange:
        return kStrPreciseRangeReason;
    case kPreciseBelowOneTurn:
        return kStrPreciseBelowOneTurnReason;
    }
    return kStrPreciseFirstReason + reason - 1;
}

static const int kCaptions[] = {0,
                                kStrPreciseSingleLayer,
                                kStrPreciseMultilayer,
                                kStrPreciseToroid,
                                kStrPreciseSpiral,
                                kStrPreciseStrip};

void AppendPreciseBlock(const PreciseRecord* r) {
    if (r->model == kPreciseNone)
        return;
    FloatStateScope scope;
    if (r->reason != kPreciseOk) {
        char line[kLineSize] = "";
        AppendString(line, kStrPreciseNoSolution);
        AppendString(line, ReasonString(r->reason));
        EngineAppendLine(line);
        return;
    }
    char caption[kLineSize] = "";
    AppendString(caption, kCaptions[r->model]);
    EngineAppendLine(caption);
    if (r->present & kPreciseInduct)
        AppendFigureLine(kStrPreciseInduct, r->Induct, 3, kStrMicrohenry);
    if (r->present & kPreciseW)
        AppendFigureLine(kStrPreciseTurns, r->w, 1, 0);
    if (r->present & kPreciseL) {
        if (r->model == kPreciseStrip)
            AppendFigureLine(kStrPreciseConductorLength, r->l, 1, kStrMm);
        else
            AppendFigureLine(kStrPreciseLength, r->l, 2, kStrMm);
    }
    if (r->present & kPreciseDw)
        AppendFigureLine(kStrPreciseWireDiameter, r->dw, 2, kStrMm);
    if (r->present & kPreciseC)
        AppendFigureLine(kStrPreciseCapacitance, r->C, 2, kStrPicofarad);
    else if (r->outside & kPreciseC)
        AppendOutsideLine(kStrPreciseCapacitance, kStrPreciseKnightOutside);
    if (r->present & kPreciseFsr)
        AppendFigureLine(kStrPreciseFsr, r->fsr, 1, kStrMegahertz);
    else if (r->outside & kPreciseFsr)
        AppendOutsideLine(kStrPreciseFsr, kStrPreciseKnightOutside);
    if (r->present & kPreciseWire)
        AppendFigureLine(kStrPreciseWireLength, r->wire, 2, kStrMm);
    if (r->present & kPreciseR)
        AppendFigureLine(kStrPreciseResistance, r->R, 3, kStrOhm);
}
