// kavrel_session: works the real Kavrel.exe beside it through a long session,
// as a user would, and writes down everything the program shows of it: every
// coil form of every mode with each of its options (a few standard cores
// too), rows typed with pseudo-random values from a fixed seed (now and then
// an empty or zero row, or a pitch below the wire, that the program refuses),
// each message box's text, the status bar after each calculation, then the
// whole results log and the settings file the program writes at exit.
// Two builds that give the same record show the user, the log and the
// settings file the same bytes (scripts/compare-program.sh).
//
//   kavrel_session OUTFILE [ROUNDS] [SEED]
#include "e2e/driver.h"

#include <shellapi.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

namespace {

using namespace e2e;

KavrelRun Run;
std::string Record;
unsigned long long Seed = 1;

unsigned Next() {
    Seed = Seed * 6364136223846793005ull + 1442695040888963407ull;
    return (unsigned)(Seed >> 33);
}

// A value as a user types it: mostly small numbers with a few places, now
// and then nothing or zero, which the dialog refuses.
std::string Value(double lo, double hi) {
    unsigned r = Next() % 100;
    if (r < 3)
        return "";
    if (r < 6)
        return "0";
    double x = lo + (hi - lo) * (Next() % 100000) / 100000.0;
    char text[64];
    snprintf(text, sizeof text, "%.*f", (int)(Next() % 4), x);
    return text;
}

void Note(const std::string& line) {
    Record += line + "\n";
}

bool SelectMode(int page) {
    HWND tabs = GetDlgItem(Run.Main, 101);
    SelectTab(tabs, page);
    return WaitUntil([&] { return CurrentTab(tabs) == page; });
}

// After OK or the action button: either the dialog closes, or a message box
// says why not (then it is noted and dismissed).
void Settle(HWND dialog) {
    DWORD pid = Run.Process.dwProcessId;
    WaitUntil([&] { return (dialog && !IsWindow(dialog)) || FindMessageBox(pid) != nullptr; },
              60000);
    if (HWND box = FindMessageBox(pid)) {
        Note("box: " + MessageBoxText(box));
        PressMessageBoxButton(box, IDOK);
    }
    if (dialog && IsWindow(dialog)) {
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        WaitUntil([&] { return !IsWindow(dialog); });
    }
    Note("status: " + StatusPart(Run.Main, 0) + "|" + StatusPart(Run.Main, 1));
}

void Circuit(int radio) {
    ClickNow(Run.Main, radio);
    TypeInto(Run.Main, 121, Value(0.1, 500).c_str());
    TypeInto(Run.Main, 124, Value(0.1, 500).c_str());
    std::string before = Text(Run.Main, 106);
    Click(Run.Main, 104);
    WaitUntil(
        [&] { return Text(Run.Main, 106) != before || FindMessageBox(Run.Process.dwProcessId); });
    Settle(nullptr);
}

// One calculation of the dimension dialog: `option` is clicked when it is a
// radio of the dialog (123.. or a core radio), rows that are shown and
// enabled get values.
void Dimensions(int mode, int radio, int option) {
    ClickNow(Run.Main, radio);
    if (mode == 0)
        TypeInto(Run.Main, 121, Value(0.05, 40).c_str());
    Click(Run.Main, 104);
    HWND dims = WaitForDialog(Run.Process.dwProcessId, Run.Main, Run.Main, 103);
    if (!dims) {
        Note("no dimension dialog");
        return;
    }
    if (option > 0)
        ClickNow(dims, option);
    Note("dialog: " + Text(dims));
    for (int row = 1; row <= 7; row++) {
        int edit = 100 + 3 * row;
        if (!Visible(dims, edit) || !Enabled(dims, edit))
            continue;
        std::string v = Value(row == 2 ? 0.1 : 1, row == 1 ? 60 : 20);
        TypeInto(dims, edit, v.c_str());
    }
    Click(dims, 1);
    Settle(dims);
}

bool Session(int rounds) {
    struct Selection {
        int mode, radio, option; // option: the radio to click in the dialog, 0 none
    };
    static const Selection kSelections[] = {
        {0, 111, 0},   {0, 112, 123}, {0, 112, 124}, {0, 113, 0},   {0, 114, 0},   {0, 115, 123},
        {0, 115, 124}, {0, 116, 0},   {0, 117, 0},   {0, 118, 128}, {0, 118, 131}, {0, 118, 140},
        {0, 119, 123}, {0, 119, 124}, {0, 119, 125}, {1, 111, 0},   {1, 112, 0},   {1, 113, 0},
        {1, 114, 0},   {1, 115, 0},   {1, 116, 0},   {1, 117, 0},   {1, 118, 0},   {1, 119, 0},
        {2, 111, 0},   {2, 115, 0},   {2, 119, 0},
    };
    for (int round = 0; round < rounds; round++) {
        for (const Selection& s : kSelections) {
            if (!SelectMode(s.mode))
                return false;
            if (s.mode == 2)
                Circuit(s.radio);
            else
                Dimensions(s.mode, s.radio, s.option);
        }
    }
    Note("log:");
    Record += Text(Run.Main, 106);
    return true;
}

} // namespace

int main() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args || count < 2 || count > 4) {
        fprintf(stderr, "usage: kavrel_session OUTFILE [ROUNDS] [SEED]\n");
        return 2;
    }
    std::wstring out = args[1];
    int rounds = count > 2 ? _wtoi(args[2]) : 3;
    Seed = count > 3 ? (unsigned long long)_wtoi(args[3]) : 1;
    LocalFree(args);

    Run.Folder = MakeRunFolder(true, true);
    if (Run.Folder.empty() || !StartKavrel(&Run, Run.Folder)) {
        fprintf(stderr, "kavrel_session: Kavrel.exe did not start\n");
        StopKavrel(&Run);
        return 1;
    }
    bool ok = Session(rounds);
    PostMessageW(Run.Main, WM_CLOSE, 0, 0);
    DWORD code = 1;
    if (!WaitForExit(&Run, &code, 2 * kWaitMs))
        ok = false;
    StopKavrel(&Run);
    std::string ini;
    ReadFileBytes(Run.Folder + L"kavrel.ini", &ini);
    Record += "\nsettings:\n" + ini;
    RemoveRunFolder(Run.Folder);

    FILE* file = _wfopen(out.c_str(), L"wb");
    if (!file) {
        fprintf(stderr, "kavrel_session: cannot write the record\n");
        return 1;
    }
    fwrite(Record.data(), 1, Record.size(), file);
    fclose(file);
    if (!ok)
        fprintf(stderr, "kavrel_session: the session broke off\n");
    return ok ? 0 : 1;
}
