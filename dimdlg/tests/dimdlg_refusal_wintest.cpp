// What the dimension dialog refuses, in the real dialogs: an empty or zero
// row within the checked range gets the dialog's own error box, the pitch
// and diameter checks their plain boxes; each leaves the dialog open with the
// focus and selection in the row to change, and nothing in the results log.
// Rows beyond the range, and the pot core's row 2, may be zero.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "shell/records.h"
#include "calc/variables.h"

#include <gtest/gtest.h>

namespace {

using V = VariablesRecord;

const char kCheckMessage[] = "Данные введены неверно!";
const char kPitchMessage[] = "Шаг между витками должен быть больше диаметра провода!";

class DimensionCalculation : public ::testing::Test {
  protected:
    void SetUp() override { StartMainDialog(); }
    void Choose(int page, int point1, int point2, const char* induct) {
        ChooseSelection(page, point1, point2, induct);
    }
};

// Rows that must hold a non-zero entry: the dialog's own box (owner, error
// icon), the focus and selection in the row, nothing logged, still open.
TEST_F(DimensionCalculation, EmptyOrZeroRowsWithinTheBoundAreRefused) {
    struct Case {
        int page, point1, point2;
        const char* rows[7];
        int focusEdit;
    };
    const Case cases[] = {
        {0, 111, 0, {"0"}, 103},
        {0, 111, 0, {""}, 103},
        {1, 112, 0, {"10", "", "20", "30"}, 106},
        {0, 113, 0, {"10", "0.5", "0.0"}, 109},
        {0, 114, 0, {"10", "0.5", "1", "0"}, 112}, // the number of sides
        {1, 114, 0, {"10", "0.5", "1", "6", "20", "."}, 118},
        {0, 115, 1, {"10", "20", "000"}, 109},
        {0, 117, 0, {"20", "10", "5", "0"}, 112},
        {1, 117, 0, {"20", "10", "0"}, 109},
        {0, 118, 128, {"30", "25", "13.5", "5.4", "19", "13", "0"}, 121},
        {0, 119, 0, {"10", ""}, 106},
        {0, 119, 2, {"0"}, 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.page) + ", form " + std::to_string(c.point1) +
                     ", option " + std::to_string(c.point2) + ", edit " +
                     std::to_string(c.focusEdit));
        Choose(c.page, c.point1, c.point2, "10");
        BoxSeen box;
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            TypeRows(dialog, c.rows);
            Variables.d = Variables.b = 77; // nothing is read before the rows pass
            box = ExpectMessageBox([&] { Click(dialog, 1); });
            EXPECT_EQ(Variables.d, 77);
            EXPECT_EQ(Variables.b, 77);
            EXPECT_EQ(box.owner, dialog);
            EXPECT_TRUE(IsWindowVisible(dialog));
            EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, c.focusEdit)));
        }});
        EXPECT_TRUE(box.shown);
        EXPECT_EQ(box.text, kCheckMessage);
        EXPECT_EQ(box.caption, "Kavrel");
        EXPECT_TRUE(box.icon);
        EXPECT_TRUE(run.leftOpen);
        EXPECT_EQ(LogText(), "");
    }
}

// A typed value too large for the number text (2^56 and more) would be echoed
// as digits that read back as another value: refused like an empty row, with
// a message that names the limit, in any row the user can type into.
TEST_F(DimensionCalculation, RowsBeyondTheNumberRangeAreRefused) {
    struct Case {
        int page, point1, point2;
        const char* rows[7];
        int focusEdit;
    };
    const Case cases[] = {
        {0, 111, 0, {"100000000000000000000"}, 103},
        {0, 112, 0, {"10", "72057594037927936"}, 106},
        {1, 112, 0, {"10", "0.5", "20", "0", "72057594037927936"}, 0}, // row 5 is hidden
        {1, 112, 0, {"10", "0.5", "20", "720575940379279360"}, 112},   // beyond the bound too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.page) + ", form " + std::to_string(c.point1) +
                     ", edit " + std::to_string(c.focusEdit));
        Choose(c.page, c.point1, c.point2, "10");
        BoxSeen box;
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            TypeRows(dialog, c.rows);
            Variables.d = 77;
            box = ExpectMessageBox([&] { Click(dialog, 1); });
            if (c.focusEdit) {
                EXPECT_EQ(Variables.d, 77); // nothing is read before the rows pass
                EXPECT_EQ(box.owner, dialog);
                EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, c.focusEdit)));
            }
        }});
        EXPECT_EQ(box.shown, c.focusEdit != 0);
        if (!c.focusEdit) {
            EXPECT_FALSE(run.leftOpen);
            EXPECT_NE(LogText(), "");
            continue;
        }
        EXPECT_EQ(box.text,
                  "Данные введены неверно! Число должно быть меньше 72057594037927936 (2^56).");
        EXPECT_EQ(box.caption, "Kavrel");
        EXPECT_TRUE(box.icon);
        EXPECT_TRUE(run.leftOpen);
        EXPECT_EQ(LogText(), "");
    }
}

TEST_F(DimensionCalculation, RowsBeyondTheBoundAndThePotCoresRowTwoMayBeZero) {
    struct Case {
        int page, point1, point2;
        const char* rows[7];
    };
    const Case cases[] = {
        {1, 112, 0, {"10", "0.5", "0", "0"}}, // length and turns are not checked
        {0, 118, 128, {"30", "0", "13.5", "5.4", "19", "13", "2000"}},
        {1, 116, 0, {"20", "10", "5", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.page) + ", form " + std::to_string(c.point1));
        Choose(c.page, c.point1, c.point2, "100");
        bool box = true;
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            TypeRows(dialog, c.rows);
            box = AnyMessageBox([&] { Click(dialog, 1); });
        }});
        EXPECT_FALSE(box);
        EXPECT_FALSE(run.leftOpen);
        EXPECT_NE(LogText(), "");
    }
    EXPECT_EQ(Variables.w, 0.0); // the last case: the zero turns were read
}

// The two checks that compare fields: a plain box without owner or icon, the
// focus in the row to change, the fields read so far kept, nothing logged.
TEST_F(DimensionCalculation, PitchAndDiameterChecks) {
    struct Case {
        int page, point1, point2;
        const char* rows[7];
        const char* message; // null: the check passes
        int focusEdit;
        std::vector<std::pair<double V::*, double>> kept;
    };
    const Case cases[] = {
        {0,
         113,
         0,
         {"10", "0.5", "0.4"},
         kPitchMessage,
         109,
         {{&V::d, 10}, {&V::dw, 0.5}, {&V::h, 0.4}}},
        {0, 113, 0, {"10", "0.5", "0.5"}, nullptr, 0, {}},
        {1,
         114,
         0,
         {"10", "0.5", "0.25", "6", "20", "30"},
         kPitchMessage,
         109,
         {{&V::dw, 0.5}, {&V::h, 0.25}}},
        {0,
         116,
         0,
         {"10", "10", "5"},
         kCheckMessage,
         106,
         {{&V::d, 10}, {&V::dk, 10}, {&V::h, 5}, {&V::b, 1}}},
        {0, 117, 0, {"5", "10", "5", "2000"}, kCheckMessage, 106, {{&V::dk, 10}, {&V::b, 2000}}},
        {0, 119, 0, {"10", "10"}, kCheckMessage, 106, {{&V::d, 10}, {&V::dk, 10}}},
        {0, 119, 1, {"10", "12"}, kCheckMessage, 106, {{&V::dk, 12}}},
        {0, 119, 0, {"10", "9.99"}, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.page) + ", form " + std::to_string(c.point1) +
                     ", row 3 " + (c.rows[2] ? c.rows[2] : "-"));
        Choose(c.page, c.point1, c.point2, "10");
        BoxSeen box;
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            TypeRows(dialog, c.rows);
            // Row 2 of the spiral is proposed on focus; type it after that.
            box = ExpectMessageBox([&] { Click(dialog, 1); });
            if (c.message) {
                EXPECT_TRUE(IsWindowVisible(dialog));
                EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, c.focusEdit)));
            }
        }});
        if (!c.message) {
            EXPECT_FALSE(box.shown);
            EXPECT_FALSE(run.leftOpen);
            EXPECT_NE(LogText(), "");
            continue;
        }
        EXPECT_TRUE(box.shown);
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.caption, "Kavrel");
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_FALSE(box.icon);
        EXPECT_TRUE(run.leftOpen);
        EXPECT_EQ(LogText(), "");
        for (const auto& k : c.kept)
            EXPECT_EQ(Variables.*k.first, k.second);
    }
}

} // namespace
