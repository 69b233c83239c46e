// The CP1251 boundary under Wine: Cyrillic texts survive a round trip through
// real windows and resources, and cut texts stay terminated.
#include "winbase/uitext.h"

#include <gtest/gtest.h>
#include <string.h>

TEST(UiText, CyrillicRoundTripThroughAWindow) {
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    const char* text = "Данные введены неверно!";
    SetWindowTextAnsi(edit, text);
    wchar_t wide[64];
    GetWindowTextW(edit, wide, 64);
    EXPECT_EQ(wide[0], 0x0414); // Д
    char back[128];
    EXPECT_EQ(GetWindowTextAnsi(edit, back, sizeof back), (int)strlen(text));
    EXPECT_STREQ(back, text);
    int len = 0;
    char* all = GetWindowTextAnsiAlloc(edit, &len);
    EXPECT_STREQ(all, text);
    EXPECT_EQ(len, (int)strlen(text));
    free(all);
    DestroyWindow(edit);
}

TEST(UiText, ConversionsCutToFitAndTerminate) {
    wchar_t wide[4];
    EXPECT_EQ(WideFromAnsi("мкГн!", wide, 4), 3);
    EXPECT_EQ(wide[0], 0x043C);
    EXPECT_EQ(wide[3], 0);
    char small[3];
    EXPECT_EQ(AnsiFromWide(L"\x043C\x043A\x0413", small, 3), 2);
    EXPECT_STREQ(small, "мк");
    char unmapped[8];
    AnsiFromWide(L"a\x4E2D", unmapped, 8);
    EXPECT_STREQ(unmapped, "a?");
}

TEST(UiText, MissingResourceStringGivesEmptyText) {
    char buf[16] = "junk";
    EXPECT_EQ(LoadStringAnsi(GetModuleHandleW(nullptr), 65000, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
}
