// The lines the calculation routines leave in the results log and the status
// bar: a label string, the number text and a unit string joined without
// separators, the turn count, and the one line a search writes when it finds
// no solution. Every text is cut to the 128-byte line buffer.
#pragma once

#include "base/boundedtext.h"
#include "kavreldll/stringids.h"

// Number text of a value shown with `places` places: FormatReal with 8 places
// and keepZeros 0, passed through RoundToPlaces with `places`, keepZeros 0.
void ShownNumberText(double value, int places, char (&out)[kLineSize]);

// The number text of a figure of the precise and the frequency block with
// `places` places (ShownNumberText); a value
// that they would show as 0 (but for 0 itself) gets the places that show it
// with places + 1 significant digits, as the figure shows a value from 1 to
// 10 (Q with 1 place: 0.0035), rounded to nearest, ties to even, trailing
// zeros dropped; beyond kMaxFigurePlaces places it reads "меньше 0.0...1"
// (the least figure of that many places). No exponent, as every number text.
enum { kMaxFigurePlaces = 30 };
void FigureText(double value, int places, char (&out)[kLineSize]);

// Label string, the number text and the unit string (0 = none). A value that
// is not a finite number shows the label and kStrUndefined instead, one too
// large for the number text (2^56 and more) the label and kStrOutOfRange.
void AppendValueLine(int labelId, double value, int places, int unitId);

// The string of the words that stand for a value without a number text:
// kStrUndefined for one that is not finite, kStrOutOfRange for one of 2^56
// or more.
int NoNumberString(double value);

// Why a search has no solution; each has its own line.
enum NoSolutionReason {
    kNoSolutionTooLarge,   // the running value stops growing before the wanted value is met
    kNoSolutionUndefined,  // the formula gives no number for these dimensions
    kNoSolutionFalling,    // the pitch correction makes the inductance fall with more turns
    kNoSolutionZeroInduct, // a zero wanted inductance needs no wire
    kNoSolutionResistance, // a resistance limit that no winding stays under
    kNoSolutionStepLimit,  // the step-by-step search gave up (reference searches only)
    // An inductance formula of mode 1 that would give a negative value:
    kNoSolutionPitchOutweighs,  // the pitch correction outgrows Wheeler's term
    kNoSolutionOuterBelowInner, // a toroid whose outer diameter is below the inner
    kNoSolutionTurnTooSmall,    // a turn below about 0.72 of its wire diameter
};
void AppendNoSolutionLine(int reason);
// The line of each reason, in the order above.
extern const int kNoSolutionStrings[];

// The inductance line of a mode-1 routine from Variables.Induct: the value
// line, the label and "не определено" (or "вне диапазона ...") for a value
// without a number text (then Induct is 0), or, for a negative value, which
// no coil has, the no-solution line of `negativeReason` in its place (Induct
// keeps the formula's value). Sets CalcResultValid to 0 but for the value line.
void AppendInductanceLine(int negativeReason);

// Status bar part 1 = the text of w with 1 place, part 0 = string 2004, and
// the line of string 2004 immediately followed by that text.
void AppendTurnsLine(double w);

// Both status bar parts set to two spaces.
void BlankStatusBar2();

// Set by every routine: 1 when its results are real numbers, 0 when it wrote
// a line saying why there are none (see routines.h).
extern int CalcResultValid;

// A routine's output field that is not a finite number, or too large for the
// number text, is set to 0 and a line of its label and "не определено" (or
// "вне диапазона ...") is appended; returns 0 then, else 1.
int SettleOutput(double* field, int labelId);

// Step limits: the literal reference searches give up after
// StepwiseStepLimit steps; the fast routines walk at most kFallbackStepLimit
// steps where their inputs lie outside the range in which their stop
// condition is known to be monotone (negative values pasted into a field).
extern unsigned long long StepwiseStepLimit; // 10^9 unless a test lowers it
enum : unsigned long long { kFallbackStepLimit = 10000000ull };
