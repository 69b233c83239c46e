// The results log: the read-only edit 106 of the main dialog, to which every
// calculation appends a numbered block of lines; clear and copy commands.
#pragma once
#include <windows.h>

// Appends one line (CP1251, without line break) at the end of the log.
void AppendResultLine(const char* text);
// Opens a new numbered result block (number, mode, coil form, wanted inductance).
void AppendResultHeader();
// Subclass procedure of the log (double-click clears, right-click popup menu).
LRESULT CALLBACK ResultsLogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR id, DWORD_PTR data);

// Commands IDM_CLEARRESULTS/5002 and the double-click: empties the log, blanks the status
// bar and restarts the numbering.
void ClearResultsLog();
// Command 5003: puts the whole log on the clipboard.
void CopyResultsLog();
