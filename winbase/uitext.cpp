// CP1251 <-> UTF-16 conversion for every text that crosses the user interface.
#include "winbase/uitext.h"

#include <stdlib.h>
#include <string.h>

static const UINT kCodePage = 1251;

int WideFromAnsi(const char* text, wchar_t* out, int outCount) {
    if (outCount <= 0)
        return 0;
    out[0] = 0;
    if (!text || !*text)
        return 0;
    int len = (int)strlen(text);
    int need = MultiByteToWideChar(kCodePage, 0, text, len, nullptr, 0);
    if (need < outCount) {
        int n = MultiByteToWideChar(kCodePage, 0, text, len, out, outCount - 1);
        out[n] = 0;
        return n;
    }
    // Too long: convert in full and cut (CP1251 is one wide char per byte).
    wchar_t* whole = NewWideFromAnsi(text);
    int n = outCount - 1;
    memcpy(out, whole, n * sizeof(wchar_t));
    out[n] = 0;
    FreeWide(whole);
    return n;
}

int AnsiFromWide(const wchar_t* text, char* out, int outSize) {
    if (outSize <= 0)
        return 0;
    out[0] = 0;
    if (!text || !*text)
        return 0;
    int len = (int)wcslen(text);
    if (len > outSize - 1)
        len = outSize - 1; // one byte per UTF-16 unit in a single-byte code page
    int n = WideCharToMultiByte(kCodePage, 0, text, len, out, outSize - 1, "?", nullptr);
    out[n] = 0;
    return n;
}

wchar_t* NewWideFromAnsi(const char* text) {
    if (!text)
        text = "";
    int len = (int)strlen(text);
    wchar_t* out = (wchar_t*)malloc((len + 1) * sizeof(wchar_t));
    int n = len ? MultiByteToWideChar(kCodePage, 0, text, len, out, len) : 0;
    out[n] = 0;
    return out;
}

void FreeWide(wchar_t* text) {
    free(text);
}

void SetWindowTextAnsi(HWND window, const char* text) {
    wchar_t* wide = NewWideFromAnsi(text);
    SetWindowTextW(window, wide);
    FreeWide(wide);
}

int GetWindowTextAnsi(HWND window, char* buf, int size) {
    if (size <= 0)
        return 0;
    wchar_t* wide = (wchar_t*)malloc(size * sizeof(wchar_t));
    wide[0] = 0;
    GetWindowTextW(window, wide, size);
    int n = AnsiFromWide(wide, buf, size);
    free(wide);
    return n;
}

char* GetWindowTextAnsiAlloc(HWND window, int* length) {
    int len = GetWindowTextLengthW(window);
    wchar_t* wide = (wchar_t*)malloc((len + 1) * sizeof(wchar_t));
    wide[0] = 0;
    int got = GetWindowTextW(window, wide, len + 1);
    wide[got] = 0;
    char* out = (char*)malloc(got + 1);
    int n = got ? WideCharToMultiByte(kCodePage, 0, wide, got, out, got, "?", nullptr) : 0;
    out[n] = 0;
    free(wide);
    if (length)
        *length = n;
    return out;
}

void SetDlgItemTextAnsi(HWND dialog, int id, const char* text) {
    SetWindowTextAnsi(GetDlgItem(dialog, id), text);
}

int GetDlgItemTextAnsi(HWND dialog, int id, char* buf, int size) {
    return GetWindowTextAnsi(GetDlgItem(dialog, id), buf, size);
}

int MessageBoxAnsi(HWND owner, const char* text, const char* caption, UINT type) {
    wchar_t* wtext = NewWideFromAnsi(text);
    wchar_t* wcaption = NewWideFromAnsi(caption);
    int r = MessageBoxW(owner, wtext, wcaption, type);
    FreeWide(wtext);
    FreeWide(wcaption);
    return r;
}

int MessageBoxExAnsi(HWND owner, const char* text, const char* caption, UINT type, WORD language) {
    wchar_t* wtext = NewWideFromAnsi(text);
    wchar_t* wcaption = NewWideFromAnsi(caption);
    int r = MessageBoxExW(owner, wtext, wcaption, type, language);
    FreeWide(wtext);
    FreeWide(wcaption);
    return r;
}

int LoadStringAnsi(HINSTANCE module, UINT id, char* buf, int size) {
    if (size <= 0)
        return 0;
    buf[0] = 0;
    // With a zero buffer size LoadStringW hands out a read-only pointer to the
    // resource itself, which is not terminated.
    const wchar_t* res = nullptr;
    int len = LoadStringW(module, id, (LPWSTR)&res, 0);
    if (len <= 0 || !res)
        return 0;
    if (len > size - 1)
        len = size - 1;
    int n = WideCharToMultiByte(kCodePage, 0, res, len, buf, size - 1, "?", nullptr);
    buf[n] = 0;
    return n;
}

BOOL TextOutAnsi(HDC dc, int x, int y, const char* text, int length) {
    if (length < 0)
        length = (int)strlen(text);
    wchar_t* wide = (wchar_t*)malloc((length + 1) * sizeof(wchar_t));
    int n = length ? MultiByteToWideChar(kCodePage, 0, text, length, wide, length) : 0;
    BOOL r = TextOutW(dc, x, y, wide, n);
    free(wide);
    return r;
}

int DrawTextAnsi(HDC dc, const char* text, int length, RECT* rect, UINT format) {
    if (length < 0)
        length = (int)strlen(text);
    wchar_t* wide = (wchar_t*)malloc((length + 1) * sizeof(wchar_t));
    int n = length ? MultiByteToWideChar(kCodePage, 0, text, length, wide, length) : 0;
    wide[n] = 0;
    int r = DrawTextW(dc, wide, n, rect, format);
    free(wide);
    return r;
}

void ReplaceSelAnsi(HWND edit, const char* text) {
    wchar_t* wide = NewWideFromAnsi(text);
    SendMessageW(edit, EM_REPLACESEL, FALSE, (LPARAM)wide);
    FreeWide(wide);
}
