// The portable text helpers: bounded append and copy into fixed buffers
// (cut at the end of the buffer, always terminated, nothing written past it)
// and the decimal text of a 32-bit integer. Run natively and under Wine.
#include "base/boundedtext.h"
#include "base/decimalint.h"

#include <gtest/gtest.h>

#include <climits>
#include <string.h>
#include <string>
#include <utility>

namespace {

// A buffer of `size` bytes inside a larger one filled with a marker, so that
// a write past the end shows.
struct Guarded {
    char bytes[64];
    int size;
    explicit Guarded(int size_, const char* start = "") : size(size_) {
        memset(bytes, 0x55, sizeof bytes);
        strcpy(bytes, start);
    }
    bool Untouched() const {
        for (int i = size; i < (int)sizeof bytes; i++)
            if ((unsigned char)bytes[i] != 0x55)
                return false;
        return true;
    }
};

TEST(BoundedText, AppendCutsAtTheEndOfTheBuffer) {
    struct Case {
        int size;
        const char* start;
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {8, "", "abc", "abc"},
        {8, "ab", "cd", "abcd"},
        {8, "abc", "defg", "abcdefg"},  // exactly full
        {8, "abc", "defgh", "abcdefg"}, // one too many: cut
        {8, "abcdefg", "x", "abcdefg"}, // already full
        {1, "", "abc", ""},             // room for the terminator only
        {8, "ab", "", "ab"},
        {8, "ab", nullptr, "ab"}, // a null text appends nothing
    };
    for (const Case& c : cases) {
        Guarded g(c.size, c.start);
        AppendBounded(g.bytes, g.size, c.text);
        EXPECT_STREQ(g.bytes, c.result) << c.size << " '" << c.start << "'";
        EXPECT_TRUE(g.Untouched()) << c.size << " '" << c.start << "'";
    }
}

TEST(BoundedText, CopyReplacesAndCuts) {
    Guarded g(6, "old");
    CopyBounded(g.bytes, g.size, "abcdefgh");
    EXPECT_STREQ(g.bytes, "abcde");
    EXPECT_TRUE(g.Untouched());
    CopyBounded(g.bytes, g.size, nullptr);
    EXPECT_STREQ(g.bytes, "");
    Guarded none(0, "");
    none.bytes[0] = 'x';
    CopyBounded(none.bytes, 0, "abc"); // no room at all: nothing written
    EXPECT_EQ(none.bytes[0], 'x');
}

TEST(BoundedText, ArrayFormsTakeTheArraysSize) {
    char line[kLineSize] = "";
    std::string long_(300, 'z');
    AppendText(line, "ab");
    AppendText(line, long_.c_str());
    EXPECT_EQ(strlen(line), (size_t)kLineSize - 1);
    EXPECT_EQ(line[0], 'a');
    char small[4];
    CopyText(small, "abcdef");
    EXPECT_STREQ(small, "abc");
}

TEST(FormatDecimal, WritesSignedValuesWithoutLeadingZeros) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {10, "10"},
        {100200, "100200"},
        {-305, "-305"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
    };
    for (auto [value, text] : cases) {
        char buffer[kDecimalIntSize];
        FormatDecimal(value, buffer);
        EXPECT_STREQ(buffer, text) << value;
    }
}

} // namespace
