// The circuit calculation of mode 2. The main dialog itself is the input
// form: fields 121 and 124 hold two of inductance, capacitance and frequency,
// the selected radio (111, 115, 119) says which is sought, and the resource
// library's Contur1 or Contur2 computes it from the two field texts. The
// result goes into its variable only; the fields keep the inputs.
#include "app/circuit.h"

#include "app/resultslog.h"
#include "app/shell.h"
#include "app/uitext.h"
#include "calc/catalogue.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "dimdlg/fields.h"
#include "numtext/numtext.h"

#include <string.h>

static const char kInputError[] = "Данные введены неверно!";
static const char kMissingFunction[] =
    "В файле Kavrel.dll нет функции расчета контура, расчет невозможен.";
static const char kNoResult[] = "нет результата";
static const char kResultTooLong[] = "результат не помещается в строку";
static const int kLineSize = 128; // composed lines and every text joined into them

// Appends `piece` to the zero-terminated `line` of kLineSize bytes, cutting
// what does not fit.
static void JoinText(char* line, const char* piece) {
    size_t used = strlen(line);
    size_t room = kLineSize - 1 - used;
    size_t length = strlen(piece);
    if (length > room)
        length = room;
    memcpy(line + used, piece, length);
    line[used + length] = 0;
}

// Two spaces and the texts of three controls, each after two spaces: the
// label, the field and the unit of one input row.
static void AppendInputLine(HWND dialog, int labelId, int fieldId, int unitId) {
    char line[kLineSize] = "";
    const int ids[3] = {labelId, fieldId, unitId};
    for (int id : ids) {
        char text[kLineSize];
        GetDlgItemTextAnsi(dialog, id, text, sizeof text);
        JoinText(line, "  ");
        JoinText(line, text);
    }
    AppendResultLine(line);
}

// The calculation of the selected radio (the catalogue's circuit form: which
// export, in which argument order, where the result goes and which unit
// string follows it), or null.
static const CircuitForm* FindCircuitForm(int radio) {
    const CoilForm* form = FindCoilForm(2, radio);
    return form ? form->circuit : nullptr;
}

// The export of Kavrel.dll a circuit form names.
static ConturProc* CircuitFunction(const CircuitForm* form) {
    return form->function == 1 ? &Contur1 : &Contur2;
}

void RunCircuitCalculation(HWND dialog) {
    if (!ValidateField(GetDlgItem(dialog, 121), kInputError, 1))
        return;
    if (!ValidateField(GetDlgItem(dialog, 124), kInputError, 1))
        return;

    const CircuitForm* form = FindCircuitForm(Data.Point1);
    // A resource library without the needed export cannot compute this form:
    // say so once instead of writing a block without a result.
    if (form && !*CircuitFunction(form)) {
        MessageBoxAnsi(dialog, kMissingFunction, "Kavrel", MB_OK | MB_ICONERROR);
        return;
    }

    AppendResultHeader();
    AppendInputLine(dialog, 120, 121, 122);
    AppendInputLine(dialog, 123, 124, 125);
    AppendResultLine("  ");

    char line[kLineSize] = "  ";
    char caption[kLineSize];
    GetDlgItemTextAnsi(dialog, 104, caption, sizeof caption);
    JoinText(line, caption);
    JoinText(line, "  ");
    if (!form) {
        // Only an edited settings file could select another form in mode 2,
        // and the loaded selection is checked; nothing is computed for it.
        JoinText(line, kNoResult);
        AppendResultLine(line);
        return;
    }

    char first[kLineSize];
    char second[kLineSize];
    GetDlgItemTextAnsi(dialog, 121, first, sizeof first);
    GetDlgItemTextAnsi(dialog, 124, second, sizeof second);
    ConturProc function = *CircuitFunction(form);
    const char* returned = form->fieldsSwapped ? function(second, first) : function(first, second);

    // Copy the returned text at once; the library keeps its own buffer.
    char value[kLineSize] = "";
    const char* report = nullptr;
    if (!returned) {
        report = kNoResult;
    } else {
        size_t length = strnlen(returned, kLineSize);
        char unit[kLineSize];
        LoadStringAnsi(ResourceLibrary, form->resultUnit, unit, sizeof unit);
        // The value, two spaces and the unit must all fit into the line.
        if (strlen(line) + length + 2 + strlen(unit) >= (size_t)kLineSize) {
            report = kResultTooLong;
        } else {
            memcpy(value, returned, length);
            value[length] = 0;
            ParseReal(value, VariableField(form->result));
            JoinText(line, value);
            JoinText(line, "  ");
            JoinText(line, unit);
        }
    }
    if (report)
        JoinText(line, report);
    AppendResultLine(line);
}
