// The nearest standard wires of a wire-diameter result in the dimension
// dialog: where the chosen calculation finds the wire (the close-wound coil
// with its length given), a "…" button beside the length row opens a menu of
// the wire families, "do not show" (the start) and the four of the wire
// table. The chosen family is the engine's NearestWireFamily, so the result
// adds its two lines, the nearest wire below and above with the winding each
// gives; the settings file keeps it only while a family is chosen.
#pragma once
#include <windows.h>

// The button's id and the commands of its menu: kNearestCommandFirst, none;
// kNearestCommandFirst + 1 + family, that family.
enum {
    kNearestButton = 168,
    kNearestCommandFirst = 22000,
};

// True when the calculation now chosen finds a wire diameter.
bool FindsWireDiameter();
// Creates the button (hidden) and places it; call after the rows and the
// option are shown.
void AddNearestWirePicker(HWND dialog);
// Puts the button beside the length row of a calculation that finds the
// wire, or hides it.
void PlaceNearestWirePicker(HWND dialog);
// After the option changed: this button and the wire picker's, both hidden
// first (each label given its width back) and then placed, so that neither
// restores a label the other has narrowed.
void PlaceWireButtons(HWND dialog);
// The menu the button opens, the chosen family (or none) checked; the
// caller destroys it.
HMENU BuildNearestWireMenu();
// Handles the button's click and the menu's commands; true when `wParam`
// was one of them.
bool OnNearestWireCommand(HWND dialog, WPARAM wParam);
