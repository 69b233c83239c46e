// Subclassing through the common controls (see subclass.h). Every procedure
// is installed under the same identifier: the pair of procedure and
// identifier names the subclass, so one procedure sits once on a window.
#include "winbase/subclass.h"

static const UINT_PTR kSubclassId = 1;

bool InstallSubclass(HWND window, SUBCLASSPROC proc) {
    if (!IsWindow(window))
        return false;
    return SetWindowSubclass(window, proc, kSubclassId, 0) != FALSE;
}

void RemoveSubclass(HWND window, SUBCLASSPROC proc) {
    RemoveWindowSubclass(window, proc, kSubclassId);
}

bool HasSubclass(HWND window, SUBCLASSPROC proc) {
    DWORD_PTR data = 0;
    return GetWindowSubclass(window, proc, kSubclassId, &data) != FALSE;
}

LRESULT PassToNext(HWND window, UINT message, WPARAM wParam, LPARAM lParam, SUBCLASSPROC proc) {
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_NCDESTROY)
        RemoveSubclass(window, proc);
    return result;
}
