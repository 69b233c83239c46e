// The engine's seam calls (see engine_io.h): each goes through the record
// that the running side installed.
#include "calc/engine_io.h"

static const EngineOutput* Output = 0;

void InstallEngineOutput(const EngineOutput* output) {
    Output = output;
}

void EngineAppendLine(const char* text) {
    if (Output && Output->appendLine)
        Output->appendLine(text);
}

void EngineSetStatusText(int part, const char* text) {
    if (Output && Output->setStatusText)
        Output->setStatusText(part, text);
}

void EngineLoadString(int id, char* buffer, int size) {
    if (Output && Output->loadString) {
        Output->loadString(id, buffer, size);
        return;
    }
    if (size > 0)
        buffer[0] = 0;
}

int EngineCoilForm(void) {
    return Output && Output->coilForm ? Output->coilForm() : 0;
}

int EngineOption(void) {
    return Output && Output->option ? Output->option() : 0;
}
