// The polygonal coil's precise figures, and the whole block of the precise
// multilayer, toroid, spiral and strip models byte for byte. The figures
// come from calc/tests/precise_block_reference.py (Neumann's integral for the
// current sheet of the equal-area circle, Rosa's sums, the polygon's
// perimeter, Maxwell's integral, Ampere's law, Mohan's and Rosa's
// expressions); the block texts are those figures rounded by hand to the
// places of their lines.
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "calc/native_io/native_io.h"
#include "calc/precise.h"
#include "calc/variables.h"
#include "calc_util.h"

namespace {

#define EXPECT_REL(value, expected, rel) EXPECT_NEAR(value, expected, fabs(expected) * (rel))

// Regular polygons of n sides inscribed in the circle of diameter d + dw,
// w whole turns at pitch h (mode 1): the inductance of the equal-area
// circle, the wire along the perimeter, its resistance. The
// self-capacitance (Knight's expression for the equal-area circle and
// s = w h, with 1/cos^2 of the pitch angle) is the column C, apart from the
// others.
TEST(PrecisePolygon, FiguresOfTriangleSquareAndHexagon) {
    const struct {
        double d, dw, h, n, w;
        double L, wire, R;
        double C;
    } cases[] = {
        {10, 0.5, 1, 6, 10, 0.620676713242863, 315.158690186388, 0.0276733571873854,
         0.299338569278319},
        {20, 1, 2, 3, 8, 0.513467791059272, 436.769962337155, 0.00958794057791065,
         0.434671092117953},
        {15, 0.8, 1.2, 4, 12, 1.08362232399482, 536.46308353884, 0.0184006192144382,
         0.401931245949892},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const std::string sides = std::to_string(static_cast<int>(c.n));
        PreciseRecord r;
        RunPrecise(1, 114, 0,
                   {{kVarD, c.d},
                    {kVarDw, c.dw},
                    {kVarH, c.h},
                    {kVarN, c.n},
                    {kVarL, c.w * c.h},
                    {kVarW, c.w}},
                   &r, sides.c_str());
        ASSERT_EQ(r.reason, kPreciseOk);
        EXPECT_REL(r.Induct, c.L, 2e-9);
        EXPECT_REL(r.wire, c.wire, 1e-12);
        EXPECT_REL(r.R, c.R, 1e-12);
        EXPECT_REL(r.C, c.C, 1e-12);
    }
}

// Mode 0: the hexagon's 10-turn inductance as the wanted value gives 10
// turns, 10 mm of winding and the same wire.
TEST(PrecisePolygon, HexagonWindingForItsOwnTenTurnInductance) {
    PreciseRecord r;
    RunPrecise(0, 114, 0,
               {{kVarInduct, 0.62067671324286263}, {kVarD, 10}, {kVarDw, 0.5}, {kVarH, 1}}, &r,
               "6");
    ASSERT_EQ(r.reason, kPreciseOk);
    EXPECT_REL(r.w, 10, 2e-9);
    EXPECT_REL(r.l, 10, 2e-9);
    EXPECT_REL(r.wire, 315.158690186388, 2e-9);
    EXPECT_REL(r.R, 0.0276733571873854, 2e-9);
    EXPECT_REL(r.C, 0.299338569278319, 2e-9);
}

struct BlockCase {
    const char* name;
    int mode, form, option;
    std::vector<FieldSetting> in;
    const char* block;
};

// One ordinary calculation of each model: the caption and every line with
// its label, places and unit.
TEST(PreciseBlock, WholeBlockOfEachModel) {
    const BlockCase cases[] = {
        // Brooks' coil (a = b = l = 10 mm) for 100 uH: w 62.63388, dw 1.263558.
        {"multilayer",
         0,
         115,
         0,
         {{kVarInduct, 100}, {kVarD, 20}, {kVarL, 10}, {kVarB, 10}},
         "Уточнённый расчёт (многослойная катушка, Максвелл):\n"
         "  Число витков: 62.6\n"
         "  Диаметр провода: 1.26 мм"},
        // Ring 20 / 10 x 5, mu 600, 10 uH: w 4.903562.
        {"toroid",
         0,
         117,
         0,
         {{kVarInduct, 10}, {kVarD, 20}, {kVarDk, 10}, {kVarH, 5}, {kVarB, 600}},
         "Уточнённый расчёт (точная формула тороида):\n"
         "  Число витков: 4.9"},
        // Spiral 20 / 8, 10 turns: L 1.569459 uH.
        {"spiral",
         1,
         117,
         0,
         {{kVarD, 20}, {kVarDk, 8}, {kVarW, 10}},
         "Уточнённый расчёт (спираль, формула Мохана):\n"
         "  Индуктивность: 1.569 мкГн"},
        // Strip 2 mm wide for 0.05 uH: l 55.29939 mm.
        {"strip",
         0,
         119,
         2,
         {{kVarInduct, 0.05}, {kVarB, 2}},
         "Уточнённый расчёт (тонкая полоска, Роза):\n"
         "  Длина проводника: 55.3 мм"},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreciseRecord r;
        EXPECT_EQ(RunPrecise(c.mode, c.form, c.option, c.in, &r), c.block);
    }
}

// The cut of the block's figures to twelve significant digits rounds half up
// at the first digit dropped and looks at that digit alone. The expected
// texts are the inputs rounded by hand: a dropped 5 at the end, a 5 followed
// by zeros, a 5 whose carry runs through nines (and out of the first digit),
// and a dropped 4 followed by nines or by a 5, which goes down.
TEST(PreciseBlockCut, TwelveDigitsRoundHalfUpAtTheFirstDroppedDigit) {
    const struct {
        const char* text;
        const char* cut;
    } cases[] = {
        {"1657310663.565", "1657310663.57"},
        {"123456789012.5", "123456789013"},
        {"12345678901250000", "12345678901300000"},
        {"-0.0000123456789012500", "-0.0000123456789013"},
        {"99999999999.95", "100000000000"},
        {"999999999999.5", "1000000000000"},
        {"0.001234567890124999", "0.00123456789012"},
        {"1234567890124.5", "1234567890120"},
        {"853318456708125.7", "853318456708000"},
        {"1234.5", "1234.5"},
        {"меньше 0.000000000000000000000000000001", "меньше 0.000000000000000000000000000001"},
        {"-меньше 0.000000000000000000000000000001", "-меньше 0.000000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        char text[kLineSize];
        snprintf(text, sizeof text, "%s", c.text);
        KeepSignificantDigits(text, 12);
        EXPECT_STREQ(text, c.cut);
    }
}

} // namespace
