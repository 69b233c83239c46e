// The main menu's item bitmaps, the precise-calculation item and the reset,
// help, About and exit commands.
#pragma once
#include <windows.h>

void SetMenuBitmaps(HWND dialog);

// Inserts the checkable File item "Уточнённый расчёт" (IDM_PRECISE, text
// 2082 of Kavrel.dll) with a separator before Exit, checked as
// PreciseCalculation is (the settings are read before).
void AddPreciseMenuItem();
void PreciseCommand(); // IDM_PRECISE: turns the precise block on or off

void ResetInputsCommand(HWND dialog); // IDM_RESETINPUTS
void HelpCommand(HWND dialog);        // IDM_HELPCONTENTS
void AboutCommand(HWND dialog);       // IDM_ABOUT
void ExitCommand(HWND dialog);        // IDM_EXIT
