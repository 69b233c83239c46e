// The nearest-wire picker: one "…" button, made and placed by the wire
// picker's helpers, beside the length row of the close-wound coil whose wire
// diameter is found. Its menu names the families with the wire menu's own
// captions, under a grayed header; choosing one sets the engine's
// NearestWireFamily, which the close-wound wire's routine reads. Nothing of
// the rows changes, and with "do not show" the result is the classic one.
#include "dimdlg/nearestwires.h"

#include "base/boundedtext.h"
#include "calc/catalogue.h"
#include "calc/singlelayer.h"
#include "calc/windingdata.h"
#include "calc/wirecalc.h"
#include "dimdlg/wirepicker.h"
#include "shell/records.h"
#include "shell/resourcetext.h"

namespace {

// The row of the chosen calculation read into the winding's length, 0: none.
int LengthRow() {
    const CalcEntry* entry = FindCalcEntry(Data.Page, Data.Point1, Data.Point2);
    for (int i = 0; entry && i < entry->inputCount; i++)
        if (entry->inputs[i].row >= 1 && entry->inputs[i].field == kVarL)
            return entry->inputs[i].row;
    return 0;
}

void OpenMenu(HWND dialog) {
    HMENU menu = BuildNearestWireMenu();
    RECT button;
    GetWindowRect(GetDlgItem(dialog, kNearestButton), &button);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, button.left, button.bottom,
                   0, dialog, nullptr);
    DestroyMenu(menu);
}

} // namespace

bool FindsWireDiameter() {
    const CalcEntry* entry = FindCalcEntry(Data.Page, Data.Point1, Data.Point2);
    return entry && entry->routine == CalcCloseWoundWire;
}

void AddNearestWirePicker(HWND dialog) {
    if (AddPickerButton(dialog, kNearestButton))
        PlaceNearestWirePicker(dialog);
}

void PlaceNearestWirePicker(HWND dialog) {
    PlacePickerButton(dialog, kNearestButton, FindsWireDiameter() ? LengthRow() : 0);
}

void PlaceWireButtons(HWND dialog) {
    PlacePickerButton(dialog, kWireButton, 0);
    PlacePickerButton(dialog, kNearestButton, 0);
    PlaceWirePicker(dialog);
    PlaceNearestWirePicker(dialog);
}

HMENU BuildNearestWireMenu() {
    HMENU menu = CreatePopupMenu();
    char text[kLineSize];
    LoadProgramText(kStrNearestMenuHeader, text, sizeof text);
    AppendItem(menu, MF_STRING | MF_GRAYED, 0, text);
    for (int family = -1; family < kWireFamilyCount; family++) {
        LoadProgramText(family < 0 ? kStrNearestNone : WireFamilyCaption(family), text,
                        sizeof text);
        const UINT checked = family == NearestWireFamily ? MF_CHECKED : 0;
        AppendItem(menu, MF_STRING | checked, kNearestCommandFirst + 1 + family, text);
    }
    return menu;
}

bool OnNearestWireCommand(HWND dialog, WPARAM wParam) {
    const int id = LOWORD(wParam);
    if (id == kNearestButton && HIWORD(wParam) == BN_CLICKED) {
        OpenMenu(dialog);
        return true;
    }
    if (HIWORD(wParam) == 0 && id >= kNearestCommandFirst &&
        id <= kNearestCommandFirst + kWireFamilyCount) {
        NearestWireFamily = id - kNearestCommandFirst - 1;
        return true;
    }
    return false;
}
