// The memory implementation of the engine's seam (see native_io.h).
#include "calc/native_io/native_io.h"

#include <string.h>

#include "base/boundedtext.h"
#include "calc/engine_io.h"
#include "kavreldll/texts.h"
#include "numtext/numtext.h"

NativeIoRecord NativeIo;

// The captions of radios 128..144 in the COIL0 template of Kavrel.dll.
static const char* const kPotCoreCaptions[] = {
    "Свои размеры",      "P9x5 с зазором",    "P11x7 с зазором",   "P14x8 с зазором",
    "P18x11 с зазором",  "P22x13 с зазором",  "P26x16 с зазором",  "P30x19 с зазором",
    "P36x22 с зазором",  "P9x5 без зазора",   "P11x7 без зазора",  "P14x8 без зазора",
    "P18x11 без зазора", "P22x13 без зазора", "P26x16 без зазора", "P30x19 без зазора",
    "P36x22 без зазора",
};

void NativeIoReset() {
    NativeIo.logCount = 0;
    NativeIo.logDropped = 0;
    NativeIo.status[0][0] = 0;
    NativeIo.status[1][0] = 0;
    NativeIo.row4[0] = 0;
}

const char* NativePotCoreCaption(int id) {
    if (id < 128 || id > 144)
        return "";
    return kPotCoreCaptions[id - 128];
}

void EngineAppendLine(const char* text) {
    if (NativeIo.logCount >= kNativeLogLines) {
        ++NativeIo.logDropped;
        return;
    }
    CopyBounded(NativeIo.log[NativeIo.logCount++], kNativeTextSize, text);
}

void EngineSetStatusText(int part, const char* text) {
    if (part == 0 || part == 1)
        CopyBounded(NativeIo.status[part], kNativeTextSize, text);
}

void EngineLoadString(int id, char* buffer, int size) {
    CopyBounded(buffer, size, BuiltinString(id));
}

void EngineReadRealField(EngineDialog, int id, double* value) {
    ParseReal(id == 112 ? NativeIo.row4 : "", value);
}

void EngineGetControlText(EngineDialog, int id, char* buffer, int size) {
    CopyBounded(buffer, size, NativePotCoreCaption(id));
}

int EngineCoilForm(void) {
    return NativeIo.coilForm;
}

int EngineOption(void) {
    return NativeIo.option;
}
