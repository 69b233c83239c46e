// The custom-drawn buttons on real buttons in a real window under Wine:
// attaching, replacing and detaching the look (subclassed once through the
// common controls, taken off again), hover tracking, the hot cursor set over
// the control alone, double clicks, cleanup on destroy, the painter's pixels in every
// state (drawn through the parent's WM_DRAWITEM into a memory bitmap), the
// drawing helpers, the texture bitmaps, and that nothing leaks GDI objects.
#include "controls/customdraw.h"
#include "controls/drawhelpers.h"
#include "controls/texture.h"
#include "controls/textureimage.h"
#include "winbase/subclass.h"
#include "winbase/uitext.h"

#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

namespace {

const int kButtonW = 91;
const int kButtonH = 31;
enum { kId1 = 201, kId2 = 202, kId3 = 203 };

// What the parent's own procedure saw.
int DrawItemCount = 0;
int ClickCount[3] = {0, 0, 0};
int DoubleClickCount = 0;

LRESULT CALLBACK TestParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DRAWITEM:
        DrawItemCount++;
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        if (HIWORD(wParam) == BN_CLICKED && id >= kId1 && id <= kId3)
            ClickCount[id - kId1]++;
        if (HIWORD(wParam) == BN_DOUBLECLICKED)
            DoubleClickCount++;
        return 0;
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t kParentClass[] = L"KavrelCustomDrawTestParent";

void RegisterParentClass() {
    static bool done = false;
    if (done)
        return;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = TestParentProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = kParentClass;
    RegisterClassW(&wc);
    done = true;
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A 32-bit top-down memory bitmap to paint into and read back.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t* bits = nullptr;
    int w = 0, h = 0;
};

void MakeCanvas(Canvas* c, int w, int h) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    c->dc = CreateCompatibleDC(nullptr);
    c->bitmap = CreateDIBSection(c->dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    c->old = SelectObject(c->dc, c->bitmap);
    c->bits = (uint32_t*)bits;
    c->w = w;
    c->h = h;
}

void FreeCanvas(Canvas* c) {
    SelectObject(c->dc, c->old);
    DeleteObject(c->bitmap);
    DeleteDC(c->dc);
    *c = Canvas();
}

void Fill(Canvas* c, COLORREF colour) {
    GdiFlush();
    uint32_t v = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    for (int i = 0; i < c->w * c->h; i++)
        c->bits[i] = v;
}

COLORREF Px(const Canvas& c, int x, int y) {
    GdiFlush();
    uint32_t v = c.bits[y * c.w + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int CountColour(const Canvas& c, COLORREF colour) {
    int n = 0;
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
            n += Px(c, x, y) == colour;
    return n;
}

// The number of GDI objects alive in the process. Windows counts them in
// GetGuiResources; Wine does not implement it (0), but a GDI handle whose
// upper word is 0 names the live object of that table slot whatever its
// generation, so the live objects can be counted by asking each slot.
int LiveGdiObjects() {
    DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted)
        return (int)counted;
    int n = 0;
    for (UINT_PTR slot = 1; slot < 0x10000; slot++)
        n += GetObjectType((HGDIOBJ)slot) != 0;
    return n;
}

HBITMAP SolidBitmap(COLORREF colour, int w, int h) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r = {0, 0, w, h};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

// An opaque 16 x 16 icon of one colour.
HICON SolidIcon(COLORREF colour) {
    HBITMAP colourBits = SolidBitmap(colour, 16, 16);
    HDC screen = GetDC(nullptr);
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, 16, 16, BLACKNESS); // mask 0: the colour shows everywhere
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    ICONINFO info = {TRUE, 0, 0, mask, colourBits};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colourBits);
    return icon;
}

HFONT CrispFont(bool underline) {
    return CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                       DEFAULT_PITCH, L"Tahoma");
}

class CustomDrawTest : public ::testing::Test {
  protected:
    HWND parent = nullptr;
    HWND button[3] = {};
    WNDPROC parentProc0 = nullptr;
    WNDPROC buttonProc0 = nullptr;
    Canvas canvas;

    void SetUp() override {
        RegisterParentClass();
        // One shown top-level window for the whole run; each test gets a
        // fresh child window of it as the buttons' parent.
        static HWND host = nullptr;
        if (!host) {
            host = CreateWindowExW(0, kParentClass, L"custom draw", WS_OVERLAPPEDWINDOW, 100, 100,
                                   420, 320, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            ASSERT_NE(host, nullptr);
            ShowWindow(host, SW_SHOW);
        }
        parent = CreateWindowExW(0, kParentClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, host,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(parent, nullptr);
        for (int i = 0; i < 3; i++) {
            button[i] = CreateWindowExW(
                0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20 + 50 * i, kButtonW,
                kButtonH, parent, (HMENU)(INT_PTR)(kId1 + i), GetModuleHandleW(nullptr), nullptr);
            ASSERT_NE(button[i], nullptr);
        }
        UpdateWindow(parent);
        Pump();
        parentProc0 = (WNDPROC)GetWindowLongPtrW(parent, GWLP_WNDPROC);
        buttonProc0 = (WNDPROC)GetWindowLongPtrW(button[0], GWLP_WNDPROC);
        HotControl = nullptr;
        DrawItemCount = DoubleClickCount = 0;
        memset(ClickCount, 0, sizeof ClickCount);
        MakeCanvas(&canvas, kButtonW, kButtonH);
        SetClassLongPtrW(button[0], GCLP_HCURSOR, (LONG_PTR)LoadCursorW(nullptr, IDC_ARROW));
    }

    void TearDown() override {
        FreeCanvas(&canvas);
        DestroyWindow(parent);
        Pump();
        HotControl = nullptr;
    }

    // Paints button i through its parent, as the button's own WM_PAINT does.
    void Paint(int i, UINT action, UINT state) {
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = kId1 + i;
        item.itemAction = action;
        item.itemState = state;
        item.hwndItem = button[i];
        item.hDC = canvas.dc;
        item.rcItem = {0, 0, kButtonW, kButtonH};
        SendMessageW(parent, WM_DRAWITEM, kId1 + i, (LPARAM)&item);
    }

    void MoveOver(int i) { SendMessageW(button[i], WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); }
    void Leave(int i) { SendMessageW(button[i], WM_MOUSELEAVE, 0, 0); }
};

LONG ButtonType(HWND button) {
    return GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK;
}

TEST_F(CustomDrawTest, AttachSubclassesOnceAndReplacesTheRecordCopy) {
    DrawRecord record = {};
    record.Edges = 1;
    record.NormalTextColor = 0x123456;
    EXPECT_EQ(ApplyCustomDraw(button[0], &record), 1);
    EXPECT_EQ(ButtonType(button[0]), BS_OWNERDRAW);
    EXPECT_TRUE(HasSubclass(button[0], ControlProc));
    EXPECT_TRUE(HasSubclass(parent, ParentDrawProc));
    const DrawRecord* copy = (const DrawRecord*)GetPropW(button[0], L"CTRL_STRUCT");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &record);
    EXPECT_EQ(memcmp(copy, &record, sizeof record), 0);

    // The caller's temporary is reused at once for the next control.
    record.NormalTextColor = 0x654321;
    EXPECT_EQ(copy->NormalTextColor, 0x123456u);
    EXPECT_EQ(ApplyCustomDraw(button[1], &record), 1);
    EXPECT_TRUE(HasSubclass(parent, ParentDrawProc)); // one parent subclass for both
    EXPECT_TRUE(HasSubclass(button[1], ControlProc));

    // A second call on one control replaces the copy, subclassing nothing again.
    record.HotTextColor = 0x00FF00;
    EXPECT_EQ(ApplyCustomDraw(button[0], &record), 1);
    const DrawRecord* second = (const DrawRecord*)GetPropW(button[0], L"CTRL_STRUCT");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->HotTextColor, 0x00FF00u);
    EXPECT_EQ(second->NormalTextColor, 0x654321u);

    // The subclassed parent still hands every message to its own procedure,
    // a drawing request once.
    SendMessageW(button[0], BM_CLICK, 0, 0);
    EXPECT_EQ(ClickCount[0], 1);
    DrawItemCount = 0;
    Paint(0, ODA_DRAWENTIRE, 0);
    EXPECT_EQ(DrawItemCount, 1);

    // Attached twice, subclassed once: one detach puts the button's own
    // procedure back in place.
    EXPECT_EQ(ApplyCustomDraw(button[0], nullptr), 1);
    EXPECT_FALSE(HasSubclass(button[0], ControlProc));
    EXPECT_EQ((WNDPROC)GetWindowLongPtrW(button[0], GWLP_WNDPROC), buttonProc0);
    EXPECT_TRUE(HasSubclass(button[1], ControlProc));
}

TEST_F(CustomDrawTest, NotAWindowIsRefused) {
    DrawRecord record = {};
    EXPECT_EQ(ApplyCustomDraw(nullptr, &record), 0);
    HWND gone = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 10, 10, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    DestroyWindow(gone);
    EXPECT_EQ(ApplyCustomDraw(gone, &record), 0);
    EXPECT_EQ((WNDPROC)GetWindowLongPtrW(parent, GWLP_WNDPROC), parentProc0);
}

TEST_F(CustomDrawTest, DetachWithNullRecordRestoresAPlainButton) {
    DrawRecord record = {};
    record.Edges = 1;
    ApplyCustomDraw(button[0], &record);
    EXPECT_EQ(ApplyCustomDraw(button[0], nullptr), 1);
    EXPECT_EQ(ButtonType(button[0]), BS_PUSHBUTTON);
    EXPECT_EQ((WNDPROC)GetWindowLongPtrW(button[0], GWLP_WNDPROC), buttonProc0);
    EXPECT_FALSE(HasSubclass(button[0], ControlProc));
    EXPECT_EQ(GetPropW(button[0], L"CTRL_STRUCT"), nullptr);
    EXPECT_TRUE(HasSubclass(parent, ParentDrawProc));

    // No record, so WM_DRAWITEM goes on to the parent without painting.
    Fill(&canvas, RGB(255, 0, 255));
    DrawItemCount = 0;
    Paint(0, ODA_DRAWENTIRE, 0);
    EXPECT_EQ(DrawItemCount, 1);
    EXPECT_EQ(CountColour(canvas, RGB(255, 0, 255)), kButtonW * kButtonH);

    // Detaching a button that was never attached leaves its type alone.
    HWND check = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | BS_CHECKBOX, 0, 0, 10, 10, parent,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_EQ(ApplyCustomDraw(check, nullptr), 1);
    EXPECT_EQ(ButtonType(check), BS_CHECKBOX);
}

// The hot cursor is the control's answer to WM_SETCURSOR over its client
// area; the Button class's cursor, shared by every button, never changes.
TEST_F(CustomDrawTest, HotCursorOverTheControlAloneAndTheClassCursorKept) {
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    DrawRecord record = {};
    record.HotCursor = hand;
    record.HotFont = CrispFont(true);
    ApplyCustomDraw(button[0], &record);
    ApplyCustomDraw(button[1], &record);
    auto cursorOver = [&](HWND window, WORD hit) {
        SetCursor(nullptr);
        SendMessageW(window, WM_SETCURSOR, (WPARAM)window, MAKELPARAM(hit, WM_MOUSEMOVE));
        return GetCursor();
    };

    ValidateRect(button[0], nullptr);
    MoveOver(0);
    EXPECT_EQ(HotControl, button[0]);
    EXPECT_EQ(cursorOver(button[0], HTCLIENT), hand);
    EXPECT_EQ(cursorOver(button[2], HTCLIENT), arrow); // a plain button keeps the arrow
    EXPECT_NE(cursorOver(button[0], HTBORDER), hand);  // only over the client area
    for (HWND b : button)
        EXPECT_EQ((HCURSOR)GetClassLongPtrW(b, GCLP_HCURSOR), arrow);
    EXPECT_TRUE(GetUpdateRect(button[0], nullptr, FALSE)); // repaint for the hot look

    // Straight onto the second button: not hot until the first is left, but
    // its own cursor shows over it at once.
    MoveOver(1);
    EXPECT_EQ(HotControl, button[0]);
    EXPECT_EQ(cursorOver(button[1], HTCLIENT), hand);
    Leave(0);
    EXPECT_EQ(HotControl, nullptr);
    EXPECT_EQ(cursorOver(parent, HTCLIENT), arrow); // off the buttons: the window's own
    MoveOver(1);
    EXPECT_EQ(HotControl, button[1]);
    Leave(1);
    for (HWND b : button)
        EXPECT_EQ((HCURSOR)GetClassLongPtrW(b, GCLP_HCURSOR), arrow);
    ApplyCustomDraw(button[0], nullptr);
    ApplyCustomDraw(button[1], nullptr);
    EXPECT_EQ(cursorOver(button[0], HTCLIENT), arrow); // detached: no hand any more
    DeleteObject(record.HotFont);
}

TEST_F(CustomDrawTest, NoRepaintOnHoverWithoutAHotLook) {
    DrawRecord record = {};
    record.Edges = 1;
    record.NormalBitmap = SolidBitmap(RGB(255, 0, 0), kButtonW, kButtonH);
    ApplyCustomDraw(button[0], &record);
    Pump();
    ValidateRect(button[0], nullptr);
    MoveOver(0);
    EXPECT_EQ(HotControl, button[0]);
    EXPECT_FALSE(GetUpdateRect(button[0], nullptr, FALSE));
    Leave(0); // (the button's own leave handling repaints it in any case)
    EXPECT_EQ(HotControl, nullptr);
    DestroyWindow(button[0]);
    DeleteObject(record.NormalBitmap);
}

TEST_F(CustomDrawTest, MouseLeavingTheButtonEndsTheHotState) {
    // The platform's own route: the cursor on the button, a mouse move, and
    // the leave notification the platform posts once the cursor is elsewhere.
    DrawRecord record = {};
    record.HotFont = CrispFont(true);
    ApplyCustomDraw(button[0], &record);
    RECT r;
    GetWindowRect(button[0], &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Pump();
    MoveOver(0);
    ASSERT_EQ(HotControl, button[0]);
    SetCursorPos(r.right + 150, r.bottom + 150);
    for (int i = 0; i < 3000 && HotControl; i++) {
        Pump();
        Sleep(10);
    }
    EXPECT_EQ(HotControl, nullptr);
    ApplyCustomDraw(button[0], nullptr);
    DeleteObject(record.HotFont);
}

TEST_F(CustomDrawTest, DoubleClickCountsAsTwoPresses) {
    DrawRecord record = {};
    record.Edges = 1;
    ApplyCustomDraw(button[0], &record);
    // An owner-drawn button without the module takes a double click as a
    // notification only.
    HWND plain =
        CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 200, 20, kButtonW,
                        kButtonH, parent, (HMENU)(INT_PTR)kId3, GetModuleHandleW(nullptr), nullptr);
    for (HWND b : {button[0], plain}) {
        LPARAM at = MAKELPARAM(5, 5);
        SendMessageW(b, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(b, WM_LBUTTONUP, 0, at);
        SendMessageW(b, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        SendMessageW(b, WM_LBUTTONUP, 0, at);
    }
    EXPECT_EQ(ClickCount[0], 2);
    EXPECT_EQ(ClickCount[2], 1);
}

// A procedure under ControlProc that sees WM_DESTROY after the module did.
HANDLE RecordAtDestroy = (HANDLE)1;
bool SubclassedAtDestroy = false;
WNDPROC BelowProc = nullptr;
LRESULT CALLBACK WatchDestroyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        RecordAtDestroy = GetPropW(window, L"CTRL_STRUCT");
        SubclassedAtDestroy = HasSubclass(window, ControlProc);
    }
    return CallWindowProcW(BelowProc, window, message, wParam, lParam);
}

// A subclass above ControlProc: after the window's last message has passed
// through ControlProc, whether ControlProc is still installed.
bool SubclassedAfterLastMessage = true;
LRESULT CALLBACK WatchLastMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR) {
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SubclassedAfterLastMessage = HasSubclass(window, ControlProc);
        RemoveWindowSubclass(window, WatchLastMessage, id);
    }
    return result;
}

TEST_F(CustomDrawTest, DestroyAndCloseFreeTheRecordAndEndTheHotState) {
    DrawRecord record = {};
    record.HotTextColor = 0xFF;
    ApplyCustomDraw(button[0], &record);
    for (UINT how : {(UINT)WM_DESTROY, (UINT)WM_CLOSE}) {
        HWND b = CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD | WS_VISIBLE, 200, 100, kButtonW,
                                 kButtonH, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
        BelowProc = (WNDPROC)SetWindowLongPtrW(b, GWLP_WNDPROC, (LONG_PTR)WatchDestroyProc);
        ApplyCustomDraw(b, &record);
        SetWindowSubclass(b, WatchLastMessage, 7, 0);
        ASSERT_NE(GetPropW(b, L"CTRL_STRUCT"), nullptr);
        RecordAtDestroy = (HANDLE)1;
        SubclassedAtDestroy = false;
        SubclassedAfterLastMessage = true;
        if (how == WM_DESTROY) { // the hot control is destroyed
            SendMessageW(b, WM_MOUSEMOVE, 0, 0);
            ASSERT_EQ(HotControl, b);
            DestroyWindow(b);
        } else { // another control is hot and stays hot
            MoveOver(0);
            ASSERT_EQ(HotControl, button[0]);
            SendMessageW(b, WM_CLOSE, 0, 0); // the button's default closes it
        }
        EXPECT_FALSE(IsWindow(b));
        EXPECT_EQ(RecordAtDestroy, nullptr);
        EXPECT_TRUE(SubclassedAtDestroy);         // the subclass stays to the end
        EXPECT_FALSE(SubclassedAfterLastMessage); // and is taken off with it
        EXPECT_EQ(HotControl, how == WM_DESTROY ? nullptr : button[0]);
        Leave(0);
    }
}

// The pixels of the dimension dialog's OK button: raised edge, the texture
// inside a 2-pixel border, the hot texture when hot, only a sunken edge when
// pressed, raised edge and hot texture again on release.
TEST_F(CustomDrawTest, TexturedButtonInEveryState) {
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255);
    DrawRecord record = {};
    record.Edges = 1;
    record.NormalBitmap = SolidBitmap(red, kButtonW, kButtonH);
    record.HotBitmap = SolidBitmap(green, kButtonW, kButtonH);
    ApplyCustomDraw(button[0], &record);

    // Reference edges drawn directly.
    Canvas raised, sunken;
    MakeCanvas(&raised, kButtonW, kButtonH);
    MakeCanvas(&sunken, kButtonW, kButtonH);
    RECT all = {0, 0, kButtonW, kButtonH};
    Fill(&raised, blue);
    Fill(&sunken, blue);
    DrawEdge(raised.dc, &all, EDGE_RAISED, BF_RECT);
    DrawEdge(sunken.dc, &all, EDGE_SUNKEN, BF_RECT);
    auto edgeMatches = [&](const Canvas& want) {
        for (int x = 0; x < kButtonW; x++)
            for (int y : {0, 1, kButtonH - 2, kButtonH - 1})
                if (Px(canvas, x, y) != Px(want, x, y))
                    return false;
        return true;
    };
    auto faceIs = [&](COLORREF colour) {
        for (int y = 2; y < kButtonH - 2; y++)
            for (int x = 2; x < kButtonW - 2; x++)
                if (Px(canvas, x, y) != colour)
                    return false;
        return true;
    };

    Fill(&canvas, blue);
    Paint(0, ODA_DRAWENTIRE, 0);
    EXPECT_TRUE(edgeMatches(raised));
    EXPECT_TRUE(faceIs(red));

    MoveOver(0);
    Fill(&canvas, blue);
    Paint(0, ODA_DRAWENTIRE, 0);
    EXPECT_TRUE(faceIs(green));
    EXPECT_EQ(Px(canvas, 0, 0), blue); // no edge while hot: the normal one stays
    EXPECT_EQ(Px(canvas, 1, 1), blue);

    Fill(&canvas, blue);
    Paint(0, ODA_SELECT, ODS_SELECTED);
    EXPECT_TRUE(edgeMatches(sunken));
    EXPECT_TRUE(faceIs(blue)); // the picture that is there stays

    Fill(&canvas, blue);
    Paint(0, ODA_SELECT, 0);
    EXPECT_TRUE(edgeMatches(raised));
    EXPECT_TRUE(faceIs(green));

    Leave(0);
    FreeCanvas(&raised);
    FreeCanvas(&sunken);
    DestroyWindow(button[0]);
    DeleteObject(record.NormalBitmap);
    DeleteObject(record.HotBitmap);
}

// The About dialog's links: flat face, caption in the normal font and
// colour; hot: the hot (underlined) font and colour; pressed: the pressed
// colour. A colour of 0 counts as not set: the system button-text colour.
TEST_F(CustomDrawTest, LinkLookColoursFontsAndTheSystemTextColour) {
    const COLORREF normalColour = RGB(0, 0, 255), hotColour = RGB(0, 160, 0),
                   pressedColour = RGB(128, 128, 0);
    DrawRecord record = {};
    record.NormalFont = CrispFont(false);
    record.HotFont = CrispFont(true);
    record.NormalTextColor = normalColour;
    record.HotTextColor = hotColour;
    record.PressedTextColor = pressedColour;
    SetWindowTextW(button[0], L"mail");
    ApplyCustomDraw(button[0], &record);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_DRAWENTIRE, 0);
    int normalPixels = CountColour(canvas, normalColour);
    EXPECT_GT(normalPixels, 10);
    EXPECT_EQ(Px(canvas, 0, 0), face);
    EXPECT_EQ(Px(canvas, kButtonW - 1, kButtonH - 1), face);
    EXPECT_EQ(CountColour(canvas, RGB(255, 0, 255)), 0);

    MoveOver(0);
    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_DRAWENTIRE, 0);
    int hotPixels = CountColour(canvas, hotColour);
    EXPECT_GT(hotPixels, normalPixels); // the underline
    EXPECT_EQ(CountColour(canvas, normalColour), 0);

    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_SELECT, ODS_SELECTED);
    EXPECT_EQ(CountColour(canvas, pressedColour), hotPixels); // still the underlined font
    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_SELECT, 0);
    EXPECT_EQ(CountColour(canvas, hotColour), hotPixels);
    Leave(0);

    // Colour 0 is "not set": give the system text colour a value that is not
    // black for the moment, so that the two can be told apart.
    int element = COLOR_BTNTEXT;
    COLORREF savedText = GetSysColor(COLOR_BTNTEXT);
    COLORREF marked = RGB(0x12, 0x34, 0x56);
    ASSERT_TRUE(SetSysColors(1, &element, &marked));
    record.NormalTextColor = 0;
    ApplyCustomDraw(button[0], &record);
    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_DRAWENTIRE, 0);
    EXPECT_EQ(CountColour(canvas, marked), normalPixels);
    EXPECT_EQ(CountColour(canvas, RGB(0, 0, 0)), 0);
    SetSysColors(1, &element, &savedText);

    // Disabled: grey caption, and no hot font on a full repaint, but a hot
    // text colour still wins over the grey.
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_DRAWENTIRE, ODS_DISABLED);
    EXPECT_EQ(CountColour(canvas, grey), normalPixels);
    MoveOver(0);
    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_DRAWENTIRE, ODS_DISABLED);
    EXPECT_GT(CountColour(canvas, hotColour), 0);
    EXPECT_EQ(CountColour(canvas, grey), 0);
    Leave(0);

    DestroyWindow(button[0]);
    DeleteObject(record.NormalFont);
    DeleteObject(record.HotFont);
}

TEST_F(CustomDrawTest, FocusRectangleDottedInsideTheFrame) {
    DrawRecord record = {};
    record.Edges = 1;
    ApplyCustomDraw(button[0], &record);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_DRAWENTIRE, ODS_FOCUS);
    int onTop = 0;
    for (int x = 4; x < kButtonW - 4; x++)
        onTop += Px(canvas, x, 4) == grey;
    EXPECT_GT(onTop, (kButtonW - 8) / 3); // dotted: about every other pixel
    EXPECT_LT(onTop, kButtonW - 8);       // but not a solid line
    EXPECT_NE(Px(canvas, kButtonW / 2, 3), grey);
    // Without focus the same paint covers the lines with the face colour.
    Paint(0, ODA_DRAWENTIRE, 0);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int x = 4; x < kButtonW - 4; x++)
        ASSERT_EQ(Px(canvas, x, 4), face);
    for (int y = 4; y <= kButtonH - 4; y++)
        ASSERT_EQ(Px(canvas, kButtonW - 4, y), face);
    DestroyWindow(button[0]);
}

TEST_F(CustomDrawTest, IconCentredAndGreyWhenDisabledAndPlacedByLayout) {
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    DrawRecord record = {};
    record.NormalIcon = SolidIcon(red);
    ApplyCustomDraw(button[0], &record);

    // No caption: centred in the whole item. 91 - 16 = 75 splits 38 + 37
    // (DivRound halves to even); 31 - 16 = 15 splits 8 + 7.
    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_DRAWENTIRE, 0);
    EXPECT_EQ(Px(canvas, 37, 15), face);
    EXPECT_EQ(Px(canvas, 38, 15), red);
    EXPECT_EQ(Px(canvas, 53, 15), red);
    EXPECT_EQ(Px(canvas, 54, 15), face);
    EXPECT_EQ(Px(canvas, 45, 7), face);
    EXPECT_EQ(Px(canvas, 45, 8), red);
    EXPECT_EQ(Px(canvas, 45, 23), red);
    EXPECT_EQ(Px(canvas, 45, 24), face);
    EXPECT_EQ(CountColour(canvas, red), 256);

    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_DRAWENTIRE, ODS_DISABLED);
    EXPECT_EQ(CountColour(canvas, red), 0);
    EXPECT_EQ(CountColour(canvas, grey), 256);
    EXPECT_EQ(Px(canvas, 38, 8), grey);

    // With a caption the icon takes a third: left (Layout 0) or right (0x200).
    SetWindowTextW(button[0], L"Ab");
    struct {
        DWORD layout;
        int firstColumn;
    } layouts[] = {{0, 7}, {0x100, 7}, {0x200, 68}};
    for (const auto& l : layouts) {
        record.Layout = l.layout;
        ApplyCustomDraw(button[0], &record);
        Fill(&canvas, RGB(255, 0, 255));
        Paint(0, ODA_DRAWENTIRE, 0);
        // Left third: 0..30, (30 - 16) / 2 = 7; right third: 61..91, 61 + 7.
        EXPECT_EQ(Px(canvas, l.firstColumn - 1, 15), face) << l.layout;
        EXPECT_EQ(Px(canvas, l.firstColumn, 15), red) << l.layout;
        EXPECT_EQ(CountColour(canvas, red), 256) << l.layout;
    }
    DestroyWindow(button[0]);
    DestroyIcon(record.NormalIcon);
}

TEST_F(CustomDrawTest, FlatTwoNeverShowsARaisedEdgeOnFullRepaint) {
    DrawRecord record = {};
    record.Edges = 1;
    record.Flat = 2;
    ApplyCustomDraw(button[0], &record);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (bool hot : {false, true}) {
        if (hot)
            MoveOver(0);
        Fill(&canvas, RGB(255, 0, 255));
        Paint(0, ODA_DRAWENTIRE, 0);
        if (!hot) { // the face colour framed twice where the edge would be
            for (int x = 0; x < kButtonW; x++) {
                ASSERT_EQ(Px(canvas, x, 0), face);
                ASSERT_EQ(Px(canvas, x, 1), face);
            }
        } else { // hot with Flat 2: no edge at all
            EXPECT_EQ(Px(canvas, 0, 0), RGB(255, 0, 255));
        }
    }
    Fill(&canvas, RGB(255, 0, 255));
    Paint(0, ODA_SELECT, ODS_SELECTED);
    EXPECT_NE(Px(canvas, 0, 0), RGB(255, 0, 255)); // sunken edge
    Leave(0);
    DestroyWindow(button[0]);
}

// The button's own painting, asked for with WM_PRINTCLIENT into the memory
// bitmap: after ApplyCustomDraw the button is owner-drawn and its WM_DRAWITEM
// carries its real state (disabled, focus) to the painter.
TEST_F(CustomDrawTest, ButtonsOwnPaintReachesThePainter) {
    const COLORREF blue = RGB(0, 0, 255);
    DrawRecord record = {};
    record.NormalFont = CrispFont(false);
    record.NormalTextColor = blue;
    SetWindowTextW(button[0], L"link");
    ApplyCustomDraw(button[0], &record);
    auto print = [&]() {
        Fill(&canvas, RGB(255, 0, 255));
        DrawItemCount = 0;
        SendMessageW(button[0], WM_PRINTCLIENT, (WPARAM)canvas.dc, PRF_CLIENT);
        EXPECT_EQ(DrawItemCount, 1);
    };
    print();
    int bluePixels = CountColour(canvas, blue);
    EXPECT_GT(bluePixels, 10);
    EXPECT_EQ(Px(canvas, 0, 0), GetSysColor(COLOR_BTNFACE));

    EnableWindow(button[0], FALSE);
    print();
    EXPECT_EQ(CountColour(canvas, blue), 0);
    EXPECT_EQ(CountColour(canvas, GetSysColor(COLOR_GRAYTEXT)), bluePixels);
    EnableWindow(button[0], TRUE);

    DestroyWindow(button[0]);
    DeleteObject(record.NormalFont);
}

TEST(DrawHelpers, BlitFaceBitmapLeavesATwoPixelBorder) {
    // A bitmap of the control's size with a distinct colour per pixel.
    const int w = 20, h = 12;
    Canvas source, target;
    MakeCanvas(&source, w, h);
    MakeCanvas(&target, w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            source.bits[y * w + x] = (uint32_t)((x * 10) << 16 | (y * 10) << 8 | 0x80);
    Fill(&target, RGB(255, 0, 255));
    SelectObject(source.dc, source.old); // a bitmap can be in one DC only
    RECT r = {0, 0, w, h};
    BlitFaceBitmap(target.dc, &r, source.bitmap);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            bool inside = x >= 2 && x < w - 2 && y >= 2 && y < h - 2;
            COLORREF want = inside ? RGB((x - 2) * 10, (y - 2) * 10, 0x80) : RGB(255, 0, 255);
            ASSERT_EQ(Px(target, x, y), want) << x << "," << y;
        }
    source.old = SelectObject(source.dc, source.bitmap);
    FreeCanvas(&source);
    FreeCanvas(&target);
}

TEST(DrawHelpers, LargerIconOverlapsTheRectangleOnAllSides) {
    HICON icon = SolidIcon(RGB(255, 0, 0));
    Canvas target;
    MakeCanvas(&target, 40, 40);
    Fill(&target, RGB(0, 0, 255));
    RECT small = {20, 20, 30, 29}; // 10 x 9: offsets DivRound(-6, 2) = -3, DivRound(-7, 2) = -4
    DrawIconInRect(target.dc, &small, icon, false);
    EXPECT_EQ(Px(target, 16, 20), RGB(0, 0, 255));
    EXPECT_EQ(Px(target, 17, 16), RGB(255, 0, 0));
    EXPECT_EQ(Px(target, 17, 15), RGB(0, 0, 255));
    EXPECT_EQ(Px(target, 32, 31), RGB(255, 0, 0));
    EXPECT_EQ(Px(target, 33, 31), RGB(0, 0, 255));
    EXPECT_EQ(Px(target, 32, 32), RGB(0, 0, 255));
    // The target's colours and brush are as they were.
    SetTextColor(target.dc, RGB(1, 2, 3));
    SetBkColor(target.dc, RGB(4, 5, 6));
    HGDIOBJ brush = GetCurrentObject(target.dc, OBJ_BRUSH);
    DrawIconInRect(target.dc, &small, icon, true);
    EXPECT_EQ(GetTextColor(target.dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkColor(target.dc), RGB(4, 5, 6));
    EXPECT_EQ(GetCurrentObject(target.dc, OBJ_BRUSH), brush);
    EXPECT_EQ(Px(target, 17, 16), GetSysColor(COLOR_GRAYTEXT));
    FreeCanvas(&target);
    DestroyIcon(icon);
}

COLORREF PaletteColour(const uint8_t* palette, int k) {
    return RGB(palette[4 * k + 2], palette[4 * k + 1], palette[4 * k]);
}

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

TEST(Texture, DeviceBitmapsShowTheImageWithBothPalettes) {
    // The program's call. The first texture's bottom-left pixel is entry 8.
    TextureSeed = kTextureSeedStart;
    RECT rect = {300, 200, 375, 223};
    TextureBitmaps pair = MakeTextureBitmap(4, &rect, 8, 20, 5, 0x00FF3737);
    ASSERT_NE(pair.Normal, nullptr);
    ASSERT_NE(pair.Hot, nullptr);
    BITMAP bm;
    ASSERT_TRUE(GetObjectW(pair.Normal, sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, 75);
    EXPECT_EQ(bm.bmHeight, 23);

    TextureSeed = kTextureSeedStart;
    TextureSystemColors system = {GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE),
                                  GetSysColor(COLOR_BTNHIGHLIGHT)};
    TextureImage image;
    ASSERT_TRUE(BuildTextureImage(4, 75, 23, 8, 20, 5, 0x00FF3737, &system, &image));
    const uint8_t* pixels = TexturePixels(&image);
    // Device rows are top-down: the image's row 0 is the bitmap's last line.
    for (int x : {0, 1, 40, 74})
        for (int row : {0, 11, 22}) {
            int index = pixels[row * image.Stride + x];
            EXPECT_EQ(BitmapPixel(pair.Normal, x, 22 - row),
                      PaletteColour(TexturePalette(&image), index));
            EXPECT_EQ(BitmapPixel(pair.Hot, x, 22 - row), PaletteColour(image.HotPalette, index));
        }
    EXPECT_EQ(pixels[0], 8);
    FreeTextureImage(&image);
    DeleteObject(pair.Normal);
    DeleteObject(pair.Hot);

    TextureBitmaps single = MakeTextureBitmap(4, &rect, 8, 0, 5, 0x00FF3737);
    EXPECT_NE(single.Normal, nullptr);
    EXPECT_EQ(single.Hot, nullptr);
    DeleteObject(single.Normal);
}

// Create, paint in every state and destroy a textured, an iconed and a link
// button many times: the process holds as many GDI objects afterwards.
TEST_F(CustomDrawTest, NoGdiObjectLeaks) {
    auto cycle = [&]() {
        RECT rect = {0, 0, kButtonW, kButtonH};
        TextureBitmaps pair = MakeTextureBitmap(4, &rect, 8, 20, 5, 0x00FF3737);
        TextureBitmaps other = MakeTextureBitmap(9, &rect, 8, 0, 0, 0);
        HICON icon = SolidIcon(RGB(255, 0, 0));
        HFONT font = CrispFont(false), hotFont = CrispFont(true);
        DrawRecord record = {};
        record.Edges = 1;
        record.NormalBitmap = pair.Normal;
        record.HotBitmap = pair.Hot;
        record.PressedBitmap = other.Normal;
        record.NormalIcon = icon;
        record.NormalFont = font;
        record.HotFont = hotFont;
        record.HotCursor = LoadCursorW(nullptr, IDC_HAND);
        HWND b = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE, 200, 100, kButtonW,
                                 kButtonH, parent, (HMENU)(INT_PTR)kId1, GetModuleHandleW(nullptr),
                                 nullptr);
        button[0] = b;
        ApplyCustomDraw(b, &record);
        Paint(0, ODA_DRAWENTIRE, ODS_FOCUS);
        Paint(0, ODA_DRAWENTIRE, ODS_DISABLED);
        MoveOver(0);
        Paint(0, ODA_DRAWENTIRE, 0);
        Paint(0, ODA_SELECT, ODS_SELECTED | ODS_FOCUS);
        Paint(0, ODA_SELECT, 0);
        Leave(0);
        record.Edges = 0;
        record.Flat = 1;
        ApplyCustomDraw(b, &record);
        Paint(0, ODA_DRAWENTIRE, 0);
        Paint(0, ODA_SELECT, ODS_SELECTED);
        InvalidateRect(b, nullptr, TRUE);
        UpdateWindow(b); // the button's own paint
        DestroyWindow(b);
        DestroyIcon(icon);
        DeleteObject(font);
        DeleteObject(hotFont);
        DeleteObject(pair.Normal);
        DeleteObject(pair.Hot);
        DeleteObject(other.Normal);
    };
    cycle(); // first use creates the platform's own lasting objects
    Pump();
    int before = LiveGdiObjects();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 200; i++)
        cycle();
    Pump();
    EXPECT_EQ(LiveGdiObjects(), before);

    // The measure sees a leak: one more object is counted.
    HBRUSH kept = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(LiveGdiObjects(), before + 1);
    DeleteObject(kept);
}

} // namespace
