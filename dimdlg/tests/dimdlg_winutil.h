// Test harness for the dimension dialog: the real main dialog of Kavrel
// (IDD_DIALOG1 with MainDlgProc, Kavrel.dll from the program directory), and
// a way to work the modal dimension dialog and its message boxes from inside
// their own modal loops, as a user would: find the window, type, click, read.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Creates the main dialog once per process (no settings file), as the
// program's start-up does; later calls only bring it to the front.
void StartMainDialog();

// The user's moves in the main dialog.
void SelectMode(int page);            // a click on tab `page`
void SelectCoilForm(int radio);       // a click on radio 111..119
void TypeMainField(const char* text); // field 121 replaced by `text`
void ClearLog();                      // command 902
// Mode, coil form, the wanted inductance (mode 0; null: "10"), then Point2
// as a settings file would leave it, and an empty log.
void ChooseSelection(int page, int point1, int point2, const char* induct);
std::string LogText();            // the whole results log
std::string StatusText(int part); // status bar part 0 or 1

// Opens the dimension dialog with button 104 and runs `steps` inside its
// modal loop, one per timer tick (so that posted messages, typed keys, are
// handled in between). When the steps leave it open, it is closed with
// WM_CLOSE and `leftOpen` says so.
using DialogStep = std::function<void(HWND dialog)>;
struct DialogRun {
    bool opened = false;
    bool leftOpen = false;
};
DialogRun RunDimensionDialog(const std::vector<DialogStep>& steps);

// The "COIL0" template of Kavrel.dll with its font replaced by `face` at
// `points` (the rest byte for byte as it is), for opening the real dialog at
// other dialog base units than this system's.
std::vector<WORD> TemplateWithFont(const wchar_t* face, WORD points);
// Makes a private raster font `face` of 8 points whose cells are 6 x 13
// pixels at 96 dpi: the dialog base units of the template's 8-point MS Sans
// Serif on Windows (this system maps that font to 6 x 12). False when the
// system refuses the font.
bool AddSixByThirteenFont(const wchar_t* face);
// As RunDimensionDialog, with the dialog opened the way button 104 opens
// it (DimensionDlgProc, Data.Point1, owned by the main dialog) from
// `dialogTemplate` instead of the library's template.
DialogRun RunDimensionDialogFrom(const std::vector<WORD>& dialogTemplate,
                                 const std::vector<DialogStep>& steps);
// The dialog base units of a dialog: the pixels of 4 x 8 dialog units.
SIZE DialogBaseUnits(HWND dialog);

// Runs `action`, which is expected to show a message box; the box is read
// and dismissed with its OK button from inside its own modal loop.
struct BoxSeen {
    bool shown = false;
    std::string text;
    std::string caption;
    HWND owner = nullptr;
    bool icon = false;
};
BoxSeen ExpectMessageBox(const std::function<void()>& action);
// Runs `action` and reports whether any message box appeared (it is dismissed).
bool AnyMessageBox(const std::function<void()>& action);

// Reading and writing controls as CP1251 texts.
std::string ControlText(HWND window, int id);
std::string WindowText(HWND window);
void SetControlText(HWND dialog, int id, const char* text);
// Types the given texts into rows 1..7 (null: row left as it is).
void TypeRows(HWND dialog, const char* const rows[7]);
void Click(HWND dialog, int id);
bool Visible(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
RECT ChildRect(HWND dialog, int id); // in the dialog's client coordinates
SIZE OuterSize(HWND window);
std::string ResourceString(int id);
// The control has the keyboard focus and its whole text is selected.
bool FocusedWithAllSelected(HWND control);

// GDI objects alive in the process: GetGuiResources where the system counts
// them; under Wine, which answers 0 there, the live handles of the GDI
// table's slots (a handle whose upper word is 0 names the slot's live object).
int LiveGdiObjects();

// The "COIL0" template as it stands, before the dialog's layout changes it.
struct TemplateGeometry {
    SIZE dialog;
    RECT frame, ok, groupBox; // client coordinates
};
const TemplateGeometry& Template();
// The same for a template of TemplateWithFont.
TemplateGeometry MeasureTemplate(const std::vector<WORD>& dialogTemplate);
