// Tests of the screen-scale arithmetic: a pixel amount scaled by a ratio of
// lengths (unchanged at 96 dpi, rounded like MulDiv otherwise) and the choice
// of the picture set nearest to a screen's dpi.
#include "base/scaleratio.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleAmountTest, EqualLengthsGiveEveryAmountBack) {
    // The base units of the dialog font at 96 dpi (and the dpi itself).
    const ScaleRatio same[] = {{13, 13}, {6, 6}, {96, 96}, {1, 1}};
    for (const ScaleRatio& r : same)
        for (int amount = -400; amount <= 400; ++amount)
            ASSERT_EQ(ScaleAmount(amount, r), amount) << amount << " at " << r.Num;
}

TEST(ScaleAmountTest, RoundsToNearestWithHalvesAwayFromZero) {
    const struct {
        int amount, num, den, want;
    } cases[] = {
        {180, 120, 96, 225},  // status bar split at 125 %
        {180, 144, 96, 270},  // at 150 %
        {-168, 16, 13, -207}, // -206.77: a height change keeps its sign
        {57, 16, 13, 70},     // 70.15
        {255, 8, 6, 340},     // widening, x base units 6 -> 8
        {1, 120, 96, 1},      // 1.25
        {2, 120, 96, 3},      // 2.5: a half goes away from zero
        {-2, 120, 96, -3},    // -2.5
        {6, 120, 96, 8},      // 7.5
        {0, 144, 96, 0},
        {16, 144, 96, 24},   // a font of 16 pixels at 96 dpi
        {-18, 120, 96, -23}, // -22.5
        {100, 96, 120, 80},  // a smaller scale rounds the same way
        {1000000, 192, 96, 2000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleAmount(c.amount, {c.num, c.den}), c.want)
            << c.amount << " * " << c.num << " / " << c.den;
}

TEST(ScaleAmountTest, AgreesWithExactRationalRounding) {
    for (int num = 10; num <= 30; ++num)
        for (int amount = -300; amount <= 300; ++amount) {
            const int den = 13;
            long long twice = 2LL * amount * num; // 2 * exact value * den
            long long want = twice >= 0 ? (twice + den) / (2 * den) : -((-twice + den) / (2 * den));
            ASSERT_EQ(ScaleAmount(amount, {num, den}), want) << amount << " * " << num;
        }
}

TEST(ScaleAmountTest, AnUnknownLengthLeavesTheAmountAlone) {
    EXPECT_EQ(ScaleAmount(180, {120, 0}), 180);
    EXPECT_EQ(ScaleAmount(-25, {16, -13}), -25);
}

TEST(NearestPictureDpiTest, PicksTheNearestSetAndTheLargerAtATie) {
    const struct {
        int dpi, want;
    } cases[] = {
        {0, 96},    {72, 96},   {96, 96},   {107, 96},  {108, 120}, // 108: tie 96/120
        {120, 120}, {131, 120}, {132, 144}, {144, 144}, {167, 144},
        {168, 192}, {192, 192}, {240, 192}, {288, 192}, {-5, 96},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestPictureDpi(c.dpi), c.want) << c.dpi << " dpi";
}

} // namespace
