// Results files under Wine, in the real main dialog with the real common
// dialogs driven from a timer inside their modal loops: the saved file holds
// exactly the log's CP1251 bytes (a short log, a log longer than 65534
// bytes, over a longer file after the replace prompt), the save dialog starts
// in the program's directory with the name "Coil1" and completes ".txt", an
// empty log or a cancelled dialog writes nothing, a file that cannot be
// written is reported, and viewing hands the chosen file to the shell.
#include "app/resultsfile.h"
#include "shell/resultslog.h"
#include "app/settings.h"
#include "shell/records.h"
#include "app/tests/shellfiles_winutil.h"
#include "winbase/uitext.h"

#include <commdlg.h>
#include <gtest/gtest.h>
#include <string>

namespace {

std::wstring ProgramDir() {
    wchar_t directory[kPathChars];
    return ProgramDirectory(directory);
}

std::wstring DialogText(HWND dialog, int id) {
    wchar_t text[512] = L"";
    GetDlgItemTextW(dialog, id, text, 512);
    return text;
}

std::wstring FolderOf(HWND fileDialog) {
    wchar_t folder[MAX_PATH] = L"";
    SendMessageW(fileDialog, CDM_GETFOLDERPATH, MAX_PATH, (LPARAM)folder);
    std::wstring result = folder;
    if (!result.empty() && result.back() != L'\\')
        result += L'\\';
    return result;
}

// The file name box of the explorer-style dialogs.
const int kFileNameBox = 0x47C;

class ResultsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ResultCount = 0;
        dialog = OpenMainDialogForTest();
        ASSERT_NE(dialog, nullptr);
        SetForegroundWindow(dialog);
        log = GetDlgItem(dialog, 106);
        directory = ProgramDir();
        ASSERT_FALSE(directory.empty());
        // The dialogs must start in the program's directory, not here.
        wchar_t windows[MAX_PATH];
        GetWindowsDirectoryW(windows, MAX_PATH);
        SetCurrentDirectoryW(windows);
    }
    void TearDown() override {
        SetCurrentDirectoryW(directory.c_str());
        for (const wchar_t* name :
             {L"kavrel_results_test.txt", L"kavrel_results_test", L"Coil1.txt",
              L"kavrel_results_test.kavrelview", L"kavrel_results_test.kavrelview.cwd",
              L"kavrel_results_test.kavrelnone"})
            DeleteFileW((directory + name).c_str());
        CloseMainDialogForTest(dialog);
        wchar_t ini[kPathChars];
        if (SettingsFilePath(ini))
            DeleteFileW(ini);
    }
    // Appends lines through the log's own call and returns the text they
    // must give: each line followed by CR LF.
    std::string AppendLines(const std::vector<std::string>& lines) {
        std::string expected;
        for (const std::string& line : lines) {
            AppendResultLine(line.c_str());
            expected += line + "\r\n";
        }
        return expected;
    }
    // Runs a command of the main dialog with the script answering its windows.
    int RunCommand(int command, const std::vector<ModalAnswer>& answers) {
        StartModalScript(dialog, answers);
        SendMessageW(dialog, WM_COMMAND, command, 0);
        return StopModalScript();
    }
    // A save dialog answer: checks where it starts, types `name`, presses OK.
    ModalAnswer SaveAs(const std::wstring& name) {
        return [this, name](HWND fileDialog) {
            startFolder = FolderOf(fileDialog);
            proposedName = DialogText(fileDialog, kFileNameBox);
            title = WholeTextForTest(fileDialog);
            SetDlgItemTextW(fileDialog, kFileNameBox, name.c_str());
            PressForTest(fileDialog, IDOK);
        };
    }
    HWND dialog = nullptr;
    HWND log = nullptr;
    std::wstring directory;
    std::wstring startFolder, proposedName;
    std::string title;
};

const std::vector<std::string> kShortLog = {"1-й расчет --------------------", "Расчет контуров",
                                            "  Частота:  5.03292121  МГц"};

} // namespace

TEST_F(ResultsFile, ShortLogIsSavedByteForByte) {
    std::string expected = AppendLines(kShortLog);
    ASSERT_EQ(WholeTextForTest(log), expected);
    EXPECT_EQ(RunCommand(901, {SaveAs(L"kavrel_results_test")}), 1);
    EXPECT_FALSE(ModalScriptCancelledSomething());
    EXPECT_EQ(startFolder, directory);
    EXPECT_EQ(proposedName, L"Coil1");
    EXPECT_EQ(title, "Сохранить результаты в текстовый файл");
    // ".txt" completed, the bytes exactly the log's: CP1251, CR LF, no BOM.
    std::string saved = ReadFileBytes(directory + L"kavrel_results_test.txt");
    EXPECT_EQ(saved, expected);
    EXPECT_EQ((unsigned char)saved[0], '1');
    EXPECT_EQ((unsigned char)saved[2], 0xE9); // "й" in CP1251
    EXPECT_EQ(ReadFileBytes(directory + L"kavrel_results_test"), "<missing>");
}

TEST_F(ResultsFile, LogLongerThan65534BytesIsSavedWhole) {
    std::vector<std::string> lines;
    // Lines of up to 127 bytes, as the log's lines are composed.
    for (int i = 0; i < 560; i++) {
        std::string line = std::to_string(i) +
                           "  Индуктивность катушки:  " + std::to_string(i * 7) +
                           ".125  мкГн  ЁёЯя № ";
        while (line.size() < 120)
            line += (char)(0xC0 + line.size() % 64); // А..я
        lines.push_back(line);
    }
    // Put into the log at once (appending line by line is slow under Wine).
    std::string expected;
    for (const std::string& line : lines)
        expected += line + "\r\n";
    SetWindowTextAnsi(log, expected.c_str());
    ASSERT_GT(expected.size(), 65534u);
    ASSERT_EQ(WholeTextForTest(log).size(), expected.size());
    // From the results popup's command this time.
    EXPECT_EQ(RunCommand(5001, {SaveAs(L"kavrel_results_test.txt")}), 1);
    std::string saved = ReadFileBytes(directory + L"kavrel_results_test.txt");
    EXPECT_EQ(saved.size(), expected.size());
    EXPECT_TRUE(saved == expected);
}

TEST_F(ResultsFile, SavingOverALongerFileAsksAndLeavesNoTraceOfIt) {
    std::wstring path = directory + L"kavrel_results_test.txt";
    WriteFileBytes(path, std::string(100000, 'X'));
    std::string expected = AppendLines(kShortLog);
    std::string prompt;
    EXPECT_EQ(RunCommand(901, {SaveAs(L"kavrel_results_test.txt"),
                               [&](HWND box) {
                                   prompt = MessageBoxTextForTest(box);
                                   PressForTest(box, IDYES);
                               }}),
              2);
    EXPECT_FALSE(ModalScriptCancelledSomething());
    EXPECT_FALSE(prompt.empty());
    EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(ResultsFile, EmptyLogOrCancelledDialogWritesNothing) {
    // An empty log opens no dialog at all.
    EXPECT_EQ(RunCommand(901, {}), 0);
    EXPECT_FALSE(ModalScriptCancelledSomething());
    AppendLines(kShortLog);
    EXPECT_EQ(RunCommand(901, {[](HWND fileDialog) { PressForTest(fileDialog, IDCANCEL); }}), 1);
    EXPECT_FALSE(ModalScriptCancelledSomething());
    EXPECT_EQ(ReadFileBytes(directory + L"Coil1.txt"), "<missing>");
}

// A name that is a folder, and a file another program holds open without
// sharing, cannot be written: the user is told, naming the file.
TEST_F(ResultsFile, FileThatCannotBeWrittenIsReported) {
    AppendLines(kShortLog);
    std::wstring folder = directory + L"kavrel_results_folder";
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring held = directory + L"kavrel_results_held.txt";
    WriteFileBytes(held, "old");
    HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const std::wstring paths[] = {folder, held,
                                  directory + L"no such folder\\kavrel_results_test.txt"};
    for (const std::wstring& path : paths) {
        std::string caption, text;
        StartModalScript(dialog, {[&](HWND box) {
                             caption = WindowTextForTest(box);
                             text = MessageBoxTextForTest(box);
                             PressForTest(box, IDOK);
                         }});
        bool written = WriteResultsFile(dialog, path.c_str(), log);
        EXPECT_EQ(StopModalScript(), 1);
        EXPECT_FALSE(written);
        EXPECT_EQ(caption, "Kavrel");
        EXPECT_NE(text.find("Не удалось сохранить результаты"), std::string::npos) << text;
        EXPECT_NE(text.find("kavrel_results_"), std::string::npos) << text;
    }
    CloseHandle(holder);
    EXPECT_EQ(ReadFileBytes(held), "old");
    RemoveDirectoryW(folder.c_str());
    DeleteFileW(held.c_str());
}

// Viewing hands the chosen file to the shell's "Open" verb, with the
// program's directory as the working directory. The test gives its own file
// type an "open" command that records the directory it runs in, beside the
// file it was given (in HKLM: Wine's classes root does not see HKCU's).
TEST_F(ResultsFile, ViewOpensTheChosenFileWithItsProgramInTheProgramDirectory) {
    HKEY key = nullptr;
    const wchar_t kCommandKey[] = L"Software\\Classes\\kavreltest.view\\shell\\open\\command";
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kCommandKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t kCommand[] = L"C:\\windows\\system32\\cmd.exe /c cd > \"%1.cwd\"";
    RegSetValueExW(key, nullptr, 0, REG_SZ, (const BYTE*)kCommand, sizeof kCommand);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.kavrelview", 0, nullptr, 0,
                              KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t kType[] = L"kavreltest.view";
    RegSetValueExW(key, nullptr, 0, REG_SZ, (const BYTE*)kType, sizeof kType);
    RegCloseKey(key);

    std::wstring path = directory + L"kavrel_results_test.kavrelview";
    WriteFileBytes(path, AppendLines(kShortLog));
    std::wstring offered = L"?";
    EXPECT_EQ(RunCommand(906, {[&](HWND fileDialog) {
                             startFolder = FolderOf(fileDialog);
                             offered = DialogText(fileDialog, kFileNameBox);
                             title = WholeTextForTest(fileDialog);
                             SetDlgItemTextW(fileDialog, kFileNameBox,
                                             L"kavrel_results_test.kavrelview");
                             PressForTest(fileDialog, IDOK);
                         }}),
              1);
    EXPECT_FALSE(ModalScriptCancelledSomething());
    EXPECT_EQ(startFolder, directory);
    EXPECT_EQ(offered, L"");
    EXPECT_EQ(title, "Просмотреть ранее сохраненные результаты вычислений");
    EXPECT_EQ(std::wstring(ResultsFileName), path);
    std::string ran = "<missing>";
    // Wait until the command has written its whole line.
    for (int i = 0; i < 1200 && (ran.empty() || ran.back() != '\n'); i++) {
        Sleep(50);
        ran = ReadFileBytes(path + L".cwd");
    }
    std::wstring expected = directory.substr(0, directory.size() - 1);
    EXPECT_EQ(ran, std::string(expected.begin(), expected.end()) + "\r\n");
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\kavreltest.view");
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.kavrelview");
}

// A file that no program opens: the shell's error is reported in one message
// that names the file and says what is missing.
TEST_F(ResultsFile, ViewOfAFileNoProgramOpensIsReported) {
    std::wstring path = directory + L"kavrel_results_test.kavrelnone";
    WriteFileBytes(path, AppendLines(kShortLog));
    std::string caption, text;
    EXPECT_EQ(RunCommand(906, {[&](HWND fileDialog) {
                                   SetDlgItemTextW(fileDialog, kFileNameBox,
                                                   L"kavrel_results_test.kavrelnone");
                                   PressForTest(fileDialog, IDOK);
                               },
                               [&](HWND box) {
                                   caption = WindowTextForTest(box);
                                   text = MessageBoxTextForTest(box);
                                   PressForTest(box, IDOK);
                               }}),
              2);
    EXPECT_FALSE(ModalScriptCancelledSomething());
    EXPECT_EQ(caption, "Kavrel");
    char name[kFileNameChars];
    AnsiFromWide(path.c_str(), name, sizeof name);
    EXPECT_NE(text.find(name), std::string::npos) << text;
    EXPECT_NE(text.find("нет программы, которая открывает файлы этого типа"), std::string::npos)
        << text;
}
