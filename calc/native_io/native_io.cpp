// The memory implementation of the engine's seam (see native_io.h).
#include "calc/native_io/native_io.h"

#include "base/boundedtext.h"
#include "calc/engine_io.h"
#include "kavreldll/texts.h"

NativeIoRecord NativeIo;

static void AppendLine(const char* text) {
    if (NativeIo.logCount >= kNativeLogLines) {
        ++NativeIo.logDropped;
        return;
    }
    CopyBounded(NativeIo.log[NativeIo.logCount++], kNativeTextSize, text);
}

static void SetStatusText(int part, const char* text) {
    if (part == 0 || part == 1)
        CopyBounded(NativeIo.status[part], kNativeTextSize, text);
}

static void LoadBuiltinString(int id, char* buffer, int size) {
    CopyBounded(buffer, size, BuiltinString(id));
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
