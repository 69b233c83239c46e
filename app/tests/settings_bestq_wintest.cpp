// The highest-Q option of the dimension dialog in the settings file, with the
// real profile calls on the real "kavrel.ini": BestQ in [Data] (the family as
// kavrel-calc names it) and the limits BestQLength and BestQRatio at the end
// of [Variables] are there only while the option is chosen with the precise
// item on, and read back into the same option; a file that held them comes
// back to the bytes it had without them, every copy gone; an edited value
// that names no family loads the option off, a limit that is no usable number
// loads as none (the length) or the default 3 (the ratio), and every other
// key loads as it is.
#include "app/settings.h"
#include "app/tests/shellfiles_winutil.h"
#include "calc/frequency.h"
#include "calc/variables.h"
#include "calc/windingdata.h"
#include "dimdlg/bestqrecord.h"
#include "shell/records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring IniPath() {
    wchar_t path[kPathChars];
    EXPECT_TRUE(SettingsFilePath(path));
    return path;
}

// The file of the pitched coil (113 = 71 hexadecimal) of winding design with
// the precise item on and 14 MHz, `data` at the end of [Data] after the
// precise key, `variables` at the end of [Variables] after WorkFreq.
std::string PitchedFile(const std::string& data, const std::string& variables,
                        const char* precise = "Precise=00000001\r\n") {
    return std::string("[Data]\r\nPage=00000000\r\nPoint1=00000071\r\nPoint2=00000000\r\n") +
           precise + data +
           "[Variables]\r\nInduct=2\r\nCapacity=0\r\nFreq=0\r\nd=20\r\nl=0\r\nw=0\r\n"
           "dw=0\r\nh=0\r\nb=0\r\ndk=0\r\nn=0\r\n" +
           (*precise ? "WorkFreq=14\r\n" : "") + variables;
}

class BestQSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        path = IniPath();
        DeleteFileW(path.c_str());
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, path.c_str());
        SetState(true);
        BestQOption = {false, kWireMetric2, 0, 3};
    }
    void TearDown() override {
        DeleteFileW(path.c_str());
        PreciseCalculation = false;
        WorkFrequency = 0;
        BestQOption = {false, kWireMetric2, 0, 3};
    }
    static void SetState(bool precise) {
        Data = {0, 113, 0};
        Variables = {};
        Variables.Induct = 2;
        Variables.d = 20;
        PreciseCalculation = precise;
        WorkFrequency = 14;
    }
    std::wstring path;
};

} // namespace

TEST_F(BestQSettings, KeysOnlyWhileTheOptionIsChosenAndReadBack) {
    struct Case {
        bool precise;
        BestQOptionRecord option;
        const char* data;      // in [Data] after Precise
        const char* variables; // in [Variables] after WorkFreq
    } cases[] = {
        {true, {true, kWireMetric2, 0, 3}, "BestQ=metric2\r\n", "BestQRatio=3\r\n"},
        {true,
         {true, kWireMetric1, 25, 5},
         "BestQ=metric1\r\n",
         "BestQLength=25\r\nBestQRatio=5\r\n"},
        {true,
         {true, kWireAwgSingle, 12.5, 1.25},
         "BestQ=awg\r\n",
         "BestQLength=12.5\r\nBestQRatio=1.25\r\n"},
        {true, {false, kWireMetric1, 25, 5}, "", ""}, // unchosen: the file of today
        {false, {true, kWireMetric1, 25, 5}, "", ""}, // the rows gone with the item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.data) + c.variables + (c.precise ? "precise" : ""));
        // From a file that holds the keys, as a choice before left it.
        DeleteFileW(path.c_str());
        SetState(true);
        BestQOption = {true, kWireAwgSingle, 40, 7};
        ASSERT_TRUE(SaveSettings());
        ASSERT_EQ(ReadFileBytes(path),
                  PitchedFile("BestQ=awg\r\n", "BestQLength=40\r\nBestQRatio=7\r\n"));

        SetState(c.precise);
        BestQOption = c.option;
        ASSERT_TRUE(SaveSettings());
        EXPECT_EQ(ReadFileBytes(path),
                  PitchedFile(c.data, c.variables, c.precise ? "Precise=00000001\r\n" : ""));

        BestQOption = {!c.data[0], kWireAwgSingle, 99, 99};
        LoadSettings();
        const bool kept = c.data[0] != 0;
        EXPECT_EQ(BestQOption.chosen, kept);
        EXPECT_EQ(BestQOption.family, kept ? c.option.family : kWireMetric2);
        EXPECT_EQ(BestQOption.maxLength, kept ? c.option.maxLength : 0);
        EXPECT_EQ(BestQOption.srfRatio, kept ? c.option.srfRatio : 3);
    }
}

// An edited or merged file: copies of the keys (the first is the one read),
// a family no search knows, limits that are no usable number. Unchoosing
// the option takes every copy away.
TEST_F(BestQSettings, AnEditedValueLoadsAsTheDefaultLosingNothingElse) {
    struct Case {
        const char* data;
        const char* variables;
        bool chosen;
        int family;
        double length, ratio;
    } cases[] = {
        {"BestQ=metric3\r\n", "BestQLength=25\r\nBestQRatio=5\r\n", false, kWireMetric2, 0, 3},
        {"BestQ=\r\n", "BestQRatio=5\r\n", false, kWireMetric2, 0, 3},
        {"", "BestQLength=25\r\nBestQRatio=5\r\n", false, kWireMetric2, 0, 3},
        {"BestQ=awg\r\n", "BestQLength=abc\r\nBestQRatio=0.5\r\n", true, kWireAwgSingle, 0, 3},
        {"BestQ=metric1\r\n", "BestQLength=-4\r\nBestQRatio=x\r\n", true, kWireMetric1, 0, 3},
        {"BestQ=metric1\r\n", "BestQLength=72057594037927936\r\n", true, kWireMetric1, 0, 3},
        {"BestQ=awg\r\nBestQ=metric1\r\n", "BestQRatio=4\r\nBestQRatio=2\r\n", true, kWireAwgSingle,
         0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.data) + c.variables);
        WriteFileBytes(path, PitchedFile(c.data, c.variables));
        Data = {1, 111, 0};
        Variables = {};
        PreciseCalculation = false;
        WorkFrequency = 0;
        BestQOption = {!c.chosen, kWireAwgSingle, 99, 99};
        LoadSettings();
        EXPECT_EQ(BestQOption.chosen, c.chosen);
        EXPECT_EQ(BestQOption.family, c.family);
        EXPECT_EQ(BestQOption.maxLength, c.length);
        EXPECT_EQ(BestQOption.srfRatio, c.ratio);
        // Nothing else lost.
        EXPECT_EQ(Data.Page, 0);
        EXPECT_EQ(Data.Point1, 113);
        EXPECT_EQ(Variables.Induct, 2);
        EXPECT_EQ(Variables.d, 20);
        EXPECT_TRUE(PreciseCalculation);
        EXPECT_EQ(WorkFrequency, 14);
        // Unchosen, the next write leaves no copy behind.
        BestQOption.chosen = false;
        ASSERT_TRUE(SaveSettings());
        EXPECT_EQ(ReadFileBytes(path), PitchedFile("", ""));
    }
}
