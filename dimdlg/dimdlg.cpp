// The dimension dialog. One template ("COIL0" in Kavrel.dll) serves the nine
// coil forms in both calculation modes: at opening the dialog lays itself out
// for Data.Point1 and Data.Page as the catalogue's coil form says (sizes and
// moves; rows, labels and values; the option group or the standard-core
// list), installs the numeric filter on its seven edits, applies the stored
// option and gives the OK button its textured look. The option group and the
// standard-core list change rows and Point2 while it is open, as the
// catalogue's entries of the options say; OK hands over to RunCalculation,
// which closes it when it succeeds.
#include "dimdlg/dimdlg.h"

#include "calc/catalogue.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "controls/customdraw.h"
#include "controls/numfilter.h"
#include "winbase/screenscale.h"
#include "controls/texture.h"
#include "dimdlg/bestqrows.h"
#include "dimdlg/dispatch.h"
#include "dimdlg/fields.h"
#include "dimdlg/fieldtext.h"
#include "dimdlg/frequencyrows.h"
#include "dimdlg/nearestwires.h"
#include "dimdlg/ringrows.h"
#include "dimdlg/wirepicker.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "winbase/uitext.h"
#include "winbase/windowhelpers.h"

DimensionControl DimensionControls[kDimensionControlCount];

namespace {

const int kControlIds[kDimensionControlCount] = {
    102, 104, 105, 107, 108, 110, 111, 113, 114, 116, 117, 119, 120, // labels, units
    103, 106, 109, 112, 115, 118, 121,                               // the seven edits
    1,   101, 122, 123, 124, 125, 145};
const int kFirstEditEntry = 13; // index of edit 103 in the table

// Row k (1..7): label 99 + 3k, edit 100 + 3k, unit label 101 + 3k (rows 1..6).
int LabelId(int row) {
    return 99 + 3 * row;
}
int EditId(int row) {
    return 100 + 3 * row;
}
int UnitId(int row) {
    return 101 + 3 * row;
}

// The handle from the control table, which belongs to the dialog now open
// (a handle kept from an earlier opening is never used).
HWND Control(HWND dialog, int id) {
    for (const DimensionControl& c : DimensionControls)
        if (c.Id == id && c.Handle && GetParent(c.Handle) == dialog)
            return c.Handle;
    return GetDlgItem(dialog, id);
}

void Show(HWND dialog, int id, bool shown) {
    ShowWindow(Control(dialog, id), shown ? SW_SHOW : SW_HIDE);
}

void Label(HWND dialog, int id, int stringId) {
    LoadText(Control(dialog, id), stringId);
}

void Click(HWND dialog, int id) {
    SendMessageW(Control(dialog, id), BM_CLICK, 0, 0);
}

void FocusEdit(HWND dialog, int id) {
    FocusAndSelect(Control(dialog, id));
}

// The catalogue's entries of the selection: the dialog is laid out for the
// coil form of Data.Page and Data.Point1, and the option group shows the
// calculation of Data.Point2.
const CoilForm* CurrentForm() {
    return FindCoilForm(Data.Page, Data.Point1);
}

// ---- Size of the dialog and moves of its controls at opening ----

// Moves a child to client position (x, y), keeping its width, with its
// height changed by dh. The amounts are pixels at 96 dpi, scaled with the
// template.
void MoveChild(HWND dialog, int id, int x, int y, int dh) {
    HWND child = Control(dialog, id);
    SIZE size;
    GetWindowSize(child, &size);
    LayoutScale scale = DialogLayoutScale(dialog);
    MoveWindow(child, ScaleX(scale, x), ScaleY(scale, y), size.cx, size.cy + ScaleY(scale, dh),
               TRUE);
}

void LayOut(HWND dialog, const CoilForm* form, const RECT& outer, const SIZE& size) {
    if (!form)
        return;
    const FormLayout& s = form->layout;
    LayoutScale scale = DialogLayoutScale(dialog);
    if (s.widen) {
        MoveWindow(dialog, outer.left, outer.top, size.cx + ScaleX(scale, s.widen), size.cy, TRUE);
        CenterWindow(dialog);
        return;
    }
    MoveWindow(dialog, outer.left, outer.top, size.cx, size.cy + ScaleY(scale, s.height), TRUE);
    CenterWindow(dialog);
    MoveChild(dialog, 101, 10, 5, s.frame);
    if (s.boxX)
        MoveChild(dialog, 122, s.boxX, s.boxY, s.boxHeight);
    if (s.multilayerGroup)
        MoveChild(dialog, 145, 15, 105, 0);
    MoveChild(dialog, 1, 75, s.okTop, 0);
    if (s.multilayerGroup) {
        MoveChild(dialog, 123, 30, 130, 0);
        MoveChild(dialog, 124, 30, 155, 0);
    }
}

// ---- The rows at opening ----

void ShowField(HWND dialog, int id, int field) {
    if (field != kNoField)
        ShowRealField(dialog, id, VariableField(field));
}

void ShowRows(HWND dialog, const CoilForm* form) {
    if (!form)
        return;
    for (int row = 1; row <= 7; row++) {
        const FormRow& r = form->rows[row - 1];
        bool hasUnit = row <= 6;
        switch (r.look) {
        case kShown:
            break;
        case kUnitHidden:
            Show(dialog, UnitId(row), false);
            break;
        case kHidden:
            Show(dialog, LabelId(row), false);
            Show(dialog, EditId(row), false);
            if (hasUnit)
                Show(dialog, UnitId(row), false);
            break;
        case kEditsHidden:
            Show(dialog, LabelId(row), false);
            Show(dialog, EditId(row), false);
            break;
        }
        if (r.labelId)
            Label(dialog, LabelId(row), r.labelId);
        ShowField(dialog, EditId(row), r.field);
    }
    // The ferrite ring's options are chosen with its own button (ringrows.h).
    if (form->groupTexts[0] && !IsRingDialog()) {
        static const int kGroupIds[4] = {122, 123, 124, 125};
        for (int i = 0; i < 4; i++) {
            if (!form->groupTexts[i])
                continue;
            Label(dialog, kGroupIds[i], form->groupTexts[i]);
            Show(dialog, kGroupIds[i], true);
        }
    }
    if (form->showSeparator)
        Show(dialog, 145, true);
}

// ---- Options ----

const int kFirstOptionRadio = 123;

// The captions of the standard-core list come from the string table, like
// the names the pot-core routine echoes.
void LabelCores(HWND dialog) {
    for (int f = 0; f < kCoilFormCount; f++)
        for (int i = 0; i < kCoilForms[f].coreCount; i++)
            Label(dialog, kCoilForms[f].cores[i].radio, kCoilForms[f].cores[i].nameId);
}

// Shows the rows and the picture of option `option` of the group, as its
// calculation's entry gives them.
void ShowOptionView(HWND dialog, int option) {
    const CalcEntry* entry = FindCalcEntry(Data.Page, Data.Point1, option);
    if (!entry)
        return;
    for (int i = 0; i < entry->optionRowCount; i++) {
        const OptionRow& r = entry->optionRows[i];
        if (r.labelId)
            Label(dialog, LabelId(r.row), r.labelId);
        if (r.unitId)
            Label(dialog, UnitId(r.row), r.unitId);
        if (r.show != kRowKept) {
            bool shown = r.show == kRowShown;
            Show(dialog, LabelId(r.row), shown);
            if (r.row <= 6)
                Show(dialog, UnitId(r.row), shown);
            Show(dialog, EditId(r.row), shown);
        }
        ShowField(dialog, EditId(r.row), r.field);
    }
    if (entry->picture)
        ShowPicture(MainDialog, entry->picture);
}

// Own dimensions keep the rows editable; a standard core fills them from its
// string and locks them, except row 2 where the core leaves it free.
void ApplyCore(HWND dialog, const CoreOption* core) {
    if (!core->valuesId) {
        EnableDimensionEdits(dialog, 1);
        return;
    }
    EnableDimensionEdits(dialog, 0);
    EnableWindow(Control(dialog, 106), core->row2Edit != 0);
}

void ApplyOptionsAtOpening(HWND dialog, const CoilForm* form) {
    if (!form)
        return;
    if (IsRingDialog()) {
        // Own dimensions keep the rows of the form's opening; another
        // option shows its own.
        if (Data.Point2 < 0 || Data.Point2 >= form->optionCount)
            Data.Point2 = 0;
        if (Data.Point2 != 0)
            ShowOptionView(dialog, Data.Point2);
        return;
    }
    if (form->optionCount) {
        // Only an edited settings file gives an option the form does not
        // have; the dialog then opens with the form's first option.
        if (Data.Point2 < 0 || Data.Point2 >= form->optionCount)
            Data.Point2 = 0;
        Click(dialog, kFirstOptionRadio + Data.Point2);
        return;
    }
    if (form->checksOwnDimensions) {
        Click(dialog, 128);
        EnableDimensionEdits(dialog, 1);
        return;
    }
    if (!form->coreCount)
        return;
    // A value that is no core of the list opens with the list's first entry
    // (own dimensions); a standard core opens with the stored values and the
    // stored permeability.
    const CoreOption* core = FindCoreOption(form, Data.Point2);
    if (!core || !core->valuesId) {
        Click(dialog, form->cores[0].radio);
        EnableDimensionEdits(dialog, 1);
        return;
    }
    Click(dialog, core->radio);
    ApplyCore(dialog, core);
    ShowRealField(dialog, 121, &Variables.n);
    FocusEdit(dialog, 121);
}

// Radios 123, 124, 125 of the option group.
void OnOptionClicked(HWND dialog, int option) {
    ShowOptionView(dialog, option);
    Data.Point2 = option;
    PlaceWireButtons(dialog);
    FocusEdit(dialog, 103);
}

// A radio of the standard-core list.
void OnCoreClicked(HWND dialog, const CoreOption* core) {
    Data.Point2 = core->radio;
    if (!core->valuesId) {
        EnableDimensionEdits(dialog, 1);
        FocusEdit(dialog, 103);
        return;
    }
    FillFieldsFromString(dialog, core->valuesId);
    EnableDimensionEdits(dialog, 0);
    if (core->row2Edit)
        EnableWindow(Control(dialog, 106), TRUE);
    FocusEdit(dialog, 121);
}

// Gives button 1 its raised edge over a new textured background and
// releases the pair of the previous opening, so that one pair lives.
void DecorateOkButton(HWND dialog) {
    HWND ok = Control(dialog, 1);
    DrawRecord record;
    FillDwords(&record, sizeof record, 0);
    record.Edges = 1;
    RECT rect;
    GetWindowRect(ok, &rect);
    TextureBitmaps texture = MakeTextureBitmap(4, &rect, 8, 20, 5, 0x00FF3737);
    record.NormalBitmap = texture.Normal;
    record.HotBitmap = texture.Hot;
    for (HGDIOBJ& old : TexturePair) {
        if (old)
            DeleteObject(old);
        old = nullptr;
    }
    TexturePair[0] = texture.Normal;
    TexturePair[1] = texture.Hot;
    ApplyCustomDraw(ok, &record);
    FillDwords(&record, sizeof record, 0);
}

// The template's own texts in the interface's language: the six unit labels,
// OK and the boxes of the two core families (unnamed, id -1).
const TemplateText kTemplateTexts[] = {
    {104, 0, kStrMmUnit},  {107, 0, kStrMmUnit}, {110, 0, kStrMmUnit},
    {113, 0, kStrMmUnit},  {116, 0, kStrMmUnit}, {119, 0, kStrMmUnit},
    {1, 0, kStrCalculate}, {-1, 0, kStrGapped},  {-1, 1, kStrUngapped},
};

void OnInitDialog(HWND dialog, LPARAM radioId) {
    FillDimensionControlTable(dialog);
    LoadTemplateTexts(dialog, kTemplateTexts, sizeof kTemplateTexts / sizeof kTemplateTexts[0]);

    char caption[128];
    GetDlgItemTextAnsi(MainDialog, (int)radioId, caption, sizeof caption);
    SetWindowTextAnsi(dialog, caption);

    const CoilForm* form = CurrentForm();
    RECT outer;
    SIZE size;
    GetWindowRect(dialog, &outer);
    GetWindowSize(dialog, &size);
    LayOut(dialog, form, outer, size);

    for (int i = 0; i < 7; i++)
        InstallNumericFilter(DimensionControls[kFirstEditEntry + i].Handle);

    LabelCores(dialog);
    ShowRows(dialog, form);
    ApplyOptionsAtOpening(dialog, form);
    AddFrequencyRows(dialog);
    AddWirePicker(dialog);
    AddNearestWirePicker(dialog);
    AddRingRows(dialog);
    AddBestQRows(dialog);
    DecorateOkButton(dialog);
}

void OnClose(HWND dialog) {
    EndDialog(dialog, 0);
    FocusAndSelect(GetDlgItem(MainDialog, 121));
}

void OnCommand(HWND dialog, WPARAM wParam, LPARAM lParam) {
    if (wParam == IDOK) {
        RunCalculation(dialog);
        return;
    }
    // IDCANCEL (Escape) is deliberately not handled: it does nothing.
    if (OnWirePickerCommand(dialog, wParam) || OnNearestWireCommand(dialog, wParam) ||
        OnRingCommand(dialog, wParam, lParam))
        return;
    const CoilForm* form = CurrentForm();
    int id = (int)wParam;
    if (form && !IsRingDialog() && id >= kFirstOptionRadio &&
        id < kFirstOptionRadio + form->optionCount)
        OnOptionClicked(dialog, id - kFirstOptionRadio);
    else if (const CoreOption* core = FindCoreOption(form, id))
        OnCoreClicked(dialog, core);
    SuggestInnerDiameter(dialog, wParam, lParam);
}

} // namespace

void ShowDimensionOption(HWND dialog, int option) {
    ShowOptionView(dialog, option);
}

void FillDimensionControlTable(HWND dialog) {
    for (int i = 0; i < kDimensionControlCount; i++) {
        DimensionControls[i].Id = kControlIds[i];
        DimensionControls[i].Handle = GetDlgItem(dialog, kControlIds[i]);
    }
}

void SuggestInnerDiameter(HWND dialog, WPARAM wParam, LPARAM lParam) {
    const CoilForm* form = CurrentForm();
    if ((HWND)lParam != Control(dialog, 106) || HIWORD(wParam) != EN_SETFOCUS || !form ||
        !form->suggestsInner)
        return;
    double outer = 0;
    ReadRealField(dialog, 103, &outer);
    const CalcEntry* entry = FindCalcEntry(Data.Page, Data.Point1, Data.Point2);
    if (entry && entry->innerFromOuter != 0)
        outer *= entry->innerFromOuter;
    ShowRealField(dialog, 106, &outer);
    SendMessageW(Control(dialog, 106), EM_SETSEL, 0, -1);
}

INT_PTR CALLBACK DimensionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog, lParam);
        break;
    case WM_CLOSE:
        OnClose(dialog);
        break;
    case WM_COMMAND:
        OnCommand(dialog, wParam, lParam);
        break;
    }
    return FALSE;
}
