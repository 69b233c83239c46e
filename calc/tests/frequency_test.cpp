// The frequency figures of single-layer coils against independent 40-digit
// values: every row of the model's worked example, the skin and proximity
// functions against mpmath's Bessel functions and their low- and
// high-frequency limits, Medhurst's table and its interpolation, the lumped
// model up to 0.9 f_sr for coils from thin and long to wide and short, the
// mode-0 winding fed back into mode 1, the whole precise and frequency blocks
// of 112, 113 and 114 byte for byte, and the one line of each case the model
// cannot take. The reference figures come from
// calc/tests/frequency_reference.py (mpmath at 40 digits: besselj of complex
// argument, elliptic integrals, Rosa's exact sums, findroot for f_sr and the
// mode-0 turns).
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "calc/frequency.h"
#include "calc/native_io/native_io.h"
#include "calc/precise.h"
#include "calc/resultline.h"
#include "calc/variables.h"
#include "calc_util.h"
#include "kavreldll/texts.h"
#include "numtext/numtext.h"
#include "numtext/fpu.h"

namespace {

const double kPi = 3.14159265358979323846;

#define EXPECT_REL(value, expected, rel) EXPECT_NEAR(value, expected, fabs(expected) * (rel))

// The inputs are globals of the engine: every test starts and ends without them.
class Frequency : public ::testing::Test {
  protected:
    void SetUp() override {
        WorkFrequency = 0;
        CopperDiameter = 0;
    }
    void TearDown() override {
        WorkFrequency = 0;
        CopperDiameter = 0;
    }
};

struct Blocks {
    PreciseRecord precise;
    FrequencyCoil coil;
    int haveCoil;
    std::string text; // the lines after the classic ones, "\n" between
};

// The classic calculation, then the precise block and the frequency block as
// the dimension dialog appends them.
Blocks RunBlocks(int mode, int form, int option, const std::vector<FieldSetting>& in, double f,
                 double copper = 0, const char* row4 = "") {
    WorkFrequency = f;
    CopperDiameter = copper;
    Blocks b = {};
    RunCalc(mode, form, option, in, 0, row4);
    const int classic = NativeIo.logCount;
    EXPECT_EQ(ComputePrecise(mode, form, option, &b.precise), 1);
    AppendPreciseBlock(&b.precise);
    b.haveCoil = MakeFrequencyCoil(&b.precise, &b.coil);
    if (b.haveCoil)
        AppendFrequencyBlock(&b.coil);
    for (int i = classic; i < NativeIo.logCount; ++i)
        b.text += std::string(i > classic ? "\n" : "") + NativeIo.log[i];
    return b;
}

// The worked example: D 10 (former 9.5, wire 0.5), l 20, 30 turns, 10 MHz.
const std::vector<FieldSetting> kExample = {{kVarD, 9.5}, {kVarDw, 0.5}, {kVarL, 20}, {kVarW, 30}};

const double kMu0Mm = 4e-4 * kPi; // uH per mm

TEST_F(Frequency, WorkedExampleEveryRow) {
    const Blocks b = RunBlocks(1, 112, 0, kExample, 10);
    ASSERT_EQ(b.haveCoil, 1);
    const FrequencyCoil& c = b.coil;
    ASSERT_EQ(c.status, kFreqOk);
    EXPECT_REL(c.p, 20.0 / 30, 1e-15);
    EXPECT_REL(c.d / c.p, 0.75, 1e-15);
    EXPECT_REL(c.l / c.D, 2, 1e-15);
    EXPECT_REL(c.wire, 942.6899787830792, 1e-13);
    EXPECT_REL(c.Rdc, 0.08277543127370075, 1e-13);
    EXPECT_REL(c.km, 0.3079531405930272, 1e-8); // Grover's series from 5 turns on
    EXPECT_REL(c.Phi, 2.52230149872449, 1e-13);
    EXPECT_REL(c.C, 0.3868782090633493, 1e-12);
    EXPECT_REL(c.fsr, 137.1683651274768, 1e-9);
    FrequencyPoint p;
    ASSERT_EQ(FrequencyAt(&c, 10, &p), kFreqOk);
    EXPECT_REL(p.skin, 20.89783796937823, 1e-13);
    const double x = c.d * 1e3 / (sqrt(2.0) * p.skin);
    EXPECT_REL(x, 16.91818029747089, 1e-13);
    SkinFactors k;
    SkinEffect(x, &k);
    EXPECT_REL(k.F, 6.23927515747123, 2e-9);
    EXPECT_REL(k.G, 2.864442385164477, 2e-9);
    EXPECT_REL(k.Li, 0.1669443705487771, 2e-9);
    EXPECT_REL(p.Phi, 2.52230149872449, 1e-13);
    EXPECT_REL(p.Rac, 1.238350667317505, 1e-9);
    EXPECT_REL(p.Rac / c.Rdc, 14.96037, 1e-6);
    // ks at f from the inductance at f: L(f) = Ls - mu0 (D/2) N (ks + km).
    const double ks = (c.Ls - p.Lw) / (kMu0Mm * c.D / 2 * c.N) - c.km;
    EXPECT_NEAR(ks, 0.4774346543510795, 1e-8);
    EXPECT_REL(p.Lw, 3.485562186483555, 1e-9);
    EXPECT_REL(p.L, 3.504216696027202, 1e-9);
    EXPECT_REL(p.R, 1.251641716927943, 1e-9);
    EXPECT_REL(p.X, 220.1764285765151, 1e-9);
    EXPECT_REL(p.Q, 175.9101071806083, 1e-9);
    EXPECT_EQ(p.X, 2 * kPi * 10e6 * p.L * 1e-6);
}

// F, G, Li/Li_dc against mpmath's Bessel functions of complex argument: the
// power series up to x = 16 (1e-14), the asymptotic series above (2e-9).
TEST_F(Frequency, SkinFunctionsAgainstBesselFunctions) {
    const struct {
        double x, F, G, Li;
    } cases[] = {
        {0.01, 1.0000000000520833, 1.5624999995524089e-10, 0.99999999997395833},
        {0.1, 1.0000005208331163, 1.5624955241019072e-6, 0.99999973958345088},
        {0.5, 1.0003254360866677, 0.00097481735407879153, 0.99983728548770538},
        {1, 1.0051867313921382, 0.015190386416965028, 0.99740753409194323},
        {2, 1.0781587461306228, 0.17244775461249215, 0.96113511934777689},
        {3, 1.3180948182937141, 0.40495819401279336, 0.84516653209232849},
        {5, 2.0427250624562882, 0.75499380293116957, 0.55596811989111606},
        {8, 3.0944456685854092, 1.2865897062832811, 0.35107197287453378},
        {12, 4.5035655301536481, 1.9945045666305991, 0.23501069496595583},
        {15.9, 5.8797869296927424, 2.6843700504888965, 0.17759981812101301},
        {16, 5.9150911411532155, 2.7020562016670513, 0.1764935540445045},
        {16.1, 5.9503959745007789, 2.7197422502450334, 0.17540096041038924},
        {20, 7.3276723505031663, 3.4094340579697791, 0.14127896865447746},
        {50, 17.93031971838691, 8.7133931161470323, 0.056559812766033056},
        {100, 35.606664706243287, 17.552448594355393, 0.028283195448132998},
        {1000, 353.8035231756208, 176.6516731995846, 0.0028284260625846262},
    };
    for (const auto& c : cases) {
        SkinFactors k;
        SkinEffect(c.x, &k);
        const double tolerance = c.x <= 16 ? 1e-14 : 2e-9;
        EXPECT_REL(k.F, c.F, tolerance) << c.x;
        EXPECT_REL(k.G, c.G, tolerance) << c.x;
        EXPECT_REL(k.Li, c.Li, tolerance) << c.x;
    }
    SkinFactors dc;
    SkinEffect(0, &dc);
    EXPECT_EQ(dc.F, 1);
    EXPECT_EQ(dc.G, 0);
    EXPECT_EQ(dc.Li, 1);
}

// Low frequency: F = 1 + x^4/192, G = x^4/64 - 11 x^8/24576 (the proximity
// loss grows as f^2); high frequency: F ~ sqrt2 x/4 + 1/4 + 3 sqrt2/(32 x),
// G ~ sqrt2 x/8 - 1/8 - sqrt2/(64 x), G/F -> 1/2, Li -> 2 sqrt2 / x.
TEST_F(Frequency, SkinFunctionLimits) {
    for (double x : {0.02, 0.05, 0.1}) {
        SkinFactors k;
        SkinEffect(x, &k);
        const double x4 = x * x * x * x;
        EXPECT_REL(k.F - 1, x4 / 192, 2e-4 + 1e-16 / (x4 / 192)) << x;
        EXPECT_REL(k.G, x4 / 64 - 11 * x4 * x4 / 24576, 1e-7) << x;
        EXPECT_REL(k.Li, 1, x4) << x;
    }
    const double r2 = sqrt(2.0);
    for (double x : {200.0, 1000.0, 1e5}) {
        SkinFactors k;
        SkinEffect(x, &k);
        EXPECT_REL(k.F, r2 * x / 4 + 0.25 + 3 * r2 / (32 * x), 1 / (x * x * x)) << x;
        EXPECT_REL(k.G, r2 * x / 8 - 0.125 - r2 / (64 * x), 1 / (x * x * x)) << x;
        EXPECT_NEAR(k.G / k.F, 0.5, 1 / x) << x;
        EXPECT_REL(k.Li, 2 * r2 / x, 1 / x) << x;
    }
    // The two forms meet at x = 16 without a step.
    SkinFactors below, above;
    SkinEffect(16, &below);
    SkinEffect(nextafter(16.0, 17.0), &above);
    EXPECT_REL(above.F, below.F, 2e-9);
    EXPECT_REL(above.G, below.G, 2e-8);
}

// Medhurst's table as published (Wireless Engineer 24, 1947).
const double kTable[10][12] = {
    {1.02, 1.02, 1.03, 1.03, 1.03, 1.03, 1.04, 1.04, 1.04, 1.04, 1.04, 1.05},
    {1.07, 1.08, 1.08, 1.10, 1.10, 1.10, 1.13, 1.15, 1.16, 1.16, 1.17, 1.19},
    {1.16, 1.19, 1.21, 1.22, 1.23, 1.24, 1.28, 1.32, 1.34, 1.34, 1.35, 1.40},
    {1.26, 1.29, 1.33, 1.38, 1.42, 1.45, 1.50, 1.54, 1.56, 1.57, 1.58, 1.65},
    {1.44, 1.48, 1.54, 1.60, 1.64, 1.67, 1.74, 1.78, 1.80, 1.81, 1.83, 1.93},
    {1.74, 1.77, 1.83, 1.89, 1.92, 1.94, 1.98, 2.01, 2.03, 2.08, 2.10, 2.22},
    {2.12, 2.20, 2.28, 2.38, 2.44, 2.47, 2.32, 2.27, 2.29, 2.34, 2.37, 2.51},
    {2.74, 2.83, 2.97, 3.10, 3.20, 3.17, 2.74, 2.60, 2.60, 2.62, 2.65, 2.81},
    {3.73, 3.84, 3.99, 4.11, 4.17, 4.10, 3.36, 3.05, 2.92, 2.90, 2.93, 3.11},
    {5.31, 5.45, 5.65, 5.80, 5.80, 5.55, 4.10, 3.54, 3.31, 3.20, 3.23, 3.41},
};

TEST_F(Frequency, MedhurstInterpolationReproducesEveryEntry) {
    const double columns[11] = {0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10};
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 11; ++j)
            EXPECT_NEAR(MedhurstPhi(columns[j], 0.1 * (i + 1)), kTable[i][j], 1e-12)
                << i << " " << j;
        // The infinite column: l/D beyond any finite one.
        EXPECT_NEAR(MedhurstPhi(1e15, 0.1 * (i + 1)), kTable[i][11], 1e-12) << i;
    }
}

TEST_F(Frequency, MedhurstInterpolationSamples) {
    const struct {
        double lD, dp, Phi;
    } cases[] = {
        {0.3, 0.35, 1.255895432692308},
        {0.5, 0.45, 1.457363125},
        {1.2, 0.62, 2.036509123891981},
        {1.5, 0.75, 2.632326211734694},
        {3, 0.55, 1.882438715277778},
        {5, 0.95, 3.185438104423868},
        {7, 0.25, 1.243055555555556},
        {50, 0.85, 2.925900125385802},
        // Phi - 1 as (d/p)^2 below 0.1; held at d/p = 1 above it.
        {2, 0.05, 1.01},
        {0.1, 1.3, 5.386363636363636},
    };
    for (const auto& c : cases)
        EXPECT_REL(MedhurstPhi(c.lD, c.dp), c.Phi, 1e-13) << c.lD << " " << c.dp;
    EXPECT_EQ(MedhurstPhi(0.1, 1.3), MedhurstPhi(0.1, 1));
    EXPECT_REL(MedhurstPhi(2, 0.01) - 1, (1.04 - 1) * 0.01 * 0.01 / (0.1 * 0.1), 1e-12);
}

// The lumped model up to 0.9 f_sr: coils from thin and long to wide and
// short, close-wound and pitched, fine and thick wire. Each row: f/f_sr,
// L_eff (uH), R_eff (ohm), Q. The tolerance is far below the 1e-4 (L_eff)
// and 1e-3 (R_eff, Q) the figures are good for.
struct SweepCoil {
    const char* name;
    double D, N, p, d, Rdc, Phi, C, fsr;
    double rows[7][4];
};

const SweepCoil kSweep[] = {
    {"example",
     10,
     30,
     20.0 / 30,
     0.5,
     0.08277543127370075,
     2.52230149872449,
     0.3868782090633493,
     137.1683651274768,
     {{0.01, 3.499061075405361, 0.4526079682458138, 66.62897900042457},
      {0.03, 3.493084476458095, 0.7922286177026727, 114.0023090552888},
      {0.1, 3.519657076189264, 1.481615059649943, 204.7381613969424},
      {0.3, 3.826096090997877, 3.046668870246081, 324.7025530287929},
      {0.5, 4.641315247464703, 5.796255852793086, 345.0621748603224},
      {0.7, 6.824717864399314, 14.84006767762334, 277.4474205545751},
      {0.9, 18.31677402386246, 121.2771408873206, 117.151101898384}}},
    {"thin-long",
     6,
     80,
     0.25,
     0.2,
     0.8276407834047017,
     2.632307692307692,
     0.3107720188944076,
     91.26710556024575,
     {{0.01, 9.84791380732159, 1.393073814549193, 40.53818084916047},
      {0.03, 9.840816971931777, 2.618599335160372, 64.65133569965846},
      {0.1, 9.906599245950487, 4.954911703382611, 114.6523130694042},
      {0.3, 10.76318432997077, 10.26466176779338, 180.3896164854881},
      {0.5, 13.05436034748159, 19.57464700516431, 191.2166951184901},
      {0.7, 19.19378305267796, 50.18084695977991, 153.5376115795847},
      {0.9, 51.50460399600216, 410.3835489325462, 64.77281397396419}}},
    {"wide-short",
     40,
     5,
     3,
     1.5,
     0.00613187996303107,
     1.533454545454545,
     1.307915078770664,
     129.1814847749385,
     {{0.01, 1.165034600199115, 0.06140895565802335, 153.9881325323371},
      {0.03, 1.163913362969288, 0.1059674875155969, 267.4541936664828},
      {0.1, 1.173336712423952, 0.1964151217330367, 484.8728638110852},
      {0.3, 1.275803777200164, 0.402017527874169, 772.7522707794285},
      {0.5, 1.547744142198177, 0.7637235912678661, 822.4568224287831},
      {0.7, 2.275930164230085, 1.953828947378156, 661.8362832142812},
      {0.9, 6.108759363316258, 15.95989367230201, 279.6054766584484}}},
    {"pitched",
     20,
     12,
     2,
     0.8,
     0.02587459827196278,
     1.463636363636364,
     0.6449390165744414,
     152.1028807809061,
     {{0.01, 1.706866094335161, 0.1451223389485456, 112.4041873380292},
      {0.03, 1.703995378302673, 0.2489066709521175, 196.2774643477512},
      {0.1, 1.717018124323942, 0.459712845404787, 356.9484893230889},
      {0.3, 1.866548236391269, 0.9392776738172518, 569.7492744702653},
      {0.5, 2.26426578010199, 1.783443827108148, 606.6738566922281},
      {0.7, 3.329460856704258, 4.561345210198242, 488.3107887496956},
      {0.9, 8.936278251805668, 37.25284272025679, 206.3274836376576}}},
    {"fine-wire",
     8,
     40,
     0.2,
     0.1,
     2.206917874034898,
     1.67,
     0.2486178378893884,
     108.6949070189702,
     {{0.01, 8.661797368099628, 2.293589973713247, 25.79177918880808},
      {0.03, 8.667244343777218, 2.825922280489654, 62.83927200754314},
      {0.1, 8.736736818911465, 4.901738184500514, 121.727360921846},
      {0.3, 9.488822846453862, 9.880653703642376, 196.7600746085825},
      {0.5, 11.50723066272954, 18.65369386056589, 210.6517356079484},
      {0.7, 16.91800614924584, 47.57483384781104, 170.0039460015091},
      {0.9, 45.39775706020038, 387.8187315823341, 71.95105860444879}}},
    {"thick-close",
     25,
     10,
     2.2,
     2.2,
     0.003563587311442768,
     5.693617021276596,
     0.7650915459020444,
     140.2857485205115,
     {{0.01, 1.686034931701661, 0.196745601302112, 75.53616970871556},
      {0.03, 1.685702664879844, 0.3437441524865081, 129.6762166112192},
      {0.1, 1.700153887803499, 0.6419634838066306, 233.4378796494865},
      {0.3, 1.849057942627974, 1.318958161455488, 370.7098945301454},
      {0.5, 2.243331920713565, 2.508544724426401, 394.1260257811727},
      {0.7, 3.298870612825475, 6.421452852796257, 316.9738581285997},
      {0.9, 8.85424745226103, 52.47211489681113, 133.8625265967812}}},
};

TEST_F(Frequency, LumpedModelUpToNineTenthsOfSelfResonance) {
    for (const SweepCoil& s : kSweep) {
        SCOPED_TRACE(s.name);
        FrequencyCoil c;
        SetFrequencyCoil(s.D, s.N, s.p, s.d, s.N * sqrt(kPi * s.D * kPi * s.D + s.p * s.p), &c);
        ASSERT_EQ(c.status, kFreqOk);
        EXPECT_REL(c.Rdc, s.Rdc, 1e-13);
        EXPECT_REL(c.Phi, s.Phi, 1e-13);
        EXPECT_REL(c.C, s.C, 1e-12);
        EXPECT_REL(c.fsr, s.fsr, 1e-9);
        for (const auto& row : s.rows) {
            FrequencyPoint p;
            ASSERT_EQ(FrequencyAt(&c, row[0] * s.fsr, &p), kFreqOk) << row[0];
            EXPECT_REL(p.L, row[1], 1e-8) << row[0];
            EXPECT_REL(p.R, row[2], 1e-8) << row[0];
            EXPECT_REL(p.Q, row[3], 1e-8) << row[0];
        }
        // At f_sr and above: no inductor, whatever the margin's rounding.
        FrequencyPoint at;
        EXPECT_EQ(FrequencyAt(&c, c.fsr, &at), kFreqNotInductor);
        EXPECT_EQ(at.Q, 0);
        EXPECT_EQ(FrequencyAt(&c, 1.5 * c.fsr, &at), kFreqNotInductor);
        EXPECT_LT(at.L, 0); // a capacitance
        EXPECT_EQ(FrequencyAt(&c, c.fsr * (1 - 1e-9), &at), kFreqOk);
        EXPECT_GT(at.Q, 0);
    }
}

// Mode 0: the frequency figures of the winding the precise block found, and
// the same winding typed into mode 1 gives the same figures. 113, former
// 9.5, wire 0.5, pitch 1, wanted 2 uH, 20 MHz.
TEST_F(Frequency, ModeZeroWindingRoundTrip) {
    const Blocks zero =
        RunBlocks(0, 113, 0, {{kVarInduct, 2}, {kVarD, 9.5}, {kVarDw, 0.5}, {kVarH, 1}}, 20);
    ASSERT_EQ(zero.haveCoil, 1);
    EXPECT_REL(zero.precise.w, 24.25995227456026, 1e-12);
    EXPECT_REL(zero.coil.fsr, 173.7654918041539, 1e-9);
    FrequencyPoint p0;
    ASSERT_EQ(FrequencyAt(&zero.coil, 20, &p0), kFreqOk);
    EXPECT_REL(p0.skin, 14.77700294028506, 1e-13);
    EXPECT_REL(p0.Rac, 0.9969833738249058, 1e-9);
    EXPECT_REL(p0.L, 1.992833836172349, 1e-9);
    EXPECT_REL(p0.R, 1.023974297513182, 1e-9);
    EXPECT_REL(p0.X, 250.4268855817686, 1e-9);
    EXPECT_REL(p0.Q, 244.5636440191458, 1e-9);
    const Blocks one = RunBlocks(
        1, 113, 0, {{kVarD, 9.5}, {kVarDw, 0.5}, {kVarH, 1}, {kVarW, zero.precise.w}}, 20);
    FrequencyPoint p1;
    ASSERT_EQ(FrequencyAt(&one.coil, 20, &p1), kFreqOk);
    EXPECT_REL(one.precise.Induct, 2, 1e-12);
    EXPECT_REL(p1.L, p0.L, 1e-12);
    EXPECT_REL(p1.Q, p0.Q, 1e-12);
    EXPECT_REL(one.coil.fsr, zero.coil.fsr, 1e-12);
    // The lines below the precise block's own are the same in both modes.
    EXPECT_EQ(zero.text.substr(zero.text.find("Катушка на частоте")),
              one.text.substr(one.text.find("Катушка на частоте")));
}

// The whole blocks, byte for byte, one calculation of each form.
TEST_F(Frequency, BlocksOfTheThreeForms) {
    // 112, the worked example.
    EXPECT_EQ(RunBlocks(1, 112, 0, kExample, 10).text,
              "Уточнённый расчёт (Нагаока, Роза):\n"
              "  Индуктивность: 3.525 мкГн\n"
              "  Собственная ёмкость: 0.39 пФ\n"
              "  Частота собственного резонанса: 137.2 МГц\n"
              "  Длина провода: 942.69 мм\n"
              "  Сопротивление провода: 0.083 Ом\n"
              "Катушка на частоте 10 МГц (скин-эффект и эффект близости):\n"
              "  Глубина скин-слоя: 20.9 мкм\n"
              "  Коэффициент близости (Медхерст): 2.522\n"
              "  Сопротивление провода на частоте: 1.238 Ом\n"
              "  Индуктивность на частоте: 3.504 мкГн\n"
              "  Последовательное сопротивление потерь: 1.252 Ом\n"
              "  Реактивное сопротивление: 220.18 Ом\n"
              "  Добротность Q: 175.9");
    // 113 with a copper diameter of 0.7 in 0.8 mm wire: the copper goes into
    // the resistance and Rosa's ks of the precise block too (L 1.754 uH).
    EXPECT_EQ(RunBlocks(1, 113, 0,
                        {{kVarD, 19.2}, {kVarDw, 0.8}, {kVarH, 2}, {kVarL, 24}, {kVarW, 12}}, 14,
                        0.7)
                  .text,
              "Уточнённый расчёт (Нагаока, Роза):\n"
              "  Индуктивность: 1.754 мкГн\n"
              "  Собственная ёмкость: 0.64 пФ\n"
              "  Частота собственного резонанса: 151.2 МГц\n"
              "  Длина провода: 754.36 мм\n"
              "  Сопротивление провода: 0.034 Ом\n"
              "Катушка на частоте 14 МГц (скин-эффект и эффект близости):\n"
              "  Глубина скин-слоя: 17.66 мкм\n"
              "  Коэффициент близости (Медхерст): 1.348\n"
              "  Сопротивление провода на частоте: 0.457 Ом\n"
              "  Индуктивность на частоте: 1.735 мкГн\n"
              "  Последовательное сопротивление потерь: 0.465 Ом\n"
              "  Реактивное сопротивление: 152.66 Ом\n"
              "  Добротность Q: 328.3");
    // 114, a hexagon inscribed in 20 mm (former 19.5, wire 0.5), pitch 1.5,
    // 20 turns, 7 MHz: the equal-area circle 18.1878 mm, the wire along the
    // real perimeter.
    EXPECT_EQ(
        RunBlocks(
            1, 114, 0,
            {{kVarD, 19.5}, {kVarDw, 0.5}, {kVarH, 1.5}, {kVarL, 30}, {kVarW, 20}, {kVarN, 6}}, 7)
            .text,
        "Уточнённый расчёт (Нагаока, Роза):\n"
        "  Индуктивность: 3.481 мкГн\n"
        "  Собственная ёмкость: 0.65 пФ\n"
        "  Частота собственного резонанса: 106.8 МГц\n"
        "  Длина провода: 1200.37 мм\n"
        "  Сопротивление провода: 0.105 Ом\n"
        "Катушка на частоте 7 МГц (скин-эффект и эффект близости):\n"
        "  Глубина скин-слоя: 24.98 мкм\n"
        "  Коэффициент близости (Медхерст): 1.334\n"
        "  Сопротивление провода на частоте: 0.722 Ом\n"
        "  Индуктивность на частоте: 3.45 мкГн\n"
        "  Последовательное сопротивление потерь: 0.729 Ом\n"
        "  Реактивное сопротивление: 151.74 Ом\n"
        "  Добротность Q: 208.3");
}

// The figures behind the 113 and 114 blocks, to more places.
TEST_F(Frequency, FiguresBehindTheBlocks) {
    Blocks b = RunBlocks(
        1, 113, 0, {{kVarD, 19.2}, {kVarDw, 0.8}, {kVarH, 2}, {kVarL, 24}, {kVarW, 12}}, 14, 0.7);
    EXPECT_REL(b.precise.Induct, 1.754468313289412, 1e-9);
    EXPECT_REL(b.precise.R, 0.03379539366133913, 1e-13);
    EXPECT_EQ(b.precise.conductor, 0.7);
    FrequencyPoint p;
    ASSERT_EQ(FrequencyAt(&b.coil, 14, &p), kFreqOk);
    EXPECT_REL(b.coil.fsr, 151.2022609112324, 1e-9);
    EXPECT_REL(p.Q, 328.2539767283139, 1e-9);
    b = RunBlocks(
        1, 114, 0,
        {{kVarD, 19.5}, {kVarDw, 0.5}, {kVarH, 1.5}, {kVarL, 30}, {kVarW, 20}, {kVarN, 6}}, 7);
    EXPECT_REL(b.coil.D, 18.187834869853949, 1e-14);
    EXPECT_REL(b.coil.wire, 1200.374941424553, 1e-13);
    EXPECT_REL(b.precise.Induct, 3.480847345454938, 1e-9);
    EXPECT_REL(b.coil.C, 0.6478934279526164, 1e-12);
    EXPECT_REL(b.coil.fsr, 106.81551949814, 1e-9);
    ASSERT_EQ(FrequencyAt(&b.coil, 7, &p), kFreqOk);
    EXPECT_REL(p.L, 3.449955095777237, 1e-9);
    EXPECT_REL(p.R, 0.7285499130377707, 1e-9);
    EXPECT_REL(p.Q, 208.272552727148, 1e-9);
}

// Without a copper diameter the precise block is the bare wire's; with one
// that does not fit the wire, the block keeps the bare wire and the
// frequency block says why it has no figures.
TEST_F(Frequency, CopperDiameterAndTheOneLineReasons) {
    const std::string bare = RunBlocks(1, 112, 0, kExample, 0).text;
    const Blocks none = RunBlocks(1, 112, 0, kExample, 0);
    EXPECT_EQ(none.haveCoil, 0);
    EXPECT_EQ(RunBlocks(1, 112, 0, kExample, 0, 0.5).text, bare); // copper = wire: the bare wire
    const std::string precise = bare + "\n";
    const struct {
        double f, copper;
        const char* line;
    } cases[] = {
        {-1, 0, "Катушка на частоте: нет решения: частота должна быть больше нуля"},
        {10, 0.6,
         "Катушка на частоте: нет решения: диаметр провода по меди больше диаметра провода"},
        {10, -0.1, "Катушка на частоте: нет решения: диаметр провода по меди меньше нуля"},
        {200, 0,
         "Катушка на частоте 200 МГц (скин-эффект и эффект близости):\n"
         "  Частота не ниже собственного резонанса: катушка здесь не индуктивность (выше "
         "резонанса это ёмкость)"},
    };
    for (const auto& c : cases) {
        const Blocks b = RunBlocks(1, 112, 0, kExample, c.f, c.copper);
        EXPECT_EQ(b.haveCoil, 1) << c.f << " " << c.copper;
        EXPECT_EQ(b.text, precise + c.line) << c.f << " " << c.copper;
    }
    // A pitch below the conductor (only reachable from outside the dialog).
    FrequencyCoil c;
    SetFrequencyCoil(10, 30, 0.5, 0.6, 950, &c);
    EXPECT_EQ(c.status, kFreqPitchBelowCopper);
    FrequencyPoint p;
    EXPECT_EQ(FrequencyAt(&c, 10, &p), kFreqPitchBelowCopper);
    EXPECT_EQ(p.L, 0);
    NativeIoReset();
    c.f = 10;
    AppendFrequencyBlock(&c);
    ASSERT_EQ(NativeIo.logCount, 1);
    EXPECT_STREQ(NativeIo.log[0],
                 "Катушка на частоте: нет решения: шаг намотки меньше диаметра провода по меди");
}

// A coil outside Knight's fit (the single 100 mm loop: one turn, s/D =
// 0.001): the precise block shows no capacitance or self-resonance there,
// and the frequency block, whose every figure rests on them, gives its
// reason line instead of figures and offers no self-resonance to draw up to.
TEST_F(Frequency, OutsideKnightsFitTheBlockGivesItsReason) {
    const Blocks b =
        RunBlocks(1, 113, 0, {{kVarD, 100}, {kVarDw, 0.1}, {kVarH, 0.1}, {kVarW, 1}}, 10);
    ASSERT_EQ(b.haveCoil, 1);
    EXPECT_EQ(b.coil.status, kFreqKnightOutside);
    EXPECT_EQ(b.coil.fsr, 0);
    EXPECT_NE(b.text.find("  Собственная ёмкость: формула Найта не охватывает эту катушку\n"),
              std::string::npos)
        << b.text;
    const std::string last = b.text.substr(b.text.rfind('\n') + 1);
    EXPECT_EQ(last, "Катушка на частоте: нет решения: формула Найта для собственной ёмкости не "
                    "охватывает эту катушку");
    FrequencyPoint p;
    EXPECT_EQ(FrequencyAt(&b.coil, 10, &p), kFreqKnightOutside);
    EXPECT_EQ(p.Q, 0);
}

// No frequency block: other models, a precise block without figures, no
// frequency given.
TEST_F(Frequency, WhichCalculationsHaveTheBlock) {
    WorkFrequency = 10;
    PreciseRecord r;
    RunCalc(1, 115, 0, {{kVarD, 20}, {kVarDk, 10}, {kVarH, 5}, {kVarW, 100}});
    ComputePrecise(1, 115, 0, &r);
    FrequencyCoil c;
    EXPECT_EQ(MakeFrequencyCoil(&r, &c), 0);
    RunCalc(1, 113, 0, {{kVarD, 9.5}, {kVarDw, 0.5}, {kVarH, 0.4}, {kVarW, 10}});
    ComputePrecise(1, 113, 0, &r);
    ASSERT_EQ(r.reason, kPrecisePitchBelowWire);
    EXPECT_EQ(MakeFrequencyCoil(&r, &c), 0);
    for (int form : {112, 113, 114}) {
        RunCalc(0, form, 0, {{kVarInduct, 5}, {kVarD, 10}, {kVarDw, 0.5}, {kVarH, 1}, {kVarL, 20}},
                0, "6");
        ComputePrecise(0, form, 0, &r);
        ASSERT_EQ(r.reason, kPreciseOk) << form;
        EXPECT_EQ(MakeFrequencyCoil(&r, &c), 1) << form;
        WorkFrequency = 0;
        EXPECT_EQ(MakeFrequencyCoil(&r, &c), 0) << form;
        WorkFrequency = 10;
    }
    // 112 with the wire found (option 1): the block of the wire the search found.
    RunCalc(0, 112, 1, {{kVarInduct, 5}, {kVarD, 10}, {kVarL, 20}});
    ComputePrecise(0, 112, 1, &r);
    ASSERT_EQ(r.reason, kPreciseOk);
    ASSERT_EQ(MakeFrequencyCoil(&r, &c), 1);
    EXPECT_EQ(c.d, r.dw);
    EXPECT_EQ(c.p, r.dw);
    EXPECT_REL(c.N, 20 / r.dw, 1e-15);
}

// Towards DC the frequency figures become the precise block's: the
// inductance the mode-0 search was after, the DC resistance. With a copper
// diameter too (the search takes it into Rosa's ks; 112 option 1 finds the
// wire around the given copper).
TEST_F(Frequency, LowFrequencyLimitIsThePreciseBlock) {
    const struct {
        int form, option;
        double copper;
    } cases[] = {{112, 0, 0}, {112, 0, 0.4},  {112, 1, 0}, {112, 1, 0.2},
                 {113, 0, 0}, {113, 0, 0.45}, {114, 0, 0}, {114, 0, 0.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.form << " option " << c.option << " copper " << c.copper);
        const Blocks b =
            RunBlocks(0, c.form, c.option,
                      {{kVarInduct, 5}, {kVarD, 10}, {kVarDw, 0.5}, {kVarH, 1}, {kVarL, 20}}, 1,
                      c.copper, "6");
        ASSERT_EQ(b.haveCoil, 1);
        ASSERT_EQ(b.coil.status, kFreqOk);
        EXPECT_EQ(b.coil.d, c.copper > 0 ? c.copper : b.precise.wireD);
        EXPECT_EQ(b.precise.conductor, b.coil.d);
        FrequencyPoint p;
        ASSERT_EQ(FrequencyAt(&b.coil, 1e-9, &p), kFreqOk);
        EXPECT_REL(p.Lw, 5, 1e-11);
        // The lumped model at DC: L - R^2 C.
        EXPECT_REL(p.L, 5 - p.Rac * p.Rac * b.coil.C * 1e-6, 1e-11);
        EXPECT_REL(p.Rac, b.precise.R, 1e-12);
        EXPECT_REL(p.R, b.precise.R, 1e-12);
        EXPECT_REL(b.precise.R, 0.017241 * b.precise.wire / 1000 / (kPi * b.coil.d * b.coil.d / 4),
                   1e-13);
    }
}

// Never NaN, infinity or a hang, from the lowest to the highest frequency
// the fields take, and for coils at the edges of the range of a double.
TEST_F(Frequency, EveryFigureFiniteOrAReason) {
    FrequencyCoil c;
    SetFrequencyCoil(10, 30, 20.0 / 30, 0.5, 942.69, &c);
    for (double f : {1e-300, 1e-30, 1e-6, 1.0, 1e6, 7.2e16, 1e300}) {
        FrequencyPoint p;
        const int status = FrequencyAt(&c, f, &p);
        const double all[] = {p.skin, p.Phi, p.Rac, p.L, p.R, p.X, p.Q, p.Lw};
        for (double v : all)
            EXPECT_TRUE(isfinite(v)) << f;
        EXPECT_TRUE(status == kFreqOk || status == kFreqNotInductor || status == kFreqOutOfRange)
            << f;
    }
    FrequencyPoint p;
    EXPECT_EQ(FrequencyAt(&c, 1e300, &p), kFreqOutOfRange);
    EXPECT_EQ(FrequencyAt(&c, 0, &p), kFreqNotAbove);
    // A coil that is no inductor at any frequency: R_dc above sqrt(L/C).
    SetFrequencyCoil(10, 30, 20.0 / 30, 1e-7, 942.69, &c);
    EXPECT_EQ(c.status, kFreqOk);
    EXPECT_EQ(c.fsr, 0);
    EXPECT_EQ(FrequencyAt(&c, 1, &p), kFreqNotInductor);
    // Huge and tiny windings.
    const double sizes[][4] = {{1e15, 1e15, 1, 0.5}, {1e-9, 1, 1e-9, 1e-9}, {10, 1e16, 1, 1}};
    for (const auto& s : sizes) {
        SetFrequencyCoil(s[0], s[1], s[2], s[3], s[1] * kPi * s[0], &c);
        EXPECT_TRUE(isfinite(c.fsr)) << s[0];
        for (double f : {1e-3, 1.0, 1e3}) {
            FrequencyAt(&c, f, &p);
            EXPECT_TRUE(isfinite(p.L) && isfinite(p.R) && isfinite(p.Q)) << s[0] << " " << f;
        }
    }
}

// The figures do not depend on the caller's rounding mode, and the caller's
// floating-point state is back after every call.
TEST_F(Frequency, LeavesTheCallersFloatingPointState) {
    FrequencyCoil c;
    SetFrequencyCoil(10, 30, 20.0 / 30, 0.5, 942.69, &c);
    FrequencyPoint a, b;
    FrequencyAt(&c, 10, &a);
    unsigned int mxcsr = 0x7F80, after = 0; // toward zero
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr));
    SetFpuControl(0x0C7F);
    FrequencyCoil c2;
    SetFrequencyCoil(10, 30, 20.0 / 30, 0.5, 942.69, &c2);
    FrequencyAt(&c2, 10, &b);
    __asm__ __volatile__("stmxcsr %0" : "=m"(after));
    const unsigned int control = GetFpuControl();
    ResetFloatState();
    EXPECT_EQ(after & 0xFFC0u, 0x7F80u);
    EXPECT_EQ(control & 0x0F3Fu, 0x0C3Fu);
    EXPECT_EQ(a.L, b.L);
    EXPECT_EQ(a.Q, b.Q);
    EXPECT_EQ(c.fsr, c2.fsr);
}

// A figure that its places would show as 0 gets the places that show it with
// places + 1 significant digits (worked by hand: 0.0034595 to two
// significant digits is 0.0035, 0.00999 is 0.010 and so 0.01, 1.2346e-10 to
// four is 0.0000000001235); from 31 places on it reads as below the least
// figure of 30 places. Figures that show digits keep their text.
TEST(FrequencyFigures, ATooSmallFigureGetsItsDigitsNeverZero) {
    NativeIoReset(); // the engine's strings
    const std::string below =
        std::string(BuiltinString(kStrBelowLeastFigure)) + "0." + std::string(29, '0') + "1";
    const struct {
        double value;
        int places;
        std::string text;
    } cases[] = {
        {0.003459446062, 1, "0.0035"},
        {0.0006169897954, 1, "0.00062"},
        {0.0002214709099, 2, "0.000221"},
        {0.0003961175238, 3, "0.0003961"},
        {0.00999, 1, "0.01"},
        {0.0499, 1, "0.05"},
        {0.00000000012346, 3, "0.0000000001235"},
        {-0.0004, 3, "-0.0004"},
        {1.5e-29, 1, "0." + std::string(28, '0') + "15"},
        {1.5e-30, 1, below},
        {5e-324, 3, below},
        {0, 1, "0"},
        {175.9101072, 1, "175.9"},
        {0.003, 3, "0.003"},
        {0.06, 1, "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        char text[kLineSize];
        FigureText(c.value, c.places, text);
        EXPECT_EQ(text, c.text);
    }
}

// The working frequencies taken: from the least the row shows (its text
// names it) below the number text's limit 2^56.
TEST(FrequencyFigures, WorkFrequencyRange) {
    double least;
    ParseReal(KAVREL_MIN_WORK_FREQUENCY_TEXT, &least);
    EXPECT_EQ(least, kMinWorkFrequency);
    EXPECT_NE(strstr(BuiltinString(kStrFrequencyTooLow), KAVREL_MIN_WORK_FREQUENCY_TEXT), nullptr);
    EXPECT_EQ(WorkFrequencyRefusal(least), 0);
    EXPECT_EQ(WorkFrequencyRefusal(0.0000099), kStrFrequencyTooLow);
    EXPECT_EQ(WorkFrequencyRefusal(4.9e-9), kStrFrequencyTooLow);
    EXPECT_EQ(WorkFrequencyRefusal(10), 0);
    EXPECT_EQ(WorkFrequencyRefusal(72057594037927928.0), 0); // 2^56 - 8, the last below
    EXPECT_EQ(WorkFrequencyRefusal(72057594037927936.0), kStrNumberRange);
    EXPECT_EQ(WorkFrequencyRefusal(1e20), kStrNumberRange);
}

} // namespace
