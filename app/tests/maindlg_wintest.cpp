// The main dialog under Wine: the first start without a settings file, what
// the initialisation builds (tabs, popup menu, tooltip, fonts, icon), the
// close request and what it frees, the etched frame and the owner-drawn tab
// captions in pixels, the button class cursor that nothing changes, and the
// keys and commands that must not end the program.
#include "app/maindlg.h"
#include "shell/records.h"
#include "winbase/programpath.h"
#include "app/tests/mainwin_winutil.h"
#include "winbase/uitext.h"
#include "calc/variables.h"
#include "controls/customdraw.h"
#include "controls/numfilter.h"
#include "resources/resource.h"
#include "winbase/subclass.h"
#include "e2e/painting.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mainwin;

namespace {

using MainDialogTest = MainDialogFixture;

std::string MenuItemText(HMENU menu, UINT id) {
    wchar_t wide[128] = {};
    GetMenuStringW(menu, id, wide, 128, MF_BYCOMMAND);
    char text[128];
    AnsiFromWide(wide, text, sizeof text);
    return text;
}

HBITMAP CheckedBitmap(HMENU menu, UINT id, HBITMAP* unchecked) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_CHECKMARKS;
    GetMenuItemInfoW(menu, id, FALSE, &info);
    *unchecked = info.hbmpUnchecked;
    return info.hbmpChecked;
}

} // namespace

TEST_F(MainDialogTest, FirstStartWithoutSettings) {
    EXPECT_EQ(SendDlgItemMessageW(dialog, 101, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Data.Page, 0);
    EXPECT_EQ(Data.Point1, 111);
    for (int id = 111; id <= 119; ++id)
        EXPECT_EQ(Checked(dialog, id), id == 111) << id;
    EXPECT_EQ(Text(dialog, 121), "0");
    EXPECT_FALSE(Enabled(dialog, 104));
    EXPECT_TRUE(FocusedWithAllSelected(GetDlgItem(dialog, 121)));
    EXPECT_EQ(Text(dialog), "Kavrel");
    EXPECT_EQ(Text(dialog, 126), "KAVREL version 4.1");
    EXPECT_TRUE(PictureIs(dialog, "COIL0"));
    EXPECT_EQ(MainDialog, dialog);
}

TEST_F(MainDialogTest, InitialisationBuildsTabsFontsIconTooltipAndPopup) {
    HWND tab = GetDlgItem(dialog, 101);
    ASSERT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), 3);
    const char* captions[3] = {"Расчет индуктивностей", "Расчет катушек", "Расчет контуров"};
    for (int i = 0; i < 3; ++i) {
        wchar_t wide[64] = {};
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = wide;
        item.cchTextMax = 64;
        SendMessageW(tab, TCM_GETITEMW, i, (LPARAM)&item);
        char text[64];
        AnsiFromWide(wide, text, sizeof text);
        EXPECT_STREQ(text, captions[i]);
    }

    // Title font: Arial, -18, weight 800, italic, ANSI; status font: 16, 600, Cyrillic.
    LOGFONTW font = {};
    HFONT title = (HFONT)SendDlgItemMessageW(dialog, 126, WM_GETFONT, 0, 0);
    ASSERT_EQ(title, TitleFont);
    ASSERT_TRUE(GetObjectW(title, sizeof font, &font));
    EXPECT_EQ(font.lfHeight, -18);
    EXPECT_EQ(font.lfWeight, 800);
    EXPECT_TRUE(font.lfItalic);
    EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
    EXPECT_STREQ(font.lfFaceName, L"Arial");
    HFONT status = (HFONT)SendMessageW(StatusBar, WM_GETFONT, 0, 0);
    ASSERT_EQ(status, StatusFont);
    ASSERT_TRUE(GetObjectW(status, sizeof font, &font));
    EXPECT_EQ(font.lfHeight, 16);
    EXPECT_EQ(font.lfWeight, 600);
    EXPECT_FALSE(font.lfItalic);
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);

    EXPECT_NE((HICON)SendMessageW(dialog, WM_GETICON, ICON_BIG, 0), nullptr);
    EXPECT_EQ((HICON)SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), nullptr);

    // One tool: the results log by its handle, with string 2036 as its text.
    ASSERT_NE(ToolTip, nullptr);
    ASSERT_EQ(SendMessageW(ToolTip, TTM_GETTOOLCOUNT, 0, 0), 1);
    wchar_t tipText[256] = {};
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.lpszText = tipText;
    ASSERT_TRUE(SendMessageW(ToolTip, TTM_ENUMTOOLSW, 0, (LPARAM)&tool));
    EXPECT_EQ((HWND)tool.uId, GetDlgItem(dialog, 106));
    EXPECT_TRUE(tool.uFlags & TTF_IDISHWND);
    char tip[256];
    AnsiFromWide(tipText, tip, sizeof tip);
    EXPECT_EQ(tip, Str(2036));

    // Results popup: three items in order, with their bitmaps.
    ASSERT_EQ(GetMenuItemCount(ResultsPopupMenu), 3);
    EXPECT_EQ(GetMenuItemID(ResultsPopupMenu, 0), 5003u);
    EXPECT_EQ(GetMenuItemID(ResultsPopupMenu, 1), 5001u);
    EXPECT_EQ(GetMenuItemID(ResultsPopupMenu, 2), 5002u);
    EXPECT_EQ(MenuItemText(ResultsPopupMenu, 5003), "Копировать в буфер обмена");
    EXPECT_EQ(MenuItemText(ResultsPopupMenu, 5001), "Сохранить результаты в файл");
    EXPECT_EQ(MenuItemText(ResultsPopupMenu, 5002), "Очистить результаты");
    HBITMAP unchecked = nullptr;
    EXPECT_EQ(CheckedBitmap(ResultsPopupMenu, 5003, &unchecked), CopyBitmap);
    EXPECT_EQ(unchecked, CopyBitmap);
    EXPECT_NE(CopyBitmap, nullptr);
    EXPECT_EQ(CheckedBitmap(ResultsPopupMenu, 5001, &unchecked), MenuBitmaps[1]);
    EXPECT_EQ(CheckedBitmap(ResultsPopupMenu, 5002, &unchecked), MenuBitmaps[2]);
}

TEST_F(MainDialogTest, MenuItemsCarryTheirBitmaps) {
    struct Item {
        UINT id;
        int bitmap; // index into the table: bitmap 701 + index
        bool help;
    };
    const Item items[] = {{906, 0, false}, {901, 1, false}, {902, 2, false}, {903, 3, false},
                          {907, 6, false}, {904, 4, true},  {905, 5, true}};
    ASSERT_EQ(MainMenu, GetMenu(dialog));
    ASSERT_EQ(FileMenu, GetSubMenu(MainMenu, 0));
    ASSERT_EQ(HelpMenu, GetSubMenu(MainMenu, 1));
    for (const Item& item : items) {
        HBITMAP unchecked = nullptr;
        HBITMAP checked = CheckedBitmap(item.help ? HelpMenu : FileMenu, item.id, &unchecked);
        EXPECT_NE(checked, nullptr) << item.id;
        EXPECT_EQ(checked, MenuBitmaps[item.bitmap]) << item.id;
        EXPECT_EQ(unchecked, checked) << item.id;
    }
    for (int i = 0; i < 7; ++i)
        for (int j = i + 1; j < 7; ++j)
            EXPECT_NE(MenuBitmaps[i], MenuBitmaps[j]);
}

// The close request frees what the dialog made, closes the help viewer and
// writes the settings; the library is unloaded.
static bool HelpWindowClosed = false;
static LRESULT CALLBACK FakeHelpProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE)
        HelpWindowClosed = true;
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(MainDialogClose, FreesEverythingClosesHelpAndWritesSettings) {
    ResetShellState();
    HWND dialog = Open();
    ASSERT_NE(dialog, nullptr);
    WNDCLASSW helpClass = {};
    helpClass.lpfnWndProc = FakeHelpProc;
    helpClass.hInstance = GetModuleHandleW(nullptr);
    helpClass.lpszClassName = L"HH Parent";
    RegisterClassW(&helpClass);
    HWND help = CreateWindowExW(0, L"HH Parent", L"Kavrel version 3.0 Help", WS_OVERLAPPEDWINDOW, 0,
                                0, 100, 100, nullptr, nullptr, helpClass.hInstance, nullptr);
    ASSERT_NE(help, nullptr);
    HelpWindowClosed = false;

    // The dimension dialog's textures are the shell's to delete.
    HDC screen = GetDC(nullptr);
    TexturePair[0] = CreateCompatibleBitmap(screen, 4, 4);
    TexturePair[1] = CreateCompatibleBitmap(screen, 4, 4);
    ReleaseDC(nullptr, screen);
    HGDIOBJ owned[11] = {TitleFont, StatusFont, TexturePair[0], TexturePair[1]};
    for (int i = 0; i < 7; ++i)
        owned[4 + i] = MenuBitmaps[i];
    for (HGDIOBJ object : owned)
        ASSERT_NE(GetObjectType(object), 0u);
    HMODULE library = ResourceLibrary;
    wchar_t ini[MAX_PATH + 16];
    ProgramFilePathW(L"kavrel.ini", ini, MAX_PATH + 16);

    // The close request is the one message the procedure answers with TRUE.
    EXPECT_EQ(MainDlgProc(dialog, WM_CLOSE, 0, 0), TRUE);
    Pump();
    EXPECT_FALSE(IsWindowVisible(dialog)); // EndDialog
    for (HGDIOBJ object : owned)
        EXPECT_EQ(GetObjectType(object), 0u) << "still alive: " << object;
    EXPECT_EQ(ResourceLibrary, nullptr);
    wchar_t name[MAX_PATH];
    EXPECT_EQ(GetModuleFileNameW(library, name, MAX_PATH), 0u); // unloaded
    EXPECT_TRUE(HelpWindowClosed);
    EXPECT_NE(GetFileAttributesW(ini), INVALID_FILE_ATTRIBUTES);

    DestroyWindow(help);
    DestroyWindow(dialog);
    DeleteFileW(ini);
    MainDialog = nullptr;
}

// The row (from the top) of the first non-background pixel in a column band.
static int FirstInkRow(HDC dc, int left, int right, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = left; x < right; ++x)
            if (GetPixel(dc, x, y) != RGB(255, 255, 255))
                return y;
    return -1;
}

TEST_F(MainDialogTest, TabCaptionsAreDrawnWithTheSelectedOneRaised) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 340, 30);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, (HFONT)SendDlgItemMessageW(dialog, 101, WM_GETFONT, 0, 0));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    // The first letter of each caption (all three begin with the same one).
    const int bands[3][2] = {{8, 14}, {140, 146}, {230, 236}};
    for (int selected = 0; selected < 3; ++selected) {
        SendDlgItemMessageW(dialog, 101, TCM_SETCURSEL, selected, 0);
        RECT all = {0, 0, 340, 30};
        FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
        // Each tab item draws its own caption, as the tab control asks for
        // them when it paints: all three items.
        for (UINT index = 0; index < 3; ++index) {
            DRAWITEMSTRUCT item = {};
            item.CtlType = ODT_TAB;
            item.CtlID = 101;
            item.itemID = index;
            item.hwndItem = GetDlgItem(dialog, 101);
            item.hDC = dc;
            SendDlgItemMessageW(dialog, 101, TCM_GETITEMRECT, index, (LPARAM)&item.rcItem);
            SendMessageW(dialog, WM_DRAWITEM, 101, (LPARAM)&item);
        }
        int rows[3];
        for (int i = 0; i < 3; ++i) {
            rows[i] = FirstInkRow(dc, bands[i][0], bands[i][1], 30);
            ASSERT_GE(rows[i], 0) << "caption " << i << " not drawn";
        }
        // Nothing left of x = 8: the first caption starts there.
        EXPECT_EQ(FirstInkRow(dc, 0, 8, 30), -1);
        for (int i = 0; i < 3; ++i)
            if (i != selected) {
                EXPECT_EQ(rows[i] - rows[selected], 2) << "selected " << selected << " tab " << i;
            }
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(MainDialogTest, PaintDrawsTheEtchedGroove) {
    // The dialog's own painting, copied into a memory bitmap (not read from
    // the shared screen), of the left edge of the client area below the tab
    // control; topmost, so that no window of this process clips it.
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    InvalidateRect(dialog, nullptr, TRUE);
    UpdateWindow(dialog);
    Pump();
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    ASSERT_TRUE(e2e::OwnPainting(dialog, &width, &height, &pixels));
    auto at = [&](int x, int y) {
        DWORD p = pixels[(size_t)y * width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    };
    int y = (height - 26) / 2; // halfway down the left edges
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Outline 1: left edge x = 2 and 1 in shadow; outline 2: x = 4 and 3 in highlight.
    EXPECT_EQ(at(1, y), shadow);
    EXPECT_EQ(at(2, y), shadow);
    EXPECT_EQ(at(3, y), highlight);
    EXPECT_EQ(at(4, y), highlight);
    // Bottom edges: outline 1 at bottom - 24 and - 23 in highlight.
    EXPECT_EQ(at(width / 2, height - 24), highlight);
    EXPECT_EQ(at(width / 2, height - 23), highlight);
    EXPECT_EQ(at(width / 2, height - 26), shadow);
    SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// The Button class, which every button of the process shares, keeps the
// arrow: a custom-drawn button shows its hand cursor over itself alone, and
// neither its hot state nor activation changes the class cursor.
TEST_F(MainDialogTest, TheButtonClassKeepsTheArrow) {
    HWND radio = GetDlgItem(dialog, 111);
    HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    HWND link = CreateWindowExW(0, L"BUTTON", L"link", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, dialog,
                                (HMENU)(INT_PTR)4000, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(link, nullptr);
    DrawRecord record = {};
    record.HotCursor = hand;
    ApplyCustomDraw(link, &record);
    SendMessageW(link, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    ASSERT_EQ(HotControl, link);
    SendMessageW(link, WM_SETCURSOR, (WPARAM)link, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), hand);
    for (WPARAM state : {(WPARAM)WA_ACTIVE, (WPARAM)WA_INACTIVE}) {
        SendMessageW(dialog, WM_ACTIVATE, state, 0);
        EXPECT_EQ((HCURSOR)GetClassLongPtrW(radio, GCLP_HCURSOR), arrow) << state;
        // Every button of the process shares the class.
        EXPECT_EQ((HCURSOR)GetClassLongPtrW(GetDlgItem(dialog, 104), GCLP_HCURSOR), arrow);
        EXPECT_EQ((HCURSOR)GetClassLongPtrW(link, GCLP_HCURSOR), arrow);
    }
    // Over a radio the class's arrow, while the link is still hot.
    SendMessageW(radio, WM_SETCURSOR, (WPARAM)radio, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), arrow);
    SendMessageW(link, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(HotControl, nullptr);
    DestroyWindow(link);
}

// Commands 1 and 2 are not handled: the dialog stays, the settings are not
// written; a notification code in the upper half of wParam is no command.
TEST_F(MainDialogTest, EscapeEnterAndNotificationsDoNotEndTheProgram) {
    wchar_t ini[MAX_PATH + 16];
    ProgramFilePathW(L"kavrel.ini", ini, MAX_PATH + 16);
    HWND field = GetDlgItem(dialog, 121);
    SetFocus(field);
    for (WPARAM key : {(WPARAM)VK_ESCAPE, (WPARAM)VK_RETURN}) {
        MSG down = {field, WM_KEYDOWN, key, 1, GetTickCount(), {0, 0}};
        IsDialogMessageW(dialog, &down); // what the modal loop does with the key
        MSG typed = {field, WM_CHAR, key, 1, GetTickCount(), {0, 0}};
        IsDialogMessageW(dialog, &typed);
        Pump();
        EXPECT_TRUE(IsWindowVisible(dialog)) << key;
    }
    for (WPARAM command :
         {(WPARAM)IDOK, (WPARAM)IDCANCEL, MAKEWPARAM(903, 1), MAKEWPARAM(907, EN_CHANGE)})
        SendMessageW(dialog, WM_COMMAND, command, 0);
    Pump();
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(GetFileAttributesW(ini), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(ResourceLibrary, nullptr);
    EXPECT_EQ(Text(field), "0"); // 907 in the upper half reset nothing either way
}

// The same keys in the real modal loop of DialogBoxParam: the dialog ends only
// with the close request (here command 903).
TEST(MainDialogModal, OnlyTheCloseRequestEndsTheModalLoop) {
    ResetShellState();
    ProgramInstance = GetModuleHandleW(nullptr);
    wchar_t path[MAX_PATH + 16];
    ProgramFilePathW(L"Kavrel.dll", path, MAX_PATH + 16);
    ResourceLibrary = LoadLibraryW(path);
    ASSERT_NE(ResourceLibrary, nullptr);
    int step = 0;
    bool aliveAfterKeys = false;
    INT_PTR result = -1;
    int done = WhileTicking(
        [&] {
            result = DialogBoxParamW(ProgramInstance, MAKEINTRESOURCEW(IDD_DIALOG1), nullptr,
                                     MainDlgProc, 0);
        },
        [&] {
            if (!MainDialog || !IsWindowVisible(MainDialog))
                return false;
            HWND focus = GetFocus();
            switch (step++) {
            case 0:
                PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 1);
                PostMessageW(focus, WM_KEYUP, VK_ESCAPE, 0xC0000001);
                return false;
            case 1:
                PostMessageW(focus, WM_KEYDOWN, VK_RETURN, 1);
                PostMessageW(focus, WM_KEYUP, VK_RETURN, 0xC0000001);
                return false;
            case 2:
                aliveAfterKeys = IsWindow(MainDialog) && IsWindowVisible(MainDialog);
                PostMessageW(MainDialog, WM_COMMAND, 903, 0);
                return true;
            }
            return true;
        },
        8000);
    EXPECT_NE(done, 0);
    EXPECT_TRUE(aliveAfterKeys);
    EXPECT_EQ(result, 0);
    MainDialog = nullptr;
    ResetShellState();
}

// Both value fields of the main dialog are filtered: typed Cyrillic letters
// whose low byte is a digit, a point or a backspace never get in.
TEST_F(MainDialogTest, ValueFieldsFilterTypedCharacters) {
    ClickTab(dialog, 2); // both fields shown
    for (int id : {121, 124}) {
        HWND field = GetDlgItem(dialog, id);
        EXPECT_TRUE(HasSubclass(field, NumericEditProc)) << id;
        SetWindowTextW(field, L"");
        Type(field, L"\x0431\x0435.\x042E"
                    L"1\x0430\x0438"
                    L"2,-e .5\x0408.");
        EXPECT_EQ(Text(field), "12.5") << id;
        Type(field, L"\b\b");
        EXPECT_EQ(Text(field), "12") << id;
    }
}
