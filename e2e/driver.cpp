// The outside driver of Kavrel.exe used by the end-to-end tests: run folders,
// process start and stop, window search, user actions as window messages and
// reading back what the windows show. See driver.h.
#include "e2e/driver.h"
#include "e2e/jobtie.h"

#include <commctrl.h>

#include <stdint.h>
#include <string.h>

#include <set>
#include <vector>

#include "winbase/uitext.h"

namespace e2e {

namespace {

// Sent messages that wait for the program give up after this long, so that a
// hung program fails the test instead of blocking it.
const UINT kSendTimeoutMs = 5000;

LRESULT SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                             &result))
        return 0;
    return static_cast<LRESULT>(result);
}

// When KAVREL_E2E_RECORD names a file, every text read back from the
// program (its controls, status bar, message boxes and files) is appended to it, so that two builds
// worked through the same cases can be compared byte for byte.
void Record(const char* kind, const std::string& bytes) {
    static wchar_t path[MAX_PATH] = L"";
    static int known = 0;
    if (!known)
        known = GetEnvironmentVariableW(L"KAVREL_E2E_RECORD", path, MAX_PATH) ? 1 : -1;
    if (known < 0)
        return;
    // Polls read the same texts until they change, how often depends on
    // timing: each distinct text is recorded once, where it first appears.
    static std::set<std::string> seen;
    std::string entry = std::string("== ") + kind + "\n" + bytes + "\n";
    if (!seen.insert(entry).second)
        return;
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, entry.data(), static_cast<DWORD>(entry.size()), &written, nullptr);
    CloseHandle(file);
}

std::string AnsiOf(const wchar_t* wide, size_t length) {
    std::vector<char> ansi(length * 2 + 2, 0);
    AnsiFromWide(wide, ansi.data(), static_cast<int>(ansi.size()));
    return ansi.data();
}

bool CopyProgramFile(const wchar_t* name, const std::wstring& folder) {
    std::wstring from = BuildFolder() + name;
    std::wstring to = folder + name;
    return CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}

bool HasClass(HWND window, const wchar_t* name) {
    wchar_t cls[32] = L"";
    GetClassNameW(window, cls, 32);
    return _wcsicmp(cls, name) == 0;
}

DWORD ProcessOf(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid;
}

struct DialogSearch {
    DWORD ProcessId;
    HWND Except;
    HWND Owner;
    int ChildId;
    bool MessageBoxOnly;
    HWND Found;
};

struct ChildSearch {
    bool WantIcon; // false: a static with text
    std::string Text;
    bool Found;
};

BOOL CALLBACK MatchStatic(HWND child, LPARAM param) {
    ChildSearch* s = reinterpret_cast<ChildSearch*>(param);
    if (!HasClass(child, L"Static") || !IsWindowVisible(child))
        return TRUE;
    LONG style = GetWindowLongW(child, GWL_STYLE);
    bool icon = (style & SS_TYPEMASK) == SS_ICON;
    if (s->WantIcon) {
        if (icon && SendBounded(child, STM_GETICON, 0, 0) != 0) {
            s->Found = true;
            return FALSE;
        }
        return TRUE;
    }
    if (icon)
        return TRUE;
    std::string text = Text(child);
    if (text.empty())
        return TRUE;
    s->Text = text;
    s->Found = true;
    return FALSE;
}

BOOL CALLBACK CountButtons(HWND child, LPARAM param) {
    if (HasClass(child, L"Button") && IsWindowVisible(child))
        ++*reinterpret_cast<int*>(param);
    return TRUE;
}

bool LooksLikeMessageBox(HWND window) {
    // Neither the main window (results log) nor the dimension dialog (rows)
    // nor a file dialog (file name field).
    if (GetDlgItem(window, 106) || GetDlgItem(window, 103) || GetDlgItem(window, 0x47C) ||
        GetDlgItem(window, 0x480))
        return false;
    ChildSearch text = {false, std::string(), false};
    EnumChildWindows(window, MatchStatic, reinterpret_cast<LPARAM>(&text));
    int buttons = 0;
    EnumChildWindows(window, CountButtons, reinterpret_cast<LPARAM>(&buttons));
    return text.Found && buttons > 0;
}

BOOL CALLBACK MatchDialog(HWND window, LPARAM param) {
    DialogSearch* s = reinterpret_cast<DialogSearch*>(param);
    if (window == s->Except || ProcessOf(window) != s->ProcessId || !IsWindowVisible(window) ||
        !HasClass(window, L"#32770"))
        return TRUE;
    if (s->Owner && GetWindow(window, GW_OWNER) != s->Owner)
        return TRUE;
    if (s->ChildId && !GetDlgItem(window, s->ChildId))
        return TRUE;
    if (s->MessageBoxOnly && !LooksLikeMessageBox(window))
        return TRUE;
    s->Found = window;
    return FALSE;
}

// A block of memory inside the program's process, for the messages whose
// pointer the system passes on unchanged (common-control messages).
struct RemoteBuffer {
    HANDLE Process;
    void* Address;
};

RemoteBuffer NewRemoteBuffer(HWND window, SIZE_T size) {
    RemoteBuffer buffer = {nullptr, nullptr};
    buffer.Process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                                 ProcessOf(window));
    if (buffer.Process)
        buffer.Address =
            VirtualAllocEx(buffer.Process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    return buffer;
}

bool ReadRemote(const RemoteBuffer& buffer, void* out, SIZE_T size) {
    SIZE_T got = 0;
    return buffer.Address && ReadProcessMemory(buffer.Process, buffer.Address, out, size, &got) &&
           got == size;
}

void FreeRemoteBuffer(RemoteBuffer* buffer) {
    if (buffer->Address)
        VirtualFreeEx(buffer->Process, buffer->Address, 0, MEM_RELEASE);
    if (buffer->Process)
        CloseHandle(buffer->Process);
    buffer->Address = nullptr;
    buffer->Process = nullptr;
}

} // namespace

std::wstring BuildFolder() {
    wchar_t path[MAX_PATH] = L"";
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, n);
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

std::wstring MakeRunFolder(bool withLibrary, bool asciiName) {
    static int serial = 0;
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    wchar_t name[64];
    // A space and Cyrillic letters, as in a Russian user's folders: the
    // program must find its library, help and settings through such a path.
    wsprintfW(name, asciiName ? L"Kavrel e2e %lu-%d\\" : L"Kavrel e2e Катушки %lu-%d\\",
              GetCurrentProcessId(), ++serial);
    std::wstring folder = std::wstring(temp) + name;
    RemoveRunFolder(folder);
    if (!CreateDirectoryW(folder.c_str(), nullptr))
        return std::wstring();
    if (!CopyProgramFile(L"Kavrel.exe", folder) || !CopyProgramFile(L"Kavrel.chm", folder) ||
        (withLibrary && !CopyProgramFile(L"Kavrel.dll", folder))) {
        RemoveRunFolder(folder);
        return std::wstring();
    }
    return folder;
}

void RemoveRunFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileW((folder + found.cFileName).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

bool StartProgram(KavrelRun* run, const std::wstring& currentDirectory) {
    std::wstring exe = run->Folder + L"Kavrel.exe";
    std::wstring line = L"\"" + exe + L"\"";
    std::vector<wchar_t> commandLine(line.begin(), line.end());
    commandLine.push_back(0);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    run->Process = PROCESS_INFORMATION();
    run->Main = nullptr;
    // Suspended until it is tied to the test (e2e/jobtie.h): a test that
    // dies ends the program with it.
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, currentDirectory.c_str(), &startup, &run->Process))
        return false;
    bool tied = TieStarted(run->Process.hProcess);
    ResumeThread(run->Process.hThread);
    if (!tied) {
        StopKavrel(run);
        return false;
    }
    WaitForInputIdle(run->Process.hProcess, kWaitMs);
    return true;
}

bool StartKavrel(KavrelRun* run, const std::wstring& currentDirectory, int timeoutMs) {
    if (!StartProgram(run, currentDirectory))
        return false;
    DWORD pid = run->Process.dwProcessId;
    WaitUntil(
        [&] {
            HWND found = FindDialog(pid, nullptr, nullptr, 106);
            if (found && Text(found) == "Kavrel" && GetDlgItem(found, 101))
                run->Main = found;
            return run->Main != nullptr;
        },
        timeoutMs);
    if (!run->Main)
        return false;
    // The start-up has ended when the window answers and the focus is set.
    return WaitUntil([&] { return FocusOf(run->Main) != nullptr; }, timeoutMs);
}

bool WaitForExit(KavrelRun* run, DWORD* exitCode, int timeoutMs) {
    if (!run->Process.hProcess ||
        WaitForSingleObject(run->Process.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(run->Process.hProcess, exitCode) != 0;
}

void StopKavrel(KavrelRun* run) {
    if (!run->Process.hProcess)
        return;
    if (WaitForSingleObject(run->Process.hProcess, 0) != WAIT_OBJECT_0) {
        TerminateProcess(run->Process.hProcess, 99);
        WaitForSingleObject(run->Process.hProcess, kWaitMs);
    }
    CloseHandle(run->Process.hThread);
    CloseHandle(run->Process.hProcess);
    run->Process = PROCESS_INFORMATION();
    run->Main = nullptr;
}

HWND FindDialog(DWORD processId, HWND except, HWND owner, int childId) {
    DialogSearch s = {processId, except, owner, childId, false, nullptr};
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&s));
    return s.Found;
}

HWND WaitForDialog(DWORD processId, HWND except, HWND owner, int childId, int timeoutMs) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            found = FindDialog(processId, except, owner, childId);
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

HWND FindTopLevel(DWORD processId, const wchar_t* className) {
    for (HWND window = FindWindowExW(nullptr, nullptr, className, nullptr); window;
         window = FindWindowExW(nullptr, window, className, nullptr))
        if (ProcessOf(window) == processId && IsWindowVisible(window))
            return window;
    return nullptr;
}

HWND FindMessageBox(DWORD processId) {
    DialogSearch s = {processId, nullptr, nullptr, 0, true, nullptr};
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&s));
    return s.Found;
}

HWND WaitForMessageBox(DWORD processId, int timeoutMs) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            found = FindMessageBox(processId);
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

std::string MessageBoxText(HWND box) {
    ChildSearch s = {false, std::string(), false};
    EnumChildWindows(box, MatchStatic, reinterpret_cast<LPARAM>(&s));
    Record("message", s.Text);
    return s.Text;
}

bool MessageBoxHasIcon(HWND box) {
    ChildSearch s = {true, std::string(), false};
    EnumChildWindows(box, MatchStatic, reinterpret_cast<LPARAM>(&s));
    return s.Found;
}

bool PressMessageBoxButton(HWND box, int id, int timeoutMs) {
    HWND button = GetDlgItem(box, id);
    if (!button)
        return false;
    PostMessageW(button, BM_CLICK, 0, 0);
    return WaitUntil([&] { return !IsWindow(box); }, timeoutMs);
}

std::wstring WideText(HWND window) {
    if (!window)
        return std::wstring();
    LRESULT length = SendBounded(window, WM_GETTEXTLENGTH, 0, 0);
    std::vector<wchar_t> wide(static_cast<size_t>(length) + 2, 0);
    LRESULT got =
        SendBounded(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()));
    return std::wstring(wide.data(), static_cast<size_t>(got));
}

std::string Text(HWND window) {
    std::wstring wide = WideText(window);
    return AnsiOf(wide.c_str(), wide.size());
}

// Texts read by control id are the program's own fields, labels and log;
// window searches read other windows' titles, which are not recorded.
std::string Text(HWND dialog, int id) {
    std::string text = Text(GetDlgItem(dialog, id));
    Record("text", text);
    return text;
}

void TypeInto(HWND edit, const char* text) {
    SendBounded(edit, EM_SETSEL, 0, -1);
    std::vector<wchar_t> wide(strlen(text) + 1, 0);
    WideFromAnsi(text, wide.data(), static_cast<int>(wide.size()));
    for (const wchar_t* c = wide.data(); *c; ++c)
        SendBounded(edit, WM_CHAR, *c, 1);
}

void TypeInto(HWND dialog, int id, const char* text) {
    TypeInto(GetDlgItem(dialog, id), text);
}

void Click(HWND dialog, int id) {
    PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void ClickNow(HWND dialog, int id) {
    SendBounded(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void PressKey(HWND control, UINT virtualKey) {
    UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageW(control, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    PostMessageW(control, WM_KEYUP, virtualKey, 1 | (scan << 16) | 0xC0000000u);
}

void MenuCommand(HWND window, int id) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void SelectTab(HWND tabControl, int index) {
    // A real click in the middle of the tab: the control's own mouse handling
    // selects it and sends the notifications to its parent.
    RemoteBuffer buffer = NewRemoteBuffer(tabControl, sizeof(RECT));
    RECT rect = {};
    if (SendBounded(tabControl, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(buffer.Address)) &&
        ReadRemote(buffer, &rect, sizeof rect)) {
        LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        SendBounded(tabControl, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendBounded(tabControl, WM_LBUTTONUP, 0, at);
    }
    FreeRemoteBuffer(&buffer);
}

int CurrentTab(HWND tabControl) {
    return static_cast<int>(SendBounded(tabControl, TCM_GETCURSEL, 0, 0));
}

bool Checked(HWND dialog, int id) {
    return SendBounded(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Visible(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    return control && IsWindowVisible(control);
}

bool Enabled(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    return control && IsWindowEnabled(control);
}

HWND FocusOf(HWND anyWindowOfThread) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(anyWindowOfThread, nullptr);
    if (!thread || !GetGUIThreadInfo(thread, &info))
        return nullptr;
    return info.hwndFocus;
}

void Selection(HWND edit, DWORD* start, DWORD* end) {
    LRESULT both = SendBounded(edit, EM_GETSEL, 0, 0);
    *start = LOWORD(both);
    *end = HIWORD(both);
}

std::string StatusPart(HWND mainWindow, int part) {
    HWND status = GetDlgItem(mainWindow, 200);
    if (!status)
        return "(no status bar)";
    int length = LOWORD(SendBounded(status, SB_GETTEXTLENGTHW, part, 0));
    SIZE_T bytes = (static_cast<SIZE_T>(length) + 1) * sizeof(wchar_t);
    RemoteBuffer buffer = NewRemoteBuffer(status, bytes);
    std::vector<wchar_t> wide(static_cast<size_t>(length) + 1, 0);
    bool ok = buffer.Address &&
              (SendBounded(status, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(buffer.Address)),
               ReadRemote(buffer, wide.data(), bytes));
    FreeRemoteBuffer(&buffer);
    if (!ok)
        return "(unreadable status bar)";
    wide[static_cast<size_t>(length)] = 0;
    std::string text = AnsiOf(wide.data(), wide.size());
    Record("status", text);
    return text;
}

std::string LibraryString(const std::wstring& libraryPath, int id, int language) {
    HMODULE library = LoadLibraryExW(libraryPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!library)
        return "(no library)";
    char text[256] = "";
    LoadStringAnsiIn(library, static_cast<UINT>(id), static_cast<WORD>(language), text,
                     sizeof text);
    FreeLibrary(library);
    return text;
}

void ClipboardTexts(std::string* ansi, std::wstring* wide) {
    ansi->clear();
    wide->clear();
    if (!OpenClipboard(nullptr))
        return;
    if (HANDLE text = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(text))) {
            *ansi = bytes;
            GlobalUnlock(text);
        }
    }
    if (HANDLE text = GetClipboardData(CF_UNICODETEXT)) {
        if (const wchar_t* units = static_cast<const wchar_t*>(GlobalLock(text))) {
            *wide = units;
            GlobalUnlock(text);
        }
    }
    CloseClipboard();
}

bool AssociateTextFiles() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L".txt", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegCloseKey(key);
        return true;
    }
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, L".txt", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    static const wchar_t kType[] = L"txtfile";
    LONG written =
        RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kType), sizeof kType);
    RegCloseKey(key);
    return written == ERROR_SUCCESS;
}

bool ReadFileBytes(const std::wstring& path, std::string* bytes) {
    bytes->clear();
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
        bytes->append(chunk, got);
    CloseHandle(file);
    Record("file", *bytes);
    return true;
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ProfileValue(const std::wstring& path, const char* section, const char* key) {
    wchar_t wideSection[64], wideKey[64], value[256] = L"";
    WideFromAnsi(section, wideSection, 64);
    WideFromAnsi(key, wideKey, 64);
    GetPrivateProfileStringW(wideSection, wideKey, L"(missing)", value, 256, path.c_str());
    std::string text = AnsiOf(value, wcslen(value));
    Record("profile", text);
    return text;
}

namespace {

BOOL CALLBACK DescribeWindow(HWND window, LPARAM param) {
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t cls[64] = L"";
    GetClassNameW(window, cls, 64);
    char line[512];
    wsprintfA(line, "  pid %lu class %s title [", ProcessOf(window),
              AnsiOf(cls, wcslen(cls)).c_str());
    *reinterpret_cast<std::string*>(param) += line + Text(window) + "]\n";
    return TRUE;
}

} // namespace

std::string DescribeWindows() {
    std::string list = "windows:\n";
    EnumWindows(DescribeWindow, reinterpret_cast<LPARAM>(&list));
    return list;
}

bool WindowPainting(const KavrelRun& run, HWND window, int* width, int* height,
                    std::vector<DWORD>* pixels) {
    RECT client = {};
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return false;
    // The memory the probe writes into, named after the program's process.
    wchar_t name[64];
    wsprintfW(name, L"KavrelE2EPainting-%lu", run.Process.dwProcessId);
    DWORD size = 8 + static_cast<DWORD>(client.right) * client.bottom * 4;
    HANDLE mapping =
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name);
    if (!mapping)
        return false;
    // Loads the probe into the program (a thread there running LoadLibraryW,
    // which lies at the same address in every process; its exit code is the
    // 32-bit module handle), then runs its CopyWindowPainting there.
    std::wstring path = BuildFolder() + L"KavrelE2EPainting.dll";
    HMODULE local = LoadLibraryW(path.c_str());
    HANDLE process = run.Process.hProcess;
    SIZE_T pathBytes = (path.size() + 1) * sizeof(wchar_t);
    void* remotePath =
        VirtualAllocEx(process, nullptr, pathBytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    // A routine at `address` in the program, run there on a thread of its
    // own; true with its exit code once it has ended.
    auto runThere = [&](void* address, void* parameter, DWORD* code) {
        HANDLE thread = CreateRemoteThread(process, nullptr, 0,
                                           reinterpret_cast<LPTHREAD_START_ROUTINE>(address),
                                           parameter, 0, nullptr);
        if (!thread)
            return false;
        bool ended = WaitForSingleObject(thread, kWaitMs) == WAIT_OBJECT_0 &&
                     GetExitCodeThread(thread, code);
        CloseHandle(thread);
        return ended;
    };
    bool read = false;
    DWORD module = 0, copied = 1;
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    void* loadLibrary = reinterpret_cast<void*>(GetProcAddress(kernel, "LoadLibraryW"));
    void* freeLibrary = reinterpret_cast<void*>(GetProcAddress(kernel, "FreeLibrary"));
    void* copy =
        local ? reinterpret_cast<void*>(GetProcAddress(local, "CopyWindowPainting")) : nullptr;
    if (local && copy && remotePath &&
        WriteProcessMemory(process, remotePath, path.c_str(), pathBytes, nullptr) &&
        runThere(loadLibrary, remotePath, &module) && module) {
        char* there = reinterpret_cast<char*>(static_cast<uintptr_t>(module)) +
                      (reinterpret_cast<char*>(copy) - reinterpret_cast<char*>(local));
        read = runThere(there, window, &copied) && copied == 0;
        DWORD freed = 0;
        runThere(freeLibrary, reinterpret_cast<void*>(static_cast<uintptr_t>(module)), &freed);
    }
    if (read) {
        const int32_t* shared =
            static_cast<const int32_t*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
        read = shared != nullptr;
        if (read) {
            *width = shared[0];
            *height = shared[1];
            const DWORD* bits = reinterpret_cast<const DWORD*>(shared + 2);
            pixels->assign(bits, bits + static_cast<size_t>(shared[0]) * shared[1]);
            for (DWORD& b : *pixels)
                b &= 0xFFFFFF;
            UnmapViewOfFile(shared);
        }
    }
    if (remotePath)
        VirtualFreeEx(process, remotePath, 0, MEM_RELEASE);
    if (local)
        FreeLibrary(local);
    CloseHandle(mapping);
    return read;
}

RECT WindowRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

} // namespace e2e
