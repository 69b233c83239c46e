// The numeric input filter of every value field: only digits, one point and
// backspace can be typed. Installed as a subclass of the edit control.
#pragma once
#include <windows.h>

// Subclass procedure of a filtered field: judges typed characters and hands
// every message it lets through to the edit's own procedure.
LRESULT CALLBACK NumericEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                 UINT_PTR id, DWORD_PTR data);
// Puts NumericEditProc in front of `edit`, once however often it is called.
// False when `edit` is not a window.
bool InstallNumericFilter(HWND edit);
