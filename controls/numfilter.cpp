// The numeric input filter: a subclass procedure in front of the standard
// edit procedure of every value field. Typed characters are judged one by
// one; a paste (WM_PASTE, or Shift+Insert, which the edit handles itself) is
// let in only when its text is what the user could have typed there,
// character by character. Program writes (WM_SETTEXT) reach the edit
// unchanged. The windows are Unicode,
// so a typed character is a whole UTF-16 code: it is compared whole, never by
// its low byte, or a Cyrillic letter such as U+0430 would pass as a "0".
#include "controls/numfilter.h"

#include "winbase/subclass.h"
#include "winbase/uitext.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

// True when the field's whole text holds a point.
static bool TextHasPoint(HWND window) {
    int length = 0;
    char* text = GetWindowTextAnsiAlloc(window, &length);
    if (!text) // the text cannot be searched: no point is let in
        return true;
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

// Whether `text` (length characters), typed one character after the other
// into a field holding `field` (fieldLength characters, room for length more)
// with the selection start..end, passes CharacterAllowed's rules at every
// character: a digit not right after a lone leading zero, a point only into
// a field that holds something and no point yet. `field` is worked on.
static bool TypableAt(wchar_t* field, int fieldLength, int start, int end, const wchar_t* text,
                      int length) {
    for (int i = 0; i < length; ++i) {
        wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            if (fieldLength == 1 && field[0] == L'0' && start == 1)
                return false;
        } else if (c == L'.') {
            if (fieldLength == 0 || wmemchr(field, L'.', fieldLength))
                return false;
        } else {
            return false;
        }
        // The character replaces the selection; the caret follows it.
        wmemmove(field + start + 1, field + end, fieldLength - end);
        field[start] = c;
        fieldLength += 1 - (end - start);
        end = ++start;
    }
    return true;
}

// Whether the clipboard's text may be pasted into the field: the part a
// single-line edit inserts (up to the first line break) must be what the
// user could have typed at the current selection. An empty clipboard pastes
// nothing and is let through; a clipboard that cannot be opened, or a field
// whose text cannot be held for the check, gives no paste.
static bool PasteAllowed(HWND window) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT))
        return true;
    if (!OpenClipboard(window)) // held by another window: the text cannot be judged
        return false;
    bool allowed = true;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const wchar_t* pasted = data ? (const wchar_t*)GlobalLock(data) : nullptr;
    if (pasted) {
        int length = 0;
        while (pasted[length] && pasted[length] != L'\r' && pasted[length] != L'\n')
            ++length;
        int fieldLength = GetWindowTextLengthW(window);
        wchar_t* field = (wchar_t*)malloc((fieldLength + length + 1) * sizeof(wchar_t));
        if (!field) {
            allowed = false;
        } else {
            fieldLength = GetWindowTextW(window, field, fieldLength + 1);
            DWORD start = 0, end = 0;
            SendMessageW(window, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
            if ((int)end > fieldLength)
                end = (DWORD)fieldLength;
            if (start > end)
                start = end;
            allowed = TypableAt(field, fieldLength, (int)start, (int)end, pasted, length);
            free(field);
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    return allowed;
}

LRESULT CALLBACK NumericEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR) {
    if (message == WM_CHAR && !CharacterAllowed(window, wParam))
        return 0;
    if (message == WM_PASTE && !PasteAllowed(window))
        return 0;
    // Shift+Insert, the keyboard's other paste, is handled by the edit itself.
    if (message == WM_KEYDOWN && wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 &&
        GetKeyState(VK_CONTROL) >= 0 && !PasteAllowed(window))
        return 0;
    return PassToNext(window, message, wParam, lParam, NumericEditProc);
}

bool InstallNumericFilter(HWND edit) {
    return InstallSubclass(edit, NumericEditProc);
}
