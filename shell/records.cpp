// The shell's global state, defined once: the selection record, the handles
// of the main dialog and of everything it owns, and the control table that
// the main dialog fills once after it is created.
#include "shell/records.h"

DataRecord Data = {0, 111, 0};

int ResultCount = 0;
bool FirstSelectionDone = false;
bool PreciseCalculation = false;
HINSTANCE ProgramInstance = nullptr;
HINSTANCE ResourceLibrary = nullptr;
ConturProc Contur1 = nullptr;
ConturProc Contur2 = nullptr;
HWND MainDialog = nullptr;
HMENU MainMenu = nullptr, FileMenu = nullptr, HelpMenu = nullptr;
HMENU ResultsPopupMenu = nullptr;
HWND StatusBar = nullptr;
HWND TabControl = nullptr;
HWND ToolTip = nullptr;
HFONT TitleFont = nullptr;
HFONT StatusFont = nullptr;
HICON MainIcon = nullptr;
HBITMAP MenuBitmaps[7] = {};
HBITMAP CopyBitmap = nullptr;
HGDIOBJ TexturePair[2] = {};

static const int kMainControlIds[kMainControlCount] = {111, 112, 113, 114, 115, 116, 117,
                                                       118, 119, 120, 122, 123, 125, 126,
                                                       104, 110, 121, 124, 106, 103};

ControlEntry MainControls[kMainControlCount] = {};

void FillMainControlTable(HWND dialog) {
    for (int i = 0; i < kMainControlCount; ++i) {
        MainControls[i].Id = kMainControlIds[i];
        MainControls[i].Handle = GetDlgItem(dialog, kMainControlIds[i]);
    }
}

// The table entry of control `id`, or null when the id is not in the table.
static ControlEntry* FindMainControl(int id) {
    for (ControlEntry& entry : MainControls)
        if (entry.Id == id)
            return &entry;
    return nullptr;
}

HWND MainControl(int id) {
    ControlEntry* entry = FindMainControl(id);
    return entry ? entry->Handle : nullptr;
}
