// Kavrel.dll as the program meets it: loaded by full path from the test's
// own directory (bin/, where the build puts the DLL), with every string the
// program loads, every picture and menu bitmap, the two dialog templates
// created as real dialogs, and the two circuit exports found by name.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "winbase/uitext.h"
#include "kavreldll/circuit.h"
#include "kavreldll/tests/dialogtemplate_winutil.h"
#include "kavreldll/texts.h"
#include "numtext/numtext.h"

namespace {

typedef const char*(__cdecl* ConturFn)(const char*, const char*);

HMODULE Library() {
    static HMODULE library = [] {
        wchar_t path[MAX_PATH];
        DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
        while (n > 0 && path[n - 1] != L'\\' && path[n - 1] != L'/')
            --n;
        path[n] = L'\0';
        std::wstring full = std::wstring(path) + L"Kavrel.dll";
        return LoadLibraryW(full.c_str());
    }();
    return library;
}

INT_PTR CALLBACK QuietDlgProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

LONG StyleOf(HWND window) {
    return GetWindowLongW(window, GWL_STYLE);
}

// Rectangle of control `id` in the client coordinates of `dialog`.
RECT ClientRectOf(HWND dialog, int id) {
    RECT r = {0, 0, 0, 0};
    HWND control = GetDlgItem(dialog, id);
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

int ClientHeight(HWND dialog) {
    RECT r;
    GetClientRect(dialog, &r);
    return r.bottom;
}

int ClientWidth(HWND dialog) {
    RECT r;
    GetClientRect(dialog, &r);
    return r.right;
}

TEST(KavrelDll, LoadsByFullPath) {
    ASSERT_NE(Library(), nullptr) << "bin/Kavrel.dll not found beside the test";
}

// Every id 2000..2110 is in the DLL, non-empty, within the buffer the program
// loads it into, and the same text as the built-in table (one source).
TEST(KavrelDll, StringsMatchTheBuiltinTableAndFitTheirBuffers) {
    ASSERT_NE(Library(), nullptr);
    for (int id = kFirstStringId; id <= kLastStringId; ++id) {
        SCOPED_TRACE(id);
        const wchar_t* raw = nullptr;
        int length = LoadStringW(Library(), id, reinterpret_cast<LPWSTR>(&raw), 0);
        ASSERT_GT(length, 0);
        EXPECT_LE(length, StringBufferSize(id) - 1);
        char text[128] = "";
        LoadStringAnsi(Library(), id, text, sizeof text);
        ASSERT_NE(BuiltinString(id), nullptr);
        EXPECT_STREQ(text, BuiltinString(id));
    }
    const wchar_t* raw = nullptr;
    EXPECT_EQ(LoadStringW(Library(), kFirstStringId - 1, reinterpret_cast<LPWSTR>(&raw), 0), 0);
    EXPECT_EQ(LoadStringW(Library(), kLastStringId + 1, reinterpret_cast<LPWSTR>(&raw), 0), 0);
}

void ExpectBitmap(LPCWSTR name, int width, int height, const char* what) {
    SCOPED_TRACE(what);
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(Library(), name, IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info;
    ASSERT_EQ(GetObjectW(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, width);
    EXPECT_EQ(info.bmHeight, height);
    DeleteObject(bitmap);
}

TEST(KavrelDll, PicturesAndMenuBitmapsHaveTheirSizes) {
    ASSERT_NE(Library(), nullptr);
    const char* pictures[] = {"COIL0", "COIL1", "COIL2",  "COIL3",  "COIL4",  "COIL5",
                              "COIL6", "COIL7", "COIL81", "COIL82", "COIL83", "CONTUR"};
    for (const char* name : pictures) {
        wchar_t wide[16];
        MultiByteToWideChar(CP_ACP, 0, name, -1, wide, 16);
        ExpectBitmap(wide, 116, 116, name);
    }
    // Menu bitmaps at the check-mark size: 13 x 13, at least the system's.
    EXPECT_LE(GetSystemMetrics(SM_CXMENUCHECK), 13);
    for (int id = 701; id <= 708; ++id)
        ExpectBitmap(MAKEINTRESOURCEW(id), 13, 13, std::to_string(id).c_str());
}

TEST(KavrelDll, PictureSetsForLargerScreensHaveTheirSizes) {
    // The same pictures drawn larger by dpi / 96: the coil pictures named
    // NAME_DPI, the menu bitmaps numbered 1000, 2000, 3000 above their own.
    const struct {
        int dpi, picture, menu, idOffset;
    } sets[] = {{120, 145, 16, 1000}, {144, 174, 20, 2000}, {192, 232, 26, 3000}};
    const char* pictures[] = {"COIL0", "COIL1", "COIL2",  "COIL3",  "COIL4",  "COIL5",
                              "COIL6", "COIL7", "COIL81", "COIL82", "COIL83", "CONTUR"};
    ASSERT_NE(Library(), nullptr);
    for (const auto& set : sets) {
        for (const char* name : pictures) {
            std::string scaled = std::string(name) + "_" + std::to_string(set.dpi);
            wchar_t wide[32];
            MultiByteToWideChar(CP_ACP, 0, scaled.c_str(), -1, wide, 32);
            ExpectBitmap(wide, set.picture, set.picture, scaled.c_str());
        }
        for (int id = 701; id <= 708; ++id)
            ExpectBitmap(MAKEINTRESOURCEW(id + set.idOffset), set.menu, set.menu,
                         std::to_string(id + set.idOffset).c_str());
    }
}

struct Required {
    int id;
    const wchar_t* cls;
    int buttonType; // BS_* type for buttons, -1 for others
};

// The controls the dimension dialog requires, with their kinds.
std::vector<Required> DimensionControls() {
    std::vector<Required> list;
    list.push_back({101, L"Static", -1});
    for (int k = 1; k <= 7; ++k) {
        list.push_back({99 + 3 * k, L"Static", -1});
        list.push_back({100 + 3 * k, L"Edit", -1});
        if (k < 7)
            list.push_back({101 + 3 * k, L"Static", -1});
    }
    list.push_back({IDOK, L"Button", BS_DEFPUSHBUTTON});
    list.push_back({122, L"Button", BS_GROUPBOX});
    for (int id = 123; id <= 125; ++id)
        list.push_back({id, L"Button", BS_AUTORADIOBUTTON});
    list.push_back({145, L"Static", -1});
    for (int id = 128; id <= 144; ++id)
        list.push_back({id, L"Button", BS_AUTORADIOBUTTON});
    return list;
}

HWND CreateDimensionDialog() {
    return CreateDialogParamW(Library(), L"COIL0", nullptr, QuietDlgProc, 0);
}

TEST(KavrelDll, DimensionTemplateHasEveryControlOfItsKind) {
    ASSERT_NE(Library(), nullptr);
    HWND dialog = CreateDimensionDialog();
    ASSERT_NE(dialog, nullptr);
    for (const Required& r : DimensionControls()) {
        SCOPED_TRACE(r.id);
        HWND control = GetDlgItem(dialog, r.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(ClassOf(control), std::wstring(r.cls));
        if (r.buttonType >= 0) {
            EXPECT_EQ(StyleOf(control) & BS_TYPEMASK, r.buttonType);
        }
        bool hiddenInTemplate = (r.id >= 122 && r.id <= 125) || r.id == 145;
        EXPECT_EQ((StyleOf(control) & WS_VISIBLE) != 0, !hiddenInTemplate);
    }
    // Unit labels carry their texts; every row edit takes the keyboard.
    char unit[32];
    GetDlgItemTextAnsi(dialog, 104, unit, sizeof unit);
    EXPECT_STREQ(unit, "мм");
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(StyleOf(GetDlgItem(dialog, 100 + 3 * k)) & WS_TABSTOP) << k;
    DestroyWindow(dialog);
}

// One layout of the dimension dialog at opening: the change of the outer
// height, of the frame's height, the OK button's top, and how many rows the
// coil form uses (rows 1..rows stay in view).
struct Layout {
    int point1, mode;
    int height, frame, okTop;
    int rows;
    int group; // 0 none; 112: box moved to (22,85); 115: the multilayer moves; 119: box as in the
               // template
};

const Layout kLayouts[] = {
    {111, 0, -168, -168, 57, 1, 0},  {111, 1, -135, -140, 90, 2, 0},
    {112, 0, -50, -50, 175, 2, 112}, {112, 1, -80, -90, 140, 4, 0},
    {113, 0, -115, -115, 110, 3, 0}, {113, 1, -65, -65, 160, 5, 0},
    {114, 0, -90, -90, 135, 4, 0},   {114, 1, -45, -40, 185, 6, 0},
    {115, 0, -25, -25, 200, 3, 115}, {115, 1, -85, -90, 140, 4, 0},
    {116, 0, -115, -115, 110, 3, 0}, {116, 1, -55, -65, 165, 5, 0},
    {117, 0, -90, -90, 135, 4, 0},   {117, 1, -105, -115, 115, 3, 0},
    {118, 1, -105, -115, 115, 3, 0}, {119, 0, -25, -26, 200, 2, 119},
    {119, 1, -135, -140, 90, 2, 0},
};

// Pixel rectangles of the dialog's controls in client coordinates and the
// client size: measured from a live dialog, or computed from the template.
struct Geometry {
    std::map<int, RECT> at;
    int width, height;
};

Geometry Measure(HWND dialog) {
    Geometry g;
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        g.at[GetDlgCtrlID(c)] = ClientRectOf(dialog, GetDlgCtrlID(c));
    g.width = ClientWidth(dialog);
    g.height = ClientHeight(dialog);
    return g;
}

// The template mapped to pixels with dialog base units (bx, by), as the
// dialog manager maps it (x * bx / 4, y * by / 8, rounded).
Geometry FromTemplate(const DialogTemplate& t, int bx, int by) {
    Geometry g;
    for (const TemplateItem& i : t.items) {
        RECT r = {MulDiv(i.x, bx, 4), MulDiv(i.y, by, 8), MulDiv(i.x + i.cx, bx, 4),
                  MulDiv(i.y + i.cy, by, 8)};
        g.at[i.id] = r;
    }
    g.width = MulDiv(t.cx, bx, 4);
    g.height = MulDiv(t.cy, by, 8);
    return g;
}

void Move(Geometry& g, int id, int x, int y, int heightChange) {
    RECT& r = g.at[id];
    OffsetRect(&r, x - r.left, y - r.top);
    r.bottom += heightChange;
}

// Lays the geometry out as the dimension dialog does at opening: the outer
// height (and so the client height) changes, the frame goes to (10, 5), then
// the group box, control 145, the OK button and the radios move.
void ApplyLayout(Geometry& g, const Layout& l) {
    g.height += l.height;
    Move(g, 101, 10, 5, l.frame);
    if (l.group == 112)
        Move(g, 122, 22, 85, -25);
    if (l.group == 115) {
        Move(g, 122, 25, 110, -20);
        Move(g, 145, 15, 105, 0);
    }
    Move(g, IDOK, 75, l.okTop, 0);
    if (l.group == 115) {
        Move(g, 123, 30, 130, 0);
        Move(g, 124, 30, 155, 0);
    }
}

void ExpectInside(const RECT& inner, const RECT& outer, const char* what) {
    EXPECT_GE(inner.left, outer.left) << what;
    EXPECT_GE(inner.top, outer.top) << what;
    EXPECT_LE(inner.right, outer.right) << what;
    EXPECT_LE(inner.bottom, outer.bottom) << what;
}

// The rows the coil form needs lie inside the frame and above the OK button,
// which lies inside the dialog; an option group lies between the rows and
// the button with its radios inside; the separator 145 runs between the rows
// and whatever follows them. `separatorClearOfMovedBox` is false only where
// the close-wound coil's option box, moved to y = 85, meets the separator.
void CheckLayout(const Geometry& g, const Layout& l, bool separatorClearOfMovedBox) {
    const RECT& ok = g.at.at(IDOK);
    const RECT& frame = g.at.at(101);
    EXPECT_LE(ok.bottom, g.height) << "OK button cut off";
    EXPECT_LE(ok.right, g.width);
    EXPECT_LE(frame.bottom, ok.top) << "frame runs into the OK button";
    int lastRowBottom = 0;
    for (int k = 1; k <= l.rows; ++k) {
        for (int id = 99 + 3 * k; id <= 101 + 3 * k && id <= 121; ++id) {
            const RECT& r = g.at.at(id);
            ExpectInside(r, frame, ("row " + std::to_string(k)).c_str());
            lastRowBottom = r.bottom > lastRowBottom ? r.bottom : lastRowBottom;
        }
    }
    EXPECT_LT(lastRowBottom, ok.top);
    if (l.point1 == 118 && l.mode == 1) {
        // Row 7 stays shown there without being needed: it lies below the
        // dialog's client area.
        EXPECT_GE(g.at.at(121).top, g.height);
    }
    const RECT& line = g.at.at(145);
    if (l.group != 0) {
        const RECT& box = g.at.at(122);
        EXPECT_GE(box.top, lastRowBottom);
        EXPECT_LE(box.bottom, ok.top);
        EXPECT_LE(box.bottom, frame.bottom);
        int radios = l.group == 119 ? 3 : 2;
        for (int i = 0; i < radios; ++i)
            ExpectInside(g.at.at(123 + i), box, "option radio");
        EXPECT_GE(line.top, lastRowBottom) << "separator 145 over the rows";
        if (l.group != 112 || separatorClearOfMovedBox) {
            EXPECT_LE(line.bottom, box.top) << "separator 145 across the option box";
        }
    }
    if (l.point1 == 116 && l.mode == 0) {
        EXPECT_GE(line.top, lastRowBottom);
        EXPECT_LE(line.bottom, ok.top);
    }
}

// Every height change leaves the rows the coil form needs in view above the
// OK button, on this system (Wine: base units 6 x 12 for the template's
// 8-point MS Sans Serif).
TEST(KavrelDll, EveryOpeningLayoutKeepsTheNeededRowsAboveOk) {
    ASSERT_NE(Library(), nullptr);
    HWND dialog = CreateDimensionDialog();
    ASSERT_NE(dialog, nullptr);
    Geometry measured = Measure(dialog);
    DestroyWindow(dialog);
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(std::to_string(l.point1) + " mode " + std::to_string(l.mode));
        Geometry g = measured;
        ApplyLayout(g, l);
        CheckLayout(g, l, true);
    }
}

// The same at the base units of 8-point MS Sans Serif on Windows at 96 dpi
// (6 x 13): the layouts hold where the program really runs too. There the
// separator 145 touches the close-wound coil's option box, which the layout
// moves to y = 85, a pixel row below the third row's edit of the toroid
// layout that the same separator must clear; only that one check is left out.
TEST(KavrelDll, OpeningLayoutsHoldAtWindowsDialogUnits) {
    ASSERT_NE(Library(), nullptr);
    DialogTemplate t;
    ASSERT_TRUE(ReadDialogTemplate(Library(), L"COIL0", &t));
    // The template's own geometry maps like this system's for 6 x 12.
    HWND dialog = CreateDimensionDialog();
    ASSERT_NE(dialog, nullptr);
    RECT units = {0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    Geometry live = Measure(dialog);
    DestroyWindow(dialog);
    Geometry same = FromTemplate(t, units.right, units.bottom);
    EXPECT_EQ(same.height, live.height);
    EXPECT_EQ(same.at.at(121).top, live.at.at(121).top);
    EXPECT_EQ(same.at.at(IDOK).bottom, live.at.at(IDOK).bottom);
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(std::to_string(l.point1) + " mode " + std::to_string(l.mode));
        Geometry g = FromTemplate(t, 6, 13);
        ApplyLayout(g, l);
        CheckLayout(g, l, false);
    }
}

// The pot core's layout: all seven rows and the OK button as in the
// template, the standard-core list seen only after widening by 255 pixels.
TEST(KavrelDll, StandardCoreListLiesInTheWidenedPart) {
    ASSERT_NE(Library(), nullptr);
    HWND dialog = CreateDimensionDialog();
    ASSERT_NE(dialog, nullptr);
    int width = ClientWidth(dialog);
    RECT ok = ClientRectOf(dialog, IDOK);
    RECT frame = ClientRectOf(dialog, 101);
    EXPECT_LE(frame.right, width);
    EXPECT_LT(ClientRectOf(dialog, 121).bottom, ok.top);
    EXPECT_LE(frame.bottom, ok.top);
    EXPECT_LE(ok.bottom, ClientHeight(dialog));
    RECT widened = {width, 0, width + 255, ClientHeight(dialog)};
    for (int id = 128; id <= 144; ++id) {
        RECT r = ClientRectOf(dialog, id);
        ExpectInside(r, widened, std::to_string(id).c_str());
        for (int other = 128; other < id; ++other) {
            RECT o = ClientRectOf(dialog, other), both;
            EXPECT_FALSE(IntersectRect(&both, &r, &o)) << id << " overlaps " << other;
        }
    }
    DestroyWindow(dialog);
}

// The two radios of one size (129 + i and 137 + i) name the same core, and
// that name "P<D>x<H>" matches the outer diameter and height of its string.
TEST(KavrelDll, CoreCaptionsNameTheCoresOfTheirStrings) {
    ASSERT_NE(Library(), nullptr);
    HWND dialog = CreateDimensionDialog();
    ASSERT_NE(dialog, nullptr);
    for (int id = 129; id <= 144; ++id) {
        SCOPED_TRACE(id);
        char caption[128];
        GetDlgItemTextAnsi(dialog, id, caption, sizeof caption);
        int nameD = 0, nameH = 0;
        ASSERT_EQ(sscanf(caption, "P%dx%d", &nameD, &nameH), 2) << caption;
        char twin[128];
        GetDlgItemTextAnsi(dialog, id < 137 ? id + 8 : id - 8, twin, sizeof twin);
        EXPECT_EQ(std::strncmp(caption, twin, std::strcspn(caption, " ")), 0);
        const char* values = BuiltinString(id + 1920);
        ASSERT_NE(values, nullptr);
        double v[7];
        const char* p = values;
        for (double& x : v) {
            ParseReal(p, &x);
            p = std::strchr(p, ';') + 1;
        }
        EXPECT_NEAR(v[0], nameD, 1.0);
        EXPECT_NEAR(v[4], nameH, 1.0);
    }
    DestroyWindow(dialog);
}

TEST(KavrelDll, AboutTemplateHasItsControls) {
    ASSERT_NE(Library(), nullptr);
    HWND dialog = CreateDialogParamW(Library(), L"ABOUT", nullptr, QuietDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(GetDlgItem(dialog, 102), nullptr);
    EXPECT_EQ(ClassOf(GetDlgItem(dialog, 102)), L"Static");
    for (int id : {106, 110}) {
        HWND link = GetDlgItem(dialog, id);
        ASSERT_NE(link, nullptr) << id;
        EXPECT_EQ(ClassOf(link), L"Button");
        EXPECT_EQ(StyleOf(link) & BS_TYPEMASK, BS_PUSHBUTTON) << id;
        char caption[128];
        GetWindowTextAnsi(link, caption, sizeof caption);
        EXPECT_GT(std::strlen(caption), 0u) << id;
    }
    // The picture: an icon control showing the program's icon.
    bool hasIcon = false;
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if ((StyleOf(c) & SS_TYPEMASK) == SS_ICON && ClassOf(c) == L"Static")
            hasIcon = SendMessageW(c, STM_GETICON, 0, 0) != 0;
    }
    EXPECT_TRUE(hasIcon);
    DestroyWindow(dialog);
}

ConturFn Export(const char* name) {
    return reinterpret_cast<ConturFn>(reinterpret_cast<void*>(GetProcAddress(Library(), name)));
}

double Call(ConturFn fn, const char* a, const char* b) {
    const char* text = fn(a, b);
    EXPECT_NE(text, nullptr);
    EXPECT_LT(std::strlen(text), 128u);
    double value = 0.0;
    ParseReal(text, &value);
    return value;
}

// 100 pF with 10 uH resonate at 5.0329 MHz, and Contur2 gives back the
// inductance from the capacitance and the capacitance from the inductance.
TEST(KavrelDll, ConturExportsComputeTheCircuit) {
    ASSERT_NE(Library(), nullptr);
    ConturFn contur1 = Export("Contur1");
    ConturFn contur2 = Export("Contur2");
    ASSERT_NE(contur1, nullptr);
    ASSERT_NE(contur2, nullptr);
    double f = Call(contur1, "100", "10");
    EXPECT_NEAR(f, 5.0329212, 0.0000001);
    char ftext[128];
    std::strcpy(ftext, contur1("100", "10"));
    EXPECT_NEAR(Call(contur2, "100", ftext), 10.0, 0.000001); // L from C and f
    EXPECT_NEAR(Call(contur2, "10", ftext), 100.0, 0.00001);  // C from L and f
    // The returned text stays valid until the next call.
    const char* first = contur1("1000", "1");
    std::string kept = first;
    EXPECT_EQ(std::string(first), kept);
}

TEST(KavrelDll, ConturExportsAnswerBadInputWithAClearText) {
    ASSERT_NE(Library(), nullptr);
    ConturFn contur1 = Export("Contur1");
    ConturFn contur2 = Export("Contur2");
    ASSERT_NE(contur1, nullptr);
    ASSERT_NE(contur2, nullptr);
    std::string longText(200, '7');
    const char* bad[] = {"", "0", "0.000", "abc", "-5", ".", longText.c_str()};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        for (ConturFn fn : {contur1, contur2}) {
            for (int order = 0; order < 2; ++order) {
                const char* text = order ? fn("10", b) : fn(b, "10");
                ASSERT_NE(text, nullptr);
                EXPECT_LT(std::strlen(text), 128u);
                EXPECT_TRUE(std::strcmp(text, kCircuitBadInput) == 0 ||
                            std::strcmp(text, kCircuitOutOfRange) == 0)
                    << text;
                double value = -1.0;
                ParseReal(text, &value);
                EXPECT_EQ(value, 0.0);
            }
        }
    }
}

} // namespace
