// Precise figures beside the classic ones: the exact current-sheet models
// with the round-wire corrections, the self-capacitance and self-resonance of
// single-layer coils, the exact toroid, the multilayer winding's Maxwell
// integral, Mohan's flat spiral and Rosa's thin strip. They are computed from
// the inputs the classic routine read (and, for the multilayer coil's
// resistance option, the thickness it found) and never write Variables, the
// status bar or the classic lines; a calculation shows them as one more block
// after its classic lines. Portable: no Windows header.
//
// The models are evaluated in double precision (their own accuracy is far
// below a double's 16 digits); the x87 and SSE state of the classic routines
// is saved on entry and restored on exit, so the classic bits never change.
#pragma once

#include "base/boundedtext.h"
#include "kavreldll/stringids.h"

// Which model a calculation has, named by its catalogue entry (kPreciseNone:
// the single turn, whose classic loop formula is already the exact one, and
// the pot core, whose real figure is the core's A_L).
enum PreciseModel {
    kPreciseNone,
    kPreciseSingleLayer, // 112, 113, 114 in both modes
    kPreciseMultilayer,  // 115 in mode 0, both options
    kPreciseToroid,      // 116, 117 in mode 0; 115, 116 in mode 1
    kPreciseSpiral,      // 119 options 0 and 1 in mode 0; 117, 118 in mode 1
    kPreciseStrip,       // 119 option 2 in mode 0; 119 in mode 1
};

// Why a model gives no figures (kPreciseOk: it gives them).
enum PreciseReason {
    kPreciseOk,
    kPreciseBadSize,        // a length, turn count or permeability not above zero
    kPrecisePitchBelowWire, // pitch (or l / w) smaller than the wire
    kPreciseDiameters,      // outer diameter not above the inner one
    kPreciseSides,          // a polygon of fewer than three sides
    kPreciseWantedNotAbove, // wanted inductance not above zero
    kPreciseNoWinding,      // no winding of the model reaches the wanted value
    kPreciseCorrection,     // the round-wire correction exceeds the sheet's value
    kPreciseStripShort,     // a strip shorter than its width
    kPreciseNoThickness,    // the classic search gave no winding thickness
    kPreciseRange,          // an intermediate value left the range of a double
    kPreciseBelowOneTurn,   // the winding found has less than one turn
    kPreciseReasonCount
};

// The figures of one precise calculation; `present` says which are set.
enum PreciseFigure {
    kPreciseInduct = 1, // inductance, uH (mode 1)
    kPreciseW = 2,      // turns (mode 0)
    kPreciseL = 4,      // winding length, or conductor length of the strip, mm (mode 0)
    kPreciseDw = 8,     // wire diameter, mm (mode 0)
    kPreciseC = 16,     // self-capacitance, pF
    kPreciseFsr = 32,   // self-resonant frequency, MHz
    kPreciseWire = 64,  // wire length, mm
    kPreciseR = 128,    // wire resistance (copper, 20 C), ohm
};

struct PreciseRecord {
    int model;   // PreciseModel
    int mode;    // the selection it was computed for
    int point1;  //
    int point2;  //
    int present; // PreciseFigure bits of the figures that are set
    int reason;  // PreciseReason
    int outside; // PreciseFigure bits of figures whose formula does not cover the coil
    double Induct, w, l, dw, C, fsr, wire, R;
    // The single-layer winding the figures belong to (set with them): the
    // diameter to the wire centre (the equal-area circle of a polygon), the
    // pitch, the turns, the wire diameter of the rows (or the one found) and
    // the conductor diameter that the resistance and Rosa's ks took.
    double coilD, pitch, turns, wireD, conductor;
};

// Computes the precise figures of the selection (mode, coil-form radio id,
// option) from Variables as the classic routine left them, by the model its
// catalogue entry names (CalcEntry::precise; a selection without an entry
// has none). Returns 1 when the selection has a precise model (then *out
// holds figures or a reason), 0 when it has none (out->model is
// kPreciseNone, nothing else is set).
int ComputePrecise(int mode, int point1, int point2, PreciseRecord* out);

// Appends the block of `r` through the engine's seam: the caption and one
// line per figure, or the one line "Уточнённый расчёт: нет решения: ..." with
// the reason. Nothing for a record of kPreciseNone. A figure shows at most
// 12 significant digits (a double's last digits differ between C
// libraries); one of 2^56 or more shows "вне диапазона ..." as the classic
// lines do; a figure of `outside` shows that its formula does not cover the
// coil.
void AppendPreciseBlock(const PreciseRecord* r);

// The cut of every figure of the block to twelve significant digits: cuts
// decimal `text` to `keep` significant digits, rounding half up at the first
// digit dropped: integer digits past it become zeros, fraction digits go, and
// then trailing fraction zeros and a bare point ("853318456708125.7" to 12
// gives "853318456708000", "0.0123456789012345" gives "0.0123456789012").
// A sign or words before the number stay as they are.
void KeepSignificantDigits(char (&text)[kLineSize], int keep);

// The figures by name, in the order kavrel-calc prints them as
// precise.<name>=<value> (%.10g): "Induct", "w", "l", "dw", "C", "fsr",
// "wire", "R".
enum { kPreciseFigureCount = 8 };
struct PreciseFigureName {
    const char* name;
    int flag; // PreciseFigure
};
extern const PreciseFigureName kPreciseFigureNames[kPreciseFigureCount];
double PreciseFigureValue(const PreciseRecord* r, int flag);

// The reasons of the block's "no solution" line are the texts from
// kStrPreciseBadSize on, in PreciseReason order (kPreciseBadSize first).
enum {
    kStrPreciseFirstReason = kStrPreciseBadSize,
    kStrPreciseLastReason = kStrPreciseNoThickness,
};

// Where Knight's self-capacitance fit holds: it was made to Medhurst's
// measurements of coils of length over diameter 0.1 to 50; fewer than two
// turns are no helix.
enum { kKnightLeastTurns = 2 };
static const double kKnightLeastLengthRatio = 0.1;
static const double kKnightMostLengthRatio = 50;

// Whether Knight's fit covers a coil of diameter D, length s and w turns.
int KnightCovers(double D, double s, double w);

// ---- The models (precise_math.cpp), lengths in mm, inductance in uH ----

// Complete elliptic integrals K(k) and E(k) by the arithmetic-geometric mean,
// from k and k' = sqrt(1 - k^2) given separately (no cancellation for k
// near 1); *kMinusE receives K - E without subtraction.
void EllipticKE(double k, double kc, double* K, double* E, double* kMinusE);

// Nagaoka's coefficient of a current sheet of diameter over length x.
double NagaokaK(double x);

// Rosa's mutual-inductance correction km for N turns (0 up to one turn).
double RosaKm(double N);

// Single-layer coil of mean diameter D, pitch p, wire dw, N turns: the
// current-sheet inductance and the round-wire (Rosa) value.
double SheetInductance(double D, double p, double N);
double RoundWireInductance(double D, double p, double dw, double N);

// Knight's self-capacitance (pF) of a coil of diameter D and length s in air.
double SelfCapacitance(double D, double s);

// Maxwell's mutual inductance of two coaxial circles of radii r1, r2 at
// axial distance z.
double MaxwellMutual(double r1, double r2, double z);

// The multilayer winding with one turn: inner radius a, radial thickness b,
// length l, uniform current over the section (times w^2 for w turns).
double MultilayerInductancePerTurn2(double a, double b, double l);

// Mohan's flat circular spiral (outer, inner diameter) per turn squared;
// Rosa's thin strip of length l and width b.
double SpiralInductancePerTurn2(double outer, double inner);
double StripInductance(double l, double b);
