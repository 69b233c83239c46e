// Multilayer coil: Wheeler's multilayer formula in millimetres and
// microhenries, L = pi * D^2 * N^2 / (400 * (3 D + 9 l + 10 b)), solved for the
// turns N of a winding of length l and thickness b on mean diameter
// D = b / 2 + d; and the search for the thickness at which the winding's
// resistance falls under a limit.
//
// Wire diameter: each turn takes a square of side dw of the winding's cross
// section, so N turns fill l * b when dw = sqrt(l * b / N). No allowance is
// made for insulation or packing; the figure is the bare wire that just fits.
#include "calc/multilayer.h"

#include "calc/resultline.h"
#include "calc/search.h"
#include "calc/variables.h"
#include "calc/x87.h"
#include "numtext/fpu.h"

// The mean diameter lies half the winding's thickness beyond the former.
static const short kMeanDiameterDivisor = 2;
// Wheeler's denominator 3 D + 9 l + 10 b, and its 400 taken under the root
// of the turns as 2^2 * 100.
static const short kWheelerDiameterWeight = 3;
static const short kWheelerLengthWeight = 9;
static const short kWheelerThicknessWeight = 10;
static const short kWheelerRootFactor = 2;
static const short kWheelerRootScale = 100;
static const double kResistivity4 = 0.000073; // 4 * 0.01825 ohm mm^2/m, per mm
static const double kThicknessStart = 1;
static const double kThicknessStep = 1;

// dk = D, w = N and dw from the current d, l, b and Induct.
static void MultilayerWinding() {
    Variables.dk = Store64((long double)Variables.b / kMeanDiameterDivisor + Variables.d);
    const long double D = Variables.dk;
    Variables.w = Store64(
        kWheelerRootFactor *
        X87Sqrt((kWheelerDiameterWeight * D + kWheelerLengthWeight * (long double)Variables.l +
                 kWheelerThicknessWeight * (long double)Variables.b) /
                (X87Pi() * (D * D)) * Variables.Induct * kWheelerRootScale));
    Variables.dw = Store64(X87Sqrt((long double)Variables.l * Variables.b / Variables.w));
}

void CalcMultilayerTurns(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    MultilayerWinding();
    if (SettleOutput(&Variables.dw, kStrWire))
        AppendValueLine(kStrWire, Variables.dw, 2, kStrMm);
    SettleOutput(&Variables.w, kStrTurns);
}

// One step at b = x: the winding and its resistance R = N * D * 0.000073 / dw / dw.
static int ThicknessStep(double x, void*) {
    Variables.b = x;
    MultilayerWinding();
    Variables.Aux = Store64((long double)Variables.w * Variables.dk * kResistivity4 / Variables.dw /
                            Variables.dw);
    return Variables.Aux < Variables.n;
}

static void RunMultilayerThickness(int stepwise) {
    ResetFloatState();
    CalcResultValid = 1;
    Variables.b = kThicknessStart;
    double x;
    uint64_t k;
    int outcome;
    // With dw^2 = l b / N the resistance is
    // R = 400 * 0.000073 * Induct * (3 D + 9 l + 10 b) / (pi * D * l * b),
    // D = b / 2 + d: for d, l >= 0 a linear over a quadratic in b with
    // positive coefficients, so it falls as b grows and the condition
    // R < n, once met, holds for every thicker winding. l = 0 gives no
    // number at any step; a zero wanted inductance gives R = 0 at every step.
    const int monotone = Variables.d >= 0 && Variables.l >= 0 && Variables.Induct >= 0 &&
                         IsFiniteReal(Variables.d) && IsFiniteReal(Variables.l) &&
                         IsFiniteReal(Variables.Induct) && IsFiniteReal(Variables.n);
    if (stepwise)
        outcome = StepwiseFirst(kThicknessStart, kThicknessStep, StepwiseStepLimit, ThicknessStep,
                                0, &x, &k);
    else if (monotone)
        outcome = FindFirstStop(kThicknessStart, kThicknessStep, 1, ThicknessStep, 0, &x, &k);
    else
        outcome = StepwiseFirst(kThicknessStart, kThicknessStep, kFallbackStepLimit, ThicknessStep,
                                0, &x, &k);
    if (outcome != kSearchFound) {
        Variables.b = 0;
        Variables.dk = 0;
        Variables.w = 0;
        Variables.dw = 0;
        Variables.Aux = 0;
        AppendNoSolutionLine(outcome == kSearchGaveUp ? kNoSolutionStepLimit
                             : !(Variables.l > 0)     ? kNoSolutionUndefined
                                                      : kNoSolutionResistance);
        return;
    }
    AppendValueLine(kStrThickness, Variables.b, 2, kStrMm);
    if (SettleOutput(&Variables.dw, kStrWire))
        AppendValueLine(kStrWire, Variables.dw, 2, kStrMm);
    if (SettleOutput(&Variables.Aux, kStrResistance))
        AppendValueLine(kStrResistance, Variables.Aux, 2, kStrOhm);
    SettleOutput(&Variables.w, kStrTurns);
}

void CalcMultilayerThickness(EngineDialog) {
    RunMultilayerThickness(0);
}
void CalcMultilayerThicknessStepwise(EngineDialog) {
    RunMultilayerThickness(1);
}
