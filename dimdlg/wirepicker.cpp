// The wire picker: one "…" button, created at opening beside the edit of the
// row whose value is a wire diameter (the catalogue's input of that row is
// labelled "Диаметр провода d:"), in the label's column, at the edit's
// height; the label ends before it. Its menu lists the wire table family by
// family, each family's wires in columns, the wire whose overall diameter the
// row now holds checked. A chosen wire fills the row (and the copper row of
// the frequency rows) as typing a value there would; the button takes no
// tab stop, so the rows' keyboard order is the one of before.
#include "dimdlg/wirepicker.h"

#include "base/boundedtext.h"
#include "calc/catalogue.h"
#include "calc/windingdata.h"
#include "dimdlg/fields.h"
#include "dimdlg/frequencyrows.h"
#include "numtext/numtext.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "winbase/uitext.h"
#include "winbase/windowhelpers.h"

#include <string.h>

namespace {

// The button in the template's dialog units: the last 12 units of the
// label column (12..100), one unit short of its end, so that it keeps the
// template's gap of 2 units to the edit.
const int kButtonLeftDlu = 87, kButtonWidthDlu = 12, kLabelGapDlu = 1;
// Entries of one column of a family's submenu (the header counts).
const int kItemsPerColumn = 24;

const int kFamilyNames[kWireFamilyCount] = {kStrWireMetric1, kStrWireMetric2, kStrWireAwgSingle,
                                            kStrWireAwgHeavy};

// The labels that gave up their width to a button (one per button), and
// their right edges before.
struct NarrowedLabel {
    int button;
    HWND label;
    int right;
};
NarrowedLabel gNarrowed[3] = {{kWireButton, nullptr, 0}, {0, nullptr, 0}, {0, nullptr, 0}};

NarrowedLabel* NarrowedFor(int button) {
    for (NarrowedLabel& n : gNarrowed)
        if (n.button == button)
            return &n;
    for (NarrowedLabel& n : gNarrowed)
        if (!n.button) {
            n.button = button;
            return &n;
        }
    return nullptr;
}

int DluToPixelsX(HWND dialog, int dlu) {
    RECT r = {dlu, 0, 0, 0};
    MapDialogRect(dialog, &r);
    return r.left;
}

void SetRight(HWND dialog, HWND child, int right) {
    RECT r = ChildRectIn(dialog, child);
    SetWindowPos(child, nullptr, r.left, r.top, right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void RestoreLabel(HWND dialog, NarrowedLabel* n) {
    if (n->label && IsWindow(n->label) && GetParent(n->label) == dialog)
        SetRight(dialog, n->label, n->right);
    n->label = nullptr;
}

// A length as the menu shows it: the number text with at most 4 places.
void LengthText(double value, char* out, int size) {
    char full[kRealTextSize], shown[kRealTextSize];
    FormatRealSized(&value, full, 8, 0);
    RoundToPlacesSized(full, shown, 4, 0);
    strncpy(out, shown, size - 1);
    out[size - 1] = 0;
}

// One wire's item: its name (metric: the copper diameter; AWG: the gauge
// and its copper diameter), a tab, the overall diameter; a gap in the table
// shows a dash and cannot be chosen.
void AppendWire(HMENU menu, const WireEntry* wire, UINT_PTR id, UINT flags, double current) {
    char copper[32], overall[32], text[kLineSize];
    LengthText(wire->copper, copper, sizeof copper);
    if (wire->family == kWireAwgSingle || wire->family == kWireAwgHeavy) {
        char prefix[32], gauge[16] = "";
        LoadProgramText(kStrAwgName, prefix, sizeof prefix);
        // The gauge is the digits of the name ("awg24", "awg24/heavy").
        const char* c = wire->name;
        while (*c && (*c < '0' || *c > '9'))
            c++;
        int n = 0;
        while (c[n] >= '0' && c[n] <= '9' && n < 15) {
            gauge[n] = c[n];
            n++;
        }
        gauge[n] = 0;
        wsprintfA(text, "%s%s (%s)", prefix, gauge, copper);
    } else {
        strcpy(text, copper);
    }
    if (wire->overall > 0) {
        LengthText(wire->overall, overall, sizeof overall);
        // The row holds this wire when its value is the one the wire puts there.
        char full[kRealTextSize], shown[kRealTextSize];
        FormatRealSized(&wire->overall, full, 8, 0);
        RoundToPlacesSized(full, shown, 5, 0);
        double filled = 0;
        ParseReal(shown, &filled);
        if (current > 0 && filled == current)
            flags |= MF_CHECKED;
    } else {
        strcpy(overall, "\x97"); // an em dash in CP1251
        flags |= MF_GRAYED;
    }
    strcat(text, "\t");
    strcat(text, overall);
    AppendItem(menu, MF_STRING | flags, id, text);
}

HMENU BuildMenu(double current) {
    HMENU menu = CreatePopupMenu();
    char header[kLineSize];
    LoadProgramText(kStrWireMenuHeader, header, sizeof header);
    for (int family = 0; family < kWireFamilyCount; family++) {
        HMENU sub = CreatePopupMenu();
        AppendItem(sub, MF_STRING | MF_GRAYED, 0, header);
        const int count = WireCount(family);
        for (int i = 0; i < count; i++) {
            const WireEntry* wire = WireAt(family, i);
            if (!wire)
                continue;
            UINT flags = (i + 1) % kItemsPerColumn == 0 ? MF_MENUBARBREAK : 0;
            AppendWire(sub, wire, kWireCommandFirst + family * kWireCommandFamilyStep + i, flags,
                       current);
        }
        char name[kLineSize];
        LoadProgramText(kFamilyNames[family], name, sizeof name);
        AppendItem(menu, MF_POPUP | (count ? 0 : MF_GRAYED), (UINT_PTR)sub, name);
    }
    return menu;
}

int EditOfRow(int row) {
    return 100 + 3 * row;
}

void OpenMenu(HWND dialog) {
    const int row = WireRow(dialog);
    if (!row)
        return;
    double current = 0;
    ReadRealField(dialog, EditOfRow(row), &current);
    HMENU menu = BuildMenu(current);
    RECT button;
    GetWindowRect(GetDlgItem(dialog, kWireButton), &button);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, button.left, button.bottom,
                   0, dialog, nullptr);
    DestroyMenu(menu);
}

void ChooseWire(HWND dialog, int command) {
    const int family = (command - kWireCommandFirst) / kWireCommandFamilyStep;
    const int index = (command - kWireCommandFirst) % kWireCommandFamilyStep;
    const WireEntry* wire = WireAt(family, index);
    const int row = WireRow(dialog);
    if (!wire || wire->overall <= 0 || !row)
        return;
    ShowRealField(dialog, EditOfRow(row), &wire->overall);
    if (HasFrequencyRows(dialog) && wire->copper > 0)
        ShowRealField(dialog, kCopperEdit, &wire->copper);
    FocusAndSelect(GetDlgItem(dialog, EditOfRow(row)));
}

} // namespace

void AppendItem(HMENU menu, UINT flags, UINT_PTR id, const char* text) {
    wchar_t wide[kLineSize];
    WideFromAnsi(text, wide, kLineSize);
    AppendMenuW(menu, flags, id, wide);
}

int WireFamilyCaption(int family) {
    return family >= 0 && family < kWireFamilyCount ? kFamilyNames[family] : 0;
}

int WireRow(HWND dialog) {
    const CalcEntry* entry = FindCalcEntry(Data.Page, Data.Point1, Data.Point2);
    for (int i = 0; entry && i < entry->inputCount; i++) {
        const CalcInput& in = entry->inputs[i];
        if (in.row < 1 || in.labelId != kStrWireDiameterD)
            continue;
        HWND edit = GetDlgItem(dialog, EditOfRow(in.row));
        if (edit && (GetWindowLongW(edit, GWL_STYLE) & WS_VISIBLE))
            return in.row;
    }
    return 0;
}

HMENU BuildWireMenu() {
    return BuildMenu(0);
}

HWND AddPickerButton(HWND dialog, int id) {
    if (HWND old = GetDlgItem(dialog, id))
        return old;
    char caption[16];
    LoadProgramText(kStrPickerButton, caption, sizeof caption);
    wchar_t wide[16];
    WideFromAnsi(caption, wide, 16);
    HWND button = CreateWindowExW(0, L"Button", wide, WS_CHILD | BS_PUSHBUTTON, 0, 0, 0, 0, dialog,
                                  (HMENU)(INT_PTR)id,
                                  (HINSTANCE)GetWindowLongPtrW(dialog, GWLP_HINSTANCE), nullptr);
    if (!button)
        return nullptr;
    SendMessageW(button, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), FALSE);
    if (NarrowedLabel* n = NarrowedFor(id))
        n->label = nullptr; // a label of an earlier opening is gone
    return button;
}

void PlacePickerButton(HWND dialog, int id, int row) {
    HWND button = GetDlgItem(dialog, id);
    NarrowedLabel* n = NarrowedFor(id);
    if (!button || !n)
        return;
    RestoreLabel(dialog, n);
    if (!row) {
        ShowWindow(button, SW_HIDE);
        return;
    }
    HWND edit = GetDlgItem(dialog, EditOfRow(row));
    HWND label = GetDlgItem(dialog, EditOfRow(row) - 1);
    const RECT e = ChildRectIn(dialog, edit);
    const int left = DluToPixelsX(dialog, kButtonLeftDlu);
    const int right = DluToPixelsX(dialog, kButtonLeftDlu + kButtonWidthDlu);
    SetWindowPos(button, edit, left, e.top, right - left, e.bottom - e.top, SWP_NOACTIVATE);
    n->label = label;
    n->right = ChildRectIn(dialog, label).right;
    SetRight(dialog, label, DluToPixelsX(dialog, kButtonLeftDlu - kLabelGapDlu));
    ShowWindow(button, SW_SHOW);
}

void PlacePickerButtonInUnit(HWND dialog, int id, int row) {
    HWND button = GetDlgItem(dialog, id);
    if (!button)
        return;
    if (!row) {
        ShowWindow(button, SW_HIDE);
        return;
    }
    HWND edit = GetDlgItem(dialog, EditOfRow(row));
    const RECT e = ChildRectIn(dialog, edit);
    const RECT unit = ChildRectIn(dialog, GetDlgItem(dialog, EditOfRow(row) + 1));
    const int gap = DluToPixelsX(dialog, kLabelGapDlu) - DluToPixelsX(dialog, 0);
    const int width = DluToPixelsX(dialog, kButtonWidthDlu) - DluToPixelsX(dialog, 0);
    SetWindowPos(button, edit, unit.left + gap, e.top, width, e.bottom - e.top, SWP_NOACTIVATE);
    ShowWindow(button, SW_SHOW);
}

void AddWirePicker(HWND dialog) {
    if (AddPickerButton(dialog, kWireButton))
        PlaceWirePicker(dialog);
}

void PlaceWirePicker(HWND dialog) {
    PlacePickerButton(dialog, kWireButton, WireRow(dialog));
}

bool OnWirePickerCommand(HWND dialog, WPARAM wParam) {
    const int id = LOWORD(wParam);
    if (id == kWireButton && HIWORD(wParam) == BN_CLICKED) {
        OpenMenu(dialog);
        return true;
    }
    if (HIWORD(wParam) == 0 && id >= kWireCommandFirst &&
        id < kWireCommandFirst + kWireFamilyCount * kWireCommandFamilyStep) {
        ChooseWire(dialog, id);
        return true;
    }
    return false;
}
