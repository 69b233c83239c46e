// The ferrite ring's core in the dimension dialog: the options' button and
// menu, and the two rows of the standard ring. The rows are created like the
// frequency rows, beside the template's controls (whose bytes stay as they
// are): a label in row 1's label column and a drop-down list over the edit
// and unit columns, one row pitch apart below the lowest of the dialog's
// visible rows; the frame and the dialog grow and OK moves by two pitches
// while they are there, and back when another option is chosen. Which row is
// D, d, h and µ comes from the catalogue's inputs of the chosen calculation
// (their Variables fields d, dk, h and b), so the rows follow the catalogue.
#include "dimdlg/ringrows.h"

#include "base/boundedtext.h"
#include "calc/catalogue.h"
#include "calc/windingdata.h"
#include "dimdlg/dimdlg.h"
#include "dimdlg/fields.h"
#include "dimdlg/wirepicker.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "winbase/gdiguard.h"
#include "winbase/uitext.h"
#include "winbase/windowhelpers.h"

namespace {

// Row 1 of the template, whose columns and styles the list rows take.
const int kRowLabel = 102, kRowEdit = 103, kRowUnit = 104, kNextRowEdit = 106;
// Items a dropped list shows before it scrolls.
const int kDroppedItems = 12;

// What the standard ring's rows added to the dialog's height (0: no rows).
int gGrown = 0;

// The options of the form, as the catalogue gives them (each with its
// caption).
int OptionCount() {
    const CoilForm* form = FindCoilForm(Data.Page, Data.Point1);
    int count = 0;
    while (form && count < form->optionCount && count < kRingOptionCount &&
           kRingOptionCaptions[1 + count])
        count++;
    return count;
}

bool Shown(HWND child) {
    return child && (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The row (1..7) of the chosen calculation read into `field`, 0: none.
int RowOf(int field) {
    const CalcEntry* entry = FindCalcEntry(Data.Page, Data.Point1, Data.Point2);
    for (int i = 0; entry && i < entry->inputCount; i++)
        if (entry->inputs[i].row >= 1 && entry->inputs[i].field == field)
            return entry->inputs[i].row;
    return 0;
}

void ShowRow(HWND dialog, int field, double value) {
    const int row = RowOf(field);
    if (row && value > 0)
        ShowRealField(dialog, 100 + 3 * row, &value);
}

// A row whose unit label is hidden or has no text (the catalogue's views
// give the permeability and the turns a blank unit): its unit column is free.
bool UnitFree(HWND dialog, int row) {
    HWND unit = GetDlgItem(dialog, 101 + 3 * row);
    if (!Shown(unit))
        return true;
    char text[8];
    GetWindowTextAnsi(unit, text, sizeof text);
    for (const char* c = text; *c; c++)
        if (*c != ' ')
            return false;
    return true;
}

// The button's row: the one read into µ (b) when its unit column is free,
// else the first shown row whose unit column is; 0: none.
int ButtonRow(HWND dialog) {
    const int mu = RowOf(kVarB);
    if (mu >= 1 && mu <= 6 && Shown(GetDlgItem(dialog, 100 + 3 * mu)) && UnitFree(dialog, mu))
        return mu;
    for (int row = 1; row <= 6; row++)
        if (Shown(GetDlgItem(dialog, 100 + 3 * row)) && UnitFree(dialog, row))
            return row;
    return 0;
}

void PlaceButton(HWND dialog) {
    const int row = ButtonRow(dialog);
    if (row) {
        // A blank unit label there would lie under the button.
        ShowWindow(GetDlgItem(dialog, 101 + 3 * row), SW_HIDE);
        PlacePickerButtonInUnit(dialog, kRingButton, row);
    } else
        PlacePickerButton(dialog, kRingButton, 1);
}

int LowestOwnRow(HWND dialog) {
    int lowest = ChildRectIn(dialog, GetDlgItem(dialog, kRowEdit)).bottom;
    for (int id = kRowEdit; id <= 121; id += 3) {
        HWND edit = GetDlgItem(dialog, id);
        if (Shown(edit)) {
            const int bottom = ChildRectIn(dialog, edit).bottom;
            lowest = bottom > lowest ? bottom : lowest;
        }
    }
    return lowest;
}

void GrowAll(HWND dialog, int dh) {
    GrowWindowHeight(GetDlgItem(dialog, 101), dh);
    MoveChildDown(dialog, GetDlgItem(dialog, 1), dh);
    GrowWindowHeight(dialog, dh);
    CenterWindow(dialog);
}

HWND Create(HWND dialog, const wchar_t* className, DWORD style, DWORD exStyle, const RECT& r,
            int id, HWND after) {
    HWND control =
        CreateWindowExW(exStyle, className, L"", style | WS_CHILD | WS_VISIBLE, r.left, r.top,
                        r.right - r.left, r.bottom - r.top, dialog, (HMENU)(INT_PTR)id,
                        (HINSTANCE)GetWindowLongPtrW(dialog, GWLP_HINSTANCE), nullptr);
    if (!control)
        return after;
    SendMessageW(control, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), FALSE);
    SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return control;
}

void AddString(HWND list, const char* text, LPARAM data) {
    wchar_t wide[kLineSize];
    WideFromAnsi(text, wide, kLineSize);
    const LRESULT at = SendMessageW(list, CB_ADDSTRING, 0, (LPARAM)wide);
    if (at >= 0)
        SendMessageW(list, CB_SETITEMDATA, (WPARAM)at, data);
}

// The materials of the chosen ring's series, the chosen one selected.
void FillMaterials(HWND dialog) {
    HWND list = GetDlgItem(dialog, kRingMaterialList);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    if (!ChosenRing)
        return;
    for (int i = 0; i < MaterialCount(); i++) {
        const RingMaterial* m = MaterialAt(i);
        if (m->series != ChosenRing->series)
            continue;
        AddString(list, m->label, i);
        if (m == ChosenMaterial)
            SendMessageW(list, CB_SETCURSEL, SendMessageW(list, CB_GETCOUNT, 0, 0) - 1, 0);
    }
}

void AddLists(HWND dialog) {
    if (GetDlgItem(dialog, kRingSizeList))
        return;
    const RECT edit1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowEdit));
    const RECT edit2 = ChildRectIn(dialog, GetDlgItem(dialog, kNextRowEdit));
    const RECT label1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowLabel));
    const RECT unit1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowUnit));
    const int pitch = edit2.top - edit1.top;
    const int gap = pitch - (edit1.bottom - edit1.top);
    const int labelDrop = label1.top - edit1.top;
    const int itemHeight = edit1.bottom - edit1.top;

    static const int kLabels[2] = {kStrRingSizeLabel, kStrRingMaterialLabel};
    static const int kLists[2] = {kRingSizeList, kRingMaterialList};
    int top = LowestOwnRow(dialog) + gap;
    HWND after = GetDlgItem(dialog, 121);
    for (int i = 0; i < 2; i++, top += pitch) {
        RECT l = {label1.left, top + labelDrop, label1.right,
                  top + labelDrop + label1.bottom - label1.top};
        after = Create(dialog, L"Static", SS_LEFT, 0, l, kLists[i] - 1, after);
        LoadText(GetDlgItem(dialog, kLists[i] - 1), kLabels[i]);
        RECT c = {edit1.left, top, unit1.right, top + itemHeight * (kDroppedItems + 1)};
        after = Create(dialog, L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, c,
                       kLists[i], after);
    }
    HWND sizes = GetDlgItem(dialog, kRingSizeList);
    for (int i = 0; i < RingCount(); i++) {
        const RingSize* ring = RingAt(i);
        AddString(sizes, ring->label, i);
        if (ring == ChosenRing)
            SendMessageW(sizes, CB_SETCURSEL, (WPARAM)i, 0);
    }
    FillMaterials(dialog);
    gGrown = 2 * pitch;
    GrowAll(dialog, gGrown);
}

void RemoveLists(HWND dialog) {
    if (!GetDlgItem(dialog, kRingSizeList))
        return;
    static const int kIds[4] = {kRingSizeList - 1, kRingSizeList, kRingMaterialList - 1,
                                kRingMaterialList};
    for (int id : kIds)
        DestroyWindow(GetDlgItem(dialog, id));
    GrowAll(dialog, -gGrown);
    gGrown = 0;
}

// What the rows of an option other than own dimensions and the standard
// ring added to the dialog: height for rows below the frame's end, width
// for unit labels whose text is wider than the template's column, and the
// unit labels widened with their widths before.
struct Fitted {
    int height, width;
    HWND units[6];
    int unitWidths[6];
    // The template's controls beyond its width (the pot core's list), hidden
    // while the dialog is wider.
    HWND beyond[32];
    int beyondCount;
};
Fitted gFitted = {};

void Widen(HWND window, int dw) {
    SIZE size;
    GetWindowSize(window, &size);
    SetWindowPos(window, nullptr, 0, 0, size.cx + dw, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetWidth(HWND dialog, HWND child, int width) {
    const RECT r = ChildRectIn(dialog, child);
    SetWindowPos(child, nullptr, 0, 0, width, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void UndoFit(HWND dialog) {
    for (int i = 0; i < 6; i++)
        if (gFitted.units[i] && GetParent(gFitted.units[i]) == dialog)
            SetWidth(dialog, gFitted.units[i], gFitted.unitWidths[i]);
    if (gFitted.height)
        GrowAll(dialog, -gFitted.height);
    if (gFitted.width) {
        Widen(GetDlgItem(dialog, 101), -gFitted.width);
        Widen(dialog, -gFitted.width);
        CenterWindow(dialog);
    }
    for (int i = 0; i < gFitted.beyondCount; i++)
        if (GetParent(gFitted.beyond[i]) == dialog)
            ShowWindow(gFitted.beyond[i], SW_SHOWNA);
    gFitted = {};
}

// The frame encloses the rows shown with the template's margin below the
// last, as above the first, and each unit label its whole text.
void FitRows(HWND dialog) {
    gFitted = {};
    const RECT frame = ChildRectIn(dialog, GetDlgItem(dialog, 101));
    const RECT edit1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowEdit));
    const int need = LowestOwnRow(dialog) + (edit1.top - frame.top);
    if (need > frame.bottom) {
        gFitted.height = need - frame.bottom;
        GrowAll(dialog, gFitted.height);
    }
    const RECT unit1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowUnit));
    const int margin = frame.right - unit1.right;
    int overflow = 0;
    for (int row = 1; row <= 6; row++) {
        HWND unit = GetDlgItem(dialog, 101 + 3 * row);
        if (!Shown(unit))
            continue;
        char text[kLineSize];
        GetWindowTextAnsi(unit, text, sizeof text);
        RECT extent = {0, 0, 0, 0};
        {
            WindowDcGuard dc(unit);
            SelectGuard font(dc.dc, (HGDIOBJ)SendMessageW(unit, WM_GETFONT, 0, 0));
            DrawTextAnsi(dc.dc, text, -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        }
        const RECT r = ChildRectIn(dialog, unit);
        if (extent.right <= r.right - r.left)
            continue;
        gFitted.units[row - 1] = unit;
        gFitted.unitWidths[row - 1] = r.right - r.left;
        SetWidth(dialog, unit, extent.right);
        const int over = r.left + extent.right + margin - frame.right;
        overflow = over > overflow ? over : overflow;
    }
    if (overflow > 0) {
        RECT client;
        GetClientRect(dialog, &client);
        for (HWND c = GetWindow(dialog, GW_CHILD); c && gFitted.beyondCount < 32;
             c = GetWindow(c, GW_HWNDNEXT))
            if (Shown(c) && ChildRectIn(dialog, c).left >= client.right) {
                gFitted.beyond[gFitted.beyondCount++] = c;
                ShowWindow(c, SW_HIDE);
            }
        gFitted.width = overflow;
        Widen(GetDlgItem(dialog, 101), overflow);
        Widen(dialog, overflow);
        CenterWindow(dialog);
    }
}

void ChooseOption(HWND dialog, int option) {
    if (option < 0 || option >= OptionCount())
        return;
    // Own dimensions and the standard ring share their rows, which keep what
    // they hold (a ring's figures stay as starting values); the other
    // options show the rows of their own.
    const bool sameRows = option <= kRingStandard && Data.Point2 <= kRingStandard;
    if (option != Data.Point2 && !sameRows) {
        RemoveLists(dialog);
        UndoFit(dialog);
        ShowDimensionOption(dialog, option);
        if (option > kRingStandard)
            FitRows(dialog);
    }
    Data.Point2 = option;
    if (option == kRingStandard) {
        AddLists(dialog);
    } else {
        RemoveLists(dialog);
        ChosenRing = nullptr;
        ChosenMaterial = nullptr;
    }
    PlaceButton(dialog);
    FocusAndSelect(GetDlgItem(dialog, 103));
}

void OpenMenu(HWND dialog) {
    HMENU menu = BuildRingMenu();
    RECT button;
    GetWindowRect(GetDlgItem(dialog, kRingButton), &button);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, button.left, button.bottom,
                   0, dialog, nullptr);
    DestroyMenu(menu);
}

const void* Selected(HWND dialog, int id) {
    HWND list = GetDlgItem(dialog, id);
    const LRESULT at = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (at < 0)
        return nullptr;
    const int index = (int)SendMessageW(list, CB_GETITEMDATA, (WPARAM)at, 0);
    return id == kRingSizeList ? (const void*)RingAt(index) : (const void*)MaterialAt(index);
}

void FillMaterialRow(HWND dialog) {
    if (ChosenMaterial)
        ShowRow(dialog, kVarB, ChosenMaterial->mu);
}

// A size chosen: D, d, h into their rows; a material of another series
// gives way to the first of the new series.
void OnSizeChosen(HWND dialog) {
    const RingSize* ring = (const RingSize*)Selected(dialog, kRingSizeList);
    if (!ring)
        return;
    ChosenRing = ring;
    ShowRow(dialog, kVarD, ring->D);
    ShowRow(dialog, kVarDk, ring->d);
    ShowRow(dialog, kVarH, ring->h);
    if (ChosenMaterial && ChosenMaterial->series != ring->series)
        ChosenMaterial = nullptr;
    if (!ChosenMaterial)
        for (int i = 0; i < MaterialCount() && !ChosenMaterial; i++)
            if (MaterialAt(i)->series == ring->series && MaterialAt(i)->mu > 0)
                ChosenMaterial = MaterialAt(i);
    FillMaterials(dialog);
    FillMaterialRow(dialog);
}

void OnMaterialChosen(HWND dialog) {
    const RingMaterial* material = (const RingMaterial*)Selected(dialog, kRingMaterialList);
    if (!material)
        return;
    ChosenMaterial = material;
    FillMaterialRow(dialog);
}

} // namespace

bool IsRingDialog() {
    const CoilForm* form = FindCoilForm(Data.Page, Data.Point1);
    return form && form->captionId == kStrFormFerriteRing;
}

HMENU BuildRingMenu() {
    HMENU menu = CreatePopupMenu();
    const int count = OptionCount();
    // The options' captions are the catalogue's (the first is the caption of
    // the options as a whole).
    for (int option = 0; option < count; option++) {
        char text[kLineSize];
        LoadProgramText(kRingOptionCaptions[1 + option], text, sizeof text);
        wchar_t wide[kLineSize];
        WideFromAnsi(text, wide, kLineSize);
        AppendMenuW(menu, MF_STRING, kRingCommandFirst + option, wide);
    }
    if (Data.Point2 >= 0 && Data.Point2 < count)
        CheckMenuRadioItem(menu, kRingCommandFirst, kRingCommandFirst + count - 1,
                           kRingCommandFirst + Data.Point2, MF_BYCOMMAND);
    return menu;
}

void AddRingRows(HWND dialog) {
    gGrown = 0;
    gFitted = {};
    if (!IsRingDialog())
        return;
    if (Data.Point2 > kRingStandard)
        FitRows(dialog);
    if (Data.Point2 == kRingStandard)
        AddLists(dialog);
    else {
        ChosenRing = nullptr;
        ChosenMaterial = nullptr;
    }
    if (AddPickerButton(dialog, kRingButton))
        PlaceButton(dialog);
}

bool OnRingCommand(HWND dialog, WPARAM wParam, LPARAM lParam) {
    if (!IsRingDialog())
        return false;
    const int id = LOWORD(wParam);
    if (id == kRingButton && HIWORD(wParam) == BN_CLICKED) {
        OpenMenu(dialog);
        return true;
    }
    if (HIWORD(wParam) == 0 && lParam == 0 && id >= kRingCommandFirst &&
        id < kRingCommandFirst + kRingOptionCount) {
        ChooseOption(dialog, id - kRingCommandFirst);
        return true;
    }
    if ((id == kRingSizeList || id == kRingMaterialList) && HIWORD(wParam) == CBN_SELCHANGE) {
        if (id == kRingSizeList)
            OnSizeChosen(dialog);
        else
            OnMaterialChosen(dialog);
        return true;
    }
    return false;
}
