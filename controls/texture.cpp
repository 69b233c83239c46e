// The textured button background as device bitmaps. The image itself (the
// palette from the system button colours, the pattern and the grain) is
// computed by controls/textureimage.cpp; here the current system colours are
// read and the one image becomes one or two bitmaps compatible with the
// screen: the normal look, and the hot look from the same pixels with the
// lighter palette copied over the colour table, so both have the same grain.
#include "controls/texture.h"

#include <string.h>

#include "winbase/gdiguard.h"
#include "controls/textureimage.h"

static HBITMAP BitmapFromImage(HDC screen, const TextureImage* image) {
    const BITMAPINFO* info = (const BITMAPINFO*)image->Block;
    return CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, TexturePixels(image), info,
                          DIB_RGB_COLORS);
}

TextureBitmaps MakeTextureBitmap(int style, const RECT* rect, int noise, int hoverTint,
                                 int baseTint, COLORREF tintColor) {
    TextureBitmaps result = {nullptr, nullptr};
    TextureSystemColors system;
    system.Shadow = GetSysColor(COLOR_BTNSHADOW);
    system.Face = GetSysColor(COLOR_BTNFACE);
    system.Highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    TextureImage image;
    if (!BuildTextureImage(style, rect->right - rect->left, rect->bottom - rect->top, noise,
                           hoverTint, baseTint, tintColor, &system, &image))
        return result;
    {
        WindowDcGuard screen(nullptr);
        result.Normal = BitmapFromImage(screen.dc, &image);
        if (image.HotPalette) {
            memcpy(TexturePalette(&image), image.HotPalette, kTexturePaletteSize);
            result.Hot = BitmapFromImage(screen.dc, &image);
        }
    }
    FreeTextureImage(&image);
    return result;
}
