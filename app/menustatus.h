// The main menu's item bitmaps and the reset, help, About and exit commands.
#pragma once
#include <windows.h>

void SetMenuBitmaps(HWND dialog);

void ResetInputsCommand(HWND dialog); // IDM_RESETINPUTS
void HelpCommand(HWND dialog);        // IDM_HELPCONTENTS
void AboutCommand(HWND dialog);       // IDM_ABOUT
void ExitCommand(HWND dialog);        // IDM_EXIT
