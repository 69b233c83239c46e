// The picture of the coil at its working frequency, drawn as a chart
// (controls/chart.h). Every figure it draws comes from FrequencyAt of the
// kept coil: the curves are sampled at about one point per two pixels of the
// plot's width, log-spaced from f_sr/100 up to f_sr; the points where the
// coil is no inductor (at f_sr) are left out. Both vertical axes start at 0
// and share the grid's divisions (steps of 1, 2 or 5 times a power of ten);
// the inductance axis covers the curve up to 0.8 f_sr and the working
// point, the curve above runs off the top (near self-resonance L_eff grows
// without bound). The window paints through a memory bitmap, so a resize
// redraws it whole without flicker, answers WM_PRINTCLIENT with the same
// drawing, and Ctrl+C puts that drawing on the clipboard.
#include "app/freqplot.h"

#include "controls/chart.h"
#include "dimdlg/bestqrecord.h"
#include "dimdlg/frequencyrows.h"
#include "numtext/numtext.h"
#include "resources/resource.h"
#include "shell/records.h"
#include "shell/resourcetext.h"
#include "winbase/screenscale.h"
#include "winbase/uitext.h"

#include <math.h>
#include <string.h>

namespace {

const wchar_t kClassName[] = L"KavrelFrequencyPlot";
const COLORREF kAxisTextColour = RGB(0, 0, 0);
const COLORREF kFsrColour = RGB(128, 0, 128);
const int kMaxSamples = 600;
// The inductance axis covers L_eff up to this share of f_sr.
const double kLAxisReach = 0.8;
// The copper-diameter axis reaches this factor beyond the thinnest and the
// thickest wire searched, so that no dot sits on the frame.
const double kSearchAxisMargin = 1.2;

HWND PlotWindow = nullptr;
int PlotView = kPlotFrequencyView;
ChartLayout PlotLayout; // of the window's last drawing
// The search view: wires beside the best, and the chosen wire's mark.
const COLORREF kSearchLimitColour = RGB(150, 150, 150);

// ---- Texts ----

struct Text {
    char s[192];
};

void Append(Text* t, const char* more) {
    size_t used = strlen(t->s);
    size_t room = sizeof t->s - 1 - used;
    strncat(t->s, more, room);
}

void AppendString(Text* t, int id) {
    char text[128];
    LoadProgramText(id, text, sizeof text);
    Append(t, text);
}

// A number as the program shows one: 8 places, then rounded to `places`.
void AppendNumber(Text* t, double value, int places) {
    char full[kRealTextSize];
    char shown[kRealTextSize];
    if (!RealHasText(value))
        value = 0;
    FormatRealSized(&value, full, 8, 0);
    RoundToPlacesSized(full, shown, places, 0);
    Append(t, shown);
}

// Places for four significant digits (none for 1000 and more, at most 6).
int SignificantPlaces(double value) {
    if (!(value > 0))
        return 0;
    int places = 3 - (int)floor(log10(value));
    return places < 0 ? 0 : places > 6 ? 6 : places;
}

// ---- The curves ----

struct Samples {
    int count;
    double f[kMaxSamples];
    double Q[kMaxSamples];
    double L[kMaxSamples];
};

void Sample(const FrequencyCoil* coil, int count, Samples* s) {
    s->count = 0;
    const double fMin = coil->fsr / 100;
    for (int i = 0; i < count; i++) {
        double f = fMin * pow(100.0, (double)i / (count - 1));
        FrequencyPoint p;
        if (FrequencyAt(coil, f, &p) != kFreqOk || !(p.L > 0) || !(p.Q > 0))
            continue;
        s->f[s->count] = f;
        s->Q[s->count] = p.Q;
        s->L[s->count] = p.L;
        s->count++;
    }
}

// The working frequency's text: its figures, or that it lies above
// self-resonance.
void WorkingText(const FrequencyCoil* coil, bool haveWork, const FrequencyPoint& work, Text* t) {
    AppendString(t, kStrFIs);
    AppendNumber(t, coil->f, SignificantPlaces(coil->f));
    AppendString(t, kStrMegahertz);
    Append(t, ": ");
    if (haveWork) {
        AppendString(t, kStrQIs);
        AppendNumber(t, work.Q, SignificantPlaces(work.Q));
        Append(t, ", ");
        AppendString(t, kStrLIs);
        AppendNumber(t, work.L, SignificantPlaces(work.L));
        AppendString(t, kStrMicrohenry);
    } else {
        AppendString(t, kStrAboveResonance);
    }
}

} // namespace

void DrawFrequencyPlot(HDC dc, const RECT* area, const FrequencyCoil* coil, int dpi,
                       ChartLayout* layout) {
    if (!coil || coil->status != kFreqOk || !(coil->fsr > 0)) {
        FillRect(dc, area, (HBRUSH)GetStockObject(WHITE_BRUSH));
        if (layout)
            memset(layout, 0, sizeof *layout);
        return;
    }
    const RECT plot = ChartPlotRect(area, dpi);
    int count = (plot.right - plot.left) / 2 + 2;
    count = count < 2 ? 2 : count > kMaxSamples ? kMaxSamples : count;
    static Samples samples; // one thread draws
    Sample(coil, count, &samples);

    // The axes: the frequency from f_sr/100 to f_sr; Q and L_eff from 0 over
    // the sampled curves (L_eff up to 0.8 f_sr) and the working point.
    Chart chart = {};
    ChartAxis& fAxis = chart.axis[kChartBottom];
    ChartAxis& qAxis = chart.axis[kChartLeft];
    ChartAxis& lAxis = chart.axis[kChartRight];
    fAxis = {true, kChartLog, coil->fsr / 100, coil->fsr, 0, 0, kAxisTextColour, nullptr};
    double qMax = 0, lMax = 0;
    for (int i = 0; i < samples.count; i++) {
        qMax = samples.Q[i] > qMax ? samples.Q[i] : qMax;
        if (samples.f[i] <= kLAxisReach * coil->fsr)
            lMax = samples.L[i] > lMax ? samples.L[i] : lMax;
    }
    FrequencyPoint work = {};
    const bool haveWork = FrequencyAt(coil, coil->f, &work) == kFreqOk && work.L > 0;
    if (haveWork && coil->f >= fAxis.min) {
        qMax = work.Q > qMax ? work.Q : qMax;
        lMax = work.L > lMax ? work.L : lMax;
    }
    ChartShareDivisions(&qAxis, qMax, &lAxis, lMax);
    Text fTitle = {}, qTitle = {}, lTitle = {};
    AppendString(&fTitle, kStrFrequencyAxis);
    AppendString(&qTitle, kStrQAxis);
    AppendString(&lTitle, kStrLAxis);
    fAxis.title = fTitle.s;
    qAxis.shown = lAxis.shown = true;
    qAxis.textColour = kPlotQTextColour;
    qAxis.title = qTitle.s;
    lAxis.textColour = kPlotLTextColour;
    lAxis.title = lTitle.s;

    const ChartCurve curves[2] = {
        {samples.f, samples.Q, samples.count, kChartLeft, kPlotQColour, 2, 0},
        {samples.f, samples.L, samples.count, kChartRight, kPlotLColour, 2, 0},
    };
    chart.curves = curves;
    chart.curveCount = 2;

    // The self-resonant frequency at the plot's right edge, then the working
    // frequency with its two points (off the axis: its text alone).
    Text fsrText = {}, workText = {};
    AppendString(&fsrText, kStrFsrIs);
    AppendNumber(&fsrText, coil->fsr, SignificantPlaces(coil->fsr));
    AppendString(&fsrText, kStrMegahertz);
    WorkingText(coil, haveWork, work, &workText);
    ChartMark marks[2] = {};
    marks[0] = {true, coil->fsr, kFsrColour, true, 2, kChartTextBottomLeft, fsrText.s, 0, {}};
    marks[1].onAxis = haveWork && coil->f >= fAxis.min && coil->f < fAxis.max;
    marks[1].x = coil->f;
    marks[1].colour = kPlotWorkColour;
    marks[1].lineWidth = 1;
    marks[1].textPlace = kChartTextBesideTop;
    marks[1].text = workText.s;
    marks[1].dotCount = 2;
    marks[1].dots[0] = {work.Q, kChartLeft, kPlotQColour};
    marks[1].dots[1] = {work.L, kChartRight, kPlotLColour};
    chart.marks = marks;
    chart.markCount = 2;

    DrawChart(dc, area, &chart, dpi, layout);
}

void DrawBestQPlot(HDC dc, const RECT* area, const BestQResult* r, int dpi, ChartLayout* layout) {
    const bool searched = r && (r->status == kBestQFound || r->status == kBestQNoneMeets);
    if (!searched || r->count < 1) {
        FillRect(dc, area, (HBRUSH)GetStockObject(WHITE_BRUSH));
        if (layout)
            memset(layout, 0, sizeof *layout);
        return;
    }
    // Each wire's best design that keeps the limits, and the nearest designs
    // of the others that have figures, by copper diameter.
    static double keptD[kBestQMaxWires], keptQ[kBestQMaxWires];
    static double otherD[kBestQMaxWires], otherQ[kBestQMaxWires];
    int kept = 0, other = 0;
    double dMin = 0, dMax = 0, qMax = 0;
    for (int i = 0; i < r->count && i < kBestQMaxWires; i++) {
        const BestQDesign& d = r->wires[i];
        if (!d.wire)
            continue;
        const double copper = d.wire->copper;
        dMin = dMin > 0 && dMin < copper ? dMin : copper;
        dMax = dMax > copper ? dMax : copper;
        if (!d.figures || !(d.Q > 0))
            continue;
        qMax = d.Q > qMax ? d.Q : qMax;
        if (d.limits == 0) {
            keptD[kept] = copper;
            keptQ[kept++] = d.Q;
        } else {
            otherD[other] = copper;
            otherQ[other++] = d.Q;
        }
    }
    Chart chart = {};
    ChartAxis& dAxis = chart.axis[kChartBottom];
    ChartAxis& qAxis = chart.axis[kChartLeft];
    Text dTitle = {}, qTitle = {};
    AppendString(&dTitle, kStrCopperAxis);
    AppendString(&qTitle, kStrQAxis);
    dAxis = {true, kChartLog, dMin / kSearchAxisMargin, dMax * kSearchAxisMargin,
             0,    0,         kAxisTextColour,          dTitle.s};
    ChartFitAxis(&qAxis, qMax);
    qAxis.shown = true;
    qAxis.textColour = kPlotQTextColour;
    qAxis.title = qTitle.s;

    const ChartCurve curves[2] = {
        {otherD, otherQ, other, kChartLeft, kSearchLimitColour, 0, 2},
        {keptD, keptQ, kept, kChartLeft, kPlotQColour, 1, 3},
    };
    chart.curves = curves;
    chart.curveCount = 2;

    // The chosen design: its wire and Q; none: the line that says so.
    Text t = {};
    ChartMark mark = {};
    mark.colour = kPlotWorkColour;
    if (r->listed > 0) {
        const BestQDesign& best = r->wires[r->order[0]];
        AppendString(&t, kStrBestQChosenIs);
        Append(&t, best.wire->name);
        Append(&t, ": ");
        AppendString(&t, kStrQIs);
        AppendNumber(&t, best.Q, SignificantPlaces(best.Q));
        mark.onAxis = true;
        mark.x = best.wire->copper;
        mark.lineWidth = 1;
        mark.textPlace = kChartTextBesideTop;
        mark.dotCount = 1;
        mark.dots[0] = {best.Q, kChartLeft, kPlotWorkColour};
    } else {
        AppendString(&t, kStrBestQNoneMarked);
    }
    mark.text = t.s;
    chart.marks = &mark;
    chart.markCount = 1;
    DrawChart(dc, area, &chart, dpi, layout);
}

namespace {

bool ViewAvailable(int view) {
    return view == kPlotSearchView ? LastCalculationHasBestQ : LastCalculationHasFrequency;
}

// The view a window opens with or shows after a calculation: the search's
// when the calculation ran one.
int FirstView() {
    return LastCalculationHasBestQ ? kPlotSearchView : kPlotFrequencyView;
}

void ShowTitle() {
    char title[128];
    wchar_t wide[128];
    LoadProgramText(PlotView == kPlotSearchView ? kStrBestQPlotTitle : kStrPlotTitle, title,
                    sizeof title);
    WideFromAnsi(title, wide, 128);
    SetWindowTextW(PlotWindow, wide);
}

void DrawWindow(HWND, HDC dc, const RECT* area) {
    if (PlotView == kPlotSearchView)
        DrawBestQPlot(dc, area, &LastBestQResult, ScreenDpi(), &PlotLayout);
    else
        DrawFrequencyPlot(dc, area, &LastFrequencyCoil, ScreenDpi(), &PlotLayout);
}

// Tab: the other view, when the last calculation has both.
void SwitchView(HWND window) {
    const int other = PlotView == kPlotSearchView ? kPlotFrequencyView : kPlotSearchView;
    if (!ViewAvailable(other))
        return;
    PlotView = other;
    ShowTitle();
    InvalidateRect(window, nullptr, FALSE);
}

void OnKeyDown(HWND window, WPARAM key) {
    if (key == VK_ESCAPE)
        DestroyWindow(window);
    else if (key == VK_TAB)
        SwitchView(window);
}

// Ctrl+C arrives as its control character once the key is translated.
void OnChar(HWND window, WPARAM code) {
    const WPARAM kCtrlC = 3;
    if (code == kCtrlC)
        CopyChartPicture(window, DrawWindow);
}

void OnMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = FontPixels(320);
    info->ptMinTrackSize.y = FontPixels(220);
}

LRESULT CALLBACK FrequencyPlotProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintChartWindow(window, DrawWindow);
        return 0;
    case WM_PRINTCLIENT:
        PrintChartWindow(window, (HDC)wParam, DrawWindow);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the painting covers the whole client area
    case WM_SIZE:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(window, wParam);
        return 0;
    case WM_CHAR:
        OnChar(window, wParam);
        return 0;
    case WM_GETMINMAXINFO:
        OnMinMaxInfo((MINMAXINFO*)lParam);
        return 0;
    case WM_DESTROY:
        if (PlotWindow == window)
            PlotWindow = nullptr;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterPlotClass(HINSTANCE instance) {
    WNDCLASSEXW existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, kClassName, &existing))
        return true;
    WNDCLASSEXW c = {};
    c.cbSize = sizeof c;
    c.style = CS_HREDRAW | CS_VREDRAW;
    c.lpfnWndProc = FrequencyPlotProc;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    c.hIcon = MainIcon;
    c.lpszClassName = kClassName;
    return RegisterClassExW(&c) != 0;
}

} // namespace

void AddFrequencyPlotMenuItem() {
    char text[128];
    wchar_t wide[128];
    LoadProgramText(kStrPlotMenu, text, sizeof text);
    WideFromAnsi(text, wide, 128);
    const int count = GetMenuItemCount(FileMenu);
    for (int i = 0; i < count; i++)
        if (GetMenuItemID(FileMenu, i) == IDM_PRECISE) {
            InsertMenuW(FileMenu, i + 1, MF_BYPOSITION | MF_STRING | MF_GRAYED, IDM_FREQPLOT, wide);
            return;
        }
}

void FrequencyPlotCommand(HWND owner) {
    if (!LastCalculationHasFrequency && !LastCalculationHasBestQ)
        return;
    if (PlotWindow) {
        ShowWindow(PlotWindow, SW_RESTORE);
        SetForegroundWindow(PlotWindow);
        return;
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterPlotClass(instance))
        return;
    PlotView = FirstView();
    char title[128];
    wchar_t wide[128];
    LoadProgramText(PlotView == kPlotSearchView ? kStrBestQPlotTitle : kStrPlotTitle, title,
                    sizeof title);
    WideFromAnsi(title, wide, 128);
    PlotWindow =
        CreateWindowExW(0, kClassName, wide, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        FontPixels(640), FontPixels(420), owner, nullptr, instance, nullptr);
    if (!PlotWindow)
        return;
    ShowWindow(PlotWindow, SW_SHOWNORMAL);
    UpdateWindow(PlotWindow);
    SetForegroundWindow(PlotWindow);
}

void UpdateFrequencyPlot() {
    const bool any = LastCalculationHasFrequency || LastCalculationHasBestQ;
    EnableMenuItem(FileMenu, IDM_FREQPLOT, MF_BYCOMMAND | (any ? MF_ENABLED : MF_GRAYED));
    if (!PlotWindow)
        return;
    if (!any) {
        DestroyWindow(PlotWindow);
        return;
    }
    const int view = FirstView();
    if (view != PlotView) {
        PlotView = view;
        ShowTitle();
    }
    InvalidateRect(PlotWindow, nullptr, FALSE);
}

void ShowFrequencyPlotLanguage() {
    if (!PlotWindow)
        return;
    ShowTitle();
    InvalidateRect(PlotWindow, nullptr, FALSE);
}

HWND FrequencyPlotWindow() {
    return PlotWindow;
}

const ChartLayout* FrequencyPlotLayout() {
    return &PlotLayout;
}

int FrequencyPlotView() {
    return PlotView;
}
