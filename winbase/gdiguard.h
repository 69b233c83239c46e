// Small scope guards for GDI: every object a drawing routine creates is
// deleted, every object it selects into a device context is selected out
// again, and every device context it gets is released, on every path out of
// the routine, without a cleanup block at each return.
//
// Declare the guard that owns an object before the guard that selects it:
// guards end in the reverse order of their declaration, so the object is
// selected out of the device context before it is deleted.
//
//   GdiObjectGuard<HPEN> pen(CreatePen(PS_DOT, 1, colour));
//   SelectGuard usePen(dc, pen.object);
//   ... draw ...
//   // usePen puts the old pen back, then pen deletes the dotted one.
#pragma once
#include <windows.h>

// Selects `object` into `dc` and selects the previous object back at the end
// of the scope. A null object (or a failed selection) selects nothing.
struct SelectGuard {
    HDC dc;
    HGDIOBJ previous;
    SelectGuard(HDC dc_, HGDIOBJ object) : dc(dc_), previous(nullptr) {
        if (dc && object)
            previous = SelectObject(dc, object);
    }
    ~SelectGuard() {
        if (previous)
            SelectObject(dc, previous);
    }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;
};

// Owns a pen, brush, font, bitmap or region and deletes it at the end of the
// scope. Release() hands the object to the caller instead.
template <typename T> struct GdiObjectGuard {
    T object;
    explicit GdiObjectGuard(T object_) : object(object_) {}
    ~GdiObjectGuard() {
        if (object)
            DeleteObject(object);
    }
    T Release() {
        T result = object;
        object = nullptr;
        return result;
    }
    GdiObjectGuard(const GdiObjectGuard&) = delete;
    GdiObjectGuard& operator=(const GdiObjectGuard&) = delete;
};

// A memory device context, deleted at the end of the scope.
struct MemoryDcGuard {
    HDC dc;
    explicit MemoryDcGuard(HDC compatibleWith) : dc(CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDcGuard() {
        if (dc)
            DeleteDC(dc);
    }
    MemoryDcGuard(const MemoryDcGuard&) = delete;
    MemoryDcGuard& operator=(const MemoryDcGuard&) = delete;
};

// The device context of a window (null: the screen), released at the end of
// the scope.
struct WindowDcGuard {
    HWND window;
    HDC dc;
    explicit WindowDcGuard(HWND window_) : window(window_), dc(GetDC(window_)) {}
    ~WindowDcGuard() {
        if (dc)
            ReleaseDC(window, dc);
    }
    WindowDcGuard(const WindowDcGuard&) = delete;
    WindowDcGuard& operator=(const WindowDcGuard&) = delete;
};

// Saves the whole state of a device context and restores it at the end of
// the scope (SaveDC / RestoreDC).
struct SavedDcGuard {
    HDC dc;
    int saved;
    explicit SavedDcGuard(HDC dc_) : dc(dc_), saved(dc_ ? SaveDC(dc_) : 0) {}
    ~SavedDcGuard() {
        if (saved)
            RestoreDC(dc, -1);
    }
    SavedDcGuard(const SavedDcGuard&) = delete;
    SavedDcGuard& operator=(const SavedDcGuard&) = delete;
};

// Sets a device context's text colour and puts the previous one back at the
// end of the scope.
struct TextColorGuard {
    HDC dc;
    COLORREF previous;
    TextColorGuard(HDC dc_, COLORREF colour) : dc(dc_), previous(SetTextColor(dc_, colour)) {}
    ~TextColorGuard() {
        if (previous != CLR_INVALID)
            SetTextColor(dc, previous);
    }
    TextColorGuard(const TextColorGuard&) = delete;
    TextColorGuard& operator=(const TextColorGuard&) = delete;
};

// Sets a device context's background colour and puts the previous one back
// at the end of the scope.
struct BkColorGuard {
    HDC dc;
    COLORREF previous;
    BkColorGuard(HDC dc_, COLORREF colour) : dc(dc_), previous(SetBkColor(dc_, colour)) {}
    ~BkColorGuard() {
        if (previous != CLR_INVALID)
            SetBkColor(dc, previous);
    }
    BkColorGuard(const BkColorGuard&) = delete;
    BkColorGuard& operator=(const BkColorGuard&) = delete;
};

// Sets a device context's background mode (TRANSPARENT or OPAQUE) and puts
// the previous one back at the end of the scope.
struct BkModeGuard {
    HDC dc;
    int previous;
    BkModeGuard(HDC dc_, int mode) : dc(dc_), previous(SetBkMode(dc_, mode)) {}
    ~BkModeGuard() {
        if (previous)
            SetBkMode(dc, previous);
    }
    BkModeGuard(const BkModeGuard&) = delete;
    BkModeGuard& operator=(const BkModeGuard&) = delete;
};
