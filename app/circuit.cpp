// The circuit calculation of mode 2. The main dialog itself is the input
// form: fields 121 and 124 hold two of inductance, capacitance and frequency,
// the selected radio (111, 115, 119) says which is sought, and the resource
// library's Contur1 or Contur2 computes it from the two field texts. The
// result goes into its variable only; the fields keep the inputs.
#include "app/circuit.h"

#include "base/boundedtext.h"
#include "calc/catalogue.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "dimdlg/fields.h"
#include "numtext/numtext.h"
#include "shell/records.h"
#include "shell/resultslog.h"
#include "winbase/uitext.h"
#include "shell/resourcetext.h"

#include <string.h>

// The library's own error texts are Russian whatever the interface's
// language (its exports keep their behaviour); the log shows them in the
// interface's language.
static void TranslateLibraryText(char (&value)[kLineSize]) {
    static const int kLibraryTexts[] = {kStrCircuitBadInput, kStrCircuitOutOfRangeError};
    for (int id : kLibraryTexts) {
        if (strcmp(value, BuiltinStringIn(kLanguageRussian, id)) == 0) {
            LoadProgramText(id, value, kLineSize);
            return;
        }
    }
}

// Two spaces and the texts of three controls, each after two spaces: the
// label, the field and the unit of one input row.
static void AppendInputLine(HWND dialog, int labelId, int fieldId, int unitId) {
    char line[kLineSize] = "";
    const int ids[3] = {labelId, fieldId, unitId};
    for (int id : ids) {
        char text[kLineSize];
        GetDlgItemTextAnsi(dialog, id, text, sizeof text);
        AppendText(line, "  ");
        AppendText(line, text);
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

// What a returned text is: a number that reads back as itself, a number too
// large for the number text, or another text (an error the library reports).
enum ResultKind { kResultNumber, kResultTooLarge, kResultOther };

// Sorts `text`; for a number, its value is put into *value.
static ResultKind KindOfResult(const char* text, double* value) {
    const char* c = text;
    if (*c == '-' || *c == '+')
        ++c;
    bool digits = false, point = false;
    for (; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            digits = true;
        else if (*c == '.' && !point)
            point = true;
        else
            return kResultOther;
    }
    if (!digits)
        return kResultOther;
    ParseReal(text, value);
    return RealHasText(*value) ? kResultNumber : kResultTooLarge;
}

void RunCircuitCalculation(HWND dialog) {
    char refusal[kLineSize];
    LoadProgramText(kStrBadInput, refusal, sizeof refusal);
    if (!ValidateField(GetDlgItem(dialog, 121), refusal, 1))
        return;
    if (!ValidateField(GetDlgItem(dialog, 124), refusal, 1))
        return;
    if (!CheckFieldRange(GetDlgItem(dialog, 121), GetDlgItem(dialog, 121)) ||
        !CheckFieldRange(GetDlgItem(dialog, 124), GetDlgItem(dialog, 124)))
        return;

    const CircuitForm* form = FindCircuitForm(Data.Point1);
    // A resource library without the needed export cannot compute this form:
    // say so once instead of writing a block without a result.
    if (form && !*CircuitFunction(form)) {
        char text[kLineSize];
        LoadProgramText(kStrNoCircuitFunction, text, sizeof text);
        MessageBoxAnsi(dialog, text, kMessageCaption, MB_OK | MB_ICONERROR);
        return;
    }

    AppendResultHeader();
    AppendInputLine(dialog, 120, 121, 122);
    AppendInputLine(dialog, 123, 124, 125);
    AppendResultLine("  ");

    // The result's label: the sought quantity (the button says what it
    // calculates, the log line names the quantity).
    char line[kLineSize] = "  ";
    char caption[kLineSize];
    LoadProgramText(form ? form->resultLabel : kStrCircuitFrequencyButton, caption, sizeof caption);
    AppendText(line, caption);
    AppendText(line, "  ");
    if (!form) {
        // Only an edited settings file could select another form in mode 2,
        // and the loaded selection is checked; nothing is computed for it.
        char text[kLineSize];
        LoadProgramText(kStrNoResult, text, sizeof text);
        AppendText(line, text);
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
    int report = 0; // the string that stands for the result, if any
    if (!returned) {
        report = kStrNoResult;
    } else {
        size_t length = strnlen(returned, kLineSize);
        char unit[kLineSize];
        LoadProgramText(form->resultUnit, unit, sizeof unit);
        // The value, two spaces and the unit must all fit into the line.
        if (strlen(line) + length + 2 + strlen(unit) >= (size_t)kLineSize) {
            report = kStrResultTooLong;
        } else {
            memcpy(value, returned, length);
            value[length] = 0;
            // A number is stored and gets its unit. Another text (an error
            // the library reports) is logged as it stands, without a unit; a
            // number too large to read back is logged as out of range. Both
            // store 0 (what ParseReal gives for an error text).
            double parsed = 0;
            ResultKind kind = KindOfResult(value, &parsed);
            *VariableField(form->result) = kind == kResultNumber ? parsed : 0;
            if (kind == kResultTooLarge) {
                report = kStrCircuitOutOfRange;
            } else {
                if (kind == kResultOther)
                    TranslateLibraryText(value);
                AppendText(line, value);
                if (kind == kResultNumber) {
                    AppendText(line, "  ");
                    AppendText(line, unit);
                }
            }
        }
    }
    if (report) {
        char text[kLineSize];
        LoadProgramText(report, text, sizeof text);
        AppendText(line, text);
    }
    AppendResultLine(line);
}
