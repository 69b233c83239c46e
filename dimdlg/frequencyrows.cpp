// The two rows of the coil at its working frequency, created at opening
// beside the template's controls (whose bytes and places stay as they are):
// each row a label, an edit and a unit label in the columns of row 1, with
// row 1's styles and the dialog's font, one row pitch (the distance of rows
// 1 and 2) apart, below the lowest of the dialog's own visible rows and of
// its option box. The frame 101, button 1 and the dialog grow or move by two
// pitches. In the tab order the rows follow the template's edits.
#include "dimdlg/frequencyrows.h"

#include "base/boundedtext.h"
#include "calc/catalogue.h"
#include "controls/numfilter.h"
#include "dimdlg/fields.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "winbase/gdiguard.h"
#include "winbase/uitext.h"
#include "winbase/windowhelpers.h"

FrequencyCoil LastFrequencyCoil;
bool LastCalculationHasFrequency = false;

namespace {

// Row 1 of the template, whose columns and styles the rows take.
const int kRowLabel = 102, kRowEdit = 103, kRowUnit = 104, kNextRowEdit = 106;

// The calculation of the open dialog takes the rows.
bool RowsWanted() {
    if (!PreciseCalculation)
        return false;
    const CalcEntry* entry = FindCalcEntry(Data.Page, Data.Point1, Data.Point2);
    return entry && entry->precise == kPreciseSingleLayer;
}

// The child's own visibility (the dialog itself is not shown yet at opening).
bool Shown(HWND child) {
    return (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0;
}

// A copy of `model` (class, styles, width, height, font) with its own id and
// text at (x of the model, y), placed after `after` in the tab order.
HWND CopyControl(HWND dialog, int modelId, int id, int stringId, int y, HWND after) {
    HWND model = GetDlgItem(dialog, modelId);
    wchar_t className[32];
    GetClassNameW(model, className, 32);
    const RECT r = ChildRectIn(dialog, model);
    const DWORD style = ((DWORD)GetWindowLongW(model, GWL_STYLE) | WS_VISIBLE) & ~WS_DISABLED;
    const DWORD exStyle = (DWORD)GetWindowLongW(model, GWL_EXSTYLE);
    HWND control = CreateWindowExW(exStyle, className, L"", style, r.left, y, r.right - r.left,
                                   r.bottom - r.top, dialog, (HMENU)(INT_PTR)id,
                                   (HINSTANCE)GetWindowLongPtrW(dialog, GWLP_HINSTANCE), nullptr);
    if (!control)
        return after;
    SendMessageW(control, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), FALSE);
    if (stringId)
        LoadText(control, stringId);
    SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return control;
}

// A row's value: empty for 0 (not given), else as every field shows one.
void ShowRowValue(HWND dialog, int id, double value) {
    if (value == 0)
        SetDlgItemTextAnsi(dialog, id, "");
    else
        ShowRealField(dialog, id, &value);
}

// A label whose text does not fit its width on one line (the copper
// diameter's, in the template's font) takes the lines its words need, at
// most two, centred on its edit's height: between two rows' edits there is
// room for that.
void FitLabel(HWND label, const RECT& edit) {
    RECT r;
    GetWindowRect(label, &r);
    MapWindowPoints(nullptr, GetParent(label), (POINT*)&r, 2);
    char text[128];
    GetWindowTextAnsi(label, text, sizeof text);
    RECT line = {0, 0, r.right - r.left, 0};
    RECT need = {0, 0, r.right - r.left, 0};
    {
        WindowDcGuard dc(label);
        SelectGuard font(dc.dc, (HGDIOBJ)SendMessageW(label, WM_GETFONT, 0, 0));
        DrawTextAnsi(dc.dc, "X", -1, &line, DT_CALCRECT | DT_SINGLELINE);
        DrawTextAnsi(dc.dc, text, -1, &need, DT_CALCRECT | DT_WORDBREAK);
    }
    const int lineHeight = line.bottom;
    if (need.bottom <= r.bottom - r.top || lineHeight <= 0)
        return;
    const int height = need.bottom < 2 * lineHeight ? need.bottom : 2 * lineHeight;
    const int top = (edit.top + edit.bottom - height) / 2;
    SetWindowPos(label, nullptr, r.left, top, r.right - r.left, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The lowest bottom of the dialog's own visible rows and of its option box.
int LowestOwnRow(HWND dialog) {
    int lowest = ChildRectIn(dialog, GetDlgItem(dialog, kRowEdit)).bottom;
    for (int id = kRowEdit; id <= 121; id += 3) {
        HWND edit = GetDlgItem(dialog, id);
        if (Shown(edit)) {
            int bottom = ChildRectIn(dialog, edit).bottom;
            lowest = bottom > lowest ? bottom : lowest;
        }
    }
    HWND box = GetDlgItem(dialog, 122);
    if (Shown(box)) {
        int bottom = ChildRectIn(dialog, box).bottom;
        lowest = bottom > lowest ? bottom : lowest;
    }
    return lowest;
}

// The last of the template's row edits in the tab order.
HWND LastRowEdit(HWND dialog) {
    return GetDlgItem(dialog, 121);
}

bool RowEmpty(HWND dialog, int id) {
    char refusal[kLineSize];
    LoadProgramText(kStrBadInput, refusal, sizeof refusal);
    return !ValidateField(GetDlgItem(dialog, id), refusal, 0);
}

void ReadRow(HWND dialog, int id, double* value) {
    *value = 0;
    if (!RowEmpty(dialog, id))
        ReadRealField(dialog, id, value);
}

} // namespace

bool HasFrequencyRows(HWND dialog) {
    return GetDlgItem(dialog, kFrequencyEdit) != nullptr;
}

void AddFrequencyRows(HWND dialog) {
    if (!RowsWanted() || HasFrequencyRows(dialog))
        return;
    const RECT edit1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowEdit));
    const RECT edit2 = ChildRectIn(dialog, GetDlgItem(dialog, kNextRowEdit));
    const RECT label1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowLabel));
    const RECT unit1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowUnit));
    const int pitch = edit2.top - edit1.top;
    const int gap = pitch - (edit1.bottom - edit1.top); // between two rows' edits
    const int labelDrop = label1.top - edit1.top, unitDrop = unit1.top - edit1.top;

    static const int kLabels[2] = {kStrFrequencyLabel, kStrCopperLabel};
    static const int kUnits[2] = {kStrMegahertzUnit, kStrMmUnit};
    static const int kEdits[2] = {kFrequencyEdit, kCopperEdit};
    const double values[2] = {WorkFrequency, CopperDiameter};
    int top = LowestOwnRow(dialog) + gap;
    HWND after = LastRowEdit(dialog);
    for (int i = 0; i < 2; i++, top += pitch) {
        after = CopyControl(dialog, kRowLabel, kEdits[i] - 1, kLabels[i], top + labelDrop, after);
        after = CopyControl(dialog, kRowEdit, kEdits[i], 0, top, after);
        HWND label = GetDlgItem(dialog, kEdits[i] - 1);
        HWND edit = GetDlgItem(dialog, kEdits[i]);
        if (label && edit)
            FitLabel(label, ChildRectIn(dialog, edit));
        InstallNumericFilter(edit);
        ShowRowValue(dialog, kEdits[i], values[i]);
        after = CopyControl(dialog, kRowUnit, kEdits[i] + 1, kUnits[i], top + unitDrop, after);
    }

    const int grow = 2 * pitch;
    GrowWindowHeight(GetDlgItem(dialog, 101), grow);
    MoveChildDown(dialog, GetDlgItem(dialog, 1), grow);
    GrowWindowHeight(dialog, grow);
    CenterWindow(dialog);
}

// A filled frequency row below the least working frequency: the row would
// show it as 0 and the next calculation would have none. Refused with its
// message (owned by the dialog, as the range's), the row focused and selected.
static bool FrequencyTakeable(HWND dialog) {
    if (RowEmpty(dialog, kFrequencyEdit))
        return true;
    double value = 0;
    ReadRealField(dialog, kFrequencyEdit, &value);
    const int refusal = WorkFrequencyRefusal(value);
    if (refusal == 0)
        return true;
    char message[kLineSize];
    LoadProgramText(refusal, message, sizeof message);
    MessageBoxExAnsi(dialog, message, kMessageCaption, MB_ICONERROR | MB_OK, 0);
    FocusAndSelect(GetDlgItem(dialog, kFrequencyEdit));
    return false;
}

bool FrequencyRowsInRange(HWND dialog) {
    if (!HasFrequencyRows(dialog))
        return true;
    return CheckFieldRange(GetDlgItem(dialog, kFrequencyEdit), dialog) &&
           FrequencyTakeable(dialog) && CheckFieldRange(GetDlgItem(dialog, kCopperEdit), dialog);
}

void ReadFrequencyRows(HWND dialog) {
    if (!HasFrequencyRows(dialog))
        return;
    ReadRow(dialog, kFrequencyEdit, &WorkFrequency);
    ReadRow(dialog, kCopperEdit, &CopperDiameter);
}
