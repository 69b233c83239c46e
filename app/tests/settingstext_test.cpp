// The settings file's selection texts: hexadecimal values (fixed cases and a
// randomized comparison with an independent reading) and the check of a
// loaded selection, with random input under the sanitizers.
#include "app/settingstext.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string.h>
#include <vector>

TEST(ParseHex32, FixedCases) {
    struct Case {
        const char* text;
        unsigned int value;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"2", 2},
        {"00000002", 2},
        {"00000000000000000002", 2}, // any number of leading zeros
        {"0000006F", 111},
        {"0000006f", 111}, // lower case reads the same
        {"6f", 111},
        {"FFFFFFFF", 0xFFFFFFFFu},
        {"ffffffff", 0xFFFFFFFFu},
        {"80000000", 0x80000000u},
        {"100000000", 1},           // the ninth digit's shift of 32 wraps to 0
        {"123456789", 0x2345678Au}, // and lands on the low digit
        {"G", 0},                   // 'G' - 'A' + 10 = 16: low four bits 0
        {"g", 0},
        {"Z", 3},     // from 'W' on letters count from 'a': 'Z' - 'a' + 10 = 3
        {"zz", 0x33}, // 'z' - 'a' + 10 = 35 -> 3
        {" ", 0},     // ' ' - '0' = -16 -> 0
        {"-1", 0xD1}, // '-' - '0' = -3 -> 0xD
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHex32(c.text), c.value) << '"' << c.text << '"';
}

TEST(FormatHex32, EightUpperCaseDigits) {
    struct Case {
        unsigned int value;
        const char* text;
    } cases[] = {
        {0, "00000000"},           {2, "00000002"},           {111, "0000006F"},
        {144, "00000090"},         {0xFFFFFFFFu, "FFFFFFFF"}, {0x80000000u, "80000000"},
        {0x0ABCDEF1u, "0ABCDEF1"},
    };
    for (const Case& c : cases) {
        char buffer[16];
        memset(buffer, 'x', sizeof buffer);
        FormatHex32(c.value, buffer);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[9], 'x'); // nothing written past the terminator
    }
}

// An independent reading of a text in the file's rule: each character's
// digit, weighted by 16 to the number of characters after it, modulo 2^32.
static unsigned int ReferenceHex(const std::string& text) {
    unsigned long long sum = 0;
    for (size_t i = 0; i < text.size(); i++) {
        unsigned char c = (unsigned char)text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'V')
            digit = (c - 'A' + 10) % 16;
        else if (c >= 'W')
            digit = ((int)c - 'a' + 10 + 256) % 16;
        else
            digit = ((int)c - '0' + 256) % 16;
        size_t after = text.size() - 1 - i;
        sum += (unsigned long long)digit << (4 * (after % 8));
    }
    return (unsigned int)sum;
}

TEST(ParseHex32, RandomTextsAgreeWithIndependentReading) {
    std::mt19937 random(20261222);
    for (int round = 0; round < 20000; round++) {
        std::string text;
        int length = random() % 20;
        for (int i = 0; i < length; i++)
            text += (char)(1 + random() % 255); // any byte but the terminator
        ASSERT_EQ(ParseHex32(text.c_str()), ReferenceHex(text)) << "round " << round;
    }
}

TEST(ParseHex32, ReadsBackEveryFormattedValue) {
    std::mt19937 random(7);
    for (int round = 0; round < 20000; round++) {
        unsigned int value = random();
        char text[9];
        FormatHex32(value, text);
        ASSERT_EQ(strlen(text), 8u);
        ASSERT_EQ(ParseHex32(text), value);
        // Leading zeros before the eight digits change nothing.
        std::string padded = std::string(8, '0') + text;
        ASSERT_EQ(ParseHex32(padded.c_str()), value);
    }
}

// The on/off key's rule: on only for a hexadecimal number whose reading is
// not zero; a sign, a letter beyond F or a word is no number and reads off.
TEST(HexFlagIsOn, FixedCases) {
    struct Case {
        const char* text;
        bool on;
    } cases[] = {
        {"00000001", true},  {"1", true},
        {"a", true},         {"F", true},
        {"2", true},         {"100000000", true},
        {"00000000", false}, {"0", false},
        {"", false},         {"off", false},
        {"on", false},       {"garbage", false},
        {"-1", false},       {"+1", false},
        {"G", false},        {"1G", false},
        {"0x1", false},      {" 1", false},
        {"1 ", false},       {"X", false},
        {"!", false},        {"FFFFFFFF00000001", false}, // wraps to zero as Page would
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexFlagIsOn(c.text), c.on) << '"' << c.text << '"';
}

TEST(HexFlagIsOn, RandomTextsAgreeWithIndependentReading) {
    std::mt19937 random(20261224);
    const char kDigits[] = "0123456789ABCDEFabcdef";
    for (int round = 0; round < 20000; round++) {
        std::string text;
        int length = random() % 12;
        bool fromDigits = random() % 2;
        for (int i = 0; i < length; i++)
            text += fromDigits ? kDigits[random() % 22] : (char)(1 + random() % 255);
        bool number = !text.empty() && strspn(text.c_str(), kDigits) == text.size();
        bool want = number && ReferenceHex(text) != 0;
        ASSERT_EQ(HexFlagIsOn(text.c_str()), want) << '"' << text << '"';
    }
}

TEST(CheckLoadedSelection, ReplacesWhatCannotBeShown) {
    struct Case {
        int page, point1, point2;
        int wantPage, wantPoint1, wantPoint2;
    } cases[] = {
        {0, 111, 0, 0, 111, 0},
        {1, 117, 0, 1, 117, 0},
        {2, 115, 0, 2, 115, 0},
        {2, 119, 0, 2, 119, 0},
        {3, 112, 1, 0, 112, 1},
        {-1, 111, 0, 0, 111, 0},
        {0x7FFFFFFF, 111, 0, 0, 111, 0},
        {0, 0, 0, 0, 111, 0}, // a file without Point1
        {0, 110, 0, 0, 111, 0},
        {0, 120, 0, 0, 111, 0},
        {(int)0x80000000, (int)0x80000000, (int)0x80000000, 0, 111, 0},
        {2, 112, 0, 2, 111, 0}, // mode 2 offers only 111, 115 and 119
        {2, 118, 131, 2, 111, 0},
        {0, 112, 1, 0, 112, 1},
        {0, 112, 2, 0, 112, 0}, // no third option there
        {0, 115, 1, 0, 115, 1},
        {0, 115, 2, 0, 115, 0},
        {0, 119, 2, 0, 119, 2},
        {0, 119, 3, 0, 119, 0},
        {0, 119, -1, 0, 119, 0},
        {0, 118, 128, 0, 118, 128},
        {0, 118, 131, 0, 118, 131},
        {0, 118, 144, 0, 118, 144},
        {0, 118, 145, 0, 118, 0},
        {0, 118, 127, 0, 118, 0},
        {0, 118, 1, 0, 118, 0},
        {1, 118, 131, 1, 118, 0}, // no core list in mode 1
        {1, 119, 2, 1, 119, 0},
        {0, 113, 1, 0, 113, 0},
        {2, 111, 1, 2, 111, 0},
    };
    for (const Case& c : cases) {
        int page = c.page, point1 = c.point1, point2 = c.point2;
        CheckLoadedSelection(&page, &point1, &point2);
        EXPECT_EQ(page, c.wantPage) << c.page << ' ' << c.point1 << ' ' << c.point2;
        EXPECT_EQ(point1, c.wantPoint1) << c.page << ' ' << c.point1 << ' ' << c.point2;
        EXPECT_EQ(point2, c.wantPoint2) << c.page << ' ' << c.point1 << ' ' << c.point2;
    }
}

TEST(CheckLoadedSelection, RandomSelectionsEndInRange) {
    std::mt19937 random(99);
    for (int round = 0; round < 20000; round++) {
        char text[3][9];
        int values[3];
        for (int k = 0; k < 3; k++) {
            // Mostly near the valid ranges, sometimes any 32-bit value.
            unsigned int v = (random() % 4 == 0) ? (unsigned int)random() : random() % 160;
            FormatHex32(v, text[k]);
            values[k] = (int)ParseHex32(text[k]);
        }
        int page = values[0], point1 = values[1], point2 = values[2];
        CheckLoadedSelection(&page, &point1, &point2);
        ASSERT_TRUE(page >= 0 && page <= 2);
        ASSERT_TRUE(point1 >= 111 && point1 <= 119);
        if (page == 2) {
            ASSERT_TRUE(point1 == 111 || point1 == 115 || point1 == 119);
        }
        ASSERT_TRUE(point2 == 0 || (point2 >= 1 && point2 <= 2) ||
                    (point2 >= 128 && point2 <= 144));
        // Values in range come through unchanged.
        if (values[0] >= 0 && values[0] <= 2 && values[1] >= 111 && values[1] <= 119 &&
            !(values[0] == 2 && values[1] != 111 && values[1] != 115 && values[1] != 119)) {
            ASSERT_EQ(page, values[0]);
            ASSERT_EQ(point1, values[1]);
        }
    }
}

// Lines of one key taken out of a settings file's text: every copy in every
// section of that name, whatever the case and the blanks, and nothing else
// (another section's key, a key whose name only begins with it, a value that
// holds the name, the other lines' bytes and line ends).
TEST(RemoveKeyLines, EveryCopyInTheSectionAndNothingElse) {
    struct Case {
        const char* text;
        const char* left;
    } cases[] = {
        {"[Data]\r\nPage=0\r\nLanguage=00000409\r\n", "[Data]\r\nPage=0\r\n"},
        {"[Data]\r\nLanguage=1\r\nlanguage = 2\r\n LANGUAGE\t=3\r\nPage=0\r\nLanguage\r\n",
         "[Data]\r\nPage=0\r\n"},
        {"[Other]\r\nLanguage=1\r\n[Data]\r\nLanguage=2\r\n",
         "[Other]\r\nLanguage=1\r\n[Data]\r\n"},
        {"Language=1\r\n[ data ]\r\nLanguages=2\r\nLang=3\r\nX=Language\r\n",
         "Language=1\r\n[ data ]\r\nLanguages=2\r\nLang=3\r\nX=Language\r\n"},
        {"[Data]\r\nLanguage=1\r\n[Variables]\r\nLanguage=2\r\n[DATA]\r\nLanguage=3\r\nB=1",
         "[Data]\r\n[Variables]\r\nLanguage=2\r\n[DATA]\r\nB=1"},
        {"[Data]\nA=1\nLanguage=1\nB=2\n", "[Data]\nA=1\nB=2\n"}, // LF only
        {"[Data]\r\nA=1\r\nLanguage=1", "[Data]\r\nA=1\r\n"},     // last line without an end
        {"[Data]\r\n\r\n; Language=1\r\n", "[Data]\r\n\r\n; Language=1\r\n"}, // a comment
        {"\xEF\xBB\xBF[Data]\r\nLanguage=1\r\nA=1\r\n",
         "\xEF\xBB\xBF[Data]\r\nA=1\r\n"}, // UTF-8 mark
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        unsigned long length =
            RemoveKeyLines(&text[0], (unsigned long)text.size(), "Data", "Language");
        EXPECT_EQ(text.substr(0, length), c.left) << '"' << c.text << '"';
    }
}

// Thousands of copies among other lines: all go in one pass, the rest stays
// in its order.
TEST(RemoveKeyLines, ThousandsOfCopies) {
    std::string text = "[Data]\r\nPage=00000000\r\n", left = text;
    for (int i = 0; i < 5000; i++) {
        text += "Language=00000409\r\n";
        if (i % 1000 == 0) {
            text += "K" + std::to_string(i) + "=1\r\n";
            left += "K" + std::to_string(i) + "=1\r\n";
        }
    }
    text += "[Variables]\r\nLanguage=1\r\n";
    left += "[Variables]\r\nLanguage=1\r\n";
    unsigned long length = RemoveKeyLines(&text[0], (unsigned long)text.size(), "Data", "Language");
    EXPECT_EQ(text.substr(0, length), left);
}

// The same pass over UTF-16 code units, the byte-order mark kept; a unit
// whose low byte is a letter of the key (U+014C, low byte 'L') is no match
// for that letter.
TEST(RemoveKeyLines, Utf16Units) {
    auto units = [](const char* ascii, bool mark) {
        std::vector<unsigned short> text;
        if (mark)
            text.push_back(0xFEFF);
        for (const char* c = ascii; *c; ++c)
            text.push_back((unsigned char)*c);
        return text;
    };
    auto append = [](std::vector<unsigned short>* to, const std::vector<unsigned short>& more) {
        to->insert(to->end(), more.begin(), more.end());
    };
    std::vector<unsigned short> text =
        units("[Data]\r\nlanguage=1\r\nA=1\r\n LANGUAGE = 2\r\n[Other]\r\nLanguage=3\r\n[Data]\r\n",
              true);
    std::vector<unsigned short> left =
        units("[Data]\r\nA=1\r\n[Other]\r\nLanguage=3\r\n[Data]\r\n", true);
    text.push_back(0x014C);
    left.push_back(0x014C);
    append(&text, units("anguage=4\r\nLanguage=5\r\n", false));
    append(&left, units("anguage=4\r\n", false));
    unsigned long length =
        RemoveKeyLinesUtf16(text.data(), (unsigned long)text.size(), "Data", "Language");
    text.resize(length);
    EXPECT_TRUE(text == left);
}
