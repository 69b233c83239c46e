// The dispatch table: every mode, coil form and option maps to the routine of
// the coil form that the pair means, foreign options find nothing, the two
// field checks and the turn count line behave as the dimension dialog needs.
#include <gtest/gtest.h>

#include <string.h>

#include "calc/multilayer.h"
#include "calc/native_io/native_io.h"
#include "calc/potcore.h"
#include "calc/resultline.h"
#include "calc/ringcalc.h"
#include "calc/routines.h"
#include "calc/singlelayer.h"
#include "calc/singleturn.h"
#include "calc/thinfilm.h"
#include "calc/toroid.h"
#include "calc/variables.h"
#include "kavreldll/texts.h"

// The routine a selection must run, written out independently of the table.
static CalcRoutine Expected(int mode, int form, int option) {
    if (mode == 0) {
        switch (form) {
        case 111:
            return CalcTurnDiameter;
        case 112:
            return option == 0 ? CalcCloseWoundTurns : option == 1 ? CalcCloseWoundWire : 0;
        case 113:
        case 114:
            return CalcPitchedTurns;
        case 115:
            return option == 0 ? CalcMultilayerTurns : option == 1 ? CalcMultilayerThickness : 0;
        case 116:
            return CalcToroidTurns;
        case 117:
            return option == 0   ? CalcToroidTurns
                   : option == 1 ? CalcStandardRingTurns
                   : option == 2 ? CalcAlTurns
                   : option == 3 ? CalcMeasuredRing
                                 : 0;
        case 118:
            return option >= 128 && option <= 144 ? CalcPotCoreTurns : 0;
        case 119:
            return option == 0   ? CalcSpiral0Turns
                   : option == 1 ? CalcSpiral1Turns
                   : option == 2 ? CalcStripLength
                                 : 0;
        }
    } else if (mode == 1) {
        switch (form) {
        case 111:
            return CalcTurnInductance;
        case 112:
        case 113:
        case 114:
            return CalcSingleLayerInductance;
        case 115:
            return CalcToroidInductance;
        case 116:
            return option == 0   ? CalcToroidInductance
                   : option == 1 ? CalcStandardRingInductance
                   : option == 2 ? CalcAlInductance
                                 : 0;
        case 117:
            return CalcSpiral0Inductance;
        case 118:
            return CalcSpiral1Inductance;
        case 119:
            return CalcStripInductance;
        }
    }
    return 0;
}

TEST(Routines, EverySelectionMapsToItsRoutine) {
    const int options[] = {-1, 0, 1, 2, 3, 127, 128, 129, 136, 137, 144, 145, 1000};
    int found = 0;
    for (int mode = -1; mode <= 2; ++mode)
        for (int form = 110; form <= 120; ++form)
            for (int option : options) {
                SCOPED_TRACE(::testing::Message() << mode << " " << form << " " << option);
                const CalcRoutine want = Expected(mode, form, option);
                EXPECT_EQ(FindCalcRoutine(mode, form, option), want);
                const CalcEntry* e = FindCalcEntry(mode, form, option);
                ASSERT_EQ(e != 0, want != 0);
                if (e) {
                    ++found;
                    EXPECT_EQ(e->mode, mode);
                    EXPECT_EQ(e->point1, form);
                    EXPECT_NE(e->stepwise, nullptr);
                }
            }
    EXPECT_GT(found, 100);
}

TEST(Routines, SearchesHaveTheirLiteralReference) {
    struct {
        int mode, form, option;
        CalcRoutine stepwise;
    } const searches[] = {
        {0, 111, 0, CalcTurnDiameterStepwise},   {0, 112, 0, CalcCloseWoundTurnsStepwise},
        {0, 112, 1, CalcCloseWoundWireStepwise}, {0, 113, 0, CalcPitchedTurnsStepwise},
        {0, 114, 0, CalcPitchedTurnsStepwise},   {0, 115, 1, CalcMultilayerThicknessStepwise},
        {0, 119, 2, CalcStripLengthStepwise},
    };
    for (const auto& s : searches)
        EXPECT_EQ(FindCalcEntry(s.mode, s.form, s.option)->stepwise, s.stepwise) << s.form;
    EXPECT_EQ(FindCalcEntry(1, 112, 0)->stepwise, CalcSingleLayerInductance);
}

TEST(Routines, FieldChecksBySelection) {
    struct {
        int mode, form, option, check;
    } const cases[] = {
        {0, 113, 0, kCheckPitch},     {1, 113, 0, kCheckPitch},     {0, 114, 0, kCheckPitch},
        {1, 114, 0, kCheckPitch},     {0, 116, 0, kCheckDiameters}, {0, 117, 0, kCheckDiameters},
        {0, 119, 0, kCheckDiameters}, {0, 119, 1, kCheckDiameters}, {0, 119, 2, kCheckNone},
        {1, 115, 0, kCheckNone},      {1, 116, 0, kCheckNone},      {1, 117, 0, kCheckNone},
        {0, 112, 0, kCheckNone},      {0, 118, 131, kCheckNone},    {0, 119, 5, kCheckNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcFieldCheck(c.mode, c.form, c.option), c.check) << c.mode << " " << c.form;
}

TEST(Routines, PitchAndDiameterComparisons) {
    Variables.dw = 0.5;
    Variables.h = 0.5;
    EXPECT_EQ(PassesFieldCheck(kCheckPitch), 1); // equal pitch passes
    Variables.h = 0.4;
    EXPECT_EQ(PassesFieldCheck(kCheckPitch), 0);
    Variables.d = 10;
    Variables.dk = 10;
    EXPECT_EQ(PassesFieldCheck(kCheckDiameters), 0); // equal diameters fail
    Variables.d = 10.01;
    EXPECT_EQ(PassesFieldCheck(kCheckDiameters), 1);
    Variables.d = 9;
    EXPECT_EQ(PassesFieldCheck(kCheckDiameters), 0);
    EXPECT_EQ(PassesFieldCheck(kCheckNone), 1);
}

TEST(Routines, TurnCountLine) {
    struct {
        int mode, form;
        const char* line;
        const char* status1;
    } const cases[] = {
        {0, 112, "Число витков: 12.3", "12.3"},
        {0, 118, "Число витков: 12.3", "12.3"},
        {0, 111, 0, "  "},
        {0, 119, 0, "untouched"},
        {1, 112, 0, "untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        NativeIoReset();
        strcpy(NativeIo.status[1], "untouched");
        Variables.w = 12.34999;
        CalcResultValid = 1;
        AppendTurnCountLine(c.mode, c.form);
        ASSERT_EQ(NativeIo.logCount, c.line ? 1 : 0);
        if (c.line) {
            EXPECT_STREQ(NativeIo.log[0], c.line);
        }
        EXPECT_STREQ(NativeIo.status[1], c.status1);
    }
    // A routine that found nothing leaves no turn count and a blank bar.
    NativeIoReset();
    CalcResultValid = 0;
    AppendTurnCountLine(0, 112);
    EXPECT_EQ(NativeIo.logCount, 0);
    EXPECT_STREQ(NativeIo.status[1], "  ");
    CalcResultValid = 1;
}

TEST(Routines, InputsOfTheDialogRows) {
    for (int i = 0; i < kCalcTableSize; ++i) {
        const CalcEntry* e = &kCalcTable[i];
        SCOPED_TRACE(e->name);
        // Mode 0 always reads the wanted inductance of the main dialog, and
        // needs it but for the measured ring (where it is the optional
        // inductance whose turns are sought).
        EXPECT_EQ(e->mode == 0, e->inputs[0].row == 0 && e->inputs[0].field == kVarInduct);
        EXPECT_EQ(e->mode == 0 && e->routine != CalcMeasuredRing,
                  e->inputs[0].row == 0 && e->inputs[0].checked);
        int lastRow = -1;
        for (int j = 0; j < e->inputCount; ++j) {
            EXPECT_GT(e->inputs[j].row, lastRow); // rows in order, each once
            lastRow = e->inputs[j].row;
            EXPECT_TRUE((e->inputs[j].labelId >= 2000 && e->inputs[j].labelId <= 2081) ||
                        (e->inputs[j].labelId >= kStrRingOptionGroup &&
                         e->inputs[j].labelId <= kLastStringId));
        }
    }
    // The pot core's row 2 may be zero; the turn's wire in mode 1 lies beyond the bound.
    EXPECT_EQ(FindCalcEntry(0, 118, 128)->inputs[2].checked, 0);
    EXPECT_EQ(FindCalcEntry(1, 111, 0)->inputs[1].checked, 0);
    EXPECT_EQ(FindCalcEntry(0, 116, 0)->fixedB, 1);
    EXPECT_EQ(FindCalcEntry(1, 115, 0)->fixedB, 1);
    EXPECT_EQ(FindCalcEntry(1, 116, 0)->fixedB, 0);
}

TEST(Routines, VariableNames) {
    for (int i = 0; i < kVariableCount; ++i) {
        EXPECT_EQ(FindVariableIndex(kVariableNames[i]), i);
        EXPECT_NE(VariableField(i), nullptr);
    }
    EXPECT_EQ(VariableField(kVarDk), &Variables.dk);
    EXPECT_EQ(FindVariableIndex("D"), -1);
    EXPECT_EQ(FindVariableIndex("induct"), -1);
}
