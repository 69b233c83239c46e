// The single-layer winding of highest Q at the working frequency, from wire
// that can be bought: over every wire of a table (a family of
// calc/windingdata.h, or any array of entries) and, for the pitched coil,
// over the pitch from the wire's overall diameter to four times it, the
// winding on the given former whose effective inductance at the frequency
// (calc/frequency.h: the precise winding with skin and proximity effect,
// Knight's capacitance and the lumped model) is the wanted one, among those
// that keep the limits (the longest winding, the least ratio of
// self-resonance to working frequency, and the range of Knight's fit), the
// one of highest Q. Portable: no Windows header. Lengths in mm, inductance
// in uH, frequency in MHz, resistance in ohm.
#pragma once

#include "calc/windingdata.h"

enum {
    kBestQMaxWires = 128, // the most wires one search takes
    kBestQListed = 5,     // the best design and the next best with other wires
    kBestQScan = 24,      // pitches of the pitched coil's first scan over one wire
};
static const double kBestQDefaultSrfRatio = 3;

// What the search is asked for.
struct BestQRequest {
    int form;         // 112 close-wound (pitch = overall diameter) or 113 pitched
    double wanted;    // the effective inductance at f, uH
    double f;         // working frequency, MHz
    double former;    // former diameter, mm (the turns' diameter is former + overall)
    double maxLength; // longest winding, mm; 0: no limit
    double srfRatio;  // least f_sr / f (kBestQDefaultSrfRatio unless the user gives one)
};

// The limits a design fails (bits; 0: it keeps them all). kBestQNoWinding
// is a wire (at a pitch) without a winding: no number of turns gives the
// wanted effective inductance while the coil is well below self-resonance
// (1 - w^2 L C at least max(0.05, (1 - 1/K^2) / 2), where the effective
// inductance still rises with the turns); such a design has no figures.
enum BestQLimit {
    kBestQNoWinding = 1,
    kBestQOutsideModel = 2, // fewer than two turns, or length outside 0.1..50 diameters (Knight)
    kBestQTooLong = 4,      // longer than the longest winding
    kBestQLowResonance = 8, // self-resonance below srfRatio times the working frequency
};

// One winding of one wire.
struct BestQDesign {
    const WireEntry* wire;
    int limits;        // BestQLimit bits it fails
    int figures;       // 1 when the figures below are set (all but kBestQNoWinding)
    double dw, copper; // overall and copper diameter
    double D;          // diameter to the wire centre (former + dw)
    double p;          // pitch
    double w;          // turns (fractional)
    double l;          // winding length w p
    double wireLength; // w sqrt((pi D)^2 + p^2)
    double L;          // the precise low-frequency inductance, uH
    double Leff, R, Q; // effective inductance, series resistance and Q at f
    double fsr;        // self-resonant frequency, MHz (0: none found)
};

// How a search ended.
enum BestQStatus {
    kBestQFound,        // `listed` designs keep the limits
    kBestQNoneMeets,    // none does; `limits` names what stopped them
    kBestQBadForm,      // the form is neither 112 nor 113
    kBestQBadWanted,    // the wanted inductance is not above zero
    kBestQBadFrequency, // the frequency is not above zero
    kBestQBadFormer,    // the former diameter is not above zero
    kBestQBadLength,    // the longest winding is below zero
    kBestQBadRatio,     // the least ratio is below 1
    kBestQNoWires,      // no wires, or more than kBestQMaxWires
    kBestQStatusCount
};

struct BestQResult {
    int status; // BestQStatus
    // kBestQNoneMeets: the limits that the wires' nearest designs fail, as
    // the one line names them: kBestQTooLong and/or kBestQLowResonance where
    // some wire has a winding within Knight's range, else kBestQOutsideModel
    // where some wire has a winding at all, else kBestQNoWinding.
    int limits;
    int count;                         // wires searched
    BestQDesign wires[kBestQMaxWires]; // per wire: its best design, or its nearest one (limits set)
    int listed;                        // designs that keep the limits in `order`
    int order[kBestQListed];           // indices into wires, highest Q first
};

// The design of `wire` at pitch p (112: p is ignored, the overall diameter
// is taken): the turns whose effective inductance at f is the wanted one
// (within 1e-9 relative), its figures and the limits it fails; the
// self-resonance found exactly. Returns out->limits. The request must be
// valid (BestQCheckRequest).
int BestQDesignAt(const BestQRequest* rq, const WireEntry* wire, double p, BestQDesign* out);

// kBestQFound when the request can be searched (then `status` of a search
// is kBestQFound or kBestQNoneMeets), else the BestQStatus of its first bad
// input.
int BestQCheckRequest(const BestQRequest* rq);

// The search over `count` wires (for 113 each over its pitch range: a scan
// of kBestQScan pitches, then a golden-section refinement of the scan's
// highest maxima, so that each wire's Q is within 0.1 % of its best over
// the range). Returns out->status.
int SearchBestQ(const BestQRequest* rq, const WireEntry* wires, int count, BestQResult* out);
// The same over every wire of a WireFamily (WireCount / WireAt).
int SearchBestQFamily(const BestQRequest* rq, int family, BestQResult* out);

// Appends the search's block through the engine's seam: its header, the
// best design's wire, overall and copper diameter, pitch, turns, winding
// length, wire length, L at low frequency, L_eff, R_eff, Q and
// self-resonance, then the next best designs with other wires one line each;
// or one line with the reason when no design keeps the limits or the
// request is bad.
void AppendBestQBlock(const BestQRequest* rq, const BestQResult* r);

// The token of a design's limits as kavrel-calc prints them: "" for none,
// else "inductive", "model", "length", "srf" or "length+srf".
const char* BestQLimitName(int limits);

// The best design in the calculation record as the dimension dialog's rows
// take it: d the former, dw the overall diameter, h the pitch (113), w the
// turns, l the winding length, dk the diameter to the wire centre.
void BestQFillVariables(const BestQRequest* rq, const BestQDesign* best);
