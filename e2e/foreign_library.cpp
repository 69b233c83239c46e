// A loadable library of some other program, for the end-to-end test that
// puts it beside Kavrel.exe under the name Kavrel.dll: it has an export of
// its own and no version information, string table, pictures or templates
// of Kavrel's.
#include <windows.h>

extern "C" __declspec(dllexport) int __cdecl ForeignAnswer() {
    return 42;
}
