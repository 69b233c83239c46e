// The highest-Q search in the real dimension dialog (dimdlg/bestqrows.h):
// its rows exist only in winding design of the close-wound and the pitched
// coil with the precise item checked and a working frequency given, open with the metric grade-2
// family, no length limit and the ratio 3; OK with the option checked hands the main field's
// inductance, row 1's former, the working frequency, the family and the two limits to the search
// and logs its block (the same lines kavrel-calc prints for the same request, written down here
// from its output), fills the calculation record with the best design and keeps the search for the
// picture; row 1 empty is refused with the dialog left open; unchecked, OK calculates as before.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "calc/frequency.h"
#include "calc/variables.h"
#include "dimdlg/bestqrecord.h"
#include "dimdlg/bestqrows.h"
#include "dimdlg/frequencyrows.h"
#include "resources/resource.h"
#include "shell/records.h"

#include <gtest/gtest.h>

#include <math.h>
#include <string.h>
#include <string>

namespace {

void SetPrecise(bool on) {
    bool checked = (GetMenuState(FileMenu, IDM_PRECISE, MF_BYCOMMAND) & MF_CHECKED) != 0;
    if (checked != on)
        SendMessageW(MainDialog, WM_COMMAND, IDM_PRECISE, 0);
}

class BestQDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        StartMainDialog();
        SetPrecise(true);
        WorkFrequency = 14; // as a calculation at 14 MHz leaves it
        CopperDiameter = 0;
        BestQOption = {false, kWireMetric2, 0, 3};
    }
    void TearDown() override {
        SetPrecise(false);
        WorkFrequency = 0;
        LastCalculationHasBestQ = false;
        BestQOption = {false, kWireMetric2, 0, 3};
    }
};

// The search's answers for 2 uH at 14 MHz on a 20 mm former, as
// `kavrel-calc --best-q --precise --freq 14 --mode 0 --form 113
// --max-length 25 Induct=2 d=20` prints them.
const char kPitchedBlock[] = "Наибольшая добротность на частоте 14 МГц:\r\n"
                             "  Провод: 1.12/2 (по лаку 1.217 мм, по меди 1.12 мм)\r\n"
                             "  Шаг намотки: 1.973 мм\r\n"
                             "  Число витков: 12.67\r\n"
                             "  Длина намотки: 25 мм\r\n"
                             "  Длина провода: 845.1 мм\r\n"
                             "  Индуктивность на низкой частоте: 2.0187 мкГн\r\n"
                             "  Индуктивность на частоте: 2 мкГн\r\n"
                             "  Последовательное сопротивление потерь: 0.4464 Ом\r\n"
                             "  Добротность Q: 394.1\r\n"
                             "  Частота собственного резонанса: 137.14 МГц\r\n"
                             "  Следующие по добротности (другие провода):\r\n"
                             "    1.25/2: шаг 1.974 мм, витков 12.66, длина 25 мм, Q 389.2\r\n"
                             "    1/2: шаг 1.972 мм, витков 12.68, длина 25 мм, Q 385.7\r\n"
                             "    0.9/2: шаг 1.973 мм, витков 12.67, длина 25 мм, Q 374.4\r\n"
                             "    1.4/2: шаг 1.977 мм, витков 12.65, длина 25 мм, Q 366.6\r\n";

struct Opened {
    bool rows = false;
    std::string family, length, ratio;
    bool checked = false;
    bool okBelow = false; // OK below the last row
};

Opened Open(int page, int point1) {
    ChooseSelection(page, point1, 0, "2");
    Opened o;
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        o.rows = GetDlgItem(dialog, kBestQCheck) != nullptr;
        if (!o.rows)
            return;
        o.family = ControlText(dialog, kBestQFamilyCombo);
        o.length = ControlText(dialog, kBestQLengthEdit);
        o.ratio = ControlText(dialog, kBestQRatioEdit);
        o.checked = IsDlgButtonChecked(dialog, kBestQCheck) == BST_CHECKED;
        o.okBelow = ChildRect(dialog, 1).top >= ChildRect(dialog, kBestQRatioEdit).bottom;
        EXPECT_TRUE(Visible(dialog, kBestQFamilyCombo));
        EXPECT_TRUE(Visible(dialog, kBestQRatioEdit));
    }});
    EXPECT_TRUE(run.opened);
    return o;
}

// Mode 0 with the wanted inductance 2 uH, row 1 `former`, 14 MHz, the option
// checked, the family item `family` (-1: as it opens) and the limits.
DialogRun Search(int point1, const char* former, int family, const char* length, const char* ratio,
                 const char* frequency = "14") {
    ChooseSelection(0, point1, 0, "2");
    return RunDimensionDialog({[&](HWND dialog) {
        const char* const rows[7] = {former, "", "", ""};
        TypeRows(dialog, rows);
        SetControlText(dialog, kFrequencyEdit, frequency);
        SetControlText(dialog, kBestQLengthEdit, length);
        if (ratio)
            SetControlText(dialog, kBestQRatioEdit, ratio);
        if (family >= 0)
            SendDlgItemMessageW(dialog, kBestQFamilyCombo, CB_SETCURSEL, family, 0);
        Click(dialog, kBestQCheck);
        Click(dialog, 1);
    }});
}

} // namespace

TEST_F(BestQDialog, RowsOnlyInWindingDesignOfTheCloseWoundAndPitchedCoilWithThePreciseItem) {
    struct Case {
        int page, point1;
        bool precise;
        double frequency;
        bool rows;
    };
    const Case kCases[] = {{0, 112, true, 14, true},   {0, 113, true, 14, true},
                           {0, 114, true, 14, false},  {1, 112, true, 14, false},
                           {1, 113, true, 14, false},  {0, 112, false, 14, false},
                           {0, 113, false, 14, false}, {0, 115, true, 14, false},
                           {0, 112, true, 0, false},   {0, 113, true, 0, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.point1) +
                     (c.precise ? " precise " : " ") + std::to_string(c.frequency));
        SetPrecise(c.precise);
        WorkFrequency = c.frequency;
        const Opened o = Open(c.page, c.point1);
        EXPECT_EQ(o.rows, c.rows);
        if (!o.rows)
            continue;
        EXPECT_EQ(o.family, ResourceString(kStrBestQFamilyMetric2));
        EXPECT_EQ(o.length, "");
        EXPECT_EQ(o.ratio, "3");
        EXPECT_FALSE(o.checked) << "the option opens chosen";
        EXPECT_TRUE(o.okBelow) << "OK over the rows";
    }
}

TEST_F(BestQDialog, OkRunsTheSearchLogsItsBlockAndFillsTheRecord) {
    const DialogRun run = Search(113, "20", -1, "25", nullptr);
    ASSERT_TRUE(run.opened);
    EXPECT_FALSE(run.leftOpen) << "OK did not close the dialog";
    const std::string log = LogText();
    EXPECT_NE(log.find(kPitchedBlock), std::string::npos) << log;
    EXPECT_EQ(log.find("Длина намотки l:"), std::string::npos) << "the classic calculation ran too";
    // The best design in the record the rows show at the next opening.
    EXPECT_EQ(Variables.d, 20);
    EXPECT_EQ(Variables.dw, 1.217); // the table's overall diameter of 1.12 mm grade 2
    EXPECT_NEAR(Variables.h, 1.972601626, 1e-6);
    EXPECT_NEAR(Variables.w, 12.6736162, 1e-6);
    EXPECT_NEAR(Variables.l, 25, 1e-5);
    // Kept for the picture, as asked.
    EXPECT_TRUE(LastCalculationHasBestQ);
    EXPECT_EQ(LastBestQRequest.form, 113);
    EXPECT_EQ(LastBestQRequest.wanted, 2);
    EXPECT_EQ(LastBestQRequest.f, 14);
    EXPECT_EQ(LastBestQRequest.maxLength, 25);
    EXPECT_EQ(LastBestQRequest.srfRatio, 3);
    // The picture's frequency view shows the chosen winding: at 14 MHz it has
    // the block's effective inductance and Q.
    ASSERT_TRUE(LastCalculationHasFrequency);
    EXPECT_NEAR(LastFrequencyCoil.N, 12.6736162, 1e-6);
    EXPECT_NEAR(LastFrequencyCoil.p, 1.972601626, 1e-6);
    EXPECT_EQ(LastFrequencyCoil.d, 1.12);
    EXPECT_EQ(LastFrequencyCoil.f, 14);
    FrequencyPoint at;
    ASSERT_EQ(FrequencyAt(&LastFrequencyCoil, 14, &at), kFreqOk);
    const BestQDesign& best = LastBestQResult.wires[LastBestQResult.order[0]];
    EXPECT_NEAR(at.L, 2, 1e-6);
    EXPECT_NEAR(at.Q, best.Q, 1e-9 * best.Q);
}

TEST_F(BestQDialog, TheFamilyAndTheRatioReachTheSearch) {
    // kavrel-calc --best-q --precise --freq 14 --mode 0 --form 112
    //   --family awg --srf-ratio 5 Induct=2 d=20
    const DialogRun run = Search(112, "20", 2, "", "5");
    ASSERT_TRUE(run.opened);
    EXPECT_FALSE(run.leftOpen);
    const std::string log = LogText();
    EXPECT_NE(log.find("Наибольшая добротность на частоте 14 МГц:\r\n"
                       "  Провод: awg10 (по лаку 2.634 мм, по меди 2.5883 мм)\r\n"
                       "  Шаг намотки: 2.634 мм\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(LastBestQRequest.srfRatio, 5);
    EXPECT_EQ(LastBestQRequest.maxLength, 0);
}

TEST_F(BestQDialog, AnEmptyFormerIsRefusedAndTheDialogStaysOpen) {
    ChooseSelection(0, 113, 0, "2");
    BoxSeen box;
    const DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        SetControlText(dialog, 103, "");
        SetControlText(dialog, kFrequencyEdit, "14");
        Click(dialog, kBestQCheck);
        box = ExpectMessageBox([&] { Click(dialog, 1); });
    }});
    EXPECT_TRUE(run.leftOpen);
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.text, ResourceString(kStrBadInput));
    EXPECT_EQ(LogText(), "");
}

TEST_F(BestQDialog, UncheckedOkCalculatesAsBefore) {
    ChooseSelection(0, 113, 0, "2");
    const DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        const char* const rows[7] = {"20", "1", "2"};
        TypeRows(dialog, rows);
        SetControlText(dialog, kFrequencyEdit, "14");
        SetControlText(dialog, kBestQLengthEdit, "25");
        Click(dialog, 1);
    }});
    EXPECT_FALSE(run.leftOpen);
    const std::string log = LogText();
    EXPECT_EQ(log.find("Наибольшая добротность"), std::string::npos) << log;
    EXPECT_FALSE(LastCalculationHasBestQ);
    EXPECT_TRUE(LastCalculationHasFrequency);
}

// Requests no design answers, each worked out apart from the search: 1 mm
// cannot hold a 2 uH winding on a 20 mm former (a one-turn loop of 20 mm is
// about 0.04 uH); at 2 GHz a 2 uH coil of a few turns, whose self-capacitance
// is near 1 pF, is far above its self-resonance of about 1/(2 pi sqrt(2 uH
// 1 pF)) = 110 MHz, so no wire gives an inductive coil; a self-resonance of
// a hundred times 14 MHz asks for 1.4 GHz, above what 2 uH resonates at with
// any capacitance near a picofarad. Each logs one line with its reason and
// no figure; the rows' record, the frequency rows' values and the option
// kept for the next start stay as they were.
TEST_F(BestQDialog, ARequestWithoutADesignLogsOneLineAndChangesNothing) {
    struct Case {
        int point1;
        const char *frequency, *length, *ratio;
        int reason;
    } kCases[] = {
        {113, "14", "1", nullptr, kStrBestQLengthReason},
        {112, "2000", "", nullptr, kStrBestQNoWindingReason},
        {113, "14", "", "100", kStrBestQSrfReason},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.frequency);
        ClearLog();
        WorkFrequency = 14;
        CopperDiameter = 0.5;
        BestQOption = {true, kWireAwgSingle, 30, 4}; // as an earlier search left it
        ChooseSelection(0, c.point1, 0, "2");
        Variables.d = 11;
        Variables.dw = 0.7;
        Variables.w = 9;
        Variables.l = 8;
        Variables.h = 0.9;
        const VariablesRecord before = Variables;
        const DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            EXPECT_EQ(IsDlgButtonChecked(dialog, kBestQCheck), BST_CHECKED);
            const char* const rows[7] = {"20", "", "", ""};
            TypeRows(dialog, rows);
            SetControlText(dialog, kFrequencyEdit, c.frequency);
            SetControlText(dialog, kCopperEdit, "");
            SetControlText(dialog, kBestQLengthEdit, c.length);
            SetControlText(dialog, kBestQRatioEdit, c.ratio ? c.ratio : "");
            SendDlgItemMessageW(dialog, kBestQFamilyCombo, CB_SETCURSEL, 1, 0);
            Click(dialog, 1);
        }});
        ASSERT_TRUE(run.opened);
        EXPECT_FALSE(run.leftOpen);
        const std::string line = ResourceString(kStrBestQNoSolution) + ResourceString(c.reason);
        const std::string log = LogText();
        const size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.substr(at), line + "\r\n") << "lines after the reason";
        EXPECT_EQ(log.find("Провод:"), std::string::npos) << log;
        EXPECT_EQ(memcmp(&Variables, &before, sizeof before), 0) << "the rows were filled";
        EXPECT_EQ(WorkFrequency, 14);
        EXPECT_EQ(CopperDiameter, 0.5);
        EXPECT_TRUE(BestQOption.chosen);
        EXPECT_EQ(BestQOption.family, kWireAwgSingle);
        EXPECT_EQ(BestQOption.maxLength, 30);
        EXPECT_EQ(BestQOption.srfRatio, 4);
    }
}

// A search that finds a design keeps the option with its family and limits,
// and the next opening shows them; OK unchecked unchooses it.
TEST_F(BestQDialog, TheOptionOpensAsTheLastSearchLeftIt) {
    ASSERT_FALSE(Search(113, "20", 0, "25", "4").leftOpen);
    EXPECT_TRUE(BestQOption.chosen);
    EXPECT_EQ(BestQOption.family, kWireMetric1);
    EXPECT_EQ(BestQOption.maxLength, 25);
    EXPECT_EQ(BestQOption.srfRatio, 4);
    const Opened o = Open(0, 113);
    ASSERT_TRUE(o.rows);
    EXPECT_TRUE(o.checked);
    EXPECT_EQ(o.family, ResourceString(kStrBestQFamilyMetric1));
    EXPECT_EQ(o.length, "25");
    EXPECT_EQ(o.ratio, "4");
    ChooseSelection(0, 113, 0, "2");
    const DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        const char* const rows[7] = {"20", "1", "2"};
        TypeRows(dialog, rows);
        Click(dialog, kBestQCheck);
        Click(dialog, 1);
    }});
    EXPECT_FALSE(run.leftOpen);
    EXPECT_FALSE(BestQOption.chosen);
    EXPECT_FALSE(Open(0, 113).checked);
}
