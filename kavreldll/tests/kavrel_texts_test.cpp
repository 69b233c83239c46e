// The built-in string table and the circuit results, without Windows: every
// text the resource library holds fits the buffer the program loads it into,
// the standard pot cores read as seven positive values of a real core, and
// the circuit functions give the resonance formulas' values with eight
// significant digits, or a clear text for input they cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kavreldll/circuit.h"
#include "calc/precise.h"
#include "kavreldll/texts.h"
#include "numtext/numtext.h"

namespace {

const int kLanguages[] = {kLanguageRussian, kLanguageEnglish};

// Every entry of the table has both languages, worded and within the buffer
// the program loads it into; ids are unique, ascending and in range.
TEST(BuiltinStrings, EveryTextHasBothLanguagesAndFitsItsBuffer) {
    ASSERT_GT(BuiltinStringCount(), 180);
    int previous = kFirstStringId - 1;
    for (int i = 0; i < BuiltinStringCount(); ++i) {
        int id = BuiltinStringId(i);
        SCOPED_TRACE(id);
        EXPECT_GT(id, previous);
        EXPECT_LE(id, kLastStringId);
        previous = id;
        for (int language : kLanguages) {
            const char* text = BuiltinStringIn(language, id);
            ASSERT_NE(text, nullptr);
            EXPECT_GT(std::strlen(text), 0u);
            EXPECT_LE(std::strlen(text), static_cast<size_t>(StringBufferSize(id) - 1));
        }
    }
    EXPECT_EQ(previous, kLastStringId);
    EXPECT_EQ(StringBufferSize(2045), 32);
    EXPECT_EQ(StringBufferSize(2046), 32);
    EXPECT_EQ(StringBufferSize(2066), 32);
    EXPECT_EQ(BuiltinString(kFirstStringId - 1), nullptr);
    EXPECT_EQ(BuiltinString(kLastStringId + 1), nullptr);
    EXPECT_EQ(BuiltinStringIn(0x0407, kStrMm), nullptr); // no third language
}

// The names of strings.inc are the ids the program has always used.
TEST(BuiltinStrings, NamesStandForTheirIds) {
    EXPECT_EQ(kStrBlockHeader, 2000);
    EXPECT_EQ(kStrDiameterD, 2005);
    EXPECT_EQ(kStrSpiral1Echo, 2045);
    EXPECT_EQ(kStrPotCoreGapped9, kFirstPotCoreId);
    EXPECT_EQ(kStrPotCoreUngapped36, kLastPotCoreId);
    EXPECT_EQ(kStrPreciseMenu, 2082);
    EXPECT_EQ(kStrCoreNameUngapped36, 2127);
    EXPECT_STREQ(BuiltinStringIn(kLanguageRussian, kStrDiameterD),
                 "\xC4\xE8\xE0\xEC\xE5\xF2\xF0 D:");
    EXPECT_STREQ(BuiltinStringIn(kLanguageEnglish, kStrDiameterD), "Diameter D:");
}

// The built-in language follows SetBuiltinLanguage; anything but the two
// languages leaves Russian.
TEST(BuiltinStrings, BuiltinLanguageSwitches) {
    EXPECT_EQ(BuiltinLanguage(), kLanguageRussian);
    SetBuiltinLanguage(kLanguageEnglish);
    EXPECT_STREQ(BuiltinString(kStrMm), " mm");
    SetBuiltinLanguage(0x0407);
    EXPECT_EQ(BuiltinLanguage(), kLanguageRussian);
    EXPECT_STREQ(BuiltinString(kStrMm), " \xEC\xEC");
}

// A CP1251 Cyrillic letter: C0..FF, and A8, B8 (Ё, ё).
bool HasCyrillic(const char* text) {
    for (const unsigned char* t = reinterpret_cast<const unsigned char*>(text); *t; ++t)
        if (*t >= 0xC0 || *t == 0xA8 || *t == 0xB8)
            return true;
    return false;
}

// No Russian is left in the English texts, save the language submenu, whose
// caption and items read the same in both languages so that anyone finds them.
TEST(BuiltinStrings, EnglishTextsHoldNoCyrillicLetter) {
    for (int i = 0; i < BuiltinStringCount(); ++i) {
        int id = BuiltinStringId(i);
        if (id == kStrMenuLanguage || id == kStrMenuRussian)
            continue;
        EXPECT_FALSE(HasCyrillic(BuiltinStringIn(kLanguageEnglish, id))) << id;
    }
    EXPECT_TRUE(HasCyrillic(BuiltinStringIn(kLanguageEnglish, kStrMenuLanguage)));
    EXPECT_STREQ(BuiltinStringIn(kLanguageEnglish, kStrMenuLanguage),
                 BuiltinStringIn(kLanguageRussian, kStrMenuLanguage));
    EXPECT_STREQ(BuiltinStringIn(kLanguageEnglish, kStrMenuRussian),
                 BuiltinStringIn(kLanguageRussian, kStrMenuRussian));
}

// What the program composes with a text works alike in both languages: the
// blanks at either end (result lines join pieces without separators), a
// closing colon, the menu accelerator's "&" and a "%d" for an error number.
TEST(BuiltinStrings, BothLanguagesShareTheirComposition) {
    auto count = [](const std::string& s, const std::string& what) {
        int n = 0;
        for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
            ++n;
        return n;
    };
    for (int i = 0; i < BuiltinStringCount(); ++i) {
        int id = BuiltinStringId(i);
        SCOPED_TRACE(id);
        std::string ru = BuiltinStringIn(kLanguageRussian, id);
        std::string en = BuiltinStringIn(kLanguageEnglish, id);
        EXPECT_EQ(ru.find_first_not_of(' '), en.find_first_not_of(' '));
        EXPECT_EQ(ru.size() - ru.find_last_not_of(' '), en.size() - en.find_last_not_of(' '));
        // The circuit buttons' captions are shown alone, never joined into a
        // line: the Russian keeps its old caption (the quantity and a colon),
        // the English says what the button calculates.
        bool button = id == kStrCalcFrequencyButton || id == kStrCalcCapacityButton ||
                      id == kStrCalcInductanceButton;
        if (!button) {
            EXPECT_EQ(ru[ru.find_last_not_of(' ')] == ':', en[en.find_last_not_of(' ')] == ':');
        }
        EXPECT_EQ(count(ru, "&"), count(en, "&"));
        EXPECT_EQ(count(ru, "%"), count(en, "%"));
    }
    // Data, not words: the pot cores' values are the same in both.
    for (int id = kFirstPotCoreId; id <= kLastPotCoreId; ++id)
        EXPECT_STREQ(BuiltinStringIn(kLanguageEnglish, id), BuiltinStringIn(kLanguageRussian, id));
}

// The texts that name the number text's limit name the one numtext has.
TEST(BuiltinStrings, RangeTextsNameTheNumberLimit) {
    for (int language : kLanguages)
        for (int id : {kStrOutOfRange, kStrCircuitOutOfRange, kStrNumberRange})
            EXPECT_NE(std::strstr(BuiltinStringIn(language, id), KAVREL_NUMBER_LIMIT_TEXT), nullptr)
                << id << " " << language;
}

// The texts are CP1251 bytes: "мм" is EC EC, and no UTF-8 sequence slipped in
// (a UTF-8 Cyrillic letter starts with D0 or D1 followed by 80..BF; a UTF-8
// "µ" is C2 B5 where CP1251 has B5 alone).
TEST(BuiltinStrings, AreCp1251Bytes) {
    EXPECT_STREQ(BuiltinString(2003), " \xEC\xEC");
    EXPECT_STREQ(BuiltinStringIn(kLanguageEnglish, kStrMicrohenry), " \xB5H");
    for (int i = 0; i < BuiltinStringCount(); ++i) {
        int id = BuiltinStringId(i);
        for (int language : kLanguages) {
            const unsigned char* t =
                reinterpret_cast<const unsigned char*>(BuiltinStringIn(language, id));
            for (; t[0] != 0 && t[1] != 0; ++t) {
                EXPECT_FALSE((t[0] == 0xD0 || t[0] == 0xD1) && t[1] >= 0x80 && t[1] <= 0xBF) << id;
                EXPECT_FALSE(t[0] == 0xC2 && t[1] == 0xB5) << id;
            }
        }
    }
}

// Result lines join label + number + unit with nothing between them, so the
// labels put before a number end in a blank and the units after one start
// with one, in both languages.
TEST(BuiltinStrings, ResultLinePiecesCarryTheirOwnSpaces) {
    for (int language : kLanguages) {
        for (int id : {2004, 2006, 2007, 2008, 2013, 2038, 2047, 2048, 2068, 2080,
                       2088, 2089, 2090, 2091, 2092, 2093, 2094, 2095, 2096, 2099}) {
            std::string s = BuiltinStringIn(language, id);
            EXPECT_EQ(s.back(), ' ') << id;
        }
        for (int id : {2003, 2009, 2081, 2097, 2098}) {
            std::string s = BuiltinStringIn(language, id);
            EXPECT_EQ(s.front(), ' ') << id;
            EXPECT_NE(s[1], ' ') << id;
        }
    }
}

// The precise block's figure lines sit two blanks in under its caption; a
// line without a solution is the prefix 2099 and one reason, within 127 bytes.
TEST(BuiltinStrings, PreciseBlockTexts) {
    for (int language : kLanguages) {
        for (int id = 2088; id <= 2096; ++id)
            EXPECT_EQ(std::string(BuiltinStringIn(language, id)).rfind("  ", 0), 0u) << id;
        for (int id = kStrPreciseFirstReason; id <= kStrPreciseLastReason; ++id)
            EXPECT_LE(std::strlen(BuiltinStringIn(language, kStrPreciseNoSolution)) +
                          std::strlen(BuiltinStringIn(language, id)),
                      127u)
                << id;
    }
}

// Splits a pot-core string the way the dimension dialog does: pieces ending
// in ";". Returns the pieces before the seventh ";" (or fewer when short).
std::vector<std::string> Pieces(const char* text) {
    std::vector<std::string> pieces;
    const char* p = text;
    while (pieces.size() < 7) {
        const char* end = std::strchr(p, ';');
        if (end == nullptr)
            break;
        pieces.emplace_back(p, end);
        p = end + 1;
    }
    return pieces;
}

// Each piece is plain decimal text that ParseReal reads whole.
bool IsPlainDecimal(const std::string& s) {
    int points = 0, digits = 0;
    for (char c : s) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    return digits > 0 && points <= 1 && s.front() != '.' && s.back() != '.';
}

TEST(PotCores, EachStringHoldsSevenValuesOfAPhysicalCore) {
    for (int id = kFirstPotCoreId; id <= kLastPotCoreId; ++id) {
        SCOPED_TRACE(id);
        const char* text = BuiltinString(id);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text[std::strlen(text) - 1], ';');
        std::vector<std::string> pieces = Pieces(text);
        ASSERT_EQ(pieces.size(), 7u);
        EXPECT_EQ(std::strchr(std::strstr(text, pieces[6].c_str()), ';')[1], '\0')
            << "nothing after the seventh value";
        double v[7];
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(IsPlainDecimal(pieces[i])) << pieces[i];
            ParseReal(pieces[i].c_str(), &v[i]);
            EXPECT_GT(v[i], 0.0) << i;
        }
        double D = v[0], d = v[1], d1 = v[2], d0 = v[3], H = v[4], h = v[5], mu = v[6];
        // Outer > inner of the wall > centre post > hole; height > winding space.
        EXPECT_GT(D, d);
        EXPECT_GT(d, d1);
        EXPECT_GT(d1, d0);
        EXPECT_GT(H, h);
        // Standard sizes run from about 9 to 36 mm; a ferrite's permeability
        // is well above one.
        EXPECT_GE(D, 5.0);
        EXPECT_LE(D, 70.0);
        EXPECT_GE(mu, 10.0);
        // The pot-core formula divides by these; none may vanish.
        EXPECT_GT(d1 * d1 - d0 * d0, 0.0);
        EXPECT_GT(D * D - d * d, 0.0);
    }
}

// The two families hold the same eight sizes, in order of growing size.
TEST(PotCores, FamiliesRunFromSmallToLargeCores) {
    double last = 0.0;
    for (int i = 0; i < 8; ++i) {
        double gapped = 0.0, plain = 0.0;
        ParseReal(BuiltinString(kFirstPotCoreId + i), &gapped);
        ParseReal(BuiltinString(kFirstPotCoreId + 8 + i), &plain);
        EXPECT_GT(gapped, last) << i;
        EXPECT_EQ(gapped, plain) << i;
        last = gapped;
    }
}

// The nominal dimensions of the IEC 60133 pot-core sizes, typed from the
// manufacturers' data books (Ferroxcube data sheets "P9/5" .. "P36/22",
// EPCOS/TDK "P cores"): outer diameter D, inner diameter of the outer wall
// d, centre-post diameter d1, centre-hole diameter d0, height of the core
// set H, height of the winding space h, in mm; and the typical initial
// permeability 2000 of the 2000-class filter ferrites. The gapped core and
// its twin without a gap have the same dimensions.
struct NominalPotCore {
    const char* name;
    double D, d, d1, d0, H, h, mu;
};
const NominalPotCore kNominalPotCores[8] = {
    {"P9x5", 9.3, 7.5, 3.9, 2.0, 5.4, 3.6, 2000},
    {"P11x7", 11.3, 9.0, 4.7, 2.0, 6.6, 4.4, 2000},
    {"P14x8", 14.3, 11.6, 6.0, 3.1, 8.4, 5.6, 2000},
    {"P18x11", 18.4, 14.9, 7.6, 3.1, 10.6, 7.2, 2000},
    {"P22x13", 22.0, 17.9, 9.4, 4.4, 13.4, 9.2, 2000},
    {"P26x16", 26.0, 21.2, 11.5, 5.4, 16.3, 11.0, 2000},
    {"P30x19", 30.0, 25.0, 13.5, 5.4, 19.0, 13.0, 2000},
    {"P36x22", 36.2, 29.9, 16.2, 5.4, 22.0, 14.6, 2000},
};

// Every value of every standard core is the data book's, and the gapped
// core and its twin agree piece for piece.
TEST(PotCores, AllSevenValuesAreTheNominalDataOfBothFamilies) {
    for (int i = 0; i < 8; ++i) {
        const NominalPotCore& n = kNominalPotCores[i];
        const double want[7] = {n.D, n.d, n.d1, n.d0, n.H, n.h, n.mu};
        for (int family = 0; family < 2; ++family) {
            const int id = kFirstPotCoreId + 8 * family + i;
            SCOPED_TRACE(std::string(n.name) + " " + std::to_string(id));
            std::vector<std::string> pieces = Pieces(BuiltinString(id));
            ASSERT_EQ(pieces.size(), 7u);
            for (int k = 0; k < 7; ++k) {
                double v = 0.0;
                ParseReal(pieces[k].c_str(), &v);
                EXPECT_EQ(v, want[k]) << "value " << k + 1 << ": " << pieces[k];
            }
        }
        EXPECT_EQ(Pieces(BuiltinString(kFirstPotCoreId + i)),
                  Pieces(BuiltinString(kFirstPotCoreId + 8 + i)))
            << n.name;
    }
}

double ValueOf(const char* text) {
    double v = 0.0;
    ParseReal(text, &v);
    return v;
}

// Significant digits of a result text (leading zeros do not count).
int SignificantDigits(const char* text) {
    int n = 0;
    bool started = false;
    for (const char* p = text; *p; ++p) {
        if (*p >= '1' && *p <= '9')
            started = true;
        if (started && *p >= '0' && *p <= '9')
            ++n;
    }
    return n;
}

const double kPi = 3.14159265358979323846;

struct Circuit {
    const char* c; // pF
    const char* l; // uH
    double f;      // MHz, exact
};

// From a 159 Hz circuit to GHz: the frequency agrees with the formula to
// eight significant digits (at most eight places: 0.01 Hz resolution below
// 10 kHz), and both inverses give back the inputs to that precision.
TEST(Circuit, FrequencyAndInversesOverTheWholeRange) {
    const Circuit cases[] = {
        {"100", "10", 5.0329212104487},        // the classic check
        {"470", "220", 0.49494833},            // a medium-wave circuit
        {"1000000", "1000000", 0.00015915494}, // 1 uF with 1 H: 159 Hz
        {"1", "0.001", 5032.9212104487},       // 1 pF with 1 nH: 5 GHz
        {"0.5", "0.0125", 2013.1684841795},
        {"33000", "4700", 0.01277951},
    };
    for (const Circuit& k : cases) {
        SCOPED_TRACE(std::string(k.c) + " pF, " + k.l + " uH");
        double c = ValueOf(k.c), l = ValueOf(k.l);
        double exact = 1000.0 / (2.0 * kPi * std::sqrt(l * c));
        std::string f = CircuitFrequencyText(k.c, k.l);
        // Half a unit of the eighth significant digit, or of the eighth place.
        double unit = std::max(exact * 1e-7, 1e-8);
        EXPECT_NEAR(ValueOf(f.c_str()), exact, unit / 2 * 1.001) << f;
        EXPECT_NEAR(ValueOf(f.c_str()), k.f, std::max(k.f * 1e-6, 1e-8)) << f;
        EXPECT_LE(SignificantDigits(f.c_str()), 8) << f;
        if (exact >= 0.1) {
            EXPECT_GE(SignificantDigits(f.c_str()), 5) << f; // 8 unless trailing zeros
        }
        // L and C go with 1 / f^2: twice the frequency's relative error.
        double rel = 2 * unit / exact + 1e-9;
        EXPECT_NEAR(ValueOf(CircuitReactiveText(k.c, f.c_str())), l, l * rel);
        EXPECT_NEAR(ValueOf(CircuitReactiveText(k.l, f.c_str())), c, c * rel);
    }
}

// Eight significant digits where the magnitude allows it, never more than
// eight places, and the same digits as the program's own display path.
TEST(Circuit, ResultTextsKeepEightSignificantDigits) {
    struct Case {
        long double value;
        const char* text;
    } cases[] = {
        {5.03292121044872L, "5.0329212"}, {0.455L, "0.455"},
        {1234.56789012L, "1234.5679"},    {0.0001234567891L, "0.00012346"},
        {123456789.123L, "123456789"},    {9.999999999L, "10"},
        {0.000001L, "0.000001"},          {2500000.25L, "2500000.3"},
    };
    for (const Case& k : cases) {
        char out[64];
        EXPECT_TRUE(FormatCircuitValue(k.value, out, sizeof out));
        EXPECT_STREQ(out, k.text);
    }
    char out[64];
    EXPECT_FALSE(FormatCircuitValue(0.0000009L, out, sizeof out));
    EXPECT_STREQ(out, kCircuitOutOfRange);
    EXPECT_FALSE(FormatCircuitValue(1e15L, out, sizeof out));
    EXPECT_FALSE(FormatCircuitValue(INFINITY, out, sizeof out));
    EXPECT_FALSE(FormatCircuitValue(NAN, out, sizeof out));
    // A short buffer is cut, never overrun.
    char small[8];
    std::memset(small, 'x', sizeof small);
    FormatCircuitValue(0.5L, small, 4);
    EXPECT_EQ(std::strlen(small), 3u);
}

TEST(Circuit, UnusableInputGivesAClearTextThatReadsAsZero) {
    std::string longNumber(200, '9');
    std::string longGarbage(300, 'x');
    const char* bad[] = {"", "0", "0.000", ".", "abc", "-10", " 5", longGarbage.c_str(), nullptr};
    for (const char* b : bad) {
        SCOPED_TRACE(b ? b : "(null)");
        for (int order = 0; order < 2; ++order) {
            const char* f = order ? CircuitFrequencyText("100", b) : CircuitFrequencyText(b, "10");
            const char* x = order ? CircuitReactiveText("100", b) : CircuitReactiveText(b, "5");
            EXPECT_STREQ(f, kCircuitBadInput);
            EXPECT_STREQ(x, kCircuitBadInput);
        }
    }
    EXPECT_EQ(ValueOf(kCircuitBadInput), 0.0);
    EXPECT_EQ(ValueOf(kCircuitOutOfRange), 0.0);
    // A 200-digit number is read on its first 127 characters: a finite value
    // whose circuit lies far outside what a result text can show.
    EXPECT_STREQ(CircuitFrequencyText(longNumber.c_str(), "10"), kCircuitOutOfRange);
    EXPECT_STREQ(CircuitReactiveText("10", longNumber.c_str()), kCircuitOutOfRange);
    EXPECT_STREQ(CircuitReactiveText(longNumber.c_str(), "0.000001"), kCircuitOutOfRange);
    // Trailing text after the number is ignored, as everywhere in the program.
    std::string plain = CircuitFrequencyText("100", "10");
    EXPECT_EQ(std::string(CircuitFrequencyText("100pF", "10 uH")), plain);
}

} // namespace
