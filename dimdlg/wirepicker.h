// The wire picker of the dimension dialog: a small "…" button beside the
// wire-diameter row of the open calculation (the single turn, the
// close-wound coil with the wire given, the pitched coils, in both modes)
// that opens a menu of the wire table (calc/windingdata.h), one submenu per
// family. Choosing a wire puts its overall diameter into the row and, where
// the rows of the coil at its working frequency are shown, its copper
// diameter into the copper row. The row stays an ordinary edit: typing is as
// it was. The template is not changed: the button is created at opening,
// and the row's label gives up the button's width while it is shown.
#pragma once
#include <windows.h>

// The button's id and the commands of its menu: kWireCommandFirst +
// family * kWireCommandFamilyStep + the wire's index in its family.
enum {
    kWireButton = 160,
    kWireCommandFirst = 20000,
    kWireCommandFamilyStep = 200,
};

// Creates the button (hidden) and puts it beside the wire row of the open
// calculation; call after the rows and the option are shown.
void AddWirePicker(HWND dialog);
// Puts the button beside the wire row of the calculation now chosen, or
// hides it (and gives the label its width back) when it has none.
void PlaceWirePicker(HWND dialog);
// The row (1..7) whose value is a wire diameter in the open calculation, 0
// when none is.
int WireRow(HWND dialog);
// The caption string of a wire family's submenu (WireFamily), 0 for none.
int WireFamilyCaption(int family);
// Appends a CP1251 text item to a menu.
void AppendItem(HMENU menu, UINT flags, UINT_PTR id, const char* text);
// The menu the button opens (the caller destroys it).
HMENU BuildWireMenu();
// The "…" button `id` of a picker (hidden until placed), created once per
// opening; and its place beside the edit of `row` (1..7), in the label's
// column, the label narrowed to end before it; row 0 hides it and gives the
// label its width back.
HWND AddPickerButton(HWND dialog, int id);
void PlacePickerButton(HWND dialog, int id, int row);
// The same in the unit column of `row` (1..6), for a row whose unit label
// is hidden: the template leaves that room free.
void PlacePickerButtonInUnit(HWND dialog, int id, int row);
// Handles the button's click and the menu's commands; true when `wParam`
// was one of them.
bool OnWirePickerCommand(HWND dialog, WPARAM wParam);
