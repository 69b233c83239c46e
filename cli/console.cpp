// kavrel-calc's text output, see console.h. Only Windows has consoles that
// need UTF-16; elsewhere this is the UTF-8 writer.
#include "cli/console.h"

#include "cli/utf8.h"

#ifdef _WIN32
#include <io.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

// The console behind `out`, or null when it is redirected to a pipe or a
// file (the console mode can only be read from a console handle).
static HANDLE ConsoleOf(FILE* out) {
    HANDLE handle = (HANDLE)_get_osfhandle(_fileno(out));
    DWORD mode;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return nullptr;
    return handle;
}

void WriteText(FILE* out, const char* text) {
    HANDLE console = ConsoleOf(out);
    int length = (int)strlen(text);
    if (!console || length == 0) {
        WriteUtf8(out, text);
        return;
    }
    // One UTF-16 unit per CP1251 byte.
    wchar_t* wide = (wchar_t*)malloc(((size_t)length + 1) * sizeof(wchar_t));
    int count = wide ? MultiByteToWideChar(1251, 0, text, length, wide, length + 1) : 0;
    if (count <= 0) {
        free(wide);
        WriteUtf8(out, text);
        return;
    }
    // What the C library holds for this stream goes first, to keep the order.
    fflush(out);
    for (int done = 0; done < count;) {
        DWORD written = 0;
        if (!WriteConsoleW(console, wide + done, (DWORD)(count - done), &written, nullptr) ||
            written == 0)
            break;
        done += (int)written;
    }
    free(wide);
}

#else

void WriteText(FILE* out, const char* text) {
    WriteUtf8(out, text);
}

#endif

#ifdef _WIN32
#include <shellapi.h>

const char* ArgumentUtf8(int index, const char* narrow) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return narrow;
    const char* result = narrow;
    if (index >= 0 && index < count) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, wide[index], -1, nullptr, 0, nullptr, nullptr);
        char* text = size > 0 ? (char*)malloc((size_t)size) : nullptr;
        if (text &&
            WideCharToMultiByte(CP_UTF8, 0, wide[index], -1, text, size, nullptr, nullptr) > 0)
            result = text; // kept for the program's life
        else
            free(text);
    }
    LocalFree(wide);
    return result;
}
#else
const char* ArgumentUtf8(int, const char* narrow) {
    return narrow;
}
#endif
