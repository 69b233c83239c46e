// The calculation modes and the coil-form selector of the main dialog. A tab
// change, the reset command and the start-up lay the dialog out for Data.Page
// by the layout tables below, after clicking a coil-form radio; the click runs
// the selection handler at once (the platform delivers the radio's command
// while BM_CLICK is still running), and every program write into a value
// field runs the field's change handler the same way, so the order of the
// steps here is the order of those nested runs.
#include "app/modes.h"

#include "base/version.h"
#include "calc/catalogue.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "dimdlg/fields.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "shell/statusbar.h"
#include "winbase/subclass.h"
#include "winbase/uitext.h"
#include "winbase/windowhelpers.h"

#include <commctrl.h>

static const int kFirstRadio = 111;
static const int kLastRadio = 119;
static const int kModeCount = 3;
static const int kUnchanged = 0;

static bool IsRadio(int id) {
    return id >= kFirstRadio && id <= kLastRadio;
}

static bool IsMode(int page) {
    return page >= 0 && page < kModeCount;
}

// Visibility of the controls by mode (1 shown, 0 hidden).
struct VisibilityRow {
    int Id;
    int Shown[kModeCount];
};
// The coil-form radios follow these: each is shown in the modes that have a
// form on it, with that form's caption.
static const VisibilityRow kVisibility[] = {
    {121, {1, 0, 1}}, {120, {1, 0, 1}}, {122, {1, 0, 1}}, {124, {0, 0, 1}},
    {123, {0, 0, 1}}, {125, {0, 0, 1}}, {126, {1, 1, 0}}, {110, {0, 0, 1}},
};

// Captions by mode: resource-library string ids, kUnchanged keeps the text.
struct CaptionRow {
    int Id;
    int String[kModeCount];
};
// The radios' captions come between the first row and the rest.
static const CaptionRow kCaptions[] = {
    {104, {kStrEnterDimensions, kStrEnterDimensions, kStrCalcFrequencyButton}},
    {120, {kStrInductanceField, kUnchanged, kUnchanged}},
    {122, {kStrMicrohenryUnit, kUnchanged, kUnchanged}},
    {103, {kStrChooseCoilForm, kStrChooseCoilForm, kStrChooseCircuit}},
};

// The picture that the layout puts up by mode (null: unchanged).
static const char* const kModePicture[kModeCount] = {"COIL0", nullptr, "CONTUR"};

const char* CoilFormPicture(int page, int radioId) {
    if (page != 0 && page != 1)
        return nullptr;
    const CoilForm* form = FindCoilForm(page, radioId);
    return form ? form->picture : nullptr;
}

// The circuit calculation of a mode-2 radio, or null.
static const CircuitForm* FindCircuitForm(int radio) {
    const CoilForm* form = FindCoilForm(2, radio);
    return form ? form->circuit : nullptr;
}

static void FocusField121(HWND dialog) {
    FocusAndSelect(GetDlgItem(dialog, 121));
}

void ResetDimensions() {
    if (FirstSelectionDone) {
        Variables.d = 0.0;
        Variables.l = 0.0;
        Variables.w = 0.0;
        Variables.dw = 0.0;
        Variables.h = 0.0;
        Variables.b = 0.0;
        Variables.dk = 0.0;
        Variables.n = 0.0;
        Variables.Aux = 0.0;
        Data.Point2 = 0;
    }
    FirstSelectionDone = true;
}

static void ShowCaptions(HWND dialog, int page) {
    for (const CaptionRow& row : kCaptions) {
        if (row.String[page] != kUnchanged)
            LoadText(GetDlgItem(dialog, row.Id), row.String[page]);
        if (row.Id != kCaptions[0].Id)
            continue;
        for (int radio = kFirstRadio; radio <= kLastRadio; radio++)
            if (const CoilForm* form = FindCoilForm(page, radio))
                LoadText(GetDlgItem(dialog, radio), form->captionId);
    }
}

// The captions of a mode-2 radio's circuit calculation.
static void ShowCircuitCaptions(HWND dialog, const CircuitForm* form) {
    LoadText(GetDlgItem(dialog, 104), form->button104);
    LoadText(GetDlgItem(dialog, 120), form->label120);
    LoadText(GetDlgItem(dialog, 122), form->unit122);
    LoadText(GetDlgItem(dialog, 123), form->label123);
    LoadText(GetDlgItem(dialog, 125), form->unit125);
}

void ShowModeCaptions(HWND dialog) {
    if (!IsMode(Data.Page))
        return;
    ShowCaptions(dialog, Data.Page);
    if (Data.Page != 2)
        return;
    if (const CircuitForm* form = FindCircuitForm(Data.Point1))
        ShowCircuitCaptions(dialog, form);
}

static void LayOutMode(HWND dialog, int page) {
    for (const VisibilityRow& row : kVisibility)
        ShowWindow(GetDlgItem(dialog, row.Id), row.Shown[page] ? SW_SHOW : SW_HIDE);
    for (int radio = kFirstRadio; radio <= kLastRadio; radio++)
        ShowWindow(GetDlgItem(dialog, radio), FindCoilForm(page, radio) ? SW_SHOW : SW_HIDE);
    if (kModePicture[page])
        ShowPicture(dialog, kModePicture[page]);
    ShowCaptions(dialog, page);
    // Decided last, after every caption is set.
    BOOL enable = TRUE;
    if (page == 0)
        enable = ValidateField(GetDlgItem(dialog, 121), "", 0) == 1;
    EnableWindow(GetDlgItem(dialog, 104), enable);
}

void ApplyMode(HWND dialog, int radioId) {
    SetDlgItemTextAnsi(dialog, 126, KAVREL_VERSION_LINE);
    if (IsRadio(radioId))
        SendDlgItemMessageW(dialog, radioId, BM_CLICK, 0, 0);
    FocusField121(dialog);
    if (IsMode(Data.Page))
        LayOutMode(dialog, Data.Page);
}

void OnCoilFormSelected(HWND dialog, int radioId) {
    Data.Point1 = radioId;
    if (!IsMode(Data.Page) || !IsRadio(radioId))
        return;
    if (Data.Page == 2) {
        const CircuitForm* form = FindCircuitForm(radioId);
        if (!form) {
            ResetDimensions();
            return;
        }
        ShowCircuitCaptions(dialog, form);
        ShowRealField(dialog, 121, VariableField(form->field121));
        ShowRealField(dialog, 124, VariableField(form->field124));
        return;
    }
    ResetDimensions();
    ShowPicture(dialog, CoilFormPicture(Data.Page, radioId));
}

void OnValueFieldChanged(HWND dialog, int editId) {
    if (Data.Page == 0 || Data.Page == 1) {
        if (editId != 121)
            return;
        ReadRealField(dialog, 121, &Variables.Induct);
        EnableWindow(GetDlgItem(dialog, 104), ValidateField(GetDlgItem(dialog, 121), "", 0) == 1);
        return;
    }
    if (Data.Page != 2)
        return;
    const CircuitForm* form = FindCircuitForm(Data.Point1);
    if (!form)
        return;
    ReadRealField(dialog, editId, VariableField(editId == 121 ? form->field121 : form->field124));
}

void OnTabChanged(HWND dialog) {
    if (Data.Page == 0)
        ReadRealField(dialog, 121, &Variables.Induct);
    Data.Page = (int)SendMessageW(TabControl, TCM_GETCURSEL, 0, 0);
    ApplyMode(dialog, kFirstRadio);
    BlankStatusBar();
    if (Data.Page == 0) {
        ShowRealField(dialog, 121, &Variables.Induct);
        FocusField121(dialog);
    }
}

LRESULT CALLBACK CoilFormRadioProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR) {
    LRESULT result = PassToNext(window, message, wParam, lParam, CoilFormRadioProc);
    if (message == WM_SETCURSOR)
        FocusField121(GetParent(window));
    return result;
}
