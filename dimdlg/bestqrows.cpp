// The rows of the highest-Q search in the dimension dialog, created at
// opening below the working frequency's rows in the columns of row 1 (the
// template stays as it is): the option's check box across the label and
// edit columns, the family's drop-down across the whole row, the
// two limits as rows of a label, an edit and (the length) a unit. The frame
// 101, button 1 and the dialog grow or move by four row pitches. OK with the
// option checked runs the engine's search (calc/bestq.h) and logs its block.
#include "dimdlg/bestqrows.h"

#include "base/boundedtext.h"
#include "calc/bestq.h"
#include "calc/variables.h"
#include "controls/numfilter.h"
#include "dimdlg/bestqrecord.h"
#include "dimdlg/engine_io_win.h"
#include "dimdlg/fields.h"
#include "dimdlg/frequencyrows.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "shell/resultslog.h"
#include "winbase/uitext.h"
#include "winbase/windowhelpers.h"

namespace {

// Row 1 of the template, whose columns and styles the rows take.
const int kRowLabel = 102, kRowEdit = 103, kRowUnit = 104, kNextRowEdit = 106;
// The families of the drop-down, in its order; metric grade 2 first chosen.
const int kFamilies[3] = {kWireMetric1, kWireMetric2, kWireAwgSingle};
const int kFamilyTexts[3] = {kStrBestQFamilyMetric1, kStrBestQFamilyMetric2, kStrBestQFamilyAwg};
const int kDefaultFamily = 1;

// A control of `className` and `style` at `r` with the dialog's font, its
// text the program's `stringId` (0: none), after `after` in the tab order.
HWND MakeControl(HWND dialog, const wchar_t* className, DWORD style, DWORD exStyle, int id,
                 int stringId, const RECT& r, HWND after) {
    HWND control =
        CreateWindowExW(exStyle, className, L"", style | WS_CHILD | WS_VISIBLE, r.left, r.top,
                        r.right - r.left, r.bottom - r.top, dialog, (HMENU)(INT_PTR)id,
                        (HINSTANCE)GetWindowLongPtrW(dialog, GWLP_HINSTANCE), nullptr);
    if (!control)
        return after;
    SendMessageW(control, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), FALSE);
    if (stringId)
        LoadText(control, stringId);
    SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return control;
}

// A copy of the template's control `modelId` (class, styles, size) at y.
HWND CopyControl(HWND dialog, int modelId, int id, int stringId, int y, HWND after) {
    HWND model = GetDlgItem(dialog, modelId);
    wchar_t className[32];
    GetClassNameW(model, className, 32);
    RECT r = ChildRectIn(dialog, model);
    OffsetRect(&r, 0, y - r.top);
    const DWORD style = (DWORD)GetWindowLongW(model, GWL_STYLE) & ~(WS_DISABLED | WS_VISIBLE);
    return MakeControl(dialog, className, style, (DWORD)GetWindowLongW(model, GWL_EXSTYLE), id,
                       stringId, r, after);
}

// A working frequency given: the dialog opens with one (the last
// calculation's, or the settings'); without one, the dialog is laid out as
// it always was.
bool RowsWanted(HWND dialog) {
    return Data.Page == 0 && (Data.Point1 == 112 || Data.Point1 == 113) &&
           GetDlgItem(dialog, kFrequencyEdit) != nullptr && WorkFrequency > 0;
}

// A row's number, `empty` when it holds nothing but zeros and points.
double RowValue(HWND dialog, int id, double empty) {
    char refusal[kLineSize];
    LoadProgramText(kStrBadInput, refusal, sizeof refusal);
    if (!ValidateField(GetDlgItem(dialog, id), refusal, 0))
        return empty;
    double value = empty;
    ReadRealField(dialog, id, &value);
    return value;
}

void Refuse(HWND dialog, int edit) {
    char text[kLineSize];
    LoadProgramText(kStrBadInput, text, sizeof text);
    MessageBoxExAnsi(dialog, text, kMessageCaption, MB_ICONERROR, 0);
    FocusAndSelect(GetDlgItem(dialog, edit));
}

} // namespace

void AddBestQRows(HWND dialog) {
    if (!RowsWanted(dialog) || GetDlgItem(dialog, kBestQCheck))
        return;
    const RECT edit1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowEdit));
    const RECT edit2 = ChildRectIn(dialog, GetDlgItem(dialog, kNextRowEdit));
    const RECT label1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowLabel));
    const RECT unit1 = ChildRectIn(dialog, GetDlgItem(dialog, kRowUnit));
    const int pitch = edit2.top - edit1.top;
    const int gap = pitch - (edit1.bottom - edit1.top);
    int top = ChildRectIn(dialog, GetDlgItem(dialog, kCopperEdit)).bottom + gap;
    HWND after = GetDlgItem(dialog, kCopperEdit + 1);

    // The option across the label and edit columns.
    RECT box = {label1.left, top, edit1.right, top + (edit1.bottom - edit1.top)};
    after = MakeControl(dialog, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, kBestQCheck,
                        kStrBestQOption, box, after);
    top += pitch;

    // The family: a drop-down list across the row, its items naming it.
    RECT list = {label1.left, top, unit1.right, top + 8 * (edit1.bottom - edit1.top)};
    after = MakeControl(dialog, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0,
                        kBestQFamilyCombo, 0, list, after);
    HWND combo = GetDlgItem(dialog, kBestQFamilyCombo);
    for (int text : kFamilyTexts) {
        char item[128];
        wchar_t wide[128];
        LoadProgramText(text, item, sizeof item);
        WideFromAnsi(item, wide, 128);
        SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)wide);
    }
    SendMessageW(combo, CB_SETCURSEL, kDefaultFamily, 0);
    top += pitch;

    // The two limits.
    static const int kEdits[2] = {kBestQLengthEdit, kBestQRatioEdit};
    static const int kLabels[2] = {kStrBestQLengthLabel, kStrBestQRatioLabel};
    for (int i = 0; i < 2; i++, top += pitch) {
        after = CopyControl(dialog, kRowLabel, kEdits[i] - 1, kLabels[i],
                            top + (label1.top - edit1.top), after);
        after = CopyControl(dialog, kRowEdit, kEdits[i], 0, top, after);
        InstallNumericFilter(GetDlgItem(dialog, kEdits[i]));
        if (i == 0)
            after = CopyControl(dialog, kRowUnit, kEdits[i] + 1, kStrMmUnit,
                                top + (unit1.top - edit1.top), after);
    }
    // The option as the last search that found a design left it.
    double ratio = kBestQDefaultSrfRatio;
    if (BestQOption.chosen) {
        CheckDlgButton(dialog, kBestQCheck, BST_CHECKED);
        for (int i = 0; i < 3; i++)
            if (kFamilies[i] == BestQOption.family)
                SendMessageW(combo, CB_SETCURSEL, i, 0);
        if (BestQOption.maxLength > 0)
            ShowRealField(dialog, kBestQLengthEdit, &BestQOption.maxLength);
        ratio = BestQOption.srfRatio;
    }
    ShowRealField(dialog, kBestQRatioEdit, &ratio);

    const int grow = 4 * pitch;
    GrowWindowHeight(GetDlgItem(dialog, 101), grow);
    MoveChildDown(dialog, GetDlgItem(dialog, 1), grow);
    GrowWindowHeight(dialog, grow);
    CenterWindow(dialog);
}

bool BestQChosen(HWND dialog) {
    return GetDlgItem(dialog, kBestQCheck) &&
           IsDlgButtonChecked(dialog, kBestQCheck) == BST_CHECKED;
}

void RunBestQSearch(HWND dialog) {
    char refusal[kLineSize];
    LoadProgramText(kStrBadInput, refusal, sizeof refusal);
    if (!ValidateField(GetDlgItem(dialog, kRowEdit), refusal, 0)) {
        Refuse(dialog, kRowEdit);
        return;
    }
    if (!CheckFieldRange(GetDlgItem(dialog, kRowEdit), dialog) ||
        !CheckFieldRange(GetDlgItem(dialog, kBestQLengthEdit), dialog) ||
        !CheckFieldRange(GetDlgItem(dialog, kBestQRatioEdit), dialog) ||
        !FrequencyRowsInRange(dialog))
        return;
    // A search without a design changes nothing kept: the frequency rows are
    // read for it alone.
    const double keptFrequency = WorkFrequency, keptCopper = CopperDiameter;
    ReadFrequencyRows(dialog);
    BestQRequest rq = {};
    rq.form = Data.Point1;
    ReadRealField(MainDialog, 121, &rq.wanted);
    rq.f = WorkFrequency;
    ReadRealField(dialog, kRowEdit, &rq.former);
    rq.maxLength = RowValue(dialog, kBestQLengthEdit, 0);
    rq.srfRatio = RowValue(dialog, kBestQRatioEdit, kBestQDefaultSrfRatio);
    int chosen = (int)SendDlgItemMessageW(dialog, kBestQFamilyCombo, CB_GETCURSEL, 0, 0);
    const int family = kFamilies[chosen >= 0 && chosen < 3 ? chosen : kDefaultFamily];

    static BestQResult result; // one thread searches
    SearchBestQFamily(&rq, family, &result);
    InstallWindowEngineOutput();
    AppendResultHeader();
    AppendBestQBlock(&rq, &result);
    LastBestQRequest = rq;
    LastBestQResult = result;
    LastCalculationHasBestQ = result.status == kBestQFound || result.status == kBestQNoneMeets;
    LastCalculationHasFrequency = false;
    if (result.status == kBestQFound && result.listed > 0) {
        const BestQDesign* best = &result.wires[result.order[0]];
        BestQFillVariables(&rq, best);
        // The chosen winding's Q and inductance against frequency, the
        // picture's other view.
        SetFrequencyCoil(best->D, best->w, best->p, best->copper, best->wireLength,
                         &LastFrequencyCoil);
        LastFrequencyCoil.f = rq.f;
        LastCalculationHasFrequency =
            LastFrequencyCoil.status == kFreqOk && LastFrequencyCoil.fsr > 0;
        BestQOption = {true, family, rq.maxLength, rq.srfRatio};
    } else {
        WorkFrequency = keptFrequency;
        CopperDiameter = keptCopper;
    }
    EndDialog(dialog, 0);
    FocusAndSelect(GetDlgItem(MainDialog, 121));
}
