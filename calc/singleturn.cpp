// Single round turn: the low-frequency inductance of a circular loop,
// L = 0.0002 * pi * D * (ln(8 D / dw) - 1.75) in millimetres and
// microhenries, and the search for the turn diameter of a wanted inductance.
#include "calc/singleturn.h"

#include "calc/resultline.h"
#include "calc/search.h"
#include "calc/variables.h"
#include "calc/x87.h"
#include "numtext/fpu.h"

// The loop formula 0.0002 * pi * D * (ln(8 D / dw) - 1.75): its scale, the
// factor inside the logarithm and the offset after it.
static const double kLoopScale = 0.0002;
static const double kLoopLogFactor = 8;
static const double kLoopLogOffset = 1.75;
static const double kDiameterStart = 0.01;
static const double kDiameterStep = 0.01;

// The loop's inductance for turn diameter D and wire diameter dw.
static long double LoopInductance(double D, double dw) {
    return (X87Ln((long double)D / dw * kLoopLogFactor) - kLoopLogOffset) * D * kLoopScale *
           X87Pi();
}

void CalcTurnInductance(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    Variables.Induct = Store64(LoopInductance(Variables.d, Variables.dw));
    AppendInductanceLine(kNoSolutionTurnTooSmall);
}

// One step at Aux = x (the turn diameter; d holds the wire diameter here).
static int TurnDiameterStep(double x, void*) {
    Variables.Aux = x;
    return LoopInductance(x, Variables.d) > Variables.Induct;
}

static void RunTurnDiameter(int stepwise) {
    ResetFloatState();
    CalcResultValid = 1;
    Variables.Aux = kDiameterStart;
    double x;
    uint64_t k;
    int outcome;
    // L(a) falls from 0 to its minimum at a = d e^0.75 / 8, is negative up to
    // a = d e^1.75 / 8 and grows from there on. For Induct >= 0 the condition
    // L > Induct can hold only where L grows, so once met it holds at every
    // later step. A negative Induct may be exceeded already at the first step
    // or only beyond the minimum, where computed values may dither.
    const int finite =
        Variables.d >= 0 && IsFiniteReal(Variables.d) && IsFiniteReal(Variables.Induct);
    if (stepwise) {
        outcome = StepwiseFirst(kDiameterStart, kDiameterStep, StepwiseStepLimit, TurnDiameterStep,
                                0, &x, &k);
    } else if (finite && Variables.Induct >= 0) {
        outcome = FindFirstStop(kDiameterStart, kDiameterStep, 1, TurnDiameterStep, 0, &x, &k);
    } else if (finite) {
        const double valley = Variables.d * 0.2646250020765844; // e^0.75 / 8
        outcome = FindFirstStopAfterValley(kDiameterStart, kDiameterStep, valley, TurnDiameterStep,
                                           0, &x, &k);
    } else {
        outcome = StepwiseFirst(kDiameterStart, kDiameterStep, kFallbackStepLimit, TurnDiameterStep,
                                0, &x, &k);
    }
    if (outcome != kSearchFound) {
        Variables.Aux = 0;
        AppendNoSolutionLine(outcome == kSearchGaveUp ? kNoSolutionStepLimit : kNoSolutionTooLarge);
        return;
    }
    AppendValueLine(kStrTurnDiameter, Variables.Aux, 1, kStrMm);
}

void CalcTurnDiameter(EngineDialog) {
    RunTurnDiameter(0);
}
void CalcTurnDiameterStepwise(EngineDialog) {
    RunTurnDiameter(1);
}
