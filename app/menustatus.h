// The main menu's item bitmaps, the two-part status bar, and the reset, help,
// About and exit commands.
#pragma once
#include <windows.h>

void SetMenuBitmaps(HWND dialog);
void CreateStatusBar(HWND dialog);
// Writes a CP1251 text into status bar part 0 or 1.
void SetStatusText(int part, const char* text);
// Both parts to two spaces.
void BlankStatusBar();

void ResetInputsCommand(HWND dialog); // 907
void HelpCommand(HWND dialog);        // 904
// Sends the close request to the help viewer's window, when there is one.
void CloseHelpWindow();
void AboutCommand(HWND dialog); // 905
void ExitCommand(HWND dialog);  // 903
