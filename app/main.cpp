// Kavrel's entry point: binds the resource library Kavrel.dll, which holds
// nearly every text, picture and template of the program (without it the
// program refuses to start), and runs the main dialog modally for the whole run.
#include "app/maindlg.h"
#include "shell/records.h"
#include "winbase/uitext.h"
#include "resources/resource.h"
#include "winbase/programpath.h"

#include <commctrl.h>

// Kavrel.dll from the program's own directory, by its full path; the current
// directory is taken out of the DLL search first, so that a library planted
// there (or on PATH) is never loaded, neither as Kavrel.dll nor as a library
// that it needs.
static HINSTANCE LoadResourceLibrary() {
    SetDllDirectoryW(L"");
    wchar_t path[MAX_PATH + 16];
    if (!ProgramFilePathW(L"Kavrel.dll", path, MAX_PATH + 16))
        return nullptr;
    return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    ProgramInstance = instance;
    ResourceLibrary = LoadResourceLibrary();
    if ((UINT_PTR)ResourceLibrary < 32) {
        ResourceLibrary = nullptr;
        MessageBoxAnsi(nullptr, "Не найден файл Kavrel.dll, приложение будет закрыто", "Kavrel",
                       MB_OK);
        PostQuitMessage(0);
        return 0;
    }
    // Looked up once; a library without them starts all the same, and the
    // circuit calculation refuses what needs a missing one.
    Contur1 = (ConturProc)(void*)GetProcAddress(ResourceLibrary, "Contur1");
    Contur2 = (ConturProc)(void*)GetProcAddress(ResourceLibrary, "Contur2");

    INITCOMMONCONTROLSEX controls = {sizeof controls,
                                     ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_DIALOG1), nullptr, MainDlgProc, 0);
    return 0;
}
