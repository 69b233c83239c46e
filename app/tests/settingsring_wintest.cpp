// The ferrite ring's standard ring in the settings file, with the real
// profile calls on the real "kavrel.ini": Ring and Material in [Data] are
// there only while a standard ring is chosen for the ferrite ring, and read
// back into the same choice; an edited file naming a ring or a material the
// tables do not hold (or a material not made on that ring) starts the ring
// with own dimensions, and every other key loads as it is.
#include "app/settings.h"
#include "app/tests/shellfiles_winutil.h"
#include "calc/variables.h"
#include "calc/windingdata.h"
#include "dimdlg/ringrows.h"
#include "shell/records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring IniPath() {
    wchar_t path[kPathChars];
    EXPECT_TRUE(SettingsFilePath(path));
    return path;
}

// The file of a first run with the ferrite ring of winding design (radio
// 117 = 75 hexadecimal) selected, its option `point2`, `lines` at the end
// of [Data].
std::string RingFile(int point2, const std::string& lines, const char* d = "0") {
    return std::string("[Data]\r\nPage=00000000\r\nPoint1=00000075\r\nPoint2=0000000") +
           char('0' + point2) + "\r\n" + lines +
           "[Variables]\r\nInduct=0\r\nCapacity=0\r\nFreq=0\r\nd=" + d +
           "\r\nl=0\r\nw=0\r\ndw=0\r\nh=0\r\nb=0\r\ndk=0\r\nn=0\r\n";
}

class RingSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        path = IniPath();
        DeleteFileW(path.c_str());
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, path.c_str());
        Data = {0, 117, 0};
        Variables = {};
    }
    void TearDown() override {
        DeleteFileW(path.c_str());
        ChosenRing = nullptr;
        ChosenMaterial = nullptr;
    }
    std::wstring path;
};

} // namespace

TEST_F(RingSettings, KeysOnlyWhileAStandardRingIsChosenAndReadBack) {
    struct Case {
        int page, point1, point2;
        const char* ring;
        const char* material;
        bool kept;
        int loaded; // Point2 read back
    } cases[] = {
        {0, 117, kRingStandard, "FT-50", "43", true, kRingStandard},
        {0, 117, kRingStandard, "K20x12x6", "2000NM", true, kRingStandard},
        {1, 116, kRingStandard, "T-50", "-2", true, kRingStandard},
        {0, 117, kRingOwn, "FT-50", "43", false, kRingOwn},         // own dimensions
        {0, 112, 0, "FT-50", "43", false, 0},                       // another form
        {0, 117, kRingStandard, nullptr, nullptr, false, kRingOwn}, // no ring picked yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.point1) + " " +
                     std::to_string(c.point2));
        // From a file that holds the keys, as a choice before left it.
        Data = {0, 117, kRingStandard};
        ChosenRing = FindRing("T-68");
        ChosenMaterial = FindRingMaterial(ChosenRing, "-6");
        ASSERT_TRUE(ChosenRing && ChosenMaterial);
        ASSERT_TRUE(SaveSettings());
        ASSERT_NE(ReadFileBytes(path).find("Ring=T-68\r\nMaterial=-6\r\n"), std::string::npos);

        Data = {c.page, c.point1, c.point2};
        ChosenRing = c.ring ? FindRing(c.ring) : nullptr;
        ChosenMaterial = c.ring ? FindRingMaterial(ChosenRing, c.material) : nullptr;
        ASSERT_TRUE(SaveSettings());
        const std::string text = ReadFileBytes(path);
        const std::string keys =
            c.kept ? std::string("Ring=") + c.ring + "\r\nMaterial=" + c.material + "\r\n" : "";
        EXPECT_NE(
            text.find("Point2=0000000" + std::to_string(c.point2) + "\r\n" + keys + "[Variables]"),
            std::string::npos)
            << text;
        EXPECT_EQ(text.find("Ring="), c.kept ? text.find("Ring=") : std::string::npos);

        ChosenRing = nullptr;
        ChosenMaterial = nullptr;
        Data = {0, 111, 0};
        LoadSettings();
        EXPECT_EQ(Data.Point2, c.loaded);
        if (c.kept) {
            ASSERT_TRUE(ChosenRing && ChosenMaterial);
            EXPECT_STREQ(ChosenRing->name, c.ring);
            EXPECT_STREQ(ChosenMaterial->name, c.material);
        } else {
            EXPECT_EQ(ChosenRing, nullptr);
            EXPECT_EQ(ChosenMaterial, nullptr);
        }
    }
}

// Names as an edited file may hold them: a ring the tables lack, a material
// of another series, a material missing, a ring missing. Each starts with
// own dimensions; d and the selection load as they are.
TEST_F(RingSettings, AnUnknownCoreStartsWithOwnDimensionsLosingNothingElse) {
    const char* const edited[] = {
        "Ring=FT-51\r\nMaterial=43\r\n",
        "Ring=FT-50\r\nMaterial=2000NM\r\n",
        "Ring=FT-50\r\n",
        "Material=43\r\n",
        "Ring=\r\nMaterial=\r\n",
    };
    for (const char* lines : edited) {
        SCOPED_TRACE(lines);
        WriteFileBytes(path, RingFile(kRingStandard, lines, "12.5"));
        Data = {1, 111, 0};
        Variables = {};
        ChosenRing = FindRing("FT-50");
        LoadSettings();
        EXPECT_EQ(Data.Page, 0);
        EXPECT_EQ(Data.Point1, 117);
        EXPECT_EQ(Data.Point2, kRingOwn);
        EXPECT_EQ(Variables.d, 12.5);
        EXPECT_EQ(ChosenRing, nullptr);
        EXPECT_EQ(ChosenMaterial, nullptr);
        // The next write leaves the names out.
        ASSERT_TRUE(SaveSettings());
        EXPECT_EQ(ReadFileBytes(path), RingFile(kRingOwn, "", "12.5"));
    }
    // Cyrillic and Latin spellings name the same ring as the file keeps it.
    WriteFileBytes(path, RingFile(kRingOwn, "Ring=k20x12x6\r\nMaterial=2000nm\r\n"));
    LoadSettings();
    ASSERT_NE(ChosenRing, nullptr);
    EXPECT_EQ(ChosenRing, FindRing("K20x12x6"));
    EXPECT_EQ(Data.Point2, kRingStandard);
}
