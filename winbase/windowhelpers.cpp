// Window and drawing helpers shared by the dialogs (see windowhelpers.h).
#include "winbase/windowhelpers.h"

#include "winbase/gdiguard.h"

void GetWindowSize(HWND window, SIZE* size) {
    RECT r;
    GetWindowRect(window, &r);
    size->cx = r.right - r.left;
    size->cy = r.bottom - r.top;
}

RECT ChildRectIn(HWND parent, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, (POINT*)&r, 2);
    return r;
}

void GrowWindowHeight(HWND window, int dh) {
    SIZE size;
    GetWindowSize(window, &size);
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy + dh,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveChildDown(HWND parent, HWND child, int dy) {
    const RECT r = ChildRectIn(parent, child);
    SetWindowPos(child, nullptr, r.left, r.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Floor division, so that a window wider than the screen is placed at the
// rounded-down (negative) coordinate.
static int HalfDown(int value) {
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

void CenterWindow(HWND window) {
    SIZE size;
    GetWindowSize(window, &size);
    int x = HalfDown(GetSystemMetrics(SM_CXSCREEN) - size.cx);
    int y = HalfDown(GetSystemMetrics(SM_CYSCREEN) - size.cy);
    MoveWindow(window, x, y, size.cx, size.cy, TRUE);
}

POINT PlaceOnWorkArea(const RECT& window, const RECT& work) {
    POINT at = {window.left, window.top};
    if (window.right - window.left > work.right - work.left)
        at.x = work.right - (window.right - window.left);
    if (window.bottom - window.top > work.bottom - work.top)
        at.y = work.top;
    return at;
}

void KeepTitleBarOnWorkArea(HWND window) {
    RECT r;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetWindowRect(window, &r) ||
        !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    POINT at = PlaceOnWorkArea(r, monitor.rcWork);
    if (at.x != r.left || at.y != r.top)
        SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FocusAndSelect(HWND control) {
    SetFocus(control);
    SendMessageW(control, EM_SETSEL, 0, -1);
}

void DrawFrameLines(HDC dc, COLORREF topLeft, COLORREF bottomRight, int left, int top, int right,
                    int bottom, int width) {
    {
        GdiObjectGuard<HPEN> pen(CreatePen(PS_SOLID, 1, topLeft));
        SelectGuard usePen(dc, pen.object);
        int l = left, t = top, r = right, b = bottom;
        for (int i = 0; i < width; ++i) {
            MoveToEx(dc, l, t, nullptr);
            LineTo(dc, r, t);
            MoveToEx(dc, l, t, nullptr);
            LineTo(dc, l, b);
            --l, --t, ++r, ++b;
        }
    }
    GdiObjectGuard<HPEN> pen(CreatePen(PS_SOLID, 1, bottomRight));
    SelectGuard usePen(dc, pen.object);
    int l = left, t = top, r = right, b = bottom;
    for (int i = 0; i < width; ++i) {
        MoveToEx(dc, l, b, nullptr);
        LineTo(dc, r, b);
        MoveToEx(dc, r, t, nullptr);
        LineTo(dc, r, b + 1);
        --l, --t, ++r, ++b;
    }
}
