// The ferrite ring's options and the nearest standard wires against figures
// worked out by hand (the working is beside each case): the turns and the
// inductance by A_L, the maker's A_L lines and their spread, the permeability
// and A_L of a measured coil in both branches of the toroid formula, each
// refusal with its line, and the close-wound winding of the wires beside a
// wire-diameter result (the winding solved here by bisection of Wheeler's
// formula in Python, not by the program's closed form).
#include <gtest/gtest.h>

#include <math.h>

#include <string>

#include "calc/native_io/native_io.h"
#include "calc/resultline.h"
#include "calc/ringcalc.h"
#include "calc/variables.h"
#include "calc/windingdata.h"
#include "calc/wirecalc.h"
#include "calc_util.h"

namespace {

// Chooses a ring and material for one test and clears them after it.
struct Chosen {
    Chosen(const char* ring, const char* material) {
        ChosenRing = ring ? FindRing(ring) : nullptr;
        ChosenMaterial = material ? FindMaterial(material) : nullptr;
    }
    ~Chosen() {
        ChosenRing = nullptr;
        ChosenMaterial = nullptr;
    }
};

struct LogCase {
    const char* name;
    int mode, form, option;
    const char* ring;
    const char* material;
    std::vector<FieldSetting> in;
    const char* log; // the whole log, the turn count line included
    int valid;       // CalcResultValid
};

const LogCase kLogCases[] = {
    // FT-50 (12.70/7.14/4.78 mm) of 43, mu 800: the own-dimension turns
    // sqrt(10 / (0.0002 * 800 * 4.78 * ln(12.7/7.14))) = 4.765 stay; the
    // maker's 440, 470, 523 nH give sqrt(10000/523) = 4.373 to
    // sqrt(10000/440) = 4.767.
    {"FT-50-43 spread",
     0,
     117,
     1,
     "FT-50",
     "43",
     {{kVarInduct, 10}, {kVarD, 12.7}, {kVarDk, 7.14}, {kVarH, 4.78}, {kVarB, 800}},
     "По A_L изготовителя (от 440 до 523 нГн/виток^2): N от 4.4 до 4.8\nЧисло витков: 4.8",
     1},
    // FT-140-43: 952 in both Amidon tables, one figure: sqrt(100000/952) =
    // 10.249; the ideal sqrt(100 / (0.0002 * 800 * 12.7 * ln(35.56/22.86))) = 10.554.
    {"FT-140-43 one figure",
     0,
     117,
     1,
     "FT-140",
     "43",
     {{kVarInduct, 100}, {kVarD, 35.56}, {kVarDk, 22.86}, {kVarH, 12.7}, {kVarB, 800}},
     "По A_L изготовителя (952 нГн/виток^2): N = 10.2\nЧисло витков: 10.6",
     1},
    // К rings: no A_L published; the own-dimension result alone,
    // sqrt(100 / (0.0002 * 2000 * 6 * ln(20/12))) = 9.1.
    {"K20x12x6 none published",
     0,
     117,
     1,
     "K20x12x6",
     "2000NM",
     {{kVarInduct, 100}, {kVarD, 20}, {kVarDk, 12}, {kVarH, 6}, {kVarB, 2000}},
     "A_L изготовителя для этого кольца и материала не опубликован\nЧисло витков: 9.1",
     1},
    {"standard ring not chosen",
     0,
     117,
     1,
     nullptr,
     nullptr,
     {{kVarInduct, 100}, {kVarD, 20}, {kVarDk, 12}, {kVarH, 6}, {kVarB, 2000}},
     "Стандартное кольцо не выбрано: расчет по размерам\nЧисло витков: 9.1",
     1},
    // Mode 1, T-200 of -6 (Micrometals 10.4, Amidon 10.0), 20 turns: the
    // ratio 1.6 takes the series form, 0.0004 * (19.05/82.55) * 8.5 * 13.97
    // * 400 = 4.384 uH; the maker's 10 * 400 / 1000 = 4 to 4.16 uH.
    {"T-200-6 mode 1",
     1,
     116,
     1,
     "T-200",
     "-6",
     {{kVarD, 50.8}, {kVarDk, 31.75}, {kVarH, 13.97}, {kVarW, 20}, {kVarB, 8.5}},
     "Индуктивность: 4.384 мкГн\nПо A_L изготовителя (от 10 до 10.4 нГн/виток^2): L от 4 до 4.16 "
     "мкГн",
     1},
    // By A_L: sqrt(10 * 1000 / 440) = 4.767; 440 * 15^2 / 1000 = 99.
    {"by A_L mode 0",
     0,
     117,
     2,
     nullptr,
     nullptr,
     {{kVarInduct, 10}, {kVarN, 440}},
     "Число витков: 4.8",
     1},
    {"by A_L mode 1",
     1,
     116,
     2,
     nullptr,
     nullptr,
     {{kVarN, 440}, {kVarW, 15}},
     "Индуктивность: 99 мкГн",
     1},
    {"A_L zero",
     0,
     117,
     2,
     nullptr,
     nullptr,
     {{kVarInduct, 10}, {kVarN, 0}},
     "A_L должен быть больше нуля",
     0},
    {"A_L at 2^56",
     1,
     116,
     2,
     nullptr,
     nullptr,
     {{kVarN, 72057594037927936.0}, {kVarW, 1}},
     "A_L вне диапазона (не меньше 72057594037927936 (2^56))",
     0},
    // Measured, logarithm branch: 20/10/5 mm, 10 turns at 69.3147 uH:
    // 0.69315 uH per turn^2 over 0.0002 * 5 * ln 2 = 6.9315e-4 gives mu 1000,
    // A_L 693.147 nH; for 100 uH 10 * sqrt(100 / 69.3147) = 12.011 turns.
    {"measured, logarithm",
     0,
     117,
     3,
     nullptr,
     nullptr,
     {{kVarInduct, 100},
      {kVarD, 20},
      {kVarDk, 10},
      {kVarH, 5},
      {kVarL, 10},
      {kVarDw, 69.31471805599453}},
     "Проницаемость кольца µ: 1000\nA_L: 693.147 нГн/виток^2\nЧисло витков: 12",
     1},
    // Series branch (16/10 = 1.6 < 1.75): 0.0004 * (6/26) * 5 = 4.6154e-4;
    // 10 uH at 10 turns is 0.1 uH per turn^2: mu 216.67, A_L 100 nH; no
    // wanted inductance: the measured 10 turns.
    {"measured, series",
     0,
     117,
     3,
     nullptr,
     nullptr,
     {{kVarD, 16}, {kVarDk, 10}, {kVarH, 5}, {kVarL, 10}, {kVarDw, 10}},
     "Проницаемость кольца µ: 216.67\nA_L: 100 нГн/виток^2\nЧисло витков: 10",
     1},
    {"measured inductance zero",
     0,
     117,
     3,
     nullptr,
     nullptr,
     {{kVarD, 16}, {kVarDk, 10}, {kVarH, 5}, {kVarL, 10}, {kVarDw, 0}},
     "Измеренная индуктивность должна быть больше нуля",
     0},
    {"measured turns zero",
     0,
     117,
     3,
     nullptr,
     nullptr,
     {{kVarD, 16}, {kVarDk, 10}, {kVarH, 5}, {kVarL, 0}, {kVarDw, 10}},
     "Число витков при измерении должно быть больше нуля",
     0},
    {"measured ring inside out",
     0,
     117,
     3,
     nullptr,
     nullptr,
     {{kVarD, 10}, {kVarDk, 10}, {kVarH, 5}, {kVarL, 10}, {kVarDw, 10}},
     "Внутренний диаметр кольца должен быть меньше внешнего",
     0},
};

TEST(RingCalc, LinesOfEachOption) {
    for (const LogCase& c : kLogCases) {
        SCOPED_TRACE(c.name);
        Chosen chosen(c.ring, c.material);
        ASSERT_NE(RunCalc(c.mode, c.form, c.option, c.in), nullptr);
        EXPECT_EQ(LogText(), c.log);
        EXPECT_EQ(CalcResultValid, c.valid);
    }
    CalcResultValid = 1;
}

TEST(RingCalc, FiguresBesideTheLines) {
    Chosen chosen("FT-50", "43");
    RunCalc(0, 117, 1,
            {{kVarInduct, 10}, {kVarD, 12.7}, {kVarDk, 7.14}, {kVarH, 4.78}, {kVarB, 800}});
    EXPECT_EQ(RingResult.present, kRingSpread);
    EXPECT_NEAR(RingResult.wMin, 4.372694694466261, 1e-12);
    EXPECT_NEAR(RingResult.wMax, 4.767312946227961, 1e-12);
    // The ideal figure stays the result: sqrt(10 / 0.440442) = 4.76493.
    EXPECT_NEAR(Variables.w, 4.76493, 1e-5);

    // The measured coil leaves mu in b and A_L in n, the own-dimension
    // calculation's rows: fed back it gives the measured inductance.
    RunCalc(0, 117, 3,
            {{kVarD, 20}, {kVarDk, 10}, {kVarH, 5}, {kVarL, 10}, {kVarDw, 69.31471805599453}});
    EXPECT_NEAR(Variables.b, 1000, 1e-9);
    EXPECT_NEAR(Variables.n, 693.1471805599453, 1e-9);
    EXPECT_EQ(RingResult.present, kRingMu | kRingAl | kRingW);
    RunCalc(1, 116, 0, {{kVarD, 20}, {kVarDk, 10}, {kVarH, 5}, {kVarW, 10}, {kVarB, 1000}});
    EXPECT_NEAR(Variables.Induct, 69.31471805599453, 1e-9);
}

TEST(WireCalc, NearestWiresOfAWireDiameterResult) {
    // 10 uH on a 10 mm former in 20 mm: dw 0.4194; grade 1 has 0.375
    // (0.396-0.414, 0.405) below and 0.4 (0.421-0.439, 0.43) above. Wheeler's
    // close-wound coil by bisection: 46.675 turns, 18.903 mm and 48.435
    // turns, 20.827 mm.
    NearestWireFamily = kWireMetric1;
    RunCalc(0, 112, 1, {{kVarInduct, 10}, {kVarD, 10}, {kVarL, 20}});
    NearestWireFamily = -1;
    EXPECT_EQ(LogText(), "Диаметр провода d: 0.42 мм\n"
                         "Стандартный провод тоньше: 0.375 (по изоляции 0.405 мм): витков 46.7, "
                         "длина 18.9 мм\n"
                         "Стандартный провод толще: 0.4 (по изоляции 0.43 мм): витков 48.4, "
                         "длина 20.83 мм\n"
                         "Число витков: 47.7");
    // The classic result is untouched by the lines.
    EXPECT_NEAR(Variables.dw, 0.4194, 1e-4);
    EXPECT_NEAR(Variables.w, 47.69, 1e-2);
    // Without a family chosen: the classic lines alone.
    RunCalc(0, 112, 1, {{kVarInduct, 10}, {kVarD, 10}, {kVarL, 20}});
    EXPECT_EQ(LogText(), "Диаметр провода d: 0.42 мм\nЧисло витков: 47.7");

    double w = 0, l = 0;
    ASSERT_TRUE(CloseWoundWinding(10, 0.541, 5, &w, &l)); // awg24 single on 10 mm, 5 uH
    EXPECT_NEAR(w, 31.188579053886723, 1e-9);
    EXPECT_NEAR(l, 16.87302126815272, 1e-9);
    EXPECT_FALSE(CloseWoundWinding(10, 0, 5, &w, &l));
    EXPECT_FALSE(CloseWoundWinding(10, 0.5, 0, &w, &l));
}

} // namespace
