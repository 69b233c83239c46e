// The numeric input filter: a subclass procedure in front of the standard
// edit procedure of every value field. Only typed characters are judged, so
// program writes and pastes reach the edit unchanged. The windows are Unicode,
// so a typed character is a whole UTF-16 code: it is compared whole, never by
// its low byte, or a Cyrillic letter such as U+0430 would pass as a "0".
#include "controls/numfilter.h"

#include "winbase/subclass.h"
#include "winbase/uitext.h"

#include <stdlib.h>
#include <string.h>

// True when the field's whole text holds a point.
static bool TextHasPoint(HWND window) {
    int length = 0;
    char* text = GetWindowTextAnsiAlloc(window, &length);
    bool found = memchr(text, '.', length) != nullptr;
    free(text);
    return found;
}

// True when the field holds exactly "0" and the selection starts after it.
static bool CaretAfterLoneZero(HWND window) {
    char text[3];
    if (GetWindowTextLengthW(window) != 1)
        return false;
    GetWindowTextAnsi(window, text, sizeof text);
    if (strcmp(text, "0") != 0)
        return false;
    DWORD selection = (DWORD)SendMessageW(window, EM_GETSEL, 0, 0);
    return LOWORD(selection) == 1;
}

// Whether a typed character may reach the edit.
static bool CharacterAllowed(HWND window, WPARAM code) {
    if (code >= L'0' && code <= L'9')
        return !CaretAfterLoneZero(window);
    if (code == 8) // backspace
        return true;
    if (code == L'.')
        return SendMessageW(window, WM_GETTEXTLENGTH, 0, 0) != 0 && !TextHasPoint(window);
    return false;
}

LRESULT CALLBACK NumericEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR) {
    if (message == WM_CHAR && !CharacterAllowed(window, wParam))
        return 0;
    return PassToNext(window, message, wParam, lParam, NumericEditProc);
}

bool InstallNumericFilter(HWND edit) {
    return InstallSubclass(edit, NumericEditProc);
}
