// Small window and drawing helpers that any dialog may use: the outer size of
// a window, a child's place in its parent, growing a window and moving a
// child down, centring a window on the screen, keeping the title bar of a
// window larger than the screen on it, giving a field the focus with
// its text selected, and the two-colour rectangle outline of the main
// dialog's etched groove.
#pragma once
#include <windows.h>

// Width and height of the window's outer rectangle.
void GetWindowSize(HWND window, SIZE* size);

// The outer rectangle of `child` in the client coordinates of `parent`.
RECT ChildRectIn(HWND parent, HWND child);

// Makes the window `dh` pixels taller (shorter for a negative `dh`); its top
// left corner stays where it is. The rows a dialog adds below its template's
// grow the dialog and its frame this way.
void GrowWindowHeight(HWND window, int dh);

// Moves `child` of `parent` `dy` pixels down (up for a negative `dy`).
void MoveChildDown(HWND parent, HWND child, int dy);

// Moves the window so that it sits in the middle of the primary screen
// (rounding down; a window larger than the screen gets negative coordinates).
void CenterWindow(HWND window);

// Where a window whose outer rectangle is `window` goes on the work area
// `work` (both in screen coordinates): a window that fits the work area
// stays where it is; one wider than the work area ends at its right edge, so
// that the title-bar buttons at the right end are on screen, and one taller
// than it starts at its top, so that the title bar is on screen. Only the
// side that does not fit moves.
POINT PlaceOnWorkArea(const RECT& window, const RECT& work);

// Moves a top-level window that is larger than the work area of its monitor
// by PlaceOnWorkArea; a window that fits is not touched.
void KeepTitleBarOnWorkArea(HWND window);

// Gives a control the keyboard focus and selects its whole text.
void FocusAndSelect(HWND control);

// Draws a rectangle outline `width` pixels thick, growing outwards: top and
// left in `topLeft`, bottom and right in `bottomRight`.
void DrawFrameLines(HDC dc, COLORREF topLeft, COLORREF bottomRight, int left, int top, int right,
                    int bottom, int width);
