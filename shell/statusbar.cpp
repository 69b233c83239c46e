// The status bar: a status window of the common controls with two parts,
// whose texts cross the CP1251 / UTF-16 boundary here.
#include "shell/statusbar.h"

#include "base/boundedtext.h"
#include "shell/records.h"
#include "winbase/screenscale.h"
#include "winbase/uitext.h"

#include <commctrl.h>

void CreateStatusBar(HWND dialog) {
    StatusBar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, dialog,
                                (HMENU)(INT_PTR)200, ProgramInstance, nullptr);
    // The first part is 180 pixels wide at 96 dpi and grows with the dialog.
    int edges[2] = {ScaleX(DialogLayoutScale(dialog), 180), -1};
    SendMessageW(StatusBar, SB_SETPARTS, 2, (LPARAM)edges);
}

void SetStatusText(int part, const char* text) {
    if (!StatusBar || part < 0 || part > 1)
        return;
    wchar_t wide[kLineSize];
    WideFromAnsi(text, wide, kLineSize);
    SendMessageW(StatusBar, SB_SETTEXTW, (WPARAM)part, (LPARAM)wide);
}

void BlankStatusBar() {
    SetStatusText(0, "  ");
    SetStatusText(1, "  ");
}
