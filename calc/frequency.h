// A single-layer coil at its working frequency: the wire's AC resistance
// with skin and proximity effect (Kelvin's and Butterworth's functions,
// Medhurst's measured proximity factor), the inductance with the wire's
// internal inductance taken at the frequency, Knight's self-capacitance, and
// the lumped model of the coil and its capacitance near self-resonance: the
// effective inductance, the equivalent series resistance, the reactance, Q
// and the self-resonant frequency. Copper at 20 C, air. Portable: no Windows
// header. Lengths in mm, inductance in uH, capacitance in pF, frequency in
// MHz, resistance in ohm.
#pragma once

#include "calc/precise.h"

// Inputs of the frequency figures, set before a calculation (0: not given).
extern double WorkFrequency;  // MHz; 0: no frequency block
extern double CopperDiameter; // mm; 0: the rows' wire diameter (bare wire)

// The working frequencies the dimension dialog's row and kavrel-calc's
// --freq take: from kMinWorkFrequency (the smallest value the row shows with
// its 5 places and the block's header with its 8) up to the number text's
// limit (RealHasText). 0 stands for no frequency.
#define KAVREL_MIN_WORK_FREQUENCY_TEXT "0.00001"
extern const double kMinWorkFrequency; // MHz
// 0 when a frequency above zero is taken, else the string of the refusal:
// kStrNumberRange at or above the limit, kStrFrequencyTooLow below the least.
int WorkFrequencyRefusal(double fMHz);

// Why a frequency gives no figures (kFreqOk: it gives them all). From
// kFreqNotAbove on, each is one line of the block with its reason.
enum FrequencyStatus {
    kFreqOk,
    kFreqNotInductor, // at or above the self-resonant frequency (L, R, X of the lumped model only)
    kFreqNotAbove,    // the frequency is not above zero
    kFreqCopperAboveWire,  // the copper diameter exceeds the wire diameter
    kFreqPitchBelowCopper, // the pitch is below the copper diameter
    kFreqBadCopper,        // a copper diameter below zero
    kFreqOutOfRange,       // figures beyond the range of a double or of the number text
    kFreqKnightOutside,    // Knight's self-capacitance does not cover the coil
    kFreqStatusCount
};

// The coil of the frequency figures, from the precise block's winding.
struct FrequencyCoil {
    int status;  // FrequencyStatus of the coil itself (kFreqOk, or a reason for every f)
    double D;    // diameter to the wire centre (the equal-area circle of a polygon)
    double N;    // turns
    double p;    // pitch
    double l;    // winding length N p
    double d;    // conductor (copper) diameter
    double wire; // wire length (the real perimeter of a polygon)
    double Rdc;  // DC resistance
    double Phi;  // Medhurst's proximity factor
    double Ls;   // current-sheet inductance (Nagaoka)
    double km;   // Rosa's mutual correction
    double C;    // self-capacitance, pF
    double f;    // working frequency MHz
    double fsr;  // MHz
};

// The figures at one frequency. kFreqOk: all of them; kFreqNotInductor:
// skin, Phi, Rac, Lw and the lumped model's L (<= 0 above self-resonance), R
// and X, Q = 0; any other status: none (all 0).
struct FrequencyPoint {
    int status;  // FrequencyStatus
    double skin; // skin depth, um
    double Phi;  // Medhurst's proximity factor
    double Rac;  // AC resistance of the wire
    double L;    // effective inductance, uH
    double R;    // equivalent series resistance
    double X;    // reactance
    double Q;
    double Lw; // the coil's own inductance at f (before its capacitance), uH
};

// After ComputePrecise: the coil of the frequency figures. Returns 1 when the
// calculation has a frequency block (single-layer model 112/113/114, modes 0
// and 1, WorkFrequency given), else 0.
int MakeFrequencyCoil(const PreciseRecord* precise, FrequencyCoil* coil);

// The figures of `coil` at fMHz; returns out->status.
int FrequencyAt(const FrequencyCoil* coil, double fMHz, FrequencyPoint* out);

// Appends the frequency block's lines through the engine's seam
// (calc/engine_io.h): its header naming the frequency, then the figures, or
// one line with the reason.
void AppendFrequencyBlock(const FrequencyCoil* coil);

// The coil of diameter D (to the wire centre), N turns, pitch p, conductor d
// and wire length `wire`: its resistance, Medhurst's factor, the sheet
// inductance, Rosa's km, Knight's C with 1/cos^2 psi and f_sr (coil->f is 0).
// The precise block takes its C and fsr from here.
void SetFrequencyCoil(double D, double N, double p, double d, double wire, FrequencyCoil* coil);

// For a search over many windings of one wire at one frequency (calc/bestq.h):
// SetFrequencyCoil without the self-resonance (coil->fsr 0); the skin factors
// of a conductor of diameter d (mm) at fMHz; and the lumped figures of `coil`
// at fMHz from the skin factors `k` of its conductor there, without the
// self-resonance and number-range tests of FrequencyAt: kFreqOk while the
// lumped coil is an inductor at fMHz (L (1 - w^2 L C) > R^2 C; Q set),
// kFreqNotInductor beyond (Q 0), or the coil's own status (no figures).
void SetFrequencyCoilShape(double D, double N, double p, double d, double wire,
                           FrequencyCoil* coil);
struct SkinFactors;
void WireSkinAt(double d, double fMHz, SkinFactors* out);
int LumpedFrequencyAt(const FrequencyCoil* coil, double fMHz, const SkinFactors* k,
                      FrequencyPoint* out);

// ---- The model's pieces, for the tests ----

// Skin and proximity functions of a round wire at x = d / (sqrt2 delta):
// F = R_skin / R_dc, G (Butterworth's proximity function), Li = the internal
// inductance over its DC value.
struct SkinFactors {
    double F, G, Li;
};
void SkinEffect(double x, SkinFactors* out);

// Medhurst's proximity factor by the interpolation of his table.
double MedhurstPhi(double lOverD, double dOverP);
