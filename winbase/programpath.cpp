// The program file's directory and the paths of files beside it, under the
// one length rule of programpath.h.
#include "winbase/programpath.h"

#include <wchar.h>

wchar_t* ProgramDirectory(wchar_t* buffer) {
    buffer[0] = 0;
    wchar_t path[MAX_PATH + 1];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
    // A full buffer means the path was cut: refuse it rather than use a
    // neighbouring directory.
    if (n == 0 || n > MAX_PATH)
        return buffer;
    path[n] = 0;
    wchar_t* slash = wcsrchr(path, L'\\');
    if (!slash)
        return buffer;
    size_t dirLength = (size_t)(slash - path) + 1;
    wmemcpy(buffer, path, dirLength);
    buffer[dirLength] = 0;
    return buffer;
}

bool ProgramFilePathW(const wchar_t* fileName, wchar_t* out, int outCount) {
    if (outCount <= 0)
        return false;
    out[0] = 0;
    wchar_t directory[kPathChars];
    size_t dirLength = wcslen(ProgramDirectory(directory));
    size_t nameLength = wcslen(fileName);
    if (dirLength == 0 || dirLength + nameLength + 1 > (size_t)outCount)
        return false;
    wmemcpy(out, directory, dirLength);
    wmemcpy(out + dirLength, fileName, nameLength + 1);
    return true;
}
