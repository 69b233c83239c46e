// What the dimension dialog's OK button does. The engine's table
// (calc/routines.h) says which routine a selection runs, which rows it
// reads into which fields, which rows must not be empty or zero and which
// two fields are compared before the call; this unit walks the dialog's side
// of that road in its fixed order: check the rows, open the block in the
// results log, read the rows, compare, echo the rows, call the routine, add
// the turn count line, close the dialog.
#include "dimdlg/dispatch.h"

#include "base/boundedtext.h"
#include "calc/refusals.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "dimdlg/fields.h"
#include "shell/records.h"
#include "shell/resultslog.h"
#include "winbase/uitext.h"
#include "winbase/windowhelpers.h"

namespace {

int EditOfRow(int row) {
    return 100 + 3 * row;
}

// The steps that follow the reading of row 1, per selection. Reads name only
// the row: the field it goes into is the engine's (CalcInput.field).
enum Op : char {
    kEnd,
    kRead,   // arg: row
    kHeader, // AppendResultHeader
    kBlock,  // arg: last control id of the parameter block
    kFixedB, // b = 1.0 where the engine's entry asks for it
    kCheck,  // the entry's two-field check
    kCall    // the entry's routine
};

struct Step {
    Op op;
    short arg;
};

enum { kMaxSteps = 12 };

struct Road {
    short Page, Point1, Point2; // Point2 kAnyOption: the form has no options
    Step Steps[kMaxSteps];
};

#define R(row)                                                                                     \
    { kRead, row }
#define BLOCK(last)                                                                                \
    { kBlock, last }
const Step HEADER = {kHeader, 0}, FIXED_B = {kFixedB, 0}, CHECK = {kCheck, 0}, CALL = {kCall, 0};

const Road kRoads[] = {
    {0, 111, kAnyOption, {BLOCK(104), CALL}},
    {1, 111, kAnyOption, {BLOCK(107), R(2), CALL}},
    {0, 112, 0, {BLOCK(107), R(2), CALL}},
    {0, 112, 1, {BLOCK(107), R(2), CALL}},
    {1, 112, kAnyOption, {BLOCK(112), R(2), R(3), R(4), CALL}},
    {0, 113, kAnyOption, {R(2), R(3), CHECK, HEADER, BLOCK(110), CALL}},
    {1, 113, kAnyOption, {R(2), R(3), CHECK, HEADER, R(4), R(5), BLOCK(115), CALL}},
    // Row 4 (the number of sides) is read by the routine itself in mode 0.
    {0, 114, kAnyOption, {R(2), R(3), CHECK, HEADER, BLOCK(112), CALL}},
    {1, 114, kAnyOption, {R(2), R(3), CHECK, HEADER, R(4), R(5), R(6), BLOCK(118), CALL}},
    {0, 115, 0, {R(2), BLOCK(110), R(3), CALL}},
    {0, 115, 1, {R(2), BLOCK(110), R(3), CALL}},
    {1, 115, kAnyOption, {R(2), R(3), R(4), FIXED_B, BLOCK(112), CALL}},
    {0, 116, kAnyOption, {R(2), R(3), FIXED_B, CHECK, HEADER, BLOCK(110), CALL}},
    {1, 116, kAnyOption, {R(2), R(3), R(4), R(5), HEADER, BLOCK(115), CALL}},
    {0, 117, kAnyOption, {R(2), R(3), R(4), CHECK, HEADER, BLOCK(112), CALL}},
    {1, 117, kAnyOption, {R(2), R(3), HEADER, BLOCK(109), CALL}},
    {0, 118, kAnyOption, {R(2), R(3), R(4), R(5), R(6), R(7), BLOCK(121), CALL}},
    {1, 118, kAnyOption, {R(2), R(3), BLOCK(109), CALL}},
    {0, 119, 0, {R(2), CHECK, HEADER, BLOCK(107), CALL}},
    {0, 119, 1, {R(2), CHECK, HEADER, BLOCK(107), CALL}},
    {0, 119, 2, {HEADER, BLOCK(104), CALL}},
    // Row 1 was read into d already; the straight conductor takes it as l too.
    {1, 119, kAnyOption, {R(1), R(2), HEADER, BLOCK(107), CALL}},
};
#undef R
#undef BLOCK

const Road* FindRoad(int page, int point1, int point2) {
    for (const Road& r : kRoads)
        if (r.Page == page && r.Point1 == point1 && (r.Point2 == kAnyOption || r.Point2 == point2))
            return &r;
    return nullptr;
}

const CalcEntry* CurrentEntry() {
    return FindCalcEntry(Data.Page, Data.Point1, Data.Point2);
}

const CalcInput* InputOfRow(const CalcEntry* entry, int row) {
    for (int i = 0; i < entry->inputCount; i++)
        if (entry->inputs[i].row == row)
            return &entry->inputs[i];
    return nullptr;
}

// The forms that open their result block before any row is read.
bool WritesHeaderEarly(int point1) {
    return point1 == 111 || point1 == 112 || point1 == 115 || point1 == 118;
}

// Row 1 holds the conductor size b only for the thin-film coil's straight
// conductor (mode 0, option 2); for every other selection it is d, also
// when Point2 holds a 2 left over from that form.
bool RowOneIsB() {
    return Data.Page == 0 && Data.Point1 == 119 && Data.Point2 == 2;
}

void RefuseRow(HWND dialog, int edit) {
    MessageBoxExAnsi(dialog, kBadInputText, kMessageCaption, MB_ICONERROR, 0);
    FocusAndSelect(GetDlgItem(dialog, edit));
}

// Step 1: every row up to the bound must hold a non-zero entry; rows within
// the range that the engine does not check (the pot core's row 2) are exempt.
bool RowsAccepted(HWND dialog, const CalcEntry* entry) {
    int bound = ValidationBound();
    for (int edit = 103; edit <= bound; edit += 3) {
        int row = (edit - 100) / 3;
        const CalcInput* input = InputOfRow(entry, row);
        if (row > 1 && !(input && input->checked))
            continue;
        if (!ValidateField(GetDlgItem(dialog, edit), kBadInputText, 0)) {
            RefuseRow(dialog, edit);
            return false;
        }
    }
    return true;
}

// Every row the user can type into holds a number below the number text's
// limit, so that what is echoed and read comes back as the same value.
bool RowsInRange(HWND dialog) {
    for (int edit = 103; edit <= 121; edit += 3) {
        HWND field = GetDlgItem(dialog, edit);
        if (IsWindowVisible(field) && !CheckFieldRange(field, dialog))
            return false;
    }
    return true;
}

// The two-field comparison: its own plain box (no owner, no icon), then the
// focus in the row that has to change.
bool FieldsCompare(HWND dialog, const CalcEntry* entry) {
    if (entry->check == kCheckNone || PassesFieldCheck(entry->check))
        return true;
    bool pitch = entry->check == kCheckPitch;
    MessageBoxAnsi(nullptr, pitch ? kPitchTooSmallText : kBadInputText, kMessageCaption, MB_OK);
    FocusAndSelect(GetDlgItem(dialog, pitch ? 109 : 106));
    return false;
}

bool EndsRow(int id) {
    return id >= 104 && id <= 119 && (id - 104) % 3 == 0;
}

void CloseAndRefocus(HWND dialog) {
    EndDialog(dialog, 0);
    FocusAndSelect(GetDlgItem(MainDialog, 121));
}

} // namespace

int ValidationBound() {
    const CalcEntry* entry = CurrentEntry();
    int lastRow = 1;
    if (entry)
        for (int i = 0; i < entry->inputCount; i++)
            if (entry->inputs[i].checked && entry->inputs[i].row > lastRow)
                lastRow = entry->inputs[i].row;
    return EditOfRow(lastRow);
}

void AppendParameterBlock(HWND dialog, int last) {
    char block[1024] = "  ";
    for (int id = 102; id <= last; id++) {
        // The ferrite ring of mode 1 shows no unit after its row 4.
        if (!(id == 113 && Data.Page == 1 && Data.Point1 == 116)) {
            char text[32];
            GetDlgItemTextAnsi(dialog, id, text, sizeof text);
            AppendText(block, "  ");
            AppendText(block, text);
        }
        if (EndsRow(id))
            AppendText(block, "\r\n  ");
    }
    if (Data.Point1 == 119 && Data.Page == 0) {
        static const int kOptionNames[3] = {2045, 2046, 2066};
        if (Data.Point2 >= 0 && Data.Point2 <= 2) {
            char name[32];
            LoadStringAnsi(ResourceLibrary, kOptionNames[Data.Point2], name, sizeof name);
            AppendText(block, "  ");
            AppendText(block, name);
            AppendText(block, "\r\n");
        }
    } else if (Data.Point1 == 117 || Data.Point1 == 118) {
        AppendText(block, "\r\n");
    }
    AppendResultLine(block);
}

void RunCalculation(HWND dialog) {
    const CalcEntry* entry = CurrentEntry();
    const Road* road = FindRoad(Data.Page, Data.Point1, Data.Point2);
    // The dialog opens every form with an option it has, so a selection
    // without a calculation cannot reach here; should one, nothing is read,
    // logged or computed.
    if (!entry || !road) {
        CloseAndRefocus(dialog);
        return;
    }

    if (!RowsAccepted(dialog, entry) || !RowsInRange(dialog))
        return;
    if (WritesHeaderEarly(Data.Point1))
        AppendResultHeader();
    ReadRealField(dialog, 103, RowOneIsB() ? &Variables.b : &Variables.d);

    for (const Step& step : road->Steps) {
        if (step.op == kEnd)
            break;
        switch (step.op) {
        case kRead: {
            const CalcInput* input = InputOfRow(entry, step.arg);
            if (input)
                ReadRealField(dialog, EditOfRow(step.arg), VariableField(input->field));
            break;
        }
        case kHeader:
            AppendResultHeader();
            break;
        case kBlock:
            AppendParameterBlock(dialog, step.arg);
            break;
        case kFixedB:
            if (entry->fixedB)
                Variables.b = 1.0;
            break;
        case kCheck:
            if (!FieldsCompare(dialog, entry))
                return;
            break;
        case kCall:
            entry->routine((EngineDialog)dialog);
            break;
        case kEnd:
            break;
        }
    }

    AppendTurnCountLine(Data.Page, Data.Point1);
    CloseAndRefocus(dialog);
}
