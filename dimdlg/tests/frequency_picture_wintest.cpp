// The picture of the coil at its working frequency (app/freqplot.h) after a
// real calculation of the dimension dialog: File > "График на частоте…" is
// enabled only after a calculation with a frequency block; it opens one
// resizable window owned by the main dialog that draws both curves (pixels
// of their colours across its client area, with pens as thick as the
// screen's scale asks), shows each axis's range and labels and the working
// frequency where the figures of frequency_picture_reference.py put them,
// redraws on resizing, comes to the front again when opened again, puts a
// bitmap of itself on the clipboard with Ctrl+C, closes with Esc, follows a
// new calculation and releases every GDI object it draws with. What it
// shows is read from its own drawing (WM_PRINTCLIENT into a memory bitmap),
// never from the shared screen. Run at 96 dpi and in the 120 and 144 dpi
// prefixes.
#include "dimdlg/tests/dimdlg_winutil.h"

#include "app/freqplot.h"
#include "calc/frequency.h"
#include "controls/chart.h"
#include "dimdlg/bestqrecord.h"
#include "shell/resourcetext.h"
#include "winbase/uitext.h"
#include "dimdlg/frequencyrows.h"
#include "resources/resource.h"
#include "shell/records.h"
#include "winbase/screenscale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <math.h>
#include <string>
#include <stdlib.h>
#include <string.h>
#include <vector>

namespace {

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageW(MainDialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

// Waits for a state; the limit only ends a test whose state never comes.
template <class Predicate> bool PumpUntil(Predicate done, int timeoutMs = 60000) {
    DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > (DWORD)timeoutMs)
            return done();
        Pump();
        Sleep(10);
    }
    return true;
}

void SetPrecise(bool on) {
    bool checked = (GetMenuState(FileMenu, IDM_PRECISE, MF_BYCOMMAND) & MF_CHECKED) != 0;
    if (checked != on)
        SendMessageW(MainDialog, WM_COMMAND, IDM_PRECISE, 0);
}

bool PlotItemEnabled() {
    UINT state = GetMenuState(FileMenu, IDM_FREQPLOT, MF_BYCOMMAND);
    return state != (UINT)-1 && !(state & (MF_GRAYED | MF_DISABLED));
}

// The example coil of mode 1, 112 (D = 10 mm to the wire centre, 30 turns
// over 20 mm of 0.5 mm wire) at `frequency` (null or "": none).
void Calculate(const char* frequency) {
    ChooseSelection(1, 112, 0, nullptr);
    const char* const rows[7] = {"9.5", "0.5", "20", "30"};
    DialogRun run = RunDimensionDialog({[&](HWND dialog) {
        TypeRows(dialog, rows);
        SetControlText(dialog, kFrequencyEdit, frequency ? frequency : "");
        Click(dialog, 1);
    }});
    ASSERT_TRUE(run.opened);
    ASSERT_FALSE(run.leftOpen);
}

// 32-bit pixels, top row first, as 0x00RRGGBB.
struct Pixels {
    int width = 0, height = 0;
    std::vector<DWORD> bits;
    DWORD At(int x, int y) const { return bits[(size_t)y * width + x]; }
};

DWORD Rgb(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

Pixels FromBitmap(HDC dc, HBITMAP bitmap) {
    BITMAP info = {};
    GetObjectW(bitmap, sizeof info, &info);
    Pixels p;
    p.width = info.bmWidth;
    p.height = info.bmHeight;
    p.bits.resize((size_t)p.width * p.height);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = p.width;
    bi.bmiHeader.biHeight = -p.height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    GetDIBits(dc, bitmap, 0, p.height, p.bits.data(), &bi, DIB_RGB_COLORS);
    for (DWORD& b : p.bits)
        b &= 0xFFFFFF;
    return p;
}

// What the window draws of its client area, printed into a memory bitmap.
Pixels Capture(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, (WPARAM)memory, PRF_CLIENT);
    SelectObject(memory, old);
    Pixels p = FromBitmap(memory, bitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return p;
}

struct ColourSpread {
    int count = 0, left = 1 << 30, right = -1;
    int medianRun = 0; // the median over the columns of their longest vertical run
};

ColourSpread Spread(const Pixels& p, COLORREF colour) {
    ColourSpread s;
    const DWORD rgb = Rgb(colour);
    std::vector<int> runs;
    for (int x = 0; x < p.width; x++) {
        int run = 0, longest = 0;
        for (int y = 0; y < p.height; y++) {
            if (p.At(x, y) == rgb) {
                s.count++;
                run++;
                longest = run > longest ? run : longest;
            } else {
                run = 0;
            }
        }
        if (longest) {
            s.left = x < s.left ? x : s.left;
            s.right = x > s.right ? x : s.right;
            runs.push_back(longest);
        }
    }
    if (!runs.empty()) {
        std::sort(runs.begin(), runs.end());
        s.medianRun = runs[runs.size() / 2];
    }
    return s;
}

int CountPlotWindows() {
    struct Counter {
        static BOOL CALLBACK Proc(HWND window, LPARAM param) {
            wchar_t name[64];
            GetClassNameW(window, name, 64);
            if (lstrcmpW(name, L"KavrelFrequencyPlot") == 0)
                ++*(int*)param;
            return TRUE;
        }
    };
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), Counter::Proc, (LPARAM)&count);
    return count;
}

HWND OpenPicture() {
    SendMessageW(MainDialog, WM_COMMAND, IDM_FREQPLOT, 0);
    HWND window = FrequencyPlotWindow();
    if (window)
        PumpUntil([&] { return GetUpdateRect(window, nullptr, FALSE) == FALSE; });
    return window;
}

// The C key pressed as the keyboard delivers it (WM_KEYDOWN through the
// message loop's translation), with Ctrl held or not.
void PressC(HWND window, bool ctrl) {
    BYTE keys[256], held[256];
    GetKeyboardState(keys);
    memcpy(held, keys, sizeof held);
    held[VK_CONTROL] = ctrl ? 0x80 : 0;
    held[VK_LCONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(held);
    PostMessageW(window, WM_KEYDOWN, 'C', 0x002E0001);
    Pump();
    SetKeyboardState(keys);
}

class FrequencyPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        StartMainDialog();
        SetPrecise(true);
        WorkFrequency = 0;
        CopperDiameter = 0;
    }
    void TearDown() override {
        if (FrequencyPlotWindow())
            DestroyWindow(FrequencyPlotWindow());
        SetPrecise(false);
        WorkFrequency = 0;
        LastCalculationHasBestQ = false;
    }
};

} // namespace

TEST_F(FrequencyPicture, TheItemIsEnabledOnlyAfterACalculationWithAFrequencyBlock) {
    Calculate(nullptr);
    EXPECT_FALSE(PlotItemEnabled());
    SendMessageW(MainDialog, WM_COMMAND, IDM_FREQPLOT, 0);
    EXPECT_EQ(FrequencyPlotWindow(), nullptr) << "opened without a frequency block";
    Calculate("10");
    EXPECT_TRUE(PlotItemEnabled());
    // The item follows the precise item in the File menu.
    int precise = -1, plot = -1;
    for (int i = 0; i < GetMenuItemCount(FileMenu); i++) {
        if (GetMenuItemID(FileMenu, i) == IDM_PRECISE)
            precise = i;
        if (GetMenuItemID(FileMenu, i) == IDM_FREQPLOT)
            plot = i;
    }
    EXPECT_GE(precise, 0);
    EXPECT_EQ(plot, precise + 1);
    Calculate("");
    EXPECT_FALSE(PlotItemEnabled());
}

TEST_F(FrequencyPicture, DrawsBothCurvesAcrossItsWindowWithScaledPens) {
    Calculate("10");
    // What the system sets up for a first window of the class (caches) is
    // no leak: counted after one window has come and gone.
    DestroyWindow(OpenPicture());
    Pump();
    const int before = LiveGdiObjects();
    HWND window = OpenPicture();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetWindow(window, GW_OWNER), MainDialog);
    EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME) << "resizable";
    EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_CHILD);

    const Pixels shown = Capture(window);
    const ColourSpread q = Spread(shown, kPlotQColour), l = Spread(shown, kPlotLColour);
    SCOPED_TRACE("client " + std::to_string(shown.width) + "x" + std::to_string(shown.height));
    EXPECT_GT(q.count, shown.width / 2) << "no Q curve";
    EXPECT_GT(l.count, shown.width / 2) << "no L curve";
    // Both run across the plot, from near its left to its right side.
    EXPECT_GT(q.right - q.left, shown.width / 2);
    EXPECT_GT(l.right - l.left, shown.width / 2);
    // Pens of 2 pixels at 96 dpi, as thick in points on any screen.
    const int pen = MulDiv(2, ScreenDpi(), 96);
    EXPECT_GE(q.medianRun, pen);
    EXPECT_GE(l.medianRun, pen);

    // Resized, it draws again over the new size.
    RECT outer;
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, (outer.right - outer.left) * 3 / 2,
                 (outer.bottom - outer.top) * 5 / 4, SWP_NOMOVE | SWP_NOZORDER);
    PumpUntil([&] { return GetUpdateRect(window, nullptr, FALSE) == FALSE; });
    const Pixels larger = Capture(window);
    ASSERT_GT(larger.width, shown.width);
    const ColourSpread q2 = Spread(larger, kPlotQColour);
    EXPECT_GT(q2.right - q2.left, (q.right - q.left) * 5 / 4) << "not redrawn for the new size";

    // Repainted many times, it keeps no GDI object.
    for (int i = 0; i < 20; i++) {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
    DestroyWindow(window);
    // Under load Wine may still hold one of the closed window's objects for a
    // moment: wait for the count to come back; a leak never does.
    PumpUntil([&] { return LiveGdiObjects() == before; }, 10000);
    EXPECT_EQ(LiveGdiObjects(), before);
}

namespace {

// What the picture of the worked example at 10 MHz shows, from
// frequency_picture_reference.py (the mpmath model of the coil and the
// picture's scales worked out there) for a client area of 640 x 400 pixels
// at 96 dpi, as many scaled at 120 and 144: the plot's frame, the frequency
// axis from f_sr/100 = 1.372 to f_sr = 137.2 MHz labelled 2 ... 100 and
// gridded at 2, 3, ... 9, 10, 20, ... 100 MHz, the Q axis 0 ... 500 and the
// L_eff axis 0 ... 10 uH in 5 shared divisions, and the working point.
struct PictureCase {
    int dpi;
    RECT plot;
    int bottomX[6];    // of the labels 2, 5, 10, 20, 50, 100 MHz
    int gridX[18];     // 2 ... 9, 10, 20 ... 90, 100 MHz
    int rowY[6];       // of the labels 0 ... 500 and 0 ... 10, from the bottom
    int workX, qY, lY; // 10 MHz, its Q and its L_eff point
};
const PictureCase kPictureCases[] = {
    {96,
     {60, 34, 576, 354},
     {102, 205, 283, 360, 463, 541},
     {102, 148, 180, 205, 225, 243, 258, 271, 283, 360, 406, 438, 463, 483, 501, 516, 529, 541},
     {354, 290, 226, 162, 98, 34},
     283,
     241,
     242},
    {120,
     {75, 43, 720, 442},
     {128, 256, 353, 450, 579, 676},
     {128, 185, 225, 256, 282, 303, 322, 338, 353, 450, 507, 547, 579, 604, 626, 644, 661, 676},
     {442, 362, 282, 203, 123, 43},
     353,
     302,
     302},
    {144,
     {90, 51, 864, 531},
     {153, 307, 424, 540, 694, 811},
     {153, 222, 270, 307, 338, 364, 386, 406, 424, 540, 609, 657, 694, 725, 751, 773, 793, 811},
     {531, 435, 339, 243, 147, 51},
     424,
     362,
     363},
};
const char* const kBottomTexts[6] = {"2", "5", "10", "20", "50", "100"};
const char* const kQTexts[6] = {"0", "100", "200", "300", "400", "500"};
const char* const kLTexts[6] = {"0", "2", "4", "6", "8", "10"};

// Sets the window's client area to `width` x `height` and waits for its paint.
bool SetClientSize(HWND window, int width, int height) {
    RECT outer = {0, 0, width, height};
    AdjustWindowRectEx(&outer, (DWORD)GetWindowLongW(window, GWL_STYLE), FALSE,
                       (DWORD)GetWindowLongW(window, GWL_EXSTYLE));
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    PumpUntil([&] { return GetUpdateRect(window, nullptr, FALSE) == FALSE; });
    RECT client;
    GetClientRect(window, &client);
    return client.right == width && client.bottom == height;
}

// Rows of column x (or columns of row y) from `from` to `to` in `colour`.
int ColumnCount(const Pixels& p, int x, int from, int to, COLORREF colour) {
    int n = 0;
    for (int y = from; y <= to; y++)
        n += p.At(x, y) == Rgb(colour);
    return n;
}
int RowCount(const Pixels& p, int y, int from, int to, COLORREF colour) {
    int n = 0;
    for (int x = from; x <= to; x++)
        n += p.At(x, y) == Rgb(colour);
    return n;
}

// The vertical lines of `colour` inside the plot (more than `least` of
// their pixels in that colour), each as the column the line is drawn at: a
// line of a pen n pixels wide covers n columns, the one drawn at and those
// to its left (n / 2) and right.
std::vector<int> LineColumns(const Pixels& p, const RECT& plot, COLORREF colour, int least) {
    const int pen = MulDiv(1, ScreenDpi(), 96);
    std::vector<int> lines;
    int run = 0;
    for (int x = plot.left + 1; x < plot.right - 1; x++) {
        if (ColumnCount(p, x, plot.top, plot.bottom, colour) > least) {
            run++;
            continue;
        }
        if (run)
            lines.push_back(run == pen ? x - run + pen / 2 : -run); // a wrong width: -run
        run = 0;
    }
    return lines;
}

// The centre of the ink (any pixel not white) of the text that covers or
// nears column x between rows `top` and `bottom`: its columns spread from x
// over gaps of at most `gap` blank columns; -1 when there is none near x.
double InkCentre(const Pixels& p, int x, int top, int bottom, int gap) {
    auto inked = [&](int c) {
        if (c < 0 || c >= p.width)
            return false;
        for (int y = top; y <= bottom; y++)
            if (p.At(c, y) != 0xFFFFFF)
                return true;
        return false;
    };
    int seed = -1;
    for (int d = 0; d <= gap && seed < 0; d++)
        seed = inked(x - d) ? x - d : inked(x + d) ? x + d : -1;
    if (seed < 0)
        return -1;
    int left = seed, right = seed;
    for (int c = seed - 1, blank = 0; c >= 0 && blank <= gap; c--)
        blank = inked(c) ? (left = c, 0) : blank + 1;
    for (int c = seed + 1, blank = 0; c < p.width && blank <= gap; c++)
        blank = inked(c) ? (right = c, 0) : blank + 1;
    return (left + right) / 2.0;
}

} // namespace

TEST_F(FrequencyPicture, ShowsEachAxisRangeAndLabelsAndTheWorkingPointInTheirPlaces) {
    const PictureCase* c = nullptr;
    for (const PictureCase& k : kPictureCases)
        c = k.dpi == ScreenDpi() ? &k : c;
    ASSERT_NE(c, nullptr) << "no figures for " << ScreenDpi() << " dpi";
    Calculate("10");
    HWND window = OpenPicture();
    ASSERT_NE(window, nullptr);
    auto px = [](int at96) { return MulDiv(at96, ScreenDpi(), 96); };
    ASSERT_TRUE(SetClientSize(window, px(640), px(400)));
    const Pixels shown = Capture(window);
    const ChartLayout& layout = *FrequencyPlotLayout();

    // The plot's frame where the margins put it.
    ASSERT_TRUE(layout.drawn);
    EXPECT_EQ(layout.plot.left, c->plot.left);
    EXPECT_EQ(layout.plot.top, c->plot.top);
    EXPECT_EQ(layout.plot.right, c->plot.right);
    EXPECT_EQ(layout.plot.bottom, c->plot.bottom);
    const RECT& plot = c->plot;
    const int height = plot.bottom - plot.top, width = plot.right - plot.left;
    EXPECT_GT(ColumnCount(shown, plot.left, plot.top, plot.bottom, RGB(0, 0, 0)), height * 9 / 10);
    EXPECT_GT(RowCount(shown, plot.bottom, plot.left, plot.right, RGB(0, 0, 0)), width * 3 / 4);

    // The frequency axis: its labels' texts and places, their ink centred
    // under them, and the grid's columns (and no others).
    ASSERT_EQ(layout.labelCount[kChartBottom], 6);
    for (int i = 0; i < 6; i++) {
        SCOPED_TRACE(kBottomTexts[i]);
        EXPECT_STREQ(layout.labels[kChartBottom][i].text, kBottomTexts[i]);
        EXPECT_EQ(layout.labels[kChartBottom][i].at, c->bottomX[i]);
        const double centre =
            InkCentre(shown, c->bottomX[i], plot.bottom + px(4), plot.bottom + px(16), px(3));
        EXPECT_NEAR(centre, c->bottomX[i], px(2));
    }
    // The grid's lines but the one under the working frequency's line.
    std::vector<int> grid;
    for (int x : c->gridX)
        if (x != c->workX)
            grid.push_back(x);
    EXPECT_EQ(LineColumns(shown, plot, kChartGridColour, height / 3), grid);

    // The Q axis on the left and the L_eff axis on the right: labels and
    // the grid's rows between them.
    ASSERT_EQ(layout.labelCount[kChartLeft], 6);
    ASSERT_EQ(layout.labelCount[kChartRight], 6);
    for (int i = 0; i < 6; i++) {
        EXPECT_STREQ(layout.labels[kChartLeft][i].text, kQTexts[i]);
        EXPECT_STREQ(layout.labels[kChartRight][i].text, kLTexts[i]);
        EXPECT_EQ(layout.labels[kChartLeft][i].at, c->rowY[i]);
        EXPECT_EQ(layout.labels[kChartRight][i].at, c->rowY[i]);
        if (i > 0 && i < 5) {
            EXPECT_GT(RowCount(shown, c->rowY[i], plot.left, plot.right, kChartGridColour),
                      width / 3)
                << "no grid row at " << c->rowY[i];
        }
    }

    // The working frequency: its line in the one column 10 MHz falls on, its
    // points at its Q and L_eff (the L_eff point drawn last, over the other).
    EXPECT_EQ(layout.markX[1], c->workX);
    EXPECT_EQ(layout.markDotY[1][0], c->qY);
    EXPECT_EQ(layout.markDotY[1][1], c->lY);
    EXPECT_EQ(LineColumns(shown, plot, kPlotWorkColour, height / 2), std::vector<int>{c->workX});
    EXPECT_EQ(shown.At(c->workX, c->lY), Rgb(kPlotLColour));
    // Self-resonance at the plot's right edge.
    EXPECT_EQ(layout.markX[0], plot.right);
}

TEST_F(FrequencyPicture, OpeningAgainBringsTheOpenOneToTheFront) {
    Calculate("10");
    HWND first = OpenPicture();
    ASSERT_NE(first, nullptr);
    SetForegroundWindow(MainDialog);
    PumpUntil([&] { return GetForegroundWindow() == MainDialog; });
    HWND second = OpenPicture();
    EXPECT_EQ(second, first);
    EXPECT_EQ(CountPlotWindows(), 1);
    EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == first; }));
}

TEST_F(FrequencyPicture, CtrlCPutsItsBitmapOnTheClipboardAndEscCloses) {
    Calculate("10");
    HWND window = OpenPicture();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(OpenClipboard(MainDialog));
    EmptyClipboard();
    CloseClipboard();
    PressC(window, true);
    ASSERT_TRUE(IsClipboardFormatAvailable(CF_BITMAP) || IsClipboardFormatAvailable(CF_DIB));
    ASSERT_TRUE(OpenClipboard(MainDialog));
    HBITMAP bitmap = (HBITMAP)GetClipboardData(CF_BITMAP);
    ASSERT_NE(bitmap, nullptr);
    HDC screen = GetDC(nullptr);
    const Pixels copied = FromBitmap(screen, bitmap);
    ReleaseDC(nullptr, screen);
    CloseClipboard();
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(copied.width, client.right);
    EXPECT_EQ(copied.height, client.bottom);
    EXPECT_GT(Spread(copied, kPlotQColour).count, copied.width / 2);
    EXPECT_GT(Spread(copied, kPlotLColour).count, copied.width / 2);

    // 'C' without Ctrl copies nothing.
    ASSERT_TRUE(OpenClipboard(MainDialog));
    EmptyClipboard();
    CloseClipboard();
    PressC(window, false);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));

    SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
    EXPECT_EQ(FrequencyPlotWindow(), nullptr);
}

TEST_F(FrequencyPicture, ANewCalculationUpdatesItOrClosesIt) {
    Calculate("10");
    HWND window = OpenPicture();
    ASSERT_NE(window, nullptr);
    const int x10 = FrequencyPlotLayout()->markX[1];
    const Pixels at10 = Capture(window);
    Calculate("40");
    EXPECT_EQ(FrequencyPlotWindow(), window);
    PumpUntil([&] { return GetUpdateRect(window, nullptr, FALSE) == FALSE; });
    // The window's own painting (not the printing below) moved the mark.
    EXPECT_GT(FrequencyPlotLayout()->markX[1], x10) << "not painted again for 40 MHz";
    const Pixels at40 = Capture(window);
    ASSERT_EQ(at40.bits.size(), at10.bits.size());
    EXPECT_NE(at40.bits, at10.bits) << "the working frequency's mark did not move";
    EXPECT_GT(Spread(at40, kPlotQColour).count, at40.width / 2);

    Calculate("");
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }))
        << "a calculation without a frequency block left the picture open";
    EXPECT_FALSE(PlotItemEnabled());
}

namespace {

// The search of the pitched coil of 2 uH at 14 MHz on a 20 mm former over
// the metric grade-2 wires, windings at most `maxLength` mm long, as the
// dialog's search leaves it for the picture.
void Search(double maxLength) {
    const BestQRequest rq = {113, 2, 14, 20, maxLength, kBestQDefaultSrfRatio};
    LastBestQRequest = rq;
    SearchBestQFamily(&rq, kWireMetric2, &LastBestQResult);
    LastCalculationHasBestQ = true;
    UpdateFrequencyPlot();
}

std::wstring WindowTitle(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

std::wstring ProgramText(int id) {
    char text[128];
    wchar_t wide[128];
    LoadProgramText(id, text, sizeof text);
    WideFromAnsi(text, wide, 128);
    return wide;
}

// The Q axis's top: a step of 1, 2 or 5 times a power of ten not below a
// fifth of the largest Q, times the steps that reach it.
double QAxisTop(double qMax) {
    double power = pow(10.0, floor(log10(qMax / 5)));
    double step = 10 * power;
    for (double m : {5.0, 2.0, 1.0})
        step = m * power >= qMax / 5 ? m * power : step;
    return step * ceil(qMax / step);
}

} // namespace

TEST_F(FrequencyPicture, TheSearchViewShowsEachWiresQAndMarksTheChosenOne) {
    Calculate("10");
    Search(25);
    ASSERT_EQ(LastBestQResult.status, kBestQFound);
    HWND window = OpenPicture();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(FrequencyPlotView(), kPlotSearchView) << "opened on the frequency view";
    EXPECT_EQ(WindowTitle(window), ProgramText(kStrBestQPlotTitle));
    auto px = [](int at96) { return MulDiv(at96, ScreenDpi(), 96); };
    ASSERT_TRUE(SetClientSize(window, px(640), px(400)));
    const Pixels shown = Capture(window);
    const ChartLayout& layout = *FrequencyPlotLayout();
    ASSERT_TRUE(layout.drawn);
    const RECT plot = layout.plot;
    const int width = plot.right - plot.left, height = plot.bottom - plot.top;

    // The copper axis over the family's 0.05 ... 2.5 mm, a fifth wider each
    // way: 0.0417 ... 3 mm, labelled at 1, 2 and 5 times each power of ten.
    static const char* const kLabels[6] = {"0.05", "0.1", "0.2", "0.5", "1", "2"};
    ASSERT_EQ(layout.labelCount[kChartBottom], 6);
    for (int i = 0; i < 6; i++)
        EXPECT_STREQ(layout.labels[kChartBottom][i].text, kLabels[i]);
    const double dMin = 0.05 / 1.2, dMax = 2.5 * 1.2;
    auto xOf = [&](double copper) {
        return plot.left + (int)floor(log(copper / dMin) / log(dMax / dMin) * width + 0.5);
    };
    EXPECT_EQ(layout.labels[kChartBottom][4].at, xOf(1.0));

    // Q from 0 to the top its largest value asks for; every wire with
    // figures a dot at its copper diameter and Q, blue where it keeps the
    // limits, grey where it is too long or outside the model.
    double qMax = 0;
    for (int i = 0; i < LastBestQResult.count; i++)
        if (LastBestQResult.wires[i].figures)
            qMax = std::max(qMax, LastBestQResult.wires[i].Q);
    const double top = QAxisTop(qMax);
    const int left = layout.labelCount[kChartLeft];
    ASSERT_GE(left, 2);
    EXPECT_DOUBLE_EQ(layout.labels[kChartLeft][left - 1].value, top);
    auto yOf = [&](double q) { return plot.bottom - (int)floor(q / top * height + 0.5); };
    int kept = 0, keptShown = 0, other = 0, otherShown = 0;
    for (int i = 0; i < LastBestQResult.count; i++) {
        const BestQDesign& d = LastBestQResult.wires[i];
        if (!d.figures || !(d.Q > 0))
            continue;
        const DWORD at = shown.At(xOf(d.wire->copper), yOf(d.Q));
        if (d.limits == 0) {
            kept++;
            keptShown += at == Rgb(kPlotQColour) || at == Rgb(kPlotWorkColour);
        } else {
            other++;
            otherShown += at != 0xFFFFFF;
        }
    }
    ASSERT_GT(kept, 10);
    ASSERT_GT(other, 3) << "the length limit stopped no wire"; // 3 outside the model
    // Neighbouring wires less than a dot apart cover part of each other.
    EXPECT_GE(keptShown, kept * 9 / 10);
    EXPECT_GE(otherShown, other * 9 / 10);

    // The chosen design: the line at its wire's copper diameter, its dot at
    // its Q.
    const BestQDesign& best = LastBestQResult.wires[LastBestQResult.order[0]];
    const int bestX = xOf(best.wire->copper);
    EXPECT_EQ(layout.markX[0], bestX);
    EXPECT_EQ(layout.markDotY[0][0], yOf(best.Q));
    EXPECT_EQ(LineColumns(shown, plot, kPlotWorkColour, height / 2), std::vector<int>{bestX});
    EXPECT_EQ(shown.At(bestX, yOf(best.Q)), Rgb(kPlotWorkColour));

    // Tab shows the frequency view and back.
    SendMessageW(window, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(FrequencyPlotView(), kPlotFrequencyView);
    EXPECT_EQ(WindowTitle(window), ProgramText(kStrPlotTitle));
    Capture(window);
    EXPECT_STREQ(FrequencyPlotLayout()->labels[kChartBottom][2].text, "10");
    SendMessageW(window, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(FrequencyPlotView(), kPlotSearchView);
}

TEST_F(FrequencyPicture, ASearchNoDesignPassesShowsItsLineAndNoMark) {
    Calculate("10");
    Search(1); // no winding of 2 uH is 1 mm long
    ASSERT_EQ(LastBestQResult.status, kBestQNoneMeets);
    HWND window = OpenPicture();
    ASSERT_NE(window, nullptr);
    const Pixels shown = Capture(window);
    const ChartLayout& layout = *FrequencyPlotLayout();
    EXPECT_EQ(layout.markX[0], -1);
    EXPECT_EQ(LineColumns(shown, layout.plot, kPlotWorkColour,
                          (layout.plot.bottom - layout.plot.top) / 2),
              std::vector<int>{});
    // Its text at the plot's top left, in the mark's colour.
    const int px6 = MulDiv(6, ScreenDpi(), 96);
    int green = 0;
    for (int y = layout.plot.top; y < layout.plot.top + px6 * 4; y++)
        green += RowCount(shown, y, layout.plot.left, layout.plot.left + px6 * 30, kPlotWorkColour);
    EXPECT_GT(green, 20);
}
