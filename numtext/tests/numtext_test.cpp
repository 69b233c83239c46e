// Tests of the number text: the documented texts of ParseReal, FormatReal and
// RoundToPlaces, their texts outside the designed range, independence from
// the caller's floating-point state, and properties over a fixed random
// sample checked against exact integer arithmetic. The same executable runs
// natively and in the Windows build, so every text asserted here is the text
// of both builds.
#include <gtest/gtest.h>

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "numtext/fpu.h"
#include "numtext/numtext.h"

namespace {

std::string Format(double value, int places = 8, int keepZeros = 0) {
    char out[128];
    FormatReal(&value, out, places, keepZeros);
    return out;
}

std::string Round(const char* text, int places, int keepZeros = 0) {
    char out[128];
    RoundToPlaces(text, out, places, keepZeros);
    return out;
}

double Parse(const char* text) {
    double value = 12345.0; // must be overwritten
    ParseReal(text, &value);
    return value;
}

double FromBits(uint64_t bits) {
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

struct FormatCase {
    double value;
    int places;
    int keepZeros;
    const char* text;
};

TEST(FormatReal, DocumentedTexts) {
    const double belowThree = nextafter(3.0, 0.0); // 2.9999999999999996
    const FormatCase cases[] = {
        {0.5, 8, 0, "0.5"},
        {12.345678901, 8, 0, "12.3456789"},
        {0.00001, 8, 0, "0.00001"},
        {100, 8, 0, "100"},
        {-0.25, 8, 0, "-0.25"},
        {0.000000001, 8, 0, "0"},
        {0.333333333333, 8, 0, "0.33333333"},
        {0.5, 8, 1, "0.50000000"},
        {100, 8, 1, "100.00000000"},
        {0.0, 8, 1, "0"},
        {0.0, 0, 0, "0"},
        // The double nearest 1.13 lies below it; its fraction rounds up.
        {1.13, 8, 0, "1.13"},
        {belowThree, 8, 0, "3"},
        {-belowThree, 8, 0, "-3"},
        {0.99999999999, 8, 0, "1"},
        // Carries through every digit of the integer part.
        {9.99999999995, 8, 0, "10"},
        {999.99999999995, 8, 0, "1000"},
        {99999.99999999995, 8, 1, "100000.00000000"},
        // Exact integer digits up to the end of the range.
        {72057594037927928.0, 8, 0, "72057594037927928"},
        {9007199254740993.0, 8, 0, "9007199254740992"},
        {123456789012345.67, 8, 0, "123456789012345.671875"},
        {1e16, 8, 0, "10000000000000000"},
        {1.0, 8, 0, "1"},
        {1.0, 8, 1, "1.00000000"},
        {10.0, 8, 0, "10"},
        // Below one half the fraction is rounded to nearest at the tenth
        // decimal: 0.49999999994 stays below, 0.49999999996 rounds up.
        {0.49999999994, 8, 0, "0.49999999"},
        {0.49999999996, 8, 0, "0.5"},
        {0.0000000049, 8, 0, "0"},
        {0.00000000999999999, 8, 0, "0.00000001"},
        // From one half on it is rounded up at the tenth decimal.
        {0.50000000991, 8, 0, "0.50000001"},
        {0.5000000000001, 8, 1, "0.50000000"},
        // A negative value below one unit of the last place keeps its sign.
        {-0.000000001, 8, 0, "-0"},
        // Other place counts: with P places the fraction is rounded at
        // decimal 18 - P and cut to P digits.
        {2.5, 0, 0, "2"},
        {2.5, 0, 1, "2"},
        {0.5, 0, 0, "0"},
        {1.75, 1, 0, "1.7"},
        {1.75, 1, 1, "1.7"},
        {0.123456789123, 9, 0, "0.123456789"},
        {1.0000000001, 9, 0, "1.000000001"}, // rounded up at the ninth decimal
        {-12.5, 3, 1, "-12.500"},
        {4.9e-324, 8, 0, "0"}, // smallest subnormal
        {4.9e-324, 8, 1, "0.00000000"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.value, c.places, c.keepZeros), c.text)
            << "value " << c.value << " places " << c.places << " keepZeros " << c.keepZeros;
    }
}

TEST(FormatReal, TextsOutsideTheRange) {
    const double inf = HUGE_VAL;
    const FormatCase cases[] = {
        {inf, 8, 0, "inf"},
        {-inf, 8, 1, "-inf"},
        {FromBits(0x7FF8000000000000ull), 8, 0, "nan"},
        {FromBits(0xFFF0000000000001ull), 3, 1, "nan"},
        {-0.0, 8, 0, "0"},
        {-0.0, 8, 1, "0"},
        // 2^56 and more: the exponent form.
        {72057594037927936.0, 8, 0, "7.2057594e+16"},
        {72057594037927936.0, 8, 1, "7.20575940e+16"},
        {72057594037927936.0, 0, 0, "7e+16"},
        {1e20, 8, 0, "1e+20"},
        {1e20, 8, 1, "1.00000000e+20"},
        {-1.5e300, 8, 0, "-1.5e+300"},
        {1.7976931348623157e308, 8, 0, "1.79769313e+308"},
        {1.7976931348623157e308, 0, 0, "2e+308"},
        {9.9996e20, 3, 0, "1e+21"}, // the significand rounds up to 10
        {9.9996e20, 4, 0, "9.9996e+20"},
        {9.9999999999e99, 9, 1, "1.000000000e+100"},
        // Place counts outside 0..9 are clamped.
        {1.75, -5, 0, "1"},
        {0.123456789123, 40, 0, "0.123456789"},
        {1e20, -1, 1, "1e+20"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.value, c.places, c.keepZeros), c.text)
            << "value " << c.value << " places " << c.places << " keepZeros " << c.keepZeros;
    }
}

// The values whose text reads back as themselves: finite and below 2^56.
TEST(RealHasText, FiniteValuesBelowTwoToThe56) {
    const struct {
        double value;
        bool hasText;
    } cases[] = {
        {0.0, true},
        {-0.0, true},
        {0.00390625, true},
        {12.5, true},
        {72057594037927928.0, true}, // 2^56 - 8, the largest real below
        {-72057594037927928.0, true},
        {72057594037927936.0, false}, // 2^56
        {-72057594037927936.0, false},
        {1e20, false},
        {HUGE_VAL, false},
        {-HUGE_VAL, false},
        {NAN, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RealHasText(c.value), c.hasText) << c.value;
        if (!c.hasText)
            continue;
        char text[128];
        double back = -1;
        FormatReal(&c.value, text, 8, 0);
        ParseReal(text, &back);
        EXPECT_EQ(back, c.value) << text;
    }
}

TEST(FormatReal, LongestTextFits) {
    // Sign, 17 integer digits, point, 9 places and the terminator: 29 bytes.
    char out[128];
    memset(out, 0x55, sizeof out);
    double value = -72057594037927928.0;
    FormatReal(&value, out, 9, 1);
    EXPECT_STREQ(out, "-72057594037927928.000000000");
    EXPECT_EQ((unsigned char)out[29], 0x55);
}

// kRealTextSize, the size the program's buffers for these texts are
// declared with, holds the longest text of both calls, in and out of range.
TEST(FormatReal, EveryTextFitsRealTextSize) {
    const double extremes[] = {
        -72057594037927928.0, 72057594037927928.0, -0.4999999999,        -1.7976931348623157e308,
        -__builtin_inf(),     __builtin_nan(""),   -72057594037927936.0, 4.9e-324};
    size_t longest = 0;
    for (double value : extremes)
        for (int places = 0; places <= 9; places++) {
            char out[128];
            FormatRealSized(&value, out, places, 1);
            longest = std::max(longest, strlen(out));
            ASSERT_LT(strlen(out), (size_t)kRealTextSize) << out;
            char rounded[kRealTextSize];
            RoundToPlacesSized(out, rounded, places < 1 ? 1 : places > 8 ? 8 : places, 1);
            ASSERT_LT(strlen(rounded), (size_t)kRealTextSize) << rounded;
        }
    EXPECT_EQ(longest, (size_t)kRealTextSize - 1); // and it is not larger than needed
}

struct RoundCase {
    const char* text;
    int places;
    int keepZeros;
    const char* result;
};

TEST(RoundToPlaces, DocumentedTexts) {
    const RoundCase cases[] = {
        {"12.3456789", 3, 0, "12.346"},
        {"0.125", 2, 0, "0.12"}, // tie to even
        {"0.25", 1, 0, "0.2"},   // tie to even
        {"0.375", 2, 0, "0.38"}, // tie to even, upwards
        {"0.135", 2, 0, "0.14"}, // the stored value lies above the tie
        {"2.675", 2, 0, "2.67"}, // the stored value lies below the tie
        {"12.99999999", 1, 0, "13"},
        {"99.96", 1, 0, "100"},
        {"0.0004", 3, 0, "0"},
        {"1.5", 3, 1, "1.500"},
        {"7", 2, 1, "7.00"},
        {"0.0004", 3, 1, "0"},
        {"-0.0004", 3, 0, "0"}, // negative zero after rounding
        {"-2.5", 8, 0, "-2.5"},
        {"-12.3456789", 5, 0, "-12.34568"},
        {"3.14159265", 8, 1, "3.14159265"},
        {"1.13", 2, 0, "1.13"},
        {"1.13", 5, 1, "1.13000"},
        {"", 2, 0, "0"},
        {"abc", 2, 1, "0"},
        {"5.", 2, 1, "5.00"},
        {"1e5", 2, 0, "1"}, // read as ParseReal reads it
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Round(c.text, c.places, c.keepZeros), c.result)
            << "text \"" << c.text << "\" places " << c.places << " keepZeros " << c.keepZeros;
    }
}

TEST(RoundToPlaces, TextsOutsideTheRange) {
    const RoundCase cases[] = {
        // FormatReal's own texts outside its range keep their meaning.
        {"inf", 2, 0, "inf"},
        {"-inf", 5, 1, "-inf"},
        {"nan", 3, 0, "nan"},
        {"1.23456789e+20", 2, 0, "1.23e+20"},
        {"-8.5e+16", 3, 1, "-8.500e+16"},
        {"-7.2057594e+16", 3, 1, "-72057594000000000.000"}, // back in the range
        {"1e+20", 1, 1, "1.0e+20"},
        // A huge plain text is written in the exponent form.
        {"123456789012345678901234", 4, 0, "1.2346e+23"},
        // Not FormatReal's texts: read as ParseReal reads them.
        {"infinity", 2, 0, "0"},
        {"1.5e+3", 2, 0, "1.5"},
        // Place counts outside 1..8 are clamped.
        {"12.3456789", 0, 0, "12.3"},
        {"12.3456789", -7, 1, "12.3"},
        {"12.34567891", 9, 1, "12.34567891"},
        {"0.123456789", 100, 0, "0.12345679"},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Round(c.text, c.places, c.keepZeros), c.result)
            << "text \"" << c.text << "\" places " << c.places << " keepZeros " << c.keepZeros;
    }
}

TEST(ParseReal, DocumentedValues) {
    struct {
        const char* text;
        double value;
    } const cases[] = {
        {"1.25", 1.25},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1,5", 1},
        {"1e5", 1},
        {" 5", 0},
        {"", 0},
        {"abc", 0},
        {"+7", 7},
        {"-2.5", -2.5},
        {"+-1", 0},
        {"12.5x", 12.5},
        {"0.1", 0.1},
        {"007.250", 7.25},
        {"-.75", -0.75},
        {"9007199254740993", 9007199254740992.0}, // rounded once, to even
        {"3.", 3},
        {".", 0},
        {"..5", 0},
        // The fraction is summed from its last digit backwards in extended
        // precision: .29249 then gives the nearest real (a forward sum does
        // not), and .9933741359080 the real one below the nearest.
        {".29249", 0x1.2b827fa1a0cf2p-2},
        {".9933741359080", 0x1.fc9b88e4d590ap-1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.text), c.value) << "text \"" << c.text << "\"";
    }
}

TEST(ParseReal, SignOfZero) {
    EXPECT_TRUE(signbit(Parse("-")));
    EXPECT_EQ(Parse("-"), 0.0);
    EXPECT_TRUE(signbit(Parse("-0.000")));
    EXPECT_TRUE(signbit(Parse("--1")));
    EXPECT_FALSE(signbit(Parse("+")));
    EXPECT_FALSE(signbit(Parse("0")));
    // Negative zero is written as plain zero.
    EXPECT_EQ(Format(Parse("-")), "0");
}

TEST(ParseReal, LongTexts) {
    EXPECT_NEAR(Parse("123456789012345678901234567890") / 1.2345678901234568e29, 1.0, 1e-15);
    EXPECT_NEAR(Parse("0.000000000000000000000000000001234"), 1.234e-30, 1e-44);
    std::string nines(5000, '9');
    EXPECT_EQ(Parse(nines.c_str()), HUGE_VAL); // beyond every real
    EXPECT_EQ(Parse(("1." + nines).c_str()), 2.0);
}

TEST(NumberText, ResetsTheFloatingPointState) {
    // Whatever state a caller leaves (here: rounding toward zero with a 24-bit
    // significand, or toward minus infinity), every call gives the texts of
    // the default state and leaves rounding to nearest with extended precision.
    const unsigned short states[] = {0x0C7F, 0x007F, kFpuDown};
    const double values[] = {1.13, 0.333333333333, 2.675, 12345.678901234, -0.1};
    for (unsigned short state : states) {
        for (double v : values) {
            ResetFloatState();
            const std::string expected = Format(v);
            const std::string rounded = Round(expected.c_str(), 2);
            double parsed;
            ParseReal("0.1", &parsed);
            SetFpuControl(state);
            EXPECT_EQ(Format(v), expected) << "state " << state;
            EXPECT_EQ(GetFpuControl(), kFpuNearest);
            SetFpuControl(state);
            EXPECT_EQ(Round(expected.c_str(), 2), rounded) << "state " << state;
            EXPECT_EQ(GetFpuControl(), kFpuNearest);
            SetFpuControl(state);
            double again;
            ParseReal("0.1", &again);
            EXPECT_EQ(again, parsed) << "state " << state;
            EXPECT_EQ(GetFpuControl(), kFpuNearest);
        }
    }
    ResetFloatState();
}

// The text FormatReal must give with 8 places and keepZeros 0 for a value of
// magnitude in [2^-8, 2^53), computed exactly in integers: the integer part
// in full, the fraction rounded at the tenth decimal (upwards from one half
// on, to nearest with ties to even below) and then cut to eight digits.
std::string ExactEightPlaces(double value) {
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int exponent = (int)((bits >> 52) & 0x7FF) - 1023;
    const uint64_t significand = (bits & 0xFFFFFFFFFFFFFull) | (1ull << 52);
    const int shift = 52 - exponent; // fraction bits, 0 < shift <= 60
    const uint64_t mask = (1ull << shift) - 1;
    uint64_t integer = significand >> shift;
    uint64_t rest = significand & mask;
    uint64_t decimals = 0;
    for (int i = 0; i < 10; i++) {
        rest *= 10;
        decimals = decimals * 10 + (rest >> shift);
        rest &= mask;
    }
    const uint64_t half = shift > 0 ? 1ull << (shift - 1) : 0;
    bool up;
    if (exponent >= -1) // at least one half
        up = rest != 0;
    else
        up = rest > half || (rest == half && (decimals & 1));
    if (up)
        decimals++;
    if (decimals == 10000000000ull) {
        decimals = 0;
        integer++;
    }
    std::string text = negative ? "-" : "";
    text += std::to_string(integer);
    std::string fraction = std::to_string(decimals / 100 + 100000000).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

// Values with magnitude in [2^-8, 2^53) from a fixed seed: random bit
// patterns, values of few decimals (which lie just beside their decimal
// texts), and values close to a carry.
std::vector<double> SampleValues() {
    std::mt19937_64 random(20240601);
    std::vector<double> values;
    for (int i = 0; i < 30000; i++) {
        const uint64_t r = random();
        double v;
        switch (i % 3) {
        case 0: {
            const uint64_t exponent = 1023 - 8 + (r >> 58) % 61; // 2^-8 .. 2^52
            v = FromBits((exponent << 52) | (random() & 0xFFFFFFFFFFFFFull));
            break;
        }
        case 1: {
            static const double scales[] = {1e1, 1e2, 1e3, 1e4, 1e6, 1e8, 1e9, 1e10};
            const double scale = scales[r % 8];
            v = (double)((r >> 8) % 100000000000ull) / scale;
            break;
        }
        default: {
            const double whole = (double)((r >> 8) % 100000);
            const double near[] = {1 - 1e-10, 1 - 5e-11, 1 - 1e-11, 0.5, 0.999999995};
            v = whole + near[r % 5];
            break;
        }
        }
        if (fabs(v) < 0.00390625 || fabs(v) >= 9007199254740992.0)
            continue;
        if (r & 1)
            v = -v;
        values.push_back(v);
    }
    return values;
}

TEST(FormatReal, MatchesExactArithmeticOnASample) {
    int failures = 0;
    for (double v : SampleValues()) {
        const std::string text = Format(v);
        if (text != ExactEightPlaces(v) && ++failures <= 10) {
            uint64_t bits;
            memcpy(&bits, &v, sizeof bits);
            ADD_FAILURE() << "value " << v << " bits " << std::hex << bits << ": " << text
                          << " expected " << ExactEightPlaces(v);
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(NumberText, RoundTripsWithinTheRoundingBounds) {
    for (double v : SampleValues()) {
        const std::string text = Format(v);
        const double back = Parse(text.c_str());
        // Eight places cut after rounding at the tenth decimal: the text lies
        // at most 1e-8 below the value and at most 1e-10 above it, plus the
        // last-place error of reading it back.
        const double slack = fabs(v) * 2.3e-16;
        const double m = fabs(v), mb = fabs(back);
        EXPECT_LE(mb - m, 1e-10 + slack) << text;
        EXPECT_LE(m - mb, 1e-8 + slack) << text;
        EXPECT_EQ(signbit(back), signbit(v)) << text;

        // Rounding the stored text to p places moves it by at most half a
        // unit of the p-th place and leaves at most p digits after the point.
        // From 2^19 on, the real nearest the rounded value can lie more than
        // 1e-10 below it, and the cut then drops one more unit of the p-th
        // place (561833413.15999996 to 2 places gives 561833413.15).
        const double units = m < 524288.0 ? 0.5 : 1.5;
        for (int p = 1; p <= 8; p++) {
            const std::string rounded = Round(text.c_str(), p);
            const double r = Parse(rounded.c_str());
            EXPECT_LE(fabs(r - back), units * pow(10.0, -p) * (1 + 1e-9) + slack)
                << text << " to " << p << ": " << rounded;
            const size_t point = rounded.find('.');
            if (point != std::string::npos) {
                EXPECT_LE(rounded.size() - point - 1, (size_t)p) << rounded;
                // Below 2^18 the nearest real of a p-place value has that
                // value's text, so no zero is left at the end; above, the
                // cut can end on the zero of a neighbouring real's digits.
                if (m < 262144.0) {
                    EXPECT_NE(rounded.back(), '0') << rounded;
                }
            }
        }
    }
}

} // namespace
