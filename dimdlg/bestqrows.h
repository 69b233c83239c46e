// The dimension dialog's rows of the highest-Q search (calc/bestq.h): in
// winding design (mode 0) of the close-wound and the pitched coil (112,
// 113), while the working frequency's rows are there (File > "Уточнённый
// расчёт" checked) and the dialog opens with a working frequency (kept
// from the last calculation that had one), four more rows below them: the option "Наибольшая
// добротность", the wire family (a drop-down, metric grade 2 unless chosen
// otherwise), the longest winding (mm, empty: none) and the least ratio of
// self-resonance to working frequency (empty: 3). With the option checked,
// OK runs the search over the family's wires instead of the calculation:
// the wanted inductance of the main field, the working frequency and the
// former of row 1 (the rows of the wire and the pitch may stay empty); it
// logs the search's block after the header, fills the calculation record
// with the best design (the rows show it at the next opening) and keeps the
// search for the picture (dimdlg/bestqrecord.h). Unchecked, OK is as before.
#pragma once
#include <windows.h>

// The controls (the limits' labels: edit - 1, the length's unit: edit + 1),
// ids 180..189, clear of the wire picker's and the ring rows' 160..169.
enum {
    kBestQCheck = 180,
    kBestQFamilyCombo = 182,
    kBestQLengthEdit = 185,
    kBestQRatioEdit = 188,
};

// Creates the rows when the open dialog has the working frequency's rows
// filled (WorkFrequency above 0) and its calculation is mode 0, form 112 or
// 113; grows the frame and the
// dialog and moves OK. Does nothing otherwise.
void AddBestQRows(HWND dialog);
// True when the open dialog has the rows and the option is checked.
bool BestQChosen(HWND dialog);
// OK with the option checked: checks the rows (row 1 filled, every row
// below the number text's limit; else the refusal, and the dialog stays
// open), runs the search, logs it, keeps it and closes the dialog.
void RunBestQSearch(HWND dialog);
