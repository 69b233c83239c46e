// The memory implementation of the engine's seam (see native_io.h).
#include "calc/native_io/native_io.h"

#include "calc/engine_io.h"
#include "kavreldll/texts.h"

NativeIoRecord NativeIo;

static void CopyCut(char* out, int size, const char* text) {
    if (size <= 0)
        return;
    int i = 0;
    for (; text && text[i] && i < size - 1; ++i)
        out[i] = text[i];
    out[i] = 0;
}

static void AppendLine(const char* text) {
    if (NativeIo.logCount >= kNativeLogLines) {
        ++NativeIo.logDropped;
        return;
    }
    CopyCut(NativeIo.log[NativeIo.logCount++], kNativeTextSize, text);
}

static void SetStatusText(int part, const char* text) {
    if (part == 0 || part == 1)
        CopyCut(NativeIo.status[part], kNativeTextSize, text);
}

static void LoadBuiltinString(int id, char* buffer, int size) {
    CopyCut(buffer, size, BuiltinString(id));
}

static int CoilForm(void) {
    return NativeIo.coilForm;
}

static int Option(void) {
    return NativeIo.option;
}

static const EngineOutput kMemoryOutput = {AppendLine, SetStatusText, LoadBuiltinString, CoilForm,
                                           Option};

void NativeIoReset() {
    InstallEngineOutput(&kMemoryOutput);
    NativeIo.logCount = 0;
    NativeIo.logDropped = 0;
    NativeIo.status[0][0] = 0;
    NativeIo.status[1][0] = 0;
}
