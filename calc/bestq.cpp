// The highest-Q search (see bestq.h). For one wire and pitch the turns are
// found by a bracketed root search on the effective inductance at the
// working frequency, inside the turns where the coil is well below
// self-resonance (there the effective inductance rises with the turns, so
// the bracket holds the one winding). The skin factors of a wire are the
// same for all its windings at one frequency, so they are taken once per
// wire, at the working frequency and at the self-resonance limit; a winding
// then costs the coil's shape (Nagaoka, Rosa, Medhurst, Knight) and the
// lumped model. Q over the pitch need not have one maximum (Medhurst's
// table is interpolated bilinearly, its kinks show in Q), so a scan brackets
// the maxima and golden sections refine the highest of them.
#include "calc/bestq.h"

#include <math.h>

#include "base/boundedtext.h"
#include "calc/engine_io.h"
#include "calc/floatstate.h"
#include "calc/frequency.h"
#include "calc/precise.h"
#include "calc/resultline.h"
#include "calc/variables.h"

static const double kPi = 3.14159265358979323846;

// The self-resonance limit is tested a hair above K f, so that the exact f_sr
// of a design at the limit's edge still reads as at least K f.
static const double kLimitMargin = 1e-9;
// The turns' root search ends within this much of the wanted value.
static const double kTurnsTolerance = 1e-12;
// A winding is accepted within this much (bestq.h promises 1e-9).
static const double kTurnsAccepted = 1e-10;
// Golden sections end when the pitch bracket is this fraction of the wire.
static const double kPitchTolerance = 1e-5;
// Scan maxima refined: at most this many, each within this of the scan's best.
enum { kRefinedMaxima = 3 };
static const double kRefineWithin = 0.02;

static int Finite(double x) {
    return x - x == 0.0;
}

// ---- One wire ---------------------------------------------------------------

struct WireRun {
    const BestQRequest* rq;
    const WireEntry* wire;
    double D, dw, dc;
    double fLimit; // srfRatio f (1 + kLimitMargin)
    double aMin;   // least 1 - w^2 L C of a winding in the turns' search
    SkinFactors atF, atLimit;
};

static void StartWire(const BestQRequest* rq, const WireEntry* wire, WireRun* r) {
    r->rq = rq;
    r->wire = wire;
    r->dw = wire->overall;
    r->dc = wire->copper;
    r->D = rq->former + wire->overall;
    r->fLimit = rq->srfRatio * rq->f * (1 + kLimitMargin);
    const double k = rq->srfRatio;
    const double a = 0.5 * (1 - 1 / (k * k));
    r->aMin = a > 0.05 ? a : 0.05;
    WireSkinAt(r->dc, rq->f, &r->atF);
    WireSkinAt(r->dc, r->fLimit, &r->atLimit);
}

// A winding of N turns at pitch p, as the turns' search sees it: its L_eff
// under the wanted value, at or over it, or the coil too near resonance (or
// beyond it) for the search.
enum TrialState { kBelow, kAbove, kBeyond };
struct Trial {
    int state;
    double N, g; // g = L_eff - wanted
    FrequencyCoil coil;
    FrequencyPoint at;
};

static int Evaluate(const WireRun* r, double p, double N, Trial* t) {
    t->N = N;
    t->g = 0;
    const double turn = kPi * r->D;
    SetFrequencyCoilShape(r->D, N, p, r->dc, N * sqrt(turn * turn + p * p), &t->coil);
    t->state = kBeyond;
    if (t->coil.status != kFreqOk ||
        LumpedFrequencyAt(&t->coil, r->rq->f, &r->atF, &t->at) != kFreqOk)
        return t->state;
    const double w = 2 * kPi * r->rq->f * 1e6;
    const double a = 1 - w * w * (t->at.Lw * 1e-6) * (t->coil.C * 1e-12);
    if (!(a >= r->aMin) || !Finite(t->at.L))
        return t->state;
    t->g = t->at.L - r->rq->wanted;
    t->state = t->g < 0 ? kBelow : kAbove;
    return t->state;
}

// The turns at pitch p whose L_eff is the wanted value, starting from
// `guess` turns: a walk up or down by a growing factor brackets the winding
// between one under the wanted value (or none, 0 turns) and one at or over it
// or too near resonance; halving narrows a bracket whose upper end is too
// near resonance, regula falsi with the Illinois halving one with both ends
// valued. Returns 1 with *t the winding, 0 when there is none.
static int SolveTurns(const WireRun* r, double p, double guess, Trial* t) {
    const double wanted = r->rq->wanted;
    double lo = 0, glo = -wanted, hi = 0, ghi = 0;
    int hiBeyond = 0;
    Evaluate(r, p, guess, t);
    double factor = 1.25;
    if (t->state == kBelow) {
        lo = guess;
        glo = t->g;
        double N = guess;
        for (int i = 0;; ++i) {
            if (i == 60)
                return 0;
            N *= factor;
            factor *= factor;
            if (!Finite(N))
                return 0;
            if (Evaluate(r, p, N, t) != kBelow)
                break;
            lo = N;
            glo = t->g;
        }
        hi = N;
        ghi = t->g;
        hiBeyond = t->state == kBeyond;
    } else {
        hi = guess;
        ghi = t->g;
        hiBeyond = t->state == kBeyond;
        double N = guess;
        for (int i = 0;; ++i) {
            if (i == 60)
                return 0;
            N /= factor;
            factor *= factor;
            if (!(N > 1e-6))
                return 0; // no sensible winding gives less than wanted
            if (Evaluate(r, p, N, t) == kBelow)
                break;
            hi = N;
            ghi = t->g;
            hiBeyond = t->state == kBeyond;
        }
        lo = N;
        glo = t->g;
    }
    int side = 0;
    Trial best = *t;
    int haveBest = 0;
    for (int step = 0; step < 300; ++step) {
        if (hi - lo <= 4e-16 * hi)
            break;
        double x;
        if (hiBeyond) {
            x = 0.5 * (lo + hi);
        } else {
            x = (lo * ghi - hi * glo) / (ghi - glo);
            if (!(x > lo && x < hi))
                x = 0.5 * (lo + hi);
        }
        const int s = Evaluate(r, p, x, t);
        if (s != kBeyond && (!haveBest || fabs(t->g) < fabs(best.g))) {
            best = *t;
            haveBest = 1;
        }
        if (s != kBeyond && fabs(t->g) <= kTurnsTolerance * wanted)
            break;
        if (s == kBelow) {
            lo = x;
            glo = t->g;
            if (side == -1)
                ghi *= 0.5;
            side = -1;
        } else if (s == kAbove && hiBeyond) {
            hi = x;
            ghi = t->g;
            hiBeyond = 0;
            side = 0;
        } else if (s == kAbove) {
            hi = x;
            ghi = t->g;
            if (side == 1)
                glo *= 0.5;
            side = 1;
        } else {
            hi = x;
            hiBeyond = 1;
        }
    }
    if (!haveBest || !(fabs(best.g) <= kTurnsAccepted * wanted))
        return 0;
    *t = best;
    return 1;
}

// The turns of a first guess: Wheeler's L = N^2 D^2 / (1000 (N p + 0.45 D)).
static double WheelerTurns(const WireRun* r, double p) {
    const double a = 1000 * r->rq->wanted;
    const double D2 = r->D * r->D;
    const double N = (a * p + sqrt(a * p * a * p + 4 * D2 * a * 0.45 * r->D)) / (2 * D2);
    return N > 0.5 && Finite(N) ? N : 10;
}

// The design of the trial's winding: its figures and limits (fsr left 0).
static void MakeDesign(const WireRun* r, double p, const Trial* t, BestQDesign* d) {
    BestQDesign e = {};
    e.wire = r->wire;
    e.dw = r->dw;
    e.copper = r->dc;
    e.D = r->D;
    e.p = p;
    e.figures = 1;
    e.w = t->N;
    e.l = t->N * p;
    e.wireLength = t->coil.wire;
    e.L = RoundWireInductance(r->D, p, r->dc, t->N);
    e.Leff = t->at.L;
    e.R = t->at.R;
    e.Q = t->at.Q;
    if (!KnightCovers(r->D, e.l, e.w))
        e.limits |= kBestQOutsideModel;
    if (r->rq->maxLength > 0 && e.l > r->rq->maxLength)
        e.limits |= kBestQTooLong;
    FrequencyPoint limit;
    if (LumpedFrequencyAt(&t->coil, r->fLimit, &r->atLimit, &limit) != kFreqOk)
        e.limits |= kBestQLowResonance;
    *d = e;
}

static void NoWinding(const WireRun* r, double p, BestQDesign* d) {
    BestQDesign e = {};
    e.wire = r->wire;
    e.dw = r->dw;
    e.copper = r->dc;
    e.D = r->D;
    e.p = p;
    e.limits = kBestQNoWinding;
    *d = e;
}

// How far a design is from keeping the limits, for the nearest design of a
// wire that keeps none: one with figures before one without, one inside
// Knight's range before one outside, then the larger of the relative excess
// of its length and of K f over its lumped resonance 1 / (2 pi sqrt(L C)).
static double Excess(const WireRun* r, const BestQDesign* d, const Trial* t) {
    if (!d->figures)
        return 1e30;
    double e = 0;
    if (r->rq->maxLength > 0 && d->l > r->rq->maxLength)
        e = d->l / r->rq->maxLength - 1;
    if (d->limits & kBestQLowResonance) {
        const double f0 = 1e-6 / (2 * kPi * sqrt(t->at.Lw * 1e-6 * t->coil.C * 1e-12));
        const double s = r->fLimit / f0 - 1;
        e = s > e ? s : e;
    }
    return (d->limits & kBestQOutsideModel) ? 1e20 + e : e;
}

// A wire's searching state: the best design that keeps the limits, and the
// nearest one while none does.
struct WireBest {
    BestQDesign best;
    int haveBest;
    BestQDesign nearest;
    double nearestExcess;
    FrequencyCoil bestCoil, nearestCoil;
};

// The design at pitch p (turns from `guess`); returns its Q when it keeps
// the limits, else -1, and keeps the best and the nearest in *w.
static double TryPitch(const WireRun* r, double p, double* guess, WireBest* w) {
    Trial t;
    BestQDesign d;
    if (!SolveTurns(r, p, *guess > 0 ? *guess : WheelerTurns(r, p), &t)) {
        NoWinding(r, p, &d);
        if (!(w->nearestExcess < 1e30)) {
            w->nearest = d;
            w->nearestExcess = 1e30;
        }
        return -1;
    }
    *guess = t.N;
    MakeDesign(r, p, &t, &d);
    if (d.limits == 0) {
        if (!w->haveBest || d.Q > w->best.Q) {
            w->best = d;
            w->bestCoil = t.coil;
            w->haveBest = 1;
        }
        return d.Q;
    }
    const double e = Excess(r, &d, &t);
    if (e < w->nearestExcess) {
        w->nearest = d;
        w->nearestCoil = t.coil;
        w->nearestExcess = e;
    }
    return -1;
}

// Golden section of Q over [a, b] (-1 where the limits fail, which keeps Q
// quasi-concave around a maximum at a limit's edge).
static void GoldenSection(const WireRun* r, double a, double b, double guess, WireBest* w) {
    static const double kInvPhi = 0.61803398874989484820;
    double x1 = b - kInvPhi * (b - a), x2 = a + kInvPhi * (b - a);
    double g1 = guess, g2 = guess;
    double q1 = TryPitch(r, x1, &g1, w), q2 = TryPitch(r, x2, &g2, w);
    for (int i = 0; i < 100 && b - a > kPitchTolerance * r->dw; ++i) {
        if (q1 >= q2) {
            b = x2;
            x2 = x1;
            q2 = q1;
            g2 = g1;
            x1 = b - kInvPhi * (b - a);
            q1 = TryPitch(r, x1, &g1, w);
        } else {
            a = x1;
            x1 = x2;
            q1 = q2;
            g1 = g2;
            x2 = a + kInvPhi * (b - a);
            q2 = TryPitch(r, x2, &g2, w);
        }
    }
}

// The exact self-resonance of a design's coil (SetFrequencyCoil's).
static double ExactResonance(const BestQDesign* d) {
    FrequencyCoil c;
    SetFrequencyCoil(d->D, d->w, d->p, d->copper, d->wireLength, &c);
    return c.fsr;
}

// A wire whose table row gives both diameters, the copper inside the enamel.
static int UsableWire(const WireEntry* wire) {
    return wire->copper > 0 && wire->overall >= wire->copper && Finite(wire->overall);
}

// The best (or nearest) design of one wire.
static void SearchWire(const BestQRequest* rq, const WireEntry* wire, BestQDesign* out) {
    WireRun r;
    StartWire(rq, wire, &r);
    if (!UsableWire(wire)) {
        NoWinding(&r, r.dw, out);
        return;
    }
    WireBest w = {};
    w.nearestExcess = 2e30;
    double guess = 0;
    if (rq->form == 112) {
        TryPitch(&r, r.dw, &guess, &w);
    } else {
        double q[kBestQScan], turns[kBestQScan], p[kBestQScan];
        for (int i = 0; i < kBestQScan; ++i) {
            p[i] = r.dw * (1 + 3.0 * i / (kBestQScan - 1));
            q[i] = TryPitch(&r, p[i], &guess, &w);
            turns[i] = guess;
        }
        // The scan's maxima (ends included) within kRefineWithin of its best,
        // highest first, each refined over its two neighbouring intervals.
        double top = -1;
        for (int i = 0; i < kBestQScan; ++i)
            top = q[i] > top ? q[i] : top;
        int done[kBestQScan] = {};
        for (int k = 0; k < kRefinedMaxima && top > 0; ++k) {
            int m = -1;
            for (int i = 0; i < kBestQScan; ++i) {
                const double left = i > 0 ? q[i - 1] : -1,
                             right = i + 1 < kBestQScan ? q[i + 1] : -1;
                if (done[i] || q[i] <= 0 || q[i] < left || q[i] < right ||
                    q[i] < (1 - kRefineWithin) * top)
                    continue;
                if (m < 0 || q[i] > q[m])
                    m = i;
            }
            if (m < 0)
                break;
            done[m] = 1;
            const double a = p[m > 0 ? m - 1 : 0], b = p[m + 1 < kBestQScan ? m + 1 : m];
            GoldenSection(&r, a, b, turns[m], &w);
        }
    }
    BestQDesign* d = w.haveBest ? &w.best : &w.nearest;
    if (d->figures)
        d->fsr = ExactResonance(d);
    *out = *d;
}

// ---- The search -------------------------------------------------------------

int BestQCheckRequest(const BestQRequest* rq) {
    if (rq->form != 112 && rq->form != 113)
        return kBestQBadForm;
    if (!(rq->wanted > 0) || !Finite(rq->wanted))
        return kBestQBadWanted;
    if (!(rq->f > 0) || !Finite(rq->f))
        return kBestQBadFrequency;
    if (!(rq->former > 0) || !Finite(rq->former))
        return kBestQBadFormer;
    if (!(rq->maxLength >= 0) || !Finite(rq->maxLength))
        return kBestQBadLength;
    if (!(rq->srfRatio >= 1) || !Finite(rq->srfRatio))
        return kBestQBadRatio;
    return kBestQFound;
}

int BestQDesignAt(const BestQRequest* rq, const WireEntry* wire, double p, BestQDesign* out) {
    FloatStateScope scope;
    WireRun r;
    StartWire(rq, wire, &r);
    if (rq->form == 112)
        p = r.dw;
    Trial t;
    if (!UsableWire(wire) || !(p >= r.dw) || !SolveTurns(&r, p, WheelerTurns(&r, p), &t)) {
        NoWinding(&r, p, out);
        return out->limits;
    }
    MakeDesign(&r, p, &t, out);
    out->fsr = ExactResonance(out);
    return out->limits;
}

static int Search(const BestQRequest* rq, const WireEntry* const* wires, int count,
                  BestQResult* out) {
    FloatStateScope scope;
    out->count = 0;
    out->listed = 0;
    out->limits = 0;
    out->status = BestQCheckRequest(rq);
    if (out->status != kBestQFound)
        return out->status;
    if (count <= 0 || count > kBestQMaxWires) {
        out->status = kBestQNoWires;
        return out->status;
    }
    out->count = count;
    for (int i = 0; i < count; ++i)
        SearchWire(rq, wires[i], &out->wires[i]);
    // The best kBestQListed wires that keep the limits, by Q (a wire earlier
    // in the table first at equal Q).
    for (int i = 0; i < count; ++i) {
        const BestQDesign* d = &out->wires[i];
        if (d->limits)
            continue;
        int at = out->listed;
        while (at > 0 && out->wires[out->order[at - 1]].Q < d->Q)
            --at;
        if (at >= kBestQListed)
            continue;
        const int last = out->listed < kBestQListed ? out->listed : kBestQListed - 1;
        for (int k = last; k > at; --k)
            out->order[k] = out->order[k - 1];
        out->order[at] = i;
        if (out->listed < kBestQListed)
            ++out->listed;
    }
    if (out->listed > 0)
        return out->status = kBestQFound;
    // What stopped them: the length and resonance limits of the windings in
    // Knight's range, else the range itself, else the lack of any winding.
    int inRange = 0, withFigures = 0;
    for (int i = 0; i < count; ++i) {
        const BestQDesign* d = &out->wires[i];
        if (d->figures && !(d->limits & kBestQOutsideModel)) {
            inRange |= d->limits & (kBestQTooLong | kBestQLowResonance);
        }
        withFigures |= d->figures;
    }
    out->limits = inRange ? inRange : withFigures ? kBestQOutsideModel : kBestQNoWinding;
    return out->status = kBestQNoneMeets;
}

int SearchBestQ(const BestQRequest* rq, const WireEntry* wires, int count, BestQResult* out) {
    const WireEntry* list[kBestQMaxWires];
    const int n = count > 0 && count <= kBestQMaxWires ? count : 0;
    for (int i = 0; i < n; ++i)
        list[i] = &wires[i];
    return Search(rq, list, n ? n : count, out);
}

int SearchBestQFamily(const BestQRequest* rq, int family, BestQResult* out) {
    const WireEntry* list[kBestQMaxWires];
    const int count = WireCount(family);
    const int n = count > 0 && count <= kBestQMaxWires ? count : 0;
    for (int i = 0; i < n; ++i)
        list[i] = WireAt(family, i);
    return Search(rq, list, n ? n : count, out);
}

const char* BestQLimitName(int limits) {
    if (limits & kBestQNoWinding)
        return "inductive";
    if (limits & kBestQOutsideModel)
        return "model";
    if ((limits & kBestQTooLong) && (limits & kBestQLowResonance))
        return "length+srf";
    if (limits & kBestQTooLong)
        return "length";
    if (limits & kBestQLowResonance)
        return "srf";
    return "";
}

void BestQFillVariables(const BestQRequest* rq, const BestQDesign* best) {
    Variables.d = rq->former;
    Variables.dw = best->dw;
    if (rq->form == 113)
        Variables.h = best->p;
    Variables.w = best->w;
    Variables.l = best->l;
    Variables.dk = best->D;
}

// ---- The block's lines --------------------------------------------------------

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

static void FigureLine(int labelId, double value, int places, int unitId) {
    char line[kLineSize] = "";
    AppendString(line, labelId);
    AppendNumber(line, value, places);
    if (unitId)
        AppendString(line, unitId);
    EngineAppendLine(line);
}

static int ReasonString(const BestQResult* r) {
    switch (r->status) {
    case kBestQBadForm:
        return kStrBestQBadFormReason;
    case kBestQBadWanted:
        return kStrBestQBadWantedReason;
    case kBestQBadFrequency:
        return kStrBestQBadFrequencyReason;
    case kBestQBadFormer:
        return kStrBestQBadFormerReason;
    case kBestQBadLength:
        return kStrBestQBadLengthReason;
    case kBestQBadRatio:
        return kStrBestQBadRatioReason;
    case kBestQNoWires:
        return kStrBestQNoWiresReason;
    }
    const int l = r->limits;
    if (l & kBestQNoWinding)
        return kStrBestQNoWindingReason;
    if (l & kBestQOutsideModel)
        return kStrBestQModelReason;
    if ((l & kBestQTooLong) && (l & kBestQLowResonance))
        return kStrBestQLengthSrfReason;
    return (l & kBestQTooLong) ? kStrBestQLengthReason : kStrBestQSrfReason;
}

void AppendBestQBlock(const BestQRequest* rq, const BestQResult* r) {
    FloatStateScope scope;
    if (r->status != kBestQFound) {
        char line[kLineSize] = "";
        AppendString(line, kStrBestQNoSolution);
        AppendString(line, ReasonString(r));
        EngineAppendLine(line);
        return;
    }
    char line[kLineSize] = "";
    AppendString(line, kStrBestQHeader);
    AppendNumber(line, rq->f, 8);
    AppendString(line, kStrMegahertz);
    AppendString(line, kStrBestQHeaderEnd);
    EngineAppendLine(line);
    const BestQDesign* b = &r->wires[r->order[0]];
    char wire[kLineSize] = "";
    AppendString(wire, kStrBestQWire);
    AppendText(wire, b->wire->name);
    AppendString(wire, kStrBestQOverall);
    AppendNumber(wire, b->dw, 4);
    AppendString(wire, kStrBestQCopper);
    AppendNumber(wire, b->copper, 4);
    AppendString(wire, kStrBestQWireEnd);
    EngineAppendLine(wire);
    FigureLine(kStrBestQPitch, b->p, 3, kStrMm);
    FigureLine(kStrBestQTurns, b->w, 2, 0);
    FigureLine(kStrBestQLength, b->l, 2, kStrMm);
    FigureLine(kStrBestQWireLength, b->wireLength, 1, kStrMm);
    FigureLine(kStrBestQLowInduct, b->L, 4, kStrMicrohenry);
    FigureLine(kStrBestQEffInduct, b->Leff, 4, kStrMicrohenry);
    FigureLine(kStrBestQEsr, b->R, 4, kStrOhm);
    FigureLine(kStrBestQQ, b->Q, 1, 0);
    FigureLine(kStrBestQFsr, b->fsr, 2, kStrMegahertz);
    if (r->listed < 2)
        return;
    char next[kLineSize] = "";
    AppendString(next, kStrBestQNextHeader);
    EngineAppendLine(next);
    for (int k = 1; k < r->listed; ++k) {
        const BestQDesign* d = &r->wires[r->order[k]];
        char item[kLineSize] = "    ";
        AppendText(item, d->wire->name);
        AppendString(item, kStrBestQNextPitch);
        AppendNumber(item, d->p, 3);
        AppendString(item, kStrBestQNextTurns);
        AppendNumber(item, d->w, 2);
        AppendString(item, kStrBestQNextLength);
        AppendNumber(item, d->l, 2);
        AppendString(item, kStrBestQNextQ);
        AppendNumber(item, d->Q, 1);
        EngineAppendLine(item);
    }
}
