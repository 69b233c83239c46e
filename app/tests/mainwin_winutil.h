// Helpers of the main dialog's tests: the real main dialog from IDD_DIALOG1
// of the test program's own resources with Kavrel.dll from bin/, started from
// a clean shell state (no settings file), and the user's moves on it (tab
// clicks, typed characters, radio clicks), plus a timer that works modal
// loops (message boxes, popup menus) from inside them.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace mainwin {

// The shell's start-up values and no settings file beside the test program.
void ResetShellState();
// Kavrel.dll, its exports, the common controls and the main dialog made
// modeless (so the test keeps running) and shown. Does not reset the state,
// so that a test can seed Data and Variables first.
HWND Open();
// The close request (frees the library, writes the settings), then destroys
// the window and removes the settings file again.
void Close(HWND dialog);
void Pump();

std::string Text(HWND window); // whole text, CP1251
std::string Text(HWND dialog, int id);
std::string Str(int id); // the resource-library string, as the DLL's table has it
bool Visible(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
bool Checked(HWND dialog, int id);
std::string StatusPart(int part);

void ClickTab(HWND dialog, int page); // a real mouse click on the tab
void Click(HWND dialog, int id);      // BM_CLICK
void SetText(HWND dialog, int id, const char* text);
// Sends one WM_CHAR per code unit to the control, as typing does.
void Type(HWND control, const wchar_t* text);
// The control has the focus and its whole text is selected.
bool FocusedWithAllSelected(HWND control);

// Runs `action` while `tick` is called every 30 ms from inside any modal loop
// the action enters; tick returns true when it is done. Gives up after
// `timeoutMs` and then tries to end whatever is open. Returns the ticks run
// until tick said done (0 when it never did).
int WhileTicking(const std::function<void()>& action, const std::function<bool()>& tick,
                 int timeoutMs = 30000);
// The visible top-level dialog of this thread other than `except` (a message
// box), or null.
HWND FindThreadDialog(HWND except);

// The bitmap of a picture control and a named bitmap of the library hold
// the same pixels.
bool PictureIs(HWND dialog, const char* bitmapName);

// A test on the real main dialog, opened from a clean shell state and
// closed after the test.
struct MainDialogFixture : ::testing::Test {
    HWND dialog = nullptr;
    void SetUp() override {
        ResetShellState();
        dialog = Open();
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override { Close(dialog); }
};

} // namespace mainwin
