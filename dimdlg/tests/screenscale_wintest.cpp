// The dialogs at the screen's scale, in the real dialogs: the main dialog on
// each of its three tabs, the dimension dialog in every layout (each coil
// form in both modes, each option) and the About dialog keep every control inside its window, no
// two input controls on top of each other, every caption within its control
// and every tab caption within its tab, in both languages, the tab items
// sized for their captions, and the main window's title bar on the work
// area. ctest runs this program at 96 dpi in the tests' prefix and again at
// 120, 144 and 192 dpi in prefixes whose screens have those, and at 240 dpi
// on a screen narrower than the main window the tabs and the window's place
// only (KAVREL_TEST_DPI names the dpi the run expects).
#include "dimdlg/tests/dimdlg_winutil.h"

#include "resources/resource.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "winbase/uitext.h"
#include "calc/variables.h"
#include "winbase/gdiguard.h"
#include "winbase/screenscale.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

int ExpectedDpi() {
    const char* dpi = getenv("KAVREL_TEST_DPI");
    return dpi && *dpi ? atoi(dpi) : 96;
}

std::string ClassOf(HWND window) {
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    char ansi[64];
    AnsiFromWide(name, ansi, 64);
    return ansi;
}

std::string Name(HWND window) {
    return ClassOf(window) + " " + std::to_string(GetDlgCtrlID(window)) + " \"" +
           WindowText(window) + "\"";
}

std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

RECT ClientRectOf(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
    return r;
}

// The visible child windows of the dialog that lie at least partly in its
// client area (the pot core's list lies right of the narrower layouts, and
// some layouts leave a row below the dialog's edge: out of view, not cut).
std::vector<HWND> ChildrenInView(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    std::vector<HWND> children;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        RECT r = ClientRectOf(c), common;
        if (IsWindowVisible(c) && IntersectRect(&common, &r, &client))
            children.push_back(c);
    }
    return children;
}

LONG ButtonType(HWND button) {
    return GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK;
}

bool IsInput(HWND window) {
    std::string cls = ClassOf(window);
    if (cls == "Edit")
        return true;
    return cls == "Button" && ButtonType(window) != BS_GROUPBOX;
}

void ExpectNothingCut(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    for (HWND c : ChildrenInView(dialog)) {
        RECT r = ClientRectOf(c), common;
        IntersectRect(&common, &r, &client);
        EXPECT_TRUE(EqualRect(&common, &r))
            << Name(c) << " at " << Describe(r) << " cut by the edge of " << Describe(client);
    }
}

void ExpectNoInputsOverlapping(HWND dialog) {
    std::vector<HWND> inputs;
    for (HWND c : ChildrenInView(dialog))
        if (IsInput(c))
            inputs.push_back(c);
    for (size_t i = 0; i < inputs.size(); ++i)
        for (size_t j = i + 1; j < inputs.size(); ++j) {
            RECT a = ClientRectOf(inputs[i]), b = ClientRectOf(inputs[j]), common;
            EXPECT_FALSE(IntersectRect(&common, &a, &b))
                << Name(inputs[i]) << " at " << Describe(a) << " overlaps " << Name(inputs[j])
                << " at " << Describe(b);
        }
}

// The room a control leaves its caption: a check box or radio circle and its
// gap before the text (13 and 4 pixels at 96 dpi), a push button's edge.
int CaptionRoom(HWND control, int width) {
    int dpi = ScreenDpi();
    if (ClassOf(control) != "Button")
        return width;
    switch (ButtonType(control)) {
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return width - MulDiv(17, dpi, 96);
    case BS_GROUPBOX:
        return width - MulDiv(8, dpi, 96);
    default:
        return width - MulDiv(4, dpi, 96);
    }
}

void ExpectCaptionsWhole(HWND dialog) {
    for (HWND c : ChildrenInView(dialog)) {
        std::string cls = ClassOf(c);
        LONG style = GetWindowLongW(c, GWL_STYLE);
        if (cls == "Static" && (style & SS_TYPEMASK) > SS_RIGHT)
            continue; // frames, pictures, lines
        if (cls != "Static" && cls != "Button")
            continue;
        std::string text = WindowText(c);
        if (text.empty())
            continue;
        RECT r = ClientRectOf(c);
        int width = r.right - r.left, height = r.bottom - r.top;
        WindowDcGuard dc(c);
        HFONT font = (HFONT)SendMessageW(c, WM_GETFONT, 0, 0);
        HGDIOBJ old = font ? SelectObject(dc.dc, font) : nullptr;
        RECT need = {0, 0, CaptionRoom(c, width), 0};
        bool wraps = cls == "Static" || (style & BS_MULTILINE);
        UINT format = DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE);
        if (cls == "Static" && (style & SS_NOPREFIX))
            format |= DT_NOPREFIX;
        DrawTextAnsi(dc.dc, text.c_str(), -1, &need, format);
        if (old)
            SelectObject(dc.dc, old);
        EXPECT_LE(need.right - need.left, CaptionRoom(c, width))
            << Name(c) << ": caption " << need.right << " wide in " << width;
        if (cls == "Button" && ButtonType(c) == BS_GROUPBOX)
            continue; // the caption sits on the frame's top line
        EXPECT_LE(need.bottom - need.top, height)
            << Name(c) << ": caption " << need.bottom << " high in " << height;
    }
}

void ExpectWholeLayout(HWND dialog) {
    ExpectNothingCut(dialog);
    ExpectNoInputsOverlapping(dialog);
    ExpectCaptionsWhole(dialog);
}

// ---- Tab captions: what the main dialog draws for one tab item ----

// While set, the main dialog sees only the WM_DRAWITEM of this tab item
// (-1: none, -3: every item); its item rectangle is kept.
const int kEveryItem = -3;
int gDrawnItem = -2;
RECT gDrawnRect;
WNDPROC gMainProc;

LRESULT CALLBACK OneItemProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM && gDrawnItem != -2) {
        const DRAWITEMSTRUCT* item = (const DRAWITEMSTRUCT*)lParam;
        if (item->CtlType == ODT_TAB) {
            if (gDrawnItem != kEveryItem && (int)item->itemID != gDrawnItem)
                return TRUE;
            if (gDrawnItem != kEveryItem)
                gDrawnRect = item->rcItem;
        }
    }
    return CallWindowProcW(gMainProc, window, message, wParam, lParam);
}

// The tab control painted into a bitmap, the main dialog drawing the caption
// of `item` only (-1: no caption, kEveryItem: all), then `after` drawing
// over it.
std::vector<COLORREF> PaintTabs(HWND tab, int item, const SIZE& size,
                                const std::function<void(HDC)>& after = nullptr) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, size.cx, size.cy};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    gDrawnItem = item;
    SendMessageW(tab, WM_PRINTCLIENT, (WPARAM)dc, PRF_CLIENT);
    gDrawnItem = -2;
    if (after)
        after(dc);
    std::vector<COLORREF> pixels(size.cx * size.cy);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            pixels[y * size.cx + x] = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The pixels that `text` in `font` touches, drawn black on white at 0, 0 of
// a bitmap of its cell.
RECT CaptionInk(HWND tab, HFONT font, const wchar_t* text) {
    HDC screen = GetDC(tab);
    HGDIOBJ oldFont = SelectObject(screen, font);
    SIZE cell;
    GetTextExtentPoint32W(screen, text, lstrlenW(text), &cell);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, cell.cx, cell.cy);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldDcFont = SelectObject(dc, font);
    RECT all = {0, 0, cell.cx, cell.cy};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutW(dc, 0, 0, text, lstrlenW(text));
    RECT ink = {cell.cx, cell.cy, 0, 0};
    for (int y = 0; y < cell.cy; ++y)
        for (int x = 0; x < cell.cx; ++x)
            if (GetPixel(dc, x, y) != RGB(255, 255, 255)) {
                ink.left = std::min(ink.left, (LONG)x);
                ink.top = std::min(ink.top, (LONG)y);
                ink.right = std::max(ink.right, (LONG)x + 1);
                ink.bottom = std::max(ink.bottom, (LONG)y + 1);
            }
    SelectObject(dc, oldDcFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    SelectObject(screen, oldFont);
    ReleaseDC(tab, screen);
    return ink;
}

// The width of the edge lines the tab control draws at each side of a tab.
const int kTabEdge = 2;

// The item rectangles that a tab control of the main dialog's tab control's
// size, style and font gives its three captions by itself, with its own
// padding: the layout the tabs have had where the captions fit it.
std::vector<RECT> PlainTabItems(HWND tab) {
    RECT r;
    GetClientRect(tab, &r);
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, r.right + 20, r.bottom + 20,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND plain =
        CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | TCS_OWNERDRAWFIXED, 0, 0,
                        r.right, r.bottom, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(plain, WM_SETFONT, SendMessageW(tab, WM_GETFONT, 0, 0), FALSE);
    std::vector<RECT> items;
    for (int i = 0; i < 3; ++i) {
        wchar_t text[64];
        TCITEMW info = {};
        info.mask = TCIF_TEXT;
        info.pszText = text;
        info.cchTextMax = 64;
        SendMessageW(tab, TCM_GETITEMW, i, (LPARAM)&info);
        SendMessageW(plain, TCM_INSERTITEMW, i, (LPARAM)&info);
    }
    for (int i = 0; i < 3; ++i) {
        RECT item = {};
        SendMessageW(plain, TCM_GETITEMRECT, i, (LPARAM)&item);
        items.push_back(item);
    }
    DestroyWindow(parent);
    return items;
}

void ExpectTabCaptionsInTheirTabs() {
    HWND tab = GetDlgItem(MainDialog, 101);
    RECT client;
    GetClientRect(tab, &client);
    SIZE size = {client.right, client.bottom};
    gMainProc = (WNDPROC)SetWindowLongPtrW(MainDialog, GWLP_WNDPROC, (LONG_PTR)OneItemProc);
    std::vector<COLORREF> bare = PaintTabs(tab, -1, size);
    HFONT font = (HFONT)SendMessageW(tab, WM_GETFONT, 0, 0);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE("tab " + std::to_string(index));
        gDrawnRect = RECT{};
        std::vector<COLORREF> drawn = PaintTabs(tab, index, size);
        ASSERT_FALSE(IsRectEmpty(&gDrawnRect)) << "the item was not drawn";
        // The tab: its item rectangle, which the selected tab's drawing enlarges.
        RECT item, bounds;
        SendMessageW(tab, TCM_GETITEMRECT, index, (LPARAM)&item);
        UnionRect(&bounds, &item, &gDrawnRect);
        int inside = 0, outside = 0;
        RECT seen = {size.cx, size.cy, 0, 0};
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x) {
                if (drawn[y * size.cx + x] == bare[y * size.cx + x])
                    continue;
                POINT p = {x, y};
                (PtInRect(&bounds, p) ? inside : outside)++;
                seen.left = std::min(seen.left, (LONG)x);
                seen.top = std::min(seen.top, (LONG)y);
                seen.right = std::max(seen.right, (LONG)x + 1);
                seen.bottom = std::max(seen.bottom, (LONG)y + 1);
            }
        EXPECT_GT(inside, 0) << "no caption drawn in " << Describe(bounds);
        wchar_t text[64];
        TCITEMW info = {};
        info.mask = TCIF_TEXT;
        info.pszText = text;
        info.cchTextMax = 64;
        SendMessageW(tab, TCM_GETITEMW, index, (LPARAM)&info);
        // The caption's whole height, measured on its own and set at its
        // drawn top: the tab control clips the drawing to the tab, so the
        // lowest rows of a caption too low for its tab (the descenders of the
        // lower, unselected captions) are simply not drawn. Its lowest row
        // may lie on the tab's bottom line, where the tab meets the page's
        // border (as at 144 dpi), no lower.
        RECT ink = CaptionInk(tab, font, text);
        EXPECT_LE(seen.top + (ink.bottom - ink.top), item.bottom + 1)
            << "caption from " << Describe(seen) << " of ink " << Describe(ink)
            << " runs below its tab " << Describe(item);
        // Nothing of the caption on or past the tab's side edges (two lines
        // each), where the last letters ran into the edge at 192 dpi.
        RECT within = {item.left + kTabEdge, item.top, item.right - kTabEdge, item.bottom + 1};
        RECT common;
        IntersectRect(&common, &seen, &within);
        EXPECT_TRUE(EqualRect(&common, &seen))
            << "caption drawn at " << Describe(seen) << ", not within " << Describe(within)
            << " of its tab " << Describe(item);
        EXPECT_EQ(outside, 0) << "caption drawn at " << Describe(seen) << ", outside its tab "
                              << Describe(bounds);
        // The whole caption fits: its text extent is not wider than the tab.
        HDC dc = GetDC(tab);
        HGDIOBJ old = SelectObject(dc, font);
        SIZE extent;
        GetTextExtentPoint32W(dc, text, lstrlenW(text), &extent);
        SelectObject(dc, old);
        ReleaseDC(tab, dc);
        EXPECT_LE(extent.cx, bounds.right - bounds.left);
    }
    if (ScreenDpi() == 96 && UiLanguage == kLanguageRussian) {
        // At 96 dpi the three Russian captions lie where they always have: at
        // x = 8, 140 and 230, the selected one at y = 4, the others at y = 6
        // (the English tabs are narrower; their captions are checked above).
        std::vector<COLORREF> all = PaintTabs(tab, kEveryItem, size);
        std::vector<COLORREF> fixed = PaintTabs(tab, -1, size, [&](HDC dc) {
            static const int kX[3] = {8, 140, 230};
            int selected = TabCtrl_GetCurSel(tab);
            HGDIOBJ old = SelectObject(dc, font);
            for (int i = 0; i < 3; ++i) {
                wchar_t text[64];
                TCITEMW info = {};
                info.mask = TCIF_TEXT;
                info.pszText = text;
                info.cchTextMax = 64;
                SendMessageW(tab, TCM_GETITEMW, i, (LPARAM)&info);
                SetBkMode(dc, TRANSPARENT);
                TextOutW(dc, kX[i], i == selected ? 4 : 6, text, lstrlenW(text));
            }
            SelectObject(dc, old);
        });
        EXPECT_TRUE(all == fixed) << "the tab captions moved at 96 dpi";
    }
    SetWindowLongPtrW(MainDialog, GWLP_WNDPROC, (LONG_PTR)gMainProc);
}

// ---- The runs ----

// Each test runs in both languages of the interface, switched as the user
// does (File > Язык / Language).
class ScreenScale : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        StartMainDialog();
        SendMessageW(MainDialog, WM_COMMAND,
                     GetParam() == kLanguageEnglish ? IDM_LANGUAGE_ENGLISH : IDM_LANGUAGE_RUSSIAN,
                     0);
        ASSERT_EQ(UiLanguage, GetParam());
    }
};

TEST_P(ScreenScale, TheRunHasTheScreenItAskedFor) {
    EXPECT_EQ(ScreenDpi(), ExpectedDpi());
}

TEST_P(ScreenScale, BaseUnitsAreMeasuredAsTheDialogManagerTakesThem) {
    // The scale's 96-dpi side is measured this way; the dialogs' own fonts
    // must give the base units that their templates were laid out with.
    ChooseSelection(0, 112, 0, nullptr);
    HWND dialogs[2] = {MainDialog, nullptr};
    RunDimensionDialog({[&](HWND dimensions) {
        dialogs[1] = dimensions;
        for (HWND dialog : dialogs) {
            RECT units = {0, 0, 4, 8};
            MapDialogRect(dialog, &units);
            SIZE measured = {};
            EXPECT_TRUE(FontBaseUnits((HFONT)SendMessageW(dialog, WM_GETFONT, 0, 0), &measured));
            EXPECT_EQ(measured.cx, units.right);
            EXPECT_EQ(measured.cy, units.bottom);
        }
    }});
    ASSERT_NE(dialogs[1], nullptr);
}

// The tab items: where the tab control's own layout leaves the captions room
// (96, 120 and 144 dpi) they are exactly its items, as they have always
// been; at 192 dpi and above they are made larger for the captions, and the
// row of tabs still ends above the picture frame and the coil-form box.
TEST_P(ScreenScale, TabItemsFollowTheirCaptions) {
    HWND tab = GetDlgItem(MainDialog, 101);
    std::vector<RECT> plain = PlainTabItems(tab);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("tab " + std::to_string(i));
        RECT item;
        ASSERT_TRUE(SendMessageW(tab, TCM_GETITEMRECT, i, (LPARAM)&item));
        if (ScreenDpi() <= 144) {
            EXPECT_TRUE(EqualRect(&item, &plain[i]))
                << Describe(item) << " where the tab control gives " << Describe(plain[i]);
        } else {
            EXPECT_GT(item.right - item.left, plain[i].right - plain[i].left);
            EXPECT_GT(item.bottom - item.top, plain[i].bottom - plain[i].top);
        }
        MapWindowPoints(tab, MainDialog, (POINT*)&item, 2);
        for (int below : {107, 103})
            EXPECT_LE(item.bottom, ClientRectOf(GetDlgItem(MainDialog, below)).top)
                << "the tab row runs into control " << below;
    }
}

// The room a tab leaves beside and above its caption as the main dialog
// draws it: from the tab's left edge to where the caption starts, from the
// caption's end (its text extent) to the tab's right edge, and from the
// tab's top to the caption's top. The caption's place is read off the tab
// control painted into a bitmap.
struct TabRoom {
    int left, right, top;
};

TabRoom MeasureTabRoom(HWND tab, int index) {
    RECT client;
    GetClientRect(tab, &client);
    SIZE size = {client.right, client.bottom};
    HFONT font = (HFONT)SendMessageW(tab, WM_GETFONT, 0, 0);
    gMainProc = (WNDPROC)SetWindowLongPtrW(MainDialog, GWLP_WNDPROC, (LONG_PTR)OneItemProc);
    std::vector<COLORREF> bare = PaintTabs(tab, -1, size);
    std::vector<COLORREF> drawn = PaintTabs(tab, index, size);
    SetWindowLongPtrW(MainDialog, GWLP_WNDPROC, (LONG_PTR)gMainProc);
    POINT seen = {size.cx, size.cy}; // the caption's first column and row of ink
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (drawn[y * size.cx + x] != bare[y * size.cx + x]) {
                seen.x = std::min(seen.x, (LONG)x);
                seen.y = std::min(seen.y, (LONG)y);
            }
    wchar_t text[64];
    TCITEMW info = {};
    info.mask = TCIF_TEXT;
    info.pszText = text;
    info.cchTextMax = 64;
    SendMessageW(tab, TCM_GETITEMW, index, (LPARAM)&info);
    RECT ink = CaptionInk(tab, font, text); // the ink's place in the text's cell
    HDC dc = GetDC(tab);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent;
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &extent);
    SelectObject(dc, old);
    ReleaseDC(tab, dc);
    RECT item;
    SendMessageW(tab, TCM_GETITEMRECT, index, (LPARAM)&item);
    int x = seen.x - ink.left, y = seen.y - ink.top; // where the text was put
    return {x - item.left, item.right - (x + extent.cx), y - item.top};
}

// The tabs at 96 dpi, as they have always been (the tab control's own
// padding of 6 pixels at each side, the captions put 6, 6 and 3 pixels in,
// 2 pixels down in the selected first tab and 4 in the others): the room of
// each tab in that layout.
const TabRoom kTabRoom96[3] = {
    {6, 6, 2}, // selected
    {6, 6, 4},
    {3, 9, 4},
};

// The tabs keep the 96-dpi proportions: at every scale the caption is put
// its 96-dpi room from the tab's left edge and top scaled with the screen,
// and where the tabs are made larger for their captions (192 dpi and above)
// so is the room after it, each within two pixels of rounding, as the
// captions and their fonts are; a padding or a caption's place taken in
// 96-dpi pixels leaves a room of the 96-dpi size. At 96 dpi the rooms are
// exactly those of the table, which so stays the layout's; at 120 and 144
// dpi the tabs' width is the tab control's own (see above). Below the caption the
// tab ends where the tab control puts its bottom for the font (1 pixel
// below the text's cell at 96 dpi, 0 at 192 and 240), which is no
// proportion, so the caption's ink is checked there (TabCaptionsInTheirTabs).
TEST_P(ScreenScale, TabItemsKeepThe96DpiProportions) {
    HWND tab = GetDlgItem(MainDialog, 101);
    ASSERT_EQ(TabCtrl_GetCurSel(tab), 0);
    const int dpi = ScreenDpi();
    const bool fitted = dpi > 144; // else the tab control's own padding
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("tab " + std::to_string(i));
        TabRoom room = MeasureTabRoom(tab, i);
        const TabRoom& base = kTabRoom96[i];
        const int got[3] = {room.left, room.right, room.top};
        const int at96[3] = {base.left, base.right, base.top};
        const char* const names[3] = {"left", "right", "top"};
        for (int k = 0; k < 3; ++k) {
            if (k == 1 && dpi != 96 && !fitted)
                continue;
            int want = MulDiv(at96[k], dpi, 96);
            EXPECT_NEAR(got[k], want, dpi == 96 ? 0 : 2)
                << names[k] << " room " << got[k] << " px where " << at96[k]
                << " px at 96 dpi give " << want;
        }
    }
}

// The main window on the monitor's work area: one that fits it stays where
// the template's centring puts it; one larger than it (the 1600-pixel
// screen of the tests at 240 dpi) ends at the work area's right edge, so
// that the title-bar buttons are on screen, and its title bar is on it.
TEST_P(ScreenScale, MainWindowKeepsItsTitleBarOnTheWorkArea) {
    RECT window;
    GetWindowRect(MainDialog, &window);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(MainDialog, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT& work = monitor.rcWork;
    int width = window.right - window.left, height = window.bottom - window.top;
    int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
    SCOPED_TRACE("window " + Describe(window) + " on the work area " + Describe(work));
    if (width > workWidth)
        EXPECT_EQ(window.right, work.right);
    else
        EXPECT_EQ(window.left, work.left + (workWidth - width) / 2);
    if (height > workHeight)
        EXPECT_EQ(window.top, work.top);
    else
        EXPECT_EQ(window.top, work.top + (workHeight - height) / 2);
    // The title bar and its close button: the caption's row at the window's
    // top right, inside the work area.
    RECT frame = {};
    AdjustWindowRectEx(&frame, GetWindowLongW(MainDialog, GWL_STYLE), TRUE,
                       GetWindowLongW(MainDialog, GWL_EXSTYLE));
    int captionTop =
        window.top - frame.top - GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYMENU);
    POINT close = {window.right - frame.right - GetSystemMetrics(SM_CXSIZE) / 2,
                   captionTop + GetSystemMetrics(SM_CYCAPTION) / 2};
    EXPECT_TRUE(PtInRect(&work, close)) << "close button at " << close.x << "," << close.y;
    EXPECT_GE(captionTop, work.top);
}

TEST_P(ScreenScale, MainDialogOnEveryTab) {
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE("tab " + std::to_string(page));
        SelectMode(page);
        ExpectWholeLayout(MainDialog);
    }
    SelectMode(0);
}

TEST_P(ScreenScale, TabCaptionsInTheirTabsOnEveryTab) {
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE("tab " + std::to_string(page));
        SelectMode(page);
        ExpectTabCaptionsInTheirTabs();
    }
    SelectMode(0);
}

// What the main dialog makes for a screen: its two fonts (sized in points:
// 18 and 16 pixels at 96 dpi), the status bar's split (180 pixels at 96 dpi,
// grown with the dialog's base units, 6 pixels wide at 96 dpi and 8 and 9
// here), and the pictures and menu bitmaps of the set for the screen (116
// and 13 pixels at 96 dpi, drawn larger by dpi / 96).
struct ScreenCase {
    int dpi;
    int titleHeight, statusHeight, statusSplit;
    int picture, menuBitmap;
};
const ScreenCase kScreens[] = {
    {96, -18, 16, 180, 116, 13},
    {120, -23, 20, 240, 145, 16},
    {144, -27, 24, 270, 174, 20},
    {192, -36, 32, 360, 232, 26},
};

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info = {};
    GetObjectW(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

TEST_P(ScreenScale, FontsStatusBarAndPicturesFollowTheScreen) {
    const ScreenCase* screen = nullptr;
    for (const ScreenCase& c : kScreens)
        if (c.dpi == ExpectedDpi())
            screen = &c;
    ASSERT_NE(screen, nullptr) << "no expectations for " << ExpectedDpi() << " dpi";
    LOGFONTW font = {};
    GetObjectW(TitleFont, sizeof font, &font);
    EXPECT_EQ(font.lfHeight, screen->titleHeight);
    GetObjectW(StatusFont, sizeof font, &font);
    EXPECT_EQ(font.lfHeight, screen->statusHeight);
    int edges[2] = {};
    ASSERT_EQ(SendMessageW(StatusBar, SB_GETPARTS, 2, (LPARAM)edges), 2);
    EXPECT_EQ(edges[0], screen->statusSplit);
    EXPECT_EQ(edges[1], -1);

    SelectMode(0);
    SelectCoilForm(113);
    HBITMAP picture = (HBITMAP)SendDlgItemMessageW(MainDialog, 105, STM_GETIMAGE, IMAGE_BITMAP, 0);
    SIZE size = BitmapSize(picture);
    EXPECT_EQ(size.cx, screen->picture);
    EXPECT_EQ(size.cy, screen->picture);
    for (int i = 0; i < 7; ++i) {
        size = BitmapSize(MenuBitmaps[i]);
        EXPECT_EQ(size.cx, screen->menuBitmap) << "bitmap " << 701 + i;
        EXPECT_EQ(size.cy, screen->menuBitmap) << "bitmap " << 701 + i;
    }
    size = BitmapSize(CopyBitmap);
    EXPECT_EQ(size.cx, screen->menuBitmap);
    MENUITEMINFOW item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_CHECKMARKS;
    ASSERT_TRUE(GetMenuItemInfoW(FileMenu, 906, FALSE, &item));
    EXPECT_EQ(item.hbmpUnchecked, MenuBitmaps[0]);
    SelectCoilForm(111);
}

// The About dialog, opened from the Help menu, checked from inside its modal
// loop and closed.
HWND gAbout;
bool gAboutChecked;
VOID CALLBACK AboutTimer(HWND, UINT, UINT_PTR id, DWORD) {
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (w != MainDialog && GetWindow(w, GW_OWNER) == MainDialog && IsWindowVisible(w) &&
            GetDlgItem(w, 106) && GetDlgItem(w, 110))
            gAbout = w;
    if (!gAbout)
        return;
    KillTimer(nullptr, id);
    ExpectWholeLayout(gAbout);
    gAboutChecked = true;
    PostMessageW(gAbout, WM_CLOSE, 0, 0);
}

TEST_P(ScreenScale, AboutDialog) {
    gAbout = nullptr;
    gAboutChecked = false;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, AboutTimer);
    SendMessageW(MainDialog, WM_COMMAND, 905, 0);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(gAboutChecked);
}

struct Layout {
    int page, point1, point2;
};

const Layout kLayouts[] = {
    {0, 111, 0},   {1, 111, 0}, {0, 112, 0}, {0, 112, 1}, {1, 112, 0}, {0, 113, 0},
    {1, 113, 0},   {0, 114, 0}, {1, 114, 0}, {0, 115, 0}, {0, 115, 1}, {1, 115, 0},
    {0, 116, 0},   {1, 116, 0}, {0, 117, 0}, {1, 117, 0}, {0, 118, 0}, {0, 118, 131},
    {0, 118, 140}, {1, 118, 0}, {0, 119, 0}, {0, 119, 1}, {0, 119, 2}, {1, 119, 0},
};

TEST_P(ScreenScale, DimensionDialogInEveryLayout) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE("mode " + std::to_string(l.page) + ", form " + std::to_string(l.point1) +
                     ", option " + std::to_string(l.point2));
        ChooseSelection(l.page, l.point1, l.point2, nullptr);
        DialogRun run = RunDimensionDialog({[](HWND dialog) { ExpectWholeLayout(dialog); }});
        EXPECT_TRUE(run.opened);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenScale,
                         ::testing::Values(kLanguageRussian, kLanguageEnglish),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == kLanguageEnglish ? std::string("English")
                                                                   : std::string("Russian");
                         });

// ---- English captions: each one's text extent against its control ----

// The English caption of `control` fits the client rectangle of the control
// in the control's own font: on one line when its extent leaves the room of
// CaptionRoom, else (a static or a multiline button) wrapped at that room
// into no more lines than the control's height holds.
void ExpectEnglishCaptionFits(HWND control) {
    wchar_t text[256];
    GetWindowTextW(control, text, 256);
    std::wstring shown;
    for (const wchar_t* t = text; *t; ++t) // the mnemonic's & is not drawn
        if (*t != L'&' || t[1] == L'&')
            shown += *t;
    if (shown.empty())
        return;
    RECT client;
    GetClientRect(control, &client);
    int room = CaptionRoom(control, client.right - client.left);
    WindowDcGuard dc(control);
    HFONT font = (HFONT)SendMessageW(control, WM_GETFONT, 0, 0);
    HGDIOBJ old = font ? SelectObject(dc.dc, font) : nullptr;
    SIZE extent = {};
    GetTextExtentPoint32W(dc.dc, shown.c_str(), (int)shown.size(), &extent);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc.dc, &metrics);
    RECT wrapped = {0, 0, room, 0};
    DrawTextW(dc.dc, shown.c_str(), -1, &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (old)
        SelectObject(dc.dc, old);
    LONG style = GetWindowLongW(control, GWL_STYLE);
    bool wraps = ClassOf(control) == "Static" ||
                 (ButtonType(control) != BS_GROUPBOX && (style & BS_MULTILINE));
    int lines = std::max(1, (int)(client.bottom / metrics.tmHeight));
    if (extent.cx <= room)
        return;
    EXPECT_TRUE(wraps && wrapped.right <= room && wrapped.bottom <= lines * metrics.tmHeight)
        << Name(control) << ": caption " << extent.cx << " wide in room " << room << " of "
        << client.right << "x" << client.bottom << (wraps ? ", wrapped " : "")
        << (wraps ? std::to_string(wrapped.bottom) + " high" : "");
}

void ExpectEnglishCaptionsFit(HWND dialog) {
    for (HWND c : ChildrenInView(dialog)) {
        std::string cls = ClassOf(c);
        LONG style = GetWindowLongW(c, GWL_STYLE);
        if (cls == "Static" && (style & SS_TYPEMASK) > SS_RIGHT)
            continue; // frames, pictures, lines
        if (cls == "Static" || cls == "Button")
            ExpectEnglishCaptionFits(c);
    }
}

// The About dialog's English captions, from inside its modal loop.
VOID CALLBACK EnglishAboutTimer(HWND, UINT, UINT_PTR id, DWORD) {
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (w != MainDialog && GetWindow(w, GW_OWNER) == MainDialog && IsWindowVisible(w) &&
            GetDlgItem(w, 106) && GetDlgItem(w, 110))
            gAbout = w;
    if (!gAbout)
        return;
    KillTimer(nullptr, id);
    ExpectEnglishCaptionsFit(gAbout);
    gAboutChecked = true;
    PostMessageW(gAbout, WM_CLOSE, 0, 0);
}

// The English interface, switched to as the user does.
class EnglishCaptions : public ::testing::Test {
  protected:
    void SetUp() override {
        StartMainDialog();
        SendMessageW(MainDialog, WM_COMMAND, IDM_LANGUAGE_ENGLISH, 0);
        ASSERT_EQ(UiLanguage, kLanguageEnglish);
    }
    void TearDown() override {
        if (PreciseCalculation)
            SendMessageW(MainDialog, WM_COMMAND, IDM_PRECISE, 0);
    }
};

// Each circuit calculation's button ("Calculate capacitance" the longest)
// and the captions of each tab with each of its coil types selected.
TEST_F(EnglishCaptions, MainDialogWithEveryRadioOfEveryTab) {
    for (int page = 0; page < 3; ++page) {
        SelectMode(page);
        for (int radio = 111; radio <= (page == 2 ? 113 : 119); ++radio) {
            SCOPED_TRACE("tab " + std::to_string(page) + ", radio " + std::to_string(radio));
            SelectCoilForm(radio);
            ExpectEnglishCaptionsFit(MainDialog);
        }
    }
    SelectMode(0);
}

// Every layout of the dimension dialog, the single-layer coils' with their
// frequency rows too (File > Precise calculation checked), and the About
// dialog.
TEST_F(EnglishCaptions, DimensionDialogsWithTheFrequencyRowsAndAbout) {
    for (bool precise : {false, true}) {
        if (precise)
            SendMessageW(MainDialog, WM_COMMAND, IDM_PRECISE, 0);
        ASSERT_EQ(PreciseCalculation, precise);
        for (const Layout& l : kLayouts) {
            SCOPED_TRACE("mode " + std::to_string(l.page) + ", form " + std::to_string(l.point1) +
                         ", option " + std::to_string(l.point2) + (precise ? ", precise" : ""));
            ChooseSelection(l.page, l.point1, l.point2, nullptr);
            DialogRun run =
                RunDimensionDialog({[](HWND dialog) { ExpectEnglishCaptionsFit(dialog); }});
            EXPECT_TRUE(run.opened);
        }
    }
    gAbout = nullptr;
    gAboutChecked = false;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, EnglishAboutTimer);
    SendMessageW(MainDialog, WM_COMMAND, 905, 0);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(gAboutChecked);
}

} // namespace
