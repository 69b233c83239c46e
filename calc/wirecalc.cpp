// The nearest standard wires of a wire-diameter result (see wirecalc.h).
#include "calc/wirecalc.h"

#include "base/boundedtext.h"
#include "calc/engine_io.h"
#include "calc/floatstate.h"
#include "calc/resultline.h"
#include "calc/windingdata.h"
#include "calc/x87.h"
#include "numtext/fpu.h"
#include "numtext/numtext.h"

int NearestWireFamily = -1;

int CloseWoundWinding(double d, double dw, double induct, double* w, double* l) {
    *w = *l = 0;
    if (!(d >= 0 && dw > 0 && induct > 0))
        return 0;
    const long double D = (long double)d + dw;
    const long double a = 1000.0L * induct * dw / D;
    const long double turns = (a + X87Sqrt(a * a + 1800.0L * D * induct)) / (2 * D);
    *w = Store64(turns);
    *l = Store64(turns * dw);
    return RealHasText(*w) && RealHasText(*l);
}

static void AppendPiece(char (&line)[kLineSize], int id) {
    char text[kLineSize];
    EngineLoadString(id, text, kLineSize);
    AppendText(line, text);
}

static void AppendNumber(char (&line)[kLineSize], double value, int places) {
    char number[kLineSize];
    ShownNumberText(value, places, number);
    AppendText(line, number);
}

static void AppendWireLine(int labelId, const WireEntry* wire, double d, double induct) {
    double w, l;
    if (!wire || !CloseWoundWinding(d, wire->overall, induct, &w, &l))
        return;
    char line[kLineSize] = "";
    AppendPiece(line, labelId);
    AppendText(line, wire->name);
    AppendPiece(line, kStrWireOverallOpen);
    AppendNumber(line, wire->overall, 4);
    AppendPiece(line, kStrWireTurnsOpen);
    AppendNumber(line, w, 1);
    AppendPiece(line, kStrWireLengthOpen);
    AppendNumber(line, l, 2);
    AppendPiece(line, kStrMm);
    EngineAppendLine(line);
}

void AppendNearestWires(double dw, double d, double induct) {
    if (NearestWireFamily < 0 || NearestWireFamily >= kWireFamilyCount || !(dw > 0))
        return;
    FloatStateScope scope;
    const WireEntry *below, *above;
    NearestWires(NearestWireFamily, dw, &below, &above);
    AppendWireLine(kStrWireBelow, below, d, induct);
    AppendWireLine(kStrWireAbove, above, d, induct);
}
