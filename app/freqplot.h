// The picture of the coil at its working frequency: File > "График на
// частоте…" opens a resizable top-level window (owned by the main dialog)
// that draws, over a logarithmic frequency axis from a hundredth of the
// self-resonant frequency up to it, Q(f) and the effective inductance
// L_eff(f) of the dimension dialog's last frequency coil, each from
// FrequencyAt, with the working frequency and the self-resonant frequency
// marked. Esc closes it, Ctrl+C puts the picture on the clipboard as a
// bitmap; a new calculation redraws it (or closes it when the calculation
// had no frequency block).
#pragma once
#include <windows.h>

#include "calc/bestq.h"
#include "calc/frequency.h"
#include "controls/chart.h"

// Inserts the File item (IDM_FREQPLOT, kStrPlotMenu of Kavrel.dll) after the
// precise item, disabled until a calculation has a frequency block.
void AddFrequencyPlotMenuItem();
// IDM_FREQPLOT: opens the window, or brings the open one to the front.
void FrequencyPlotCommand(HWND owner);
// After the dimension dialog closed: the File item enabled as the last
// calculation had a frequency block; the open window redrawn for the new
// coil, or closed when there is none.
void UpdateFrequencyPlot();
// The open window's title and axis texts in the interface's language.
void ShowFrequencyPlotLanguage();
// The open window, or null.
HWND FrequencyPlotWindow();

// The window's two views: the coil at its frequency, and Q of each wire's
// best design of the last highest-Q search against its copper diameter
// (dimdlg/bestqrecord.h). A window opens with the search's view when the
// last calculation ran a search, else with the frequency view; Tab shows
// the other when the last calculation has both.
enum { kPlotFrequencyView, kPlotSearchView };
// The open window's view.
int FrequencyPlotView();

// Colours of the two curves and of their points at the working frequency,
// and of the working frequency's line (the tests look for their pixels);
// each axis's labels take a shade of its curve's colour.
enum : COLORREF {
    kPlotQColour = RGB(0, 70, 200),
    kPlotLColour = RGB(200, 30, 30),
    kPlotWorkColour = RGB(0, 128, 0),
    kPlotQTextColour = RGB(0, 60, 170),
    kPlotLTextColour = RGB(170, 25, 25),
};

// Draws the picture of `coil` into `dc` over `area` (the window's client
// area), lengths scaled from 96 dpi to `dpi`; fills `layout` (when not null)
// with where the plot, the labels and the marks went: marks 0 (the
// self-resonant frequency) and 1 (the working frequency).
void DrawFrequencyPlot(HDC dc, const RECT* area, const FrequencyCoil* coil, int dpi,
                       ChartLayout* layout = nullptr);
// Draws the search's view of `result` into `dc` over `area`: the copper
// diameter on a log axis from the thinnest wire searched / 1.2 to the
// thickest x 1.2, Q from 0; a dot for each wire's best design that keeps the
// limits (kPlotQColour, joined by a line), a smaller grey dot for each
// other wire's nearest design that has figures, and the chosen design
// marked (mark 0: its line, a kPlotWorkColour dot at its Q, its wire and
// Q); without one, the line that no design keeps the limits.
void DrawBestQPlot(HDC dc, const RECT* area, const BestQResult* result, int dpi,
                   ChartLayout* layout = nullptr);
// Where the open window's last drawing (painted or printed) put them.
const ChartLayout* FrequencyPlotLayout();
