// The engine's shared procedures around the routines: the fields of
// Variables by index and name, the two-field check, and the turn count line
// that follows the mode-0 routines. Which routine a selection runs, the rows
// it reads and the check it needs are entries of the catalogue
// (calc/catalogue.h), which the dimension dialog and kavrel-calc both read,
// so they cannot disagree about what a selection computes.
#pragma once
#include "calc/catalogue.h"

// VariableField(index) is the field's address, kVariableNames[index] its
// name ("Induct" ... "Aux").
extern const char* const kVariableNames[kVariableCount];
double* VariableField(int index);
int FindVariableIndex(const char* name); // -1 when no field has that name

// Applies a check to the current Variables: 1 passes, 0 fails.
int PassesFieldCheck(int check);

// After the routine, as the form's entry says (TurnCountLine): in mode 0 for
// Point1 112..118 appends string 2004 with the turn count w to 1 place and
// writes both status bar parts; for 111 blanks both parts; otherwise does
// nothing. When the routine reported that it found
// no result (CalcResultValid == 0) the turn count line is left out and the
// status bar is blanked.
void AppendTurnCountLine(int mode, int point1);

// Set by every routine: 1 when its results are real numbers, 0 when it
// appended a line saying why there is none. Then:
//  - a search that finds no solution (its condition is never met, or the
//    running value stops changing because the step is lost in the rounding)
//    appends one line saying why and leaves every field it writes at 0,
//    except dk of the close-wound and pitched searches, which keeps the
//    diameter computed before the search (0 when there is none);
//  - a formula that gives no finite number (a zero divisor) leaves 0 in its
//    result field and appends its label followed by "не определено";
// so no infinite or undefined value reaches the log, the fields or the
// settings file.
extern int CalcResultValid;
