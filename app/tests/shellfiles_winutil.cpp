// Helpers of the settings, circuit and results-file tests; see
// shellfiles_winutil.h.
#include "shell/resourcetext.h"
#include "app/tests/shellfiles_winutil.h"

#include "app/maindlg.h"
#include "shell/records.h"
#include "winbase/uitext.h"
#include "resources/resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <stdlib.h>

bool BindResourceLibraryForTest() {
    ProgramInstance = GetModuleHandleW(nullptr);
    ResourceLibrary = LoadLibraryW(L"Kavrel.dll");
    if (!ResourceLibrary)
        return false;
    Contur1 = (ConturProc)(void*)GetProcAddress(ResourceLibrary, "Contur1");
    Contur2 = (ConturProc)(void*)GetProcAddress(ResourceLibrary, "Contur2");
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    return true;
}

HWND OpenMainDialogForTest() {
    if (!BindResourceLibraryForTest())
        return nullptr;
    HWND dialog =
        CreateDialogParamW(ProgramInstance, MAKEINTRESOURCEW(IDD_DIALOG1), nullptr, MainDlgProc, 0);
    if (dialog) {
        ShowWindow(dialog, SW_SHOW);
        PumpMessagesForTest();
    }
    return dialog;
}

void CloseMainDialogForTest(HWND dialog) {
    if (!dialog)
        return;
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    DestroyWindow(dialog);
    PumpMessagesForTest();
    // The close request freed the library; its entry points are gone too.
    Contur1 = nullptr;
    Contur2 = nullptr;
    MainDialog = nullptr;
}

void PumpMessagesForTest() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

namespace {

std::vector<ModalAnswer> ScriptSteps;
size_t ScriptNext = 0;
HWND ScriptIgnore = nullptr;
HWND ScriptCurrent = nullptr; // the window answered last, until it is gone
UINT_PTR ScriptTimer = 0;
DWORD ScriptStarted = 0;
bool ScriptCancelled = false;

struct Search {
    HWND found;
};

BOOL CALLBACK FindModalWindow(HWND window, LPARAM context) {
    Search* search = (Search*)context;
    wchar_t className[32];
    GetClassNameW(window, className, 32);
    if (window == ScriptIgnore || !IsWindowVisible(window) || !IsWindowEnabled(window) ||
        wcscmp(className, L"#32770") != 0)
        return TRUE;
    search->found = window;
    return FALSE;
}

void CALLBACK ScriptTick(HWND, UINT, UINT_PTR, DWORD) {
    if (ScriptCurrent && IsWindow(ScriptCurrent) && IsWindowEnabled(ScriptCurrent))
        return; // the window answered last is still closing
    ScriptCurrent = nullptr;
    Search search = {nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindModalWindow, (LPARAM)&search);
    if (!search.found)
        return;
    if (ScriptNext < ScriptSteps.size() && GetTickCount() - ScriptStarted < 60000) {
        ScriptCurrent = search.found;
        ScriptSteps[ScriptNext++](search.found);
        return;
    }
    // Nobody answers this window: cancel it rather than hang the test.
    ScriptCancelled = true;
    ScriptCurrent = search.found;
    PostMessageW(search.found, WM_COMMAND, IDCANCEL, 0);
    PostMessageW(search.found, WM_CLOSE, 0, 0);
}

} // namespace

void StartModalScript(HWND ignore, const std::vector<ModalAnswer>& steps) {
    ScriptSteps = steps;
    ScriptNext = 0;
    ScriptIgnore = ignore;
    ScriptCurrent = nullptr;
    ScriptCancelled = false;
    ScriptStarted = GetTickCount();
    ScriptTimer = SetTimer(nullptr, 0, 50, ScriptTick);
}

int StopModalScript() {
    KillTimer(nullptr, ScriptTimer);
    ScriptTimer = 0;
    PumpMessagesForTest();
    return (int)ScriptNext;
}

bool ModalScriptCancelledSomething() {
    return ScriptCancelled;
}

std::string WindowTextForTest(HWND window) {
    return WholeTextForTest(window);
}

std::string MessageBoxTextForTest(HWND box) {
    return WholeTextForTest(GetDlgItem(box, 0xFFFF));
}

void PressForTest(HWND window, int id) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(window, id));
}

std::string WholeTextForTest(HWND window) {
    int length = 0;
    char* text = GetWindowTextAnsiAlloc(window, &length);
    std::string result(text, length);
    free(text);
    return result;
}

std::vector<std::string> SplitLinesForTest(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start < text.size())
        lines.push_back(text.substr(start)); // an unterminated last line
    return lines;
}

std::string LibraryStringForTest(int id) {
    char text[128];
    LoadProgramText(id, text, sizeof text);
    return text;
}

std::string ReadFileBytes(const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    ASSERT_TRUE(WriteFile(file, bytes.data(), (DWORD)bytes.size(), &done, nullptr));
    CloseHandle(file);
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, path.c_str());
}
