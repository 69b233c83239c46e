// Composition of the engine's result lines and status bar texts (see resultline.h).
#include "calc/resultline.h"

#include "calc/engine_io.h"
#include "calc/variables.h"
#include "calc/x87.h"
#include "numtext/fpu.h"
#include "numtext/numtext.h"

int CalcResultValid = 1;
unsigned long long StepwiseStepLimit = 1000000000ull;

const int kNoSolutionStrings[] = {
    kStrNoSolutionTooLarge,       kStrNoSolutionUndefined,       kStrNoSolutionFalling,
    kStrNoSolutionZeroInduct,     kStrNoSolutionResistance,      kStrNoSolutionStepLimit,
    kStrNoSolutionPitchOutweighs, kStrNoSolutionOuterBelowInner, kStrNoSolutionTurnTooSmall,
};

void AppendInductanceLine(int negativeReason) {
    if (!SettleOutput(&Variables.Induct, kStrInductance))
        return;
    if (Variables.Induct < 0)
        AppendNoSolutionLine(negativeReason);
    else
        AppendValueLine(kStrInductance, Variables.Induct, 3, kStrMicrohenry);
}

// The text that stands for a value without a number text: undefined, or a
// finite value too large for the number text, logged as such, never as digits
// that would not read back.
int NoNumberString(double value) {
    return IsFiniteReal(value) ? kStrOutOfRange : kStrUndefined;
}

void ShownNumberText(double value, int places, char (&out)[kLineSize]) {
    char full[kRealTextSize];
    FormatRealSized(&value, full, 8, 0);
    RoundToPlacesSized(full, out, places, 0);
    ResetFloatState(); // the conversion may leave another rounding mode behind
}

static void AppendStringPiece(char (&line)[kLineSize], int id) {
    if (id == 0)
        return;
    char text[kLineSize];
    EngineLoadString(id, text, kLineSize);
    AppendText(line, text);
}

void AppendValueLine(int labelId, double value, int places, int unitId) {
    char line[kLineSize] = "";
    AppendStringPiece(line, labelId);
    if (RealHasText(value)) {
        char number[kLineSize];
        ShownNumberText(value, places, number);
        AppendText(line, number);
        AppendStringPiece(line, unitId);
    } else {
        AppendStringPiece(line, NoNumberString(value));
        CalcResultValid = 0;
    }
    EngineAppendLine(line);
}

void AppendNoSolutionLine(int reason) {
    char line[kLineSize];
    EngineLoadString(kNoSolutionStrings[reason], line, kLineSize);
    EngineAppendLine(line);
    CalcResultValid = 0;
}

void AppendTurnsLine(double w) {
    char number[kLineSize];
    char label[kLineSize];
    EngineLoadString(kStrTurns, label, kLineSize);
    if (!RealHasText(w)) {
        char line[kLineSize] = "";
        AppendText(line, label);
        AppendStringPiece(line, NoNumberString(w));
        BlankStatusBar2();
        EngineAppendLine(line);
        CalcResultValid = 0;
        return;
    }
    ShownNumberText(w, 1, number);
    EngineSetStatusText(1, number);
    EngineSetStatusText(0, label);
    char line[kLineSize] = "";
    AppendText(line, label);
    AppendText(line, number);
    EngineAppendLine(line);
}

void BlankStatusBar2() {
    EngineSetStatusText(0, "  ");
    EngineSetStatusText(1, "  ");
}

int SettleOutput(double* field, int labelId) {
    if (RealHasText(*field))
        return 1;
    int reason = NoNumberString(*field);
    *field = 0;
    char line[kLineSize] = "";
    AppendStringPiece(line, labelId);
    AppendStringPiece(line, reason);
    EngineAppendLine(line);
    CalcResultValid = 0;
    return 0;
}
