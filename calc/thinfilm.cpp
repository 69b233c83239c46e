// Thin-film coils: two spirals between an outer and an inner diameter (a
// formula with the turns to the power 5/3, and Wheeler's flat-spiral formula
// L = r^2 N^2 / (8 r + 11 c) in inches at 25 mm to the inch) and a straight
// conductor, L = 0.0002 l (ln(4 l / b) + 0.5 + 0.224 b / (2 l)), each in both
// directions. The two spiral searches of mode 0 report the turn count
// themselves.
#include "calc/thinfilm.h"

#include "calc/resultline.h"
#include "calc/search.h"
#include "calc/variables.h"
#include "calc/x87.h"
#include "numtext/fpu.h"

// Spiral 0: L = N^(5/3) * ln(8 rho) * A * 6.4 / 10000, and N from L with the
// inverse power 3/5.
static const double kSpiral0LogFactor = 8;
static const double kSpiral0Coefficient = 6.4;
static const double kSpiral0Scale = 10000;
static const double kSpiral0TurnsExponent = 0.6;
static const double kFiveThirds = 1.6666666666666667;
// Spiral 1, Wheeler's flat spiral in the ratio rho: weights 4 and 11 of the
// denominator 4 rho + 11 and the scale 0.005.
static const double kSpiral1Scale = 0.005;
static const short kSpiral1RatioWeight = 4;
static const short kSpiral1WidthWeight = 11;
// The pitch of a spiral, (d - dk) / (2 N - 1): two conductor edges per turn.
static const short kPitchTurnsFactor = 2;
// The straight conductor, 0.0002 l (ln(4 l / b) + 0.5 + 0.224 b / (2 l)).
static const double kStripWidthTerm = 0.224;
static const double kStripLogOffset = 0.5;
static const double kStripScale = 0.0002;
static const short kStripWidthDivisor = 2;
static const short kStripLogFactor = 4;
static const double kLengthStep = 0.01;

long double Power(long double x, long double y) {
    if (y == 0)
        return 1;
    if (x == 0)
        return 0;
    // A negative base gives no number (the logarithm of it is undefined).
    const long double t = X87YLog2X(y, x);
    const long double i = X87RoundInt(t);
    const long double f = t - i;
    return X87Scale(X87Exp2M1(f) + 1, i);
}

// A = d + dk and rho = (d + dk) / (d - dk).
static long double SpiralSum() {
    return (long double)Variables.d + Variables.dk;
}
static long double SpiralRatio() {
    return ((long double)Variables.d + Variables.dk) / ((long double)Variables.d - Variables.dk);
}

// The closing steps of both spiral searches: pitch line, status bar, turn line.
static void FinishSpiral() {
    Variables.Aux = Store64(((long double)Variables.d - Variables.dk) /
                            ((long double)Variables.w * kPitchTurnsFactor - 1));
    if (!SettleOutput(&Variables.w, kStrTurns)) {
        Variables.Aux = 0;
        BlankStatusBar2();
        return;
    }
    if (SettleOutput(&Variables.Aux, kStrPitch))
        AppendValueLine(kStrPitch, Variables.Aux, 2, kStrMm);
    AppendTurnsLine(Variables.w);
}

void CalcSpiral0Inductance(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    const long double rho = SpiralRatio(), A = SpiralSum();
    Variables.Induct =
        Store64(Power(Variables.w, kFiveThirds) * (X87Ln(rho * kSpiral0LogFactor) * A) *
                kSpiral0Coefficient / kSpiral0Scale);
    if (SettleOutput(&Variables.Induct, kStrInductance))
        AppendValueLine(kStrInductance, Variables.Induct, 3, kStrMicrohenry);
}

void CalcSpiral0Turns(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    const long double rho = SpiralRatio(), A = SpiralSum();
    const long double S = Variables.Induct * (long double)kSpiral0Scale /
                          (X87Ln(rho * kSpiral0LogFactor) * (A * kSpiral0Coefficient));
    Variables.w = Store64(Power(S, kSpiral0TurnsExponent));
    FinishSpiral();
}

void CalcSpiral1Inductance(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    const long double rho = SpiralRatio(), A = SpiralSum();
    Variables.Induct =
        Store64((rho * A) / ((rho * kSpiral1RatioWeight + kSpiral1WidthWeight) / kSpiral1Scale) *
                ((long double)Variables.w * Variables.w));
    if (SettleOutput(&Variables.Induct, kStrInductance))
        AppendValueLine(kStrInductance, Variables.Induct, 3, kStrMicrohenry);
}

void CalcSpiral1Turns(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    const long double rho = SpiralRatio(), A = SpiralSum();
    Variables.w = Store64(X87Sqrt((rho * kSpiral1RatioWeight + kSpiral1WidthWeight) *
                                  Variables.Induct / (rho * A * kSpiral1Scale)));
    FinishSpiral();
}

void CalcStripInductance(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    const long double l = Variables.l, b = Variables.b;
    Variables.Induct = Store64(((b / l / kStripWidthDivisor * kStripWidthTerm + kStripLogOffset) +
                                X87Ln(l * kStripLogFactor / b)) *
                               l * kStripScale);
    if (SettleOutput(&Variables.Induct, kStrInductance))
        AppendValueLine(kStrInductance, Variables.Induct, 3, kStrMicrohenry);
}

// One step at h = x: the conductor length's inductance.
static int StripLengthStep(double x, void*) {
    Variables.h = x;
    const long double h = x, b = Variables.b;
    const long double L =
        ((b / (h * kStripWidthDivisor) * kStripWidthTerm + X87Ln(h * kStripLogFactor / b)) +
         kStripLogOffset) *
        h * kStripScale;
    return L > Variables.Induct;
}

static void RunStripLength(int stepwise) {
    ResetFloatState();
    CalcResultValid = 1;
    Variables.h = 0;
    double x;
    uint64_t k;
    int outcome;
    // L(h) = 0.0002 (0.112 b + h (ln(4 h / b) + 0.5)) starts at 0.0000224 b,
    // falls to its minimum at h = b e^-1.5 / 4 and grows from there on. If
    // the first step does not stop the search, the steps where L <= Induct
    // form one interval around the minimum, so the condition holds at every
    // step beyond the first one where it holds again.
    const int finite =
        Variables.b >= 0 && IsFiniteReal(Variables.b) && IsFiniteReal(Variables.Induct);
    if (stepwise) {
        outcome = StepwiseFirst(0, kLengthStep, StepwiseStepLimit, StripLengthStep, 0, &x, &k);
    } else if (finite) {
        const double valley = Variables.b * 0.055782540037107455; // e^-1.5 / 4
        outcome = FindFirstStopAfterValley(0, kLengthStep, valley, StripLengthStep, 0, &x, &k);
    } else {
        outcome = StepwiseFirst(0, kLengthStep, kFallbackStepLimit, StripLengthStep, 0, &x, &k);
    }
    if (outcome != kSearchFound) {
        Variables.h = 0;
        AppendNoSolutionLine(outcome == kSearchGaveUp ? kNoSolutionStepLimit : kNoSolutionTooLarge);
        return;
    }
    AppendValueLine(kStrStripLength, Variables.h, 1, kStrMm);
}

void CalcStripLength(EngineDialog) {
    RunStripLength(0);
}
void CalcStripLengthStepwise(EngineDialog) {
    RunStripLength(1);
}
