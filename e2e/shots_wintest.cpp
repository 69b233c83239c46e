// kavrel_shots, the screenshot driver of scripts/screenshots.sh, run as its
// own process with this test in the script's place: the test waits for each
// picture's rectangle, answers with NAME.done as the script does after its
// picture, and reads what the driver left for the script. With a language
// the program must have started with that language's key in the settings
// file of its folder; without one, with no settings file at all.
#include "e2e/driver.h"
#include "e2e/jobtie.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace e2e;

namespace {

// The pictures in the order the driver offers them (scripts/screenshots.sh's
// SHOTS).
const wchar_t* const kPictures[] = {
    L"main-tab0",         L"dimension-dialog", L"main-tab1",      L"main-tab2",
    L"frequency-dialog",  L"frequency-plot",   L"potcore-dialog", L"message-box",
    L"multilayer-dialog", L"spiral-dialog",    L"about"};

std::string ReadFile(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh empty folder for the handshake, ending with a backslash.
std::wstring MakeHandshakeFolder() {
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    wchar_t name[64];
    wsprintfW(name, L"kavrel shots %lu\\", GetCurrentProcessId());
    std::wstring folder = std::wstring(temp) + name;
    RemoveRunFolder(folder);
    return CreateDirectoryW(folder.c_str(), nullptr) ? folder : std::wstring();
}

// Runs kavrel_shots.exe with `arguments` after the handshake folder.
bool StartDriver(const std::wstring& handshake, const std::wstring& arguments,
                 PROCESS_INFORMATION* process) {
    std::wstring exe = BuildFolder() + L"kavrel_shots.exe";
    // Without its closing backslash, which would escape the closing quote.
    std::wstring folder = handshake.substr(0, handshake.size() - 1);
    std::wstring line = L"\"" + exe + L"\" \"" + folder + L"\"" + arguments;
    std::vector<wchar_t> commandLine(line.begin(), line.end());
    commandLine.push_back(0);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    // Suspended until it is tied to the test (e2e/jobtie.h).
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, BuildFolder().c_str(), &startup, process))
        return false;
    bool tied = TieStarted(process->hProcess);
    ResumeThread(process->hThread);
    return tied;
}

DWORD WaitForDriver(PROCESS_INFORMATION* process, int timeoutMs) {
    DWORD code = 999;
    if (WaitForSingleObject(process->hProcess, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0)
        GetExitCodeProcess(process->hProcess, &code);
    else
        TerminateProcess(process->hProcess, 99);
    CloseHandle(process->hThread);
    CloseHandle(process->hProcess);
    return code;
}

struct ShotsCase {
    const wchar_t* arguments;
    const char* startKey; // the line the settings file held at the start; null: no file
};

} // namespace

TEST(ShotsDriver, StartsTheProgramInTheLanguageItIsGiven) {
    const ShotsCase cases[] = {
        {L" 00000409", "Language=00000409"},
        {L"", nullptr},
    };
    for (const ShotsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "arguments '" << c.arguments << "'");
        std::wstring handshake = MakeHandshakeFolder();
        ASSERT_FALSE(handshake.empty());
        PROCESS_INFORMATION process = {};
        ASSERT_TRUE(StartDriver(handshake, c.arguments, &process));
        for (const wchar_t* name : kPictures) {
            std::wstring rect = handshake + name + L".rect";
            bool offered = WaitUntil([&] { return FileExists(rect); }, 60000);
            EXPECT_TRUE(offered) << "no rectangle offered for " << name;
            if (!offered)
                break;
            long x = 0, y = 0, w = 0, h = 0;
            std::istringstream(ReadFile(rect)) >> x >> y >> w >> h;
            EXPECT_GT(w, 100);
            EXPECT_GT(h, 100);
            FILE* done = _wfopen((handshake + name + L".done").c_str(), L"w");
            ASSERT_NE(done, nullptr);
            fclose(done);
        }
        EXPECT_EQ(WaitForDriver(&process, 60000), 0u);
        std::wstring start = handshake + L"settings-at-start.ini";
        if (c.startKey) {
            std::string settings = ReadFile(start);
            EXPECT_NE(settings.find("[Data]"), std::string::npos) << settings;
            EXPECT_NE(settings.find(std::string(c.startKey) + "\r\n"), std::string::npos)
                << settings;
        } else {
            EXPECT_FALSE(FileExists(start));
        }
        RemoveRunFolder(handshake);
    }
}

TEST(ShotsDriver, RefusesALanguageThatIsNotEightHexDigits) {
    const wchar_t* const bad[] = {L" 0409", L" 0000040G", L" 000004090", L" a b"};
    for (const wchar_t* arguments : bad) {
        SCOPED_TRACE(testing::Message() << "arguments '" << arguments << "'");
        std::wstring handshake = MakeHandshakeFolder();
        ASSERT_FALSE(handshake.empty());
        PROCESS_INFORMATION process = {};
        ASSERT_TRUE(StartDriver(handshake, arguments, &process));
        EXPECT_EQ(WaitForDriver(&process, 2 * kWaitMs), 2u);
        EXPECT_FALSE(FileExists(handshake + L"settings-at-start.ini"));
        RemoveRunFolder(handshake);
    }
}
