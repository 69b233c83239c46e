// The dimension dialog: the modal dialog (template "COIL0" of Kavrel.dll) in
// which the dimensions of the selected coil form are typed. One template
// serves all nine coil forms in both calculation modes; at opening the dialog
// shrinks (or widens), hides the rows the form does not need, labels and
// fills the others, and shows the option group or the standard-core list.
// OK runs the calculation (dimdlg/dispatch.h), which closes the dialog.
#pragma once
#include <windows.h>

// One control of the dimension dialog.
struct DimensionControl {
    HWND Handle;
    int Id;
};
// Labels and unit labels (102, 104, 105, ... 120), the seven edits (103, 106,
// ... 121), then 1, 101, 122, 123, 124, 125, 145. Rewritten at every opening.
enum { kDimensionControlCount = 27 };
extern DimensionControl DimensionControls[kDimensionControlCount];

// The dialog procedure. Returns FALSE for every message: where the dialog
// wants the focus somewhere it puts it there itself.
INT_PTR CALLBACK DimensionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the rows and the picture of option `option` of the open form as the
// catalogue's view of it gives them (Point2 is left to the caller).
void ShowDimensionOption(HWND dialog, int option);
// Writes the 27 ids into the control table and fetches their handles.
void FillDimensionControlTable(HWND dialog);
// Row 2 of the thin-film spiral proposes an inner diameter from row 1 each
// time it gains the focus (0.362 x outer for option 0, 0.4 x for option 1).
void SuggestInnerDiameter(HWND dialog, WPARAM wParam, LPARAM lParam);
