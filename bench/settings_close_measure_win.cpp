// kavrel_settings_measure: how long the real Kavrel.exe takes to close when
// its settings file holds many copies of the language key and Russian is
// chosen, so that every copy must go. A measurement, not a test: it prints
// the figures and fails on nothing. Run under Wine or Windows from a folder
// holding Kavrel.exe, Kavrel.dll and Kavrel.chm (a build's bin folder, or a
// copy of another build's files with this program beside them):
//
//   kavrel_settings_measure.exe [COPIES...]
//
// For each number of copies (default 1 and 5000): a run folder with the
// program's files and a kavrel.ini of the fourteen keys whose [Data] holds
// that many lines "Language=00000409"; the program started (it comes up in
// English), switched to Russian with the menu command, then closed. Printed:
// the milliseconds from the close request to the end of the process, and
// how many Language lines the file still holds (0 when every copy went).
#include "e2e/driver.h"
#include "resources/resource.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>

namespace {

double Now() {
    static LARGE_INTEGER frequency = {};
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * (double)now.QuadPart / (double)frequency.QuadPart;
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD put = 0;
    bool ok =
        WriteFile(file, bytes.data(), (DWORD)bytes.size(), &put, nullptr) && put == bytes.size();
    CloseHandle(file);
    return ok;
}

int CountLines(const std::string& text, const char* start) {
    int count = 0;
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
        if (at == 0 || text[at - 1] == '\n')
            ++count;
    return count;
}

// One run with `copies` lines of the key; false when the program did not
// start or end.
bool MeasureClose(int copies) {
    std::wstring folder = e2e::MakeRunFolder(true, true);
    if (folder.empty())
        return false;
    std::string ini = "[Data]\r\nPage=00000000\r\nPoint1=0000006F\r\nPoint2=00000000\r\n";
    for (int i = 0; i < copies; i++)
        ini += "Language=00000409\r\n";
    ini += "[Variables]\r\nInduct=0\r\nCapacity=0\r\nFreq=0\r\nd=0\r\nl=0\r\nw=0\r\n"
           "dw=0\r\nh=0\r\nb=0\r\ndk=0\r\nn=0\r\n";
    const std::wstring path = folder + L"kavrel.ini";
    bool done = false;
    e2e::KavrelRun run = {};
    run.Folder = folder;
    if (WriteBytes(path, ini) && e2e::StartKavrel(&run, folder)) {
        e2e::MenuCommand(run.Main, IDM_LANGUAGE_RUSSIAN);
        DWORD_PTR answer = 0; // the switch is handled before this returns
        SendMessageTimeoutW(run.Main, WM_NULL, 0, 0, SMTO_BLOCK, 60000, &answer);
        double start = Now();
        PostMessageW(run.Main, WM_CLOSE, 0, 0);
        DWORD code = 0;
        bool ended = e2e::WaitForExit(&run, &code, 600000);
        double elapsed = Now() - start;
        std::string after;
        e2e::ReadFileBytes(path, &after);
        if (ended)
            printf("copies %5d: closed in %8.0f ms (exit code %lu), Language lines left %d of "
                   "%d bytes\n",
                   copies, elapsed, (unsigned long)code, CountLines(after, "Language="),
                   (int)after.size());
        else
            printf("copies %5d: did not end within 600 s\n", copies);
        e2e::StopKavrel(&run);
        done = ended;
    } else {
        printf("copies %5d: the program did not start\n", copies);
    }
    e2e::RemoveRunFolder(folder);
    return done;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        MeasureClose(1);
        MeasureClose(5000);
    }
    for (int i = 1; i < argc; i++)
        MeasureClose(atoi(argv[i]));
    fflush(stdout);
    return 0;
}
