// The standard wires beside a wire diameter that a calculation found: the
// nearest wire of the table below it and above it (by overall diameter),
// each with the close-wound winding it gives for the same wanted inductance
// on the same former. Portable: no Windows header. Lengths in mm,
// inductance in uH.
#pragma once

// The wire family (WireFamily of calc/windingdata.h) whose nearest wires a
// wire-diameter result shows, set before the calculation; -1 (the start):
// none, the result's lines are the classic ones alone.
extern int NearestWireFamily;

// The close-wound coil of Wheeler's formula, L = w^2 D / ((l / D + 0.45)
// 1000) with D = d + dw and l = w dw, solved for w (the positive root of
// D w^2 - (1000 L dw / D) w - 450 L = 0): the turns and the length. Returns
// 0 when the inputs give no winding (a size not above zero).
int CloseWoundWinding(double d, double dw, double induct, double* w, double* l);

// After a wire-diameter result of `dw` on former `d` for `induct`: with a
// family chosen, one line for the nearest wire below and one for the
// nearest above (where the table has one), "Стандартный провод тоньше: 0.4
// (по изоляции 0.43 мм): витков 47.5, длина 20.42 мм". Changes no Variables.
void AppendNearestWires(double dw, double d, double induct);
