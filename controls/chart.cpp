// The one way the program draws a chart (controls/chart.h): the scales, the
// grid, the labels, the curves, the marks, and the window's painting through
// a memory bitmap, its printing and its copy to the clipboard. Every picture
// of a window is a table of curves and marks handed to DrawChart, so a new
// chart draws exactly as the others do. Lengths, pens and fonts are given at
// 96 dpi and scaled to the dpi drawn at; labels are numbers as the program
// shows them (8 places, then rounded to the places a scale's step needs).
#include "controls/chart.h"

#include "numtext/numtext.h"
#include "winbase/gdiguard.h"
#include "winbase/uitext.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

const COLORREF kAxisColour = RGB(0, 0, 0);
const int kMarkDotRadius = 4;

struct Painter {
    HDC dc;
    int dpi;
    int Px(int at96) const { return MulDiv(at96, dpi, 96); }
};

// A number as the program shows one: 8 places, then rounded to `places`.
void NumberText(double value, int places, char (&out)[32]) {
    char full[kRealTextSize];
    char shown[kRealTextSize];
    if (!RealHasText(value))
        value = 0;
    FormatRealSized(&value, full, 8, 0);
    RoundToPlacesSized(full, shown, places, 0);
    snprintf(out, sizeof out, "%s", shown);
}

// Places that show every label of a scale of `step`.
int StepPlaces(double step) {
    int places = (int)ceil(-log10(step) - 1e-9);
    return places < 0 ? 0 : places > 6 ? 6 : places;
}

HFONT MakeFont(const Painter& p, int pixelsAt96, int weight) {
    LOGFONTW font = {};
    font.lfHeight = -p.Px(pixelsAt96);
    font.lfWeight = weight;
    font.lfCharSet = RUSSIAN_CHARSET;
    font.lfQuality = PROOF_QUALITY;
    WideFromAnsi("Arial", font.lfFaceName, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

void Line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

// Text with its reference point at (x, y), aligned by `align` (TA_ flags).
void TextAt(HDC dc, int x, int y, UINT align, const char* text) {
    SetTextAlign(dc, align);
    TextOutAnsi(dc, x, y, text, (int)strlen(text));
}

int TextWidth(HDC dc, const char* text) {
    wchar_t wide[192];
    int length = WideFromAnsi(text, wide, 192);
    SIZE size = {0, 0};
    GetTextExtentPoint32W(dc, wide, length, &size);
    return size.cx;
}

bool Horizontal(int index) {
    return index == kChartBottom;
}

// The axis's extent in pixels along it, from its start.
int Span(int index, const RECT* plot) {
    return Horizontal(index) ? plot->right - plot->left : plot->bottom - plot->top;
}

int FromStart(int index, const RECT* plot, int pixels) {
    return Horizontal(index) ? plot->left + pixels : plot->bottom - pixels;
}

// One grid line or label of an axis: its value and pixel.
struct Tick {
    double value;
    int at;
    int places;
};

enum { kMaxTicks = 64 };

// The ticks of an axis: `labels` asks for the labelled ones (a log axis's
// 1, 2, 5 within its range, a linear axis's every division), else the
// grid's (a log axis's 1..9 strictly inside, a linear axis's inner
// divisions).
int Ticks(const ChartAxis* axis, int index, const RECT* plot, bool labels, Tick* out) {
    int count = 0;
    if (axis->scale == kChartLog) {
        if (!(axis->min > 0) || !(axis->max > axis->min))
            return 0;
        static const int kGrid[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        static const int kLabels[3] = {1, 2, 5};
        const int* multiples = labels ? kLabels : kGrid;
        const int n = labels ? 3 : 9;
        for (double decade = pow(10.0, floor(log10(axis->min))); decade <= axis->max; decade *= 10)
            for (int i = 0; i < n && count < kMaxTicks; i++) {
                double v = multiples[i] * decade;
                bool inside = labels ? v >= axis->min * (1 - 1e-9) && v <= axis->max * (1 + 1e-9)
                                     : v >= axis->min * (1 + 1e-9) && v <= axis->max * (1 - 1e-9);
                if (inside)
                    out[count++] = {v, ChartPosition(axis, index, plot, v), StepPlaces(decade)};
            }
        return count;
    }
    const int divisions = axis->divisions < 1 ? 1 : axis->divisions;
    const int places = StepPlaces(axis->step);
    for (int i = labels ? 0 : 1; i <= (labels ? divisions : divisions - 1) && count < kMaxTicks;
         i++)
        out[count++] = {axis->min + i * axis->step,
                        FromStart(index, plot, MulDiv(i, Span(index, plot), divisions)), places};
    return count;
}

void DrawGrid(const Painter& p, const Chart* chart, const RECT& plot) {
    GdiObjectGuard<HPEN> grid(CreatePen(PS_SOLID, p.Px(1), kChartGridColour));
    SelectGuard useGrid(p.dc, grid.object);
    Tick ticks[kMaxTicks];
    int n = Ticks(&chart->axis[kChartBottom], kChartBottom, &plot, false, ticks);
    for (int i = 0; i < n; i++)
        Line(p.dc, ticks[i].at, plot.top, ticks[i].at, plot.bottom);
    n = Ticks(&chart->axis[kChartLeft], kChartLeft, &plot, false, ticks);
    for (int i = 0; i < n; i++)
        Line(p.dc, plot.left, ticks[i].at, plot.right, ticks[i].at);
}

void DrawFrame(const Painter& p, const RECT& plot) {
    GdiObjectGuard<HPEN> pen(CreatePen(PS_SOLID, p.Px(1), kAxisColour));
    SelectGuard usePen(p.dc, pen.object);
    SelectGuard useBrush(p.dc, GetStockObject(NULL_BRUSH));
    Rectangle(p.dc, plot.left, plot.top, plot.right + 1, plot.bottom + 1);
}

void Record(ChartLayout* layout, int index, const Tick& tick, const char* text) {
    if (!layout || layout->labelCount[index] >= kChartMaxLabels)
        return;
    ChartLabel& label = layout->labels[index][layout->labelCount[index]++];
    label.value = tick.value;
    label.at = tick.at;
    snprintf(label.text, sizeof label.text, "%s", text);
}

// The bottom axis's labels below the plot, its title below them.
void DrawBottomLabels(const Painter& p, const ChartAxis* axis, const RECT& plot,
                      ChartLayout* layout) {
    TextColorGuard colour(p.dc, axis->textColour);
    Tick ticks[kMaxTicks];
    const int n = Ticks(axis, kChartBottom, &plot, true, ticks);
    for (int i = 0; i < n; i++) {
        char text[32];
        NumberText(ticks[i].value, ticks[i].places, text);
        TextAt(p.dc, ticks[i].at, plot.bottom + p.Px(4), TA_CENTER | TA_TOP, text);
        Record(layout, kChartBottom, ticks[i], text);
    }
    if (axis->title)
        TextAt(p.dc, (plot.left + plot.right) / 2, plot.bottom + p.Px(22), TA_CENTER | TA_TOP,
               axis->title);
}

// A vertical axis's labels beside the plot, its title above them.
void DrawSideLabels(const Painter& p, const ChartAxis* axis, int index, const RECT& plot,
                    ChartLayout* layout) {
    if (!axis->shown)
        return;
    TextColorGuard colour(p.dc, axis->textColour);
    const bool left = index == kChartLeft;
    Tick ticks[kMaxTicks];
    const int n = Ticks(axis, index, &plot, true, ticks);
    for (int i = 0; i < n; i++) {
        char text[32];
        NumberText(ticks[i].value, ticks[i].places, text);
        if (left)
            TextAt(p.dc, plot.left - p.Px(5), ticks[i].at - p.Px(7), TA_RIGHT | TA_TOP, text);
        else
            TextAt(p.dc, plot.right + p.Px(5), ticks[i].at - p.Px(7), TA_LEFT | TA_TOP, text);
        Record(layout, index, ticks[i], text);
    }
    if (!axis->title)
        return;
    const int y = plot.top - p.Px(20);
    if (left)
        TextAt(p.dc, plot.left - p.Px(40) > p.Px(4) ? plot.left - p.Px(40) : p.Px(4), y,
               TA_LEFT | TA_TOP, axis->title);
    else
        TextAt(p.dc, plot.right + p.Px(56), y, TA_RIGHT | TA_TOP, axis->title);
}

void DrawDot(const Painter& p, int x, int y, int radiusAt96, COLORREF colour) {
    GdiObjectGuard<HBRUSH> brush(CreateSolidBrush(colour));
    GdiObjectGuard<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    SelectGuard useBrush(p.dc, brush.object);
    SelectGuard usePen(p.dc, pen.object);
    int r = p.Px(radiusAt96);
    Ellipse(p.dc, x - r, y - r, x + r + 1, y + r + 1);
}

void DrawCurve(const Painter& p, const Chart* chart, const RECT& plot, const ChartCurve& curve) {
    static POINT points[kChartMaxPoints]; // one thread draws
    const int count = curve.count > kChartMaxPoints ? kChartMaxPoints : curve.count;
    const int axis = curve.axis == kChartRight ? kChartRight : kChartLeft;
    for (int i = 0; i < count; i++) {
        points[i].x = ChartPosition(&chart->axis[kChartBottom], kChartBottom, &plot, curve.x[i]);
        points[i].y = ChartPosition(&chart->axis[axis], axis, &plot, curve.y[i]);
    }
    if (curve.lineWidth > 0 && count >= 2) {
        GdiObjectGuard<HPEN> pen(CreatePen(PS_SOLID, p.Px(curve.lineWidth), curve.colour));
        SelectGuard usePen(p.dc, pen.object);
        Polyline(p.dc, points, count);
    }
    if (curve.dotRadius > 0)
        for (int i = 0; i < count; i++)
            DrawDot(p, points[i].x, points[i].y, curve.dotRadius, curve.colour);
}

// A mark: its line across the plot, its dots, its text; off the axis, the
// text alone at the plot's top left.
int DrawMark(const Painter& p, const Chart* chart, const RECT& plot, const ChartMark& mark,
             int* dotY) {
    TextColorGuard colour(p.dc, mark.colour);
    if (!mark.onAxis) {
        if (mark.text)
            TextAt(p.dc, plot.left + p.Px(6), plot.top + p.Px(4), TA_LEFT | TA_TOP, mark.text);
        return -1;
    }
    const int x = ChartPosition(&chart->axis[kChartBottom], kChartBottom, &plot, mark.x);
    if (mark.lineWidth > 0 && mark.dashed) {
        // A dashed pen wider than a pixel draws solid: lines side by side.
        GdiObjectGuard<HPEN> pen(CreatePen(PS_DASH, 1, mark.colour));
        SelectGuard usePen(p.dc, pen.object);
        for (int w = 0; w < p.Px(mark.lineWidth); w++)
            Line(p.dc, x - w, plot.top, x - w, plot.bottom);
    } else if (mark.lineWidth > 0) {
        GdiObjectGuard<HPEN> pen(CreatePen(PS_SOLID, p.Px(mark.lineWidth), mark.colour));
        SelectGuard usePen(p.dc, pen.object);
        Line(p.dc, x, plot.top, x, plot.bottom);
    }
    for (int i = 0; i < mark.dotCount && i < 2; i++) {
        const int axis = mark.dots[i].axis == kChartRight ? kChartRight : kChartLeft;
        dotY[i] = ChartPosition(&chart->axis[axis], axis, &plot, mark.dots[i].y);
        DrawDot(p, x, dotY[i], kMarkDotRadius, mark.dots[i].colour);
    }
    if (!mark.text)
        return x;
    if (mark.textPlace == kChartTextBottomLeft) {
        TextAt(p.dc, x - p.Px(4), plot.bottom - p.Px(18), TA_RIGHT | TA_TOP, mark.text);
        return x;
    }
    const int width = TextWidth(p.dc, mark.text);
    const int y = plot.top + p.Px(4);
    if (x + p.Px(6) + width <= plot.right)
        TextAt(p.dc, x + p.Px(6), y, TA_LEFT | TA_TOP, mark.text);
    else
        TextAt(p.dc, x - p.Px(6), y, TA_RIGHT | TA_TOP, mark.text);
    return x;
}

} // namespace

RECT ChartPlotRect(const RECT* area, int dpi) {
    const Painter p = {nullptr, dpi};
    RECT plot = {area->left + p.Px(60), area->top + p.Px(34), area->right - p.Px(64),
                 area->bottom - p.Px(46)};
    return plot;
}

double ChartNiceStep(double value) {
    double power = pow(10.0, floor(log10(value)));
    static const double kMultiples[4] = {1, 2, 5, 10};
    for (double m : kMultiples)
        if (m * power >= value * (1 - 1e-12))
            return m * power;
    return 10 * power;
}

void ChartShareDivisions(ChartAxis* a, double aMax, ChartAxis* b, double bMax) {
    if (!(aMax > 0))
        aMax = 1;
    if (!(bMax > 0))
        bMax = 1;
    a->step = ChartNiceStep(aMax / 5);
    b->step = ChartNiceStep(bMax / 5);
    int aDivisions = (int)ceil(aMax / a->step - 1e-9);
    int bDivisions = (int)ceil(bMax / b->step - 1e-9);
    int divisions = aDivisions > bDivisions ? aDivisions : bDivisions;
    if (divisions < 1)
        divisions = 1;
    a->scale = b->scale = kChartLinear;
    a->min = b->min = 0;
    a->divisions = b->divisions = divisions;
    a->max = a->step * divisions;
    b->max = b->step * divisions;
}

void ChartFitAxis(ChartAxis* axis, double max) {
    ChartAxis other = {};
    ChartShareDivisions(axis, max, &other, max);
}

// A value's place along the axis as a share t of its length (0 at its
// start); far outside the plot it is held a little outside, where the
// clipping cuts it.
int ChartPosition(const ChartAxis* axis, int index, const RECT* plot, double value) {
    double t;
    if (axis->scale == kChartLog)
        t = log(value / axis->min) / log(axis->max / axis->min);
    else
        t = (value - axis->min) / (axis->step * (axis->divisions < 1 ? 1 : axis->divisions));
    if (!(t > -4))
        t = -4;
    if (t > 4)
        t = 4;
    return FromStart(index, plot, (int)lround(t * Span(index, plot)));
}

void DrawChart(HDC dc, const RECT* area, const Chart* chart, int dpi, ChartLayout* layout) {
    Painter p = {dc, dpi};
    SavedDcGuard saved(dc);
    if (layout) {
        memset(layout, 0, sizeof *layout);
        for (int& x : layout->markX)
            x = -1;
    }
    FillRect(dc, area, (HBRUSH)GetStockObject(WHITE_BRUSH));
    GdiObjectGuard<HFONT> font(MakeFont(p, 12, FW_NORMAL));
    SelectGuard useFont(dc, font.object);
    BkModeGuard transparent(dc, TRANSPARENT);
    TextColorGuard black(dc, kAxisColour);

    const RECT plot = ChartPlotRect(area, dpi);
    if (plot.right - plot.left < p.Px(40) || plot.bottom - plot.top < p.Px(40))
        return;
    if (layout) {
        layout->drawn = true;
        layout->plot = plot;
    }
    DrawGrid(p, chart, plot);
    DrawFrame(p, plot);
    DrawBottomLabels(p, &chart->axis[kChartBottom], plot, layout);
    DrawSideLabels(p, &chart->axis[kChartLeft], kChartLeft, plot, layout);
    DrawSideLabels(p, &chart->axis[kChartRight], kChartRight, plot, layout);
    {
        SavedDcGuard clip(dc);
        IntersectClipRect(dc, plot.left, plot.top, plot.right + 1, plot.bottom + 1);
        for (int i = 0; i < chart->curveCount; i++)
            DrawCurve(p, chart, plot, chart->curves[i]);
    }
    for (int i = 0; i < chart->markCount; i++) {
        int dotY[2] = {0, 0};
        int x = DrawMark(p, chart, plot, chart->marks[i], dotY);
        if (layout && i < kChartMaxMarks) {
            layout->markX[i] = x;
            layout->markDotY[i][0] = dotY[0];
            layout->markDotY[i][1] = dotY[1];
        }
    }
}

void PaintChartWindow(HWND window, ChartDrawing draw) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    {
        MemoryDcGuard memory(dc);
        GdiObjectGuard<HBITMAP> bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
        if (memory.dc && bitmap.object) {
            SelectGuard use(memory.dc, bitmap.object);
            draw(window, memory.dc, &client);
            BitBlt(dc, 0, 0, client.right, client.bottom, memory.dc, 0, 0, SRCCOPY);
        } else {
            draw(window, dc, &client);
        }
    }
    EndPaint(window, &paint);
}

void PrintChartWindow(HWND window, HDC dc, ChartDrawing draw) {
    RECT client;
    GetClientRect(window, &client);
    draw(window, dc, &client);
}

bool CopyChartPicture(HWND window, ChartDrawing draw) {
    RECT client;
    GetClientRect(window, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return false;
    HBITMAP picture = nullptr;
    {
        WindowDcGuard screen(window);
        MemoryDcGuard memory(screen.dc);
        GdiObjectGuard<HBITMAP> bitmap(
            CreateCompatibleBitmap(screen.dc, client.right, client.bottom));
        if (!memory.dc || !bitmap.object)
            return false;
        {
            SelectGuard use(memory.dc, bitmap.object);
            draw(window, memory.dc, &client);
        }
        picture = bitmap.Release();
    }
    if (!OpenClipboard(window)) {
        DeleteObject(picture);
        return false;
    }
    EmptyClipboard();
    const bool put = SetClipboardData(CF_BITMAP, picture) != nullptr;
    if (!put)
        DeleteObject(picture);
    CloseClipboard();
    return put;
}
