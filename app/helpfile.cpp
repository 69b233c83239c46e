// Help > Contents (see helpfile.h). On Windows the help file is shown by the
// system's help viewer. Wine's viewer has no HTML engine here and shows empty
// pages, so under Wine the pages are opened as HTML files, which Wine passes
// to the host system's browser (a window the program cannot own, which is
// therefore neither raised nor closed). The viewer windows of the two help
// files are known by the viewer's class and the title each file's project
// gives it, so that either is closed at exit and on a switch of language,
// and the one of the interface's language is raised.
#include "app/helpfile.h"

#include "app/helptitles.h"

#include "shell/records.h"
#include "winbase/programpath.h"
#include "winbase/uitext.h"
#include "shell/resourcetext.h"

#include <shellapi.h>
#include <wchar.h>

const wchar_t kHelpWindowClass[] = L"HH Parent";

// The titles as the two help projects give them (written by the build).
static const wchar_t kHelpTitleRussian[] = KAVREL_HELP_TITLE_RU;
static const wchar_t kHelpTitleEnglish[] = KAVREL_HELP_TITLE_EN;

const wchar_t* HelpWindowTitle(int language) {
    return language == kLanguageEnglish ? kHelpTitleEnglish : kHelpTitleRussian;
}

// Whether `window` is a viewer of one of the two help files: its class is the
// viewer's and its title is one of the two files'.
static bool IsHelpWindow(HWND window) {
    wchar_t name[128];
    if (!GetClassNameW(window, name, 128) || wcscmp(name, kHelpWindowClass) != 0 ||
        !GetWindowTextW(window, name, 128))
        return false;
    return wcscmp(name, kHelpTitleRussian) == 0 || wcscmp(name, kHelpTitleEnglish) == 0;
}

// Library strings of the two failure messages; the file's path follows them.
enum { kStrHelpMissing = kStrHelpFileMissing, kStrHelpNoViewer = kStrHelpViewerMissing };

bool RunningUnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool HelpFilePath(bool underWine, wchar_t* out, int outCount) {
    // The English help is a second file beside the Russian one.
    bool english = UiLanguage == kLanguageEnglish;
    const wchar_t* name = underWine ? (english ? L"help-en\\index.html" : L"help\\index.html")
                                    : (english ? L"Kavrel-en.chm" : L"Kavrel.chm");
    return ProgramFilePathW(name, out, outCount);
}

// The first viewer window of the interface's help file restored and made the
// foreground window; false when none is open (a viewer of the other
// language's file is no help in this one).
static bool RaiseHelpWindow() {
    HWND viewer = FindWindowW(kHelpWindowClass, HelpWindowTitle(UiLanguage));
    if (!viewer)
        return false;
    if (IsIconic(viewer))
        ShowWindow(viewer, SW_RESTORE);
    SetForegroundWindow(viewer);
    return true;
}

// Library string `id`, a line break and `path`, in a message box.
static void ReportHelpFailure(HWND owner, int id, const wchar_t* path) {
    char label[128];
    LoadProgramText(id, label, sizeof label);
    wchar_t text[128 + 2 + kPathChars];
    const int count = (int)(sizeof text / sizeof text[0]);
    int used = WideFromAnsi(label, text, 128);
    text[used++] = L'\n';
    wcsncpy(text + used, path, (size_t)(count - used - 1)); // a longer path is cut
    text[count - 1] = 0;
    MessageBoxW(owner, text, L"Kavrel", MB_OK | MB_ICONERROR);
}

bool OpenHelpFile(HWND owner, const wchar_t* path) {
    INT_PTR result = (INT_PTR)ShellExecuteW(owner, nullptr, path, nullptr, nullptr, SW_SHOWDEFAULT);
    if (result > 32)
        return true;
    bool missing = result == SE_ERR_FNF || result == SE_ERR_PNF ||
                   GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES;
    ReportHelpFailure(owner, missing ? kStrHelpMissing : kStrHelpNoViewer, path);
    return false;
}

bool ShowHelp(HWND owner, bool underWine) {
    if (!underWine && RaiseHelpWindow())
        return true;
    // By its full path beside the program, never resolved against the
    // current directory.
    wchar_t path[kPathChars];
    if (!HelpFilePath(underWine, path, kPathChars))
        return false;
    return OpenHelpFile(owner, path);
}

// EnumWindows callback: collects the help viewer windows into a list.
struct HelpWindowList {
    HWND windows[64];
    int count;
};

static BOOL CALLBACK CollectHelpWindow(HWND window, LPARAM data) {
    HelpWindowList* list = (HelpWindowList*)data;
    if (IsHelpWindow(window))
        list->windows[list->count++] = window;
    return list->count < 64;
}

void CloseHelpWindows() {
    // Collected first: a window that closes changes the list being walked.
    HelpWindowList list = {};
    EnumWindows(CollectHelpWindow, (LPARAM)&list);
    for (int i = 0; i < list.count; ++i)
        SendMessageW(list.windows[i], WM_CLOSE, 0, 0);
}
