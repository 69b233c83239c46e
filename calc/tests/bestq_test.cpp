// The highest-Q search: against an exhaustive fine grid of pitches over the
// same wires (each wire's Q within 0.1 % of the grid's best, the limits kept
// by every listed design, L_eff the wanted value within 1e-6), against the
// independent figures of calc/tests/bestq_reference.py (mpmath: the model
// recomputed, the turns and the best pitch found by its own root finder and
// search), and the one line of each reason a search has no answer. The
// wires are a fixture typed from the published IEC 60317 table (grade 2
// overall diameter: the greatest for sizes to 0.5 mm, else the nominal; the
// resistance of 1/58 ohm mm^2/m).
#include <gtest/gtest.h>

#include <math.h>

#include <string>
#include <vector>

#include "calc/bestq.h"
#include "calc/frequency.h"
#include "calc/native_io/native_io.h"
#include "calc/precise.h"
#include "calc_util.h"

namespace {

const WireEntry kWires[] = {
    {"0.3/2", kWireMetric2, 0.300, 0.352, 0.24392, "fixture"},
    {"0.5/2", kWireMetric2, 0.500, 0.566, 0.08781, "fixture"},
    {"0.8/2", kWireMetric2, 0.800, 0.884, 0.034301, "fixture"},
    {"1/2", kWireMetric2, 1.000, 1.094, 0.021952, "fixture"},
    {"1.25/2", kWireMetric2, 1.250, 1.349, 0.01405, "fixture"},
};
const int kWireCount = sizeof kWires / sizeof kWires[0];

struct SearchCase {
    const char* name;
    BestQRequest rq;
};

// From an HF tank on a 20 mm former to a VHF coil with the length and the
// self-resonance limits binding, close-wound and pitched.
const SearchCase kCases[] = {
    {"2uH 14MHz", {113, 2, 14, 20, 0, 3}},
    {"10uH 3.5MHz 40mm", {113, 10, 3.5, 30, 40, 3}},
    {"0.5uH 50MHz", {113, 0.5, 50, 12, 0, 2}},
    {"1uH 28MHz 15mm K5", {113, 1, 28, 10, 15, 5}},
    {"20uH 7MHz K6", {113, 20, 7, 20, 0, 6}},
    {"5uH 7MHz close", {112, 5, 7, 25, 0, 3}},
    {"0.3uH 100MHz close", {112, 0.3, 100, 8, 0, 1.5}},
};

// Every design's L_eff, and the limits of the listed ones.
void CheckDesign(const BestQRequest& rq, const BestQDesign& d, bool listed) {
    if (d.figures) {
        EXPECT_NEAR(d.Leff, rq.wanted, 1e-6 * rq.wanted) << d.wire->name;
    }
    if (!listed)
        return;
    EXPECT_EQ(d.limits, 0) << d.wire->name;
    EXPECT_GE(d.fsr, rq.srfRatio * rq.f) << d.wire->name;
    if (rq.maxLength > 0) {
        EXPECT_LE(d.l, rq.maxLength) << d.wire->name;
    }
    EXPECT_TRUE(KnightCovers(d.D, d.l, d.w)) << d.wire->name;
    EXPECT_GE(d.p, d.dw) << d.wire->name;
    EXPECT_LE(d.p, 4 * d.dw * (1 + 1e-12)) << d.wire->name;
}

TEST(BestQ, EachWireWithinATenthOfAPercentOfAFineGrid) {
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        static BestQResult r;
        ASSERT_EQ(SearchBestQ(&c.rq, kWires, kWireCount, &r), kBestQFound);
        ASSERT_EQ(r.count, kWireCount);
        for (int i = 0; i < kWireCount; ++i) {
            const WireEntry* wire = &kWires[i];
            const BestQDesign& found = r.wires[i];
            EXPECT_EQ(found.wire, wire);
            // The grid: 3001 pitches from the overall diameter to four times
            // it (one for the close-wound coil).
            const int n = c.rq.form == 113 ? 3001 : 1;
            double gridQ = -1, gridP = 0;
            for (int k = 0; k < n; ++k) {
                BestQDesign d;
                const double p = wire->overall * (1 + 3.0 * k / (n > 1 ? n - 1 : 1));
                BestQDesignAt(&c.rq, wire, p, &d);
                CheckDesign(c.rq, d, false);
                if (d.limits == 0 && d.Q > gridQ) {
                    gridQ = d.Q;
                    gridP = d.p;
                }
            }
            CheckDesign(c.rq, found, found.limits == 0);
            if (gridQ > 0) {
                ASSERT_EQ(found.limits, 0) << wire->name << " grid pitch " << gridP;
                EXPECT_GE(found.Q, gridQ * (1 - 1e-3))
                    << wire->name << " grid pitch " << gridP << " found " << found.p;
            }
        }
        // The listed designs: those that keep the limits, by falling Q,
        // the first the best of all.
        int keep = 0;
        for (int i = 0; i < kWireCount; ++i)
            keep += r.wires[i].limits == 0;
        EXPECT_EQ(r.listed, keep < kBestQListed ? keep : kBestQListed);
        for (int k = 0; k < r.listed; ++k) {
            CheckDesign(c.rq, r.wires[r.order[k]], true);
            if (k > 0) {
                EXPECT_GE(r.wires[r.order[k - 1]].Q, r.wires[r.order[k]].Q);
            }
        }
        for (int i = 0; i < kWireCount; ++i) {
            if (r.wires[i].limits == 0) {
                EXPECT_LE(r.wires[i].Q, r.wires[r.order[0]].Q);
            }
        }
    }
}

// Every wire of every family (the wire table), on a grid of 401 pitches a
// wire: the tank of the pitch example and a VHF coil with a length limit.
TEST(BestQ, WholeFamiliesAgainstAGrid) {
    const BestQRequest requests[] = {{113, 2, 14, 20, 0, 3}, {113, 0.5, 50, 12, 20, 4}};
    for (const BestQRequest& rq : requests) {
        for (int family = 0; family < kWireFamilyCount; ++family) {
            SCOPED_TRACE(family);
            static BestQResult r;
            ASSERT_EQ(SearchBestQFamily(&rq, family, &r), kBestQFound);
            ASSERT_EQ(r.count, WireCount(family));
            ASSERT_EQ(r.listed, kBestQListed);
            for (int k = 0; k < r.listed; ++k)
                CheckDesign(rq, r.wires[r.order[k]], true);
            for (int i = 0; i < r.count; ++i) {
                const WireEntry* wire = WireAt(family, i);
                double gridQ = -1;
                for (int k = 0; k < 401; ++k) {
                    BestQDesign d;
                    BestQDesignAt(&rq, wire, wire->overall * (1 + 3.0 * k / 400), &d);
                    if (d.limits == 0 && d.Q > gridQ)
                        gridQ = d.Q;
                }
                const BestQDesign& found = r.wires[i];
                CheckDesign(rq, found, found.limits == 0);
                if (gridQ > 0) {
                    ASSERT_EQ(found.limits, 0) << wire->name;
                    EXPECT_GE(found.Q, gridQ * (1 - 1e-3)) << wire->name;
                }
            }
        }
    }
}

// bestq_reference.py's figures (mpmath at 30 digits): each wire's best pitch
// for 2 uH at 14 MHz on a 20 mm former, one wire at a fixed pitch, and a
// close-wound coil.
struct ReferenceDesign {
    const char* name;
    BestQRequest rq;
    int wire; // index into kWires
    int best; // 1: p is the wire's best pitch, the search must find its Q
    double p, N, l, wireLength, L, R, Q, fsr;
};
const ReferenceDesign kReference[] = {
    {"0.3/2 best",
     {113, 2, 14, 20, 0, 3},
     0,
     1,
     0.75808457463871541,
     8.712722916226785,
     6.6049808458927704,
     557.11056396667516,
     2.0001866786986809,
     0.79825798887998764,
     220.39139106878154,
     136.36687083980149},
    {"0.5/2 best",
     {113, 2, 14, 20, 0, 3},
     1,
     1,
     1.3429794380494491,
     10.592432891818248,
     14.225419572630572,
     684.52485941702952,
     2.0103021999733142,
     0.59411967332546214,
     296.11742633651758,
     143.43027030854876},
    {"0.8/2 best",
     {113, 2, 14, 20, 0, 3},
     2,
     1,
     2.1138902330469725,
     13.115564835201443,
     27.724864406026656,
     860.94589326648541,
     2.0180468254085005,
     0.48918610982910223,
     359.63651679008119,
     136.13213233008988},
    {"1/2 best",
     {113, 2, 14, 20, 0, 3},
     3,
     1,
     2.2320238764953569,
     13.52736238097232,
     30.193395820335298,
     896.94980296395153,
     2.0197724237258747,
     0.45329267497025118,
     388.11390149327772,
     133.91058145471029},
    {"1.25/2 best",
     {113, 2, 14, 20, 0, 3},
     4,
     1,
     2.5958072865635686,
     14.735142472940179,
     38.249590199810438,
     989.02387640887634,
     2.0225545812977558,
     0.42520067039776648,
     413.75567079057116,
     127.68319182738656},
    {"0.5/2 pitch 2dw",
     {113, 2, 14, 20, 0, 3},
     1,
     0,
     1.132,
     9.9492457094981129,
     11.262546143151864,
     642.91936590735089,
     2.0082721277972712,
     0.59985646320334234,
     293.28547643136933,
     142.5090385163295},
    {"1/2 close-wound",
     {112, 5, 7, 25, 0, 3},
     3,
     0,
     1.094,
     14.689138034769685,
     16.069917010038035,
     1204.2745604377679,
     5.016150599776725,
     1.1465710129854174,
     191.79927214336655,
     80.280828306232912},
};

#define EXPECT_REL(value, expected, rel) EXPECT_NEAR(value, expected, fabs(expected) * (rel))

TEST(BestQ, DesignsAndBestPitchesAgreeWithTheReference) {
    for (const ReferenceDesign& c : kReference) {
        SCOPED_TRACE(c.name);
        BestQDesign d;
        EXPECT_EQ(BestQDesignAt(&c.rq, &kWires[c.wire], c.p, &d), 0);
        EXPECT_REL(d.p, c.p, 1e-15);
        EXPECT_REL(d.w, c.N, 1e-9);
        EXPECT_REL(d.l, c.l, 1e-9);
        EXPECT_REL(d.wireLength, c.wireLength, 1e-9);
        EXPECT_REL(d.L, c.L, 1e-9);
        EXPECT_REL(d.Leff, c.rq.wanted, 1e-9);
        EXPECT_REL(d.R, c.R, 1e-8);
        EXPECT_REL(d.Q, c.Q, 1e-8);
        EXPECT_REL(d.fsr, c.fsr, 1e-8);
        if (!c.best)
            continue;
        static BestQResult r;
        ASSERT_EQ(SearchBestQ(&c.rq, kWires, kWireCount, &r), kBestQFound);
        const BestQDesign& found = r.wires[c.wire];
        EXPECT_GE(found.Q, c.Q * (1 - 1e-3));
        EXPECT_LE(found.Q, c.Q * (1 + 1e-8)); // no Q above the model's best
    }
}

// The limit's edge: 20 uH at 7 MHz on 20 mm with f_sr at least 6 f. The
// reference's best pitch of 0.5/2 has its self-resonance at 42 MHz exactly
// (294.80063569546307 at p 0.76063180046164356); none of 41 pitches of
// 0.8/2 resonates above 39.73 MHz.
TEST(BestQ, TheBestAtTheSelfResonanceLimitAgreesWithTheReference) {
    const BestQRequest rq = {113, 20, 7, 20, 0, 6};
    static BestQResult r;
    ASSERT_EQ(SearchBestQ(&rq, kWires, kWireCount, &r), kBestQFound);
    const BestQDesign& edge = r.wires[1];
    EXPECT_EQ(edge.limits, 0);
    EXPECT_GE(edge.Q, 294.80063569546307 * (1 - 1e-3));
    EXPECT_LE(edge.Q, 294.80063569546307 * (1 + 1e-6));
    EXPECT_GE(edge.fsr, 42);
    EXPECT_NEAR(edge.p, 0.76063180046164356, 1e-3);
    EXPECT_EQ(r.wires[2].limits, kBestQLowResonance);
    EXPECT_LT(r.wires[2].fsr, 42);
}

std::string BlockOf(const BestQRequest& rq, const WireEntry* wires, int count) {
    static BestQResult r;
    SearchBestQ(&rq, wires, count, &r);
    NativeIoReset();
    AppendBestQBlock(&rq, &r);
    return LogText();
}

// The figures of the reference rounded as the block shows them.
TEST(BestQ, BlockShowsTheBestDesignAndTheNextBest) {
    const BestQRequest rq = {113, 2, 14, 20, 0, 3};
    EXPECT_EQ(BlockOf(rq, kWires, kWireCount),
              "Наибольшая добротность на частоте 14 МГц:\n"
              "  Провод: 1.25/2 (по лаку 1.349 мм, по меди 1.25 мм)\n"
              "  Шаг намотки: 2.596 мм\n"
              "  Число витков: 14.74\n"
              "  Длина намотки: 38.25 мм\n"
              "  Длина провода: 989 мм\n"
              "  Индуктивность на низкой частоте: 2.0226 мкГн\n"
              "  Индуктивность на частоте: 2 мкГн\n"
              "  Последовательное сопротивление потерь: 0.4252 Ом\n"
              "  Добротность Q: 413.8\n"
              "  Частота собственного резонанса: 127.68 МГц\n"
              "  Следующие по добротности (другие провода):\n"
              "    1/2: шаг 2.232 мм, витков 13.53, длина 30.19 мм, Q 388.1\n"
              "    0.8/2: шаг 2.114 мм, витков 13.12, длина 27.72 мм, Q 359.6\n"
              "    0.5/2: шаг 1.343 мм, витков 10.59, длина 14.23 мм, Q 296.1\n"
              "    0.3/2: шаг 0.758 мм, витков 8.71, длина 6.6 мм, Q 220.4");
}

// Each way to have no answer gives one line with its reason and no figure.
TEST(BestQ, NoAnswerGivesOneLineWithItsReason) {
    const std::string head = "Наибольшая добротность: нет решения: ";
    struct Case {
        BestQRequest rq;
        int count;
        int status, limits;
        const char* reason;
    } cases[] = {
        {{113, 0, 14, 20, 0, 3},
         kWireCount,
         kBestQBadWanted,
         0,
         "заданная индуктивность не больше нуля"},
        {{113, 2, 0, 20, 0, 3},
         kWireCount,
         kBestQBadFrequency,
         0,
         "частота должна быть больше нуля"},
        {{112, 2, 14, 0, 0, 3},
         kWireCount,
         kBestQBadFormer,
         0,
         "диаметр каркаса должен быть больше нуля"},
        {{113, 2, 14, 20, -1, 3},
         kWireCount,
         kBestQBadLength,
         0,
         "наибольшая длина намотки меньше нуля"},
        {{113, 2, 14, 20, 0, 0.5},
         kWireCount,
         kBestQBadRatio,
         0,
         "отношение собственного резонанса к рабочей частоте меньше 1"},
        {{114, 2, 14, 20, 0, 3},
         kWireCount,
         kBestQBadForm,
         0,
         "поиск только для однослойных катушек виток к витку и с шагом"},
        {{113, 2, 14, 20, 0, 3}, 0, kBestQNoWires, 0, "в таблице нет проводов этого ряда"},
        // 2 uH is a capacitance at 1 GHz on any of these wires.
        {{113, 2, 1000, 20, 0, 1},
         kWireCount,
         kBestQNoneMeets,
         kBestQNoWinding,
         "ни один провод не даёт этой индуктивности на частоте вдали от резонанса"},
        // 50 nH on a 100 mm former is less than two turns.
        {{112, 0.05, 1, 100, 0, 1},
         kWireCount,
         kBestQNoneMeets,
         kBestQOutsideModel,
         "все намотки вне формулы Найта (от 2 витков, длина 0.1..50 диаметров)"},
        // Within Knight's range a 20 mm former takes 2 mm of winding at least;
        // no winding of 2 uH resonates above 100 f.
        {{113, 2, 14, 20, 1.5, 3},
         kWireCount,
         kBestQNoneMeets,
         kBestQTooLong,
         "ни одна намотка не укладывается в наибольшую длину"},
        {{113, 2, 14, 20, 0, 100},
         kWireCount,
         kBestQNoneMeets,
         kBestQLowResonance,
         "ни у одной намотки собственный резонанс не выше частоты в заданное число раз"},
        {{113, 2, 14, 20, 1.5, 100},
         kWireCount,
         kBestQNoneMeets,
         kBestQTooLong | kBestQLowResonance,
         "ни одна намотка не укладывается в наибольшую длину с заданным запасом до резонанса"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        static BestQResult r;
        EXPECT_EQ(SearchBestQ(&c.rq, kWires, c.count, &r), c.status);
        EXPECT_EQ(r.limits, c.limits);
        EXPECT_EQ(r.listed, 0);
        NativeIoReset();
        AppendBestQBlock(&c.rq, &r);
        EXPECT_EQ(LogText(), head + c.reason);
    }
}

} // namespace
