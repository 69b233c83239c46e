// The ferrite ring's core in the dimension dialog (winding design form 117,
// inductance form 116): a "…" button beside the µ row (where the unit
// would be) opens the menu of the ring's options, own dimensions (the start,
// the dialog as it always was), a standard ring, and the catalogue's further
// options of the form (by A_L; in winding design µ from a measured coil),
// whose rows its view of each gives. The standard ring adds two rows below the
// dialog's own, drop-down lists of the ring sizes and of the materials of
// the chosen size's series; choosing fills D, d, h and µ, which stay
// editable as starting values. The chosen ring and material are the
// engine's (ChosenRing, ChosenMaterial) for the lines by the maker's A_L.
#pragma once
#include <windows.h>

#include "calc/ringcalc.h"

// The button, the two lists (labels: list - 1) and the menu's commands
// (kRingCommandFirst + the option).
enum {
    kRingButton = 161,
    kRingSizeList = 163,
    kRingMaterialList = 166,
    kRingCommandFirst = 21000,
};

// The ring's options, as the catalogue numbers them (Point2).
enum { kRingOwn = 0, kRingStandard = 1, kRingByAl = 2, kRingMeasured = 3, kRingOptionCount = 4 };

// True when the open calculation's form is the ferrite ring.
bool IsRingDialog();
// At opening, after the rows and the option are shown: the button, and the
// lists when the option is the standard ring.
void AddRingRows(HWND dialog);
// Handles the button, the menu's commands and the lists' choices; true when
// `wParam`, `lParam` were one of them.
bool OnRingCommand(HWND dialog, WPARAM wParam, LPARAM lParam);
// The menu of the options, the option now chosen checked (the caller
// destroys it).
HMENU BuildRingMenu();
