// The results log under Wine: the numbered header in each mode, numbering
// across clear and reset, lines that always land at the end, a log far beyond
// the edit's default limit, the mouse behaviour (swallowed clicks, the popup
// only on a non-empty log, the double-click), and the clipboard contents of a
// copy in both text forms with its locale.
#include "shell/resultslog.h"
#include "shell/records.h"
#include "app/tests/mainwin_winutil.h"
#include "winbase/uitext.h"
#include "calc/variables.h"

#include <commctrl.h>
#include <string.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mainwin;

namespace {

struct ResultsLogTest : MainDialogFixture {
    HWND log = nullptr;
    void SetUp() override {
        MainDialogFixture::SetUp();
        log = GetDlgItem(dialog, 106);
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0, end;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start != text.size())
        lines.push_back("<unterminated>" + text.substr(start));
    return lines;
}

bool PopupMenuShown = false;
bool PopupWatch() {
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu && IsWindowVisible(menu)) {
        PopupMenuShown = true;
        EndMenu();
        return true;
    }
    return false;
}

} // namespace

TEST_F(ResultsLogTest, HeaderOfEachMode) {
    SetText(dialog, 121, "12.5");
    Click(dialog, 113);
    AppendResultHeader();
    AppendResultLine("  a result");
    EXPECT_EQ(Lines(Text(log)),
              (std::vector<std::string>{"1" + Str(2000), "Расчет индуктивностей", Str(2071),
                                        "  " + Str(2008) + "12.5" + Str(2009), "  a result"}));

    ClickTab(dialog, 1);
    Click(dialog, 117);
    SetText(dialog, 106, "");
    AppendResultHeader();
    EXPECT_EQ(Lines(Text(log)),
              (std::vector<std::string>{"2" + Str(2000), "Расчет катушек", Str(2076)}));

    ClickTab(dialog, 2);
    Click(dialog, 119);
    SetText(dialog, 106, "");
    AppendResultHeader();
    EXPECT_EQ(Lines(Text(log)), (std::vector<std::string>{"3" + Str(2000), Str(2035)}));
}

TEST_F(ResultsLogTest, JoinedHeaderLinesAreCutToTheLineBuffer) {
    std::string digits(130, '7');
    SetText(dialog, 121, digits.c_str());
    AppendResultHeader();
    std::vector<std::string> lines = Lines(Text(log));
    ASSERT_EQ(lines.size(), 4u);
    std::string start = "  " + Str(2008);
    EXPECT_EQ(lines[3].size(), 127u);
    EXPECT_EQ(lines[3].substr(0, start.size()), start);
    EXPECT_EQ(lines[3].find_first_not_of('7', start.size()), std::string::npos);
}

TEST_F(ResultsLogTest, NumberingAcrossClearAndReset) {
    AppendResultHeader();
    AppendResultHeader();
    EXPECT_EQ(Lines(Text(log))[4], "2" + Str(2000));
    // Clear by command 902, by popup command 5002 and by a double-click:
    // the next block is number 1 again.
    for (int way = 0; way < 3; ++way) {
        AppendResultHeader();
        SendMessageW(StatusBar, SB_SETTEXTW, 0, (LPARAM)L"x");
        SendMessageW(StatusBar, SB_SETTEXTW, 1, (LPARAM)L"y");
        if (way == 0)
            SendMessageW(dialog, WM_COMMAND, 902, 0);
        else if (way == 1)
            SendMessageW(dialog, WM_COMMAND, 5002, 0);
        else
            SendMessageW(log, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
        EXPECT_EQ(Text(log), "") << way;
        EXPECT_EQ(ResultCount, 0) << way;
        EXPECT_EQ(StatusPart(0), "  ");
        EXPECT_EQ(StatusPart(1), "  ");
        AppendResultHeader();
        EXPECT_EQ(Lines(Text(log))[0], "1" + Str(2000)) << way;
        SendMessageW(dialog, WM_COMMAND, 902, 0);
    }
    // Two blocks, then the reset: the log is empty but the numbering goes on.
    AppendResultHeader();
    AppendResultHeader();
    SendMessageW(dialog, WM_COMMAND, 907, 0);
    EXPECT_EQ(Text(log), "");
    AppendResultHeader();
    EXPECT_EQ(Lines(Text(log))[0], "3" + Str(2000));
}

TEST_F(ResultsLogTest, DoubleClickOnAnEmptyLogStillBlanksTheStatusBar) {
    SendMessageW(StatusBar, SB_SETTEXTW, 0, (LPARAM)L"x");
    SendMessageW(StatusBar, SB_SETTEXTW, 1, (LPARAM)L"y");
    ResultCount = 5;
    SendMessageW(log, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(StatusPart(0), "  ");
    EXPECT_EQ(StatusPart(1), "  ");
    EXPECT_EQ(ResultCount, 0);
}

TEST_F(ResultsLogTest, ClicksNeitherMoveTheCaretNorSelectNorFocus) {
    AppendResultLine("first line");
    AppendResultLine("second line");
    int end = GetWindowTextLengthW(log);
    SetFocus(GetDlgItem(dialog, 121));
    for (UINT message : {WM_LBUTTONDOWN, WM_MBUTTONDOWN}) {
        SendMessageW(log, message, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(log, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 20));
        SendMessageW(log, message + 1, 0, MAKELPARAM(40, 20));
        DWORD start = 0, stop = 0;
        SendMessageW(log, EM_GETSEL, (WPARAM)&start, (LPARAM)&stop);
        EXPECT_EQ((int)start, end) << message;
        EXPECT_EQ((int)stop, end) << message;
        EXPECT_NE(GetFocus(), log);
    }
    AppendResultLine("third line");
    EXPECT_EQ(Text(log), "first line\r\nsecond line\r\nthird line\r\n");
}

TEST_F(ResultsLogTest, ALongLogLosesNoLine) {
    // Far beyond the edit control's default limit of 32,767 characters
    // (long lines: the edit lays out every appended line, which is slow).
    std::string expected;
    for (int i = 0; i < 45; ++i) {
        std::string line = std::to_string(i) + std::string(1000, 'x');
        AppendResultLine(line.c_str());
        expected += line + "\r\n";
    }
    ASSERT_GT(expected.size(), 40000u);
    EXPECT_EQ(Text(log), expected);
    AppendResultLine("last");
    EXPECT_EQ(Text(log), expected + "last\r\n");
}

TEST_F(ResultsLogTest, PopupOnlyOnANonEmptyLog) {
    PopupMenuShown = false;
    WhileTicking([&] { SendMessageW(log, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20)); },
                 PopupWatch, 600);
    EXPECT_FALSE(PopupMenuShown);

    AppendResultLine("line");
    PopupMenuShown = false;
    int done =
        WhileTicking([&] { SendMessageW(log, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20)); },
                     PopupWatch, 3000);
    EXPECT_TRUE(PopupMenuShown);
    EXPECT_NE(done, 0);
    EXPECT_EQ(Text(log), "line\r\n"); // the click itself changed nothing
}

TEST_F(ResultsLogTest, CopyPutsTheWholeLogOnTheClipboard) {
    // Long enough to pass the 65,534 bytes of a fixed copy buffer.
    std::string expected;
    std::string line = "  Индуктивность: 10 мкГн ";
    while (expected.size() < 70000)
        expected += line + std::to_string(expected.size()) + "\r\n";
    SetText(dialog, 106, expected.c_str());
    SendMessageW(dialog, WM_COMMAND, 5003, 0);

    ASSERT_TRUE(OpenClipboard(dialog));
    HANDLE ansi = GetClipboardData(CF_TEXT);
    ASSERT_NE(ansi, nullptr);
    std::string copied((const char*)GlobalLock(ansi));
    GlobalUnlock(ansi);
    EXPECT_EQ(copied.size(), expected.size());
    EXPECT_TRUE(copied == expected);

    HANDLE wide = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(wide, nullptr);
    std::wstring copiedWide((const wchar_t*)GlobalLock(wide));
    GlobalUnlock(wide);
    ASSERT_EQ(copiedWide.size(), expected.size());
    EXPECT_EQ(copiedWide.substr(2, 5), L"\x0418\x043D\x0434\x0443\x043A"); // "Индук"
    EXPECT_EQ(copiedWide.substr(copiedWide.size() - 2), L"\r\n");

    HANDLE locale = GetClipboardData(CF_LOCALE);
    ASSERT_NE(locale, nullptr);
    LCID lcid = *(const LCID*)GlobalLock(locale);
    GlobalUnlock(locale);
    char codePage[8] = {};
    GetLocaleInfoA(lcid, LOCALE_IDEFAULTANSICODEPAGE, codePage, sizeof codePage);
    EXPECT_STREQ(codePage, "1251");
    CloseClipboard();
}

// Another program holds the clipboard open: the copy gives up silently.
struct ClipboardHolder {
    HANDLE opened, release;
};
static DWORD WINAPI HoldClipboard(void* context) {
    ClipboardHolder* holder = (ClipboardHolder*)context;
    HWND window =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    BOOL open = OpenClipboard(window);
    if (open) {
        EmptyClipboard();
        wchar_t text[] = L"held";
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
        memcpy(GlobalLock(block), text, sizeof text);
        GlobalUnlock(block);
        SetClipboardData(CF_UNICODETEXT, block);
    }
    SetEvent(holder->opened);
    WaitForSingleObject(holder->release, 10000);
    if (open)
        CloseClipboard();
    DestroyWindow(window);
    return 0;
}

TEST_F(ResultsLogTest, CopyWhileAnotherProgramHoldsTheClipboardCopiesNothing) {
    AppendResultLine("new text");
    ClipboardHolder holder = {CreateEventW(nullptr, TRUE, FALSE, nullptr),
                              CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    HANDLE thread = CreateThread(nullptr, 0, HoldClipboard, &holder, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(holder.opened, 10000), WAIT_OBJECT_0);
    SendMessageW(dialog, WM_COMMAND, 5003, 0); // cannot open it: nothing happens
    SetEvent(holder.release);
    WaitForSingleObject(thread, 10000);
    CloseHandle(thread);
    CloseHandle(holder.opened);
    CloseHandle(holder.release);
    ASSERT_TRUE(OpenClipboard(dialog));
    HANDLE wide = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(wide, nullptr);
    EXPECT_STREQ((const wchar_t*)GlobalLock(wide), L"held");
    GlobalUnlock(wide);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_LOCALE) &&
                 GetClipboardOwner() == dialog); // nothing of ours
    CloseClipboard();
}
