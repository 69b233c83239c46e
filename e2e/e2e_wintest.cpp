// End-to-end tests of the finished program. Each test copies Kavrel.exe,
// Kavrel.dll and Kavrel.chm into a fresh folder (as a user unpacks the
// package), starts Kavrel.exe there as its own process with another folder
// as its current directory, and works it only from outside, as a user would:
// typing into the value fields, clicking radios, tabs, buttons and menu
// items, filling and confirming the dimension dialog, and reading the
// results log, the status bar, message boxes and the files the program
// leaves behind.
//
// The expected result lines are composed from the resource library's
// strings (read from Kavrel.dll by id), the texts the user typed and the
// figures of the published formulas, worked out independently of the
// program: 10 uH close-wound on a 10 mm former with 0.5 mm wire needs 53.4
// turns over 26.69 mm (Wheeler, stepped by 0.0001 turn); 30 turns of that
// wire over 20 mm give 4.013 uH; 100 turns on a 20/10/5 mm ferrite ring of
// permeability 2000 give 0.0002 * ln 2 * 100^2 * 5 * 2000 = 13862.944 uH;
// 10 uH with 100 pF resonate at 1000 / (2 pi sqrt 1000) = 5.0329212 MHz and
// 2.2 uH with 47 pF at 15.65164 MHz (eight significant digits); a single
// round turn of 1 mm wire has 0.31 uH at 99.99 mm (stepped by 0.01 mm from
// 0.0002 pi D (ln(8 D / dw) - 1.75)), shown as 100.
#include "e2e/driver.h"
#include "e2e/jobtie.h"

#include "winbase/uitext.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shellapi.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace e2e;

const char kBadInput[] = "Данные введены неверно!";
const char kBadPitch[] = "Шаг между витками должен быть больше диаметра провода!";
const char kNoLibrary[] = "Не найден файл Kavrel.dll, приложение будет закрыто";
const char kSaveTitle[] = "Сохранить результаты в текстовый файл";
const char kViewTitle[] = "Просмотреть ранее сохраненные результаты вычислений";

// Main dialog controls.
const int kTabs = 101;
const int kAction = 104;
const int kLog = 106;
const int kValue1 = 121;
const int kValue2 = 124;

std::string Line(const std::string& text) {
    return text + "\r\n";
}

class Kavrel : public ::testing::Test {
  protected:
    KavrelRun run = {};
    std::wstring elsewhere; // the current directory the program starts in

    // The program, and whatever it starts, ends with the test (e2e/jobtie.h).
    void SetUp() override {
        ASSERT_TRUE(TieToThisTest());
        Prepare(true);
    }

    void Prepare(bool withLibrary, bool asciiName = false) {
        run.Folder = MakeRunFolder(withLibrary, asciiName);
        ASSERT_FALSE(run.Folder.empty()) << "Kavrel.exe, Kavrel.dll or Kavrel.chm missing in "
                                            "the build folder";
        elsewhere = MakeRunFolder(false, asciiName);
        ASSERT_FALSE(elsewhere.empty());
        DeleteFileW((elsewhere + L"Kavrel.exe").c_str());
        DeleteFileW((elsewhere + L"Kavrel.chm").c_str());
    }

    // Another run folder in place of the one SetUp made.
    void Reprepare(bool withLibrary, bool asciiName) {
        RemoveRunFolder(run.Folder);
        RemoveRunFolder(elsewhere);
        Prepare(withLibrary, asciiName);
    }

    void TearDown() override {
        StopKavrel(&run);
        if (!HasFailure()) {
            RemoveRunFolder(run.Folder);
            RemoveRunFolder(elsewhere);
        }
    }

    DWORD Pid() const { return run.Process.dwProcessId; }
    HWND Item(int id) const { return GetDlgItem(run.Main, id); }
    std::string Log() const { return Text(run.Main, kLog); }
    std::string Status(int part) const { return StatusPart(run.Main, part); }
    // A string of the resource library, as the program shows it.
    std::string S(int id) const { return LibraryString(BuildFolder() + L"Kavrel.dll", id); }

    void Start() { ASSERT_TRUE(StartKavrel(&run, elsewhere)) << "the main window did not appear"; }
    // The close request; the process must end with exit code 0.
    void Close(bool fromMenu) {
        if (fromMenu)
            MenuCommand(run.Main, 903);
        else
            PostMessageW(run.Main, WM_CLOSE, 0, 0);
        DWORD code = 99;
        ASSERT_TRUE(WaitForExit(&run, &code, 2 * kWaitMs)) << "the program did not end";
        EXPECT_EQ(code, 0u);
        StopKavrel(&run);
    }

    void SelectMode(int page) {
        SelectTab(Item(kTabs), page);
        ASSERT_TRUE(WaitUntil([&] { return CurrentTab(Item(kTabs)) == page; })) << page;
    }

    // Button 104 in mode 0 or 1: the dimension dialog, owned by the main
    // window, captioned with the coil form.
    HWND OpenDimensions() {
        Click(run.Main, kAction);
        return WaitForDialog(Pid(), run.Main, run.Main, 103);
    }
    // Types one value per row, from row 1 on (rows are three ids apart).
    static void FillRows(HWND dialog, std::initializer_list<const char*> values) {
        int edit = 103;
        for (const char* value : values) {
            TypeInto(dialog, edit, value);
            edit += 3;
        }
    }
    // OK of the dimension dialog; true when the dialog closed itself.
    static bool Confirm(HWND dialog) {
        Click(dialog, 1);
        return WaitUntil([&] { return !IsWindow(dialog); }, 60000);
    }
    static bool CloseDialog(HWND dialog) {
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        return WaitUntil([&] { return !IsWindow(dialog); });
    }
    // One row of the parameter block: label, typed text and unit as the
    // dialog shows them, four spaces before, two between.
    static std::string Row(HWND dialog, int row, const char* typed, bool withUnit = true) {
        int label = 99 + 3 * row;
        std::string text = "    " + Text(dialog, label) + "  " + typed;
        if (withUnit)
            text += "  " + Text(dialog, label + 2);
        return Line(text);
    }

    // Circuit tab: types both values and presses the action button; waits
    // for the block to land in the log.
    void Circuit(const char* first, const char* second) {
        TypeInto(run.Main, kValue1, first);
        TypeInto(run.Main, kValue2, second);
        std::string before = Log();
        Click(run.Main, kAction);
        EXPECT_TRUE(WaitUntil([&] { return Log() != before; })) << "no block in the log";
    }
    std::string FrequencyBlock(int number, const char* inductance, const char* capacity,
                               const char* frequency) const {
        return Line(std::to_string(number) + S(2000)) + Line(S(2033)) +
               Line("  " + S(2037) + "  " + inductance + "  " + S(2009)) +
               Line("  " + S(2001) + "  " + capacity + "  " + S(2027)) + Line("  ") +
               Line("  " + S(2023) + "  " + frequency + "  " + S(2026));
    }

    // The focus is on `control` and its whole text is selected.
    bool FocusedAllSelected(HWND control) const {
        if (FocusOf(run.Main) != control)
            return false;
        DWORD start = 0, end = 0;
        Selection(control, &start, &end);
        return start == 0 && end == Text(control).size();
    }
};

TEST_F(Kavrel, CalculationsOfEachTabAreLoggedInNumberedBlocks) {
    Start();
    // A first start: the inductance tab, the first coil form, 0 in the
    // field, the action button disabled, focus in the field.
    EXPECT_EQ(CurrentTab(Item(kTabs)), 0);
    EXPECT_TRUE(Checked(run.Main, 111));
    EXPECT_EQ(Text(run.Main, kValue1), "0");
    EXPECT_FALSE(Enabled(run.Main, kAction));
    EXPECT_TRUE(FocusedAllSelected(Item(kValue1)));
    EXPECT_EQ(Log(), "");

    // Winding design, mode 0: 10 uH, close-wound, wire given.
    TypeInto(run.Main, kValue1, "10");
    EXPECT_TRUE(Enabled(run.Main, kAction));
    ClickNow(run.Main, 112);
    HWND dims = OpenDimensions();
    ASSERT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
    EXPECT_EQ(Text(dims), S(2070));
    EXPECT_TRUE(Checked(dims, 123)) << "option 0 (wire given) is the stored option";
    EXPECT_EQ(Text(dims, 102), S(2005));
    EXPECT_EQ(Text(dims, 105), S(2010));
    FillRows(dims, {"10", "0.5"});
    std::string rows = Row(dims, 1, "10") + Row(dims, 2, "0.5");
    ASSERT_TRUE(Confirm(dims)) << "the dimension dialog stayed open";
    const std::string design = Line("1" + S(2000)) + Line("Расчет индуктивностей") + Line(S(2070)) +
                               Line("  " + S(2008) + "10" + S(2009)) + rows + Line("  ") +
                               Line(S(2006) + "26.69" + S(2003)) + Line(S(2004) + "53.4");
    EXPECT_EQ(Log(), design);
    EXPECT_EQ(Status(0), S(2004));
    EXPECT_EQ(Status(1), "53.4");
    EXPECT_TRUE(WaitUntil([&] { return FocusedAllSelected(Item(kValue1)); }));

    // Inductance of a given winding, mode 1: 30 turns over 20 mm.
    SelectMode(1);
    EXPECT_TRUE(Checked(run.Main, 111)) << "a tab change selects the first coil form";
    EXPECT_EQ(Status(0), "  ");
    EXPECT_EQ(Status(1), "  ");
    EXPECT_FALSE(Visible(run.Main, kValue1));
    ClickNow(run.Main, 112);
    dims = OpenDimensions();
    ASSERT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
    EXPECT_EQ(Text(dims, 103), "0") << "another coil form starts from zero dimensions";
    FillRows(dims, {"10", "0.5", "20", "30"});
    rows =
        Row(dims, 1, "10") + Row(dims, 2, "0.5") + Row(dims, 3, "20") + Row(dims, 4, "30", false);
    ASSERT_TRUE(Confirm(dims)) << "the dimension dialog stayed open";
    const std::string inductance = Line("2" + S(2000)) + Line("Расчет катушек") + Line(S(2070)) +
                                   rows + Line(S(2008) + "4.013" + S(2009));
    EXPECT_EQ(Log(), design + inductance);
    EXPECT_EQ(Status(1), "  ") << "mode 1 leaves the status bar alone";

    // Circuit, mode 2: the frequency of 10 uH and 100 pF.
    SelectMode(2);
    EXPECT_TRUE(Checked(run.Main, 111));
    EXPECT_EQ(Text(run.Main, kAction), S(2023));
    Circuit("10", "100");
    EXPECT_EQ(Log(), design + inductance + FrequencyBlock(3, "10", "100", "5.0329212"));
    // The frequency went into its variable: the inductance calculation
    // shows it as its second input, with five places.
    ClickNow(run.Main, 115);
    EXPECT_EQ(Text(run.Main, kValue1), "100");
    EXPECT_EQ(Text(run.Main, kValue2), "5.03292");
    EXPECT_EQ(Text(run.Main, kAction), S(2025));
    Close(true);
}

TEST_F(Kavrel, SettingsFileBringsBackModeFormAndValues) {
    // Run 1: the ferrite ring of mode 1, calculated.
    Start();
    SelectMode(1);
    ClickNow(run.Main, 116);
    HWND dims = OpenDimensions();
    ASSERT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
    FillRows(dims, {"20", "10", "5", "100", "2000"});
    ASSERT_TRUE(Confirm(dims)) << "the dimension dialog stayed open";
    EXPECT_NE(Log().find(Line(S(2008) + "13862.944" + S(2009))), std::string::npos) << Log();
    Close(false);

    const std::wstring ini = run.Folder + L"kavrel.ini";
    ASSERT_TRUE(FileExists(ini)) << "no settings file beside the program";
    EXPECT_FALSE(FileExists(elsewhere + L"kavrel.ini")) << "settings went to the current folder";
    EXPECT_EQ(ProfileValue(ini, "Data", "Page"), "00000001");
    EXPECT_EQ(ProfileValue(ini, "Data", "Point1"), "00000074");
    EXPECT_EQ(ProfileValue(ini, "Data", "Point2"), "00000000");
    EXPECT_EQ(ProfileValue(ini, "Variables", "d"), "20");
    EXPECT_EQ(ProfileValue(ini, "Variables", "dk"), "10");
    EXPECT_EQ(ProfileValue(ini, "Variables", "h"), "5");
    EXPECT_EQ(ProfileValue(ini, "Variables", "w"), "100");
    EXPECT_EQ(ProfileValue(ini, "Variables", "b"), "2000");
    EXPECT_NEAR(atof(ProfileValue(ini, "Variables", "Induct").c_str()), 13862.9436112, 1e-6);

    // Run 2: the same tab and form, the dimensions in the dialog.
    Start();
    EXPECT_EQ(CurrentTab(Item(kTabs)), 1);
    EXPECT_TRUE(Checked(run.Main, 116));
    EXPECT_FALSE(Checked(run.Main, 111));
    EXPECT_EQ(Text(run.Main, 116), S(2074));
    EXPECT_FALSE(Visible(run.Main, kValue1));
    EXPECT_TRUE(Enabled(run.Main, kAction));
    EXPECT_EQ(Log(), "") << "the log is not kept between runs";
    dims = OpenDimensions();
    ASSERT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
    const char* saved[] = {"20", "10", "5", "100", "2000"};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(Text(dims, 100 + 3 * row), saved[row - 1]) << "row " << row;
    ASSERT_TRUE(CloseDialog(dims));
    // Then the circuit tab, the inductance of 150 pF at 7.1 MHz, not run.
    SelectMode(2);
    ClickNow(run.Main, 115);
    TypeInto(run.Main, kValue1, "150");
    TypeInto(run.Main, kValue2, "7.1");
    Close(true);

    // Run 3: the circuit tab with that calculation and both values.
    Start();
    EXPECT_EQ(CurrentTab(Item(kTabs)), 2);
    EXPECT_TRUE(Checked(run.Main, 115));
    EXPECT_EQ(Text(run.Main, kValue1), "150");
    EXPECT_EQ(Text(run.Main, kValue2), "7.1");
    EXPECT_EQ(Text(run.Main, kAction), S(2025));
    EXPECT_FALSE(Visible(run.Main, 112)) << "mode 2 hides the coil forms";
    Close(true);
}

// The log's own mouse commands and the reset: the popup menu copies the log
// to the clipboard as a user pastes it, a double click clears it, and the
// reset empties it but keeps the numbering.
TEST_F(Kavrel, LogPopupCopiesDoubleClickClearsResetKeepsNumbering) {
    Start();
    HWND log = Item(kLog);
    const LPARAM inside = MAKELPARAM(20, 20);
    auto popup = [&] { return FindTopLevel(Pid(), L"#32768"); };

    // A right click on the empty log opens no menu.
    PostMessageW(log, WM_RBUTTONDOWN, MK_RBUTTON, inside);
    PostMessageW(log, WM_RBUTTONUP, 0, inside);
    EXPECT_FALSE(WaitUntil([&] { return popup() != nullptr; }, 1000));

    SelectMode(2);
    Circuit("10", "100");
    const std::string block = FrequencyBlock(1, "10", "100", "5.0329212");
    ASSERT_EQ(Log(), block);

    // Right click, then the first item ("copy") chosen with the keyboard.
    PostMessageW(log, WM_RBUTTONDOWN, MK_RBUTTON, inside);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = popup()) != nullptr; })) << "no popup menu";
    PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(WaitUntil([&] { return popup() == nullptr; })) << "the popup menu stayed";
    std::string ansi;
    std::wstring wide;
    EXPECT_TRUE(WaitUntil([&] {
        ClipboardTexts(&ansi, &wide);
        return ansi == block;
    })) << "clipboard: ["
        << ansi << "]";
    // A Unicode program pasting it gets the Russian letters, not '?' or
    // Latin look-alikes of the CP1251 bytes.
    EXPECT_EQ(wide, WideText(log));

    // A double click clears the log; the next block is number 1 again.
    PostMessageW(log, WM_LBUTTONDBLCLK, MK_LBUTTON, inside);
    ASSERT_TRUE(WaitUntil([&] { return Log().empty(); })) << "the double click left the log";
    EXPECT_EQ(Status(1), "  ");
    Circuit("10", "100");
    EXPECT_EQ(Log(), block);

    // File > reset: mode 0, first coil form, zero, the log empty, and the
    // next block numbered on: 2, a single turn of 1 mm wire for 0.31 uH.
    MenuCommand(run.Main, 907);
    ASSERT_TRUE(WaitUntil([&] { return CurrentTab(Item(kTabs)) == 0 && Log().empty(); }));
    EXPECT_TRUE(Checked(run.Main, 111));
    EXPECT_EQ(Text(run.Main, kValue1), "0");
    EXPECT_FALSE(Enabled(run.Main, kAction));
    TypeInto(run.Main, kValue1, "0.31");
    HWND dims = OpenDimensions();
    ASSERT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
    EXPECT_EQ(Text(dims, 102), S(2010));
    TypeInto(dims, 103, "1");
    const std::string rows = Row(dims, 1, "1");
    ASSERT_TRUE(Confirm(dims)) << "the dimension dialog stayed open";
    EXPECT_EQ(Log(), Line("2" + S(2000)) + Line("Расчет индуктивностей") + Line(S(2030)) +
                         Line("  " + S(2008) + "0.31" + S(2009)) + rows + Line("  ") +
                         Line(S(2038) + "100" + S(2003)));
    EXPECT_EQ(Status(0), "  ");
    EXPECT_EQ(Status(1), "  ");
    Close(true);
}

TEST_F(Kavrel, SavedResultsFileHoldsTheLogsBytes) {
    Start();
    SelectMode(2);
    Circuit("10", "100");
    Circuit("2.2", "47");
    const std::string expected =
        FrequencyBlock(1, "10", "100", "5.0329212") + FrequencyBlock(2, "2.2", "47", "15.65164");
    ASSERT_EQ(Log(), expected);

    // File > Save: the save dialog proposes "Coil1"; the user types a name
    // without extension and confirms.
    const std::wstring file = run.Folder + L"results.txt";
    auto fileDialog = [&](int command, const char* title, const char* proposed,
                          const char* name) -> HWND {
        MenuCommand(run.Main, command);
        HWND dialog = nullptr;
        WaitUntil([&] {
            dialog = FindDialog(Pid(), nullptr, run.Main, 0);
            return dialog && Text(dialog) == title;
        });
        if (!dialog || Text(dialog) != title)
            return nullptr;
        // The file name field: the edit inside the combo box (a ComboBoxEx
        // holding a combo box in Wine's dialog), or the plain edit of the
        // older layout.
        HWND field = GetDlgItem(dialog, 0x47C);
        for (HWND inner = field; inner && !FindWindowExW(inner, nullptr, L"Edit", nullptr);)
            field = inner = FindWindowExW(inner, nullptr, nullptr, nullptr);
        if (field)
            field = FindWindowExW(field, nullptr, L"Edit", nullptr);
        if (!field)
            field = GetDlgItem(dialog, 0x480);
        if (!field)
            return nullptr;
        EXPECT_EQ(Text(field), proposed);
        TypeInto(field, name);
        EXPECT_EQ(Text(field), name);
        Click(dialog, IDOK);
        return dialog;
    };
    auto save = [&](const char* name) { return fileDialog(901, kSaveTitle, "Coil1", name); };
    HWND dialog = save("results");
    ASSERT_NE(dialog, nullptr) << "no save dialog with a file name field";
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); })) << "the save dialog stayed";
    std::string bytes;
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(file, &bytes) && bytes == expected; }))
        << "saved: [" << bytes << "]";
    EXPECT_EQ(bytes, Log());

    // Cleared, one new block, saved over the same file: the dialog asks
    // first, and the shorter file keeps nothing of the old one.
    MenuCommand(run.Main, 902);
    ASSERT_TRUE(WaitUntil([&] { return Log().empty(); }));
    Circuit("2.2", "47");
    const std::string second = FrequencyBlock(1, "2.2", "47", "15.65164");
    ASSERT_EQ(Log(), second);
    dialog = save("results");
    ASSERT_NE(dialog, nullptr);
    HWND ask = WaitForDialog(Pid(), nullptr, dialog, 0);
    ASSERT_NE(ask, nullptr) << "no question before replacing the file";
    ASSERT_TRUE(PressMessageBoxButton(ask, IDYES));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(file, &bytes) && bytes == second; }))
        << "saved: [" << bytes << "]";

    // File > View saved: the open dialog starts in the program's folder with
    // no name; the chosen file opens in the text viewer of the system. (A
    // fresh Wine prefix has Notepad's file type but no ".txt" entry naming
    // it, which every Windows has: the test adds that entry for the user.)
    ASSERT_TRUE(AssociateTextFiles());
    dialog = fileDialog(906, kViewTitle, "", "results.txt");
    ASSERT_NE(dialog, nullptr) << "no open dialog with a file name field";
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); })) << "the open dialog stayed";
    HWND viewer = nullptr;
    EXPECT_TRUE(WaitUntil(
        [&] {
            viewer = FindWindowW(L"Notepad", nullptr);
            return viewer && Text(viewer).find("results") != std::string::npos;
        },
        2 * kWaitMs))
        << "no viewer showing results.txt\n"
        << DescribeWindows();
    if (viewer)
        PostMessageW(viewer, WM_CLOSE, 0, 0);
    Close(true);
}

// Each kind of refused input shows its message, puts the focus back into the
// field at fault and leaves the log as it was.
TEST_F(Kavrel, RefusedInputsShowTheirMessageAndLeaveTheLogAlone) {
    Start();
    SelectMode(2);
    Circuit("10", "100");
    const std::string log = Log();
    ASSERT_FALSE(log.empty());

    // Circuit tab: an empty first field, a zero second field.
    struct CircuitCase {
        const char* first;
        const char* second;
        int wrongField;
    };
    const CircuitCase circuitCases[] = {{"\b", "100", kValue1}, {"10", "0.00", kValue2}};
    for (const CircuitCase& c : circuitCases) {
        SCOPED_TRACE(c.wrongField);
        TypeInto(run.Main, kValue1, c.first);
        TypeInto(run.Main, kValue2, c.second);
        Click(run.Main, kAction);
        HWND box = WaitForMessageBox(Pid());
        ASSERT_NE(box, nullptr) << "no message\n" << DescribeWindows();
        EXPECT_EQ(Text(box), "Kavrel");
        EXPECT_EQ(MessageBoxText(box), kBadInput);
        EXPECT_TRUE(MessageBoxHasIcon(box));
        EXPECT_EQ(GetWindow(box, GW_OWNER), run.Main);
        ASSERT_TRUE(PressMessageBoxButton(box, IDOK));
        EXPECT_TRUE(WaitUntil([&] { return FocusedAllSelected(Item(c.wrongField)); }));
        EXPECT_EQ(Log(), log);
    }

    // Mode 0: a zero inductance keeps the action button disabled, and the
    // field takes only what a number can hold.
    SelectMode(0);
    TypeInto(run.Main, kValue1, "0.0");
    EXPECT_FALSE(Enabled(run.Main, kAction));
    TypeInto(run.Main, kValue1, "-1e,5 x.2.");
    EXPECT_EQ(Text(run.Main, kValue1), "15.2");
    EXPECT_TRUE(Enabled(run.Main, kAction));

    // The dimension dialog: a zero row, a pitch below the wire diameter, an
    // outer diameter not above the inner one.
    struct DialogCase {
        int form;
        std::initializer_list<const char*> rows;
        const char* message;
        bool ownedWithIcon; // the row check's box; the others are plain
        int wrongEdit;
    };
    const DialogCase dialogCases[] = {
        {111, {"0"}, kBadInput, true, 103},
        {112, {"10", ""}, kBadInput, true, 106},
        {113, {"10", "0.5", "0.4"}, kBadPitch, false, 109},
        {116, {"10", "10", "5"}, kBadInput, false, 106},
    };
    for (const DialogCase& c : dialogCases) {
        SCOPED_TRACE(c.form);
        ClickNow(run.Main, c.form);
        HWND dims = OpenDimensions();
        ASSERT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
        FillRows(dims, c.rows);
        Click(dims, 1);
        HWND box = WaitForMessageBox(Pid());
        ASSERT_NE(box, nullptr) << "no message\n" << DescribeWindows();
        EXPECT_EQ(Text(box), "Kavrel");
        EXPECT_EQ(MessageBoxText(box), c.message);
        EXPECT_EQ(MessageBoxHasIcon(box), c.ownedWithIcon);
        EXPECT_EQ(GetWindow(box, GW_OWNER), c.ownedWithIcon ? dims : nullptr);
        EXPECT_EQ(IsWindowEnabled(dims) != 0, !c.ownedWithIcon)
            << "an owned box disables the dialog, a plain one leaves it enabled";
        ASSERT_TRUE(PressMessageBoxButton(box, IDOK));
        EXPECT_TRUE(IsWindow(dims)) << "the dimension dialog stays open";
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(dims) == GetDlgItem(dims, c.wrongEdit); }));
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(Status(1), "  ");
        ASSERT_TRUE(CloseDialog(dims));
        EXPECT_EQ(Log(), log);
    }
    Close(true);
}

// Posts a digit to `edit` after the keys already posted to it: the program
// handles its posted messages in order, so once the digit shows, the keys
// before it have been handled. Then types `text` back. False when the edit
// went away first (a key ended its window).
static bool KeysHandled(HWND edit, const char* text) {
    const std::string before = Text(edit);
    PostMessageW(edit, WM_CHAR, L'7', 1);
    if (!WaitUntil([&] { return !IsWindow(edit) || Text(edit) == before + "7"; }, 30000) ||
        !IsWindow(edit))
        return false;
    TypeInto(edit, text);
    return true;
}

// The keys a user presses out of habit: Escape and Enter end neither the
// main window nor the dimension dialog, except that Enter in a row is OK.
TEST_F(Kavrel, EscapeDoesNothingEnterInARowCalculates) {
    Start();
    TypeInto(run.Main, kValue1, "10");
    PressKey(Item(kValue1), VK_ESCAPE);
    PressKey(Item(kValue1), VK_RETURN);
    EXPECT_TRUE(KeysHandled(Item(kValue1), "10")) << "a key ended the program";
    EXPECT_TRUE(IsWindowVisible(run.Main)) << "a key ended the program";
    EXPECT_EQ(FindDialog(Pid(), run.Main, nullptr, 0), nullptr) << "a key opened a window";

    ClickNow(run.Main, 112);
    HWND dims = OpenDimensions();
    ASSERT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
    FillRows(dims, {"10", "0.5"});
    PressKey(GetDlgItem(dims, 106), VK_ESCAPE);
    EXPECT_TRUE(KeysHandled(GetDlgItem(dims, 106), "0.5")) << "Escape closed the dimension dialog";
    EXPECT_TRUE(IsWindow(dims)) << "Escape closed the dimension dialog";
    EXPECT_EQ(Log(), "");
    PressKey(GetDlgItem(dims, 106), VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dims); }, 60000)) << "Enter did not calculate";
    EXPECT_NE(Log().find(Line(S(2004) + "53.4")), std::string::npos) << Log();
    Close(true);
}

TEST_F(Kavrel, WithoutTheLibraryOneMessageAndExitCodeZero) {
    Reprepare(false, false);
    ASSERT_FALSE(FileExists(run.Folder + L"Kavrel.dll"));
    ASSERT_TRUE(StartProgram(&run, elsewhere));
    HWND box = WaitForMessageBox(Pid());
    ASSERT_NE(box, nullptr) << "no message\n" << DescribeWindows();
    EXPECT_EQ(Text(box), "Kavrel");
    EXPECT_EQ(MessageBoxText(box), kNoLibrary);
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    EXPECT_EQ(FindDialog(Pid(), box, nullptr, 0), nullptr) << "a second window appeared";
    ASSERT_TRUE(PressMessageBoxButton(box, IDOK));
    DWORD code = 99;
    ASSERT_TRUE(WaitForExit(&run, &code, 15000)) << "the program did not end";
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(FileExists(run.Folder + L"kavrel.ini"));
    EXPECT_FALSE(FileExists(elsewhere + L"kavrel.ini"));
}

// Another program's library named Kavrel.dll loads, but holds none of
// Kavrel's texts or templates: the program ends with the missing-library
// message, which says that the file is not Kavrel's, and touches no settings.
TEST_F(Kavrel, AForeignLibraryEndsWithTheMissingLibraryMessage) {
    Reprepare(false, false);
    ASSERT_TRUE(CopyFileW((BuildFolder() + L"ForeignLibrary.dll").c_str(),
                          (run.Folder + L"Kavrel.dll").c_str(), FALSE))
        << "ForeignLibrary.dll is not built";
    ASSERT_TRUE(StartProgram(&run, elsewhere));
    HWND box = WaitForMessageBox(Pid());
    ASSERT_NE(box, nullptr) << "no message\n" << DescribeWindows();
    EXPECT_EQ(Text(box), "Kavrel");
    EXPECT_EQ(MessageBoxText(box),
              std::string(kNoLibrary) +
                  "\r\n\r\nФайл Kavrel.dll рядом с программой принадлежит другой программе.");
    EXPECT_EQ(FindDialog(Pid(), box, nullptr, 0), nullptr) << "a second window appeared";
    ASSERT_TRUE(PressMessageBoxButton(box, IDOK));
    DWORD code = 99;
    ASSERT_TRUE(WaitForExit(&run, &code, 15000)) << "the program did not end";
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(FileExists(run.Folder + L"kavrel.ini"));
}

// Under Wine Help > Contents opens the pages of the help folder beside the
// program in the host's browser; a folder that lacks them (this run folder
// holds only the files) gets a message that names the page, and the program
// goes on.
TEST_F(Kavrel, HelpPagesMissingAreNamedInAMessage) {
    Start();
    MenuCommand(run.Main, 904);
    HWND box = WaitForMessageBox(Pid());
    ASSERT_NE(box, nullptr) << "no message\n" << DescribeWindows();
    std::wstring page = run.Folder + L"help\\index.html";
    char name[MAX_PATH * 2];
    AnsiFromWide(page.c_str(), name, sizeof name);
    EXPECT_EQ(Text(box), "Kavrel");
    EXPECT_EQ(MessageBoxText(box), S(2109) + "\n" + name);
    EXPECT_EQ(GetWindow(box, GW_OWNER), run.Main);
    ASSERT_TRUE(PressMessageBoxButton(box, IDOK));
    Close(true);
}

// Every help viewer window of the program's help file, however many the
// user opened, closes with the program.
TEST_F(Kavrel, EveryHelpViewerClosesWithTheProgram) {
    // Wine's help viewer takes its command line in the ANSI code page, so it
    // cannot open a file whose path holds Cyrillic letters; a path with a
    // space it opens.
    Reprepare(true, true);
    Start();
    auto helpWindows = [] {
        int count = 0;
        HWND after = nullptr;
        while ((after = FindWindowExW(nullptr, after, L"HH Parent", L"Kavrel version 3.0 Help")))
            count += IsWindowVisible(after) ? 1 : 0;
        return count;
    };
    std::wstring chm = run.Folder + L"Kavrel.chm";
    for (int opened = 1; opened <= 2; ++opened) {
        ASSERT_GT(
            (INT_PTR)ShellExecuteW(nullptr, nullptr, chm.c_str(), nullptr, nullptr, SW_SHOWNORMAL),
            32);
        ASSERT_TRUE(WaitUntil([&] { return helpWindows() == opened; }, 30000))
            << "help viewer " << opened << " did not open";
    }
    Close(true);
    EXPECT_TRUE(WaitUntil([&] { return helpWindows() == 0; }))
        << helpWindows() << " help window(s) outlived the program";
    HWND left = nullptr;
    while ((left = FindWindowExW(nullptr, nullptr, L"HH Parent", L"Kavrel version 3.0 Help")) &&
           IsWindow(left))
        SendMessageW(left, WM_CLOSE, 0, 0);
}

// A wanted inductance too large for the number text is refused before the
// dimension dialog opens, with a message that names the limit; the focus
// goes back into the field.
TEST_F(Kavrel, AnInductanceBeyondTheNumberRangeIsRefused) {
    Start();
    TypeInto(run.Main, kValue1, "100000000000000000000");
    Click(run.Main, kAction);
    HWND box = WaitForMessageBox(Pid());
    ASSERT_NE(box, nullptr) << "no message\n" << DescribeWindows();
    EXPECT_EQ(Text(box), "Kavrel");
    EXPECT_EQ(MessageBoxText(box),
              "Данные введены неверно! Число должно быть меньше 72057594037927936 (2^56).");
    EXPECT_EQ(GetWindow(box, GW_OWNER), run.Main);
    ASSERT_TRUE(PressMessageBoxButton(box, IDOK));
    EXPECT_TRUE(WaitUntil([&] { return FocusedAllSelected(Item(kValue1)); }));
    EXPECT_EQ(FindDialog(Pid(), run.Main, nullptr, 103), nullptr) << "the dimension dialog opened";
    EXPECT_EQ(Log(), "");
    // Closed so, the settings keep no digits that would read back as 1.
    Close(true);
    EXPECT_EQ(ProfileValue(run.Folder + L"kavrel.ini", "Variables", "Induct"), "0");
}

// A paste into a value field: a text the field could not have taken by
// typing is refused whole, a number is taken, and the calculation echoes
// what the field holds.
TEST_F(Kavrel, PasteTakesOnlyWhatCouldBeTyped) {
    Start();
    SelectMode(2);
    auto paste = [&](int field, const wchar_t* text) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
        memcpy(GlobalLock(block), text, bytes);
        GlobalUnlock(block);
        SetClipboardData(CF_UNICODETEXT, block);
        CloseClipboard();
        SendMessageW(Item(field), EM_SETSEL, 0, -1);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(Item(field), WM_PASTE, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    };
    TypeInto(run.Main, kValue1, "10");
    paste(kValue1, L"abc");
    EXPECT_EQ(Text(run.Main, kValue1), "10");
    paste(kValue1, L"1.2.3");
    EXPECT_EQ(Text(run.Main, kValue1), "10");
    TypeInto(run.Main, kValue2, "1");
    paste(kValue2, L"100");
    EXPECT_EQ(Text(run.Main, kValue2), "100");
    std::string before = Log();
    Click(run.Main, kAction);
    EXPECT_TRUE(WaitUntil([&] { return Log() != before; })) << "no block in the log";
    EXPECT_EQ(Log(), FrequencyBlock(1, "10", "100", "5.0329212"));
    Close(true);
}

// The settings a first run leaves, with `induct` as the inductance, written
// by fourteen profile writes in place onto `before` (a file's bytes, or
// nothing): what one copy of the program must leave behind.
std::string SettingsAfterOneCopy(const std::wstring& scratch, const std::string& before,
                                 const char* induct) {
    DeleteFileW(scratch.c_str());
    if (!before.empty()) {
        HANDLE file = CreateFileW(scratch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD put = 0;
        WriteFile(file, before.data(), static_cast<DWORD>(before.size()), &put, nullptr);
        CloseHandle(file);
    }
    struct Key {
        const wchar_t* section;
        const wchar_t* key;
        const char* value;
    } keys[] = {
        {L"Data", L"Page", "00000000"},   {L"Data", L"Point1", "0000006F"},
        {L"Data", L"Point2", "00000000"}, {L"Variables", L"Induct", induct},
        {L"Variables", L"Capacity", "0"}, {L"Variables", L"Freq", "0"},
        {L"Variables", L"d", "0"},        {L"Variables", L"l", "0"},
        {L"Variables", L"w", "0"},        {L"Variables", L"dw", "0"},
        {L"Variables", L"h", "0"},        {L"Variables", L"b", "0"},
        {L"Variables", L"dk", "0"},       {L"Variables", L"n", "0"},
    };
    for (const Key& k : keys) {
        wchar_t value[32];
        WideFromAnsi(k.value, value, 32);
        WritePrivateProfileStringW(k.section, k.key, value, scratch.c_str());
    }
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, scratch.c_str());
    std::string bytes;
    ReadFileBytes(scratch, &bytes);
    DeleteFileW(scratch.c_str());
    return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD put = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    CloseHandle(file);
}

// Two copies of the program in one folder, closed at the same moment, round
// after round: the settings file is always the complete settings of one of
// them, with the lines of its own that the file held before.
TEST_F(Kavrel, TwoCopiesClosingTogetherLeaveOneCopysSettings) {
    const std::wstring ini = run.Folder + L"kavrel.ini";
    const std::string before = "; kept by hand\r\n[Window]\r\nLeft=10\r\n";
    const std::string first = SettingsAfterOneCopy(elsewhere + L"scratch.ini", before, "1.5");
    const std::string second = SettingsAfterOneCopy(elsewhere + L"scratch.ini", before, "2.5");
    ASSERT_NE(first.find("Induct=1.5\r\n"), std::string::npos) << first;
    ASSERT_NE(first.find("Left=10\r\n"), std::string::npos) << first;
    ASSERT_NE(first.find("; kept by hand\r\n"), std::string::npos) << first;
    int firstWon = 0, secondWon = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        WriteBytes(ini, before);
        KavrelRun other = {};
        other.Folder = run.Folder;
        ASSERT_TRUE(StartKavrel(&run, elsewhere)) << "the first copy did not start";
        ASSERT_TRUE(StartKavrel(&other, elsewhere)) << "the second copy did not start";
        TypeInto(run.Main, kValue1, "1.5");
        TypeInto(other.Main, kValue1, "2.5");
        PostMessageW(run.Main, WM_CLOSE, 0, 0);
        PostMessageW(other.Main, WM_CLOSE, 0, 0);
        DWORD code = 99, otherCode = 99;
        EXPECT_TRUE(WaitForExit(&run, &code, 2 * kWaitMs)) << "the first copy did not end";
        EXPECT_TRUE(WaitForExit(&other, &otherCode, 2 * kWaitMs)) << "the second copy did not end";
        StopKavrel(&other);
        StopKavrel(&run);
        EXPECT_EQ(code, 0u);
        EXPECT_EQ(otherCode, 0u);
        std::string after;
        ASSERT_TRUE(ReadFileBytes(ini, &after));
        if (after == first)
            ++firstWon;
        else if (after == second)
            ++secondWon;
        else
            ADD_FAILURE() << "the file is neither copy's settings:\n" << after;
    }
    EXPECT_EQ(firstWon + secondWon, 20);
    WIN32_FIND_DATAW found;
    HANDLE leftOver = FindFirstFileW((run.Folder + L"kav*.tmp").c_str(), &found);
    EXPECT_EQ(leftOver, INVALID_HANDLE_VALUE) << "a copy of the settings file was left behind";
    if (leftOver != INVALID_HANDLE_VALUE)
        FindClose(leftOver);
}

// Log-off or shut-down: the system asks, then ends the session without a
// close request. The program agrees, writes its settings, closes the help
// window and ends by itself.
TEST_F(Kavrel, EndOfSessionWritesTheSettingsAndClosesHelp) {
    Reprepare(true, true); // the help viewer opens only from an ASCII path
    Start();
    SelectMode(2);
    TypeInto(run.Main, kValue1, "10");
    TypeInto(run.Main, kValue2, "47.5");
    // Under Wine Help > Contents hands the HTML pages to the host's browser,
    // so the help viewer the program must close is opened as Windows' does.
    std::wstring chm = run.Folder + L"Kavrel.chm";
    ASSERT_GT(
        (INT_PTR)ShellExecuteW(nullptr, nullptr, chm.c_str(), nullptr, nullptr, SW_SHOWNORMAL), 32);
    auto helpWindow = [] {
        HWND window = FindWindowW(L"HH Parent", L"Kavrel version 3.0 Help");
        return window && IsWindowVisible(window) ? window : nullptr;
    };
    ASSERT_TRUE(WaitUntil([&] { return helpWindow() != nullptr; }, 30000))
        << "the help file did not open";
    DWORD_PTR agreed = 0;
    ASSERT_TRUE(SendMessageTimeoutW(run.Main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                    SMTO_ABORTIFHUNG, 5000, &agreed));
    EXPECT_EQ(agreed, static_cast<DWORD_PTR>(TRUE));
    EXPECT_FALSE(FileExists(run.Folder + L"kavrel.ini")) << "asking alone writes nothing";
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(run.Main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                        &ignored);
    DWORD code = 99;
    ASSERT_TRUE(WaitForExit(&run, &code, 2 * kWaitMs)) << "the program did not end";
    EXPECT_EQ(code, 0u);
    const std::wstring ini = run.Folder + L"kavrel.ini";
    EXPECT_EQ(ProfileValue(ini, "Data", "Page"), "00000002");
    EXPECT_EQ(ProfileValue(ini, "Variables", "Induct"), "10");
    EXPECT_EQ(ProfileValue(ini, "Variables", "Capacity"), "47.5");
    EXPECT_TRUE(WaitUntil([&] { return helpWindow() == nullptr; }))
        << "the help window outlived the session";
    if (HWND left = helpWindow())
        PostMessageW(left, WM_CLOSE, 0, 0);
}

// Settings that cannot be written: a folder standing where the file belongs,
// and a file another program holds open without sharing. The program starts
// with its start-up values as usual, tells the user once at exit, naming the
// file, and ends with exit code 0; the file is left as it was.
TEST_F(Kavrel, UnwritableSettingsAreReportedOnceAtExit) {
    const std::wstring ini = run.Folder + L"kavrel.ini";
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "directory" : "locked file");
        HANDLE lock = INVALID_HANDLE_VALUE;
        const std::string old = "[Data]\r\nPage=00000001\r\n";
        if (kind == 0) {
            ASSERT_TRUE(CreateDirectoryW(ini.c_str(), nullptr));
        } else {
            WriteBytes(ini, old);
            lock = CreateFileW(ini.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(lock, INVALID_HANDLE_VALUE);
        }
        Start();
        EXPECT_EQ(CurrentTab(Item(kTabs)), 0) << "an unreadable file gives the start-up values";
        TypeInto(run.Main, kValue1, "10");
        PostMessageW(run.Main, WM_CLOSE, 0, 0);
        HWND box = WaitForMessageBox(Pid());
        ASSERT_NE(box, nullptr) << "no message\n" << DescribeWindows();
        EXPECT_EQ(Text(box), "Kavrel");
        char name[MAX_PATH * 2];
        AnsiFromWide(ini.c_str(), name, sizeof name);
        EXPECT_NE(MessageBoxText(box).find("Не удалось сохранить настройки"), std::string::npos)
            << MessageBoxText(box);
        EXPECT_NE(MessageBoxText(box).find(name), std::string::npos) << MessageBoxText(box);
        ASSERT_TRUE(PressMessageBoxButton(box, IDOK));
        DWORD code = 99;
        ASSERT_TRUE(WaitForExit(&run, &code, 2 * kWaitMs)) << "the program did not end";
        EXPECT_EQ(code, 0u);
        StopKavrel(&run);
        if (kind == 0) {
            EXPECT_TRUE(GetFileAttributesW(ini.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
            RemoveDirectoryW(ini.c_str());
        } else {
            CloseHandle(lock);
            std::string after;
            ASSERT_TRUE(ReadFileBytes(ini, &after));
            EXPECT_EQ(after, old);
            DeleteFileW(ini.c_str());
        }
    }
}

// The check mark of File menu item `id` of the program's window: 1 or 0,
// or -1 where the system does not answer for another process's menu (Wine
// keeps each process's menus to itself; Windows shares them).
int FileItemChecked(HWND window, UINT id) {
    HMENU bar = GetMenu(window);
    HMENU file = bar ? GetSubMenu(bar, 0) : nullptr;
    UINT state = file ? GetMenuState(file, id, MF_BYCOMMAND) : static_cast<UINT>(-1);
    if (state == static_cast<UINT>(-1))
        return -1;
    return (state & MF_CHECKED) ? 1 : 0;
}

// File > "Уточнённый расчёт" (command 908) across restarts. A first run
// with the item never checked is the reference for the settings bytes.
// Checked, the example coil's calculation logs the precise block after its
// classic lines, and closed, kavrel.ini holds [Data] Precise; the next start
// has it checked (its calculation logs the block again); unchecked and
// closed, the key is gone and the file's bytes are the reference's.
TEST_F(Kavrel, PreciseItemSurvivesARestartAndLeavesNoKeyWhenUnchecked) {
    const int kPreciseCommand = 908;
    const std::wstring ini = run.Folder + L"kavrel.ini";
    // The example coil of mode 1: D = d + dw = 10 mm, 30 turns over 20 mm.
    const std::string block =
        Line("Уточнённый расчёт (Нагаока, Роза):") + Line("  Индуктивность: 3.525 мкГн") +
        Line("  Собственная ёмкость: 0.39 пФ") +
        Line("  Частота собственного резонанса: 137.2 МГц") + Line("  Длина провода: 942.69 мм") +
        Line("  Сопротивление провода: 0.083 Ом");
    auto calculate = [&]() -> std::string {
        SelectMode(1);
        ClickNow(run.Main, 112);
        HWND dims = OpenDimensions();
        EXPECT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
        if (!dims)
            return "";
        FillRows(dims, {"9.5", "0.5", "20", "30"});
        EXPECT_TRUE(Confirm(dims)) << "the dimension dialog stayed open";
        return Log();
    };

    // Run 1: never checked.
    Start();
    EXPECT_NE(FileItemChecked(run.Main, kPreciseCommand), 1) << "checked on a first start";
    const std::string classic = calculate();
    ASSERT_NE(classic.find(Line(S(2008) + "3.673" + S(2009))), std::string::npos) << classic;
    EXPECT_EQ(classic.find("Уточнённый"), std::string::npos) << classic;
    Close(true);
    std::string reference;
    ASSERT_TRUE(ReadFileBytes(ini, &reference));
    EXPECT_EQ(ProfileValue(ini, "Data", "Precise"), "(missing)");

    // Run 2: checked; the block follows the classic lines.
    Start();
    MenuCommand(run.Main, kPreciseCommand);
    EXPECT_TRUE(WaitUntil([&] { return FileItemChecked(run.Main, kPreciseCommand) != 0; }));
    EXPECT_EQ(calculate(), classic + block);
    Close(true);
    EXPECT_EQ(ProfileValue(ini, "Data", "Precise"), "00000001");
    std::string withKey;
    ASSERT_TRUE(ReadFileBytes(ini, &withKey));
    std::string expectedWithKey = reference;
    expectedWithKey.insert(expectedWithKey.find("[Variables]"), "Precise=00000001\r\n");
    EXPECT_EQ(withKey, expectedWithKey);

    // Run 3: checked from the start; unchecked, the log is the classic one.
    Start();
    EXPECT_NE(FileItemChecked(run.Main, kPreciseCommand), 0) << "unchecked after the restart";
    EXPECT_EQ(calculate(), classic + block) << "the restart lost the item's state";
    MenuCommand(run.Main, 902);
    ASSERT_TRUE(WaitUntil([&] { return Log().empty(); }));
    MenuCommand(run.Main, kPreciseCommand);
    EXPECT_TRUE(WaitUntil([&] { return FileItemChecked(run.Main, kPreciseCommand) != 1; }));
    EXPECT_EQ(calculate(), classic);
    Close(true);
    EXPECT_EQ(ProfileValue(ini, "Data", "Precise"), "(missing)");
    std::string after;
    ASSERT_TRUE(ReadFileBytes(ini, &after));
    EXPECT_EQ(after, reference);
}

// The clipboard's picture as a device-independent bitmap (the system makes
// CF_DIB of a CF_BITMAP): its size and its pixels as 0x00RRGGBB.
bool ClipboardPicture(int* width, int* height, std::vector<DWORD>* bits) {
    if (!OpenClipboard(nullptr))
        return false;
    bool found = false;
    HBITMAP bitmap = (HBITMAP)GetClipboardData(CF_BITMAP);
    if (bitmap) {
        BITMAP info = {};
        GetObjectW(bitmap, sizeof info, &info);
        *width = info.bmWidth;
        *height = info.bmHeight;
        bits->assign((size_t)info.bmWidth * info.bmHeight, 0);
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = info.bmWidth;
        bi.bmiHeader.biHeight = -info.bmHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        HDC screen = GetDC(nullptr);
        found = GetDIBits(screen, bitmap, 0, info.bmHeight, bits->data(), &bi, DIB_RGB_COLORS) ==
                info.bmHeight;
        ReleaseDC(nullptr, screen);
        for (DWORD& b : *bits)
            b &= 0xFFFFFF;
    }
    CloseClipboard();
    return found;
}

size_t CountColour(const std::vector<DWORD>& bits, DWORD rgb) {
    size_t n = 0;
    for (DWORD b : bits)
        n += b == rgb;
    return n;
}

// The coil at its working frequency, from outside: with File > "Уточнённый
// расчёт" checked, the dimension dialog of 112 in mode 1 has the rows of the
// working frequency and the copper diameter; the model's worked example
// (D = 10 mm to the wire centre, 30 turns over 20 mm of 0.5 mm wire, 10 MHz;
// frequency-model.md's 40-digit figures, rounded as the block shows them)
// logs its frequency block after the precise block; File > "График на
// частоте…" opens the picture, which draws both curves (blue Q, red L_eff)
// in its window, puts its bitmap on the clipboard with Ctrl+C and closes
// with Esc. A copper diameter below the wire's changes the block. Closed,
// kavrel.ini holds [Variables] WorkFreq and CopperD; the next start shows
// them; emptied, or with the item unchecked, the file loses both keys and is
// byte for byte the file with them taken out. Runs at 96 and 144 dpi.
TEST_F(Kavrel, TheCoilAtFrequencyLogsItsBlockDrawsAndCopiesItsPicture) {
    const int kPreciseCommand = 908, kPlotCommand = 909;
    const int kFrequencyRow = 147, kCopperRow = 150;
    const DWORD kQPixel = 0x0046C8, kLPixel = 0xC81E1E; // RGB(0,70,200), RGB(200,30,30)
    const std::wstring ini = run.Folder + L"kavrel.ini";
    const std::string block =
        Line("Катушка на частоте 10 МГц (скин-эффект и эффект близости):") +
        Line("  Глубина скин-слоя: 20.9 мкм") + Line("  Коэффициент близости (Медхерст): 2.522") +
        Line("  Сопротивление провода на частоте: 1.238 Ом") +
        Line("  Индуктивность на частоте: 3.504 мкГн") +
        Line("  Последовательное сопротивление потерь: 1.252 Ом") +
        Line("  Реактивное сопротивление: 220.18 Ом") + Line("  Добротность Q: 175.9");
    // One calculation of the example coil; the frequency rows typed when
    // given ("\b": emptied).
    auto calculate = [&](const char* frequency, const char* copper, std::string* shown) {
        SelectMode(1);
        ClickNow(run.Main, 112);
        HWND dims = OpenDimensions();
        EXPECT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
        if (!dims)
            return std::string();
        EXPECT_TRUE(Visible(dims, kFrequencyRow));
        EXPECT_TRUE(Visible(dims, kCopperRow));
        if (shown)
            *shown = Text(dims, kFrequencyRow) + "|" + Text(dims, kCopperRow);
        FillRows(dims, {"9.5", "0.5", "20", "30"});
        if (frequency)
            TypeInto(dims, kFrequencyRow, frequency);
        if (copper)
            TypeInto(dims, kCopperRow, copper);
        EXPECT_TRUE(Confirm(dims)) << "the dimension dialog stayed open";
        return Log();
    };

    // Run 1: checked; the block, the picture, the clipboard.
    Start();
    MenuCommand(run.Main, kPreciseCommand);
    ASSERT_TRUE(WaitUntil([&] { return FileItemChecked(run.Main, kPreciseCommand) != 0; }));
    const std::string precise = calculate("\b", "\b", nullptr);
    ASSERT_NE(precise.find("Уточнённый расчёт"), std::string::npos) << precise;
    EXPECT_EQ(precise.find("Катушка на частоте"), std::string::npos) << precise;
    MenuCommand(run.Main, 902);
    ASSERT_TRUE(WaitUntil([&] { return Log().empty(); }));
    const std::string withBlock = calculate("10", "0.5", nullptr);
    ASSERT_GE(withBlock.size(), block.size());
    EXPECT_EQ(withBlock.substr(withBlock.size() - block.size()), block) << withBlock;
    EXPECT_EQ(withBlock.substr(withBlock.find(Line("Уточнённый расчёт (Нагаока, Роза):"))),
              precise.substr(precise.find(Line("Уточнённый расчёт (Нагаока, Роза):"))) + block)
        << "the frequency block follows the precise block";

    MenuCommand(run.Main, kPlotCommand);
    HWND picture = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        picture = FindTopLevel(Pid(), L"KavrelFrequencyPlot");
        return picture != nullptr;
    })) << "no picture window\n"
        << DescribeWindows();
    EXPECT_EQ(GetWindow(picture, GW_OWNER), run.Main);
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    // What the window has painted, read in the program's own process: the
    // shared screen may show another window there, or not yet the picture.
    EXPECT_TRUE(WaitUntil([&] {
        return WindowPainting(run, picture, &width, &height, &pixels) &&
               CountColour(pixels, kQPixel) > (size_t)width / 2 &&
               CountColour(pixels, kLPixel) > (size_t)width / 2;
    })) << "the curves are not in the window's painting: "
        << CountColour(pixels, kQPixel) << " Q and " << CountColour(pixels, kLPixel)
        << " L pixels in " << width << "x" << height;

    // Ctrl+C as the keyboard gives it to the picture in front.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    SetForegroundWindow(picture);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == picture; }));
    INPUT keys[4] = {};
    for (INPUT& k : keys)
        k.type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_CONTROL;
    keys[1].ki.wVk = 'C';
    keys[2].ki.wVk = 'C';
    keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
    keys[3].ki.wVk = VK_CONTROL;
    keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, keys, sizeof(INPUT));
    int copiedWidth = 0, copiedHeight = 0;
    std::vector<DWORD> copied;
    EXPECT_TRUE(WaitUntil([&] { return ClipboardPicture(&copiedWidth, &copiedHeight, &copied); }))
        << "no bitmap on the clipboard";
    EXPECT_EQ(copiedWidth, width);
    EXPECT_EQ(copiedHeight, height);
    EXPECT_GT(CountColour(copied, kQPixel), (size_t)copiedWidth / 2);
    EXPECT_GT(CountColour(copied, kLPixel), (size_t)copiedWidth / 2);

    PressKey(picture, VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(picture); })) << "Esc did not close it";

    MenuCommand(run.Main, 902);
    ASSERT_TRUE(WaitUntil([&] { return Log().empty(); }));
    const std::string thinner = calculate("10", "0.45", nullptr);
    EXPECT_NE(thinner.find(Line("Катушка на частоте 10 МГц (скин-эффект и эффект близости):")),
              std::string::npos)
        << thinner;
    EXPECT_EQ(thinner.find(Line("  Коэффициент близости (Медхерст): 2.522")), std::string::npos)
        << "the copper diameter did not reach the block";
    Close(true);
    EXPECT_EQ(ProfileValue(ini, "Variables", "WorkFreq"), "10");
    EXPECT_EQ(ProfileValue(ini, "Variables", "CopperD"), "0.45");
    std::string withKeys;
    ASSERT_TRUE(ReadFileBytes(ini, &withKeys));
    std::string withoutKeys = withKeys;
    const std::string keys2 = "WorkFreq=10\r\nCopperD=0.45\r\n";
    ASSERT_NE(withoutKeys.find(keys2), std::string::npos) << withKeys;
    withoutKeys.erase(withoutKeys.find(keys2), keys2.size());

    // Run 2: the rows show the kept values; emptied, the keys go.
    Start();
    std::string shown;
    calculate("\b", "\b", &shown);
    EXPECT_EQ(shown, "10|0.45");
    Close(true);
    std::string emptied;
    ASSERT_TRUE(ReadFileBytes(ini, &emptied));
    EXPECT_EQ(emptied, withoutKeys);

    // Run 3: given again, then the item unchecked: the keys go too.
    Start();
    calculate("10", "0.45", nullptr);
    MenuCommand(run.Main, kPreciseCommand);
    EXPECT_TRUE(WaitUntil([&] { return FileItemChecked(run.Main, kPreciseCommand) != 1; }));
    Close(true);
    std::string unchecked;
    ASSERT_TRUE(ReadFileBytes(ini, &unchecked));
    std::string expected = withoutKeys;
    expected.erase(expected.find("Precise=00000001\r\n"), 18);
    EXPECT_EQ(unchecked, expected);
}

// File > Язык / Language > English: a calculation of each tab in English,
// the log's blocks in English (the texts hand-written here, not read from
// the library), the choice kept as [Data] Language=00000409 across a restart
// into English, and Russian again leaving the key out.
TEST_F(Kavrel, InEnglishEveryTabCalculatesAndTheRestartStaysEnglish) {
    const int kEnglish = 911, kRussian = 910;
    const std::wstring ini = run.Folder + L"kavrel.ini";
    Start();
    MenuCommand(run.Main, kEnglish);
    ASSERT_TRUE(WaitUntil([&] { return Text(run.Main, kAction) == "Enter coil dimensions"; }))
        << Text(run.Main, kAction);
    EXPECT_EQ(Text(run.Main, 102), "Results");
    EXPECT_EQ(Text(run.Main, 120), "Inductance:");
    EXPECT_EQ(Text(run.Main, 122), "\xB5H");

    // Winding design: 10 uH, close-wound, wire given.
    TypeInto(run.Main, kValue1, "10");
    ClickNow(run.Main, 112);
    EXPECT_EQ(Text(run.Main, 112), "Close-wound single-layer coil");
    HWND dims = OpenDimensions();
    ASSERT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
    EXPECT_EQ(Text(dims), "Close-wound single-layer coil");
    EXPECT_EQ(Text(dims, 102), "Diameter D:");
    EXPECT_EQ(Text(dims, 104), "mm");
    EXPECT_EQ(Text(dims, 105), "Wire diameter d:");
    EXPECT_EQ(Text(dims, 1), "Calculate");
    EXPECT_EQ(Text(dims, 123), "Wire diameter given");
    FillRows(dims, {"10", "0.5"});
    ASSERT_TRUE(Confirm(dims)) << "the dimension dialog stayed open";
    const std::string design = Line("Calculation 1 --------------------") +
                               Line("Winding design") + Line("Close-wound single-layer coil") +
                               Line("  Inductance: 10 \xB5H") + Line("    Diameter D:  10  mm") +
                               Line("    Wire diameter d:  0.5  mm") + Line("  ") +
                               Line("Winding length l: 26.69 mm") + Line("Number of turns: 53.4");
    EXPECT_EQ(Log(), design);
    EXPECT_EQ(Status(0), "Number of turns: ");
    EXPECT_EQ(Status(1), "53.4");

    // Inductance of a winding: 30 turns over 20 mm.
    SelectMode(1);
    ClickNow(run.Main, 112);
    dims = OpenDimensions();
    ASSERT_NE(dims, nullptr) << "no dimension dialog\n" << DescribeWindows();
    FillRows(dims, {"10", "0.5", "20", "30"});
    ASSERT_TRUE(Confirm(dims)) << "the dimension dialog stayed open";
    const std::string inductance =
        Line("Calculation 2 --------------------") + Line("Coil inductance") +
        Line("Close-wound single-layer coil") + Line("    Diameter D:  10  mm") +
        Line("    Wire diameter d:  0.5  mm") + Line("    Winding length l:   20  mm") +
        Line("    Number of turns N:  30") + Line("Inductance: 4.013 \xB5H");
    EXPECT_EQ(Log(), design + inductance);

    // LC circuit: the frequency of 10 uH and 100 pF.
    SelectMode(2);
    EXPECT_EQ(Text(run.Main, kAction), "Calculate frequency");
    Circuit("10", "100");
    const std::string circuit = Line("Calculation 3 --------------------") +
                                Line("Resonant frequency") + Line("  Inductance:  10   \xB5H") +
                                Line("  Capacitance:  100  pF") + Line("  ") +
                                Line("  Frequency:  5.0329212  MHz");
    EXPECT_EQ(Log(), design + inductance + circuit);
    Close(true);
    EXPECT_EQ(ProfileValue(ini, "Data", "Language"), "00000409");

    // The restart is English; Russian again, and the key is gone.
    Start();
    EXPECT_EQ(Text(run.Main, kAction), "Calculate frequency");
    EXPECT_EQ(Text(run.Main, 102), "Results");
    EXPECT_EQ(Text(run.Main, 103), "Choose the circuit calculation");
    MenuCommand(run.Main, kRussian);
    ASSERT_TRUE(WaitUntil([&] { return Text(run.Main, kAction) == S(2291); }));
    EXPECT_EQ(Text(run.Main, 102), "\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2"); // Результат
    Close(true);
    EXPECT_EQ(ProfileValue(ini, "Data", "Language"), "(missing)");
}

} // namespace
