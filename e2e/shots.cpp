// kavrel_shots: puts the real Kavrel.exe into the states that the README's
// screenshots show (the three tabs, the dimension dialog, the frequency rows
// and picture, the pot-core, multilayer and thin-film spiral dialogs, a
// message box and About), driving it from outside like the end-to-end tests, and
// hands each state over to scripts/screenshots.sh, which takes the picture.
//
//   kavrel_shots.exe HANDSHAKE_FOLDER [LANGUAGE]
//
// For each picture NAME it writes NAME.rect into the handshake folder (the
// window's screen rectangle: left top width height) and waits until the
// script has created NAME.done. Ends with exit code 0 when every picture
// was taken, 1 otherwise, 2 on bad usage.
//
// LANGUAGE, eight hexadecimal digits (00000409 for English), starts the
// program in that interface language: before the start it is written as
// Language in [Data] of the settings file in the program's folder, the key
// that the program keeps while a language other than Russian is chosen. The
// settings file as it is at the start is copied into the handshake folder
// as settings-at-start.ini, so that the script can check what the program
// was started with. Without LANGUAGE the program starts without a settings
// file, in Russian.
#include "e2e/driver.h"

#include <shellapi.h>
#include <stdio.h>
#include <wctype.h>

#include <string>

using namespace e2e;

namespace {

std::wstring Handshake;
KavrelRun Run;

// Offers one window to the script and waits for its picture.
bool Offer(const wchar_t* name, HWND window) {
    // The mouse out of the way (no hover look), and the window painted.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(700);
    RECT rect = WindowRect(window);
    std::wstring rectFile = Handshake + name + L".rect";
    std::wstring doneFile = Handshake + name + L".done";
    std::wstring partFile = rectFile + L".part";
    FILE* out = _wfopen(partFile.c_str(), L"w");
    if (!out)
        return false;
    fprintf(out, "%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
            rect.bottom - rect.top);
    fclose(out);
    MoveFileW(partFile.c_str(), rectFile.c_str());
    bool taken = WaitUntil([&] { return FileExists(doneFile); }, 60000);
    if (!taken)
        fprintf(stderr, "kavrel_shots: no picture taken of %ls\n", name);
    return taken;
}

// Eight hexadecimal digits, as the settings file writes its [Data] numbers.
bool IsLanguageId(const wchar_t* text) {
    int count = 0;
    for (; text[count]; ++count) {
        if (!iswxdigit(text[count]))
            return false;
    }
    return count == 8;
}

// Writes the language key into the settings file of the program's folder
// and copies the file into the handshake folder.
bool PresetLanguage(const std::wstring& folder, const wchar_t* language) {
    std::wstring settings = folder + L"kavrel.ini";
    if (!WritePrivateProfileStringW(L"Data", L"Language", language, settings.c_str()))
        return false;
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, settings.c_str()); // flush
    std::wstring copy = Handshake + L"settings-at-start.ini";
    return CopyFileW(settings.c_str(), copy.c_str(), FALSE) != 0;
}

void FillRows(HWND dialog, const char* const* values, int count) {
    for (int row = 0; row < count; ++row)
        TypeInto(dialog, 103 + 3 * row, values[row]);
}

HWND OpenDimensions() {
    Click(Run.Main, 104);
    return WaitForDialog(Run.Process.dwProcessId, Run.Main, Run.Main, 103);
}

bool Confirm(HWND dialog) {
    Click(dialog, 1);
    return WaitUntil([&] { return !IsWindow(dialog); }, 60000);
}

bool SelectMode(int page) {
    SelectTab(GetDlgItem(Run.Main, 101), page);
    return WaitUntil([&] { return CurrentTab(GetDlgItem(Run.Main, 101)) == page; });
}

// The coil at its working frequency: with File > "Уточнённый расчёт"
// checked, the dimension dialog of the model's worked example (mode 1, 112)
// with its frequency rows, then the picture of File > "График на частоте…".
bool TakeFrequency() {
    const int kPrecise = 908, kPlot = 909;
    MenuCommand(Run.Main, kPrecise);
    if (!SelectMode(1))
        return false;
    ClickNow(Run.Main, 112);
    HWND dims = OpenDimensions();
    const char* coil[] = {"9.5", "0.5", "20", "30"};
    if (!dims)
        return false;
    FillRows(dims, coil, 4);
    TypeInto(dims, 147, "10");
    if (!Offer(L"frequency-dialog", dims) || !Confirm(dims))
        return false;
    MenuCommand(Run.Main, kPlot);
    HWND picture = nullptr;
    if (!WaitUntil([&] {
            picture = FindTopLevel(Run.Process.dwProcessId, L"KavrelFrequencyPlot");
            return picture != nullptr;
        }))
        return false;
    if (!Offer(L"frequency-plot", picture))
        return false;
    PressKey(picture, VK_ESCAPE);
    MenuCommand(Run.Main, kPrecise);
    return WaitUntil([&] { return !IsWindow(picture); });
}

// Closes a dialog the way its title bar's close button does.
bool CloseDialog(HWND dialog) {
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    return WaitUntil([&] { return !IsWindow(dialog); });
}

// Opens the dimension dialog of `radio` on tab `page` and offers it.
bool TakeDimensions(int page, int radio, const wchar_t* name) {
    if (!SelectMode(page))
        return false;
    ClickNow(Run.Main, radio);
    HWND dims = OpenDimensions();
    return dims && Offer(name, dims) && CloseDialog(dims);
}

// The other dialogs: the pot core with custom dimensions (its longest row
// labels and the list of cores), the message box of its OK pressed with the
// rows empty, the multilayer coil, the thin-film spiral and About.
bool TakeOtherDialogs() {
    if (!SelectMode(0))
        return false;
    TypeInto(Run.Main, 121, "100");
    ClickNow(Run.Main, 118);
    HWND dims = OpenDimensions();
    if (!dims || !Offer(L"potcore-dialog", dims))
        return false;
    Click(dims, 1);
    HWND box = WaitForMessageBox(Run.Process.dwProcessId);
    if (!box || !Offer(L"message-box", box) || !PressMessageBoxButton(box, IDOK) ||
        !CloseDialog(dims))
        return false;
    if (!TakeDimensions(0, 115, L"multilayer-dialog") || !TakeDimensions(1, 117, L"spiral-dialog"))
        return false;
    MenuCommand(Run.Main, 905);
    HWND about = WaitForDialog(Run.Process.dwProcessId, Run.Main, Run.Main, 110);
    return about && Offer(L"about", about) && CloseDialog(about);
}

bool TakeAll() {
    // Tab 0: a close-wound coil designed for 10 uH.
    TypeInto(Run.Main, 121, "10");
    ClickNow(Run.Main, 112);
    HWND dims = OpenDimensions();
    const char* design[] = {"10", "0.5"};
    if (!dims)
        return false;
    FillRows(dims, design, 2);
    if (!Confirm(dims))
        return false;
    if (!Offer(L"main-tab0", Run.Main))
        return false;

    // The dimension dialog of that coil, with the values just used.
    dims = OpenDimensions();
    if (!dims || !Offer(L"dimension-dialog", dims))
        return false;
    PostMessageW(dims, WM_CLOSE, 0, 0);
    if (!WaitUntil([&] { return !IsWindow(dims); }))
        return false;

    // Tab 1: the inductance of a coil on a ferrite ring.
    if (!SelectMode(1))
        return false;
    ClickNow(Run.Main, 116);
    dims = OpenDimensions();
    const char* ring[] = {"20", "10", "5", "100", "2000"};
    if (!dims)
        return false;
    FillRows(dims, ring, 5);
    if (!Confirm(dims) || !Offer(L"main-tab1", Run.Main))
        return false;

    // Tab 2: the frequency of 10 uH with 100 pF.
    if (!SelectMode(2))
        return false;
    ClickNow(Run.Main, 111);
    TypeInto(Run.Main, 121, "10");
    TypeInto(Run.Main, 124, "100");
    std::string before = Text(Run.Main, 106);
    Click(Run.Main, 104);
    if (!WaitUntil([&] { return Text(Run.Main, 106) != before; }))
        return false;
    if (!Offer(L"main-tab2", Run.Main))
        return false;
    return TakeFrequency() && TakeOtherDialogs();
}

} // namespace

int main() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args || count < 2 || count > 3 || (count == 3 && !IsLanguageId(args[2]))) {
        fprintf(stderr, "usage: kavrel_shots HANDSHAKE_FOLDER [LANGUAGE: 8 hex digits]\n");
        return 2;
    }
    Handshake = args[1];
    if (Handshake.empty() || Handshake.back() != L'\\')
        Handshake += L'\\';
    std::wstring language = count == 3 ? args[2] : L"";
    LocalFree(args);

    Run.Folder = MakeRunFolder(true);
    if (!Run.Folder.empty() && !language.empty() && !PresetLanguage(Run.Folder, language.c_str())) {
        fprintf(stderr, "kavrel_shots: could not write the language into kavrel.ini\n");
        RemoveRunFolder(Run.Folder);
        return 1;
    }
    if (Run.Folder.empty() || !StartKavrel(&Run, Run.Folder)) {
        fprintf(stderr, "kavrel_shots: Kavrel.exe did not start\n");
        StopKavrel(&Run);
        return 1;
    }
    bool ok = TakeAll();
    if (!ok)
        fprintf(stderr, "kavrel_shots: the program did not reach a pictured state\n");
    PostMessageW(Run.Main, WM_CLOSE, 0, 0);
    DWORD code = 1;
    if (!WaitForExit(&Run, &code, 2 * kWaitMs))
        ok = false;
    StopKavrel(&Run);
    RemoveRunFolder(Run.Folder);
    return ok ? 0 : 1;
}
