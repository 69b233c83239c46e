// The engine's shared procedures around the routines (see routines.h).
#include "calc/routines.h"

#include <string.h>

#include "calc/resultline.h"
#include "calc/variables.h"

const char* const kVariableNames[kVariableCount] = {
    "Induct", "Capacity", "Freq", "d", "l", "w", "dw", "h", "b", "dk", "n", "Aux",
};

double* VariableField(int index) {
    switch (index) {
    case kVarInduct:
        return &Variables.Induct;
    case kVarCapacity:
        return &Variables.Capacity;
    case kVarFreq:
        return &Variables.Freq;
    case kVarD:
        return &Variables.d;
    case kVarL:
        return &Variables.l;
    case kVarW:
        return &Variables.w;
    case kVarDw:
        return &Variables.dw;
    case kVarH:
        return &Variables.h;
    case kVarB:
        return &Variables.b;
    case kVarDk:
        return &Variables.dk;
    case kVarN:
        return &Variables.n;
    case kVarAux:
        return &Variables.Aux;
    }
    return 0;
}

int FindVariableIndex(const char* name) {
    for (int i = 0; i < kVariableCount; ++i)
        if (strcmp(kVariableNames[i], name) == 0)
            return i;
    return -1;
}

int PassesFieldCheck(int check) {
    switch (check) {
    case kCheckPitch:
        return Variables.h < Variables.dw ? 0 : 1;
    case kCheckDiameters:
        return Variables.d > Variables.dk ? 1 : 0;
    }
    return 1;
}

void AppendTurnCountLine(int mode, int point1) {
    const CoilForm* form = FindCoilForm(mode, point1);
    if (!form || mode != 0)
        return;
    if (form->turnLine == kTurnLineBlank) {
        BlankStatusBar2();
    } else if (form->turnLine == kTurnLine) {
        if (CalcResultValid)
            AppendTurnsLine(Variables.w);
        else
            BlankStatusBar2();
    }
}
