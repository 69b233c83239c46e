// Test harness for the dimension dialog (see dimdlg_winutil.h): the real main
// dialog, and timers that work modal dialogs and message boxes from inside
// their modal loops.
#include "shell/resourcetext.h"
#include "dimdlg/tests/dimdlg_winutil.h"

#include "app/maindlg.h"
#include "dimdlg/dimdlg.h"
#include "shell/records.h"
#include "winbase/uitext.h"
#include "resources/resource.h"

#include <commctrl.h>
#include <string.h>

namespace {

std::wstring ProgramDirectoryFile(const wchar_t* name) {
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path, n);
    dir.erase(dir.find_last_of(L"\\/") + 1);
    return dir + name;
}

void PumpPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageW(MainDialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t cls[64];
    GetClassNameW(window, cls, 64);
    return lstrcmpW(cls, name) == 0;
}

struct Finder {
    HWND owner;
    bool messageBox;
    HWND found;
};

BOOL CALLBACK FindProc(HWND window, LPARAM param) {
    Finder* f = (Finder*)param;
    if (!IsClass(window, L"#32770") || window == MainDialog || !IsWindowVisible(window))
        return TRUE;
    bool isBox = GetDlgItem(window, 0xFFFF) != nullptr && GetDlgItem(window, 101) == nullptr;
    if (f->messageBox ? isBox : (!isBox && GetWindow(window, GW_OWNER) == f->owner)) {
        f->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindThreadDialog(HWND owner, bool messageBox) {
    Finder f = {owner, messageBox, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindProc, (LPARAM)&f);
    return f.found;
}

// ---- the dimension dialog's modal loop ----
std::vector<DialogStep> gSteps;
size_t gNextStep;
HWND gDialog;
DialogRun gRun;
int gTries;

// The dialog has settled when it is the active window and the focus, which
// it sets itself while it opens, lies inside it. Under Wine the activation
// comes back from the X server, later on a loaded machine, so the first step
// waits for it rather than running at the first tick after the dialog shows.
bool Settled(HWND dialog) {
    HWND focus = GetFocus();
    return GetActiveWindow() == dialog && focus && (focus == dialog || IsChild(dialog, focus));
}

// Ticks of 10 ms: up to 30 s for the dialog to appear and as long again for
// it to settle, generous bounds that only end a run that hangs.
const int kMaxTicks = 3000;

VOID CALLBACK StepTimer(HWND, UINT, UINT_PTR id, DWORD) {
    if (!gDialog) {
        gDialog = FindThreadDialog(MainDialog, false);
        if (!gDialog) {
            if (++gTries > kMaxTicks)
                KillTimer(nullptr, id);
            return;
        }
        gRun.opened = true;
        gTries = 0;
    }
    if (gNextStep == 0 && !Settled(gDialog) && ++gTries <= kMaxTicks)
        return;
    KillTimer(nullptr, id);
    if (gNextStep < gSteps.size()) {
        DialogStep step = gSteps[gNextStep++];
        step(gDialog);
    }
    if (!IsWindowVisible(gDialog))
        return; // ended by the step
    if (gNextStep < gSteps.size()) {
        SetTimer(nullptr, 0, 10, StepTimer);
        return;
    }
    gRun.leftOpen = true;
    SendMessageW(gDialog, WM_CLOSE, 0, 0);
}

// ---- message boxes ----
BoxSeen* gBox;
int gBoxTries;

VOID CALLBACK BoxTimer(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindThreadDialog(nullptr, true);
    if (!box) {
        if (++gBoxTries > 300)
            KillTimer(nullptr, id);
        return;
    }
    KillTimer(nullptr, id);
    if (gBox) {
        gBox->shown = true;
        gBox->text = ControlText(box, 0xFFFF);
        gBox->caption = WindowText(box);
        gBox->owner = GetWindow(box, GW_OWNER);
        HWND icon = GetDlgItem(box, 0x0440);
        gBox->icon = icon && IsWindowVisible(icon) && SendMessageW(icon, STM_GETICON, 0, 0);
    }
    SendMessageW(box, WM_COMMAND, IDOK, 0);
}

} // namespace

void StartMainDialog() {
    if (MainDialog && IsWindow(MainDialog)) {
        SetForegroundWindow(MainDialog);
        return;
    }
    // No settings file: every test starts from the program's initial state.
    DeleteFileW(ProgramDirectoryFile(L"kavrel.ini").c_str());
    ProgramInstance = GetModuleHandleW(nullptr);
    ResourceLibrary = LoadLibraryW(ProgramDirectoryFile(L"Kavrel.dll").c_str());
    Contur1 = (ConturProc)(void*)GetProcAddress(ResourceLibrary, "Contur1");
    Contur2 = (ConturProc)(void*)GetProcAddress(ResourceLibrary, "Contur2");
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    CreateDialogParamW(ProgramInstance, MAKEINTRESOURCEW(IDD_DIALOG1), nullptr, MainDlgProc, 0);
    ShowWindow(MainDialog, SW_SHOW);
    SetForegroundWindow(MainDialog);
    PumpPending();
}

void SelectMode(int page) {
    TabCtrl_SetCurSel(TabControl, page);
    NMHDR n = {TabControl, 101, (UINT)TCN_SELCHANGE};
    SendMessageW(MainDialog, WM_NOTIFY, 101, (LPARAM)&n);
}

void SelectCoilForm(int radio) {
    SendMessageW(GetDlgItem(MainDialog, radio), BM_CLICK, 0, 0);
}

void TypeMainField(const char* text) {
    SetDlgItemTextAnsi(MainDialog, 121, text);
}

void ClearLog() {
    SendMessageW(MainDialog, WM_COMMAND, 902, 0);
}

void ChooseSelection(int page, int point1, int point2, const char* induct) {
    SelectMode(page);
    SelectCoilForm(point1);
    if (page == 0)
        TypeMainField(induct ? induct : "10");
    Data.Point2 = point2;
    ClearLog();
}

void TypeRows(HWND dialog, const char* const rows[7]) {
    for (int row = 1; row <= 7; row++)
        if (rows[row - 1])
            SetControlText(dialog, 100 + 3 * row, rows[row - 1]);
}

std::string LogText() {
    return WindowText(GetDlgItem(MainDialog, 106));
}

std::string StatusText(int part) {
    int length = LOWORD(SendMessageW(StatusBar, SB_GETTEXTLENGTHW, part, 0));
    std::wstring wide(length + 1, L'\0');
    SendMessageW(StatusBar, SB_GETTEXTW, part, (LPARAM)&wide[0]);
    std::string text(2 * length + 2, '\0');
    AnsiFromWide(wide.c_str(), &text[0], (int)text.size());
    text.resize(strlen(text.c_str()));
    return text;
}

DialogRun RunDimensionDialog(const std::vector<DialogStep>& steps) {
    gSteps = steps;
    gNextStep = 0;
    gDialog = nullptr;
    gRun = DialogRun();
    gTries = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 10, StepTimer);
    SendMessageW(GetDlgItem(MainDialog, 104), BM_CLICK, 0, 0);
    if (!gRun.opened)
        KillTimer(nullptr, timer);
    PumpPending();
    return gRun;
}

DialogRun RunDimensionDialogFrom(const std::vector<WORD>& dialogTemplate,
                                 const std::vector<DialogStep>& steps) {
    gSteps = steps;
    gNextStep = 0;
    gDialog = nullptr;
    gRun = DialogRun();
    gTries = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 10, StepTimer);
    DialogBoxIndirectParamW(ResourceLibrary, (LPCDLGTEMPLATEW)dialogTemplate.data(), MainDialog,
                            DimensionDlgProc, Data.Point1);
    if (!gRun.opened)
        KillTimer(nullptr, timer);
    PumpPending();
    return gRun;
}

namespace {

// Bytes past a sz_Or_Ord field of a dialog template starting at `at` (words).
size_t SkipSzOrOrd(const WORD* words, size_t at) {
    if (words[at] == 0x0000)
        return at + 1;
    if (words[at] == 0xFFFF)
        return at + 2;
    while (words[at] != 0)
        at++;
    return at + 1;
}

} // namespace

std::vector<WORD> TemplateWithFont(const wchar_t* face, WORD points) {
    HRSRC found = FindResourceW(ResourceLibrary, L"COIL0", (LPCWSTR)RT_DIALOG);
    const WORD* words = (const WORD*)LockResource(LoadResource(ResourceLibrary, found));
    size_t size = SizeofResource(ResourceLibrary, found) / sizeof(WORD);
    // DLGTEMPLATEEX: 13 words of header, menu, class, title, then the font:
    // point size, weight, italic and charset, typeface; items DWORD-aligned.
    size_t at = SkipSzOrOrd(words, 13);
    at = SkipSzOrOrd(words, at);
    at = SkipSzOrOrd(words, at);
    size_t pointsAt = at;
    size_t faceAt = at + 3;
    size_t itemsAt = SkipSzOrOrd(words, faceAt);
    itemsAt += itemsAt % 2;
    std::vector<WORD> out(words, words + faceAt);
    out[pointsAt] = points;
    for (const wchar_t* c = face; *c; c++)
        out.push_back((WORD)*c);
    out.push_back(0);
    if (out.size() % 2)
        out.push_back(0);
    out.insert(out.end(), words + itemsAt, words + size);
    return out;
}

bool AddSixByThirteenFont(const wchar_t* face) {
    // A Windows 2.0 raster font (FNT): a 118-byte header, a table of glyph
    // widths and offsets, one 6 x 13 bitmap per character 32..255, the name.
    const int first = 32, last = 255, count = last - first + 2;
    const int height = 13, width = 6, header = 118, bits = header + 4 * count;
    char name[64];
    WideCharToMultiByte(CP_ACP, 0, face, -1, name, sizeof name, nullptr, nullptr);
    const int faceAt = bits + count * height;
    std::string fnt(faceAt + strlen(name) + 1, '\0');
    auto word = [&](int at, int v) {
        fnt[at] = (char)(v & 0xFF);
        fnt[at + 1] = (char)((v >> 8) & 0xFF);
    };
    auto dword = [&](int at, int v) {
        word(at, v & 0xFFFF);
        word(at + 2, (v >> 16) & 0xFFFF);
    };
    word(0, 0x200);            // version
    dword(2, (int)fnt.size()); // size
    word(68, 8);               // points
    word(70, 96);              // vertical and horizontal resolution
    word(72, 96);
    word(74, 10);        // ascent
    word(76, 2);         // internal leading: the 8-point em is 11 pixels
    word(83, FW_NORMAL); // weight
    word(86, width);     // pixel width (fixed pitch) and height
    word(88, height);
    fnt[90] = 0x20;  // fixed pitch, Swiss
    word(91, width); // average and maximum width
    word(93, width);
    fnt[95] = (char)first;
    fnt[96] = (char)last;
    fnt[97] = (char)('?' - first); // default character
    word(99, count);               // bytes per bitmap row, all glyphs
    dword(105, faceAt);
    dword(113, bits);
    for (int i = 0; i < count; i++) {
        word(header + 4 * i, width);
        word(header + 4 * i + 2, bits + i * height);
        fnt[bits + i * height + height / 2] = (char)0x78; // a dash: some ink
    }
    memcpy(&fnt[faceAt], name, strlen(name));
    DWORD fonts = 0;
    return AddFontMemResourceEx(&fnt[0], (DWORD)fnt.size(), nullptr, &fonts) != nullptr &&
           fonts > 0;
}

SIZE DialogBaseUnits(HWND dialog) {
    RECT units = {0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    return SIZE{units.right, units.bottom};
}

BoxSeen ExpectMessageBox(const std::function<void()>& action) {
    BoxSeen seen;
    BoxSeen* outer = gBox;
    gBox = &seen;
    gBoxTries = 0;
    UINT_PTR timer = SetTimer(nullptr, 0, 10, BoxTimer);
    action();
    if (!seen.shown)
        KillTimer(nullptr, timer);
    gBox = outer;
    return seen;
}

bool AnyMessageBox(const std::function<void()>& action) {
    return ExpectMessageBox(action).shown;
}

std::string WindowText(HWND window) {
    int length = 0;
    char* text = GetWindowTextAnsiAlloc(window, &length);
    std::string result(text, length);
    free(text);
    return result;
}

std::string ControlText(HWND window, int id) {
    return WindowText(GetDlgItem(window, id));
}

void SetControlText(HWND dialog, int id, const char* text) {
    SetDlgItemTextAnsi(dialog, id, text);
}

void Click(HWND dialog, int id) {
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

bool Visible(HWND dialog, int id) {
    return (GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool Enabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}

RECT ChildRect(HWND dialog, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
    return r;
}

SIZE OuterSize(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

std::string ResourceString(int id) {
    char text[128];
    LoadProgramText(id, text, sizeof text);
    return text;
}

bool FocusedWithAllSelected(HWND control) {
    if (GetFocus() != control)
        return false;
    DWORD start = 0, end = 0;
    SendMessageW(control, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    return start == 0 && end == (DWORD)GetWindowTextLengthW(control);
}

int LiveGdiObjects() {
    DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted)
        return (int)counted;
    int live = 0;
    for (UINT_PTR slot = 1; slot < 0x10000; slot++)
        live += GetObjectType((HGDIOBJ)slot) != 0;
    return live;
}

static INT_PTR CALLBACK PlainProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

static TemplateGeometry Measure(HWND dialog) {
    TemplateGeometry geometry;
    geometry.dialog = OuterSize(dialog);
    geometry.frame = ChildRect(dialog, 101);
    geometry.ok = ChildRect(dialog, 1);
    geometry.groupBox = ChildRect(dialog, 122);
    DestroyWindow(dialog);
    return geometry;
}

const TemplateGeometry& Template() {
    static TemplateGeometry geometry;
    static bool measured = false;
    if (!measured) {
        geometry = Measure(CreateDialogParamW(ResourceLibrary, L"COIL0", MainDialog, PlainProc, 0));
        measured = true;
    }
    return geometry;
}

TemplateGeometry MeasureTemplate(const std::vector<WORD>& dialogTemplate) {
    return Measure(CreateDialogIndirectParamW(
        ResourceLibrary, (LPCDLGTEMPLATEW)dialogTemplate.data(), MainDialog, PlainProc, 0));
}
