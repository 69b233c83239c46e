// The main menu's item bitmaps, the two-part status bar at the bottom of the
// main dialog, and the File and Help commands that belong to neither the
// results log nor the results file: reset the inputs, exit, help, About.
#include "app/menustatus.h"

#include "app/modes.h"
#include "app/shell.h"
#include "app/uitext.h"
#include "calc/variables.h"
#include "controls/about.h"
#include "dimdlg/fields.h"

#include <commctrl.h>
#include <shellapi.h>

// Menu command of each bitmap 701..707 (entries 0..6 of the bitmap table).
static const int kMenuBitmapCommands[7] = {906, 901, 902, 903, 904, 905, 907};

void SetMenuBitmaps(HWND dialog) {
    MainMenu = GetMenu(dialog);
    FileMenu = GetSubMenu(MainMenu, 0);
    HelpMenu = GetSubMenu(MainMenu, 1);
    for (int i = 0; i < 7; ++i)
        MenuBitmaps[i] = LoadBitmapW(ResourceLibrary, MAKEINTRESOURCEW(701 + i));
    for (int i = 0; i < 7; ++i) {
        int command = kMenuBitmapCommands[i];
        HMENU menu = command == 904 || command == 905 ? HelpMenu : FileMenu;
        SetMenuItemBitmaps(menu, command, MF_BYCOMMAND, MenuBitmaps[i], MenuBitmaps[i]);
    }
}

void CreateStatusBar(HWND dialog) {
    StatusBar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, dialog,
                                (HMENU)(INT_PTR)200, ProgramInstance, nullptr);
    int edges[2] = {180, -1};
    SendMessageW(StatusBar, SB_SETPARTS, 2, (LPARAM)edges);
}

void SetStatusText(int part, const char* text) {
    if (!StatusBar || part < 0 || part > 1)
        return;
    wchar_t wide[128];
    WideFromAnsi(text, wide, 128);
    SendMessageW(StatusBar, SB_SETTEXTW, (WPARAM)part, (LPARAM)wide);
}

void BlankStatusBar() {
    SetStatusText(0, "  ");
    SetStatusText(1, "  ");
}

void ResetInputsCommand(HWND dialog) {
    ResetDimensions();
    Variables.Induct = 0.0;
    Variables.Capacity = 0.0;
    Variables.Freq = 0.0;
    SendMessageW(TabControl, TCM_SETCURSEL, 0, 0);
    Data.Page = 0;
    ApplyMode(dialog, 111);
    ShowRealField(dialog, 121, &Variables.Induct);
    SetWindowTextAnsi(GetDlgItem(dialog, 106), ""); // the numbering goes on
    HWND field = GetDlgItem(dialog, 121);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    BlankStatusBar();
}

void HelpCommand(HWND dialog) {
    // By its full path beside the program, never resolved against the
    // current directory.
    wchar_t path[MAX_PATH + 16];
    if (!ProgramFilePathW(L"Kavrel.chm", path, MAX_PATH + 16))
        return;
    ShellExecuteW(dialog, nullptr, path, nullptr, nullptr, SW_SHOWDEFAULT);
}

void CloseHelpWindow() {
    HWND help = FindWindowW(L"HH Parent", L"Kavrel version 3.0 Help");
    if (help)
        SendMessageW(help, WM_CLOSE, 0, 0);
}

void AboutCommand(HWND dialog) {
    DialogBoxParamW(ResourceLibrary, L"ABOUT", dialog, AboutDlgProc, 0);
}

void ExitCommand(HWND dialog) {
    SendMessageW(dialog, WM_CLOSE, 0, 0);
}
