// The dimension dialog's two rows of the coil at its working frequency:
// "Рабочая частота f:" (MHz) and "Диаметр провода по меди:" (mm), below the
// dialog's own rows. They exist only while File > "Уточнённый расчёт" is
// checked and the calculation is one of the single-layer coils (112, 113,
// 114 in modes 0 and 1); the template is not changed for them: they are
// created at opening in the columns of row 1, and the frame, the OK button
// and the dialog grow by two rows. Either may stay empty: an empty
// frequency gives no frequency block, an empty copper diameter means the
// rows' wire diameter.
//
// The last calculation's frequency coil is kept for the picture of the
// coil at frequency (app/freqplot.h).
#pragma once
#include <windows.h>

#include "calc/frequency.h"

// Edits of the two rows (labels and units: edit - 1, edit + 1).
enum {
    kFrequencyEdit = 147,
    kCopperEdit = 150,
};

// Creates the two rows when the open dialog's calculation takes them
// (PreciseCalculation and a single-layer entry), filled from WorkFrequency
// and CopperDiameter (0: empty), with the numeric filter; grows the frame,
// the dialog and moves OK. Does nothing otherwise.
void AddFrequencyRows(HWND dialog);
// True when the open dialog has the two rows.
bool HasFrequencyRows(HWND dialog);
// False, with the message of CheckFieldRange shown, when a row holds a
// number at or above the number text's limit, or with its own message when
// the frequency row holds one below the least working frequency
// (WorkFrequencyRefusal); true without the rows.
bool FrequencyRowsInRange(HWND dialog);
// Reads the rows into WorkFrequency and CopperDiameter: a row that holds
// nothing but zeros and points (or nothing) reads as 0. Without the rows,
// nothing is read.
void ReadFrequencyRows(HWND dialog);

// The frequency coil of the dimension dialog's last calculation, and whether
// that calculation had a frequency block (its coil then is in
// LastFrequencyCoil). Every calculation that reaches its routine sets it.
extern FrequencyCoil LastFrequencyCoil;
extern bool LastCalculationHasFrequency;
