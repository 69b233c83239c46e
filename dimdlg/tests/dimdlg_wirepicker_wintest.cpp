// The wire picker in the real dimension dialog: the "…" button stands beside
// the wire-diameter row of every calculation that has one (and of no other),
// its menu lists the four families, and choosing a wire fills the row (and,
// with the frequency rows shown, the copper row) with the wire's figures as
// the published tables give them. The expected figures are typed here from
// the tables gathered with their sources (winding-data: the metric grade 1
// and 2 overall diameters, the AWG copper and build diameters), not read
// from the program's table.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "calc/precise.h"
#include "dimdlg/frequencyrows.h"
#include "dimdlg/nearestwires.h"
#include "dimdlg/wirepicker.h"
#include "resources/resource.h"
#include "shell/records.h"
#include "winbase/uitext.h"

#include <gtest/gtest.h>

namespace {

std::string MenuText(HMENU menu, int position) {
    wchar_t wide[128] = L"";
    GetMenuStringW(menu, position, wide, 128, MF_BYPOSITION);
    char text[256];
    AnsiFromWide(wide, text, sizeof text);
    return text;
}

// The command of the wire named `name` (the item's text before its tab) in
// the submenu captioned `family`; 0 when the menu has no such item.
UINT WireCommand(HMENU menu, int family, const std::string& name) {
    const std::string caption = ResourceString(family);
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        if (MenuText(menu, i) != caption)
            continue;
        HMENU sub = GetSubMenu(menu, i);
        for (int j = 0; sub && j < GetMenuItemCount(sub); j++) {
            std::string text = MenuText(sub, j);
            if (text.substr(0, text.find('\t')) == name)
                return GetMenuItemID(sub, j);
        }
    }
    return 0;
}

// Chooses a wire as the menu does: its command sent to the dialog.
void ChooseWire(HWND dialog, int family, const std::string& name) {
    HMENU menu = BuildWireMenu();
    UINT command = WireCommand(menu, family, name);
    DestroyMenu(menu);
    ASSERT_NE(command, 0u) << "no item " << name;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

bool PreciseChecked() {
    return (GetMenuState(FileMenu, IDM_PRECISE, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void SetPrecise(bool on) {
    if (PreciseChecked() != on)
        SendMessageW(MainDialog, WM_COMMAND, IDM_PRECISE, 0);
}

class WirePicker : public ::testing::Test {
  protected:
    void SetUp() override { StartMainDialog(); }
    void TearDown() override { SetPrecise(false); }
};

struct WireCase {
    int page, point1, point2;
    int row; // the wire row, 0: none
};
const WireCase kCases[] = {
    {0, 111, 0, 1}, {1, 111, 0, 2}, {0, 112, 0, 2},   {0, 112, 1, 0}, {1, 112, 0, 2},
    {0, 113, 0, 2}, {1, 113, 0, 2}, {0, 114, 0, 2},   {1, 114, 0, 2}, {0, 115, 0, 0},
    {0, 116, 0, 0}, {0, 117, 0, 0}, {0, 118, 128, 0}, {0, 119, 0, 0}, {1, 115, 0, 0},
    {1, 116, 0, 0}, {1, 117, 0, 0}, {1, 119, 0, 0},
};

// The published figures: the overall diameter a wire puts into the row.
struct Published {
    int family;
    const char* name;   // as the menu names it
    const char* filled; // the row's text afterwards
};
// IEC 60317 1.0 mm: grade 1 1.062, grade 2 1.094 (nominal overall
// diameters); AWG 30 heavy build 0.295 (nominal, Elektrisola).
const Published kWires[] = {
    {kStrWireMetric1, "1", "1.062"},
    {kStrWireMetric2, "1", "1.094"},
    {kStrWireAwgHeavy, "AWG 30 (0.254)", "0.295"},
};

} // namespace

TEST_F(WirePicker, StandsBesideEveryWireRowAndFillsItWithThePublishedFigure) {
    for (const WireCase& c : kCases) {
        SCOPED_TRACE("mode " + std::to_string(c.page) + ", form " + std::to_string(c.point1) +
                     ", option " + std::to_string(c.point2));
        ChooseSelection(c.page, c.point1, c.point2, nullptr);
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            ASSERT_EQ(Visible(dialog, kWireButton), c.row != 0);
            if (!c.row)
                return;
            const int edit = 100 + 3 * c.row, label = edit - 1;
            const RECT b = ChildRect(dialog, kWireButton), e = ChildRect(dialog, edit),
                       l = ChildRect(dialog, label);
            EXPECT_EQ(b.top, e.top);
            EXPECT_EQ(b.bottom, e.bottom);
            EXPECT_LT(b.right, e.left) << "the button reaches the edit";
            EXPECT_LE(l.right, b.left) << "the label reaches the button";
            EXPECT_FALSE(GetWindowLongW(GetDlgItem(dialog, kWireButton), GWL_STYLE) & WS_TABSTOP);
            for (const Published& w : kWires) {
                SCOPED_TRACE(w.name);
                ChooseWire(dialog, w.family, w.name);
                EXPECT_EQ(ControlText(dialog, edit), w.filled);
                EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, edit)));
            }
            // Typing stays as it was: the row takes any other value.
            SetControlText(dialog, edit, "0.37");
            EXPECT_EQ(ControlText(dialog, edit), "0.37");
        }});
        EXPECT_TRUE(run.opened);
    }
}

// The close-wound coil's option "length given" relabels row 2: the button
// goes, the nearest-wire picker's takes its place, and with no button there
// the label has its whole width back; the wire option brings the wire
// picker and the narrowed label back.
TEST_F(WirePicker, FollowsTheOptionOfTheCloseWoundCoil) {
    ChooseSelection(0, 112, 0, nullptr);
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        const RECT narrow = ChildRect(dialog, 105), button = ChildRect(dialog, kWireButton);
        Click(dialog, 124);
        EXPECT_FALSE(Visible(dialog, kWireButton));
        ASSERT_TRUE(Visible(dialog, kNearestButton));
        const RECT nearest = ChildRect(dialog, kNearestButton), length = ChildRect(dialog, 105);
        EXPECT_TRUE(EqualRect(&nearest, &button));
        EXPECT_TRUE(EqualRect(&length, &narrow));
        PlacePickerButton(dialog, kNearestButton, 0);
        const RECT whole = ChildRect(dialog, 105);
        EXPECT_GT(whole.right, narrow.right);
        EXPECT_EQ(whole.right, ChildRect(dialog, 102).right) << "not the template's width";
        Click(dialog, 123);
        EXPECT_TRUE(Visible(dialog, kWireButton));
        EXPECT_FALSE(Visible(dialog, kNearestButton));
        const RECT again = ChildRect(dialog, 105);
        EXPECT_TRUE(EqualRect(&again, &narrow));
    }});
    EXPECT_TRUE(run.opened);
}

// With the frequency rows the copper diameter goes into its row: AWG 24
// single build, copper 0.5105 mm (S1's nominal bare diameter, 0.0201 in),
// overall 0.541 mm; the metric 0.5 mm wire, copper 0.5.
TEST_F(WirePicker, FillsTheCopperRowWhereTheFrequencyRowsAreShown) {
    SetPrecise(true);
    ChooseSelection(1, 112, 0, nullptr);
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        ASSERT_TRUE(HasFrequencyRows(dialog));
        SetControlText(dialog, kCopperEdit, "");
        ChooseWire(dialog, kStrWireAwgSingle, "AWG 24 (0.5105)");
        EXPECT_EQ(ControlText(dialog, 106), "0.541");
        EXPECT_EQ(ControlText(dialog, kCopperEdit), "0.5105");
        ChooseWire(dialog, kStrWireMetric1, "0.5");
        EXPECT_EQ(ControlText(dialog, kCopperEdit), "0.5");
    }});
    EXPECT_TRUE(run.opened);
}

// The button opens the menu of the four families, the wire the row holds
// checked (read from inside the menu's own loop, then the menu is closed).
namespace {
HHOOK gFilter = nullptr;
std::vector<std::string> gFamilies;
bool gMetricOneChecked = false;

LRESULT CALLBACK MenuFilter(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_MENU && gFamilies.empty()) {
        HWND popup = FindWindowW(L"#32768", nullptr);
        HMENU menu = popup ? (HMENU)SendMessageW(popup, MN_GETHMENU, 0, 0) : nullptr;
        if (menu) {
            for (int i = 0; i < GetMenuItemCount(menu); i++)
                gFamilies.push_back(MenuText(menu, i));
            HMENU grade1 = GetSubMenu(menu, 0);
            for (int j = 0; grade1 && j < GetMenuItemCount(grade1); j++) {
                std::string text = MenuText(grade1, j);
                if (text.substr(0, text.find('\t')) == "1")
                    gMetricOneChecked = (GetMenuState(grade1, j, MF_BYPOSITION) & MF_CHECKED) != 0;
            }
            EndMenu();
        }
    }
    return CallNextHookEx(gFilter, code, wParam, lParam);
}
} // namespace

TEST_F(WirePicker, TheButtonOpensTheFamiliesWithTheRowsWireChecked) {
    ChooseSelection(0, 113, 0, nullptr);
    gFamilies.clear();
    gMetricOneChecked = false;
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        SetControlText(dialog, 106, "1.062");
        gFilter = SetWindowsHookExW(WH_MSGFILTER, MenuFilter, nullptr, GetCurrentThreadId());
        Click(dialog, kWireButton);
        UnhookWindowsHookEx(gFilter);
        EXPECT_EQ(ControlText(dialog, 106), "1.062") << "closing the menu changed the row";
    }});
    EXPECT_TRUE(run.opened);
    const std::vector<std::string> expected = {
        ResourceString(kStrWireMetric1), ResourceString(kStrWireMetric2),
        ResourceString(kStrWireAwgSingle), ResourceString(kStrWireAwgHeavy)};
    EXPECT_EQ(gFamilies, expected);
    EXPECT_TRUE(gMetricOneChecked);
}
