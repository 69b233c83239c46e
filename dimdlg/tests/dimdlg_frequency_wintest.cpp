// The two rows of the coil at its working frequency in the real dimension
// dialog: they appear only with File > "Уточнённый расчёт" checked and only
// for the single-layer coils (112, 113, 114 in modes 0 and 1), below the
// dialog's own rows with the frame, OK and the dialog grown by two rows and
// every other control where it was; unchecked, the dialog is the one of
// before. They take the numeric filter, the paste check and the number
// limit; a frequency typed there gives the frequency block after the precise
// block, for the coil the rows describe (the model's worked example), and
// the File item of the picture follows the last calculation.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "calc/frequency.h"
#include "calc/precise.h"
#include "calc/variables.h"
#include "dimdlg/dimdlg.h"
#include "dimdlg/frequencyrows.h"
#include "resources/resource.h"
#include "shell/records.h"
#include "winbase/uitext.h"

#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

namespace {

const int kTemplateIds[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
                            115, 116, 117, 118, 119, 120, 121, 1,   122, 123, 124, 125, 145};
const int kRowIds[] = {146, 147, 148, 149, 150, 151};

// The label's words, wrapped in its width, take no more than its height.
bool TextFits(HWND label, RECT* rect) {
    GetClientRect(label, rect);
    wchar_t text[128];
    GetWindowTextW(label, text, 128);
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, (HGDIOBJ)SendMessageW(label, WM_GETFONT, 0, 0));
    RECT need = {0, 0, rect->right, 0};
    DrawTextW(dc, text, -1, &need, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return need.bottom <= rect->bottom && need.right <= rect->right;
}

bool PreciseChecked() {
    return (GetMenuState(FileMenu, IDM_PRECISE, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void SetPrecise(bool on) {
    if (PreciseChecked() != on)
        SendMessageW(MainDialog, WM_COMMAND, IDM_PRECISE, 0);
    ASSERT_EQ(PreciseCalculation, on);
}

bool PlotItemEnabled() {
    UINT state = GetMenuState(FileMenu, IDM_FREQPLOT, MF_BYCOMMAND);
    EXPECT_NE(state, (UINT)-1) << "no File item of the picture";
    return state != (UINT)-1 && !(state & (MF_GRAYED | MF_DISABLED));
}

// What the open dialog shows: its size and every child's place.
struct Geometry {
    SIZE outer;
    RECT rects[27];
    bool shown[27];
    bool rows;
};

Geometry Measure(HWND dialog) {
    Geometry g = {};
    g.outer = OuterSize(dialog);
    for (int i = 0; i < 27; i++) {
        g.rects[i] = ChildRect(dialog, kTemplateIds[i]);
        g.shown[i] = Visible(dialog, kTemplateIds[i]);
    }
    g.rows = false;
    for (int id : kRowIds)
        g.rows = g.rows || GetDlgItem(dialog, id) != nullptr;
    return g;
}

Geometry Open(int page, int point1, int point2, const std::function<void(HWND)>& more = nullptr) {
    ChooseSelection(page, point1, point2, "10");
    Geometry g = {};
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        g = Measure(dialog);
        if (more)
            more(dialog);
    }});
    EXPECT_TRUE(run.opened);
    return g;
}

struct Selection {
    int page, point1, point2;
    bool rows; // the rows appear with the item checked
};

const Selection kSelections[] = {
    {0, 112, 0, true},  {0, 112, 1, true},  {0, 113, 0, true},  {0, 114, 0, true},
    {1, 112, 0, true},  {1, 113, 0, true},  {1, 114, 0, true},  {0, 111, 0, false},
    {0, 115, 0, false}, {0, 116, 0, false}, {0, 118, 0, false}, {0, 119, 0, false},
    {1, 111, 0, false}, {1, 115, 0, false}, {1, 117, 0, false}, {1, 119, 0, false},
};

std::string Frequency(HWND dialog) {
    return ControlText(dialog, kFrequencyEdit);
}

class FrequencyRows : public ::testing::Test {
  protected:
    void SetUp() override {
        StartMainDialog();
        WorkFrequency = 0;
        CopperDiameter = 0;
    }
    void TearDown() override {
        SetPrecise(false);
        WorkFrequency = 0;
        CopperDiameter = 0;
    }
};

// The model's worked example as the rows of mode 1, 112: former 9.5 mm and
// wire 0.5 mm (D = 10 mm to the wire centre), 20 mm, 30 turns.
const char* const kExampleRows[7] = {"9.5", "0.5", "20", "30"};

std::string Calculate(int page, int point1, const char* const rows[7], const char* frequency,
                      const char* copper) {
    ChooseSelection(page, point1, 0, "10");
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        TypeRows(dialog, rows);
        if (frequency)
            SetControlText(dialog, kFrequencyEdit, frequency);
        if (copper)
            SetControlText(dialog, kCopperEdit, copper);
        Click(dialog, 1);
    }});
    EXPECT_TRUE(run.opened);
    EXPECT_FALSE(run.leftOpen) << "OK did not close the dialog";
    return LogText();
}

double Relative(double value, double expected) {
    return fabs(value / expected - 1);
}

} // namespace

TEST_F(FrequencyRows, AppearOnlyCheckedAndOnlyForTheSingleLayerCoils) {
    for (const Selection& s : kSelections) {
        SCOPED_TRACE(std::to_string(s.page) + " " + std::to_string(s.point1) + " " +
                     std::to_string(s.point2));
        SetPrecise(false);
        const Geometry before = Open(s.page, s.point1, s.point2);
        EXPECT_FALSE(before.rows) << "rows with the item unchecked";

        SetPrecise(true);
        int pitch = 0, lowest = 0;
        RECT frequencyEdit = {}, copperEdit = {}, frequencyLabel = {}, copperLabel = {};
        bool labelsFit = false;
        HWND next147 = nullptr, next150 = nullptr;
        const Geometry checked = Open(s.page, s.point1, s.point2, [&](HWND dialog) {
            pitch = ChildRect(dialog, 106).top - ChildRect(dialog, 103).top;
            for (int id = 103; id <= 121; id += 3)
                if (Visible(dialog, id) && ChildRect(dialog, id).bottom > lowest)
                    lowest = ChildRect(dialog, id).bottom;
            if (Visible(dialog, 122) && ChildRect(dialog, 122).bottom > lowest)
                lowest = ChildRect(dialog, 122).bottom;
            if (!GetDlgItem(dialog, kFrequencyEdit))
                return;
            frequencyEdit = ChildRect(dialog, kFrequencyEdit);
            copperEdit = ChildRect(dialog, kCopperEdit);
            frequencyLabel = ChildRect(dialog, kFrequencyEdit - 1);
            copperLabel = ChildRect(dialog, kCopperEdit - 1);
            RECT unused;
            labelsFit = TextFits(GetDlgItem(dialog, kFrequencyEdit - 1), &unused) &&
                        TextFits(GetDlgItem(dialog, kCopperEdit - 1), &unused);
            next147 = GetNextDlgTabItem(dialog, GetDlgItem(dialog, kFrequencyEdit), FALSE);
            next150 = GetNextDlgTabItem(dialog, GetDlgItem(dialog, kCopperEdit), FALSE);
            EXPECT_TRUE(Visible(dialog, kFrequencyEdit));
            EXPECT_TRUE(Visible(dialog, kCopperEdit));
            EXPECT_EQ(ControlText(dialog, kFrequencyEdit - 1), ResourceString(kStrFrequencyLabel));
            EXPECT_EQ(ControlText(dialog, kFrequencyEdit + 1), ResourceString(kStrMegahertzUnit));
            EXPECT_EQ(ControlText(dialog, kCopperEdit - 1), ResourceString(kStrCopperLabel));
            EXPECT_EQ(ControlText(dialog, kCopperEdit + 1), ResourceString(kStrMmUnit));
            EXPECT_EQ(next147, GetDlgItem(dialog, kCopperEdit)) << "tab order";
            EXPECT_EQ(next150, GetDlgItem(dialog, 1)) << "tab order: OK after the rows";
        });
        ASSERT_EQ(checked.rows, s.rows);
        if (!s.rows) {
            EXPECT_EQ(checked.outer.cx, before.outer.cx);
            EXPECT_EQ(checked.outer.cy, before.outer.cy);
            for (int i = 0; i < 27; i++)
                EXPECT_TRUE(EqualRect(&checked.rects[i], &before.rects[i])) << kTemplateIds[i];
            continue;
        }
        // Two rows more: frame, OK and the dialog by two pitches, nothing else.
        EXPECT_EQ(checked.outer.cx, before.outer.cx);
        EXPECT_EQ(checked.outer.cy, before.outer.cy + 2 * pitch);
        for (int i = 0; i < 27; i++) {
            SCOPED_TRACE(kTemplateIds[i]);
            RECT expected = before.rects[i];
            if (kTemplateIds[i] == 101)
                expected.bottom += 2 * pitch;
            if (kTemplateIds[i] == 1)
                OffsetRect(&expected, 0, 2 * pitch);
            EXPECT_TRUE(EqualRect(&checked.rects[i], &expected));
            EXPECT_EQ(checked.shown[i], before.shown[i]);
        }
        // Below the own rows, in row 1's columns, one pitch apart, inside the frame.
        EXPECT_GT(frequencyEdit.top, lowest);
        EXPECT_EQ(frequencyEdit.left, before.rects[2].left);
        EXPECT_EQ(frequencyEdit.right, before.rects[2].right);
        EXPECT_EQ(frequencyLabel.left, before.rects[1].left);
        EXPECT_EQ(copperEdit.top - frequencyEdit.top, pitch);
        EXPECT_TRUE(labelsFit) << "a label's text is cut";
        EXPECT_GE(copperLabel.top, frequencyEdit.bottom) << "the copper label reaches row f";
        EXPECT_LE(copperLabel.right, copperEdit.left);
        EXPECT_LT(copperEdit.bottom, checked.rects[0].bottom);
        EXPECT_LT(copperEdit.bottom, checked.rects[21].top) << "above OK";

        SetPrecise(false);
        const Geometry again = Open(s.page, s.point1, s.point2);
        EXPECT_FALSE(again.rows);
        EXPECT_EQ(again.outer.cy, before.outer.cy);
        for (int i = 0; i < 27; i++)
            EXPECT_TRUE(EqualRect(&again.rects[i], &before.rects[i])) << kTemplateIds[i];
    }
}

// Shown at opening as the variables hold them, a value not given as empty.
TEST_F(FrequencyRows, ShowTheKeptValuesAndEmptyForNone) {
    SetPrecise(true);
    WorkFrequency = 14.2;
    CopperDiameter = 0;
    std::string frequency, copper;
    Open(1, 113, 0, [&](HWND dialog) {
        frequency = Frequency(dialog);
        copper = ControlText(dialog, kCopperEdit);
    });
    EXPECT_EQ(frequency, "14.2");
    EXPECT_EQ(copper, "");
}

TEST_F(FrequencyRows, TakeTheFilterThePasteCheckAndTheLimit) {
    SetPrecise(true);
    std::string typed, pastedBad, pastedGood;
    BoxSeen box;
    bool stayed = false, focused = false;
    ChooseSelection(1, 112, 0, nullptr);
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        HWND edit = GetDlgItem(dialog, kFrequencyEdit);
        SetControlText(dialog, kFrequencyEdit, "");
        for (wchar_t c : std::wstring(L"1a\x0431.5.")) // a Cyrillic letter, a second point
            SendMessageW(edit, WM_CHAR, c, 0);
        typed = Frequency(dialog);

        HWND copper = GetDlgItem(dialog, kCopperEdit);
        auto paste = [&](const wchar_t* text) {
            SetControlText(dialog, kCopperEdit, "");
            ASSERT_TRUE(OpenClipboard(dialog));
            EmptyClipboard();
            size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
            HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
            memcpy(GlobalLock(memory), text, bytes);
            GlobalUnlock(memory);
            SetClipboardData(CF_UNICODETEXT, memory);
            CloseClipboard();
            SendMessageW(copper, WM_PASTE, 0, 0);
        };
        paste(L"0.4x");
        pastedBad = ControlText(dialog, kCopperEdit);
        paste(L"0.45");
        pastedGood = ControlText(dialog, kCopperEdit);

        TypeRows(dialog, kExampleRows);
        SetControlText(dialog, kFrequencyEdit, "72057594037927936"); // 2^56
        box = ExpectMessageBox([&] { Click(dialog, 1); });
        stayed = IsWindowVisible(dialog) != 0;
        focused = FocusedWithAllSelected(edit);
    }});
    EXPECT_TRUE(run.opened);
    EXPECT_TRUE(run.leftOpen) << "the refused frequency closed the dialog";
    EXPECT_EQ(typed, "1.5");
    EXPECT_EQ(pastedBad, "");
    EXPECT_EQ(pastedGood, "0.45");
    EXPECT_TRUE(box.shown);
    EXPECT_NE(box.text.find("Число должно быть меньше"), std::string::npos) << box.text;
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focused);
    EXPECT_EQ(LogText(), "") << "a refused row logged something";
}

// A frequency below the least the row shows (0.00001 MHz with its 5 places)
// is refused with its reason before anything is read or logged, the row
// focused; the least itself is taken, kept, shown again in the row at the
// next opening and named in the block's header.
TEST_F(FrequencyRows, RefuseAFrequencyBelowTheLeastTheRowShows) {
    SetPrecise(true);
    BoxSeen box;
    bool focused = false;
    ChooseSelection(1, 112, 0, nullptr);
    WorkFrequency = 10;
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        TypeRows(dialog, kExampleRows);
        SetControlText(dialog, kFrequencyEdit, "0.0000099");
        box = ExpectMessageBox([&] { Click(dialog, 1); });
        focused = FocusedWithAllSelected(GetDlgItem(dialog, kFrequencyEdit));
    }});
    EXPECT_TRUE(run.leftOpen) << "the refused frequency closed the dialog";
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.text,
              "Данные введены неверно! Рабочая частота должна быть не меньше 0.00001 МГц.");
    EXPECT_TRUE(focused);
    EXPECT_EQ(LogText(), "") << "a refused row logged something";
    EXPECT_EQ(WorkFrequency, 10) << "the refused frequency was read";

    const std::string log = Calculate(1, 112, kExampleRows, "0.00001", "");
    EXPECT_NE(log.find("Катушка на частоте 0.00001 МГц"), std::string::npos) << log;
    std::string shown;
    Open(1, 112, 0, [&](HWND dialog) { shown = Frequency(dialog); });
    EXPECT_EQ(shown, "0.00001");
}

// The block after the precise block, for the coil of the rows: the figures
// of the model's worked example (40-digit values of frequency-model.md).
TEST_F(FrequencyRows, AFrequencyAddsItsBlockForTheCoilOfTheRows) {
    SetPrecise(true);
    const std::string precise = Calculate(1, 112, kExampleRows, "", "");
    EXPECT_FALSE(LastCalculationHasFrequency);
    EXPECT_FALSE(PlotItemEnabled());
    EXPECT_EQ(WorkFrequency, 0.0);

    const std::string withFrequency = Calculate(1, 112, kExampleRows, "10", "");
    ASSERT_GT(withFrequency.size(), precise.size());
    EXPECT_EQ(withFrequency.substr(0, precise.size()), precise) << "the lines before moved";
    EXPECT_NE(withFrequency.find("10", precise.size()), std::string::npos) << withFrequency;
    EXPECT_EQ(WorkFrequency, 10.0);
    EXPECT_EQ(CopperDiameter, 0.0);
    ASSERT_TRUE(LastCalculationHasFrequency);
    EXPECT_TRUE(PlotItemEnabled());
    const FrequencyCoil& coil = LastFrequencyCoil;
    EXPECT_DOUBLE_EQ(coil.D, 10.0);
    EXPECT_DOUBLE_EQ(coil.N, 30.0);
    EXPECT_DOUBLE_EQ(coil.l, 20.0);
    EXPECT_DOUBLE_EQ(coil.d, 0.5) << "no copper diameter: the wire's";
    EXPECT_DOUBLE_EQ(coil.f, 10.0);
    EXPECT_LT(Relative(coil.fsr, 137.1684), 1e-5);
    FrequencyPoint point;
    ASSERT_EQ(FrequencyAt(&coil, 10.0, &point), kFreqOk);
    EXPECT_LT(Relative(point.L, 3.504217), 1e-4);
    EXPECT_LT(Relative(point.R, 1.251642), 1e-3);
    EXPECT_LT(Relative(point.Q, 175.9101), 1e-3);

    // A copper diameter goes into the conductor, not the coil's diameter
    // (and into the precise block's resistance): the classic lines stay.
    const std::string withCopper = Calculate(1, 112, kExampleRows, "10", "0.45");
    EXPECT_EQ(CopperDiameter, 0.45);
    EXPECT_DOUBLE_EQ(LastFrequencyCoil.d, 0.45);
    EXPECT_DOUBLE_EQ(LastFrequencyCoil.D, 10.0);
    EXPECT_NE(withCopper, withFrequency);
    const size_t classicEnd = precise.find("Уточнённый");
    ASSERT_NE(classicEnd, std::string::npos);
    EXPECT_EQ(withCopper.substr(0, classicEnd), precise.substr(0, classicEnd));

    // Emptied again: the precise block alone, the File item disabled.
    EXPECT_EQ(Calculate(1, 112, kExampleRows, "", ""), precise);
    EXPECT_FALSE(PlotItemEnabled());
    // A frequency of zeros is none.
    EXPECT_EQ(Calculate(1, 112, kExampleRows, "0.0", ""), precise);
    EXPECT_FALSE(LastCalculationHasFrequency);
}

// Mode 0 takes the winding the precise block found.
TEST_F(FrequencyRows, ModeZeroTakesThePreciseWinding) {
    SetPrecise(true);
    const char* const rows[7] = {"10", "0.5"};
    Calculate(0, 112, rows, "7", "");
    ASSERT_TRUE(LastCalculationHasFrequency);
    PreciseRecord record;
    ASSERT_EQ(ComputePrecise(0, 112, 0, &record), 1);
    ASSERT_TRUE(record.present & kPreciseW);
    EXPECT_LT(Relative(LastFrequencyCoil.N, record.w), 1e-12);
    EXPECT_DOUBLE_EQ(LastFrequencyCoil.f, 7.0);
}

// The item unchecked: no rows, so a kept frequency gives no block and the
// File item is disabled by the calculation.
TEST_F(FrequencyRows, UncheckedAKeptFrequencyGivesNoBlock) {
    SetPrecise(true);
    Calculate(1, 112, kExampleRows, "10", "");
    ASSERT_TRUE(PlotItemEnabled());
    SetPrecise(false);
    const std::string classic = Calculate(1, 112, kExampleRows, nullptr, nullptr);
    EXPECT_EQ(classic.find("Уточнённый"), std::string::npos);
    EXPECT_FALSE(LastCalculationHasFrequency);
    EXPECT_FALSE(PlotItemEnabled());
    EXPECT_EQ(WorkFrequency, 10.0) << "the kept value stays for the next checked opening";
}
