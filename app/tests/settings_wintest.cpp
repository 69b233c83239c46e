// The settings file under Wine, with the real profile calls on the real
// "kavrel.ini" beside the test program: the exact file text, a round trip of
// every key, loaded values that the program cannot show, missing keys,
// sections and files, a file that cannot be read, a program path too long
// for the path buffers, and the real main dialog started from saved mode 1
// and mode 2. The write by replacing gives the bytes of fourteen profile
// writes in place, for a new file and for edited files with lines of their
// own; a file another program holds open for a moment is waited for; a file
// that cannot be written is reported by SaveSettings and, once, by the close
// request. The precise calculation's key is in the file only
// while its menu item is on; every copy of a key that is removed goes at
// once, thousands of them too, also from a file in UTF-16.
#include "app/settings.h"
#include "shell/records.h"
#include "app/tests/shellfiles_winutil.h"
#include "shell/resourcetext.h"
#include "winbase/uitext.h"
#include "calc/frequency.h"
#include "calc/variables.h"
#include "numtext/numtext.h"

#include <commctrl.h>
#include <ctype.h>
#include <gtest/gtest.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <wchar.h>

namespace {

std::wstring IniPath() {
    wchar_t path[kPathChars];
    EXPECT_TRUE(SettingsFilePath(path));
    return path;
}

void SetStartUpValues() {
    Data = {0, 111, 0};
    Variables = {};
}

// Every field set to a value other than its start-up value.
void SetMarkerValues() {
    Data = {1, 113, 0};
    double* fields = &Variables.Induct;
    for (int i = 0; i < 12; i++)
        fields[i] = 7.25 + i;
}

const char kFirstRunText[] = "[Data]\r\n"
                             "Page=00000000\r\n"
                             "Point1=0000006F\r\n"
                             "Point2=00000000\r\n"
                             "[Variables]\r\n"
                             "Induct=0\r\n"
                             "Capacity=0\r\n"
                             "Freq=0\r\n"
                             "d=0\r\n"
                             "l=0\r\n"
                             "w=0\r\n"
                             "dw=0\r\n"
                             "h=0\r\n"
                             "b=0\r\n"
                             "dk=0\r\n"
                             "n=0\r\n";

// The fourteen keys written in place, one profile call each, into `path`:
// the reference for the bytes of the write by replacing.
void WriteKeysInPlace(const std::wstring& path) {
    const wchar_t* const dataKeys[] = {L"Page", L"Point1", L"Point2"};
    const int* integers = &Data.Page;
    for (int i = 0; i < 3; i++) {
        char text[16];
        wchar_t wide[16];
        FormatHex32((unsigned)integers[i], text);
        WideFromAnsi(text, wide, 16);
        WritePrivateProfileStringW(L"Data", dataKeys[i], wide, path.c_str());
    }
    const wchar_t* const realKeys[] = {L"Induct", L"Capacity", L"Freq", L"d",  L"l", L"w",
                                       L"dw",     L"h",        L"b",    L"dk", L"n"};
    const double* reals = &Variables.Induct;
    for (int i = 0; i < 11; i++) {
        char text[128];
        wchar_t wide[128];
        FormatReal(&reals[i], text, 8, 0);
        WideFromAnsi(text, wide, 128);
        WritePrivateProfileStringW(L"Variables", realKeys[i], wide, path.c_str());
    }
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, path.c_str());
}

// The names of the files in the folder of `path` that match `pattern`.
std::string FilesLike(const std::wstring& path, const wchar_t* pattern) {
    std::wstring folder = path.substr(0, path.rfind(L'\\') + 1);
    std::string names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        char name[MAX_PATH];
        AnsiFromWide(found.cFileName, name, MAX_PATH);
        names += std::string(name) + " ";
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        path = IniPath();
        DeleteFileW(path.c_str());
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, path.c_str());
    }
    void TearDown() override { DeleteFileW(path.c_str()); }
    std::wstring path;
};

} // namespace

TEST_F(SettingsFile, LivesInTheProgramDirectory) {
    wchar_t module[kPathChars];
    GetModuleFileNameW(nullptr, module, kPathChars);
    *(wcsrchr(module, L'\\') + 1) = 0;
    wchar_t directory[kPathChars];
    EXPECT_STREQ(ProgramDirectory(directory), module);
    EXPECT_EQ(path, std::wstring(module) + L"kavrel.ini");
}

TEST_F(SettingsFile, FirstRunWritesStartUpValuesInKeyOrder) {
    SetStartUpValues();
    SaveSettings();
    EXPECT_EQ(ReadFileBytes(path), kFirstRunText);
}

TEST_F(SettingsFile, EveryKeySurvivesARoundTrip) {
    Data = {0, 118, 131};
    Variables = {10.5, 100.25,      5.03292121, 12.345, 0.00390625, 53.38015747,
                 -0.5, 1234567.125, 0.00000001, 7,      2000,       99.5};
    SaveSettings();
    EXPECT_EQ(ReadFileBytes(path), "[Data]\r\n"
                                   "Page=00000000\r\n"
                                   "Point1=00000076\r\n"
                                   "Point2=00000083\r\n"
                                   "[Variables]\r\n"
                                   "Induct=10.5\r\n"
                                   "Capacity=100.25\r\n"
                                   "Freq=5.03292121\r\n"
                                   "d=12.345\r\n"
                                   "l=0.00390625\r\n"
                                   "w=53.38015747\r\n"
                                   "dw=-0.5\r\n"
                                   "h=1234567.125\r\n"
                                   "b=0.00000001\r\n"
                                   "dk=7\r\n"
                                   "n=2000\r\n");
    SetMarkerValues();
    LoadSettings();
    EXPECT_EQ(Data.Page, 0);
    EXPECT_EQ(Data.Point1, 118);
    EXPECT_EQ(Data.Point2, 131);
    EXPECT_EQ(Variables.Induct, 10.5);
    EXPECT_EQ(Variables.Capacity, 100.25);
    EXPECT_DOUBLE_EQ(Variables.Freq, 5.03292121);
    EXPECT_DOUBLE_EQ(Variables.d, 12.345);
    EXPECT_EQ(Variables.l, 0.00390625);
    EXPECT_DOUBLE_EQ(Variables.w, 53.38015747);
    EXPECT_EQ(Variables.dw, -0.5);
    EXPECT_EQ(Variables.h, 1234567.125);
    EXPECT_DOUBLE_EQ(Variables.b, 0.00000001);
    EXPECT_EQ(Variables.dk, 7.0);
    EXPECT_EQ(Variables.n, 2000.0);
    EXPECT_EQ(Variables.Aux, 18.25); // not stored: keeps its value
    // Saving again over the file replaces the keys in place.
    Variables.Induct = 3;
    Data.Page = 1;
    Data.Point2 = 0;
    SaveSettings();
    std::string text = ReadFileBytes(path);
    EXPECT_NE(text.find("[Data]\r\nPage=00000001\r\nPoint1=00000076\r\nPoint2=00000000\r\n"
                        "[Variables]\r\nInduct=3\r\nCapacity=100.25\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Induct=10.5"), std::string::npos);
}

TEST_F(SettingsFile, HexadecimalTextsAsAnEditedFileHoldsThem) {
    struct Case {
        const char* page;
        const char* point1;
        const char* point2;
        int wantPage, wantPoint1, wantPoint2;
    } cases[] = {
        {"00000002", "00000073", "0", 2, 115, 0},
        {"2", "73", "00000000", 2, 115, 0},
        {"0000000000002", "0000000077", "0", 2, 119, 0},
        {"00000000", "0000006f", "0", 0, 111, 0}, // lower-case f
        {"100000000", "6F", "0", 1, 111, 0},      // nine characters: 1 and eight zeros
        {"0", "76", "8b", 0, 118, 139},           // pot core, second family
        {"0", "77", "2", 0, 119, 2},              // thin film, straight conductor
        {"", "", "", 0, 111, 0},                  // empty texts read as 0
    };
    for (const Case& c : cases) {
        std::string text = std::string("[Data]\r\nPage=") + c.page + "\r\nPoint1=" + c.point1 +
                           "\r\nPoint2=" + c.point2 + "\r\n";
        WriteFileBytes(path, text);
        SetMarkerValues();
        LoadSettings();
        EXPECT_EQ(Data.Page, c.wantPage) << text;
        EXPECT_EQ(Data.Point1, c.wantPoint1) << text;
        EXPECT_EQ(Data.Point2, c.wantPoint2) << text;
    }
}

TEST_F(SettingsFile, ValuesTheProgramCannotShowAreReplaced) {
    struct Case {
        const char* data;
        int wantPage, wantPoint1, wantPoint2;
    } cases[] = {
        {"Page=00000003\r\nPoint1=00000071\r\nPoint2=00000000", 0, 113, 0},
        {"Page=FFFFFFFF\r\nPoint1=0000006F\r\nPoint2=00000000", 0, 111, 0},
        {"Page=00000000\r\nPoint1=0000006E\r\nPoint2=00000000", 0, 111, 0},   // 110
        {"Page=00000001\r\nPoint1=00000078\r\nPoint2=00000000", 1, 111, 0},   // 120
        {"Page=00000002\r\nPoint1=00000070\r\nPoint2=00000000", 2, 111, 0},   // 112 in mode 2
        {"Page=00000002\r\nPoint1=00000076\r\nPoint2=00000083", 2, 111, 0},   // 118 in mode 2
        {"Page=00000000\r\nPoint1=00000070\r\nPoint2=00000002", 0, 112, 0},   // no option 2
        {"Page=00000000\r\nPoint1=00000073\r\nPoint2=00000001", 0, 115, 1},   // kept
        {"Page=00000000\r\nPoint1=00000076\r\nPoint2=00000091", 0, 118, 0},   // 145
        {"Page=00000000\r\nPoint1=00000076\r\nPoint2=00000080", 0, 118, 128}, // own dimensions
        {"Page=00000001\r\nPoint1=00000076\r\nPoint2=00000083", 1, 118, 0},   // no cores in mode 1
        {"Page=00000000\r\nPoint1=00000071\r\nPoint2=00000002", 0, 113, 0},   // no options at all
        {"Page=zz\r\nPoint1=hello\r\nPoint2=-1", 0, 111, 0},                  // garbage
        {"Page=00000001", 1, 111, 0}, // a file without Point1 would select no radio
    };
    for (const Case& c : cases) {
        std::string text = std::string("[Data]\r\n") + c.data + "\r\n";
        WriteFileBytes(path, text);
        SetMarkerValues();
        LoadSettings();
        EXPECT_EQ(Data.Page, c.wantPage) << text;
        EXPECT_EQ(Data.Point1, c.wantPoint1) << text;
        EXPECT_EQ(Data.Point2, c.wantPoint2) << text;
    }
}

TEST_F(SettingsFile, GarbageVariablesReadAsFarAsTheyAreNumbers) {
    WriteFileBytes(path, "[Data]\r\nPage=00000000\r\nPoint1=00000070\r\nPoint2=00000001\r\n"
                         "[Variables]\r\nInduct=12.5xyz\r\nCapacity=abc\r\nFreq=\r\n"
                         "d=-.25\r\nl=1e5\r\nw=1.2.3\r\ndw= 7\r\nh=\xC0\xC1\r\nb=.5\r\n"
                         "dk=0000000000000000000000000000000000000000000000000000000000042\r\n"
                         "n=5.\r\n");
    SetMarkerValues();
    LoadSettings();
    EXPECT_EQ(Variables.Induct, 12.5);
    EXPECT_EQ(Variables.Capacity, 0.0);
    EXPECT_EQ(Variables.Freq, 0.0);
    EXPECT_EQ(Variables.d, -0.25);
    EXPECT_EQ(Variables.l, 1.0);
    EXPECT_DOUBLE_EQ(Variables.w, 1.2);
    EXPECT_EQ(Variables.dw, 7.0); // the profile reader strips the blank
    EXPECT_EQ(Variables.h, 0.0);
    EXPECT_EQ(Variables.b, 0.5);
    EXPECT_EQ(Variables.dk, 42.0);
    EXPECT_EQ(Variables.n, 5.0);
    EXPECT_EQ(Data.Point1, 112);
    EXPECT_EQ(Data.Point2, 1);
}

TEST_F(SettingsFile, MissingVariablesSectionZeroesTheVariablesAndKeepsTheSelection) {
    WriteFileBytes(path, "[Data]\r\nPage=00000001\r\nPoint1=00000075\r\nPoint2=00000000\r\n");
    SetMarkerValues();
    LoadSettings();
    EXPECT_EQ(Data.Page, 1);
    EXPECT_EQ(Data.Point1, 117);
    const double* fields = &Variables.Induct;
    for (int i = 0; i < 11; i++)
        EXPECT_EQ(fields[i], 0.0) << "field " << i;
    EXPECT_EQ(Variables.Aux, 7.25 + 11);
}

TEST_F(SettingsFile, NoFileKeepsEveryValueAndSavingWritesAllKeys) {
    SetStartUpValues();
    Variables.Aux = 3;
    LoadSettings();
    EXPECT_EQ(Data.Page, 0);
    EXPECT_EQ(Data.Point1, 111);
    EXPECT_EQ(Data.Point2, 0);
    EXPECT_EQ(Variables.Induct, 0.0);
    EXPECT_EQ(ReadFileBytes(path), "<missing>"); // reading creates nothing
    SaveSettings();
    EXPECT_EQ(ReadFileBytes(path), kFirstRunText);
}

TEST_F(SettingsFile, UnreadableFileIsNotReadAndLaterSavingWritesAllKeys) {
    WriteFileBytes(path, "[Data]\r\nPage=00000002\r\n");
    // Another program holds the file open without sharing.
    HANDLE lock = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    SetStartUpValues();
    Variables.Induct = 4.5;
    LoadSettings();
    CloseHandle(lock);
    EXPECT_EQ(Data.Page, 0);
    EXPECT_EQ(Variables.Induct, 4.5);
    Variables.Induct = 0;
    SaveSettings();
    EXPECT_EQ(ReadFileBytes(path), kFirstRunText);
}

// The file is replaced by a copy that the profile writer has rewritten: a
// new file and edited files (other sections, other keys, comments, blank
// lines, blanks around the equals sign, another case, no line end at the
// end, a UTF-16 file) come out byte for byte as fourteen writes in place
// leave them, and no copy stays behind.
TEST_F(SettingsFile, ReplacingGivesTheBytesOfWritesInPlace) {
    const std::string cases[] = {
        "<missing>",
        "",
        kFirstRunText,
        "; Kavrel\r\n[Data]\r\nPage=00000001\r\nPoint1=00000070\r\nPoint2=00000000\r\n"
        "[Variables]\r\nInduct=3\r\n\r\n[Other]\r\nKey=Value\r\n",
        "[Window]\r\nLeft=10\r\n[Data]\r\nPage = 00000002\r\n; note\r\nColour=red\r\n",
        "[data]\r\nPOINT1=77\r\n[Variables]\r\nn=5\r\nInduct=1\r\nExtra=1\r\nd=9",
        "[Variables]\nInduct=8\n[Data]\nPage=00000001\n",
        std::string("\xFF\xFE[\0D\0a\0t\0a\0]\0\r\0\n\0P\0a\0g\0e\0=\0\x32\0\r\0\n\0", 32),
    };
    const std::wstring reference = path.substr(0, path.rfind(L'\\') + 1) + L"reference.ini";
    for (const std::string& before : cases) {
        SCOPED_TRACE(before);
        Data = {2, 119, 0};
        Variables = {10.5, 100.25, 5.03292121, 12.345, 0, 53.4, 0.5, 1.25, 2, 7, 2000, 99.5};
        DeleteFileW(path.c_str());
        DeleteFileW(reference.c_str());
        if (before != "<missing>") {
            WriteFileBytes(path, before);
            WriteFileBytes(reference, before);
        }
        WriteKeysInPlace(reference);
        EXPECT_TRUE(SaveSettings());
        std::string after = ReadFileBytes(path);
        EXPECT_EQ(after, ReadFileBytes(reference));
        EXPECT_EQ(FilesLike(path, L"kav*.tmp"), "");
        // The lines the program does not know stay.
        for (const char* own : {"; Kavrel\r\n", "[Other]\r\nKey=Value\r\n", "Left=10\r\n",
                                "; note\r\n", "Colour=red\r\n", "Extra=1"}) {
            if (before.find(own) != std::string::npos) {
                EXPECT_NE(after.find(own), std::string::npos) << own;
            }
        }
    }
    DeleteFileW(reference.c_str());
}

// The precise calculation's key [Data] Precise: written while the item is on
// and read back as on; removed when it is off, so the file holds the bytes
// the fourteen keys alone give (for a new file and for an edited one with
// lines of its own, the key anywhere in its section); a file without it, or
// with 0, reads as off.
TEST_F(SettingsFile, PreciseKeyIsThereOnlyWhileTheItemIsOn) {
    SetStartUpValues();
    PreciseCalculation = true;
    ASSERT_TRUE(SaveSettings());
    std::string on = kFirstRunText;
    on.insert(on.find("[Variables]"), "Precise=00000001\r\n");
    EXPECT_EQ(ReadFileBytes(path), on);
    PreciseCalculation = false;
    LoadSettings();
    EXPECT_TRUE(PreciseCalculation);
    PreciseCalculation = false;
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(ReadFileBytes(path), kFirstRunText);
    PreciseCalculation = true;
    LoadSettings();
    EXPECT_FALSE(PreciseCalculation) << "a file without the key reads as off";

    const std::wstring reference = path.substr(0, path.rfind(L'\\') + 1) + L"reference.ini";
    const std::string own = "; Kavrel\r\n[Window]\r\nLeft=10\r\n[Data]\r\nColour=red\r\n";
    struct Case {
        std::string file; // own lines with the key somewhere
        bool readsOn;
    } cases[] = {
        {"; Kavrel\r\n[Window]\r\nLeft=10\r\n[Data]\r\nPrecise=00000001\r\nColour=red\r\n", true},
        {own + "Precise=1\r\n", true},
        {own + "precise = 00000001\r\n", true},
        {own + "Precise=00000000\r\n", false},
        {own, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFileBytes(path, c.file);
        PreciseCalculation = !c.readsOn;
        LoadSettings();
        EXPECT_EQ(PreciseCalculation, c.readsOn);
        // Turned off, the file comes out as the fourteen keys written in
        // place onto its own lines.
        SetStartUpValues();
        WriteFileBytes(reference, own);
        WriteKeysInPlace(reference);
        PreciseCalculation = false;
        ASSERT_TRUE(SaveSettings());
        EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(reference));
    }
    DeleteFileW(reference.c_str());
    PreciseCalculation = false;
}

// The working frequency's keys, [Variables] WorkFreq and CopperD: each at
// the end of the section while the precise item is on and its value given,
// read back as written; otherwise absent, and a file that held them comes
// back to the bytes it had without them (no line, no section left over).
// A stored value the rows could not show reads as not given.
TEST_F(SettingsFile, FrequencyKeysAreThereOnlyWhileCheckedAndGiven) {
    struct Case {
        bool precise;
        double frequency, copper;
        const char* lines; // after the fourteen keys
    } cases[] = {
        {true, 14.2, 0, "WorkFreq=14.2\r\n"},
        {true, 14.2, 0.45, "WorkFreq=14.2\r\nCopperD=0.45\r\n"},
        {true, 0, 0.45, "CopperD=0.45\r\n"},
        {true, 0, 0, ""},
        {false, 14.2, 0.45, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.precise) + " " + std::to_string(c.frequency) + " " +
                     std::to_string(c.copper));
        // From a file that holds both keys, as the program left it before.
        SetStartUpValues();
        PreciseCalculation = true;
        WorkFrequency = 3.5;
        CopperDiameter = 0.2;
        ASSERT_TRUE(SaveSettings());
        PreciseCalculation = c.precise;
        WorkFrequency = c.frequency;
        CopperDiameter = c.copper;
        ASSERT_TRUE(SaveSettings());
        std::string expected = std::string(kFirstRunText) + c.lines;
        if (c.precise)
            expected.insert(expected.find("[Variables]"), "Precise=00000001\r\n");
        EXPECT_EQ(ReadFileBytes(path), expected);
        WorkFrequency = 99;
        CopperDiameter = 99;
        LoadSettings();
        EXPECT_EQ(WorkFrequency, c.precise ? c.frequency : 0.0);
        EXPECT_EQ(CopperDiameter, c.precise ? c.copper : 0.0);
    }
    const char* const unusable[] = {"72057594037927936", "abc", "0"};
    for (const char* text : unusable) {
        SCOPED_TRACE(text);
        WriteFileBytes(path, std::string(kFirstRunText) + "WorkFreq=" + text +
                                 "\r\nCopperD=" + text + "\r\n");
        WorkFrequency = 5;
        CopperDiameter = 5;
        LoadSettings();
        EXPECT_EQ(WorkFrequency, 0.0);
        EXPECT_EQ(CopperDiameter, 0.0);
    }
    PreciseCalculation = false;
    WorkFrequency = 0;
    CopperDiameter = 0;
}

// The precise key as an edited or merged file may hold it: copies of the key
// (the first is the one read) and values that are no number. A value is on
// only when it is a hexadecimal number other than zero, in the digits the
// selection keys are read in; turning the item off removes every copy, so the
// next start reads off and the file holds the fourteen keys on its own lines.
TEST_F(SettingsFile, PreciseKeyCopiesAndValuesOfAnEditedFile) {
    const std::wstring reference = path.substr(0, path.rfind(L'\\') + 1) + L"reference.ini";
    const std::string own = "; Kavrel\r\n[Window]\r\nLeft=10\r\n[Data]\r\nColour=red\r\n";
    struct Case {
        std::string keys; // the Precise lines among the own lines
        bool readsOn;
    } cases[] = {
        // Copies: the first copy decides.
        {"Precise=00000001\r\nPrecise=00000001\r\n", true},
        {"Precise=00000000\r\nPrecise=00000001\r\n", false},
        {"Precise=00000001\r\nPrecise=00000000\r\n", true},
        {"Precise=1\r\nColour2=blue\r\nprecise=1\r\nPRECISE=1\r\n", true},
        // Values that are no hexadecimal number read as off.
        {"Precise=off\r\n", false},
        {"Precise=garbage\r\n", false},
        {"Precise=-1\r\n", false},
        {"Precise=G\r\n", false},
        {"Precise=1G\r\n", false},
        {"Precise=0x1\r\n", false},
        {"Precise=\r\n", false},
        {"Precise=0 1\r\n", false},
        {"Precise=on\r\n", false},
        // Numbers read as the selection keys are read.
        {"Precise=a\r\n", true},
        {"Precise=0000000F\r\n", true},
        {"Precise=2\r\n", true},
        {"Precise=000000000000\r\n", false},
        {"Precise=100000000\r\n", true},         // nine digits: the 1 wraps onto the low digit
        {"Precise=FFFFFFFF00000001\r\n", false}, // wraps to zero as Page would
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::string file = own + c.keys;
        // Read twice: at a start and, the item kept, at the next start.
        WriteFileBytes(path, file);
        PreciseCalculation = !c.readsOn;
        LoadSettings();
        EXPECT_EQ(PreciseCalculation, c.readsOn);
        SetStartUpValues();
        ASSERT_TRUE(SaveSettings());
        PreciseCalculation = !c.readsOn;
        LoadSettings();
        EXPECT_EQ(PreciseCalculation, c.readsOn) << "at the next start";
        // Turned off and closed: no copy left, the next start reads off, and
        // the file is the fourteen keys written in place onto its own lines.
        WriteFileBytes(path, file);
        PreciseCalculation = false;
        ASSERT_TRUE(SaveSettings());
        const std::string after = ReadFileBytes(path);
        EXPECT_EQ(after.find("recise"), std::string::npos) << after;
        EXPECT_EQ(after.find("RECISE"), std::string::npos) << after;
        PreciseCalculation = true;
        LoadSettings();
        EXPECT_FALSE(PreciseCalculation) << "after the item was turned off";
        std::string others = own; // the file's lines without the copies
        for (size_t start = 0, end; start < c.keys.size(); start = end + 2) {
            end = c.keys.find("\r\n", start);
            std::string line = c.keys.substr(start, end - start);
            if (_strnicmp(line.c_str(), "precise", 7) != 0)
                others += line + "\r\n";
        }
        WriteFileBytes(reference, others);
        WriteKeysInPlace(reference);
        EXPECT_EQ(after, ReadFileBytes(reference));
    }
    DeleteFileW(reference.c_str());
    PreciseCalculation = false;
}

// Copies of the working frequency's keys in an edited or merged file: a
// write that removes a key removes every copy at once, so no copy brings
// back a value the rows did not show (the item unchecked, a row emptied),
// and the lines of the other key stay as written.
TEST_F(SettingsFile, FrequencyKeyCopiesAllGoWhenTheKeyIsRemoved) {
    const std::string copies = "WorkFreq=10\r\nCopperD=0.3\r\nworkfreq=10\r\n"
                               "COPPERD = 0.3\r\nWorkFreq = 10\r\nCopperD=0.3\r\n";
    std::string precise = kFirstRunText;
    precise.insert(precise.find("[Variables]"), "Precise=00000001\r\n");
    struct Case {
        bool precise;
        double frequency, copper; // the rows at the close
        const char* file;         // the file after the close; null: not compared
    } cases[] = {
        {false, 14.2, 0.45, kFirstRunText}, // item unchecked: neither key
        {true, 0, 0, precise.c_str()},      // both rows emptied
        {true, 0, 0.45, nullptr},           // only the frequency's row emptied
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.precise) + " " + std::to_string(c.frequency) + " " +
                     std::to_string(c.copper));
        WriteFileBytes(path, std::string(kFirstRunText) + copies);
        SetStartUpValues();
        PreciseCalculation = c.precise;
        WorkFrequency = c.frequency;
        CopperDiameter = c.copper;
        ASSERT_TRUE(SaveSettings());
        const std::string after = ReadFileBytes(path);
        if (c.file) {
            EXPECT_EQ(after, c.file);
        }
        std::string lower = after;
        for (char& ch : lower)
            ch = (char)tolower((unsigned char)ch);
        EXPECT_EQ(lower.find("workfreq"), std::string::npos) << after;
        // The next start shows what the rows showed at the close.
        PreciseCalculation = true;
        WorkFrequency = 99;
        CopperDiameter = 99;
        LoadSettings();
        EXPECT_EQ(PreciseCalculation, c.precise);
        EXPECT_EQ(WorkFrequency, 0.0);
        EXPECT_EQ(CopperDiameter, c.precise ? c.copper : 0.0);
    }
    PreciseCalculation = false;
    WorkFrequency = 0;
    CopperDiameter = 0;
}

// Thousands of copies of the language key (5000 here, more than any bound a
// removal of one copy at a time could have): Russian chosen, one close
// removes them all and leaves the bytes of a first run, and the next start
// is Russian. The same for the precise key with the item off.
TEST_F(SettingsFile, ThousandsOfKeyCopiesAllGoInOneWrite) {
    const char* const lines[] = {"Language=00000409\r\n", "Precise=00000001\r\n"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::string file = kFirstRunText, block;
        for (int i = 0; i < 5000; i++)
            block += line;
        file.insert(file.find("[Variables]"), block);
        WriteFileBytes(path, file);
        SetStartUpValues();
        UiLanguage = kLanguageRussian;
        PreciseCalculation = false;
        ASSERT_TRUE(SaveSettings());
        EXPECT_EQ(ReadFileBytes(path), kFirstRunText);
        EXPECT_EQ(StoredLanguage(), kLanguageRussian);
        PreciseCalculation = true;
        LoadSettings();
        EXPECT_FALSE(PreciseCalculation);
    }
}

// A file in UTF-16 (with its byte-order mark), which the profile calls read
// and keep as UTF-16: copies of a removed key go there too, all 5000.
TEST_F(SettingsFile, KeyCopiesGoFromAUtf16File) {
    std::string own = "[Data]\r\nPrecise=1\r\nColour=red\r\nprecise=1\r\nPRECISE=1\r\n";
    for (int i = 0; i < 5000; i++)
        own += "Precise=00000001\r\n";
    std::string file = "\xFF\xFE";
    for (char c : own)
        file += std::string(1, c) + '\0';
    WriteFileBytes(path, file);
    SetStartUpValues();
    PreciseCalculation = false;
    ASSERT_TRUE(SaveSettings());
    PreciseCalculation = true;
    LoadSettings();
    EXPECT_FALSE(PreciseCalculation);
    const std::string after = ReadFileBytes(path);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after.substr(0, 2), "\xFF\xFE") << "kept as UTF-16";
    std::string narrow; // the file's ASCII text
    for (size_t i = 2; i + 1 < after.size(); i += 2)
        narrow += after[i];
    EXPECT_NE(narrow.find("Colour=red"), std::string::npos) << narrow;
    for (char& ch : narrow)
        ch = (char)tolower((unsigned char)ch);
    EXPECT_EQ(narrow.find("precise"), std::string::npos) << narrow;
}

// A settings file that cannot be written is reported and left as it was:
// a directory in its place, a read-only file, a file that another program
// holds open without sharing. Reading such a file, or none, gives the
// start-up values without a word.
TEST_F(SettingsFile, UnwritableFileIsReportedAndLeftAlone) {
    SetMarkerValues();
    // A directory where the file belongs.
    ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
    SetStartUpValues();
    LoadSettings();
    EXPECT_EQ(Data.Point1, 111);
    SetMarkerValues();
    EXPECT_FALSE(SaveSettings());
    EXPECT_EQ(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY,
              (DWORD)FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(FilesLike(path, L"kav*.tmp"), "");
    RemoveDirectoryW(path.c_str());

    // A read-only file.
    const std::string old = "[Data]\r\nPage=00000002\r\n";
    WriteFileBytes(path, old);
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(SaveSettings());
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(FilesLike(path, L"kav*.tmp"), "");

    // A file held open without sharing.
    HANDLE lock = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(SaveSettings());
    CloseHandle(lock);
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(FilesLike(path, L"kav*.tmp"), "");

    // Free again: written.
    EXPECT_TRUE(SaveSettings());
    EXPECT_NE(ReadFileBytes(path).find("Point1=00000071\r\n"), std::string::npos);
}

// Another program's handle on the settings file, opened without sharing and
// closed by a thread of its own after `holdMs`; `released` is set just
// before the handle is closed.
struct FileHolder {
    HANDLE file;
    DWORD holdMs;
    volatile LONG released;
};

DWORD WINAPI ReleaseAfterHold(void* context) {
    FileHolder* holder = static_cast<FileHolder*>(context);
    Sleep(holder->holdMs);
    InterlockedExchange(&holder->released, 1);
    CloseHandle(holder->file);
    return 0;
}

// A file that another program holds open without sharing for a few hundred
// milliseconds is waited for: the save returns only after the other handle
// is closed, and succeeds. A hold longer than the waiting makes the save
// fail (the close request reports that) with the file's bytes kept and no
// copy left; once free, the file is written.
TEST_F(SettingsFile, BriefHoldByAnotherProgramIsWaitedOutALongOneReported) {
    const std::string old = "[Data]\r\nPage=00000002\r\n";
    WriteFileBytes(path, old);
    SetMarkerValues();
    FileHolder brief = {
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), 300, 0};
    ASSERT_NE(brief.file, INVALID_HANDLE_VALUE);
    HANDLE thread = CreateThread(nullptr, 0, ReleaseAfterHold, &brief, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(brief.released, 1) << "the save returned while the file was still held";
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_NE(ReadFileBytes(path).find("Point1=00000071\r\n"), std::string::npos);
    EXPECT_EQ(FilesLike(path, L"kav*.tmp"), "");

    // Held through the whole close request of the real main dialog: the
    // user is told, the file keeps its bytes, and it is written once free.
    WriteFileBytes(path, kFirstRunText);
    HWND dialog = OpenMainDialogForTest();
    ASSERT_NE(dialog, nullptr);
    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::vector<std::string> texts;
    StartModalScript(dialog, {[&](HWND box) {
                         texts.push_back(MessageBoxTextForTest(box));
                         PressForTest(box, IDOK);
                     }});
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(StopModalScript(), 1);
    CloseMainDialogForTest(dialog);
    CloseHandle(held);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("Не удалось сохранить настройки"), std::string::npos) << texts[0];
    EXPECT_EQ(ReadFileBytes(path), kFirstRunText);
    EXPECT_EQ(FilesLike(path, L"kav*.tmp"), "");
    SetMarkerValues();
    EXPECT_TRUE(SaveSettings());
    EXPECT_NE(ReadFileBytes(path).find("Point1=00000071\r\n"), std::string::npos);
}

// The close request tells the user once, naming the file, and ends as usual.
TEST_F(SettingsFile, CloseRequestReportsUnwrittenSettingsOnce) {
    WriteFileBytes(path, kFirstRunText);
    HWND dialog = OpenMainDialogForTest();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    std::vector<std::string> captions, texts;
    StartModalScript(dialog, {[&](HWND box) {
                                  captions.push_back(WindowTextForTest(box));
                                  texts.push_back(MessageBoxTextForTest(box));
                                  PressForTest(box, IDOK);
                              },
                              [&](HWND box) {
                                  captions.push_back(WindowTextForTest(box));
                                  PressForTest(box, IDOK);
                              }});
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    SendMessageW(dialog, WM_CLOSE, 0, 0); // a second request does nothing more
    EXPECT_EQ(StopModalScript(), 1);
    EXPECT_FALSE(ModalScriptCancelledSomething());
    CloseMainDialogForTest(dialog);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Kavrel");
    char name[kPathChars * 2];
    AnsiFromWide(path.c_str(), name, sizeof name);
    EXPECT_NE(texts[0].find("Не удалось сохранить настройки"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find(name), std::string::npos) << texts[0];
    EXPECT_EQ(ReadFileBytes(path), kFirstRunText);
}

// A value without a number text (2^56 and more, not finite) would be stored
// as digits that read back as another value ("1e+20" reads as 1): it is
// stored as the start-up 0; every other value keeps its text.
TEST_F(SettingsFile, ValuesWithoutANumberTextAreStoredAsZero) {
    Data = {0, 111, 0};
    Variables = {1e20, HUGE_VAL, NAN, 72057594037927928.0, -72057594037927936.0, 3, 0, 0, 0,
                 0,    0,        0};
    EXPECT_TRUE(SaveSettings());
    std::string text = ReadFileBytes(path);
    EXPECT_NE(text.find("[Variables]\r\nInduct=0\r\nCapacity=0\r\nFreq=0\r\n"
                        "d=72057594037927928\r\nl=0\r\nw=3\r\n"),
              std::string::npos)
        << text;
    LoadSettings();
    EXPECT_EQ(Variables.Induct, 0.0);
    EXPECT_EQ(Variables.d, 72057594037927928.0);
}

// A program path too long for the path buffers must be refused: no settings
// read, none written, nothing cut. Wine starts a program from a path longer
// than MAX_PATH only from the Unix side, so the test copies itself into a
// deep directory and runs the copy through /bin/sh and wine; the copy runs
// this same test in the child role.
TEST(SettingsPath, TooLongProgramPathIsRefused) {
    if (getenv("KAVREL_LONG_PATH_CHILD")) {
        wchar_t buffer[kPathChars];
        EXPECT_STREQ(ProgramDirectory(buffer), L"");
        EXPECT_FALSE(SettingsFilePath(buffer));
        Data = {0, 111, 0};
        Variables = {};
        LoadSettings();
        EXPECT_EQ(Data.Page, 0); // the file beside the copy says 2
        Data.Page = 1;
        SaveSettings();
        return;
    }
    wchar_t module[kPathChars];
    DWORD length = GetModuleFileNameW(nullptr, module, kPathChars);
    ASSERT_GT(length, 3u);
    if (wcsncmp(module, L"Z:\\", 3) != 0 ||
        GetFileAttributesW(L"Z:\\bin\\sh") == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "needs Wine with the Unix root on drive Z:";
    std::string unixExe = "/";
    for (DWORD i = 3; i < length; i++)
        unixExe += module[i] == L'\\' ? '/' : (char)module[i];
    std::string deep = unixExe.substr(0, unixExe.rfind('/')) + "/longpath";
    for (int i = 0; i < 6; i++)
        deep += "/abcdefghijklmnopqrstuvwxyz_abcdefghijklmnopqrstuvwxyz_0123456789";
    ASSERT_GT(deep.size(), (size_t)kPathChars);
    std::string top = unixExe.substr(0, unixExe.rfind('/')) + "/longpath";
    std::string script = "rm -rf '" + top + "' && mkdir -p '" + deep + "' && cp '" + unixExe +
                         "' '" + deep +
                         "/child.exe' && printf '[Data]\\r\\nPage=00000002\\r\\n' > '" + deep +
                         "/kavrel.ini' && cd '" + deep +
                         "' && KAVREL_LONG_PATH_CHILD=1 wine ./child.exe "
                         "--gtest_filter=SettingsPath.TooLongProgramPathIsRefused "
                         ">/dev/null 2>&1; code=$?; cp '" +
                         deep + "/kavrel.ini' '" + top + "/after.txt'; echo $code > '" + top +
                         "/code.tmp'; mv '" + top + "/code.tmp' '" + top + "/code.txt'";
    std::wstring command = L"Z:\\bin\\sh -c \"";
    for (char c : script)
        command += (wchar_t)c;
    command += L"\"";
    // Wine gives no handle for a Unix process: the script's last step leaves
    // the child's exit code in a file, which is waited for.
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));
    std::wstring folder = module;
    folder = folder.substr(0, folder.rfind(L'\\')) + L"\\longpath\\";
    std::string code = "<missing>";
    for (int i = 0; i < 1200 && code == "<missing>"; i++) {
        Sleep(100);
        code = ReadFileBytes(folder + L"code.txt");
    }
    EXPECT_EQ(code, "0\n") << "the child's checks failed";
    // The file beside the copy is untouched: SaveSettings wrote nothing.
    EXPECT_EQ(ReadFileBytes(folder + L"after.txt"), "[Data]\r\nPage=00000002\r\n");
    std::wstring cleanup = L"Z:\\bin\\rm -rf \"";
    for (char c : top)
        cleanup += (wchar_t)c;
    cleanup += L"\"";
    CreateProcessW(nullptr, &cleanup[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                   &process);
}

namespace {

// Whether two bitmaps show the same pixels (the control may hold a copy).
bool SamePixels(HBITMAP a, HBITMAP b) {
    if (!a || !b)
        return false;
    BITMAP infoA, infoB;
    GetObjectW(a, sizeof infoA, &infoA);
    GetObjectW(b, sizeof infoB, &infoB);
    if (infoA.bmWidth != infoB.bmWidth || infoA.bmHeight != infoB.bmHeight)
        return false;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = infoA.bmWidth;
    format.bmiHeader.biHeight = infoA.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    std::string pixelsA(infoA.bmWidth * infoA.bmHeight * 4, 0), pixelsB = pixelsA;
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, a, 0, infoA.bmHeight, &pixelsA[0], &format, DIB_RGB_COLORS);
    GetDIBits(dc, b, 0, infoB.bmHeight, &pixelsB[0], &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return pixelsA == pixelsB;
}

// Every value distinct and already in the form the file stores.
const char kMode1Form117Text[] = "[Data]\r\n"
                                 "Page=00000001\r\n"
                                 "Point1=00000075\r\n"
                                 "Point2=00000000\r\n"
                                 "[Variables]\r\n"
                                 "Induct=1.5\r\n"
                                 "Capacity=2.25\r\n"
                                 "Freq=3.125\r\n"
                                 "d=20\r\n"
                                 "l=10.5\r\n"
                                 "w=12\r\n"
                                 "dw=0.35\r\n"
                                 "h=8\r\n"
                                 "b=1000\r\n"
                                 "dk=11.25\r\n"
                                 "n=6\r\n";

} // namespace

TEST_F(SettingsFile, StartUpInSavedMode1WithForm117AndUnchangedValuesAtExit) {
    WriteFileBytes(path, kMode1Form117Text);
    SetStartUpValues();
    FirstSelectionDone = false;
    HWND dialog = OpenMainDialogForTest();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Data.Page, 1);
    EXPECT_EQ(Data.Point1, 117);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, 117), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, 111), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, 101), TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(WholeTextForTest(GetDlgItem(dialog, 117)), LibraryStringForTest(2076));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 121)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 124)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 104)));
    HBITMAP expected = LoadBitmapW(ResourceLibrary, L"COIL81");
    HBITMAP shown = (HBITMAP)SendDlgItemMessageW(dialog, 105, STM_GETIMAGE, IMAGE_BITMAP, 0);
    EXPECT_TRUE(SamePixels(shown, expected));
    DeleteObject(expected);
    // The first selection keeps the loaded dimensions.
    EXPECT_EQ(Variables.d, 20.0);
    EXPECT_EQ(Variables.n, 6.0);
    // Nothing changed, so the close request writes the same file back.
    CloseMainDialogForTest(dialog);
    EXPECT_EQ(ReadFileBytes(path), kMode1Form117Text);
}

TEST_F(SettingsFile, StartUpInSavedMode2ShowsTheSavedCircuit) {
    struct Case {
        const char* point1;
        int radio;
        int caption;
        const char* field121;
        const char* field124;
    } cases[] = {
        {"00000073", 115, 2025, "100", "5.03292"}, // Capacity, Freq
        {"00000077", 119, 2024, "10", "5.03292"},  // Induct, Freq
        {"00000070", 111, 2023, "10", "100"},      // 112 is not offered: Induct, Capacity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point1);
        WriteFileBytes(path, std::string("[Data]\r\nPage=00000002\r\nPoint1=") + c.point1 +
                                 "\r\nPoint2=00000000\r\n[Variables]\r\nInduct=10\r\n"
                                 "Capacity=100\r\nFreq=5.03292121\r\n");
        SetStartUpValues();
        FirstSelectionDone = false;
        HWND dialog = OpenMainDialogForTest();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Data.Page, 2);
        EXPECT_EQ(Data.Point1, c.radio);
        EXPECT_EQ(SendMessageW(GetDlgItem(dialog, c.radio), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(SendMessageW(GetDlgItem(dialog, 101), TCM_GETCURSEL, 0, 0), 2);
        EXPECT_EQ(WholeTextForTest(GetDlgItem(dialog, 121)), c.field121);
        EXPECT_EQ(WholeTextForTest(GetDlgItem(dialog, 124)), c.field124);
        EXPECT_EQ(WholeTextForTest(GetDlgItem(dialog, 104)), LibraryStringForTest(c.caption));
        CloseMainDialogForTest(dialog);
        // A value shown in a field was read back at its display precision.
        std::string text = ReadFileBytes(path);
        if (c.radio != 111) {
            EXPECT_NE(text.find("Freq=5.03292\r\n"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find("Freq=5.03292121\r\n"), std::string::npos) << text;
        }
        EXPECT_NE(text.find("Point1=" + std::string(c.radio == 111 ? "0000006F" : c.point1)),
                  std::string::npos)
            << text;
    }
}
