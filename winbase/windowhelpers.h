// Small window and drawing helpers that any dialog may use: the outer size of
// a window, centring a window on the screen, giving a field the focus with
// its text selected, and the two-colour rectangle outline of the main
// dialog's etched groove.
#pragma once
#include <windows.h>

// Width and height of the window's outer rectangle.
void GetWindowSize(HWND window, SIZE* size);

// Moves the window so that it sits in the middle of the primary screen
// (rounding down; a window larger than the screen gets negative coordinates).
void CenterWindow(HWND window);

// Gives a control the keyboard focus and selects its whole text.
void FocusAndSelect(HWND control);

// Draws a rectangle outline `width` pixels thick, growing outwards: top and
// left in `topLeft`, bottom and right in `bottomRight`.
void DrawFrameLines(HDC dc, COLORREF topLeft, COLORREF bottomRight, int left, int top, int right,
                    int bottom, int width);
