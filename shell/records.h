// The shell's records: the persisted selection, the handles of the main
// dialog and of what it owns, and the entry points of the resource library.
// There is one instance of everything; the main dialog fills them and the
// dialogs it opens (dimension dialog, About box) read them directly. This
// header is all those dialogs see of the shell.
#pragma once
#include <windows.h>

struct DataRecord {
    int Page;   // calculation mode = selected tab: 0, 1 or 2
    int Point1; // id of the selected coil-form radio button, 111..119
    int Point2; // option of the dimension dialog (0..2, or a core button 128..144)
};
extern DataRecord Data;

// The circuit functions of Kavrel.dll: two decimal texts in, one out.
typedef const char*(__cdecl* ConturProc)(const char* first, const char* second);

extern int ResultCount;         // result blocks since the log was last cleared
extern bool FirstSelectionDone; // set by the first ResetDimensions
// File > "Уточнённый расчёт" is checked: the calculations of the dimension
// dialog that have a precise model add its block after their classic lines.
// Off at start-up; kept in the settings file.
extern bool PreciseCalculation;
extern HINSTANCE ProgramInstance;
extern HINSTANCE ResourceLibrary; // Kavrel.dll
// Null when the library lacks the export: every caller checks before calling.
extern ConturProc Contur1;
extern ConturProc Contur2;
extern HWND MainDialog;
extern HMENU MainMenu, FileMenu, HelpMenu;
extern HMENU ResultsPopupMenu;
extern HWND StatusBar;
extern HWND TabControl;
extern HWND ToolTip;
extern HFONT TitleFont;
extern HFONT StatusFont;
extern HICON MainIcon;         // icon 500 of the program
extern HBITMAP MenuBitmaps[7]; // bitmaps 701..707
extern HBITMAP CopyBitmap;     // bitmap 708
extern HGDIOBJ TexturePair[2]; // the dimension dialog's OK-button textures, deleted at exit

// The main dialog's control table: the handles fetched once after the dialog
// is created.
struct ControlEntry {
    int Id;
    HWND Handle;
};
enum { kMainControlCount = 20 };
// In this order: 111..119, 120, 122, 123, 125, 126, 104, 110, 121, 124, 106, 103.
extern ControlEntry MainControls[kMainControlCount];

// Fetches the handles of the table's controls of `dialog`.
void FillMainControlTable(HWND dialog);
// Handle of control `id` from the table (null when not in it).
HWND MainControl(int id);
