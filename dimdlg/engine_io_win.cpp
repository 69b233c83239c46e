// The calculation engine's output seam over the real windows: result lines go
// into the results log, status texts into the status bar, strings come from
// Kavrel.dll, and the two dialog values the engine reads itself (row 4 of the
// non-round coil, the chosen pot core's caption) come from the dimension
// dialog whose handle the engine passes back.
#include "calc/engine_io.h"

#include "dimdlg/fields.h"
#include "shell/records.h"
#include "shell/resultslog.h"
#include "shell/statusbar.h"
#include "winbase/uitext.h"

void EngineAppendLine(const char* text) {
    AppendResultLine(text);
}

void EngineSetStatusText(int part, const char* text) {
    SetStatusText(part, text);
}

void EngineLoadString(int id, char* buffer, int size) {
    LoadStringAnsi(ResourceLibrary, (UINT)id, buffer, size);
}

void EngineReadRealField(EngineDialog dialog, int id, double* value) {
    ReadRealField((HWND)dialog, id, value);
}

void EngineGetControlText(EngineDialog dialog, int id, char* buffer, int size) {
    GetDlgItemTextAnsi((HWND)dialog, id, buffer, size);
}

int EngineCoilForm(void) {
    return Data.Point1;
}

int EngineOption(void) {
    return Data.Point2;
}
