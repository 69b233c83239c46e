// The ferrite ring's options beside its own dimensions: a standard ring (the
// own-dimension calculation, then what the maker's published A_L gives),
// the winding by a typed A_L, and the permeability of an unknown ring from
// a coil wound on it and measured. Portable: no Windows header. Lengths in
// mm, inductance in uH, A_L in nH per turn squared.
#pragma once

#include "calc/engine_io.h"
#include "calc/windingdata.h"

// The ring and material of the option "standard ring", set before the
// calculation (nullptr: none chosen; the rows' dimensions and µ are used as
// typed either way, the choice only adds the maker's A_L).
extern const RingSize* ChosenRing;
extern const RingMaterial* ChosenMaterial;

// What the last ring calculation found beside Variables, for kavrel-calc
// --vars (core.NAME). Cleared by each of the routines below.
enum RingFigureFlag {
    kRingMu = 1,    // mu: the ring's permeability (measured option)
    kRingAl = 2,    // al: A_L (the typed, the measured, or the maker's single figure)
    kRingW = 4,     // w: turns (by A_L, by the maker's single A_L)
    kRingSpread = 8 // wMin, wMax (mode 0) or LMin, LMax (mode 1): the maker's spread
};
struct RingFigures {
    int present; // RingFigureFlag bits
    double mu, al, w;
    double alMin, alMax; // the maker's published range (with kRingSpread)
    double wMin, wMax;   // mode 0: the turns of the spread, wMin from the greatest A_L
    double LMin, LMax;   // mode 1: the inductance of the spread
};
extern RingFigures RingResult;

// Mode 0, ferrite ring (117): option 1, the own-dimension turns and then the
// maker's A_L line; option 2, N = sqrt(L / A_L) with A_L in n; option 3, µ
// and A_L from d, dk, h, the measured turns in l and the measured
// inductance in dw, and in w the turns for the wanted inductance (the
// measured turns when none is wanted).
void CalcStandardRingTurns(EngineDialog dialog);
void CalcAlTurns(EngineDialog dialog);
void CalcMeasuredRing(EngineDialog dialog);
// Mode 1, ferrite ring (116): option 1, the own-dimension inductance and the
// maker's A_L line; option 2, L = A_L N^2 with A_L in n and N in w.
void CalcStandardRingInductance(EngineDialog dialog);
void CalcAlInductance(EngineDialog dialog);
