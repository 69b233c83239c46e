// Helpers of the main dialog's tests; see mainwin_winutil.h.
#include "app/tests/mainwin_winutil.h"

#include "app/maindlg.h"
#include "shell/records.h"
#include "winbase/programpath.h"
#include "winbase/uitext.h"
#include "calc/variables.h"
#include "kavreldll/texts.h"
#include "resources/resource.h"

#include <commctrl.h>
#include <stdlib.h>
#include <string.h>
#include <vector>
#include <wchar.h>

namespace mainwin {

static std::wstring IniPath() {
    wchar_t path[MAX_PATH + 16];
    ProgramFilePathW(L"kavrel.ini", path, MAX_PATH + 16);
    return path;
}

void ResetShellState() {
    Data = {0, 111, 0};
    Variables = {};
    ResultCount = 0;
    FirstSelectionDone = false;
    PreciseCalculation = false;
    DeleteFileW(IniPath().c_str());
}

HWND Open() {
    ProgramInstance = GetModuleHandleW(nullptr);
    wchar_t path[MAX_PATH + 16];
    ProgramFilePathW(L"Kavrel.dll", path, MAX_PATH + 16);
    ResourceLibrary = LoadLibraryW(path);
    if (!ResourceLibrary)
        return nullptr;
    Contur1 = (ConturProc)(void*)GetProcAddress(ResourceLibrary, "Contur1");
    Contur2 = (ConturProc)(void*)GetProcAddress(ResourceLibrary, "Contur2");
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    HWND dialog =
        CreateDialogParamW(ProgramInstance, MAKEINTRESOURCEW(IDD_DIALOG1), nullptr, MainDlgProc, 0);
    if (dialog) {
        ShowWindow(dialog, SW_SHOW);
        SetForegroundWindow(dialog);
        Pump();
    }
    return dialog;
}

void Close(HWND dialog) {
    if (!dialog)
        return;
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    DestroyWindow(dialog);
    Pump();
    Contur1 = nullptr;
    Contur2 = nullptr;
    MainDialog = nullptr;
    DeleteFileW(IniPath().c_str());
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::string Text(HWND window) {
    int length = 0;
    char* text = GetWindowTextAnsiAlloc(window, &length);
    std::string result(text, length);
    free(text);
    return result;
}

std::string Text(HWND dialog, int id) {
    return Text(GetDlgItem(dialog, id));
}

std::string Str(int id) {
    const char* text = BuiltinString(id);
    return text ? text : "<no string>";
}

bool Visible(HWND dialog, int id) {
    return (GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool Enabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}

bool Checked(HWND dialog, int id) {
    return SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string StatusPart(int part) {
    wchar_t wide[256] = {};
    int length = LOWORD(SendMessageW(StatusBar, SB_GETTEXTLENGTHW, part, 0));
    if (length >= 256)
        return "<too long>";
    SendMessageW(StatusBar, SB_GETTEXTW, part, (LPARAM)wide);
    char text[256];
    AnsiFromWide(wide, text, sizeof text);
    return text;
}

void ClickTab(HWND dialog, int page) {
    HWND tab = GetDlgItem(dialog, 101);
    RECT item = {};
    SendMessageW(tab, TCM_GETITEMRECT, page, (LPARAM)&item);
    LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageW(tab, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(tab, WM_LBUTTONUP, 0, at);
    Pump();
}

void Click(HWND dialog, int id) {
    SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0);
    Pump();
}

void SetText(HWND dialog, int id, const char* text) {
    SetDlgItemTextAnsi(dialog, id, text);
}

void Type(HWND control, const wchar_t* text) {
    for (const wchar_t* c = text; *c; ++c)
        SendMessageW(control, WM_CHAR, *c, 1);
}

bool FocusedWithAllSelected(HWND control) {
    DWORD start = 0, end = 0;
    SendMessageW(control, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    return GetFocus() == control && start == 0 && (int)end == GetWindowTextLengthW(control);
}

namespace {
std::function<bool()> TickFunction;
int TickCount = 0;
int DoneAt = 0;
DWORD TickStarted = 0;
int TickTimeout = 0;

BOOL CALLBACK FindDialogWindow(HWND window, LPARAM context) {
    HWND* found = (HWND*)context;
    wchar_t className[32];
    GetClassNameW(window, className, 32);
    if (window != found[1] && IsWindowVisible(window) && wcscmp(className, L"#32770") == 0) {
        found[0] = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (DoneAt)
        return;
    ++TickCount;
    if (TickFunction && TickFunction()) {
        DoneAt = TickCount;
        KillTimer(nullptr, timer);
        return;
    }
    if (GetTickCount() - TickStarted > (DWORD)TickTimeout) {
        // Nobody finished: close what is open rather than hang.
        EndMenu();
        HWND box = FindThreadDialog(MainDialog);
        if (box)
            PostMessageW(box, WM_CLOSE, 0, 0);
    }
}
} // namespace

HWND FindThreadDialog(HWND except) {
    HWND found[2] = {nullptr, except};
    EnumThreadWindows(GetCurrentThreadId(), FindDialogWindow, (LPARAM)found);
    return found[0];
}

int WhileTicking(const std::function<void()>& action, const std::function<bool()>& tick,
                 int timeoutMs) {
    TickFunction = tick;
    TickCount = 0;
    DoneAt = 0;
    TickStarted = GetTickCount();
    TickTimeout = timeoutMs;
    UINT_PTR timer = SetTimer(nullptr, 0, 30, Tick);
    action();
    // The action may return before the tick is done (nothing modal opened):
    // keep ticking until it is, or the time is up.
    while (!DoneAt && GetTickCount() - TickStarted < (DWORD)timeoutMs + 500) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            Sleep(5);
        }
    }
    KillTimer(nullptr, timer);
    TickFunction = nullptr;
    return DoneAt;
}

static std::vector<unsigned char> BitmapBits(HBITMAP bitmap, BITMAP* info) {
    std::vector<unsigned char> bits;
    if (!bitmap || !GetObjectW(bitmap, sizeof *info, info))
        return bits;
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info->bmWidth;
    header.bmiHeader.biHeight = info->bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    bits.resize((size_t)info->bmWidth * info->bmHeight * 4);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, info->bmHeight, bits.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bits;
}

bool PictureIs(HWND dialog, const char* bitmapName) {
    HBITMAP shown = (HBITMAP)SendDlgItemMessageW(dialog, 105, STM_GETIMAGE, IMAGE_BITMAP, 0);
    wchar_t name[32];
    WideFromAnsi(bitmapName, name, 32);
    HBITMAP expected = (HBITMAP)LoadImageW(ResourceLibrary, name, IMAGE_BITMAP, 0, 0, 0);
    BITMAP a = {}, b = {};
    std::vector<unsigned char> shownBits = BitmapBits(shown, &a);
    std::vector<unsigned char> expectedBits = BitmapBits(expected, &b);
    if (expected)
        DeleteObject(expected);
    return !shownBits.empty() && a.bmWidth == b.bmWidth && a.bmHeight == b.bmHeight &&
           shownBits == expectedBits;
}

} // namespace mainwin
