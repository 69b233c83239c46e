// The one way the program draws a chart: a white picture with a plot
// rectangle, a horizontal axis (linear or logarithmic) and one or two
// vertical axes (left, right; linear or logarithmic), the grid, the axes'
// labels and titles, curves (lines, dots or both, clipped to the plot) and
// marks (a vertical line at a value of the horizontal axis with dots on it
// and a text beside it, or the text alone in the plot's top left corner
// when the value is off the axis), and the picture as a clipboard bitmap.
// A window that shows a chart fills a Chart record from its figures and
// calls DrawChart; every length is given at 96 dpi and scaled to the dpi it
// is drawn at. DrawChart records where it put the plot, each label and each
// mark (ChartLayout), so that a window or a test can ask what it drew.
#pragma once
#include <windows.h>

enum ChartScale {
    kChartLinear, // labelled and gridded at each division from min
    kChartLog,    // gridded at 1..9 times each power of ten, labelled at 1, 2, 5 times it
};

// The three axes of a chart.
enum ChartAxisIndex { kChartBottom, kChartLeft, kChartRight, kChartAxes };

struct ChartAxis {
    bool shown;          // a right axis may be absent (the bottom and left always are)
    int scale;           // ChartScale
    double min, max;     // the range; a linear axis runs from min to min + step * divisions
    double step;         // a linear axis's division (labels take the places it needs)
    int divisions;       // of a linear axis
    COLORREF textColour; // of its labels and title
    const char* title;   // beside the axis (null: none)
};

// The grid's colour (the tests look for its pixels).
enum : COLORREF { kChartGridColour = RGB(222, 222, 222) };

enum { kChartMaxPoints = 2048, kChartMaxLabels = 40, kChartMaxMarks = 8 };

struct ChartCurve {
    const double* x; // on the bottom axis
    const double* y; // on the axis `axis`
    int count;       // at most kChartMaxPoints are drawn
    int axis;        // kChartLeft or kChartRight
    COLORREF colour;
    int lineWidth; // of the line through the points at 96 dpi (0: no line)
    int dotRadius; // of a dot at each point at 96 dpi (0: none)
};

struct ChartDot {
    double y; // on the axis `axis`, at the mark's x
    int axis;
    COLORREF colour;
};

enum ChartTextPlace {
    kChartTextBesideTop,  // at the plot's top, right of the line (left of it where it does not fit)
    kChartTextBottomLeft, // near the plot's bottom, ending left of the line
};

struct ChartMark {
    bool onAxis;      // false: only the text, in the plot's top left corner
    double x;         // on the bottom axis
    COLORREF colour;  // of the line and the text
    bool dashed;      // a dashed line (as many 1-pixel lines as lineWidth asks, leftwards)
    int lineWidth;    // at 96 dpi (0: no line)
    int textPlace;    // ChartTextPlace
    const char* text; // null: none
    int dotCount;
    ChartDot dots[2];
};

struct Chart {
    ChartAxis axis[kChartAxes];
    const ChartCurve* curves;
    int curveCount;
    const ChartMark* marks; // drawn in their order, over the curves
    int markCount;
};

// Where DrawChart put what it drew, in the device context's pixels.
struct ChartLabel {
    double value;
    int at; // x of a bottom label's centre, y of a vertical label's row
    char text[32];
};
struct ChartLayout {
    bool drawn; // false: the area was too small for a plot (only white)
    RECT plot;  // left, top, right, bottom: the frame's lines
    int labelCount[kChartAxes];
    ChartLabel labels[kChartAxes][kChartMaxLabels];
    int markX[kChartMaxMarks];       // -1 for a mark off the axis
    int markDotY[kChartMaxMarks][2]; // of each dot of a mark on the axis
};

// The plot rectangle of a chart over `area` at `dpi`: the margins that hold
// the labels and titles.
RECT ChartPlotRect(const RECT* area, int dpi);

// The smallest of 1, 2, 5 times a power of ten not below `value` (> 0).
double ChartNiceStep(double value);

// Two linear vertical axes from 0 that share the grid's rows: each step of
// 1, 2 or 5 times a power of ten near a fifth of its largest value (a value
// not above 0 counts as 1), the divisions as many as the larger needs.
void ChartShareDivisions(ChartAxis* a, double aMax, ChartAxis* b, double bMax);

// A linear axis from 0 over values up to `max` (not above 0 counts as 1):
// its step 1, 2 or 5 times a power of ten near a fifth of `max`, the
// divisions as many as `max` needs.
void ChartFitAxis(ChartAxis* axis, double max);

// Pixel of `value` on an axis of the plot (x for the bottom axis, y else).
int ChartPosition(const ChartAxis* axis, int index, const RECT* plot, double value);

// Draws `chart` over `area` of `dc` (white first), lengths scaled from 96 dpi
// to `dpi`; fills `layout` when it is not null.
void DrawChart(HDC dc, const RECT* area, const Chart* chart, int dpi, ChartLayout* layout);

// A window's drawing of its client area, called with a device context and
// the area to cover.
typedef void (*ChartDrawing)(HWND window, HDC dc, const RECT* area);

// WM_PAINT of a chart's window: `draw` paints into a memory bitmap that is
// then copied whole, so a resize redraws without flicker.
void PaintChartWindow(HWND window, ChartDrawing draw);

// WM_PRINTCLIENT: `draw` paints the client area into the given `dc`.
void PrintChartWindow(HWND window, HDC dc, ChartDrawing draw);

// Ctrl+C: the client area drawn by `draw` into a bitmap compatible with the
// screen, put on the clipboard as CF_BITMAP (which then owns it); false when
// nothing was put there.
bool CopyChartPicture(HWND window, ChartDrawing draw);
