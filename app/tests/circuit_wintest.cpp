// The circuit calculation in the real main dialog with the real Kavrel.dll:
// the six-line block of each of the three calculations, the argument order
// seen through the export, the variable that takes the result and the field
// that shows it after switching, the block numbering, the refusals of a
// field holding no value, and what a missing export, a null result or a
// result too long for the line give.
#include "app/circuit.h"
#include "shell/records.h"
#include "winbase/programpath.h"
#include "app/tests/shellfiles_winutil.h"
#include "winbase/uitext.h"
#include "calc/variables.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>
#include <string>

namespace {

// A stand-in export that records what it is given.
std::string SeenFirst, SeenSecond;
int SeenCalls = 0;
const char* FakeResult = "12.345";

const char* __cdecl RecordingExport(const char* first, const char* second) {
    SeenFirst = first;
    SeenSecond = second;
    SeenCalls++;
    return FakeResult;
}

class CircuitTab : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t ini[MAX_PATH + 16];
        if (ProgramFilePathW(L"kavrel.ini", ini, MAX_PATH + 16))
            DeleteFileW(ini);
        Data = {0, 111, 0};
        Variables = {};
        ResultCount = 0;
        FirstSelectionDone = false;
        dialog = OpenMainDialogForTest();
        ASSERT_NE(dialog, nullptr);
        SetForegroundWindow(dialog);
        // Tab "Расчет контуров", as a click on it would select it.
        HWND tab = GetDlgItem(dialog, 101);
        SendMessageW(tab, TCM_SETCURSEL, 2, 0);
        NMHDR change = {tab, 101, (UINT)TCN_SELCHANGE};
        SendMessageW(dialog, WM_NOTIFY, 101, (LPARAM)&change);
        ASSERT_EQ(Data.Page, 2);
        SeenFirst.clear();
        SeenSecond.clear();
        SeenCalls = 0;
        FakeResult = "12.345";
    }
    void TearDown() override {
        CloseMainDialogForTest(dialog);
        wchar_t ini[MAX_PATH + 16];
        if (ProgramFilePathW(L"kavrel.ini", ini, MAX_PATH + 16))
            DeleteFileW(ini);
    }
    void SelectCalculation(int radio) {
        SendMessageW(GetDlgItem(dialog, radio), BM_CLICK, 0, 0);
        ASSERT_EQ(Data.Point1, radio);
    }
    void Type(int field, const char* text) { SetDlgItemTextAnsi(dialog, field, text); }
    std::string Field(int id) { return WholeTextForTest(GetDlgItem(dialog, id)); }
    std::vector<std::string> LogLines() {
        return SplitLinesForTest(WholeTextForTest(GetDlgItem(dialog, 106)));
    }
    // Button 104, with the script answering any message box it opens.
    int PressCalculate(const std::vector<ModalAnswer>& answers = {}) {
        StartModalScript(dialog, answers);
        SendMessageW(dialog, WM_COMMAND, 104, (LPARAM)GetDlgItem(dialog, 104));
        return StopModalScript();
    }
    HWND dialog = nullptr;
};

struct CircuitCase {
    int radio;
    int radioCaption;                // string of the radio in mode 2
    int buttonCaption;               // string of button 104
    int label1, unit1;               // row of field 121
    int label2, unit2;               // row of field 124
    bool usesContur1;                // else Contur2
    bool swapped;                    // Contur1 takes field 124 first
    double VariablesRecord::*input1; // the variable of field 121
    double VariablesRecord::*input2; // the variable of field 124
    double VariablesRecord::*result;
    int resultUnit;
};

const CircuitCase kCases[] = {
    {111, 2033, 2023, 2037, 2009, 2001, 2027, true, true, &VariablesRecord::Induct,
     &VariablesRecord::Capacity, &VariablesRecord::Freq, 2026},
    {115, 2034, 2025, 2001, 2027, 2023, 2026, false, false, &VariablesRecord::Capacity,
     &VariablesRecord::Freq, &VariablesRecord::Induct, 2028},
    {119, 2035, 2024, 2037, 2009, 2023, 2026, false, false, &VariablesRecord::Induct,
     &VariablesRecord::Freq, &VariablesRecord::Capacity, 2027},
};

} // namespace

TEST_F(CircuitTab, EachCalculationWritesItsSixLineBlock) {
    for (const CircuitCase& c : kCases) {
        SCOPED_TRACE(c.radio);
        SendMessageW(dialog, WM_COMMAND, 902, 0); // clear the log, numbering from 1
        SelectCalculation(c.radio);
        Type(121, "10");
        Type(124, "250.5");
        SeenCalls = 0;
        ConturProc real1 = Contur1, real2 = Contur2;
        (c.usesContur1 ? Contur1 : Contur2) = RecordingExport;
        EXPECT_EQ(PressCalculate(), 0); // no message box
        Contur1 = real1, Contur2 = real2;

        ASSERT_EQ(SeenCalls, 1);
        EXPECT_EQ(SeenFirst, c.swapped ? "250.5" : "10");
        EXPECT_EQ(SeenSecond, c.swapped ? "10" : "250.5");
        std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[0], "1" + LibraryStringForTest(2000));
        EXPECT_EQ(lines[1], LibraryStringForTest(c.radioCaption));
        EXPECT_EQ(lines[2],
                  "  " + LibraryStringForTest(c.label1) + "  10  " + LibraryStringForTest(c.unit1));
        EXPECT_EQ(lines[3], "  " + LibraryStringForTest(c.label2) + "  250.5  " +
                                LibraryStringForTest(c.unit2));
        EXPECT_EQ(lines[4], "  ");
        EXPECT_EQ(lines[5], "  " + LibraryStringForTest(c.buttonCaption) + "  12.345  " +
                                LibraryStringForTest(c.resultUnit));
        // The result goes into its variable only; the fields keep the inputs.
        EXPECT_EQ(Variables.*c.result, 12.345);
        EXPECT_EQ(Field(121), "10");
        EXPECT_EQ(Field(124), "250.5");
        EXPECT_EQ(Variables.*c.input1, 10.0);
        EXPECT_EQ(Variables.*c.input2, 250.5);
    }
}

TEST_F(CircuitTab, RealLibraryResultsFeedTheOtherCalculations) {
    ASSERT_NE(Contur1, nullptr);
    ASSERT_NE(Contur2, nullptr);
    // 10 uH and 100 pF resonate at 1 / (2 pi sqrt(LC)) = 5.0329 MHz.
    SelectCalculation(111);
    Type(121, "10");
    Type(124, "100");
    PressCalculate();
    EXPECT_NEAR(Variables.Freq, 5.0329212, 1e-4);
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5].find("  " + LibraryStringForTest(2023) + "  5.03"), 0u) << lines[5];
    // The frequency is shown as an input of the inductance calculation.
    SelectCalculation(115);
    EXPECT_EQ(Field(121), "100");
    EXPECT_EQ(Field(124), "5.03292");
    PressCalculate();
    EXPECT_NEAR(Variables.Induct, 10.0, 1e-3);
    lines = LogLines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[6], "2" + LibraryStringForTest(2000)); // the second block
    // And the inductance as an input of the capacitance calculation.
    SelectCalculation(119);
    EXPECT_EQ(Field(124), "5.03292");
    PressCalculate();
    EXPECT_NEAR(Variables.Capacity, 100.0, 0.01);
    SelectCalculation(111);
    std::string capacity = Field(124);
    EXPECT_NEAR(atof(capacity.c_str()), 100.0, 0.01) << capacity;
    EXPECT_EQ(LogLines().size(), 18u);
}

TEST_F(CircuitTab, AFieldWithoutValueIsRefused) {
    struct Case {
        const char* field121;
        const char* field124;
        int refused;
    } cases[] = {
        {"0", "100", 121}, {"", "100", 121}, {"0.000", "0", 121}, // 121 first: one box only
        {"10", "0", 124},  {"10", ".", 124}, {"10", "", 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field121) + " / " + c.field124);
        SelectCalculation(111);
        Type(121, c.field121);
        Type(124, c.field124);
        ConturProc real1 = Contur1;
        Contur1 = RecordingExport;
        std::string caption, text;
        HWND owner = nullptr;
        int steps = PressCalculate({[&](HWND box) {
            caption = WindowTextForTest(box);
            text = MessageBoxTextForTest(box);
            owner = GetWindow(box, GW_OWNER);
            PressForTest(box, IDOK);
        }});
        Contur1 = real1;
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(ModalScriptCancelledSomething()); // no second box
        EXPECT_EQ(caption, "Kavrel");
        EXPECT_EQ(text, "Данные введены неверно!");
        EXPECT_EQ(owner, dialog);
        EXPECT_EQ(SeenCalls, 0);
        EXPECT_TRUE(LogLines().empty());
        HWND field = GetDlgItem(dialog, c.refused);
        EXPECT_EQ(GetFocus(), field);
        DWORD start = 0, end = 0;
        SendMessageW(field, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, (DWORD)GetWindowTextLengthW(field));
    }
}

TEST_F(CircuitTab, MissingExportRefusesOnlyTheFormsThatNeedIt) {
    Contur1 = nullptr;
    SelectCalculation(111);
    Type(121, "10");
    Type(124, "100");
    std::string text;
    EXPECT_EQ(PressCalculate({[&](HWND box) {
                  text = MessageBoxTextForTest(box);
                  PressForTest(box, IDOK);
              }}),
              1);
    EXPECT_NE(text.find("Kavrel.dll"), std::string::npos) << text;
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(Variables.Freq, 0.0);
    // Contur2 is still there: the inductance calculation runs.
    SelectCalculation(115);
    Type(121, "100");
    Type(124, "5");
    EXPECT_EQ(PressCalculate(), 0);
    EXPECT_EQ(LogLines().size(), 6u);
    EXPECT_GT(Variables.Induct, 0.0);

    Contur2 = nullptr;
    SelectCalculation(119);
    Type(121, "10");
    Type(124, "5");
    double capacity = Variables.Capacity;
    EXPECT_EQ(PressCalculate({[&](HWND box) { PressForTest(box, IDOK); }}), 1);
    EXPECT_EQ(LogLines().size(), 6u);
    EXPECT_EQ(Variables.Capacity, capacity);
}

// The result line "  Индуктивность:  " + value + "  мкГн" holds a value of
// up to 103 characters in its 127; a longer one, or none, is reported there.
TEST_F(CircuitTab, NullOrOverlongResultIsReportedInTheLine) {
    const std::string fits("7." + std::string(101, '7')), overlong("7." + std::string(102, '7')),
        huge(300, '7');
    struct Case {
        const char* result;
        bool shown;
    } cases[] = {
        {nullptr, false}, {huge.c_str(), false}, {overlong.c_str(), false}, {fits.c_str(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result ? strlen(c.result) : 0);
        SendMessageW(dialog, WM_COMMAND, 902, 0);
        SelectCalculation(115);
        Type(121, "100");
        Type(124, "5");
        Variables.Induct = 42;
        ConturProc real2 = Contur2;
        Contur2 = RecordingExport;
        FakeResult = c.result;
        EXPECT_EQ(PressCalculate(), 0);
        Contur2 = real2;
        std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), 6u);
        std::string start = "  " + LibraryStringForTest(2025) + "  ";
        EXPECT_EQ(lines[5].compare(0, start.size(), start), 0) << lines[5];
        EXPECT_LE(lines[5].size(), 127u);
        if (c.shown) {
            EXPECT_EQ(lines[5], start + c.result + "  " + LibraryStringForTest(2028));
            EXPECT_EQ(lines[5].size(), 127u);
            EXPECT_DOUBLE_EQ(Variables.Induct, 7.0 + 7.0 / 9);
        } else {
            EXPECT_EQ(lines[5].find("7777"), std::string::npos); // nothing of it is shown
            EXPECT_GT(lines[5].size(), start.size());            // but something is said
            EXPECT_EQ(Variables.Induct, 42.0);                   // and nothing is stored
        }
    }
}

// An error text of the library is logged without a unit and stores 0; a
// number too large to read back (2^56 and more) is logged as out of range and
// stores 0 too, so neither reaches a field or the settings file.
TEST_F(CircuitTab, ErrorOrOutOfRangeResultGetsNoUnit) {
    const std::string start = "  " + LibraryStringForTest(2023) + "  ";
    // 10^9 uH with 10^8 pF resonate below the library's lowest frequency.
    SelectCalculation(111);
    Type(121, "1000000000");
    Type(124, "100000000");
    Variables.Freq = 42;
    EXPECT_EQ(PressCalculate(), 0);
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], start + "Ошибка: результат вне диапазона");
    EXPECT_EQ(Variables.Freq, 0.0);

    struct Case {
        const char* result;
        const char* shown; // after the caption; null: the result and the unit
        double stored;
    } cases[] = {
        {"72057594037927928", nullptr, 72057594037927928.0}, // the largest below 2^56
        {"72057594037927936", "результат вне диапазона (не меньше 72057594037927936 (2^56))", 0},
        {"100000000000000000000", "результат вне диапазона (не меньше 72057594037927936 (2^56))",
         0},
        {"1e+20", "1e+20", 0},
        {"nan", "nan", 0},
        {"12.5 Гц", "12.5 Гц", 0},
        {"-", "-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        SendMessageW(dialog, WM_COMMAND, 902, 0);
        Type(121, "10");
        Type(124, "100");
        ConturProc real1 = Contur1;
        Contur1 = RecordingExport;
        FakeResult = c.result;
        Variables.Freq = 42;
        EXPECT_EQ(PressCalculate(), 0);
        Contur1 = real1;
        lines = LogLines();
        ASSERT_EQ(lines.size(), 6u);
        if (c.shown)
            EXPECT_EQ(lines[5], start + c.shown);
        else
            EXPECT_EQ(lines[5], start + c.result + "  " + LibraryStringForTest(2026));
        EXPECT_EQ(Variables.Freq, c.stored);
    }
}

// A typed value too large for the number text is refused like an empty one,
// with a message that names the limit; 2^56 - 8, the largest real below it,
// is taken.
TEST_F(CircuitTab, AFieldBeyondTheNumberRangeIsRefused) {
    struct Case {
        const char* field121;
        const char* field124;
        int refused;
    } cases[] = {
        {"100000000000000000000", "100", 121}, {"72057594037927936", "100", 121},
        {"72057594037927935", "100", 121}, // reads as 2^56
        {"10", "720575940379279360", 124},     {"10", "72057594037927928", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field121) + " / " + c.field124);
        SendMessageW(dialog, WM_COMMAND, 902, 0);
        SelectCalculation(111);
        Type(121, c.field121);
        Type(124, c.field124);
        std::string caption, text;
        HWND owner = nullptr;
        int steps = PressCalculate({[&](HWND box) {
            caption = WindowTextForTest(box);
            text = MessageBoxTextForTest(box);
            owner = GetWindow(box, GW_OWNER);
            PressForTest(box, IDOK);
        }});
        if (!c.refused) {
            EXPECT_EQ(steps, 0);
            EXPECT_EQ(LogLines().size(), 6u);
            continue;
        }
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(ModalScriptCancelledSomething());
        EXPECT_EQ(caption, "Kavrel");
        EXPECT_EQ(text,
                  "Данные введены неверно! Число должно быть меньше 72057594037927936 (2^56).");
        EXPECT_EQ(owner, dialog);
        EXPECT_TRUE(LogLines().empty());
        HWND field = GetDlgItem(dialog, c.refused);
        EXPECT_EQ(GetFocus(), field);
        DWORD start = 0, end = 0;
        SendMessageW(field, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, (DWORD)GetWindowTextLengthW(field));
    }
}
