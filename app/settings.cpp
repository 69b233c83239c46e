// The settings file: fourteen keys in two sections of "kavrel.ini" in the
// program's directory, read and written through the platform's
// private-profile calls. The selection is kept as eight hexadecimal digits,
// the variables as the program's decimal text with 8 places.
//
// A fifteenth key, Precise in [Data] ("00000001"), is there only while the
// precise calculation is on: turned off, the key is removed, so the file
// holds exactly the fourteen keys it held before the item existed; every
// copy of the key that an edited or merged file holds is removed. A file
// without it reads as off, and so does a value that is no hexadecimal number
// or reads as zero (HexFlagIsOn): the key is on only when its text is a
// non-zero number in the digits the selection keys are read in.
//
// The two inputs of the coil at its working frequency, WorkFreq and CopperD
// at the end of [Variables], follow the same rule: each is there only while
// the precise calculation is on and its value is given (not 0), so that
// unchecking the item or emptying the rows gives back the file's bytes
// (the section always holds its fourteen-key part, so no header is left
// behind empty).
//
// The same holds for Language in [Data]: "00000409" (the Windows language
// identifier of English) while the interface is English, removed while it is
// Russian. Any other value, or none, reads as Russian, and the next write
// puts the key right.
//
// Each profile write rewrites the whole file, so two copies of the program
// closing at once would interleave their fourteen rewrites and leave a file
// of neither. The keys are therefore written into a copy of the file beside
// it, which then replaces the file in one step, and the copies of the program
// that share the file take turns through a named mutex. The profile writer
// makes the copy's text, so every line the program does not know stays as
// the profile writer keeps it and the bytes are those of a write in place.
#include "app/settings.h"

#include "shell/records.h"
#include "shell/resourcetext.h"
#include "winbase/uitext.h"
#include "calc/frequency.h"
#include "calc/windingdata.h"
#include "calc/wirecalc.h"
#include "dimdlg/bestqrecord.h"
#include "dimdlg/ringrows.h"
#include "calc/variables.h"
#include "numtext/numtext.h"

#include <string.h>
#include <wchar.h>

static const wchar_t kSettingsFileName[] = L"kavrel.ini";

// Another copy of the program may hold the file for a moment (the read test
// of LoadSettings opens it without sharing): such an open is waited out.
static const int kBusyRetries = 50;
static const DWORD kBusyDelayMs = 20;
// A copy that does not give the turn back within this time is not waited for.
static const DWORD kTurnWaitMs = 10000;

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

// The key of the precise calculation's menu item (present only while on).
static const wchar_t kPreciseSection[] = L"Data";
static const wchar_t kPreciseKey[] = L"Precise";
// The key of the interface's language (present only while English).
static const wchar_t kLanguageKey[] = L"Language";
static const wchar_t kEnglishValue[] = L"00000409";

// The keys of the working frequency's inputs (present only while set).
struct OptionalRealKey {
    const wchar_t* key;
    double* real;
};
static const wchar_t kFrequencySection[] = L"Variables";
static const OptionalRealKey kFrequencyKeys[] = {
    {L"WorkFreq", &WorkFrequency},
    {L"CopperD", &CopperDiameter},
};

// The keys a write removes. Each removal of the profile writer takes away
// one copy of a key, the one that is read, and rewrites the whole file; an
// edited or merged file may hold a key many times over, and every copy must
// go, so that none turns its choice back on at the next start. So the first
// copy is removed by the profile writer, which gives a file holding the key
// once exactly the bytes it always had, and whatever copies remain are then
// taken out of the file together, in one read and one rewrite.
// Precise, Language, WorkFreq, CopperD, Ring, Material, NearestWires, BestQ,
// BestQLength, BestQRatio
enum { kMaxRemovedKeys = 10 };
struct RemovedKeys {
    const wchar_t* section[kMaxRemovedKeys];
    const wchar_t* key[kMaxRemovedKeys];
    int count;
};

static void RemoveKey(const wchar_t* section, const wchar_t* key, const wchar_t* path,
                      RemovedKeys* removed) {
    WritePrivateProfileStringW(section, key, nullptr, path);
    if (removed->count < kMaxRemovedKeys) {
        removed->section[removed->count] = section;
        removed->key[removed->count] = key;
        removed->count++;
    }
}

// An open file, closed at the end of the scope.
struct HandleGuard {
    HANDLE handle;
    explicit HandleGuard(HANDLE handle_) : handle(handle_) {}
    ~HandleGuard() {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    HandleGuard(const HandleGuard&) = delete;
    HandleGuard& operator=(const HandleGuard&) = delete;
};

// A block of the process heap, freed at the end of the scope.
struct HeapGuard {
    void* block;
    explicit HeapGuard(void* block_) : block(block_) {}
    ~HeapGuard() {
        if (block)
            HeapFree(GetProcessHeap(), 0, block);
    }
    HeapGuard(const HeapGuard&) = delete;
    HeapGuard& operator=(const HeapGuard&) = delete;
};

// Every remaining copy of the removed keys taken out of the file at `path`
// (whose profile cache has been flushed); false when the file could not be
// read or rewritten.
static bool RemoveCopies(const wchar_t* path, const RemovedKeys& removed) {
    if (removed.count == 0)
        return true;
    HANDLE file =
        CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    HandleGuard fileGuard(file);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size) || size.QuadPart >= 0x40000000)
        return false;
    DWORD length = (DWORD)size.QuadPart;
    if (length == 0)
        return true;
    char* text = (char*)HeapAlloc(GetProcessHeap(), 0, length);
    if (!text)
        return false;
    HeapGuard textGuard(text);
    DWORD got = 0;
    if (!ReadFile(file, text, length, &got, nullptr) || got != length)
        return false;
    unsigned long kept = length;
    // A file in UTF-16 (as an editor may save it, and as the profile calls
    // also read and keep it) in the machine's order, little-endian: its
    // mark FF FE; any other file is taken as bytes.
    bool wide = length >= 2 && length % 2 == 0 && (unsigned char)text[0] == 0xFF &&
                (unsigned char)text[1] == 0xFE;
    for (int i = 0; i < removed.count; i++) {
        char section[32], key[32];
        AnsiFromWide(removed.section[i], section, sizeof section);
        AnsiFromWide(removed.key[i], key, sizeof key);
        if (wide)
            kept = 2 * RemoveKeyLinesUtf16((unsigned short*)text, kept / 2, section, key);
        else
            kept = RemoveKeyLines(text, kept, section, key);
    }
    if (kept == length)
        return true; // no copy was left: the file stays as the profile writer left it
    DWORD put = 0;
    return SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 &&
           WriteFile(file, text, (DWORD)kept, &put, nullptr) && put == kept && SetEndOfFile(file);
}

// A stored value of these keys that the rows could not show (no number text,
// below zero) reads as not given.
static void LoadFrequencyKeys(const wchar_t* path) {
    for (const OptionalRealKey& key : kFrequencyKeys) {
        wchar_t wide[128];
        char text[128];
        GetPrivateProfileStringW(kFrequencySection, key.key, L"0", wide, 128, path);
        AnsiFromWide(wide, text, sizeof text);
        double value = 0;
        ParseReal(text, &value);
        *key.real = RealHasText(value) && value > 0 ? value : 0;
    }
}

// Each key written while the precise calculation is on and its value given,
// else removed (noted in `removed`); false when a write failed.
static bool WriteFrequencyKeys(const wchar_t* path, RemovedKeys* removed) {
    bool written = true;
    for (const OptionalRealKey& key : kFrequencyKeys) {
        if (PreciseCalculation && *key.real > 0 && RealHasText(*key.real)) {
            char text[kRealTextSize];
            wchar_t wide[kRealTextSize];
            FormatRealSized(key.real, text, 8, 0);
            WideFromAnsi(text, wide, kRealTextSize);
            if (!WritePrivateProfileStringW(kFrequencySection, key.key, wide, path))
                written = false;
        } else {
            RemoveKey(kFrequencySection, key.key, path, removed);
        }
    }
    return written;
}

// The ferrite ring's standard ring, Ring and Material in [Data] (the tables'
// Latin names), are there only while that option is chosen with both named.
// A name the tables do not hold, or a material not made on the ring, opens
// the ring with own dimensions; the other keys load as they are.
static const wchar_t* const kRingKeys[2] = {L"Ring", L"Material"};

static void LoadRingKeys(const wchar_t* path) {
    char names[2][64];
    for (int i = 0; i < 2; i++) {
        wchar_t wide[64];
        GetPrivateProfileStringW(kPreciseSection, kRingKeys[i], L"", wide, 64, path);
        AnsiFromWide(wide, names[i], sizeof names[i]);
    }
    ChosenRing = names[0][0] ? FindRing(names[0]) : nullptr;
    ChosenMaterial = ChosenRing ? FindRingMaterial(ChosenRing, names[1]) : nullptr;
    if (!ChosenMaterial || !IsRingDialog()) {
        ChosenRing = nullptr;
        ChosenMaterial = nullptr;
    }
    if (ChosenRing)
        Data.Point2 = kRingStandard;
    else if (IsRingDialog() && Data.Point2 == kRingStandard)
        Data.Point2 = kRingOwn;
}

static bool WriteRingKeys(const wchar_t* path, RemovedKeys* removed);

static void LoadNearestKey(const wchar_t* path);
static bool WriteNearestKey(const wchar_t* path, RemovedKeys* removed);
// The highest-Q option of the dimension dialog (dimdlg/bestqrecord.h):
// BestQ in [Data], the family's name as kavrel-calc takes it, and the two
// limits BestQLength and BestQRatio at the end of [Variables], all three
// there only while the option is chosen and the precise calculation on.
// A family name not known reads as the option off, a length that is no
// number or not above zero as none, a ratio that is no number or below 1 as
// the default; the other keys load as they are.
static const wchar_t kBestQKey[] = L"BestQ";
static const wchar_t* const kBestQLimitKeys[2] = {L"BestQLength", L"BestQRatio"};
static const char* const kBestQFamilyNames[3] = {"metric1", "metric2", "awg"};
static const int kBestQFamilies[3] = {kWireMetric1, kWireMetric2, kWireAwgSingle};

static void LoadBestQKeys(const wchar_t* path) {
    wchar_t wide[128];
    char text[128];
    GetPrivateProfileStringW(kPreciseSection, kBestQKey, L"", wide, 128, path);
    AnsiFromWide(wide, text, sizeof text);
    BestQOption = {false, kWireMetric2, 0, kBestQDefaultSrfRatio};
    for (int i = 0; i < 3; i++)
        if (strcmp(text, kBestQFamilyNames[i]) == 0)
            BestQOption = {true, kBestQFamilies[i], 0, kBestQDefaultSrfRatio};
    if (!BestQOption.chosen)
        return;
    double values[2] = {0, 0};
    for (int i = 0; i < 2; i++) {
        GetPrivateProfileStringW(kFrequencySection, kBestQLimitKeys[i], L"", wide, 128, path);
        AnsiFromWide(wide, text, sizeof text);
        ParseReal(text, &values[i]);
        if (!RealHasText(values[i]))
            values[i] = 0;
    }
    BestQOption.maxLength = values[0] > 0 ? values[0] : 0;
    BestQOption.srfRatio = values[1] >= 1 ? values[1] : kBestQDefaultSrfRatio;
}

static bool WriteBestQKeys(const wchar_t* path, RemovedKeys* removed) {
    const char* name = nullptr;
    for (int i = 0; i < 3; i++)
        if (PreciseCalculation && BestQOption.chosen && BestQOption.family == kBestQFamilies[i])
            name = kBestQFamilyNames[i];
    const double* values[2] = {&BestQOption.maxLength, &BestQOption.srfRatio};
    bool written = true;
    wchar_t wide[kRealTextSize];
    if (name) {
        WideFromAnsi(name, wide, kRealTextSize);
        written = WritePrivateProfileStringW(kPreciseSection, kBestQKey, wide, path) != 0;
    } else {
        RemoveKey(kPreciseSection, kBestQKey, path, removed);
    }
    for (int i = 0; i < 2; i++) {
        if (name && *values[i] > 0 && RealHasText(*values[i])) {
            char text[kRealTextSize];
            FormatRealSized(values[i], text, 8, 0);
            WideFromAnsi(text, wide, kRealTextSize);
            if (!WritePrivateProfileStringW(kFrequencySection, kBestQLimitKeys[i], wide, path))
                written = false;
        } else {
            RemoveKey(kFrequencySection, kBestQLimitKeys[i], path, removed);
        }
    }
    return written;
}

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

int StoredLanguage() {
    wchar_t path[kPathChars];
    if (!SettingsFilePath(path))
        return kLanguageRussian;
    wchar_t value[16];
    GetPrivateProfileStringW(kPreciseSection, kLanguageKey, L"", value, 16, path);
    char text[16];
    AnsiFromWide(value, text, sizeof text);
    // Only the hexadecimal text of English's identifier, as the other [Data]
    // keys are read; an empty value or garbage reads as 0.
    return value[0] && ParseHex32(text) == (unsigned int)kLanguageEnglish ? kLanguageEnglish
                                                                          : kLanguageRussian;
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
    wchar_t precise[128];
    char text[128];
    GetPrivateProfileStringW(kPreciseSection, kPreciseKey, L"0", precise, 128, path);
    AnsiFromWide(precise, text, sizeof text);
    PreciseCalculation = HexFlagIsOn(text);
    LoadFrequencyKeys(path);
    CheckLoadedSelection(&Data.Page, &Data.Point1, &Data.Point2);
    LoadRingKeys(path);
    LoadNearestKey(path);
    LoadBestQKeys(path);
}

// The turn of this copy of the program at the settings file: a mutex named
// after the file's full path, so that only copies sharing one file wait for
// each other.
struct SettingsTurn {
    HANDLE mutex;
    explicit SettingsTurn(const wchar_t* path) {
        // Mutex names may not hold a backslash: the path is folded into a
        // 64-bit hash of its upper-case form (paths are case-blind).
        unsigned long long hash = 14695981039346656037ull;
        for (const wchar_t* c = path; *c; ++c) {
            wchar_t upper = (wchar_t)(UINT_PTR)CharUpperW((LPWSTR)(UINT_PTR)*c);
            hash = (hash ^ (unsigned)upper) * 1099511628211ull;
        }
        wchar_t name[64];
        wsprintfW(name, L"Kavrel.settings.%08lX%08lX", (unsigned long)(hash >> 32),
                  (unsigned long)(hash & 0xFFFFFFFFu));
        mutex = CreateMutexW(nullptr, FALSE, name);
        if (mutex && WaitForSingleObject(mutex, kTurnWaitMs) == WAIT_TIMEOUT) {
            CloseHandle(mutex);
            mutex = nullptr;
        }
    }
    ~SettingsTurn() {
        if (mutex) {
            ReleaseMutex(mutex);
            CloseHandle(mutex);
        }
    }
};

// The fourteen profile writes into `path`, then the precise key written
// (on) or removed (off); false when any write failed. Removing a key the
// file does not hold leaves the file's bytes as they are.
static bool WriteKeys(const wchar_t* path) {
    bool written = true;
    RemovedKeys removed = {};
    for (const SettingsKey& key : kSettingsKeys) {
        char text[128];
        wchar_t wide[128];
        if (key.integer)
            FormatHex32((unsigned int)*key.integer, text);
        else if (RealHasText(*key.real))
            FormatRealSized(key.real, text, 8, 0);
        else // digits that would read back as another value: the start-up 0
            strcpy(text, "0");
        WideFromAnsi(text, wide, 128);
        if (!WritePrivateProfileStringW(key.section, key.key, wide, path))
            written = false;
    }
    if (PreciseCalculation) {
        if (!WritePrivateProfileStringW(kPreciseSection, kPreciseKey, L"00000001", path))
            written = false;
    } else {
        RemoveKey(kPreciseSection, kPreciseKey, path, &removed);
    }
    if (UiLanguage == kLanguageEnglish) {
        if (!WritePrivateProfileStringW(kPreciseSection, kLanguageKey, kEnglishValue, path))
            written = false;
    } else {
        RemoveKey(kPreciseSection, kLanguageKey, path, &removed);
    }
    if (!WriteFrequencyKeys(path, &removed) || !WriteRingKeys(path, &removed) ||
        !WriteNearestKey(path, &removed) || !WriteBestQKeys(path, &removed))
        written = false;
    // The profile writer may keep a file in its cache: this flushes it.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, path);
    if (!RemoveCopies(path, removed))
        written = false;
    return written;
}

static bool WriteRingKeys(const wchar_t* path, RemovedKeys* removed) {
    const bool chosen =
        IsRingDialog() && Data.Point2 == kRingStandard && ChosenRing && ChosenMaterial;
    const char* names[2] = {chosen ? ChosenRing->name : "", chosen ? ChosenMaterial->name : ""};
    bool written = true;
    for (int i = 0; i < 2; i++) {
        wchar_t wide[64];
        WideFromAnsi(names[i], wide, 64);
        if (chosen) {
            if (!WritePrivateProfileStringW(kPreciseSection, kRingKeys[i], wide, path))
                written = false;
        } else {
            RemoveKey(kPreciseSection, kRingKeys[i], path, removed);
        }
    }
    return written;
}

// The family of the nearest standard wires, NearestWires in [Data] (its
// Latin name), is there only while one is chosen; any other text loads as
// none.
static const wchar_t kNearestKey[] = L"NearestWires";

static void LoadNearestKey(const wchar_t* path) {
    wchar_t wide[32];
    char name[32];
    GetPrivateProfileStringW(kPreciseSection, kNearestKey, L"", wide, 32, path);
    AnsiFromWide(wide, name, sizeof name);
    NearestWireFamily = FindWireFamily(name);
}

static bool WriteNearestKey(const wchar_t* path, RemovedKeys* removed) {
    wchar_t wide[32];
    if (const char* name = WireFamilyName(NearestWireFamily)) {
        WideFromAnsi(name, wide, 32);
        return WritePrivateProfileStringW(kPreciseSection, kNearestKey, wide, path) != 0;
    }
    RemoveKey(kPreciseSection, kNearestKey, path, removed);
    return true;
}

static bool Busy(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

// Opens the existing settings file as the profile writer does (reading and
// writing, shared for both), waiting out a brief open by another program.
static HANDLE OpenForRewrite(const wchar_t* path) {
    for (int attempt = 0;; ++attempt) {
        HANDLE file =
            CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION ||
            attempt >= kBusyRetries)
            return file;
        Sleep(kBusyDelayMs);
    }
}

// Copies every byte of `from` into the new file `to`.
static bool CopyBytes(HANDLE from, const wchar_t* to) {
    HANDLE out =
        CreateFileW(to, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return false;
    bool copied = true;
    char chunk[4096];
    DWORD got = 0;
    while (copied && ReadFile(from, chunk, sizeof chunk, &got, nullptr) && got > 0) {
        DWORD put = 0;
        copied = WriteFile(out, chunk, got, &put, nullptr) && put == got;
    }
    if (!CloseHandle(out))
        copied = false;
    return copied;
}

// Makes `temp` hold what the file at `path` holds (nothing when there is no
// file, so that the profile writer creates it as it creates a new file).
// False when the file is one the profile writer could not rewrite in place:
// a directory, a read-only file, a file another program holds.
static bool PrepareCopy(const wchar_t* path, const wchar_t* temp) {
    DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            return false;
        DeleteFileW(temp);
        return true;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
        return false;
    HANDLE file = OpenForRewrite(path);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool copied = CopyBytes(file, temp);
    CloseHandle(file);
    return copied;
}

// Replaces the file at `path` by `temp` in one step, waiting out a brief
// open of the file by another program.
static bool ReplaceWithCopy(const wchar_t* temp, const wchar_t* path) {
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        if (!Busy(GetLastError()) || attempt >= kBusyRetries)
            return false;
        Sleep(kBusyDelayMs);
    }
}

// The keys written into a copy beside the file, which then replaces it.
// False, with the file untouched and no copy left, when any step fails.
static bool WriteByReplacing(const wchar_t* path) {
    wchar_t folder[kPathChars];
    wcscpy(folder, path);
    wchar_t* slash = wcsrchr(folder, L'\\');
    if (!slash)
        return false;
    slash[1] = 0;
    wchar_t temp[kPathChars + 16];
    if (!GetTempFileNameW(folder, L"kav", 0, temp))
        return false;
    if (PrepareCopy(path, temp) && WriteKeys(temp) && ReplaceWithCopy(temp, path))
        return true;
    DeleteFileW(temp);
    return false;
}

bool SaveSettings() {
    wchar_t path[kPathChars];
    if (!SettingsFilePath(path))
        return false;
    SettingsTurn turn(path);
    // A read-only file is the user's word that it stays as it is (some file
    // systems would let its owner rewrite it all the same).
    DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return false;
    if (WriteByReplacing(path))
        return true;
    // No copy could be made or put in place (a folder that takes no new
    // file, a file that cannot be rewritten): the keys are written in place,
    // still in turn, which succeeds exactly where a write in place can.
    return WriteKeys(path);
}
