// The road of a calculation through the real dialogs: the user types the
// dimensions into the dimension dialog opened from button 104 and presses
// OK; the results log then holds the whole block (header, parameter block,
// result lines, turn count line), the status bar the turn count, Variables
// the typed rows and the results, and the focus is back in field 121.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "shell/records.h"
#include "calc/variables.h"
#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using V = VariablesRecord;

// A number as the results show it: 8 places, then rounded to `places`.
std::string Shown(double value, int places) {
    char full[128], rounded[128];
    FormatReal(&value, full, 8, 0);
    RoundToPlaces(full, rounded, places, 0);
    return rounded;
}

double Parsed(const char* text) {
    double value = 0;
    ParseReal(text, &value);
    return value;
}

// One line of the parameter block: label string, typed text, unit label
// (unit 0: the row's line ends after its value).
struct BlockRow {
    int label;
    const char* value;
    int unit;
};
const BlockRow kTwoSpaces = {-1, nullptr, 0}; // the line of two spaces after a unit
const BlockRow kEmpty = {-2, nullptr, 0};     // the empty line that closes some blocks
BlockRow OptionLine(int stringId) {
    return {-3, nullptr, stringId};
}

// One result line: label string, a field of Variables with `places`, unit
// string. label -1: a line of two spaces; label 2048 with field null: the
// pot core's line with the caption of the chosen core.
struct ResultLine {
    int label;
    double V::*field;
    int places, unit;
};

struct CalcCase {
    int page, point1, point2;
    const char* induct; // field 121 in mode 0
    const char* rows[7];
    std::vector<BlockRow> block;
    std::vector<ResultLine> results;
    bool turnLine;                                           // RunCalculation's turn count line
    const char* status;                                      // expected part 1 of the status bar
    std::vector<std::pair<double V::*, const char*>> fields; // Variables after it
    const char* known; // an independently known number in the first result line
};

// Texts of the dialog's controls at the moment OK was pressed.
struct Snapshot {
    std::string text[146];
};

const CalcCase kCases[] = {
    {0,
     111,
     0,
     "10",
     {"0.5"},
     {{2010, "0.5", 104}, kTwoSpaces},
     {{2038, &V::Aux, 1, 2003}},
     false,
     "  ",
     {{&V::d, "0.5"}},
     nullptr},
    {1,
     111,
     0,
     nullptr,
     {"20", "1"},
     {{2005, "20", 104}, {2010, "1", 107}, kTwoSpaces},
     {{2008, &V::Induct, 3, 2009}},
     false,
     "  ",
     {{&V::d, "20"}, {&V::dw, "1"}},
     "0.042"},
    {0,
     112,
     0,
     "10",
     {"10", "0.5"},
     {{2005, "10", 104}, {2010, "0.5", 107}, kTwoSpaces},
     {{2006, &V::l, 2, 2003}},
     true,
     "53.4",
     {{&V::d, "10"}, {&V::dw, "0.5"}},
     "26.69"},
    {0,
     112,
     1,
     "10",
     {"10", "20"},
     {{2005, "10", 104}, {2006, "20", 107}, kTwoSpaces},
     {{2007, &V::dw, 2, 2003}},
     true,
     "47.7",
     {{&V::d, "10"}, {&V::l, "20"}},
     "0.42"},
    {1,
     112,
     0,
     nullptr,
     {"10", "0.5", "20", "30"},
     {{2005, "10", 104}, {2010, "0.5", 107}, {2006, "20", 110}, {2069, "30", 0}},
     {{2008, &V::Induct, 3, 2009}},
     false,
     "  ",
     {{&V::d, "10"}, {&V::dw, "0.5"}, {&V::l, "20"}, {&V::w, "30"}},
     "4.013"},
    {0,
     113,
     0,
     "10",
     {"10", "0.5", "1"},
     {{2005, "10", 104}, {2010, "0.5", 107}, {2011, "1", 110}, kTwoSpaces},
     {{-1, nullptr, 0, 0}, {2006, &V::l, 2, 2003}},
     true,
     "93.5",
     {{&V::d, "10"}, {&V::dw, "0.5"}, {&V::h, "1"}},
     nullptr},
    {1,
     113,
     0,
     nullptr,
     {"10", "0.5", "1", "20", "30"},
     {{2005, "10", 104}, {2010, "0.5", 107}, {2011, "1", 110}, {2006, "20", 113}, {2069, "30", 0}},
     {{2008, &V::Induct, 3, 2009}},
     false,
     "  ",
     {{&V::d, "10"}, {&V::dw, "0.5"}, {&V::h, "1"}, {&V::l, "20"}, {&V::w, "30"}},
     "4.092"},
    {0,
     114,
     0,
     "10",
     {"10", "0.5", "1", "6"},
     {{2005, "10", 104}, {2010, "0.5", 107}, {2011, "1", 110}, {2014, "6", 0}},
     {{-1, nullptr, 0, 0}, {2006, &V::l, 2, 2003}},
     true,
     nullptr,
     {{&V::d, "10"}, {&V::dw, "0.5"}, {&V::h, "1"}, {&V::n, "6"}},
     nullptr},
    {1,
     114,
     0,
     nullptr,
     {"10", "0.5", "1", "6", "20", "30"},
     {{2005, "10", 104},
      {2010, "0.5", 107},
      {2011, "1", 110},
      {2014, "6", 113},
      {2006, "20", 116},
      {2069, "30", 0}},
     {{2008, &V::Induct, 3, 2009}},
     false,
     "  ",
     {{&V::d, "10"}, {&V::dw, "0.5"}, {&V::h, "1"}, {&V::n, "6"}, {&V::l, "20"}, {&V::w, "30"}},
     "3.612"},
    {0,
     115,
     0,
     "100",
     {"10", "20", "5"},
     {{2005, "10", 104}, {2006, "20", 107}, {2013, "5", 110}, kTwoSpaces},
     {{2007, &V::dw, 2, 2003}},
     true,
     nullptr,
     {{&V::d, "10"}, {&V::l, "20"}, {&V::b, "5"}},
     nullptr},
    {0,
     115,
     1,
     "100",
     {"10", "20", "2"},
     {{2005, "10", 104}, {2006, "20", 107}, {2080, "2", 110}, kTwoSpaces},
     {{2013, &V::b, 2, 2003}, {2007, &V::dw, 2, 2003}, {2080, &V::Aux, 2, 2081}},
     true,
     nullptr,
     {{&V::d, "10"}, {&V::l, "20"}, {&V::n, "2"}},
     nullptr},
    {1,
     115,
     0,
     nullptr,
     {"20", "10", "5", "100"},
     {{2015, "20", 104}, {2016, "10", 107}, {2065, "5", 110}, {2069, "100", 0}},
     {{2008, &V::Induct, 3, 2009}},
     false,
     "  ",
     {{&V::d, "20"}, {&V::dk, "10"}, {&V::h, "5"}, {&V::w, "100"}, {&V::b, "1"}},
     "6.931"},
    {0,
     116,
     0,
     "10",
     {"20", "10", "5"},
     {{2015, "20", 104}, {2016, "10", 107}, {2065, "5", 110}, kTwoSpaces},
     {},
     true,
     nullptr,
     {{&V::d, "20"}, {&V::dk, "10"}, {&V::h, "5"}, {&V::b, "1"}},
     nullptr},
    // Row 4's unit label is left out of this block.
    {1,
     116,
     0,
     nullptr,
     {"20", "10", "5", "10", "2000"},
     {{2015, "20", 104}, {2016, "10", 107}, {2065, "5", 110}, {2069, "10", 0}, {2020, "2000", 0}},
     {{2008, &V::Induct, 3, 2009}},
     false,
     "  ",
     {{&V::d, "20"}, {&V::dk, "10"}, {&V::h, "5"}, {&V::w, "10"}, {&V::b, "2000"}},
     "138.629"},
    {0,
     117,
     0,
     "10",
     {"20", "10", "5", "2000"},
     {{2015, "20", 104}, {2016, "10", 107}, {2017, "5", 110}, {2020, "2000", 0}, kEmpty},
     {},
     true,
     nullptr,
     {{&V::d, "20"}, {&V::dk, "10"}, {&V::h, "5"}, {&V::b, "2000"}},
     nullptr},
    {1,
     117,
     0,
     nullptr,
     {"20", "5", "10"},
     {{2015, "20", 104}, {2016, "5", 107}, {2069, "10", 0}, kEmpty},
     {{2008, &V::Induct, 3, 2009}},
     false,
     "  ",
     {{&V::d, "20"}, {&V::dk, "5"}, {&V::w, "10"}},
     nullptr},
    {0,
     118,
     128,
     "100",
     {"30", "25", "13.5", "5.4", "19", "13", "2000"},
     {{2015, "30", 104},
      {2016, "25", 107},
      {2018, "13.5", 110},
      {2019, "5.4", 113},
      {2021, "19", 116},
      {2022, "13", 119},
      {2020, "2000", 0},
      kEmpty},
     {{2048, nullptr, 0, 0}},
     true,
     nullptr,
     {{&V::d, "30"},
      {&V::dk, "25"},
      {&V::l, "13.5"},
      {&V::dw, "5.4"},
      {&V::h, "19"},
      {&V::b, "13"},
      {&V::n, "2000"}},
     nullptr},
    {1,
     118,
     0,
     nullptr,
     {"20", "5", "10"},
     {{2015, "20", 104}, {2016, "5", 107}, {2069, "10", 0}, kEmpty},
     {{2008, &V::Induct, 3, 2009}},
     false,
     "  ",
     {{&V::d, "20"}, {&V::dk, "5"}, {&V::w, "10"}},
     nullptr},
    // The spirals of mode 0 write their own turn line and status bar.
    {0,
     119,
     0,
     "10",
     {"20", "5"},
     {{2015, "20", 104}, {2016, "5", 107}, OptionLine(2045), kEmpty},
     {{2047, &V::Aux, 2, 2003}, {2004, &V::w, 1, 0}},
     false,
     nullptr,
     {{&V::d, "20"}, {&V::dk, "5"}},
     nullptr},
    {0,
     119,
     1,
     "10",
     {"20", "5"},
     {{2015, "20", 104}, {2016, "5", 107}, OptionLine(2046), kEmpty},
     {{2047, &V::Aux, 2, 2003}, {2004, &V::w, 1, 0}},
     false,
     nullptr,
     {{&V::d, "20"}, {&V::dk, "5"}},
     nullptr},
    {0,
     119,
     2,
     "1",
     {"1"},
     {{2067, "1", 104}, OptionLine(2066), kEmpty},
     {{2068, &V::h, 1, 2003}},
     false,
     "  ",
     {{&V::b, "1"}},
     nullptr},
    // Row 1 lands in d (as for every form) and in l.
    {1,
     119,
     0,
     nullptr,
     {"20", "1"},
     {{2068, "20", 104}, {2067, "1", 107}, kTwoSpaces},
     {{2008, &V::Induct, 3, 2009}},
     false,
     "  ",
     {{&V::d, "20"}, {&V::l, "20"}, {&V::b, "1"}},
     "0.02"},
};

std::string Describe(const CalcCase& c) {
    return "mode " + std::to_string(c.page) + ", form " + std::to_string(c.point1) + ", option " +
           std::to_string(c.point2);
}

std::string ExpectedLog(const CalcCase& c, const Snapshot& s) {
    const char* crlf = "\r\n";
    std::string log = "1" + ResourceString(2000) + crlf;
    log += std::string(c.page == 0 ? "Расчет индуктивностей" : "Расчет катушек") + crlf;
    log += ControlText(MainDialog, c.point1) + crlf;
    if (c.page == 0)
        log += "  " + ResourceString(2008) + c.induct + ResourceString(2009) + crlf;
    for (const BlockRow& r : c.block) {
        if (r.label == -1)
            log += "  ";
        else if (r.label == -3)
            log += "    " + ResourceString(r.unit);
        else if (r.label >= 0) {
            log += "    " + ResourceString(r.label) + "  " + r.value;
            if (r.unit)
                log += "  " + s.text[r.unit];
        }
        log += crlf;
    }
    for (const ResultLine& r : c.results) {
        if (r.label == -1)
            log += "  ";
        else if (!r.field)
            log += ResourceString(r.label) + s.text[Data.Point2];
        else
            log += ResourceString(r.label) + Shown(Variables.*r.field, r.places) +
                   (r.unit ? ResourceString(r.unit) : "");
        log += crlf;
    }
    if (c.turnLine)
        log += ResourceString(2004) + Shown(Variables.w, 1) + crlf;
    return log;
}

class DimensionCalculation : public ::testing::Test {
  protected:
    void SetUp() override { StartMainDialog(); }
    void Choose(int page, int point1, int point2, const char* induct) {
        ChooseSelection(page, point1, point2, induct);
    }
};

TEST_F(DimensionCalculation, EveryFormAndModeEndToEnd) {
    for (const CalcCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        Choose(c.page, c.point1, c.point2, c.induct);
        Snapshot snapshot;
        bool boxShown = true;
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            TypeRows(dialog, c.rows);
            for (int id = 102; id <= 145; id++)
                snapshot.text[id] = ControlText(dialog, id);
            boxShown = AnyMessageBox([&] { Click(dialog, 1); });
        }});
        EXPECT_TRUE(run.opened);
        EXPECT_FALSE(run.leftOpen) << "OK did not close the dialog";
        EXPECT_FALSE(boxShown);
        std::string log = LogText();
        EXPECT_EQ(log, ExpectedLog(c, snapshot));
        for (const auto& f : c.fields)
            EXPECT_EQ(Variables.*f.first, Parsed(f.second)) << f.second;
        if (c.known) {
            size_t firstResult = log.find(
                ResourceString(c.results[0].label == -1 ? c.results[1].label : c.results[0].label));
            ASSERT_NE(firstResult, std::string::npos);
            EXPECT_NE(log.find(c.known, firstResult), std::string::npos) << c.known;
        }
        bool turnInStatus = c.turnLine || (c.page == 0 && c.point1 == 119 && c.point2 != 2);
        if (turnInStatus) {
            EXPECT_EQ(StatusText(0), ResourceString(2004));
            EXPECT_EQ(StatusText(1), Shown(Variables.w, 1));
        } else {
            EXPECT_EQ(StatusText(0), "  ");
            EXPECT_EQ(StatusText(1), "  ");
        }
        if (c.status && turnInStatus) {
            EXPECT_EQ(StatusText(1), c.status);
        }
        EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(MainDialog, 121)));
    }
}

TEST_F(DimensionCalculation, BlocksAreNumberedAndTheCoreCaptionIsLogged) {
    Choose(0, 118, 131, "100");
    std::string caption;
    RunDimensionDialog({[&](HWND dialog) {
        caption = ControlText(dialog, 131);
        SetControlText(dialog, 121, "1500");
        Click(dialog, 1);
    }});
    // A standard core: its rows come from string 2051, row 7 as typed.
    EXPECT_EQ(Variables.d, Parsed("14.3"));
    EXPECT_EQ(Variables.n, 1500);
    EXPECT_NE(LogText().find(ResourceString(2048) + caption + "\r\n"), std::string::npos);
    RunDimensionDialog({[&](HWND dialog) { Click(dialog, 1); }});
    std::string log = LogText();
    EXPECT_EQ(log.find("1" + ResourceString(2000)), 0u);
    EXPECT_NE(log.find("\r\n2" + ResourceString(2000)), std::string::npos);
}

TEST_F(DimensionCalculation, EnterInARowRunsTheCalculation) {
    Choose(0, 112, 0, "10");
    DialogRun run = RunDimensionDialog({
        [&](HWND dialog) {
            SetControlText(dialog, 103, "10");
            SetControlText(dialog, 106, "0.5");
            HWND edit = GetDlgItem(dialog, 106);
            SetFocus(edit);
            PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0x001C0001);
        },
        [&](HWND) {}, // the dialog's own loop handles the key in between
    });
    EXPECT_FALSE(run.leftOpen);
    EXPECT_NE(LogText().find(ResourceString(2004) + "53.4"), std::string::npos);
}

// A 2 left in Point2 by the thin-film coil's straight conductor (through the
// circuit tab, where a coil-form change keeps Point2) does not belong to the
// other forms: their row 1 still goes into d.
TEST_F(DimensionCalculation, LeftoverOptionTwoStillReadsRowOneIntoD) {
    struct Case {
        int page, point1;
        const char* rows[7];
    };
    const Case cases[] = {
        {1, 111, {"20", "1"}},
        {0, 113, {"10", "0.5", "1"}},
        {1, 119, {"20", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.page) + ", form " + std::to_string(c.point1));
        Choose(c.page, c.point1, 2, "10");
        Variables.b = 0.125;
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            TypeRows(dialog, c.rows);
            Click(dialog, 1);
        }});
        EXPECT_FALSE(run.leftOpen);
        EXPECT_EQ(Variables.d, Parsed(c.rows[0]));
        if (c.point1 != 119) {
            EXPECT_EQ(Variables.b, 0.125);
        }
        EXPECT_EQ(Data.Point2, 2); // a form without options keeps what it does not use
    }
}

// The parameter block echoes a row as the calculation reads it: a long entry
// is logged in full, and one beyond what a field read takes (127 characters)
// is logged with exactly the characters that were computed with.
TEST_F(DimensionCalculation, TheParameterBlockEchoesEachRowAsItIsRead) {
    const std::string forty = "0.5" + std::string(36, '0') + "1";
    const std::string tooLong = "0.5" + std::string(130, '0');
    for (const std::string& wire : {forty, tooLong}) {
        SCOPED_TRACE(wire.size());
        Choose(1, 112, 0, nullptr);
        const char* rows[7] = {"10", wire.c_str(), "20", "30"};
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            TypeRows(dialog, rows);
            EXPECT_EQ(ControlText(dialog, 106), wire);
            Click(dialog, 1);
        }});
        EXPECT_FALSE(run.leftOpen);
        const std::string read = wire.substr(0, 127);
        EXPECT_EQ(Variables.dw, Parsed(read.c_str()));
        std::string log = LogText();
        EXPECT_NE(log.find("  " + ResourceString(2010) + "  " + read + "  мм\r\n"),
                  std::string::npos)
            << log;
    }
}

// A ring whose outer diameter (10) is below the inner one (20): the formula
// would give -0.067 uH; the dialog logs the engine's no-solution line with
// its reason in place of the inductance line, after the rows' block.
TEST_F(DimensionCalculation, ANegativeInductanceGivesTheNoSolutionLine) {
    Choose(1, 115, 0, nullptr);
    const char* rows[7] = {"10", "20", "5", "10"};
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        TypeRows(dialog, rows);
        Click(dialog, 1);
    }});
    EXPECT_FALSE(run.leftOpen);
    const std::string log = LogText();
    const std::string line = ResourceString(2251) + "\r\n";
    EXPECT_EQ(log.substr(log.size() - std::min(log.size(), line.size())), line) << log;
    EXPECT_EQ(log.find(ResourceString(2008)), std::string::npos) << log;
}

} // namespace
