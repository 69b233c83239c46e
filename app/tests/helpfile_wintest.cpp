// Help > Contents under Wine, with the real main dialog: the program knows
// it runs under Wine and opens the HTML pages beside it, which Wine hands to
// the host's browser (here a recorder standing in for the browser, so no
// browser opens); the help file's viewer, as on Windows, opens once however
// often the command is given and is brought back to the front instead;
// every viewer window is closed with the dialog; and a file that cannot be
// opened is reported in a message box that names it and says what is
// missing.
#include "app/helpfile.h"
#include "app/menustatus.h"
#include "shell/records.h"
#include "app/tests/mainwin_winutil.h"
#include "app/tests/shellfiles_winutil.h"
#include "resources/resource.h"
#include "shell/resourcetext.h"
#include "winbase/programpath.h"
#include "winbase/uitext.h"

#include <gtest/gtest.h>
#include <string>
#include <tlhelp32.h>
#include <vector>

using namespace mainwin;

namespace {

std::wstring BesideTheTest(const wchar_t* name) {
    wchar_t path[MAX_PATH + 16];
    ProgramFilePathW(name, path, MAX_PATH + 16);
    return path;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Ansi(const std::wstring& text) {
    std::vector<char> out(text.size() * 2 + 8);
    AnsiFromWide(text.c_str(), out.data(), (int)out.size());
    return out.data();
}

// The viewer titles the two help projects give (help/Kavrel.hhp and
// help/en/Kavrel.hhp), written out here by hand.
const wchar_t kRussianTitle[] = L"Kavrel version 3.0 Help";
const wchar_t kEnglishTitle[] = L"Kavrel version 3.0 Help (English)";

// Every top-level window of the help viewer's class and the given title.
std::vector<HWND> HelpWindows(const wchar_t* title = kRussianTitle) {
    std::vector<HWND> found;
    HWND after = nullptr;
    while ((after = FindWindowExW(nullptr, after, kHelpWindowClass, title)))
        if (IsWindowVisible(after))
            found.push_back(after);
    return found;
}

// The help viewers this process started that are still running: the shell
// creates the viewer's process before ShellExecute returns, so a second
// viewer is counted as soon as the call that started it is back.
int ViewerProcesses() {
    int count = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
        if (entry.th32ParentProcessID == GetCurrentProcessId() &&
            lstrcmpiW(entry.szExeFile, L"hh.exe") == 0)
            ++count;
    CloseHandle(snapshot);
    return count;
}

// Pumps for up to `ms` until `done`; returns whether it became true.
template <typename F> bool PumpUntil(F done, int ms) {
    for (int waited = 0; waited < ms; waited += 50) {
        if (done())
            return true;
        Pump();
        Sleep(50);
    }
    return done();
}

// Under Wine (whose user hive holds the key Software\\Wine, absent on
// Windows) Help > Contents takes the pages, on Windows the help file.
TEST(HelpFile, UnderWineThePagesAreChosenElseTheHelpFile) {
    HKEY wine = nullptr;
    bool wineKey = RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Wine", 0, KEY_READ, &wine) == 0;
    if (wine)
        RegCloseKey(wine);
    EXPECT_EQ(RunningUnderWine(), wineKey);

    wchar_t path[MAX_PATH + 16];
    ASSERT_TRUE(HelpFilePath(false, path, MAX_PATH + 16));
    EXPECT_EQ(std::wstring(path), BesideTheTest(L"Kavrel.chm"));
    ASSERT_TRUE(HelpFilePath(true, path, MAX_PATH + 16));
    EXPECT_EQ(std::wstring(path), BesideTheTest(L"help\\index.html"));
    // The build puts both beside the program.
    EXPECT_TRUE(Exists(BesideTheTest(L"Kavrel.chm")));
    EXPECT_TRUE(Exists(BesideTheTest(L"help\\index.html")));
    wchar_t small[8] = L"junk";
    EXPECT_FALSE(HelpFilePath(true, small, 8));
    EXPECT_STREQ(small, L"");
}

// A stand-in viewer window of this process that counts its close requests.
int FakeCloses = 0;
LRESULT CALLBACK FakeViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        ++FakeCloses;
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND FakeViewer(const wchar_t* title) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSW viewerClass = {};
        viewerClass.lpfnWndProc = FakeViewerProc;
        viewerClass.hInstance = GetModuleHandleW(nullptr);
        viewerClass.lpszClassName = kHelpWindowClass;
        registered = RegisterClassW(&viewerClass) != 0;
    }
    HWND window =
        CreateWindowExW(0, kHelpWindowClass, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                        150, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    Pump();
    return window;
}

using HelpTest = MainDialogFixture;

// Wine's winebrowser starts the first program of the Browsers list with the
// page's address: the list is pointed at the recorder the build writes
// beside the test, and given back afterwards.
TEST_F(HelpTest, ContentsUnderWineHandsThePagesToTheBrowser) {
    std::wstring recorder = BesideTheTest(L"browser_recorder.sh");
    std::wstring record = BesideTheTest(L"browser_opened.txt");
    ASSERT_TRUE(Exists(recorder)) << "the build writes bin/browser_recorder.sh";
    typedef char*(__cdecl * UnixNameProc)(const wchar_t*);
    UnixNameProc unixName = (UnixNameProc)(void*)GetProcAddress(GetModuleHandleW(L"kernel32.dll"),
                                                                "wine_get_unix_file_name");
    ASSERT_NE(unixName, nullptr);
    char* unixRecorder = unixName(recorder.c_str());
    ASSERT_NE(unixRecorder, nullptr);
    wchar_t browsers[MAX_PATH * 2];
    MultiByteToWideChar(CP_UTF8, 0, unixRecorder, -1, browsers, MAX_PATH * 2);
    HeapFree(GetProcessHeap(), 0, unixRecorder);

    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\WineBrowser", 0, nullptr, 0,
                              KEY_READ | KEY_WRITE, nullptr, &key, nullptr),
              0);
    wchar_t saved[1024] = L"";
    DWORD savedSize = sizeof saved;
    bool hadList =
        RegQueryValueExW(key, L"Browsers", nullptr, nullptr, (BYTE*)saved, &savedSize) == 0;
    RegSetValueExW(key, L"Browsers", 0, REG_SZ, (const BYTE*)browsers,
                   (DWORD)((wcslen(browsers) + 1) * sizeof(wchar_t)));
    DeleteFileW(record.c_str());

    StartModalScript(dialog, {});
    SendMessageW(dialog, WM_COMMAND, 904, 0);
    bool opened = PumpUntil([&] { return ReadFileBytes(record) != "<missing>"; }, 60000);
    StopModalScript();

    if (hadList)
        RegSetValueExW(key, L"Browsers", 0, REG_SZ, (const BYTE*)saved, savedSize);
    else
        RegDeleteValueW(key, L"Browsers");
    RegCloseKey(key);

    EXPECT_FALSE(ModalScriptCancelledSomething()) << "a message box came up";
    ASSERT_TRUE(opened) << "the browser was not started";
    std::string address = ReadFileBytes(record);
    DeleteFileW(record.c_str());
    const std::string tail = "/bin/help/index.html\n";
    EXPECT_EQ(address.rfind("file://", 0), 0u) << address;
    ASSERT_GE(address.size(), tail.size()) << address;
    EXPECT_EQ(address.substr(address.size() - tail.size()), tail) << address;
    EXPECT_TRUE(HelpWindows().empty()) << "the help viewer opened as well";
}

// The help file, as on Windows, from another current directory: one viewer
// however often it is asked for, closed with the dialog.
TEST_F(HelpTest, HelpFileOpensOnceAndItsViewerClosesWithTheDialog) {
    wchar_t saved[MAX_PATH], temp[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, saved);
    GetTempPathW(MAX_PATH, temp);
    SetCurrentDirectoryW(temp);
    EXPECT_TRUE(ShowHelp(dialog, false));
    bool opened = PumpUntil([] { return HelpWindows().size() == 1; }, 60000);
    SetCurrentDirectoryW(saved);
    ASSERT_TRUE(opened) << "the help viewer did not open";
    EXPECT_EQ(ViewerProcesses(), 1);
    EXPECT_TRUE(ShowHelp(dialog, false));
    EXPECT_TRUE(ShowHelp(dialog, false));
    EXPECT_EQ(ViewerProcesses(), 1) << "a second viewer was started";
    EXPECT_EQ(HelpWindows().size(), 1u);

    SendMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([] { return HelpWindows().empty(); }, 30000));
}

TEST_F(HelpTest, AnOpenViewerIsRestoredAndBroughtToTheFront) {
    HWND viewer = FakeViewer(kRussianTitle);
    ASSERT_NE(viewer, nullptr);
    ShowWindow(viewer, SW_MINIMIZE);
    SetForegroundWindow(dialog);
    Pump();
    ASSERT_TRUE(IsIconic(viewer));
    EXPECT_TRUE(ShowHelp(dialog, false));
    Pump();
    EXPECT_FALSE(IsIconic(viewer));
    EXPECT_EQ(GetForegroundWindow(), viewer);
    EXPECT_EQ(ViewerProcesses(), 0) << "a viewer was started";
    EXPECT_EQ(HelpWindows().size(), 1u) << "a second viewer was started";
    DestroyWindow(viewer);
}

// With both help files' viewers open (minimized), Help > Contents brings
// back the one of the interface's language and leaves the other alone.
TEST_F(HelpTest, TheViewerOfTheInterfacesLanguageIsTheOneRestored) {
    for (int language : {kLanguageEnglish, kLanguageRussian}) {
        SCOPED_TRACE(language == kLanguageEnglish ? "English" : "Russian");
        SendMessageW(dialog, WM_COMMAND,
                     language == kLanguageEnglish ? IDM_LANGUAGE_ENGLISH : IDM_LANGUAGE_RUSSIAN, 0);
        ASSERT_EQ(UiLanguage, language);
        HWND russian = FakeViewer(kRussianTitle);
        HWND english = FakeViewer(kEnglishTitle);
        ASSERT_TRUE(russian && english);
        ShowWindow(russian, SW_MINIMIZE);
        ShowWindow(english, SW_MINIMIZE);
        SetForegroundWindow(dialog);
        Pump();
        HWND wanted = language == kLanguageEnglish ? english : russian;
        HWND other = wanted == english ? russian : english;
        EXPECT_TRUE(ShowHelp(dialog, false));
        Pump();
        EXPECT_FALSE(IsIconic(wanted));
        EXPECT_EQ(GetForegroundWindow(), wanted);
        EXPECT_TRUE(IsIconic(other));
        EXPECT_EQ(ViewerProcesses(), 0) << "a viewer was started";
        DestroyWindow(russian);
        DestroyWindow(english);
    }
}

// The viewers of both help files are closed, and no window of the viewer's
// class with another title.
TEST_F(HelpTest, EveryViewerWindowIsClosedAndNoOtherWindow) {
    HWND first = FakeViewer(kRussianTitle);
    HWND second = FakeViewer(kRussianTitle);
    HWND english = FakeViewer(kEnglishTitle);
    HWND other = FakeViewer(L"Kavrel version 3.0 Help (other)");
    ASSERT_TRUE(first && second && english && other);
    FakeCloses = 0;
    CloseHelpWindows();
    Pump();
    EXPECT_EQ(FakeCloses, 3);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
    EXPECT_FALSE(IsWindow(english));
    EXPECT_TRUE(IsWindow(other));
    DestroyWindow(other);
}

// A switch of language closes the viewer of either file (the next Help >
// Contents opens the new language's file).
TEST_F(HelpTest, ASwitchOfLanguageClosesBothViewers) {
    for (int language : {kLanguageEnglish, kLanguageRussian}) {
        SCOPED_TRACE(language == kLanguageEnglish ? "to English" : "to Russian");
        HWND russian = FakeViewer(kRussianTitle);
        HWND english = FakeViewer(kEnglishTitle);
        ASSERT_TRUE(russian && english);
        SendMessageW(dialog, WM_COMMAND,
                     language == kLanguageEnglish ? IDM_LANGUAGE_ENGLISH : IDM_LANGUAGE_RUSSIAN, 0);
        Pump();
        EXPECT_FALSE(IsWindow(russian));
        EXPECT_FALSE(IsWindow(english));
        for (HWND left : {russian, english}) // none left for the tests that follow
            if (IsWindow(left))
                DestroyWindow(left);
    }
}

// The English help file in the real viewer: the window it opens has the
// title the program looks for, so it opens once however often it is asked
// for and closes on a switch to Russian and with the dialog.
TEST_F(HelpTest, EnglishHelpFileOpensOnceAndClosesOnASwitchAndAtExit) {
    ASSERT_TRUE(Exists(BesideTheTest(L"Kavrel-en.chm")));
    SendMessageW(dialog, WM_COMMAND, IDM_LANGUAGE_ENGLISH, 0);
    ASSERT_EQ(UiLanguage, kLanguageEnglish);
    EXPECT_TRUE(ShowHelp(dialog, false));
    ASSERT_TRUE(PumpUntil([] { return HelpWindows(kEnglishTitle).size() == 1; }, 15000))
        << "the English help viewer did not open";
    EXPECT_EQ(ViewerProcesses(), 1);
    EXPECT_TRUE(ShowHelp(dialog, false));
    EXPECT_TRUE(ShowHelp(dialog, false));
    EXPECT_EQ(ViewerProcesses(), 1) << "a second viewer was started";
    EXPECT_EQ(HelpWindows(kEnglishTitle).size(), 1u);

    SendMessageW(dialog, WM_COMMAND, IDM_LANGUAGE_RUSSIAN, 0);
    EXPECT_TRUE(PumpUntil([] { return HelpWindows(kEnglishTitle).empty(); }, 10000))
        << "the switch to Russian left the English viewer open";

    SendMessageW(dialog, WM_COMMAND, IDM_LANGUAGE_ENGLISH, 0);
    EXPECT_TRUE(ShowHelp(dialog, false));
    ASSERT_TRUE(PumpUntil([] { return HelpWindows(kEnglishTitle).size() == 1; }, 15000));
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([] { return HelpWindows(kEnglishTitle).empty(); }, 10000))
        << "the English viewer outlived the dialog";
}

// The shell's failure is looked at: a missing file, or one that no program
// opens, is named in a message box owned by the dialog.
TEST_F(HelpTest, AFileThatCannotBeOpenedIsNamedWithWhatIsMissing) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder(temp);
    std::wstring unknownType = folder + L"kavrel_help_test.kavrel-no-viewer";
    WriteFileBytes(unknownType, "x");
    struct Case {
        std::wstring path;
        int stringId;
    };
    const Case cases[] = {
        {folder + L"no such folder\\Kavrel.chm", 2109},
        {folder + L"kavrel_help_missing\\help\\index.html", 2109},
        {unknownType, 2110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Ansi(c.path));
        std::string caption, text;
        HWND owner = nullptr;
        StartModalScript(dialog, {[&](HWND box) {
                             caption = WindowTextForTest(box);
                             text = MessageBoxTextForTest(box);
                             owner = GetWindow(box, GW_OWNER);
                             PressForTest(box, IDOK);
                         }});
        EXPECT_FALSE(OpenHelpFile(dialog, c.path.c_str()));
        EXPECT_EQ(StopModalScript(), 1);
        EXPECT_EQ(caption, "Kavrel");
        EXPECT_EQ(text, Str(c.stringId) + "\n" + Ansi(c.path));
        EXPECT_EQ(owner, dialog);
    }
    DeleteFileW(unknownType.c_str());
}

} // namespace
