// What the dimension dialog's OK button does. The catalogue's entry of the
// selection (calc/catalogue.h) says which routine it runs, which rows it
// reads into which fields, which rows must not be empty or zero, which two
// fields are compared before the call and the road: the order in which the
// header, the reads, the comparison, the echo of the rows and the call come.
// This unit checks the rows, walks that road over the dialog's controls,
// adds the turn count line and, with File > "Уточнённый расчёт" checked,
// the block of the entry's precise model, and closes the dialog.
#include "dimdlg/dispatch.h"

#include "base/boundedtext.h"
#include "calc/frequency.h"
#include "calc/precise.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "dimdlg/bestqrecord.h"
#include "dimdlg/bestqrows.h"
#include "dimdlg/dimdlg.h"
#include "dimdlg/engine_io_win.h"
#include "dimdlg/fields.h"
#include "dimdlg/frequencyrows.h"
#include "kavreldll/texts.h"
#include "shell/records.h"
#include "shell/resultslog.h"
#include "winbase/uitext.h"
#include "winbase/windowhelpers.h"
#include "shell/resourcetext.h"

namespace {

int EditOfRow(int row) {
    return 100 + 3 * row;
}

const CalcEntry* CurrentEntry() {
    return FindCalcEntry(Data.Page, Data.Point1, Data.Point2);
}

void RefuseRow(HWND dialog, int edit) {
    char text[kLineSize];
    LoadProgramText(kStrBadInput, text, sizeof text);
    MessageBoxExAnsi(dialog, text, kMessageCaption, MB_ICONERROR, 0);
    FocusAndSelect(GetDlgItem(dialog, edit));
}

// Step 1: every row up to the bound must hold a non-zero entry; rows within
// the range that the engine does not check (the pot core's row 2) are exempt.
bool RowsAccepted(HWND dialog, const CalcEntry* entry) {
    int bound = ValidationBound();
    char refusal[kLineSize];
    LoadProgramText(kStrBadInput, refusal, sizeof refusal);
    for (int edit = 103; edit <= bound; edit += 3) {
        int row = (edit - 100) / 3;
        const CalcInput* input = FindCalcInput(entry, row);
        if (row > 1 && !(input && input->checked))
            continue;
        if (!ValidateField(GetDlgItem(dialog, edit), refusal, 0)) {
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
    char text[kLineSize];
    LoadProgramText(pitch ? kStrPitchTooSmall : kStrBadInput, text, sizeof text);
    MessageBoxAnsi(nullptr, text, kMessageCaption, MB_OK);
    FocusAndSelect(GetDlgItem(dialog, pitch ? 109 : 106));
    return false;
}

// The parameter block: two spaces, then each of the controls 102..121 after
// two spaces with every row's end, then the tail; it never has to be cut.
enum {
    kRowTextSize = kFieldTextSize,
    kBlockSize = 2 + 20 * (2 + kRowTextSize - 1) + 7 * 4 + 2 + kEchoBufferSize - 1 + 2 + 1,
};

bool EndsRow(int id) {
    return id >= 104 && id <= 119 && (id - 104) % 3 == 0;
}

// The frequency block after the precise block, when a working frequency is
// given; its coil is kept for the picture when it has figures.
void AppendFrequencyLines(const PreciseRecord* record) {
    FrequencyCoil coil;
    if (!MakeFrequencyCoil(record, &coil))
        return;
    AppendFrequencyBlock(&coil);
    LastFrequencyCoil = coil;
    LastCalculationHasFrequency = coil.status == kFreqOk && coil.fsr > 0;
}

// The precise block after every classic line. It reads Variables as the
// routine left them and writes only result lines, so the classic figures,
// lines, Variables and the status bar are the same with it as without.
void AppendPreciseLines(const CalcEntry* entry) {
    LastCalculationHasFrequency = false;
    LastCalculationHasBestQ = false;
    if (!PreciseCalculation || entry->precise == kPreciseNone)
        return;
    PreciseRecord record;
    ComputePrecise(Data.Page, Data.Point1, Data.Point2, &record);
    AppendPreciseBlock(&record);
    AppendFrequencyLines(&record);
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
    const CalcEntry* entry = CurrentEntry();
    char block[kBlockSize] = "  ";
    for (int id = 102; id <= last; id++) {
        if (!(entry && id == entry->echoSkip)) {
            // Read as the value itself is read, so the echo is what is computed.
            char text[kRowTextSize];
            GetDlgItemTextAnsi(dialog, id, text, sizeof text);
            AppendText(block, "  ");
            AppendText(block, text);
        }
        if (EndsRow(id))
            AppendText(block, "\r\n  ");
    }
    if (entry && entry->echoTail > 0) {
        char name[kEchoBufferSize];
        LoadProgramText(entry->echoTail, name, sizeof name);
        AppendText(block, "  ");
        AppendText(block, name);
        AppendText(block, "\r\n");
    } else if (entry && entry->echoTail == kTailBreak) {
        AppendText(block, "\r\n");
    }
    AppendResultLine(block);
}

void RunCalculation(HWND dialog) {
    const CalcEntry* entry = CurrentEntry();
    // The dialog opens every form with an option it has, so a selection
    // without a calculation cannot reach here; should one, nothing is read,
    // logged or computed.
    if (!entry) {
        CloseAndRefocus(dialog);
        return;
    }
    // With the highest-Q option checked, its search in place of the routine.
    if (BestQChosen(dialog)) {
        RunBestQSearch(dialog);
        return;
    }

    if (!RowsAccepted(dialog, entry) || !RowsInRange(dialog) || !FrequencyRowsInRange(dialog))
        return;
    if (GetDlgItem(dialog, kBestQCheck)) // the rows there, the option unchecked
        BestQOption.chosen = false;

    for (const RoadStep* step = entry->road; step->op != kRoadEnd; step++) {
        switch (step->op) {
        case kRoadRead: {
            int field = step->field;
            if (field == kNoField) {
                const CalcInput* input = FindCalcInput(entry, step->arg);
                field = input ? input->field : kNoField;
            }
            if (field != kNoField)
                ReadRealField(dialog, EditOfRow(step->arg), VariableField(field));
            break;
        }
        case kRoadHeader:
            AppendResultHeader();
            break;
        case kRoadBlock:
            AppendParameterBlock(dialog, step->arg);
            break;
        case kRoadFixedB:
            if (entry->fixedB)
                Variables.b = 1.0;
            break;
        case kRoadCheck:
            if (!FieldsCompare(dialog, entry))
                return;
            break;
        case kRoadCall:
            InstallWindowEngineOutput();
            entry->routine((EngineDialog)dialog);
            break;
        }
    }

    AppendTurnCountLine(Data.Page, Data.Point1);
    ReadFrequencyRows(dialog);
    AppendPreciseLines(entry);
    CloseAndRefocus(dialog);
}
