// The program's own resources (resources/kavrel.rc), which every Windows test
// links as Kavrel.exe does: the main dialog template exactly as the shell
// addresses it, the menu, icon 500, the manifest (common controls 6.0, system
// DPI awareness), and the version information of Kavrel.exe and Kavrel.dll.
#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "winbase/uitext.h"
#include "kavreldll/tests/dialogtemplate_winutil.h"
#include "resources/resource.h"
#include "kavreldll/texts.h"

namespace {

struct Item {
    int id;
    const char* cls; // window class (the template may store the predefined ones as ordinals)
    const char* text;
    short x, y, cx, cy;
    DWORD style; // besides WS_CHILD | WS_VISIBLE
    DWORD exStyle;
};

// The main dialog's controls in template (tab) order.
const Item kMainItems[] = {
    {101, "SysTabControl32", "", 4, 4, 296, 208, WS_TABSTOP | TCS_OWNERDRAWFIXED, 0},
    {102, "Button", "Результат", 304, 4, 200, 208, BS_GROUPBOX | WS_GROUP, 0},
    {107, "Static", "", 8, 20, 124, 124, SS_BLACKFRAME, WS_EX_DLGMODALFRAME},
    {103, "Button", "Выберите форму катушки", 136, 20, 152, 124, BS_GROUPBOX | BS_FLAT, 0},
    {111, "Button", "Одиночный круглый виток", 140, 32, 144, 12,
     BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | BS_NOTIFY, 0},
    {112, "Button", "Однослойная катушка виток к витку", 140, 44, 144, 12,
     BS_AUTORADIOBUTTON | BS_NOTIFY, 0},
    {113, "Button", "Однослойная катушка с шагом", 140, 56, 144, 12, BS_AUTORADIOBUTTON | BS_NOTIFY,
     0},
    {114, "Button", "Однослойная с шагом не круглая", 140, 68, 144, 12,
     BS_AUTORADIOBUTTON | BS_NOTIFY, 0},
    {115, "Button", "Многослойная катушка", 140, 80, 144, 12, BS_AUTORADIOBUTTON | BS_NOTIFY, 0},
    {116, "Button", "Тороидальная однослойная катушка", 140, 92, 144, 12,
     BS_AUTORADIOBUTTON | BS_NOTIFY, 0},
    {117, "Button", "Катушка на ферритовом кольце", 140, 104, 144, 12,
     BS_AUTORADIOBUTTON | BS_NOTIFY, 0},
    {118, "Button", "Катушка в броневом сердечнике", 140, 116, 144, 12,
     BS_AUTORADIOBUTTON | BS_NOTIFY, 0},
    {119, "Button", "Тонкопленочная катушка", 140, 128, 144, 12, BS_AUTORADIOBUTTON | BS_NOTIFY, 0},
    {121, "Edit", "0", 80, 156, 80, 14, WS_BORDER | WS_TABSTOP | ES_RIGHT, 0},
    {124, "Edit", "0", 80, 180, 80, 14, WS_BORDER | WS_TABSTOP | ES_RIGHT, WS_EX_RIGHT},
    {108, "Static", "", 12, 148, 276, 1, SS_ETCHEDFRAME | SS_SUNKEN, 0},
    {109, "Static", "", 12, 152, 172, 48, SS_ETCHEDFRAME, 0},
    {120, "Static", "Индуктивность:", 20, 160, 60, 8, SS_RIGHT, 0},
    {122, "Static", "мкГн", 160, 160, 20, 8, SS_LEFT, 0},
    {104, "Button", "Ввести размеры катушки", 188, 152, 100, 44,
     BS_PUSHBUTTON | WS_TABSTOP | BS_NOTIFY | BS_MULTILINE | BS_CENTER, 0},
    {105, "Static", "", 12, 24, 116, 116, SS_BITMAP | SS_CENTERIMAGE | SS_REALSIZEIMAGE | SS_SUNKEN,
     WS_EX_TRANSPARENT},
    {110, "Static", "", 20, 176, 156, 1, SS_ETCHEDFRAME | SS_SUNKEN, 0},
    {126, "Static", "Version", 20, 176, 156, 20, SS_CENTER, 0},
    {106, "Edit", "", 308, 16, 192, 192,
     ES_MULTILINE | ES_READONLY | ES_WANTRETURN | ES_NOHIDESEL | WS_VSCROLL | WS_BORDER, 0},
    {125, "Static", "пФ", 160, 184, 20, 8, SS_LEFT, 0},
    {123, "Static", "Емкость:", 20, 184, 60, 8, SS_RIGHT, 0},
};

TEST(ProgramResources, MainDialogTemplateIsExactlyTheShellsLayout) {
    DialogTemplate t;
    ASSERT_TRUE(ReadDialogTemplate(nullptr, MAKEINTRESOURCEW(IDD_DIALOG1), &t));
    EXPECT_EQ(t.exStyle, static_cast<DWORD>(WS_EX_APPWINDOW));
    EXPECT_EQ(t.style, static_cast<DWORD>(WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                          DS_CENTER | DS_3DLOOK | DS_SETFONT));
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, 18);
    EXPECT_EQ(t.cx, 509);
    EXPECT_EQ(t.cy, 231);
    EXPECT_EQ(t.menu, "#" + std::to_string(IDM_MENU1));
    EXPECT_EQ(t.windowClass, "");
    EXPECT_EQ(t.caption, "Kavrel");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.font, "MS Sans Serif");
    ASSERT_EQ(t.items.size(), sizeof kMainItems / sizeof kMainItems[0]);
    for (size_t i = 0; i < t.items.size(); ++i) {
        const Item& want = kMainItems[i];
        const TemplateItem& got = t.items[i];
        SCOPED_TRACE(want.id);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.exStyle, want.exStyle);
        EXPECT_EQ(got.style, want.style | WS_CHILD | WS_VISIBLE);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.cx, want.cx);
        EXPECT_EQ(got.cy, want.cy);
        EXPECT_EQ(
            CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, got.cls.c_str(), -1, want.cls, -1),
            CSTR_EQUAL)
            << got.cls;
        EXPECT_EQ(got.text, want.text);
    }
}

INT_PTR CALLBACK QuietDlgProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

TEST(ProgramResources, MainDialogCreatesWithItsMenuAndControls) {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_DIALOG1),
                                     nullptr, QuietDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(GetMenu(dialog), nullptr);
    for (const Item& item : kMainItems)
        EXPECT_NE(GetDlgItem(dialog, item.id), nullptr) << item.id;
    wchar_t cls[64];
    GetClassNameW(GetDlgItem(dialog, 101), cls, 64);
    EXPECT_STREQ(cls, WC_TABCONTROLW);
    DestroyWindow(dialog);
}

std::string MenuText(HMENU menu, UINT position) {
    wchar_t wide[128] = L"";
    GetMenuStringW(menu, position, wide, 128, MF_BYPOSITION);
    char ansi[128];
    AnsiFromWide(wide, ansi, sizeof ansi);
    return ansi;
}

// Item ids with 0 for a separator, and their texts, in menu order.
void ExpectMenu(HMENU menu, const std::vector<int>& ids, const std::vector<std::string>& texts) {
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(ids.size()));
    size_t t = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID;
        ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info));
        if (ids[i] == 0) {
            EXPECT_TRUE(info.fType & MFT_SEPARATOR);
            continue;
        }
        EXPECT_EQ(static_cast<int>(info.wID), ids[i]);
        EXPECT_EQ(MenuText(menu, static_cast<UINT>(i)), texts[t++]);
    }
}

TEST(ProgramResources, MenuHasBothSubmenusInOrderWithSeparators) {
    HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDM_MENU1));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    EXPECT_EQ(MenuText(menu, 0), "&Файл");
    EXPECT_EQ(MenuText(menu, 1), "С&правка");
    ExpectMenu(GetSubMenu(menu, 0), {901, 0, 906, 0, 902, 0, 907, 0, 903},
               {"&Сохранить результаты", "Просмотреть со&храненное", "&Очистить результаты",
                "Об&нулить исходные данные", "В&ыход"});
    ExpectMenu(GetSubMenu(menu, 1), {904, 0, 905}, {"Содер&жание", "О програ&мме"});
    DestroyMenu(menu);
}

// The texts the shell sets from the string source in either language are,
// in Russian, exactly the template's: switching back to Russian shows the
// template as it stands.
TEST(ProgramResources, TemplateTextsAreTheRussianStrings) {
    auto ru = [](int id) { return std::string(BuiltinStringIn(kLanguageRussian, id)); };
    DialogTemplate t;
    ASSERT_TRUE(ReadDialogTemplate(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_DIALOG1), &t));
    struct ItemText {
        int id, stringId;
    };
    const ItemText items[] = {
        {102, kStrResultGroup},     {103, kStrChooseCoilForm}, {104, kStrEnterDimensions},
        {111, kStrFormSingleTurn},  {112, kStrFormCloseWound}, {113, kStrFormPitched},
        {114, kStrFormPolygon},     {115, kStrFormMultilayer}, {116, kStrFormToroid},
        {117, kStrFormFerriteRing}, {118, kStrFormPotCore},    {119, kStrFormThinFilm},
        {120, kStrInductanceField}, {122, kStrMicrohenryUnit}, {123, kStrCircuitCapacityLog},
        {125, kStrPicofaradUnit},
    };
    for (const ItemText& item : items) {
        auto found = std::find_if(t.items.begin(), t.items.end(),
                                  [&](const TemplateItem& i) { return i.id == item.id; });
        ASSERT_NE(found, t.items.end()) << item.id;
        EXPECT_EQ(found->text, ru(item.stringId)) << item.id;
    }
    HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDM_MENU1));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuText(menu, 0), ru(kStrMenuFile));
    EXPECT_EQ(MenuText(menu, 1), ru(kStrMenuHelp));
    const int file[] = {kStrMenuSaveResults, -1, kStrMenuViewSaved, -1, kStrMenuClearResults, -1,
                        kStrMenuResetInputs, -1, kStrMenuExit};
    for (int i = 0; i < 9; ++i)
        if (file[i] > 0) {
            EXPECT_EQ(MenuText(GetSubMenu(menu, 0), (UINT)i), ru(file[i])) << i;
        }
    EXPECT_EQ(MenuText(GetSubMenu(menu, 1), 0), ru(kStrMenuContents));
    EXPECT_EQ(MenuText(GetSubMenu(menu, 1), 2), ru(kStrMenuAbout));
    DestroyMenu(menu);
}

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width, height, colors, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(ProgramResources, Icon500IsOne32x32ImageIn16Colours) {
    std::string group = ResourceBytes(nullptr, MAKEINTRESOURCEW(IDI_KAVREL), MAKEINTRESOURCEW(14));
    ASSERT_GE(group.size(), 6 + sizeof(GroupIconEntry));
    WORD count;
    std::memcpy(&count, group.data() + 4, 2);
    ASSERT_EQ(count, 1);
    GroupIconEntry entry;
    std::memcpy(&entry, group.data() + 6, sizeof entry);
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.colors, 16);
    EXPECT_EQ(entry.bitCount, 4);
    HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_KAVREL), IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(icon, nullptr);
    DestroyIcon(icon);
}

TEST(ProgramResources, ManifestBindsCommonControls6AndIsSystemDpiAware) {
    std::string manifest = ResourceBytes(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    for (const char* os :
         {"35138b9a-5d96-4fbd-8e2d-a2440225f93a", "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",
          "1f676c76-80e1-4239-95bb-83d0f6d0da78", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"})
        EXPECT_NE(manifest.find(os), std::string::npos) << os;
    // System DPI awareness (the program lays itself out for the screen's
    // dpi at start), not per monitor: it does not follow a change of dpi.
    EXPECT_NE(manifest.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/"
                            "WindowsSettings\">true</dpiAware>"),
              std::string::npos);
    EXPECT_EQ(manifest.find("dpiAwareness"), std::string::npos);
    EXPECT_EQ(manifest.find("PerMonitor"), std::string::npos);
    // The manifest took effect: the common controls this program imports are
    // version 6 (the module that holds its InitCommonControlsEx).
    HMODULE comctl = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(reinterpret_cast<void*>(&InitCommonControlsEx)), &comctl));
    // Windows reports 6 from DllGetVersion; Wine reports 5.81 from both of
    // its builds, so there the side-by-side folder of version 6 tells.
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(comctl, path, MAX_PATH);
    CharLowerW(path);
    DLLGETVERSIONPROC getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void*>(GetProcAddress(comctl, "DllGetVersion")));
    ASSERT_NE(getVersion, nullptr);
    DLLVERSIONINFO version = {sizeof version, 0, 0, 0, 0};
    ASSERT_EQ(getVersion(&version), S_OK);
    std::wstring file = path;
    bool sideBySide6 = file.find(L"microsoft.windows.common-controls") != std::wstring::npos &&
                       file.find(L"_6.0.") != std::wstring::npos;
    EXPECT_TRUE(version.dwMajorVersion == 6 || sideBySide6) << version.dwMajorVersion;
}

// The build writes the project version into the manifest's identity.
TEST(ProgramResources, ManifestIdentityCarriesVersion41) {
    std::string manifest = ResourceBytes(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    EXPECT_NE(manifest.find("name=\"Kavrel.CoilCalculator\" version=\"4.1.0.0\""),
              std::string::npos);
    EXPECT_EQ(manifest.find('@'), std::string::npos); // nothing left unwritten
}

// Version 4.1 of product "Kavrel" in a module's VERSIONINFO.
void ExpectVersion41(HMODULE module, const wchar_t* originalName) {
    std::string block = ResourceBytes(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));
    ASSERT_FALSE(block.empty());
    const DWORD signature = 0xFEEF04BD;
    size_t at = block.find(std::string(reinterpret_cast<const char*>(&signature), 4));
    ASSERT_NE(at, std::string::npos);
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, block.data() + at, sizeof fixed);
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00040001u);
    EXPECT_EQ(fixed.dwProductVersionMS, 0x00040001u);
    std::wstring wide(reinterpret_cast<const wchar_t*>(block.data()), block.size() / 2);
    size_t product = wide.find(L"ProductName");
    ASSERT_NE(product, std::wstring::npos);
    EXPECT_NE(wide.find(L"Kavrel", product), std::wstring::npos);
    EXPECT_NE(wide.find(originalName), std::wstring::npos);
    EXPECT_NE(wide.find(L"4.1"), std::wstring::npos);
}

TEST(ProgramResources, ProgramAndLibraryCarryVersion41) {
    ExpectVersion41(GetModuleHandleW(nullptr), L"Kavrel.exe");
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    while (n > 0 && path[n - 1] != L'\\' && path[n - 1] != L'/')
        --n;
    path[n] = L'\0';
    std::wstring dll = std::wstring(path) + L"Kavrel.dll";
    HMODULE library = LoadLibraryExW(dll.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(library, nullptr);
    ExpectVersion41(library, L"Kavrel.dll");
    FreeLibrary(library);
}

// The version resource of both files as the system's file properties read
// it (version.dll from the file on disk): the translation list names the
// Russian and the English block, Russian first, both in Unicode (1200), and
// each block holds every value, the description in its own language, the
// other values alike.
TEST(ProgramResources, VersionResourceHasARussianAndAnEnglishBlock) {
    HMODULE versionDll = LoadLibraryW(L"version.dll");
    ASSERT_NE(versionDll, nullptr);
    typedef DWORD(WINAPI * SizeProc)(LPCWSTR, LPDWORD);
    typedef BOOL(WINAPI * InfoProc)(LPCWSTR, DWORD, DWORD, LPVOID);
    typedef BOOL(WINAPI * QueryProc)(LPCVOID, LPCWSTR, LPVOID*, PUINT);
    SizeProc infoSize = reinterpret_cast<SizeProc>(
        reinterpret_cast<void*>(GetProcAddress(versionDll, "GetFileVersionInfoSizeW")));
    InfoProc info = reinterpret_cast<InfoProc>(
        reinterpret_cast<void*>(GetProcAddress(versionDll, "GetFileVersionInfoW")));
    QueryProc query = reinterpret_cast<QueryProc>(
        reinterpret_cast<void*>(GetProcAddress(versionDll, "VerQueryValueW")));
    ASSERT_TRUE(infoSize && info && query);

    wchar_t folder[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, folder, MAX_PATH);
    while (n > 0 && folder[n - 1] != L'\\' && folder[n - 1] != L'/')
        --n;
    folder[n] = L'\0';
    struct File {
        const wchar_t* name;
        const wchar_t* russian; // FileDescription of each block
        const wchar_t* english;
    } files[] = {
        {L"Kavrel.exe", L"Kavrel: расчет катушек индуктивности и LC-контуров",
         L"Kavrel: inductor and LC circuit calculator"},
        {L"Kavrel.dll", L"Kavrel: тексты, рисунки и расчет контуров",
         L"Kavrel: texts, pictures and LC circuit calculation"},
    };
    for (const File& file : files) {
        std::wstring path = std::wstring(folder) + file.name;
        char fileName[32];
        AnsiFromWide(file.name, fileName, sizeof fileName);
        SCOPED_TRACE(fileName);
        DWORD handle = 0;
        DWORD size = infoSize(path.c_str(), &handle);
        ASSERT_GT(size, 0u);
        std::vector<char> data(size);
        ASSERT_TRUE(info(path.c_str(), 0, size, data.data()));

        WORD* translation = nullptr;
        UINT bytes = 0;
        ASSERT_TRUE(query(data.data(), L"\\VarFileInfo\\Translation",
                          reinterpret_cast<void**>(&translation), &bytes));
        ASSERT_EQ(bytes, 8u) << "two language and code page pairs";
        EXPECT_EQ(translation[0], 0x0419);
        EXPECT_EQ(translation[1], 1200);
        EXPECT_EQ(translation[2], 0x0409);
        EXPECT_EQ(translation[3], 1200);

        auto value = [&](const wchar_t* block, const wchar_t* name) {
            std::wstring key = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
            wchar_t* text = nullptr;
            UINT length = 0;
            if (!query(data.data(), key.c_str(), reinterpret_cast<void**>(&text), &length) || !text)
                return std::wstring(L"<missing>");
            return std::wstring(text);
        };
        EXPECT_TRUE(value(L"041904B0", L"FileDescription") == file.russian);
        EXPECT_TRUE(value(L"040904B0", L"FileDescription") == file.english);
        const wchar_t* const same[][2] = {
            {L"CompanyName", L"Kavrel"},      {L"FileVersion", L"4.1.0.0"},
            {L"InternalName", L"Kavrel"},     {L"LegalCopyright", L"\u00A9 Kavrel"},
            {L"OriginalFilename", file.name}, {L"ProductName", L"Kavrel"},
            {L"ProductVersion", L"4.1"},
        };
        for (const auto& pair : same)
            for (const wchar_t* block : {L"041904B0", L"040904B0"}) {
                std::wstring got = value(block, pair[0]);
                char name[64], seen[128];
                AnsiFromWide(pair[0], name, sizeof name);
                AnsiFromWide(got.c_str(), seen, sizeof seen);
                EXPECT_TRUE(got == pair[1])
                    << name << " in " << (block[2] == L'1' ? "ru" : "en") << ": " << seen;
            }
    }
    FreeLibrary(versionDll);
}

} // namespace
