// What a window of this process has painted in its client area, copied into
// a memory bitmap, not read from the shared screen (which shows whatever
// else lies on the display there, or what has not been drawn yet). Wine
// keeps each window's painting in a bitmap of the window's own process,
// which the window's DC reads; on Windows PrintWindow has the window paint
// itself into the bitmap. Header only: the in-process window tests and the
// probe that the end-to-end tests load into the program use it.
#pragma once
#include <windows.h>

#include <vector>

namespace e2e {

inline bool UnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// The client area's pixels, top row first, as 0x00RRGGBB; false when the
// window has no client area or could not be copied.
inline bool OwnPainting(HWND window, int* width, int* height, std::vector<DWORD>* pixels) {
    RECT client = {};
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return false;
    HDC windowDc = GetDC(window);
    HDC memory = CreateCompatibleDC(windowDc);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = client.right;
    bi.bmiHeader.biHeight = -client.bottom;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(windowDc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        copied = UnderWine() ? BitBlt(memory, 0, 0, client.right, client.bottom, windowDc, 0, 0,
                                      SRCCOPY) != 0
                             : PrintWindow(window, memory, PW_CLIENTONLY) != 0;
        GdiFlush();
        if (copied) {
            *width = client.right;
            *height = client.bottom;
            const DWORD* from = static_cast<const DWORD*>(bits);
            pixels->assign(from, from + static_cast<size_t>(client.right) * client.bottom);
            for (DWORD& b : *pixels)
                b &= 0xFFFFFF;
        }
        SelectObject(memory, old);
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, windowDc);
    return copied;
}

} // namespace e2e
