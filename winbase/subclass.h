// The one way the program changes a control's behaviour: a subclass
// procedure of the common controls (SetWindowSubclass, version 6) in front of
// the window's own procedure. The common controls keep the chain, so no
// table, slot or window property holds a replaced procedure; a procedure is
// installed at most once per window, and it is taken off again when the
// window is destroyed.
#pragma once
#include <windows.h>

#include <commctrl.h>

// Puts `proc` in front of the window's procedure. A second call for the same
// window and procedure changes nothing. False when `window` is not a window.
bool InstallSubclass(HWND window, SUBCLASSPROC proc);

// Takes `proc` off the window again (nothing when it is not installed).
void RemoveSubclass(HWND window, SUBCLASSPROC proc);

// Whether `proc` is installed on the window.
bool HasSubclass(HWND window, SUBCLASSPROC proc);

// Hands a message on to the procedure below `proc` and returns its result;
// with the window's last message, WM_NCDESTROY, `proc` is taken off.
LRESULT PassToNext(HWND window, UINT message, WPARAM wParam, LPARAM lParam, SUBCLASSPROC proc);
