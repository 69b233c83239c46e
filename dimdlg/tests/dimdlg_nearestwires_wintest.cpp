// The nearest standard wires in the real dimension dialog: the "…" button
// stands beside the length row of the close-wound coil whose wire is found,
// and nowhere else; a family chosen from its menu adds the engine's two lines
// after the wire diameter, none (the start) leaves the log as it was; the
// settings file holds NearestWires only while a family is chosen, and an
// unknown name loads as none. The wires' overall diameters are typed from
// the published table (winding-data: AWG 27 and 26 heavy build, nominal
// 0.408 and 0.452 mm, Elektrisola; IEC 60317 grade 1 0.375 and 0.4 mm,
// 0.396...0.414 and 0.421...0.439 mm, their middles 0.405 and 0.43), the
// turns worked out apart from the program (Python, the positive root of
// D w^2 - (1000 L dw / D) w - 450 L = 0 with D = 10 + dw, L = 10 uH):
//   0.408: 46.8855, length 19.1293;  0.452: 49.9880, 22.5946;
//   0.405: 46.6745, 18.9032;         0.43: 48.4353, 20.8272.
// The wire found, 0.4194 mm (Wheeler's formula solved for dw with l = 20),
// lies between each pair.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "app/settings.h"
#include "calc/wirecalc.h"
#include "dimdlg/nearestwires.h"
#include "dimdlg/wirepicker.h"
#include "kavreldll/stringids.h"
#include "shell/records.h"
#include "winbase/uitext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The command of the menu's item captioned `caption`, 0 when none is.
UINT CommandOf(const std::string& caption) {
    HMENU menu = BuildNearestWireMenu();
    UINT command = 0;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        wchar_t wide[128] = L"";
        GetMenuStringW(menu, i, wide, 128, MF_BYPOSITION);
        char text[256];
        AnsiFromWide(wide, text, sizeof text);
        if (caption == text)
            command = GetMenuItemID(menu, i);
    }
    DestroyMenu(menu);
    return command;
}

std::wstring IniPath() {
    wchar_t path[kPathChars];
    EXPECT_TRUE(SettingsFilePath(path));
    return path;
}

std::string FileText(const std::wstring& path) {
    char narrow[kPathChars * 2];
    AnsiFromWide(path.c_str(), narrow, sizeof narrow);
    std::ifstream in(narrow, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WireLine(int label, const char* name, const char* overall, const char* turns,
                     const char* length) {
    return ResourceString(label) + name + ResourceString(kStrWireOverallOpen) + overall +
           ResourceString(kStrWireTurnsOpen) + turns + ResourceString(kStrWireLengthOpen) + length +
           ResourceString(kStrMm) + "\r\n";
}

// The close-wound coil's wire found for 10 uH on a 10 mm former, 20 mm
// long, with the family of `caption` chosen in the dialog; the log after.
std::string CalculateWith(const std::string& caption) {
    ChooseSelection(0, 112, 1, "10");
    const char* rows[7] = {"10", "20"};
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        TypeRows(dialog, rows);
        const UINT command = CommandOf(caption);
        ASSERT_NE(command, 0u) << caption;
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
        Click(dialog, 1);
    }});
    EXPECT_TRUE(run.opened);
    EXPECT_FALSE(run.leftOpen);
    return LogText();
}

class NearestWires : public ::testing::Test {
  protected:
    void SetUp() override {
        StartMainDialog();
        NearestWireFamily = -1;
    }
    void TearDown() override {
        NearestWireFamily = -1;
        DeleteFileW(IniPath().c_str());
    }
};

} // namespace

TEST_F(NearestWires, TheButtonStandsBesideTheLengthOfAWireFoundOnly) {
    struct Case {
        int page, point1, point2;
        bool shown;
    } cases[] = {{0, 112, 1, true},  {0, 112, 0, false}, {1, 112, 0, false}, {0, 111, 0, false},
                 {0, 113, 0, false}, {0, 115, 1, false}, {0, 117, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.point1) + " " +
                     std::to_string(c.point2));
        ChooseSelection(c.page, c.point1, c.point2, nullptr);
        DialogRun run = RunDimensionDialog({[&](HWND dialog) {
            ASSERT_EQ(Visible(dialog, kNearestButton), c.shown);
            if (!c.shown)
                return;
            const RECT b = ChildRect(dialog, kNearestButton), e = ChildRect(dialog, 106),
                       l = ChildRect(dialog, 105);
            EXPECT_EQ(b.top, e.top);
            EXPECT_EQ(b.bottom, e.bottom);
            EXPECT_LT(b.right, e.left) << "the button reaches the edit";
            EXPECT_LE(l.right, b.left) << "the label reaches the button";
            EXPECT_FALSE(GetWindowLongW(GetDlgItem(dialog, kNearestButton), GWL_STYLE) &
                         WS_TABSTOP);
            // The option "wire given" has no wire to find: the button goes
            // and the wire picker's stands there; back and forth, the label
            // ends before whichever button is shown.
            for (int round = 0; round < 2; round++) {
                Click(dialog, 123);
                EXPECT_FALSE(Visible(dialog, kNearestButton));
                EXPECT_LE(ChildRect(dialog, 105).right, ChildRect(dialog, kWireButton).left);
                Click(dialog, 124);
                EXPECT_TRUE(Visible(dialog, kNearestButton));
                EXPECT_FALSE(Visible(dialog, kWireButton));
                EXPECT_LE(ChildRect(dialog, 105).right, ChildRect(dialog, kNearestButton).left);
            }
        }});
        EXPECT_TRUE(run.opened);
    }
}

TEST_F(NearestWires, AChosenFamilyAddsItsTwoWiresAndNoneLeavesTheLogAsItWas) {
    const std::string wire = ResourceString(kStrWire) + "0.42" + ResourceString(kStrMm) + "\r\n";
    const std::string none = CalculateWith(ResourceString(kStrNearestNone));
    ASSERT_NE(none.find(wire), std::string::npos) << none;
    EXPECT_EQ(none.find(ResourceString(kStrWireBelow)), std::string::npos) << none;

    struct Case {
        int family;
        std::string lines;
    } cases[] = {
        {kStrWireAwgHeavy, WireLine(kStrWireBelow, "awg27/heavy", "0.408", "46.9", "19.13") +
                               WireLine(kStrWireAbove, "awg26/heavy", "0.452", "50", "22.59")},
        {kStrWireMetric1, WireLine(kStrWireBelow, "0.375", "0.405", "46.7", "18.9") +
                              WireLine(kStrWireAbove, "0.4", "0.43", "48.4", "20.83")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ResourceString(c.family));
        std::string log = CalculateWith(ResourceString(c.family));
        // The two lines follow the wire diameter, and the rest is the log of none.
        const size_t at = log.find(wire);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.substr(at + wire.size(), c.lines.size()), c.lines) << log;
        log.erase(at + wire.size(), c.lines.size());
        EXPECT_EQ(log, none);
    }
    // The choice stays for the next calculation and its menu shows it.
    HMENU menu = BuildNearestWireMenu();
    EXPECT_TRUE(GetMenuState(menu, CommandOf(ResourceString(kStrWireMetric1)), MF_BYCOMMAND) &
                MF_CHECKED);
    EXPECT_FALSE(GetMenuState(menu, CommandOf(ResourceString(kStrNearestNone)), MF_BYCOMMAND) &
                 MF_CHECKED);
    DestroyMenu(menu);
}

TEST_F(NearestWires, TheSettingsFileHoldsTheFamilyOnlyWhileOneIsChosen) {
    const std::wstring path = IniPath();
    DeleteFileW(path.c_str());
    ASSERT_TRUE(SaveSettings());
    const std::string without = FileText(path);
    EXPECT_EQ(without.find("NearestWires"), std::string::npos);
    CalculateWith(ResourceString(kStrWireMetric2));
    ASSERT_TRUE(SaveSettings());
    const std::string with = FileText(path);
    EXPECT_NE(with.find("[Data]\r\n"), std::string::npos);
    EXPECT_NE(with.find("\r\nNearestWires=iec-grade2\r\n"), std::string::npos) << with;
    // Read back, as the next start does; an unknown name loads as none.
    NearestWireFamily = -1;
    LoadSettings();
    EXPECT_EQ(NearestWireFamily, 1);
    const wchar_t* const unknown[] = {L"awg", L"IEC-GRADE1", L"iec-grade3"};
    for (const wchar_t* value : unknown) {
        WritePrivateProfileStringW(L"Data", L"NearestWires", value, path.c_str());
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, path.c_str());
        NearestWireFamily = 2;
        LoadSettings();
        EXPECT_EQ(NearestWireFamily, -1);
    }
    // Chosen none again, the next write gives the file without the key.
    CalculateWith(ResourceString(kStrNearestNone));
    ASSERT_TRUE(SaveSettings());
    std::string expected = with;
    expected.erase(expected.find("NearestWires=iec-grade2\r\n"), 25);
    EXPECT_EQ(FileText(path), expected);
}
