// The ferrite ring by its maker's data (see ringcalc.h). A_L, the inductance
// of one turn squared, ties turns and inductance without the ring's
// dimensions: L = A_L N^2, with L in uH = A_L in nH * N^2 / 1000. The
// permeability of an unknown ring is the one that makes the program's own
// toroid formula (calc/toroid.cpp, the same two branches by the diameter
// ratio) give the inductance measured with N turns on it; its A_L is that
// inductance over N^2, and the turns for a wanted inductance scale with its
// root. The maker's figures are A_L measured on the real core; where sources
// disagree the line gives the turns (or the inductance) at both ends.
#include "calc/ringcalc.h"

#include <math.h>

#include "base/boundedtext.h"
#include "calc/resultline.h"
#include "calc/toroid.h"
#include "calc/variables.h"
#include "calc/x87.h"
#include "numtext/fpu.h"
#include "numtext/numtext.h"

const RingSize* ChosenRing = nullptr;
const RingMaterial* ChosenMaterial = nullptr;
RingFigures RingResult = {};

namespace {

// nH per uH: L[uH] = A_L[nH] N^2 / 1000.
const double kNanoPerMicro = 1000;
// The largest magnitude the number text shows.
const double kNumberLimit = 72057594037927936.0; // 2^56

void AppendPiece(char (&line)[kLineSize], int id) {
    char text[kLineSize];
    EngineLoadString(id, text, kLineSize);
    AppendText(line, text);
}

void AppendNumber(char (&line)[kLineSize], double value, int places) {
    char number[kLineSize];
    ShownNumberText(value, places, number);
    AppendText(line, number);
}

// A line of one string.
void AppendStringLine(int id) {
    char line[kLineSize];
    EngineLoadString(id, line, kLineSize);
    EngineAppendLine(line);
}

// A line with its reason; the calculation has no result.
void Refuse(int id) {
    AppendStringLine(id);
    CalcResultValid = 0;
}

// A value fit for a line: finite and below the number text's limit.
bool Showable(double value) {
    return RealHasText(value);
}

// A typed A_L: refused at 0 (or below) and from 2^56 on, with its line.
bool AcceptAl(double al) {
    if (!(al > 0)) {
        Refuse(kStrAlZero);
        return false;
    }
    if (!(al < kNumberLimit)) {
        Refuse(kStrAlOutOfRange);
        return false;
    }
    return true;
}

// The maker's published A_L of the chosen ring and material: 0 figures when
// none is chosen, the material is not the ring's, or nothing is published.
// The lines that say so.
int MakerAl(double* least, double* greatest) {
    *least = *greatest = 0;
    // The own-dimension result stands either way.
    if (!ChosenRing || !ChosenMaterial) {
        AppendStringLine(kStrNoRingChosen);
        return 0;
    }
    int count = RingAl(ChosenRing, ChosenMaterial, least, greatest);
    if (count == 0)
        AppendStringLine(kStrNoMakerAl);
    return count;
}

// "По A_L изготовителя (A нГн/виток^2): " or "(от A до B ...): ".
void StartMakerLine(char (&line)[kLineSize], double least, double greatest) {
    AppendPiece(line, kStrMakerAl);
    if (least != greatest) {
        AppendPiece(line, kStrSpanFrom);
        AppendNumber(line, least, 3);
        AppendPiece(line, kStrSpanTo);
    }
    AppendNumber(line, greatest, 3);
    AppendPiece(line, kStrMakerAlEnd);
}

long double TurnsByAl(double induct, double al) {
    return X87Sqrt((long double)induct * kNanoPerMicro / al);
}

long double InductByAl(double al, double w) {
    return (long double)al * w * w / kNanoPerMicro;
}

// The toroid formula's inductance per unit permeability and turn squared
// (the ring's geometry), uH: 0.0002 h ln(D/d), or its series form below the
// ratio 1.75, as CalcToroidInductance computes it.
long double RingFactor(double d, double dk, double h) {
    if ((long double)d / dk < 1.75)
        return 0.0004 * (((long double)d - dk) / ((long double)d + dk)) * h;
    return 0.0002 * X87Ln((long double)d / dk) * h;
}

} // namespace

void CalcStandardRingTurns(EngineDialog dialog) {
    RingResult = {};
    CalcToroidTurns(dialog);
    if (!CalcResultValid)
        return;
    double least, greatest;
    if (!MakerAl(&least, &greatest))
        return;
    ResetFloatState();
    // The greatest A_L needs the fewest turns.
    const double wMin = Store64(TurnsByAl(Variables.Induct, greatest));
    const double wMax = Store64(TurnsByAl(Variables.Induct, least));
    if (!Showable(wMin) || !Showable(wMax)) {
        AppendValueLine(kStrTurnsEqual, least == greatest ? wMin : wMax, 1, 0);
        return;
    }
    char line[kLineSize] = "";
    StartMakerLine(line, least, greatest);
    RingResult.alMin = least;
    RingResult.alMax = greatest;
    if (least == greatest) {
        AppendPiece(line, kStrTurnsEqual);
        AppendNumber(line, wMin, 1);
        RingResult.present = kRingAl | kRingW;
        RingResult.al = least;
        RingResult.w = wMin;
    } else {
        AppendPiece(line, kStrTurnsFrom);
        AppendNumber(line, wMin, 1);
        AppendPiece(line, kStrSpanTo);
        AppendNumber(line, wMax, 1);
        RingResult.present = kRingSpread;
        RingResult.wMin = wMin;
        RingResult.wMax = wMax;
    }
    EngineAppendLine(line);
}

void CalcStandardRingInductance(EngineDialog dialog) {
    RingResult = {};
    CalcToroidInductance(dialog);
    if (!CalcResultValid)
        return;
    double least, greatest;
    if (!MakerAl(&least, &greatest))
        return;
    ResetFloatState();
    const double lMin = Store64(InductByAl(least, Variables.w));
    const double lMax = Store64(InductByAl(greatest, Variables.w));
    if (!Showable(lMin) || !Showable(lMax)) {
        AppendValueLine(kStrInductEqual, lMax, 3, kStrMicrohenry);
        return;
    }
    char line[kLineSize] = "";
    StartMakerLine(line, least, greatest);
    RingResult.alMin = least;
    RingResult.alMax = greatest;
    if (least == greatest) {
        AppendPiece(line, kStrInductEqual);
        AppendNumber(line, lMin, 3);
        RingResult.present = kRingAl;
        RingResult.al = least;
    } else {
        AppendPiece(line, kStrInductFrom);
        AppendNumber(line, lMin, 3);
        AppendPiece(line, kStrSpanTo);
        AppendNumber(line, lMax, 3);
        RingResult.present = kRingSpread;
        RingResult.LMin = lMin;
        RingResult.LMax = lMax;
    }
    AppendPiece(line, kStrMicrohenry);
    EngineAppendLine(line);
}

void CalcAlTurns(EngineDialog) {
    ResetFloatState();
    RingResult = {};
    CalcResultValid = 1;
    const double al = Variables.n;
    if (!AcceptAl(al)) {
        Variables.w = 0;
        return;
    }
    Variables.w = Store64(TurnsByAl(Variables.Induct, al));
    if (!SettleOutput(&Variables.w, kStrTurns))
        return;
    RingResult.present = kRingAl | kRingW;
    RingResult.al = al;
    RingResult.w = Variables.w;
}

void CalcAlInductance(EngineDialog) {
    ResetFloatState();
    RingResult = {};
    CalcResultValid = 1;
    const double al = Variables.n;
    if (!AcceptAl(al))
        return;
    Variables.Induct = Store64(InductByAl(al, Variables.w));
    if (!SettleOutput(&Variables.Induct, kStrInductance))
        return;
    AppendValueLine(kStrInductance, Variables.Induct, 3, kStrMicrohenry);
    RingResult.present = kRingAl;
    RingResult.al = al;
}

void CalcMeasuredRing(EngineDialog) {
    ResetFloatState();
    RingResult = {};
    CalcResultValid = 1;
    const double d = Variables.d, dk = Variables.dk, h = Variables.h;
    const double turns = Variables.l, measured = Variables.dw;
    if (!(dk < d)) {
        Refuse(kStrInnerNotBelowOuter);
        return;
    }
    if (!(turns > 0)) {
        Refuse(kStrMeasuredTurnsZero);
        return;
    }
    if (!(measured > 0)) {
        Refuse(kStrMeasuredZero);
        return;
    }
    const long double perTurn2 = (long double)measured / ((long double)turns * turns);
    const double mu = Store64(perTurn2 / RingFactor(d, dk, h));
    const double al = Store64(perTurn2 * kNanoPerMicro);
    // The wanted inductance's turns, N * sqrt(L / L_measured); without one,
    // the measured winding's own turns.
    Variables.w = Variables.Induct > 0
                      ? Store64(turns * X87Sqrt((long double)Variables.Induct / measured))
                      : turns;
    Variables.b = mu;
    Variables.n = al;
    if (!SettleOutput(&Variables.b, kStrMeasuredMu) || !SettleOutput(&Variables.n, kStrAlIs) ||
        !SettleOutput(&Variables.w, kStrTurns))
        return;
    AppendValueLine(kStrMeasuredMu, mu, 2, 0);
    AppendValueLine(kStrAlIs, al, 3, kStrNhPerTurn2);
    RingResult.present = kRingMu | kRingAl | kRingW;
    RingResult.mu = mu;
    RingResult.al = al;
    RingResult.w = Variables.w;
}
