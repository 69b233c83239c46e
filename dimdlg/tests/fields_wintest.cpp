// The field operations under Wine on real edits: the textual non-zero test
// with and without its complaint (the message box, its owner, the focus and
// selection afterwards), display and reading of reals, the row enabling of the
// dimension dialog, and the rows filled from a standard core's string.
#include "dimdlg/fields.h"

#include "shell/records.h"
#include "winbase/programpath.h"
#include "winbase/uitext.h"
#include "kavreldll/texts.h"

#include <gtest/gtest.h>
#include <math.h>
#include <string>
#include <vector>

namespace {

struct FieldsTest : ::testing::Test {
    HWND dialog = nullptr;
    void SetUp() override {
        dialog = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(dialog, nullptr);
        for (int id = 100; id <= 124; ++id)
            CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, (id - 100) * 10, 100, 10,
                            dialog, (HMENU)(INT_PTR)id, GetModuleHandleW(nullptr), nullptr);
    }
    void TearDown() override { DestroyWindow(dialog); }
    HWND Field(int id) { return GetDlgItem(dialog, id); }
    std::string Text(int id) {
        char text[256];
        GetDlgItemTextAnsi(dialog, id, text, sizeof text);
        return text;
    }
};

struct BoxSeen {
    bool shown = false;
    std::string text, caption;
    HWND owner = nullptr;
    bool errorIcon = false;
};
BoxSeen Seen;
HWND Except = nullptr;

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    wchar_t className[32];
    GetClassNameW(window, className, 32);
    if (window != Except && IsWindowVisible(window) && wcscmp(className, L"#32770") == 0) {
        *(HWND*)found = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK ReadAndDismissBox(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, (LPARAM)&box);
    if (!box || Seen.shown)
        return;
    Seen.shown = true;
    char text[256];
    GetWindowTextAnsi(box, text, sizeof text);
    Seen.caption = text;
    GetWindowTextAnsi(GetDlgItem(box, 0xFFFF), text, sizeof text);
    Seen.text = text;
    Seen.owner = GetWindow(box, GW_OWNER);
    // The icon control of a message box: a static with an icon image.
    HWND icon = GetDlgItem(box, 0x0440);
    Seen.errorIcon = icon && SendMessageW(icon, STM_GETICON, 0, 0) != 0;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(box, IDOK));
}

// Runs ValidateField with a timer that reads and dismisses any message box.
int ValidateWatched(HWND field, const char* message, int complain) {
    Seen = BoxSeen();
    UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadAndDismissBox);
    int result = ValidateField(field, message, complain);
    KillTimer(nullptr, timer);
    return result;
}

} // namespace

TEST_F(FieldsTest, ValidateFieldJudgesTheTextOnly) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},   {"0", 0},    {"0.0", 0},    {".", 0},   {"000", 0}, {"0.000", 0},
        {"00", 0}, {"0.01", 1}, {"10", 1},     {"7", 1},   {"0.5", 1}, {"100", 1},
        {" ", 1},  {"-0", 1},   {"0.0001", 1}, {"0,0", 1}, {"а", 1}, // Cyrillic letter
    };
    for (auto [text, expected] : cases) {
        SetDlgItemTextAnsi(dialog, 103, text);
        EXPECT_EQ(ValidateWatched(Field(103), "x", 0), expected) << "'" << text << "'";
        EXPECT_FALSE(Seen.shown);
    }
    // Only the first 127 characters are seen.
    std::string zeros(127, '0');
    SetDlgItemTextAnsi(dialog, 103, (zeros + "555").c_str());
    EXPECT_EQ(ValidateWatched(Field(103), "x", 0), 0);
    SetDlgItemTextAnsi(dialog, 103, (zeros.substr(1) + "5").c_str());
    EXPECT_EQ(ValidateWatched(Field(103), "x", 0), 1);
}

TEST_F(FieldsTest, ValidateFieldComplainsOnlyWithFlagOne) {
    SetDlgItemTextAnsi(dialog, 106, "0.00");
    SetFocus(Field(109));
    for (int flag : {0, 2, -1}) {
        EXPECT_EQ(ValidateWatched(Field(106), "Данные введены неверно!", flag), 0);
        EXPECT_FALSE(Seen.shown) << flag;
        EXPECT_EQ(GetFocus(), Field(109)) << flag;
    }
    EXPECT_EQ(ValidateWatched(Field(106), "Данные введены неверно!", 1), 0);
    EXPECT_TRUE(Seen.shown);
    EXPECT_EQ(Seen.caption, "Kavrel");
    EXPECT_EQ(Seen.text, "Данные введены неверно!");
    EXPECT_EQ(Seen.owner, dialog); // the field's top-level window
    EXPECT_TRUE(Seen.errorIcon);
    EXPECT_EQ(GetFocus(), Field(106));
    DWORD start = 1, end = 0;
    SendMessageW(Field(106), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
    // An accepted field never complains.
    SetDlgItemTextAnsi(dialog, 106, "3");
    EXPECT_EQ(ValidateWatched(Field(106), "x", 1), 1);
    EXPECT_FALSE(Seen.shown);
}

TEST_F(FieldsTest, ShowAndReadReals) {
    const std::pair<double, const char*> shown[] = {
        {0.0, "0"},
        {1.0, "1"},
        {2.5, "2.5"},
        {0.123456, "0.12346"},
        {10.0 / 3, "3.33333"},
        {100.0, "100"},
        {0.000004, "0"},
        {12.345678, "12.34568"},
        {-1.5, "-1.5"},
        {999.999999, "1000"},
        {72057594037927928.0, "72057594037927928"}, // the largest real below 2^56
        // No number text: the start-up 0, never digits that read back as
        // another value.
        {72057594037927936.0, "0"},
        {-1e20, "0"},
        {HUGE_VAL, "0"},
        {NAN, "0"},
    };
    for (auto [value, text] : shown) {
        ShowRealField(dialog, 112, &value);
        EXPECT_EQ(Text(112), text) << value;
    }
    const std::pair<const char*, double> read[] = {
        {"12.5", 12.5}, {"0.25", 0.25}, {"", 0.0}, {"7", 7.0}, {"0.", 0.0}, {".5", 0.5},
    };
    for (auto [text, value] : read) {
        double result = -99;
        SetDlgItemTextAnsi(dialog, 115, text);
        ReadRealField(dialog, 115, &result);
        EXPECT_DOUBLE_EQ(result, value) << "'" << text << "'";
    }
}

TEST_F(FieldsTest, EnableDimensionEditsLeavesRow7Alone) {
    EnableDimensionEdits(dialog, 0);
    for (int id = 100; id <= 124; ++id) {
        bool row1to6 = id >= 103 && id <= 118 && (id - 103) % 3 == 0;
        EXPECT_EQ(IsWindowEnabled(Field(id)) != 0, !row1to6) << id;
    }
    EnableDimensionEdits(dialog, 5); // any non-zero flag enables
    for (int id = 100; id <= 124; ++id)
        EXPECT_TRUE(IsWindowEnabled(Field(id))) << id;
}

TEST_F(FieldsTest, FillFieldsFromTheLibrarysCoreStrings) {
    wchar_t path[MAX_PATH + 16];
    ProgramFilePathW(L"Kavrel.dll", path, MAX_PATH + 16);
    ResourceLibrary = LoadLibraryW(path);
    ASSERT_NE(ResourceLibrary, nullptr);
    for (int id : {2049, 2056, 2060, 2064}) {
        std::string core = BuiltinString(id);
        std::vector<std::string> pieces;
        for (size_t start = 0, end; (end = core.find(';', start)) != std::string::npos;
             start = end + 1)
            pieces.push_back(core.substr(start, end - start));
        ASSERT_EQ(pieces.size(), 7u) << id;
        SetDlgItemTextAnsi(dialog, 104, "unit");
        EXPECT_EQ(FillFieldsFromString(dialog, id), 0);
        for (int row = 0; row < 7; ++row)
            EXPECT_EQ(Text(103 + 3 * row), pieces[row]) << id << " row " << row + 1;
        EXPECT_EQ(Text(104), "unit"); // only the row edits are written
    }
    // A string the library lacks writes nothing.
    SetDlgItemTextAnsi(dialog, 103, "keep");
    EXPECT_EQ(FillFieldsFromString(dialog, 1999), 0);
    EXPECT_EQ(Text(103), "keep");
    FreeLibrary(ResourceLibrary);
    ResourceLibrary = nullptr;
}

// A copy of Kavrel.dll with one extra string block (ids 3008..3023), so that
// the filler meets strings of other shapes than the library's cores.
static std::wstring LibraryWithStrings(const std::vector<std::wstring>& texts) {
    wchar_t source[MAX_PATH + 16], temp[MAX_PATH];
    ProgramFilePathW(L"Kavrel.dll", source, MAX_PATH + 16);
    GetTempPathW(MAX_PATH, temp);
    std::wstring copy =
        std::wstring(temp) + L"kavrel_fields_" + std::to_wstring(GetCurrentProcessId()) + L".dll";
    if (!CopyFileW(source, copy.c_str(), FALSE))
        return L"";
    std::vector<WORD> block;
    for (int i = 0; i < 16; ++i) {
        std::wstring text = i < (int)texts.size() ? texts[i] : L"";
        block.push_back((WORD)text.size());
        block.insert(block.end(), text.begin(), text.end());
    }
    HANDLE update = BeginUpdateResourceW(copy.c_str(), FALSE);
    if (!update)
        return L"";
    UpdateResourceW(update, RT_STRING, MAKEINTRESOURCEW(3008 / 16 + 1),
                    MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), block.data(),
                    (DWORD)(block.size() * sizeof(WORD)));
    if (!EndUpdateResourceW(update, FALSE))
        return L"";
    return copy;
}

TEST_F(FieldsTest, FillFieldsFromStringsOfOtherShapes) {
    std::wstring copy = LibraryWithStrings({L"1;2;3;4;5;6;7;8;", L"1;2;3;", L"1;;3;4;5;6;7;"});
    ASSERT_FALSE(copy.empty());
    ResourceLibrary = LoadLibraryW(copy.c_str());
    ASSERT_NE(ResourceLibrary, nullptr);
    struct Case {
        int id;
        std::vector<std::string> rows; // rows 1..7 after filling rows that held "old"
    };
    const Case cases[] = {
        {3008, {"1", "2", "3", "4", "5", "6", "7"}},         // the eighth piece is ignored
        {3009, {"1", "2", "3", "old", "old", "old", "old"}}, // rows without a piece keep their text
        {3010, {"1", "", "3", "4", "5", "6", "7"}},          // an empty piece empties its row
    };
    for (const Case& c : cases) {
        for (int row = 0; row < 7; ++row)
            SetDlgItemTextAnsi(dialog, 103 + 3 * row, "old");
        EXPECT_EQ(FillFieldsFromString(dialog, c.id), 0);
        for (int row = 0; row < 7; ++row)
            EXPECT_EQ(Text(103 + 3 * row), c.rows[row]) << c.id << " row " << row + 1;
    }
    FreeLibrary(ResourceLibrary);
    ResourceLibrary = nullptr;
    DeleteFileW(copy.c_str());
}
