// Toroidal coils on a ring of rectangular cross-section, without a core and
// on a ferrite ring: L = 0.0002 * mu * N^2 * h * ln(D / d) in millimetres and
// microhenries, with the logarithm replaced by its first series term
// 2 (D - d) / (D + d) for rings whose diameter ratio is below 1.75.
#include "calc/toroid.h"

#include "calc/resultline.h"
#include "calc/variables.h"
#include "calc/x87.h"
#include "numtext/fpu.h"

// Below this diameter ratio the logarithm gives way to its series term.
static const double kSeriesRatioLimit = 1.75;
// The inductance scales of the logarithm form and of the series form
// (twice the first, the series term's factor 2 folded in).
static const double kLogFormulaScale = 0.0002;
static const double kSeriesFormulaScale = 0.0004;
// The turns from the inductance: the scales as mantissa / 100^2, so that
// the root gives the mantissa under it and 100 outside.
static const short kLogScaleMantissa = 2;
static const short kSeriesScaleMantissa = 4;
static const short kTurnsScale = 100;

void CalcToroidInductance(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    const double d = Variables.d, dk = Variables.dk;
    long double L;
    if ((long double)d / dk < kSeriesRatioLimit)
        L = kSeriesFormulaScale * (((long double)d - dk) / ((long double)d + dk)) * Variables.w *
            Variables.w * Variables.h * Variables.b;
    else
        L = kLogFormulaScale * X87Ln((long double)d / dk) * Variables.w * Variables.w *
            Variables.h * Variables.b;
    Variables.Induct = Store64(L);
    AppendInductanceLine(kNoSolutionOuterBelowInner);
}

void CalcToroidTurns(EngineDialog) {
    ResetFloatState();
    CalcResultValid = 1;
    const double d = Variables.d, dk = Variables.dk;
    long double w;
    if ((long double)d / dk < kSeriesRatioLimit)
        w = X87Sqrt(((long double)d + dk) * Variables.Induct /
                    (((long double)d - dk) * ((long double)Variables.h *
                                              ((long double)Variables.b * kSeriesScaleMantissa)))) *
            kTurnsScale;
    else
        w = X87Sqrt(Variables.Induct /
                    (X87Ln((long double)d / dk) *
                     ((long double)Variables.h * ((long double)Variables.b * kLogScaleMantissa)))) *
            kTurnsScale;
    Variables.w = Store64(w);
    SettleOutput(&Variables.w, kStrTurns);
}
