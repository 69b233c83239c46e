// Drawing helpers of the custom-drawn buttons: the face bitmap copied inside
// the button's edge, and an icon centred in a rectangle, normally or as the
// grey silhouette of a disabled button. Everything created here is deleted
// and everything selected into the caller's device context is put back
// before returning (the scope guards of winbase/gdiguard.h).
#include "controls/drawhelpers.h"

#include "winbase/gdiguard.h"

void BlitFaceBitmap(HDC dc, const RECT* rect, HBITMAP bitmap) {
    RECT face = *rect;
    InflateRect(&face, -2, -2);
    MemoryDcGuard memory(dc);
    SelectGuard useBitmap(memory.dc, bitmap);
    BitBlt(dc, face.left, face.top, face.right - face.left, face.bottom - face.top, memory.dc, 0, 0,
           SRCCOPY);
}

// Where the source bit is 0 paint the brush, where it is 1 keep the target.
static const DWORD kRopPSDPxax = 0x00B8074A;

void DrawIconInRect(HDC dc, const RECT* rect, HICON icon, bool disabled) {
    GdiObjectGuard<HBRUSH> grey(CreateSolidBrush(GetSysColor(COLOR_GRAYTEXT)));
    ICONINFO info;
    if (!icon || !GetIconInfo(icon, &info))
        return;
    GdiObjectGuard<HBITMAP> mask(info.hbmMask);
    GdiObjectGuard<HBITMAP> colour(info.hbmColor);
    BITMAP bm;
    int w = 0, h = 0;
    if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bm, &bm)) {
        w = bm.bmWidth;
        h = bm.bmHeight;
    } else if (info.hbmMask && GetObjectW(info.hbmMask, sizeof bm, &bm)) {
        // A monochrome icon: its mask holds the AND and the XOR halves.
        w = bm.bmWidth;
        h = bm.bmHeight / 2;
    }
    if (w <= 0 || h <= 0)
        return;
    int x = rect->left + DivRound(rect->right - rect->left - w, 2);
    int y = rect->top + DivRound(rect->bottom - rect->top - h, 2);
    if (!disabled) {
        DrawIconEx(dc, x, y, icon, w, h, 0, nullptr, DI_NORMAL);
        return;
    }
    // The silhouette: a monochrome copy in which every non-white pixel of
    // the icon is 0, painted through the grey brush.
    MemoryDcGuard memory(dc);
    GdiObjectGuard<HBITMAP> shape(CreateCompatibleBitmap(memory.dc, w, h));
    SelectGuard useShape(memory.dc, shape.object);
    PatBlt(memory.dc, 0, 0, w, h, WHITENESS);
    DrawIconEx(memory.dc, 0, 0, icon, w, h, 0, nullptr, DI_NORMAL);
    TextColorGuard black(dc, RGB(0, 0, 0));
    BkColorGuard white(dc, RGB(255, 255, 255));
    SelectGuard useGrey(dc, grey.object);
    BitBlt(dc, x, y, w, h, memory.dc, 0, 0, kRopPSDPxax);
}
