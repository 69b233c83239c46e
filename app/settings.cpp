// The settings file: fourteen keys in two sections of "kavrel.ini" in the
// program's directory, read and written only through the platform's
// private-profile calls. The selection is kept as eight hexadecimal digits,
// the variables as the program's decimal text with 8 places.
#include "app/settings.h"

#include "shell/records.h"
#include "winbase/uitext.h"
#include "calc/variables.h"
#include "numtext/numtext.h"

#include <string.h>
#include <wchar.h>

static const wchar_t kSettingsFileName[] = L"kavrel.ini";

// One key of the file: hexadecimal keys carry an integer of Data, decimal
// keys a real of Variables. The order of the table is the order of the file.
struct SettingsKey {
    const wchar_t* section;
    const wchar_t* key;
    int* integer; // set for the [Data] keys
    double* real; // set for the [Variables] keys
};

static const SettingsKey kSettingsKeys[] = {
    {L"Data", L"Page", &Data.Page, nullptr},
    {L"Data", L"Point1", &Data.Point1, nullptr},
    {L"Data", L"Point2", &Data.Point2, nullptr},
    {L"Variables", L"Induct", nullptr, &Variables.Induct},
    {L"Variables", L"Capacity", nullptr, &Variables.Capacity},
    {L"Variables", L"Freq", nullptr, &Variables.Freq},
    {L"Variables", L"d", nullptr, &Variables.d},
    {L"Variables", L"l", nullptr, &Variables.l},
    {L"Variables", L"w", nullptr, &Variables.w},
    {L"Variables", L"dw", nullptr, &Variables.dw},
    {L"Variables", L"h", nullptr, &Variables.h},
    {L"Variables", L"b", nullptr, &Variables.b},
    {L"Variables", L"dk", nullptr, &Variables.dk},
    {L"Variables", L"n", nullptr, &Variables.n},
};

bool SettingsFilePath(wchar_t* buffer) {
    ProgramDirectory(buffer);
    size_t length = wcslen(buffer);
    const size_t nameLength = sizeof kSettingsFileName / sizeof kSettingsFileName[0] - 1;
    if (length == 0 || length + nameLength >= (size_t)kPathChars) {
        buffer[0] = 0;
        return false;
    }
    wcscpy(buffer + length, kSettingsFileName);
    return true;
}

void LoadSettings() {
    wchar_t path[kPathChars];
    if (!SettingsFilePath(path))
        return;
    // Only a file that exists and can be read is used; the open is a test.
    HANDLE file =
        CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    CloseHandle(file);

    for (const SettingsKey& key : kSettingsKeys) {
        wchar_t wide[128];
        char text[128];
        GetPrivateProfileStringW(key.section, key.key, L"0", wide, 128, path);
        AnsiFromWide(wide, text, sizeof text);
        if (key.integer)
            *key.integer = (int)ParseHex32(text);
        else
            ParseReal(text, key.real);
    }
    CheckLoadedSelection(&Data.Page, &Data.Point1, &Data.Point2);
}

void SaveSettings() {
    wchar_t path[kPathChars];
    if (!SettingsFilePath(path))
        return;
    for (const SettingsKey& key : kSettingsKeys) {
        char text[128];
        wchar_t wide[128];
        if (key.integer)
            FormatHex32((unsigned int)*key.integer, text);
        else
            FormatRealSized(key.real, text, 8, 0);
        WideFromAnsi(text, wide, 128);
        WritePrivateProfileStringW(key.section, key.key, wide, path);
    }
}
