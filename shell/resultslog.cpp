// The results log: edit 106 of the main dialog. Lines are always appended at
// the caret, which stays at the end because the log is read-only and never
// takes a button-down message. Each calculation opens a numbered block with
// AppendResultHeader. The log can be cleared (menu, popup, double-click) and
// copied to the clipboard (popup).
#include "shell/resultslog.h"

#include "base/boundedtext.h"
#include "base/decimalint.h"
#include "shell/records.h"
#include "shell/statusbar.h"
#include "winbase/subclass.h"
#include "winbase/uitext.h"
#include "shell/resourcetext.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

static const int kLogId = 106;

static HWND ResultsLog() {
    return MainControl(kLogId);
}

void AppendResultLine(const char* text) {
    HWND log = ResultsLog();
    ReplaceSelAnsi(log, text);
    ReplaceSelAnsi(log, "\r\n");
    SendMessageW(log, EM_SETSEL, (WPARAM)-1, 0);
}

void AppendResultHeader() {
    char line[kLineSize];
    char piece[kLineSize];

    // The header is a format with the block's number at "%d": the text
    // before it, the number, the text after it (Russian puts the number
    // first, English after the word).
    ++ResultCount;
    char number[kDecimalIntSize];
    FormatDecimal(ResultCount, number);
    LoadProgramText(kStrBlockHeaderFormat, piece, sizeof piece);
    char* place = strstr(piece, "%d");
    const char* after = "";
    if (place) {
        *place = 0;
        after = place + 2;
    }
    line[0] = 0;
    AppendText(line, piece);
    AppendText(line, number);
    AppendText(line, after);
    AppendResultLine(line);

    if (Data.Page == 0 || Data.Page == 1) {
        LoadProgramText(Data.Page == 0 ? kStrTabDesign : kStrTabInductance, piece, sizeof piece);
        AppendResultLine(piece);
    }

    GetDlgItemTextAnsi(MainDialog, Data.Point1, line, sizeof line);
    AppendResultLine(line);

    if (Data.Page == 0) {
        strcpy(line, "  ");
        LoadProgramText(kStrInductance, piece, sizeof piece);
        AppendText(line, piece);
        GetDlgItemTextAnsi(MainDialog, 121, piece, sizeof piece);
        AppendText(line, piece);
        LoadProgramText(kStrMicrohenry, piece, sizeof piece);
        AppendText(line, piece);
        AppendResultLine(line);
    }
}

void ClearResultsLog() {
    SetWindowTextAnsi(ResultsLog(), "");
    BlankStatusBar();
    ResultCount = 0;
}

// Hands a block to the clipboard; on failure the block stays ours and is freed.
static void PutClipboardBlock(UINT format, HGLOBAL block) {
    if (block && !SetClipboardData(format, block))
        GlobalFree(block);
}

static HGLOBAL CopyToGlobal(const void* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, size);
    if (!block)
        return nullptr;
    void* memory = GlobalLock(block);
    if (!memory) {
        GlobalFree(block);
        return nullptr;
    }
    memcpy(memory, data, size);
    GlobalUnlock(block);
    return block;
}

void CopyResultsLog() {
    if (!OpenClipboard(MainDialog))
        return;
    // The whole log, however long: the CP1251 text for CF_TEXT, its UTF-16
    // form for CF_UNICODETEXT, and the Russian locale that names the code page
    // of the CF_TEXT bytes.
    int length = 0;
    char* text = GetWindowTextAnsiAlloc(ResultsLog(), &length);
    wchar_t* wide = text ? NewWideFromAnsi(text) : nullptr;
    if (!wide) { // no memory for the copies: the clipboard keeps what it had
        free(text);
        CloseClipboard();
        return;
    }
    LCID russian = MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), SORT_DEFAULT);
    HGLOBAL ansiBlock = CopyToGlobal(text, (size_t)length + 1);
    HGLOBAL wideBlock = CopyToGlobal(wide, (wcslen(wide) + 1) * sizeof(wchar_t));
    HGLOBAL localeBlock = CopyToGlobal(&russian, sizeof russian);
    free(text);
    FreeWide(wide);
    EmptyClipboard();
    PutClipboardBlock(CF_TEXT, ansiBlock);
    PutClipboardBlock(CF_UNICODETEXT, wideBlock);
    PutClipboardBlock(CF_LOCALE, localeBlock);
    CloseClipboard();
}

static void ShowResultsPopup(HWND log) {
    if (GetWindowTextLengthW(log) == 0)
        return;
    POINT at;
    GetCursorPos(&at);
    TrackPopupMenu(ResultsPopupMenu, TPM_CENTERALIGN | TPM_RIGHTALIGN | TPM_RIGHTBUTTON, at.x, at.y,
                   0, MainDialog, nullptr);
}

LRESULT CALLBACK ResultsLogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    switch (message) {
    case WM_LBUTTONDBLCLK:
        ClearResultsLog();
        break; // and passed on
    case WM_RBUTTONDOWN:
        ShowResultsPopup(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
        return 0;
    case WM_CONTEXTMENU:
        // The edit control would answer the right button's release with its
        // own Undo/Cut/Paste menu; the log has only the results popup, and
        // on an empty log no menu at all.
        return 0;
    }
    return PassToNext(window, message, wParam, lParam, ResultsLogProc);
}
