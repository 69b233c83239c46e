// The dimension dialog. One template ("COIL0" in Kavrel.dll) serves the nine
// coil forms in both calculation modes: at opening the dialog lays itself out
// for Data.Point1 and Data.Page from two tables (sizes and moves; rows, labels
// and values), installs the numeric filter on its seven edits, applies the
// stored option and gives the OK button its textured look. The option group
// and the pot core's standard-core list change rows and Point2 while it is
// open; OK hands over to RunCalculation, which closes it when it succeeds.
#include "dimdlg/dimdlg.h"

#include "calc/variables.h"
#include "controls/customdraw.h"
#include "controls/numfilter.h"
#include "winbase/screenscale.h"
#include "controls/texture.h"
#include "dimdlg/dispatch.h"
#include "dimdlg/fields.h"
#include "dimdlg/fieldtext.h"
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

// ---- Size of the dialog and moves of its controls at opening ----

struct LayoutSpec {
    short Point1, Page;
    short Height;                // change of the dialog's outer height
    short Frame;                 // change of frame 101's height
    short OkTop;                 // y of button 1 (x is always 75)
    short BoxX, BoxY, BoxHeight; // group box 122 (BoxX 0: not moved)
    bool MultilayerGroup;        // 145 and radios 123, 124 moved too
};

const LayoutSpec kLayouts[] = {
    {111, 0, -168, -168, 57, 0, 0, 0, false},    {111, 1, -135, -140, 90, 0, 0, 0, false},
    {112, 0, -50, -50, 175, 22, 85, -25, false}, {112, 1, -80, -90, 140, 22, 85, -25, false},
    {113, 0, -115, -115, 110, 0, 0, 0, false},   {113, 1, -65, -65, 160, 0, 0, 0, false},
    {114, 0, -90, -90, 135, 0, 0, 0, false},     {114, 1, -45, -40, 185, 0, 0, 0, false},
    {115, 0, -25, -25, 200, 25, 110, -20, true}, {115, 1, -85, -90, 140, 22, 85, -25, false},
    {116, 0, -115, -115, 110, 0, 0, 0, false},   {116, 1, -55, -65, 165, 0, 0, 0, false},
    {117, 0, -90, -90, 135, 0, 0, 0, false},     {117, 1, -105, -115, 115, 0, 0, 0, false},
    {118, 1, -105, -115, 115, 0, 0, 0, false},   {119, 0, -25, -26, 200, 0, 0, 0, false},
    {119, 1, -135, -140, 90, 0, 0, 0, false},
};
const int kPotCoreWidening = 255; // pot core, mode 0: only widened, nothing moved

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

void LayOut(HWND dialog, const RECT& outer, const SIZE& size) {
    LayoutScale scale = DialogLayoutScale(dialog);
    if (Data.Point1 == 118 && Data.Page == 0) {
        MoveWindow(dialog, outer.left, outer.top, size.cx + ScaleX(scale, kPotCoreWidening),
                   size.cy, TRUE);
        CenterWindow(dialog);
        return;
    }
    for (const LayoutSpec& s : kLayouts) {
        if (s.Point1 != Data.Point1 || s.Page != Data.Page)
            continue;
        MoveWindow(dialog, outer.left, outer.top, size.cx, size.cy + ScaleY(scale, s.Height), TRUE);
        CenterWindow(dialog);
        MoveChild(dialog, 101, 10, 5, s.Frame);
        if (s.BoxX)
            MoveChild(dialog, 122, s.BoxX, s.BoxY, s.BoxHeight);
        if (s.MultilayerGroup)
            MoveChild(dialog, 145, 15, 105, 0);
        MoveChild(dialog, 1, 75, s.OkTop, 0);
        if (s.MultilayerGroup) {
            MoveChild(dialog, 123, 30, 130, 0);
            MoveChild(dialog, 124, 30, 155, 0);
        }
        return;
    }
}

// ---- The rows at opening ----

enum RowLook : char {
    kShown = 'S',      // label, edit and unit as in the template (shown)
    kUnitHidden = 'u', // shown, but without its unit label
    kHidden = 'H',     // label, edit and unit label hidden
    kEditsHidden = 'x' // label and edit hidden, unit label left shown
};

struct RowSpec {
    short Label;                    // string id, 0: label left as it is
    double VariablesRecord::*Field; // shown value, null: edit left as it is
    RowLook Look;
};

struct RowsSpec {
    short Point1, Page;
    RowSpec Rows[7];
    short Group[4]; // texts of box 122 and radios 123, 124, 125 (0: not shown)
    bool Static145; // control 145 shown (with the option group, or alone)
};

using V = VariablesRecord;
const RowSpec H = {0, nullptr, kHidden};

const RowsSpec kRows[] = {
    {111, 0, {{2010, &V::d, kShown}, {2005, &V::dw, kHidden}, H, H, H, H, H}, {}, false},
    {111, 1, {{2005, &V::d, kShown}, {2010, &V::dw, kShown}, H, H, H, H, H}, {}, false},
    {112,
     0,
     {{2005, &V::d, kShown}, {2010, &V::dk, kShown}, H, H, H, H, H},
     {2041, 2042, 2043, 0},
     true},
    {112,
     1,
     {{2005, &V::d, kShown},
      {2010, &V::dw, kShown},
      {2006, &V::l, kShown},
      {2069, &V::w, kUnitHidden},
      H,
      H,
      H},
     {},
     false},
    {113,
     0,
     {{2005, &V::d, kShown}, {2010, &V::dw, kShown}, {2011, &V::h, kShown}, H, H, H, H},
     {},
     false},
    {113,
     1,
     {{2005, &V::d, kShown},
      {2010, &V::dw, kShown},
      {2011, &V::h, kShown},
      {2006, &V::l, kShown},
      {2069, &V::w, kUnitHidden},
      H,
      H},
     {},
     false},
    {114,
     0,
     {{2005, &V::d, kShown},
      {2010, &V::dw, kShown},
      {2011, &V::h, kShown},
      {2014, nullptr, kUnitHidden},
      {2006, nullptr, kHidden},
      {2069, nullptr, kHidden},
      H},
     {},
     false},
    {114,
     1,
     {{2005, &V::d, kShown},
      {2010, &V::dw, kShown},
      {2011, &V::h, kShown},
      {2014, &V::n, kUnitHidden},
      {2006, &V::l, kUnitHidden},
      {2069, &V::w, kUnitHidden},
      H},
     {},
     false},
    // Row 3 of the multilayer coil shows b or n by the option (see ShowRows).
    {115,
     0,
     {{2005, &V::d, kShown}, {2006, &V::l, kShown}, {2013, nullptr, kShown}, H, H, H, H},
     {2041, 2078, 2079, 0},
     true},
    {115,
     1,
     {{2015, &V::d, kShown},
      {2016, &V::dk, kShown},
      {2065, &V::h, kShown},
      {2069, &V::w, kUnitHidden},
      H,
      H,
      H},
     {},
     false},
    {116,
     0,
     {{2015, &V::d, kShown},
      {2016, &V::dk, kShown},
      {2065, &V::h, kShown},
      {2069, nullptr, kHidden},
      {2020, nullptr, kHidden},
      H,
      H},
     {},
     true},
    {116,
     1,
     {{2015, &V::d, kShown},
      {2016, &V::dk, kShown},
      {2065, &V::h, kShown},
      {2069, &V::w, kUnitHidden},
      {2020, &V::b, kUnitHidden},
      H,
      H},
     {},
     false},
    {117,
     0,
     {{2015, &V::d, kShown},
      {2016, &V::dk, kShown},
      {2017, &V::h, kShown},
      {2020, &V::b, kUnitHidden},
      H,
      H,
      H},
     {},
     false},
    {117,
     1,
     {{2015, &V::d, kShown},
      {2016, &V::dk, kShown},
      {2069, &V::w, kUnitHidden},
      {2020, nullptr, kHidden},
      H,
      H,
      H},
     {},
     false},
    {118,
     0,
     {{2015, &V::d, kShown},
      {2016, &V::dk, kShown},
      {2018, &V::l, kShown},
      {2019, &V::dw, kShown},
      {2021, &V::h, kShown},
      {2022, &V::b, kShown},
      {2020, &V::n, kShown}},
     {},
     false},
    {118,
     1,
     {{2015, &V::d, kShown},
      {2016, &V::dk, kShown},
      {2069, &V::w, kUnitHidden},
      {2019, &V::dw, kHidden},
      {2021, &V::h, kHidden},
      {2022, &V::b, kEditsHidden},
      {2020, &V::n, kShown}},
     {},
     false},
    // Option 2 of the thin-film coil relabels and hides rows afterwards
    // (ApplyOptionsAtOpening).
    {119,
     0,
     {{2015, &V::d, kShown}, {2016, &V::dk, kShown}, H, H, H, H, H},
     {2044, 2045, 2046, 2066},
     true},
    {119, 1, {{2068, &V::l, kShown}, {2067, &V::b, kShown}, H, H, H, H, H}, {}, false},
};

void ShowRows(HWND dialog) {
    for (const RowsSpec& s : kRows) {
        if (s.Point1 != Data.Point1 || s.Page != Data.Page)
            continue;
        for (int row = 1; row <= 7; row++) {
            const RowSpec& r = s.Rows[row - 1];
            bool hasUnit = row <= 6;
            switch (r.Look) {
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
            if (r.Label)
                Label(dialog, LabelId(row), r.Label);
            if (r.Field)
                ShowRealField(dialog, EditId(row), &(Variables.*r.Field));
        }
        if (Data.Point1 == 115 && Data.Page == 0) {
            if (Data.Point2 == 0)
                ShowRealField(dialog, 109, &Variables.b);
            else if (Data.Point2 == 1)
                ShowRealField(dialog, 109, &Variables.n);
        }
        if (s.Group[0]) {
            static const int kGroupIds[4] = {122, 123, 124, 125};
            for (int i = 0; i < 4; i++) {
                if (!s.Group[i])
                    continue;
                Label(dialog, kGroupIds[i], s.Group[i]);
                Show(dialog, kGroupIds[i], true);
            }
        }
        if (s.Static145)
            Show(dialog, 145, true);
        return;
    }
}

// ---- Options ----

// The options a coil form offers in mode 0 (radios 123.. in order); 0 for a
// form without an option group.
int OptionCount() {
    if (Data.Page != 0)
        return 0;
    switch (Data.Point1) {
    case 112:
    case 115:
        return 2;
    case 119:
        return 3;
    default:
        return 0;
    }
}

bool IsStandardCore(int id) {
    return id >= 129 && id <= 144;
}

void ApplyOptionsAtOpening(HWND dialog) {
    int options = OptionCount();
    if (options) {
        // Only an edited settings file gives an option the form does not
        // have; the dialog then opens with the form's first option.
        if (Data.Point2 < 0 || Data.Point2 >= options)
            Data.Point2 = 0;
        if (Data.Point1 == 119) {
            static const char* const kPictures[3] = {"COIL81", "COIL82", "COIL83"};
            if (Data.Point2 == 2) {
                Show(dialog, 105, false);
                Show(dialog, 107, false);
                Show(dialog, 106, false);
                ShowRealField(dialog, 103, &Variables.b);
                Label(dialog, 102, 2067);
                Label(dialog, 105, 2068);
            }
            ShowPicture(MainDialog, kPictures[Data.Point2]);
            FocusEdit(dialog, 103);
        }
        Click(dialog, 123 + Data.Point2);
        return;
    }
    if (Data.Point1 != 118)
        return;
    // The pot core's list (its clicks act only in mode 0). A value that is
    // no standard core, and any core for the mode-1 form on this radio,
    // opens with own dimensions.
    bool core = Data.Page == 0 && IsStandardCore(Data.Point2);
    if (!core) {
        Click(dialog, 128);
        EnableDimensionEdits(dialog, 1);
        return;
    }
    Click(dialog, Data.Point2);
    EnableDimensionEdits(dialog, 0);
    EnableWindow(Control(dialog, 106), Data.Point2 >= 137);
    ShowRealField(dialog, 121, &Variables.n);
    FocusEdit(dialog, 121);
}

// Radios 123, 124, 125 (mode 0 only).
void OnOptionClicked(HWND dialog, int radio) {
    int option = radio - 123;
    if (radio == 125) {
        Label(dialog, 102, 2067);
        Show(dialog, 105, false);
        Show(dialog, 107, false);
        Show(dialog, 106, false);
        ShowPicture(MainDialog, "COIL83");
        ShowRealField(dialog, 103, &Variables.b);
    } else if (Data.Point1 == 112) {
        Label(dialog, 105, option == 0 ? 2010 : 2006);
        ShowRealField(dialog, 106, option == 0 ? &Variables.dw : &Variables.l);
    } else if (Data.Point1 == 115) {
        Label(dialog, 108, option == 0 ? 2013 : 2080);
        Label(dialog, 110, option == 0 ? 2003 : 2081);
        ShowRealField(dialog, 109, option == 0 ? &Variables.b : &Variables.n);
    } else if (Data.Point1 == 119) {
        Label(dialog, 102, 2015);
        Label(dialog, 105, 2016);
        Show(dialog, 105, true);
        Show(dialog, 107, true);
        Show(dialog, 106, true);
        ShowPicture(MainDialog, option == 0 ? "COIL81" : "COIL82");
        ShowRealField(dialog, 103, &Variables.d);
        ShowRealField(dialog, 106, &Variables.dk);
    }
    Data.Point2 = option;
    FocusEdit(dialog, 103);
}

// Radios 128 (own dimensions) and 129..144 (standard cores), mode 0 only.
void OnCoreClicked(HWND dialog, int radio) {
    Data.Point2 = radio;
    if (radio == 128) {
        EnableDimensionEdits(dialog, 1);
        FocusEdit(dialog, 103);
        return;
    }
    // Strings 2049..2064 hold the seven values of cores 129..144.
    FillFieldsFromString(dialog, radio + 1920);
    EnableDimensionEdits(dialog, 0);
    if (radio >= 137)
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

void OnInitDialog(HWND dialog, LPARAM radioId) {
    FillDimensionControlTable(dialog);

    char caption[128];
    GetDlgItemTextAnsi(MainDialog, (int)radioId, caption, sizeof caption);
    SetWindowTextAnsi(dialog, caption);

    RECT outer;
    SIZE size;
    GetWindowRect(dialog, &outer);
    GetWindowSize(dialog, &size);
    LayOut(dialog, outer, size);

    for (int i = 0; i < 7; i++)
        InstallNumericFilter(DimensionControls[kFirstEditEntry + i].Handle);

    ShowRows(dialog);
    ApplyOptionsAtOpening(dialog);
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
    if (Data.Page == 0) {
        if (wParam >= 123 && wParam <= 125)
            OnOptionClicked(dialog, (int)wParam);
        else if (wParam >= 128 && wParam <= 144)
            OnCoreClicked(dialog, (int)wParam);
    }
    SuggestInnerDiameter(dialog, wParam, lParam);
}

} // namespace

void FillDimensionControlTable(HWND dialog) {
    for (int i = 0; i < kDimensionControlCount; i++) {
        DimensionControls[i].Id = kControlIds[i];
        DimensionControls[i].Handle = GetDlgItem(dialog, kControlIds[i]);
    }
}

void SuggestInnerDiameter(HWND dialog, WPARAM wParam, LPARAM lParam) {
    if ((HWND)lParam != Control(dialog, 106) || HIWORD(wParam) != EN_SETFOCUS ||
        Data.Point1 != 119 || Data.Page != 0)
        return;
    double outer = 0;
    ReadRealField(dialog, 103, &outer);
    if (Data.Point2 == 0)
        outer *= 0.362;
    else if (Data.Point2 == 1)
        outer *= 0.4;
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
