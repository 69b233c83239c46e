// Single-layer coils: Wheeler's formula for a single-layer solenoid in
// millimetres and microhenries, L0 = w^2 * D / ((l / D + 0.45) * 1000), with
// an empirical correction for a pitch larger than the wire and a reduced
// diameter for a former that is a regular polygon. One routine computes the
// inductance of a given coil; three search for the winding of a wanted one.
#include "calc/singlelayer.h"

#include "calc/resultline.h"
#include "calc/search.h"
#include "calc/variables.h"
#include "calc/wirecalc.h"
#include "calc/x87.h"
#include "numtext/fpu.h"

// Wheeler's formula in millimetres and microhenries: the diameter term 0.45
// beside l / D, and the scale 1000 of its denominator.
static const double kWheelerFormFactor = 0.45;
static const double kWheelerScale = 1000;
// Pitch correction ((12 - r) / 4) * (r - 1) * D * w * 0.0001: zero at the
// pitch ratios 1 and 12.
static const double kPitchCorrectionScale = 0.0001;
static const short kPitchCorrectionTopRatio = 12;
static const short kPitchCorrectionDivisor = 4;
// The half angle pi / 2 / n of a regular polygon of n sides.
static const short kPolygonHalfAngleDivisor = 2;

static const double kTurnStep = 0.0001; // close-wound turns and wire diameter
static const double kPitchedStart = 0.1;
static const double kPitchedStep = 0.1;

// cos^2(pi / 2 / n): the diameter factor of a regular polygon of n sides
// (the mean of its circumscribed and inscribed diameters over the first).
static long double PolygonFactor(double n) {
    const long double c = X87Cos(X87Pi() / kPolygonHalfAngleDivisor / n);
    return c * c;
}

// Pitch correction ((12 - r) / 4) * (r - 1) * D * w * 0.0001, r = h / dw.
static long double PitchCorrection(double D, double w) {
    const long double r = (long double)Variables.h / Variables.dw;
    return ((kPitchCorrectionTopRatio - r) / kPitchCorrectionDivisor) * (r - 1) * D * w *
           kPitchCorrectionScale;
}

void CalcSingleLayerInductance(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    const int form = EngineCoilForm();
    Variables.dk = Store64((long double)Variables.d + Variables.dw);
    if (form == 114)
        Variables.dk = Store64(PolygonFactor(Variables.n) * Variables.dk);
    const long double D = Variables.dk;
    long double L = (long double)Variables.w * Variables.w * D /
                    ((Variables.l / D + kWheelerFormFactor) * kWheelerScale);
    if (form == 113 || form == 114)
        L = L + PitchCorrection(Variables.dk, Variables.w);
    Variables.Induct = Store64(L);
    if (SettleOutput(&Variables.Induct, kStrInductance))
        AppendValueLine(kStrInductance, Variables.Induct, 3, kStrMicrohenry);
}

// ---- Close-wound coil, wire given: turns and length ----------------------

// One step at w = x: turns laid side by side, l = w * dw.
static int CloseWoundTurnsStep(double x, void*) {
    Variables.w = x;
    Variables.l = Store64((long double)x * Variables.dw);
    const long double D = Variables.dk;
    const long double L = (long double)Variables.w * Variables.w * D /
                          ((Variables.l / D + kWheelerFormFactor) * kWheelerScale);
    return L > Variables.Induct;
}

static void RunCloseWoundTurns(int stepwise) {
    ResetFloatState();
    CalcResultValid = 1;
    Variables.w = 0;
    Variables.dk = Store64((long double)Variables.d + Variables.dw);
    double x;
    uint64_t k;
    int outcome;
    // With D > 0 and dw >= 0, L = w^2 * D / (1000 * w * dw / D + 450) grows
    // with w, so the stop condition holds from one step on: bisection finds it.
    // D = 0 gives no number at any step (0 / 0), which the search sees as never.
    const int monotone = Variables.d >= 0 && Variables.dw >= 0 && IsFiniteReal(Variables.dk);
    if (stepwise)
        outcome = StepwiseFirst(0, kTurnStep, StepwiseStepLimit, CloseWoundTurnsStep, 0, &x, &k);
    else if (monotone)
        outcome = FindFirstStop(0, kTurnStep, 1, CloseWoundTurnsStep, 0, &x, &k);
    else
        outcome = StepwiseFirst(0, kTurnStep, kFallbackStepLimit, CloseWoundTurnsStep, 0, &x, &k);
    if (outcome != kSearchFound) {
        Variables.w = 0;
        Variables.l = 0;
        AppendNoSolutionLine(outcome == kSearchGaveUp ? kNoSolutionStepLimit
                             : Variables.dk == 0      ? kNoSolutionUndefined
                                                      : kNoSolutionTooLarge);
        return;
    }
    if (SettleOutput(&Variables.l, kStrLength))
        AppendValueLine(kStrLength, Variables.l, 2, kStrMm);
}

void CalcCloseWoundTurns(EngineDialog) {
    RunCloseWoundTurns(0);
}
void CalcCloseWoundTurnsStepwise(EngineDialog) {
    RunCloseWoundTurns(1);
}

// ---- Close-wound coil, length given: wire diameter -----------------------

// One step at dw = x: the turns that give Induct at this diameter, and
// whether they no longer fit into the winding length.
static int CloseWoundWireStep(double x, void*) {
    Variables.dw = x;
    Variables.dk = Store64((long double)Variables.d + x);
    const long double D = Variables.dk;
    Variables.w = Store64(
        X87Sqrt((Variables.l / D + kWheelerFormFactor) * Variables.Induct * kWheelerScale / D));
    return (long double)Variables.w * Variables.dw > Variables.l;
}

static void RunCloseWoundWire(int stepwise) {
    ResetFloatState();
    CalcResultValid = 1;
    Variables.dw = 0;
    double x;
    uint64_t k;
    int outcome;
    // The close-wound length dw * w = sqrt(Induct * 1000 * dw^2 * (l + 0.45 D) / D^2),
    // D = d + dw, grows with dw for d >= 0 and l >= 0 (its logarithmic
    // derivative 2/dw + 0.45/(l + 0.45 D) - 2/D is positive since dw <= D).
    // A zero wanted inductance keeps it at zero and a negative one gives no
    // number: both are seen as never.
    const int monotone = Variables.d >= 0 && Variables.l >= 0 && IsFiniteReal(Variables.d) &&
                         IsFiniteReal(Variables.l) && IsFiniteReal(Variables.Induct);
    if (stepwise)
        outcome = StepwiseFirst(0, kTurnStep, StepwiseStepLimit, CloseWoundWireStep, 0, &x, &k);
    else if (monotone)
        outcome = FindFirstStop(0, kTurnStep, 1, CloseWoundWireStep, 0, &x, &k);
    else
        outcome = StepwiseFirst(0, kTurnStep, kFallbackStepLimit, CloseWoundWireStep, 0, &x, &k);
    if (outcome != kSearchFound) {
        Variables.dw = 0;
        Variables.w = 0;
        Variables.dk = Variables.d; // the diameter at dw = 0
        AppendNoSolutionLine(outcome == kSearchGaveUp  ? kNoSolutionStepLimit
                             : Variables.Induct == 0   ? kNoSolutionZeroInduct
                             : !(Variables.Induct > 0) ? kNoSolutionUndefined
                                                       : kNoSolutionTooLarge);
        return;
    }
    if (SettleOutput(&Variables.dw, kStrWire))
        AppendValueLine(kStrWire, Variables.dw, 2, kStrMm);
    if (SettleOutput(&Variables.w, kStrTurns))
        AppendNearestWires(Variables.dw, Variables.d, Variables.Induct);
}

void CalcCloseWoundWire(EngineDialog) {
    RunCloseWoundWire(0);
}
void CalcCloseWoundWireStepwise(EngineDialog) {
    RunCloseWoundWire(1);
}

// ---- Coils with pitch: turns and length ----------------------------------

// ((12 - r) / 4) * (r - 1) * D of the pitch correction, the same at every
// step of a search (the product is formed left to right, so multiplying it
// by w and 0.0001 gives the correction's bits).
static long double PitchPerTurn;

// One step at w = x: length w * h + dw, inductance with the pitch correction
// kept in Aux.
static int PitchedTurnsStep(double x, void*) {
    Variables.w = x;
    Variables.l = Store64((long double)x * Variables.h + Variables.dw);
    const long double D = Variables.dk;
    Variables.Aux = Store64(1.0L / ((Variables.l / D + kWheelerFormFactor) * kWheelerScale) * D *
                                Variables.w * Variables.w +
                            PitchPerTurn * Variables.w * kPitchCorrectionScale);
    return Variables.Aux > Variables.Induct;
}

static void RunPitchedTurns(int stepwise) {
    ResetFloatState();
    CalcResultValid = 1;
    Variables.w = kPitchedStart;
    // The diameter is the same at every step; the non-round former's number
    // of sides (row 4) is in n.
    long double D = (long double)Variables.d + Variables.dw;
    if (EngineCoilForm() == 114)
        D = PolygonFactor(Variables.n) * D;
    Variables.dk = Store64(D);
    {
        const long double r = (long double)Variables.h / Variables.dw;
        PitchPerTurn =
            ((kPitchCorrectionTopRatio - r) / kPitchCorrectionDivisor) * (r - 1) * Variables.dk;
    }
    double x;
    uint64_t k;
    int outcome;
    // Aux(w) = D^2 w^2 / (1000 (w h + dw) + 450 D) + c w, c the correction
    // per turn: a convex function of w with Aux(0) = 0. For a wanted value
    // Induct >= 0 the turns where Aux <= Induct form one interval starting
    // at 0, so the stop condition, once met, holds for every later step.
    const int monotone = Variables.d >= 0 && Variables.dw >= 0 && Variables.h >= 0 &&
                         Variables.Induct >= 0 && IsFiniteReal(Variables.dk) &&
                         IsFiniteReal(Variables.h) && IsFiniteReal(Variables.Induct);
    if (!IsFiniteReal(Variables.dk))
        outcome = kSearchNever; // no diameter (a zero number of sides): no number at any step
    else if (stepwise)
        outcome = StepwiseFirst(kPitchedStart, kPitchedStep, StepwiseStepLimit, PitchedTurnsStep, 0,
                                &x, &k);
    else if (monotone)
        outcome = FindFirstStop(kPitchedStart, kPitchedStep, 1, PitchedTurnsStep, 0, &x, &k);
    else
        outcome = StepwiseFirst(kPitchedStart, kPitchedStep, kFallbackStepLimit, PitchedTurnsStep,
                                0, &x, &k);
    if (outcome != kSearchFound) {
        int reason = kNoSolutionTooLarge;
        if (outcome == kSearchGaveUp) {
            reason = kNoSolutionStepLimit;
        } else if (!(Variables.dk > 0) || !(Variables.dw > 0) || !IsFiniteReal(Variables.dk)) {
            reason = kNoSolutionUndefined;
        } else if (Variables.h > 0) {
            // Growth per turn far out: D^2 / (1000 h) plus the correction's c.
            const long double Dk = Variables.dk;
            const long double slope = Dk * Dk / (Variables.h * 1000.0L) + PitchCorrection(Dk, 1);
            if (!(slope > 0))
                reason = kNoSolutionFalling;
        }
        Variables.w = 0;
        Variables.l = 0;
        Variables.Aux = 0;
        if (!IsFiniteReal(Variables.dk))
            Variables.dk = 0;
        AppendNoSolutionLine(reason);
        return;
    }
    EngineAppendLine("  ");
    if (SettleOutput(&Variables.l, kStrLength))
        AppendValueLine(kStrLength, Variables.l, 2, kStrMm);
}

void CalcPitchedTurns(EngineDialog) {
    RunPitchedTurns(0);
}
void CalcPitchedTurnsStepwise(EngineDialog) {
    RunPitchedTurns(1);
}
