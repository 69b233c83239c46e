// The catalogue holds together: every calculation belongs to a coil form
// and every option of a form has its calculation; every road opens one block,
// writes one header and ends in the call, reads every input it has and
// compares exactly where the entry has a check; every string it names exists;
// the core list is whole; the precise model column is filled. A new entry
// that breaks one of these fails here, before a dialog shows it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calc/catalogue.h"
#include "kavreldll/texts.h"

namespace {

std::string Name(const CalcEntry& e) {
    return "mode " + std::to_string(e.mode) + " form " + std::to_string(e.point1) + " option " +
           std::to_string(e.point2);
}

TEST(Catalogue, EveryCalculationBelongsToAFormAndEveryOptionHasOne) {
    for (int i = 0; i < kCalcTableSize; ++i) {
        const CalcEntry& e = kCalcTable[i];
        SCOPED_TRACE(Name(e));
        const CoilForm* form = FindCoilForm(e.mode, e.point1);
        ASSERT_NE(form, nullptr);
        if (e.point2 == kAnyOption) {
            EXPECT_EQ(form->optionCount, 0);
            EXPECT_EQ(form->coreCount, 0);
        } else if (e.point2 == kAnyCore) {
            EXPECT_GT(form->coreCount, 0);
        } else {
            EXPECT_GE(e.point2, 0);
            EXPECT_LT(e.point2, form->optionCount);
            EXPECT_GT(e.optionRowCount, 0) << "an option without its view";
        }
        EXPECT_EQ(FindCalcEntry(e.mode, e.point1, e.point2 < 0 ? DefaultOption(form) : e.point2),
                  &e);
    }
    for (int i = 0; i < kCoilFormCount; ++i) {
        const CoilForm& f = kCoilForms[i];
        SCOPED_TRACE("mode " + std::to_string(f.mode) + " form " + std::to_string(f.radio));
        EXPECT_EQ(FindCoilForm(f.mode, f.radio), &f) << "a form listed twice";
        if (f.mode == 2) {
            EXPECT_NE(f.circuit, nullptr);
            EXPECT_EQ(FindCalcEntry(2, f.radio, 0), nullptr);
            continue;
        }
        EXPECT_NE(f.picture, nullptr);
        // The group has radios 123..125 and the caption of a fourth option.
        EXPECT_LE(f.optionCount, 4);
        for (int option = 0; option < 4; ++option)
            EXPECT_EQ(option < f.optionCount, f.groupTexts[option + 1] != 0) << option;
        for (int option = 0; option < f.optionCount; ++option)
            EXPECT_NE(FindCalcEntry(f.mode, f.radio, option), nullptr) << option;
        EXPECT_NE(FindCalcEntry(f.mode, f.radio, DefaultOption(&f)), nullptr);
        EXPECT_EQ(f.optionCount > 0, f.groupTexts[0] != 0);
    }
    for (int mode = 0; mode <= 1; ++mode)
        for (int radio = 111; radio <= 119; ++radio)
            EXPECT_NE(FindCoilForm(mode, radio), nullptr) << mode << " " << radio;
}

TEST(Catalogue, EveryRoadReadsItsInputsAndEndsInTheCall) {
    for (int i = 0; i < kCalcTableSize; ++i) {
        const CalcEntry& e = kCalcTable[i];
        SCOPED_TRACE(Name(e));
        int headers = 0, blocks = 0, calls = 0, checks = 0, fixedB = 0;
        std::set<int> read;
        const RoadStep* step = e.road;
        ASSERT_NE(step, nullptr);
        for (; step->op != kRoadEnd; ++step) {
            EXPECT_EQ(calls, 0) << "a step after the call";
            switch (step->op) {
            case kRoadRead: {
                EXPECT_GE(step->arg, 1);
                EXPECT_LE(step->arg, 7);
                const CalcInput* in = FindCalcInput(&e, step->arg);
                EXPECT_TRUE(in || step->field != kNoField)
                    << "row " << step->arg << " read nowhere";
                if (in)
                    read.insert(in->row);
                break;
            }
            case kRoadHeader:
                ++headers;
                break;
            case kRoadBlock:
                ++blocks;
                // The block ends with a row's edit or unit label, never a label.
                EXPECT_NE((step->arg - 102) % 3, 0) << step->arg;
                EXPECT_GE(step->arg, 103);
                EXPECT_LE(step->arg, 121);
                break;
            case kRoadCheck:
                ++checks;
                break;
            case kRoadFixedB:
                ++fixedB;
                break;
            case kRoadCall:
                ++calls;
                break;
            default:
                ADD_FAILURE() << "unknown step " << step->op;
            }
        }
        EXPECT_EQ(headers, 1);
        EXPECT_EQ(blocks, 1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(checks, e.check != kCheckNone ? 1 : 0);
        EXPECT_EQ(fixedB, e.fixedB);
        EXPECT_EQ(e.road[0].op == kRoadRead || e.road[1].op == kRoadRead, true)
            << "row 1 is read first (after an early header)";
        for (int j = 0; j < e.inputCount; ++j) {
            const CalcInput& in = e.inputs[j];
            if (in.row >= 1) {
                EXPECT_TRUE(read.count(in.row)) << "row " << in.row << " never read";
            } else {
                EXPECT_EQ(in.field, kVarInduct) << "the main dialog's field holds the wanted value";
            }
            EXPECT_NE(BuiltinString(in.labelId), nullptr) << in.labelId;
            if (in.unitId) {
                EXPECT_NE(BuiltinString(in.unitId), nullptr) << in.unitId;
            }
        }
        EXPECT_EQ(e.routine == nullptr, false);
        EXPECT_EQ(e.stepwise == nullptr, false);
    }
}

// The precise column: a model for every calculation but the single turn and
// the pot core, whose classic figures stand alone; one model for the entries
// of one routine; the multilayer model only where the winding is designed
// (mode 0); the caption of each model's block in the strings.
TEST(Catalogue, EveryCalculationNamesItsPreciseModel) {
    std::set<int> used;
    for (int i = 0; i < kCalcTableSize; ++i) {
        const CalcEntry& e = kCalcTable[i];
        SCOPED_TRACE(Name(e));
        EXPECT_GE(e.precise, kPreciseNone);
        EXPECT_LE(e.precise, kPreciseStrip);
        // The ferrite ring by A_L and from a measured coil have no winding
        // dimensions of their own to model.
        const bool ringByData =
            ((e.mode == 0 && e.point1 == 117) || (e.mode == 1 && e.point1 == 116)) && e.point2 >= 2;
        const bool classicAlone = e.point1 == 111 || e.point2 == kAnyCore || ringByData;
        EXPECT_EQ(e.precise == kPreciseNone, classicAlone);
        if (e.precise == kPreciseMultilayer) {
            EXPECT_EQ(e.mode, 0);
        }
        for (int j = 0; j < i; ++j)
            if (kCalcTable[j].routine == e.routine) {
                EXPECT_EQ(kCalcTable[j].precise, e.precise) << "one routine, two models";
            }
        if (e.precise != kPreciseNone) {
            used.insert(e.precise);
            EXPECT_NE(BuiltinString(kStrPreciseSingleLayer + e.precise - kPreciseSingleLayer),
                      nullptr);
        }
    }
    EXPECT_EQ(used.size(), (size_t)(kPreciseStrip - kPreciseNone)) << "a model no entry names";
}

TEST(Catalogue, OptionViewsAndCoreListNameRowsAndStringsThatExist) {
    for (int i = 0; i < kCalcTableSize; ++i) {
        const CalcEntry& e = kCalcTable[i];
        SCOPED_TRACE(Name(e));
        for (int j = 0; j < e.optionRowCount; ++j) {
            const OptionRow& r = e.optionRows[j];
            EXPECT_GE(r.row, 1);
            EXPECT_LE(r.row, 7);
            if (r.labelId) {
                EXPECT_NE(BuiltinString(r.labelId), nullptr);
            }
            if (r.unitId) {
                EXPECT_NE(BuiltinString(r.unitId), nullptr);
            }
        }
        // The tail of the parameter block is echoed into 32 bytes.
        if (e.echoTail > 0) {
            ASSERT_NE(BuiltinString(e.echoTail), nullptr);
            EXPECT_EQ(StringBufferSize(e.echoTail), (int)kEchoBufferSize);
        }
    }
    const CoilForm* potCore = FindCoilForm(0, 118);
    ASSERT_NE(potCore, nullptr);
    std::set<int> names;
    for (int i = 0; i < potCore->coreCount; ++i) {
        const CoreOption& c = potCore->cores[i];
        EXPECT_EQ(c.radio, 128 + i) << "the list's radios follow each other";
        EXPECT_NE(BuiltinString(c.nameId), nullptr) << c.radio;
        EXPECT_TRUE(names.insert(c.nameId).second) << c.radio;
        EXPECT_EQ(c.valuesId == 0, i == 0) << "only own dimensions come without values";
        if (c.valuesId) {
            EXPECT_GE(c.valuesId, (int)kFirstPotCoreId);
            EXPECT_LE(c.valuesId, (int)kLastPotCoreId);
        }
        EXPECT_TRUE(OptionBelongsToForm(potCore, c.radio));
    }
    EXPECT_FALSE(OptionBelongsToForm(potCore, 127));
    EXPECT_FALSE(OptionBelongsToForm(potCore, 128 + potCore->coreCount));
    EXPECT_FALSE(OptionBelongsToForm(FindCoilForm(1, 118), 131));
}

} // namespace
