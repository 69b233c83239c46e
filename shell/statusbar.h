// The two-part status bar at the bottom of the main dialog: part 0 a label,
// part 1 the main result value. The main dialog creates it; the calculations
// and the shell write into it.
#pragma once
#include <windows.h>

// Creates the status bar (id 200) of `dialog`: part 0 up to x = 180, part 1
// to the right edge.
void CreateStatusBar(HWND dialog);
// Writes a CP1251 text into status bar part 0 or 1.
void SetStatusText(int part, const char* text);
// Both parts to two spaces.
void BlankStatusBar();
