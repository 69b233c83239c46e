// Drives the real Kavrel.exe from outside, as a user does: starts it as its
// own process in a fresh folder holding the program's files, finds its
// windows, types into fields, clicks buttons, radios, tabs and menu items,
// and reads back what the windows show. Nothing of the program is linked in;
// everything goes through window messages (and, where a message carries a
// pointer that the system does not copy between processes, through a buffer
// allocated inside the program's process).
//
// Every wait is a bounded poll, so a program that hangs or never shows a
// window makes a test fail instead of blocking the suite. Texts are handled as
// CP1251 bytes, the program's own code page, converted at winbase/uitext.h.
#pragma once
#include "kavreldll/texts.h"
#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// How long a wait gives the program by default: it only bounds a wait for a
// state that never comes, so it is wide enough for a machine under load.
const int kWaitMs = 30000;

// One run of the program: its folder, its process and its main window.
struct KavrelRun {
    std::wstring Folder; // ends with a backslash
    PROCESS_INFORMATION Process;
    HWND Main;
};

// The folder of the test program, where the build puts Kavrel.exe,
// Kavrel.dll and Kavrel.chm. Ends with a backslash.
std::wstring BuildFolder();
// A new empty folder under the temporary directory, holding copies of
// Kavrel.exe and Kavrel.chm and, when withLibrary is true, Kavrel.dll. Its
// name holds a space and, unless asciiName, Cyrillic letters. Empty on
// failure.
std::wstring MakeRunFolder(bool withLibrary, bool asciiName = false);
// Deletes the files of a run folder and the folder itself.
void RemoveRunFolder(const std::wstring& folder);

// Starts Folder\Kavrel.exe with the given current directory (a user's
// shortcut may start it from anywhere). Does not wait for any window. False
// when the process could not be created.
bool StartProgram(KavrelRun* run, const std::wstring& currentDirectory);
// StartProgram, then waits (up to timeoutMs) for the main window: the
// program's top-level dialog captioned "Kavrel" that holds the results log,
// with the keyboard focus set (the start-up has ended).
bool StartKavrel(KavrelRun* run, const std::wstring& currentDirectory, int timeoutMs = 2 * kWaitMs);
// Waits up to timeoutMs for the process to end; true with its exit code.
bool WaitForExit(KavrelRun* run, DWORD* exitCode, int timeoutMs = kWaitMs);
// Ends the process if it still runs and closes its handles.
void StopKavrel(KavrelRun* run);

// Polls `done` every 20 ms until it is true or timeoutMs has passed.
template <class Predicate> bool WaitUntil(Predicate done, int timeoutMs = kWaitMs) {
    DWORD start = GetTickCount();
    for (;;) {
        if (done())
            return true;
        if (GetTickCount() - start > static_cast<DWORD>(timeoutMs))
            return done();
        Sleep(20);
    }
}

// The visible top-level dialog (class "#32770") of the process, other than
// `except`, whose owner is `owner` (null: any owner) and which has a child
// with id `childId` (0: any). Null when there is none now.
HWND FindDialog(DWORD processId, HWND except, HWND owner, int childId);
// The same, polled for up to timeoutMs.
HWND WaitForDialog(DWORD processId, HWND except, HWND owner, int childId, int timeoutMs = kWaitMs);

// A visible top-level window of the process with the given class (for
// instance "#32768", a popup menu), or null.
HWND FindTopLevel(DWORD processId, const wchar_t* className);

// A message box: a top-level dialog of the process with a static text and
// at least one push button, and without a results log or dimension rows.
HWND FindMessageBox(DWORD processId);
HWND WaitForMessageBox(DWORD processId, int timeoutMs = kWaitMs);
// The text of a message box (its static text, CP1251).
std::string MessageBoxText(HWND box);
// True when the box shows an icon (the error sign of a refused input).
bool MessageBoxHasIcon(HWND box);
// Presses the box's button `id` (IDOK...) as a click does and waits up to
// timeoutMs for the box to go.
bool PressMessageBoxButton(HWND box, int id, int timeoutMs = kWaitMs);

// The whole text of a window (WM_GETTEXT, converted to CP1251). Empty when
// the window does not answer within a few seconds.
std::string Text(HWND window);
std::string Text(HWND dialog, int id);
// A window's text as UTF-16, as the window holds it.
std::wstring WideText(HWND window);

// Types a CP1251 text into an edit as a user who first selects the whole
// field does: EM_SETSEL 0..-1, then one WM_CHAR per character.
void TypeInto(HWND edit, const char* text);
void TypeInto(HWND dialog, int id, const char* text);

// Clicks a button or radio button with BM_CLICK. Click posts it, so a click
// that opens a modal window (a dialog, a message box) returns at once;
// ClickNow sends it and returns after the click has been handled.
void Click(HWND dialog, int id);
void ClickNow(HWND dialog, int id);
// A key press on the control as the keyboard delivers it: WM_KEYDOWN and
// WM_KEYUP posted to it, so the modal loop's dialog manager sees them.
void PressKey(HWND control, UINT virtualKey);
// A menu click: the command the menu sends to its window.
void MenuCommand(HWND window, int id);
// Selects a tab of the tab control as the user's click does: the control
// moves the focus and the selection and notifies its parent.
void SelectTab(HWND tabControl, int index);
int CurrentTab(HWND tabControl);

bool Checked(HWND dialog, int id);
bool Visible(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
// The control that has the keyboard focus in the program's user-interface
// thread, or null.
HWND FocusOf(HWND anyWindowOfThread);
// The selection of an edit control (EM_GETSEL) and its text length.
void Selection(HWND edit, DWORD* start, DWORD* end);

// The text of part `part` of the status bar (control 200 of the main window).
std::string StatusPart(HWND mainWindow, int part);

// A resource-library string by id, read from Kavrel.dll as a data file, in
// CP1251: what the program shows for that id.
std::string LibraryString(const std::wstring& libraryPath, int id, int language = kLanguageRussian);

// The clipboard's plain text (CF_TEXT bytes) and Unicode text
// (CF_UNICODETEXT), each empty when absent.
void ClipboardTexts(std::string* ansi, std::wstring* wide);

// Makes sure that ".txt" files open with the system's text file type, as
// on every Windows: adds the ".txt" entry naming "txtfile" when the system
// has none. False when it could not.
bool AssociateTextFiles();

// Reads a whole file as bytes. False when it cannot be opened.
bool ReadFileBytes(const std::wstring& path, std::string* bytes);
bool FileExists(const std::wstring& path);
// The value of key in [section] of an INI file, as the file holds it.
std::string ProfileValue(const std::wstring& path, const char* section, const char* key);

// The visible top-level windows of the desktop, one per line (process,
// class, title), for failure messages.
std::string DescribeWindows();

// What a window of the program has painted in its client area, read inside
// the program's process (e2e/painting_probe.cpp, loaded into it for this),
// not from the shared screen: its size and its pixels, top row first, as
// 0x00RRGGBB. False when it could not be read.
bool WindowPainting(const KavrelRun& run, HWND window, int* width, int* height,
                    std::vector<DWORD>* pixels);

// Screen position and size of a window (its outer rectangle).
RECT WindowRect(HWND window);

} // namespace e2e
