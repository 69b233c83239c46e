// The ferrite ring's core in the real dimension dialog: it opens with own
// dimensions as it always did (no lists, the rows and sizes of before, only
// the "…" button in the free unit column of the µ row); the standard ring
// adds the lists of sizes and materials, and choosing fills D, d, h and µ
// with the published figures, typed here from the tables gathered with
// their sources (winding-data: the К designations, the Amidon/Fair-Rite and
// Micrometals inch dimensions in mm, the makers' nominal µ), not read from
// the program's tables; the rows stay editable, and own dimensions again
// give the dialog of before with the rows' values kept.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "calc/windingdata.h"
#include "kavreldll/stringids.h"
#include "dimdlg/ringrows.h"
#include "shell/records.h"
#include "winbase/uitext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class RingRows : public ::testing::Test {
  protected:
    void SetUp() override { StartMainDialog(); }
    void TearDown() override {
        ChosenRing = nullptr;
        ChosenMaterial = nullptr;
    }
};

// Picks the item shown as `text` (CP1251) in a list, as the user's click
// does: the selection, then the list's notification to the dialog.
bool Pick(HWND dialog, int list, const char* text) {
    HWND combo = GetDlgItem(dialog, list);
    wchar_t wide[64];
    WideFromAnsi(text, wide, 64);
    LRESULT at = SendMessageW(combo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)wide);
    if (at < 0)
        return false;
    SendMessageW(combo, CB_SETCURSEL, (WPARAM)at, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), (LPARAM)combo);
    return true;
}

std::vector<std::string> Items(HWND dialog, int list) {
    std::vector<std::string> items;
    HWND combo = GetDlgItem(dialog, list);
    for (int i = 0; i < (int)SendMessageW(combo, CB_GETCOUNT, 0, 0); i++) {
        wchar_t wide[64] = L"";
        SendMessageW(combo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)wide);
        char text[128];
        AnsiFromWide(wide, text, sizeof text);
        items.push_back(text);
    }
    return items;
}

void ChooseOption(HWND dialog, int option) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kRingCommandFirst + option, 0), 0);
}

struct Geometry {
    SIZE outer;
    RECT frame, ok;
};
Geometry Measure(HWND dialog) {
    return {OuterSize(dialog), ChildRect(dialog, 101), ChildRect(dialog, 1)};
}
bool Same(const Geometry& a, const Geometry& b) {
    return a.outer.cx == b.outer.cx && a.outer.cy == b.outer.cy && EqualRect(&a.frame, &b.frame) &&
           EqualRect(&a.ok, &b.ok);
}

// The text of label `id` takes no more than its width.
bool UnitTextFits(HWND dialog, int id) {
    HWND label = GetDlgItem(dialog, id);
    wchar_t text[64];
    GetWindowTextW(label, text, 64);
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, (HGDIOBJ)SendMessageW(label, WM_GETFONT, 0, 0));
    RECT need = {0, 0, 0, 0};
    DrawTextW(dc, text, -1, &need, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    const RECT r = ChildRect(dialog, id);
    return need.right <= r.right - r.left;
}

int ClientWidth(HWND dialog) {
    RECT r;
    GetClientRect(dialog, &r);
    return r.right;
}

// A ring and a material as the lists show them, and what they put into
// D, d, h and µ.
struct Published {
    const char* size;
    const char* material;
    const char* D;
    const char* d;
    const char* h;
    const char* mu;
};
const Published kRings[] = {
    {"\xca"
     "20x12x6",
     "2000\xcd\xcc", "20", "12", "6", "2000"},      // К20x12x6, 2000НМ
    {"FT-50", "43", "12.7", "7.14", "4.78", "800"}, // 0.500/0.281/0.188 in
    {"T-50", "-2", "12.7", "7.7", "4.83", "10"},    // 0.500/0.303/0.190 in
    {"\xca"
     "10x6x4.5",
     "50\xc2\xd7"
     "2",
     "10", "6", "4.5", "50"}, // К10x6x4.5, 50ВЧ2
};

struct Form {
    int page, point1;
    int muRow;
};
const Form kForms[] = {{0, 117, 4}, {1, 116, 5}};

} // namespace

TEST_F(RingRows, OwnDimensionsAtOpeningThenAStandardRingFillsTheRows) {
    for (const Form& f : kForms) {
        SCOPED_TRACE("mode " + std::to_string(f.page));
        ChooseSelection(f.page, f.point1, kRingOwn, nullptr);
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            // Own dimensions: nothing of the standard ring, the button where
            // the µ row's hidden unit would be.
            EXPECT_EQ(GetDlgItem(dialog, kRingSizeList), nullptr);
            EXPECT_EQ(ChosenRing, nullptr);
            const int muEdit = 100 + 3 * f.muRow;
            ASSERT_TRUE(Visible(dialog, kRingButton));
            EXPECT_FALSE(Visible(dialog, muEdit + 1));
            const RECT b = ChildRect(dialog, kRingButton), e = ChildRect(dialog, muEdit),
                       frame = ChildRect(dialog, 101);
            EXPECT_EQ(b.top, e.top);
            EXPECT_GT(b.left, e.right);
            EXPECT_LT(b.right, frame.right);
            const Geometry own = Measure(dialog);

            ChooseOption(dialog, kRingStandard);
            EXPECT_EQ(Data.Point2, kRingStandard);
            ASSERT_NE(GetDlgItem(dialog, kRingSizeList), nullptr);
            ASSERT_NE(GetDlgItem(dialog, kRingMaterialList), nullptr);
            EXPECT_EQ(ControlText(dialog, kRingSizeList - 1), ResourceString(kStrRingSizeLabel));
            EXPECT_EQ(ControlText(dialog, kRingMaterialList - 1),
                      ResourceString(kStrRingMaterialLabel));
            const Geometry standard = Measure(dialog);
            const int pitch = ChildRect(dialog, 106).top - ChildRect(dialog, 103).top;
            EXPECT_EQ(standard.outer.cy, own.outer.cy + 2 * pitch);
            EXPECT_EQ(standard.ok.top, own.ok.top + 2 * pitch);
            EXPECT_GT(ChildRect(dialog, kRingSizeList).top, ChildRect(dialog, muEdit).bottom);
            EXPECT_LT(ChildRect(dialog, kRingMaterialList - 1).bottom, standard.ok.top);

            for (const Published& p : kRings) {
                SCOPED_TRACE(p.size);
                ASSERT_TRUE(Pick(dialog, kRingSizeList, p.size));
                ASSERT_TRUE(Pick(dialog, kRingMaterialList, p.material));
                EXPECT_EQ(ControlText(dialog, 103), p.D);
                EXPECT_EQ(ControlText(dialog, 106), p.d);
                EXPECT_EQ(ControlText(dialog, 109), p.h);
                EXPECT_EQ(ControlText(dialog, muEdit), p.mu);
                for (int edit : {103, 106, 109, muEdit})
                    EXPECT_TRUE(Enabled(dialog, edit)) << edit;
            }
            // The materials are those of the chosen ring's series.
            Pick(dialog, kRingSizeList, "FT-50");
            const std::vector<std::string> materials = Items(dialog, kRingMaterialList);
            for (const char* m : {"43", "61", "77"})
                EXPECT_NE(std::find(materials.begin(), materials.end(), m), materials.end()) << m;
            for (const char* m : {"-2", "2000\xcd\xcc"})
                EXPECT_EQ(std::find(materials.begin(), materials.end(), m), materials.end()) << m;
            // A ring of another series puts its first material in place of 43.
            Pick(dialog, kRingSizeList,
                 "\xca"
                 "20x12x6");
            ASSERT_NE(ChosenMaterial, nullptr);
            EXPECT_EQ(ChosenMaterial->series, ChosenRing->series);

            // Own dimensions again: the dialog of before, the rows kept.
            SetControlText(dialog, 103, "21.5");
            ChooseOption(dialog, kRingOwn);
            EXPECT_EQ(Data.Point2, kRingOwn);
            EXPECT_EQ(GetDlgItem(dialog, kRingSizeList), nullptr);
            EXPECT_TRUE(Same(Measure(dialog), own));
            EXPECT_EQ(ControlText(dialog, 103), "21.5");
            EXPECT_EQ(ChosenRing, nullptr);
        }});
        EXPECT_TRUE(run.opened);
    }
}

// Opened with a standard ring kept (as the settings file gives it), the
// lists show the choice and the rows their own values.
TEST_F(RingRows, AKeptStandardRingOpensWithItsListsAndTheRowsValues) {
    ChooseSelection(0, 117, kRingStandard, nullptr);
    ChosenRing = FindRing("FT-50");
    ChosenMaterial = FindRingMaterial(ChosenRing, "43");
    std::string size, material, row1;
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        size = ControlText(dialog, kRingSizeList);
        material = ControlText(dialog, kRingMaterialList);
        row1 = ControlText(dialog, 103);
    }});
    EXPECT_TRUE(run.opened);
    EXPECT_EQ(size, "FT-50");
    EXPECT_EQ(material, "43");
    EXPECT_EQ(row1, "0") << "the rows show the kept values, not the ring's";
}

// The menu offers the form's options, the chosen one checked.
TEST_F(RingRows, TheMenuChecksTheChosenOption) {
    ChooseSelection(1, 116, kRingStandard, nullptr);
    HMENU menu = BuildRingMenu();
    EXPECT_EQ(GetMenuItemCount(menu), 3) << "own, standard ring, by A_L";
    EXPECT_FALSE(GetMenuState(menu, kRingCommandFirst + kRingOwn, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(menu, kRingCommandFirst + kRingStandard, MF_BYCOMMAND) & MF_CHECKED);
    wchar_t wide[64];
    GetMenuStringW(menu, kRingCommandFirst + kRingStandard, wide, 64, MF_BYCOMMAND);
    char text[128];
    AnsiFromWide(wide, text, sizeof text);
    EXPECT_EQ(std::string(text), ResourceString(kStrRingStandard));
    DestroyMenu(menu);
    // Winding design adds µ from a measured coil.
    ChooseSelection(0, 117, kRingOwn, nullptr);
    menu = BuildRingMenu();
    EXPECT_EQ(GetMenuItemCount(menu), 4);
    GetMenuStringW(menu, kRingCommandFirst + kRingMeasured, wide, 64, MF_BYCOMMAND);
    AnsiFromWide(wide, text, sizeof text);
    EXPECT_EQ(std::string(text), ResourceString(kStrRingMeasured));
    EXPECT_TRUE(GetMenuState(menu, kRingCommandFirst + kRingOwn, MF_BYCOMMAND) & MF_CHECKED);
    DestroyMenu(menu);
}

// The chosen ring reaches the calculation: FT-50 in 43 for 10 uH adds the
// maker's A_L line with the published spread, 440 (Fair-Rite 5943000301) to
// 523 nH/turn^2 (Amidon), so N = sqrt(10000 / A_L) from 4.37 to 4.77 turns,
// after the ideal formula's lines.
TEST_F(RingRows, AChosenRingAddsTheMakersAlLineToTheCalculation) {
    ChooseSelection(0, 117, kRingOwn, "10");
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        ChooseOption(dialog, kRingStandard);
        ASSERT_TRUE(Pick(dialog, kRingSizeList, "FT-50"));
        ASSERT_TRUE(Pick(dialog, kRingMaterialList, "43"));
        Click(dialog, 1);
    }});
    EXPECT_TRUE(run.opened);
    EXPECT_FALSE(run.leftOpen);
    const std::string log = LogText();
    const size_t maker = log.find(ResourceString(kStrMakerAl));
    ASSERT_NE(maker, std::string::npos) << log;
    const std::string line = log.substr(maker, log.find('\r', maker) - maker);
    EXPECT_NE(line.find("440"), std::string::npos) << line;
    EXPECT_NE(line.find("523"), std::string::npos) << line;
    EXPECT_NE(line.find("4.4"), std::string::npos) << line;
    EXPECT_NE(line.find("4.8"), std::string::npos) << line;
}

// By A_L shows the catalogue's rows for it (mode 0: A_L alone, its unit
// whole), the measured coil its five rows inside the frame; the button stays
// to go back, and own dimensions give the dialog of the opening again.
TEST_F(RingRows, ByAlShowsItsRowsAndOwnDimensionsBringTheRingsBack) {
    ChooseSelection(0, 117, kRingOwn, nullptr);
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        const Geometry own = Measure(dialog);
        const bool potListShown = Visible(dialog, 128);
        ChooseOption(dialog, kRingByAl);
        EXPECT_EQ(Data.Point2, kRingByAl);
        // The unit's whole text in its label, the label inside the frame,
        // the pot core's list beyond the template's width still out of view.
        EXPECT_TRUE(UnitTextFits(dialog, 104));
        EXPECT_LE(ChildRect(dialog, 104).right, ChildRect(dialog, 101).right);
        EXPECT_FALSE(Visible(dialog, 128) && ChildRect(dialog, 128).left < ClientWidth(dialog));
        EXPECT_EQ(ControlText(dialog, 102), ResourceString(kStrAlRow));
        for (int edit : {106, 109, 112})
            EXPECT_FALSE(Visible(dialog, edit)) << edit;
        EXPECT_TRUE(Visible(dialog, kRingButton));
        EXPECT_EQ(GetDlgItem(dialog, kRingSizeList), nullptr);
        // The measured coil's five rows inside the frame, above OK.
        ChooseOption(dialog, kRingMeasured);
        EXPECT_TRUE(Visible(dialog, 115));
        EXPECT_LT(ChildRect(dialog, 115).bottom, ChildRect(dialog, 101).bottom);
        EXPECT_LT(ChildRect(dialog, 101).bottom, ChildRect(dialog, 1).top);
        ChooseOption(dialog, kRingOwn);
        EXPECT_TRUE(Same(Measure(dialog), own));
        EXPECT_EQ(Visible(dialog, 128), potListShown);
        EXPECT_EQ(ControlText(dialog, 102), ResourceString(kStrOuterDiameterD));
        for (int edit : {103, 106, 109, 112})
            EXPECT_TRUE(Visible(dialog, edit)) << edit;
        EXPECT_FALSE(Visible(dialog, 113)) << "the µ row's unit column";
        EXPECT_TRUE(Visible(dialog, kRingButton));
    }});
    EXPECT_TRUE(run.opened);
}
