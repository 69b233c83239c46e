// A test-only library that the end-to-end tests load into the running
// Kavrel.exe to read what one of its windows has painted (e2e/painting.h),
// which can be read only inside the window's own process under Wine.
//
// CopyWindowPainting runs in the program's process, started there as a
// thread by the test, and copies the window's client area into the named
// memory the test has made for it: the width, the height and then the
// pixels, top row first, as 0x00RRGGBB.
#include "e2e/painting.h"

#include <stdint.h>
#include <string.h>

extern "C" __declspec(dllexport) DWORD WINAPI CopyWindowPainting(void* target) {
    wchar_t name[64];
    wsprintfW(name, L"KavrelE2EPainting-%lu", GetCurrentProcessId());
    HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, name);
    if (!mapping)
        return 2;
    int32_t* shared = static_cast<int32_t*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    MEMORY_BASIC_INFORMATION view = {};
    DWORD result = 3;
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    if (shared && VirtualQuery(shared, &view, sizeof view)) {
        result = 4;
        if (e2e::OwnPainting(static_cast<HWND>(target), &width, &height, &pixels) &&
            8 + pixels.size() * 4 <= view.RegionSize) {
            shared[0] = width;
            shared[1] = height;
            memcpy(shared + 2, pixels.data(), pixels.size() * 4);
            result = 0;
        }
    }
    if (shared)
        UnmapViewOfFile(shared);
    CloseHandle(mapping);
    return result;
}
