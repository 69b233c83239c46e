// Composition of the engine's result lines and status bar texts (see resultline.h).
#include "calc/resultline.h"

#include "calc/engine_io.h"
#include "calc/floatstate.h"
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

// Whether a number text reads as zero: no digit but 0.
static bool TextIsZero(const char* text) {
    for (const char* c = text; *c; ++c)
        if (*c >= '1' && *c <= '9')
            return false;
    return true;
}

void FigureText(double value, int places, char (&out)[kLineSize]) {
    ShownNumberText(value, places, out);
    if (value == 0 || !RealHasText(value) || !TextIsZero(out))
        return;
    FloatStateScope scope;
    // The places P that put the value's first digits + 1 significant digits
    // before the cut: 10^(digits - 1) <= |value| 10^P < 10^digits.
    const int digits = places + 1;
    long double least = 1;
    for (int i = 1; i < digits; ++i)
        least *= 10;
    long double scaled = value < 0 ? -(long double)value : (long double)value;
    int P = 0;
    while (scaled < least) {
        scaled *= 10;
        ++P;
    }
    unsigned long long n = (unsigned long long)X87RoundInt(scaled); // ties to even
    if (n >= (unsigned long long)(least * 10)) {                    // 99.96 -> 100: one place less
        n /= 10;
        --P;
    }
    out[0] = 0;
    if (value < 0)
        AppendText(out, "-");
    if (P > kMaxFigurePlaces) {
        char words[kLineSize];
        EngineLoadString(kStrBelowLeastFigure, words, kLineSize);
        AppendText(out, words);
        AppendText(out, "0.");
        for (int i = 1; i < kMaxFigurePlaces; ++i)
            AppendText(out, "0");
        AppendText(out, "1");
        return;
    }
    AppendText(out, "0.");
    for (int i = 0; i < P - digits; ++i)
        AppendText(out, "0");
    char number[24];
    int length = digits;
    number[length] = 0;
    for (int i = length - 1; i >= 0; --i, n /= 10)
        number[i] = (char)('0' + n % 10);
    while (length > 1 && number[length - 1] == '0') // trailing zeros go, as with keepZeros 0
        number[--length] = 0;
    AppendText(out, number);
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
