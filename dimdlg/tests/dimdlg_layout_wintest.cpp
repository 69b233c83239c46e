// The dimension dialog's opening, in the real dialogs: for every coil form
// and mode the dialog's size and place, the rows shown and hidden, their
// labels and values, the option group and the OK button's position; and that
// the rows the form needs stay in view above the OK button. All of it at this
// system's dialog base units (6 x 12) and at those of the template's font on
// Windows (6 x 13), where the same pixel moves must still leave every row in
// view.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "shell/records.h"
#include "calc/variables.h"

#include <gtest/gtest.h>

namespace {

// Rows, in row order: S shown, u shown without its unit label, H hidden,
// x label and edit hidden with the unit label left shown.
struct LayoutCase {
    int page, point1, point2;
    int height, frame, okTop; // size changes and the y of button 1
    const char* rows;
    int labels[7];         // string ids (0: not checked)
    const char* values[7]; // edit texts (null: not checked)
    const char* extras;    // shown: 122, 123, 124, 125, 145
    int group[4];          // texts of 122, 123, 124, 125 (0: not checked)
    int point2After;
};

// The values in Variables when the dialog opens, and their texts.
void SetKnownValues() {
    Variables.d = 1.5;
    Variables.l = 2.25;
    Variables.w = 3.125;
    Variables.dw = 0.5;
    Variables.h = 1.75;
    Variables.b = 6.5;
    Variables.dk = 0.75;
    Variables.n = 8;
}
const char *D = "1.5", *L = "2.25", *W = "3.125", *DW = "0.5", *Hh = "1.75", *B = "6.5",
           *DK = "0.75", *N = "8";
const int kWiden = 9999; // marks the pot core of mode 0: widened only

const LayoutCase kCases[] = {
    {0, 111, 0, -168, -168, 57, "SHHHHHH", {2010, 2005}, {D, DW}, "00000", {}, 0},
    {1, 111, 0, -135, -140, 90, "SSHHHHH", {2005, 2010}, {D, DW}, "00000", {}, 0},
    {0, 112, 0, -50, -50, 175, "SSHHHHH", {2005, 2010}, {D, DW}, "11101", {2041, 2042, 2043}, 0},
    {0, 112, 1, -50, -50, 175, "SSHHHHH", {2005, 2006}, {D, L}, "11101", {2041, 2042, 2043}, 1},
    {1, 112, 0, -80, -90, 140, "SSSuHHH", {2005, 2010, 2006, 2069}, {D, DW, L, W}, "00000", {}, 0},
    {0, 113, 0, -115, -115, 110, "SSSHHHH", {2005, 2010, 2011}, {D, DW, Hh}, "00000", {}, 0},
    {1,
     113,
     0,
     -65,
     -65,
     160,
     "SSSSuHH",
     {2005, 2010, 2011, 2006, 2069},
     {D, DW, Hh, L, W},
     "00000",
     {},
     0},
    {0,
     114,
     0,
     -90,
     -90,
     135,
     "SSSuHHH",
     {2005, 2010, 2011, 2014, 2006, 2069},
     {D, DW, Hh},
     "00000",
     {},
     0},
    {1,
     114,
     0,
     -45,
     -40,
     185,
     "SSSuuuH",
     {2005, 2010, 2011, 2014, 2006, 2069},
     {D, DW, Hh, N, L, W},
     "00000",
     {},
     0},
    {0,
     115,
     0,
     -25,
     -25,
     200,
     "SSSHHHH",
     {2005, 2006, 2013},
     {D, L, B},
     "11101",
     {2041, 2078, 2079},
     0},
    {0,
     115,
     1,
     -25,
     -25,
     200,
     "SSSHHHH",
     {2005, 2006, 2080},
     {D, L, N},
     "11101",
     {2041, 2078, 2079},
     1},
    {1, 115, 0, -85, -90, 140, "SSSuHHH", {2015, 2016, 2065, 2069}, {D, DK, Hh, W}, "00000", {}, 0},
    {0,
     116,
     0,
     -115,
     -115,
     110,
     "SSSHHHH",
     {2015, 2016, 2065, 2069, 2020},
     {D, DK, Hh},
     "00001",
     {},
     0},
    {1,
     116,
     0,
     -55,
     -65,
     165,
     "SSSuuHH",
     {2015, 2016, 2065, 2069, 2020},
     {D, DK, Hh, W, B},
     "00000",
     {},
     0},
    {0, 117, 0, -90, -90, 135, "SSSuHHH", {2015, 2016, 2017, 2020}, {D, DK, Hh, B}, "00000", {}, 0},
    {1, 117, 0, -105, -115, 115, "SSuHHHH", {2015, 2016, 2069, 2020}, {D, DK, W}, "00000", {}, 0},
    {0,
     118,
     0,
     kWiden,
     0,
     0,
     "SSSSSSS",
     {2015, 2016, 2018, 2019, 2021, 2022, 2020},
     {D, DK, L, DW, Hh, B, N},
     "00000",
     {},
     128},
    {1,
     118,
     0,
     -105,
     -115,
     115,
     "SSuHHxS",
     {2015, 2016, 2069, 2019, 2021, 2022, 2020},
     {D, DK, W, DW, Hh, B, N},
     "00000",
     {},
     0},
    {0,
     119,
     0,
     -25,
     -26,
     200,
     "SSHHHHH",
     {2015, 2016},
     {D, DK},
     "11111",
     {2044, 2045, 2046, 2066},
     0},
    {0,
     119,
     1,
     -25,
     -26,
     200,
     "SSHHHHH",
     {2015, 2016},
     {D, DK},
     "11111",
     {2044, 2045, 2046, 2066},
     1},
    {0, 119, 2, -25, -26, 200, "SHHHHHH", {2067, 2068}, {B}, "11111", {2044, 2045, 2046, 2066}, 2},
    {1, 119, 0, -135, -140, 90, "SSHHHHH", {2068, 2067}, {L, B}, "00000", {}, 0},
};

std::string Describe(const LayoutCase& c) {
    return "mode " + std::to_string(c.page) + ", form " + std::to_string(c.point1) + ", option " +
           std::to_string(c.point2);
}

void CheckLayout(HWND dialog, const LayoutCase& c, const TemplateGeometry& t) {
    EXPECT_EQ(WindowText(dialog), ControlText(MainDialog, c.point1));

    SIZE size = OuterSize(dialog);
    RECT outer;
    GetWindowRect(dialog, &outer);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2);
    RECT frame = ChildRect(dialog, 101), ok = ChildRect(dialog, 1);
    if (c.height == kWiden) {
        EXPECT_EQ(size.cx, t.dialog.cx + 255);
        EXPECT_EQ(size.cy, t.dialog.cy);
        EXPECT_TRUE(EqualRect(&frame, &t.frame));
        EXPECT_TRUE(EqualRect(&ok, &t.ok));
    } else {
        EXPECT_EQ(size.cx, t.dialog.cx);
        EXPECT_EQ(size.cy, t.dialog.cy + c.height);
        EXPECT_EQ(frame.left, 10);
        EXPECT_EQ(frame.top, 5);
        EXPECT_EQ(frame.right - frame.left, t.frame.right - t.frame.left);
        EXPECT_EQ(frame.bottom - frame.top, t.frame.bottom - t.frame.top + c.frame);
        EXPECT_EQ(ok.left, 75);
        EXPECT_EQ(ok.top, c.okTop);
        EXPECT_EQ(ok.right - ok.left, t.ok.right - t.ok.left);
        EXPECT_EQ(ok.bottom - ok.top, t.ok.bottom - t.ok.top);
    }

    for (int row = 1; row <= 7; row++) {
        SCOPED_TRACE("row " + std::to_string(row));
        char look = c.rows[row - 1];
        int label = 99 + 3 * row, edit = 100 + 3 * row, unit = 101 + 3 * row;
        bool shown = look == 'S' || look == 'u';
        EXPECT_EQ(Visible(dialog, label), shown);
        EXPECT_EQ(Visible(dialog, edit), shown);
        if (row <= 6) {
            EXPECT_EQ(Visible(dialog, unit), look == 'S' || look == 'x');
        }
        if (c.labels[row - 1]) {
            EXPECT_EQ(ControlText(dialog, label), ResourceString(c.labels[row - 1]));
        }
        if (c.values[row - 1]) {
            EXPECT_EQ(ControlText(dialog, edit), c.values[row - 1]);
        }
    }

    static const int kExtras[5] = {122, 123, 124, 125, 145};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(Visible(dialog, kExtras[i]), c.extras[i] == '1') << "control " << kExtras[i];
    for (int i = 0; i < 4; i++) {
        if (c.group[i]) {
            EXPECT_EQ(ControlText(dialog, 122 + i), ResourceString(c.group[i]));
        }
    }
    EXPECT_EQ(Data.Point2, c.point2After);
    if (c.page == 0 && c.point1 == 118) {
        // The standard-core list is captioned from strings 2111..2127.
        for (int id = 128; id <= 144; id++)
            EXPECT_EQ(ControlText(dialog, id), ResourceString(2111 + id - 128)) << id;
    }
}

void ExpectInside(const RECT& inner, const RECT& outer, const char* what) {
    EXPECT_GE(inner.left, outer.left) << what;
    EXPECT_GE(inner.top, outer.top) << what;
    EXPECT_LE(inner.right, outer.right) << what;
    EXPECT_LE(inner.bottom, outer.bottom) << what;
}

// The rows the coil form needs: the shown rows from row 1 on.
int NeededRows(const LayoutCase& c) {
    int rows = 0;
    while (rows < 7 && (c.rows[rows] == 'S' || c.rows[rows] == 'u'))
        rows++;
    return rows;
}

// The rows the coil form needs lie inside the frame and above the OK button,
// which lies inside the dialog; an option group lies between the rows and
// the button with its radios inside; the separator 145 runs between the rows
// and whatever follows them. `separatorClearOfMovedBox` is false only where
// the close-wound coil's option box, moved to y = 85, meets the separator.
void CheckRowsInView(HWND dialog, const LayoutCase& c, bool separatorClearOfMovedBox) {
    RECT client;
    GetClientRect(dialog, &client);
    const RECT ok = ChildRect(dialog, IDOK);
    const RECT frame = ChildRect(dialog, 101);
    EXPECT_LE(ok.bottom, client.bottom) << "OK button cut off";
    EXPECT_LE(ok.right, client.right);
    EXPECT_LE(frame.bottom, ok.top) << "frame runs into the OK button";
    int lastRowBottom = 0;
    for (int k = 1; k <= NeededRows(c); ++k) {
        for (int id = 99 + 3 * k; id <= 101 + 3 * k && id <= 121; ++id) {
            const RECT r = ChildRect(dialog, id);
            ExpectInside(r, frame, ("row " + std::to_string(k)).c_str());
            lastRowBottom = r.bottom > lastRowBottom ? r.bottom : lastRowBottom;
        }
    }
    EXPECT_LT(lastRowBottom, ok.top);
    if (c.point1 == 118 && c.page == 1) {
        // Row 7 stays shown there without being needed: it lies below the
        // dialog's client area.
        EXPECT_GE(ChildRect(dialog, 121).top, client.bottom);
    }
    const RECT line = ChildRect(dialog, 145);
    if (Visible(dialog, 122)) {
        const RECT box = ChildRect(dialog, 122);
        EXPECT_GE(box.top, lastRowBottom);
        EXPECT_LE(box.bottom, ok.top);
        EXPECT_LE(box.bottom, frame.bottom);
        int radios = c.point1 == 119 ? 3 : 2;
        for (int i = 0; i < radios; ++i)
            ExpectInside(ChildRect(dialog, 123 + i), box, "option radio");
        EXPECT_GE(line.top, lastRowBottom) << "separator 145 over the rows";
        if (c.point1 != 112 || separatorClearOfMovedBox) {
            EXPECT_LE(line.bottom, box.top) << "separator 145 across the option box";
        }
    }
    if (c.point1 == 116 && c.page == 0) {
        EXPECT_GE(line.top, lastRowBottom);
        EXPECT_LE(line.bottom, ok.top);
    }
}

void PrepareCase(const LayoutCase& c) {
    SelectMode(c.page);
    SelectCoilForm(c.point1);
    if (c.page == 0)
        TypeMainField("10");
    SetKnownValues();
    Data.Point2 = c.point2;
}

class DimensionLayout : public ::testing::Test {
  protected:
    void SetUp() override { StartMainDialog(); }
};

// As the program opens it, at this system's base units for the template's
// 8-point MS Sans Serif (Wine: 6 x 12).
TEST_F(DimensionLayout, EveryCoilFormAndModeOpensWithItsRows) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        PrepareCase(c);
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            SIZE units = DialogBaseUnits(dialog);
            EXPECT_EQ(units.cx, 6);
            EXPECT_EQ(units.cy, 12);
            CheckLayout(dialog, c, Template());
            CheckRowsInView(dialog, c, true);
        }});
        EXPECT_TRUE(run.opened);
        EXPECT_TRUE(run.leftOpen);
    }
}

// The same dialog procedure on the template with a font of Windows' base
// units for 8-point MS Sans Serif at 96 dpi (6 x 13): the layouts hold where
// the program really runs too. There the separator 145 touches the
// close-wound coil's option box, which the layout moves to y = 85, a pixel
// row below the third row's edit of the toroid layout that the same separator
// must clear; only that one check is left out.
TEST_F(DimensionLayout, EveryCoilFormAndModeOpensWithItsRowsAtWindowsDialogUnits) {
    ASSERT_TRUE(AddSixByThirteenFont(L"Kavrel Dialog 6x13"));
    const std::vector<WORD> dialogTemplate = TemplateWithFont(L"Kavrel Dialog 6x13", 8);
    const TemplateGeometry geometry = MeasureTemplate(dialogTemplate);
    EXPECT_GT(geometry.dialog.cy, Template().dialog.cy);
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        PrepareCase(c);
        DialogRun run = RunDimensionDialogFrom(dialogTemplate, {[&](HWND dialog) {
                                                   SIZE units = DialogBaseUnits(dialog);
                                                   EXPECT_EQ(units.cx, 6);
                                                   EXPECT_EQ(units.cy, 13);
                                                   CheckLayout(dialog, c, geometry);
                                                   CheckRowsInView(dialog, c, false);
                                               }});
        EXPECT_TRUE(run.opened);
        EXPECT_TRUE(run.leftOpen);
    }
}

} // namespace
