// The wire, ring and material tables against their published sources: each
// case below was typed from the source's own figures (the Elektrisola
// min/max and nominal overall diameters of IEC 60317 wire, the magnet-wire
// table S1 and NEMA build diameters for AWG, the Amidon, Micrometals and
// Fair-Rite dimensions and A_L figures), not read from the program; the
// derived figures were worked out by hand (the midpoint of a published band,
// rho = 1/58 ohm mm2/m over the copper's area, the AWG relation). Also the
// look-ups by name as users type them (Latin, Cyrillic in Windows-1251 and
// UTF-8) and the names that must not be found.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>

#include "calc/windingdata.h"

namespace {

const double kPi = 3.14159265358979323846;

struct WireCase {
    const char* spec;
    int family;
    double copper, overall, ohmPerM;
};

// IEC 60317 rows: 0.050 grade 1 0.0550-0.0600; 0.100 grade 1 0.1080-0.1170
// (Elektrisola, also quoted by enameled-wires.com), grade 2 0.1180-0.1250;
// 0.500 grade 1 0.5240-0.5440, grade 2 0.5450-0.5660; nominal 1.0620 /
// 1.0940 for 1.000; 2.5780 / 2.6180 for 2.500. AWG: S1 bare 0.5105 mm and
// 0.084219 ohm/m for 24, 2.5883 and 0.0032769 for 10; MAS nominal single
// 0.5410 / heavy 0.5650 (24), 2.6340 / 2.6770 (10), 0.0570 / 0.0640 (44).
const WireCase kWires[] = {
    {"0.05", kWireMetric1, 0.050, (0.0550 + 0.0600) / 2, 0},
    {"0.1", kWireMetric1, 0.100, (0.1080 + 0.1170) / 2, 0},
    {"0.100/2", kWireMetric2, 0.100, (0.1180 + 0.1250) / 2, 0},
    {"0.5", kWireMetric1, 0.500, 0.534, 0},
    {"0,5/2", kWireMetric2, 0.500, 0.5555, 0},
    {"0.5/1", kWireMetric1, 0.500, 0.534, 0},
    {"1", kWireMetric1, 1.000, 1.0620, 0},
    {"1.0/2", kWireMetric2, 1.000, 1.0940, 0},
    {"2.5/2", kWireMetric2, 2.500, 2.6180, 0},
    {"awg24", kWireAwgSingle, 0.5105, 0.5410, 0.084219},
    {"AWG24/Heavy", kWireAwgHeavy, 0.5105, 0.5650, 0.084219},
    {"awg10", kWireAwgSingle, 2.5883, 2.6340, 0.0032769},
    {"awg10/heavy", kWireAwgHeavy, 2.5883, 2.6770, 0.0032769},
    {"awg44/heavy", kWireAwgHeavy, 0.0502, 0.0640, 8.70}, // R: S2, the handbook
};

TEST(WindingData, WiresMatchTheirSources) {
    for (const WireCase& c : kWires) {
        SCOPED_TRACE(c.spec);
        const WireEntry* wire = FindWire(c.spec);
        ASSERT_NE(wire, nullptr);
        EXPECT_EQ(wire->family, c.family);
        EXPECT_NEAR(wire->copper, c.copper, 1e-9);
        EXPECT_NEAR(wire->overall, c.overall, 1e-9);
        // Metric and AWG 37-44: annealed copper, 1/58 ohm mm2/m, to the five
        // figures the table keeps; AWG 10-36: the S1 figure.
        double ohm = c.ohmPerM ? c.ohmPerM : (1.0 / 58) / (kPi * c.copper * c.copper / 4);
        EXPECT_NEAR(wire->ohmPerM, ohm, ohm * 2e-4);
        EXPECT_TRUE(wire->source && wire->source[0]);
    }
}

TEST(WindingData, FamiliesAreWholeAndAscending) {
    // 67 IEC sizes 0.050-2.500 of which 8 have no published overall
    // diameter (0.220 0.330 0.350 0.530 0.550 0.600 0.650 0.670); AWG 10-44.
    EXPECT_EQ(WireCount(kWireMetric1), 59);
    EXPECT_EQ(WireCount(kWireMetric2), 59);
    EXPECT_EQ(WireCount(kWireAwgSingle), 35);
    EXPECT_EQ(WireCount(kWireAwgHeavy), 35);
    EXPECT_EQ(WireCount(kWireFamilyCount), 0);
    EXPECT_EQ(WireAt(kWireMetric1, 59), nullptr);
    EXPECT_EQ(WireAt(kWireMetric1, -1), nullptr);
    for (int f = 0; f < kWireFamilyCount; ++f)
        for (int i = 0; i < WireCount(f); ++i) {
            const WireEntry* w = WireAt(f, i);
            EXPECT_EQ(w->family, f);
            EXPECT_GT(w->overall, w->copper) << w->name;
            EXPECT_GT(w->ohmPerM, 0) << w->name;
            EXPECT_EQ(FindWire(w->name), w) << w->name;
            if (i > 0) {
                EXPECT_GT(w->copper, WireAt(f, i - 1)->copper) << w->name;
            }
        }
    // The AWG relation for the rows S1 lacks: 0.127 * 92^((36 - 44)/39).
    EXPECT_NEAR(FindWire("awg44")->copper, 0.127 * pow(92.0, (36.0 - 44) / 39), 5e-5);
}

TEST(WindingData, WireNamesNotInTheTable) {
    const char* kNot[] = {"0.22", "0.6", "0.5/3", "awg24/1", "awg45", "awg", "abc", "", "2.6"};
    for (const char* spec : kNot)
        EXPECT_EQ(FindWire(spec), nullptr) << spec;
    EXPECT_EQ(FindWire(nullptr), nullptr);
    // 0.22 is a gap between 0.212 and 0.224: both are offered, nearest first.
    const WireEntry* near[3] = {};
    ASSERT_EQ(NearestWireNames("0.22", near, 3), 3);
    EXPECT_STREQ(near[0]->name, "0.224");
    EXPECT_STREQ(near[1]->name, "0.212");
    EXPECT_STREQ(near[2]->name, "0.236"); // 0.016 away, 0.2 is 0.020
    ASSERT_EQ(NearestWireNames("awg47/heavy", near, 2), 2);
    EXPECT_STREQ(near[0]->name, "awg44/heavy");
    EXPECT_STREQ(near[1]->name, "awg43/heavy");
    ASSERT_EQ(NearestWireNames("0.5/7", near, 1), 1);
    EXPECT_STREQ(near[0]->name, "0.5");
    EXPECT_EQ(NearestWireNames("wire", near, 3), 0);
}

TEST(WindingData, NearestWiresByOverallDiameter) {
    // Grade 1: 0.475 is 0.499-0.519 (0.509), 0.500 is 0.524-0.544 (0.534).
    const WireEntry *below = nullptr, *above = nullptr;
    EXPECT_EQ(NearestWires(kWireMetric1, 0.52, &below, &above), 2);
    EXPECT_STREQ(below->name, "0.475");
    EXPECT_STREQ(above->name, "0.5");
    EXPECT_EQ(NearestWires(kWireMetric1, 0.534, &below, &above), 2);
    EXPECT_STREQ(below->name, "0.5");
    EXPECT_EQ(NearestWires(kWireMetric1, 0.01, &below, &above), 1);
    EXPECT_EQ(below, nullptr);
    EXPECT_STREQ(above->name, "0.05");
    EXPECT_EQ(NearestWires(kWireMetric1, 9, &below, &above), 1);
    EXPECT_STREQ(below->name, "2.5");
    EXPECT_EQ(above, nullptr);
}

struct RingCase {
    const char* name;
    int series;
    double D, d, h;
};

// К: the designation's own figures; T- (Micrometals inches, in mm):
// T-37 0.375/0.205/0.128 in, T-200 2.0/1.25/0.55 in; FT- (Amidon): FT-50
// 0.500/0.281/0.188 in, FT-114 1.142/0.748/0.295 in.
const RingCase kRings[] = {
    {"K20x12x6", kRingK, 20, 12, 6},
    {"\xCA"
     "10x6x4.5",
     kRingK, 10, 6, 4.5}, // К in Windows-1251
    {"\xD0\x9A"
     "40\xC3\x97"
     "25\xC3\x97"
     "11",
     kRingK, 40, 25, 11}, // К40×25×11 in UTF-8
    {"\xEA"
     "7\xF5"
     "4\xF5"
     "2",
     kRingK, 7, 4, 2}, // к7х4х2, Cyrillic х
    {"T-37", kRingT, 9.52, 5.21, 3.25},
    {"t200", kRingT, 50.80, 31.75, 13.97},
    {"FT-50", kRingFT, 12.70, 7.14, 4.78},
    {"ft 114", kRingFT, 29.01, 19.00, 7.49},
};

TEST(WindingData, RingsMatchTheirSources) {
    for (const RingCase& c : kRings) {
        SCOPED_TRACE(c.name);
        const RingSize* ring = FindRing(c.name);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->series, c.series);
        EXPECT_EQ(ring->D, c.D);
        EXPECT_EQ(ring->d, c.d);
        EXPECT_EQ(ring->h, c.h);
    }
    // Inches to mm within the rounding to 0.01 mm.
    const RingSize* t37 = FindRing("T-37");
    EXPECT_NEAR(t37->d, 0.205 * 25.4, 0.006);
    EXPECT_NEAR(FindRing("FT-114")->D, 1.142 * 25.4, 0.006);
    // 7 К, 7 T- and 6 FT- sizes; every one below its outer diameter.
    EXPECT_EQ(RingCount(), 20);
    for (int i = 0; i < RingCount(); ++i) {
        EXPECT_LT(RingAt(i)->d, RingAt(i)->D);
        EXPECT_EQ(FindRing(RingAt(i)->name), RingAt(i));
        EXPECT_EQ(FindRing(RingAt(i)->label), RingAt(i));
        EXPECT_EQ(RingIndex(RingAt(i)), i);
    }
    const char* kNot[] = {"K20x12", "FT-51", "T-50-2", "K20x12x7", "", "FT"};
    for (const char* name : kNot)
        EXPECT_EQ(FindRing(name), nullptr) << name;
    EXPECT_EQ(RingAt(RingCount()), nullptr);
}

struct MaterialCase {
    const char* name;
    int series;
    double mu;
};

const MaterialCase kMaterials[] = {
    {"-2", kRingT, 10},
    {"2", kRingT, 10},
    {"-6", kRingT, 8.5},
    {"-10", kRingT, 0},
    {"43", kRingFT, 800},
    {"61", kRingFT, 125},
    {"77", kRingFT, 2000},
    {"2000NM", kRingK, 2000},
    {"2000HM", kRingK, 2000},
    {"2000НМ", kRingK, 2000},               // Windows-1251, as the program's texts are
    {"1000\xD0\x9D\xD0\x9C", kRingK, 1000}, // 1000НМ in UTF-8
    {"600nn", kRingK, 600},
    {"50VCh2", kRingK, 50},
    {"30ВЧ2", kRingK, 30},
};

TEST(WindingData, MaterialsMatchTheirSources) {
    for (const MaterialCase& c : kMaterials) {
        SCOPED_TRACE(c.name);
        const RingMaterial* m = FindMaterial(c.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->series, c.series);
        EXPECT_EQ(m->mu, c.mu);
    }
    EXPECT_EQ(MaterialCount(), 13);
    EXPECT_EQ(FindMaterial("44"), nullptr);
    EXPECT_EQ(FindMaterial("2000NN"), nullptr);
    EXPECT_EQ(FindMaterial(""), nullptr);
    EXPECT_EQ(FindMaterial("-"), nullptr);
    // Materials go with their series only.
    EXPECT_EQ(FindRingMaterial(FindRing("FT-50"), "43"), FindMaterial("43"));
    EXPECT_EQ(FindRingMaterial(FindRing("T-50"), "43"), nullptr);
    EXPECT_EQ(FindRingMaterial(FindRing("K20x12x6"), "-2"), nullptr);
}

struct AlCase {
    const char* ring;
    const char* material;
    int count;
    double least, greatest;
};

// The published figures: FT-50-43 Amidon A 523, B 470, Fair-Rite 440;
// FT-240-43 1240, 1160, 1075; FT-240-61 173, 173, 170; FT-140-43 952 in
// both Amidon tables; T-200-6 Micrometals 10.4, Amidon 100 uH/100 turns;
// T-50-2 4.9 in both; T-37-10 2.5 (Amidon); none for T-106-10 and for
// the К rings.
const AlCase kAl[] = {
    {"FT-50", "43", 3, 440, 523},    {"FT-240", "43", 3, 1075, 1240},
    {"FT-240", "61", 3, 170, 173},   {"FT-140", "43", 2, 952, 952},
    {"FT-240", "77", 2, 2725, 3130}, {"T-200", "-6", 2, 10.0, 10.4},
    {"T-50", "-2", 2, 4.9, 4.9},     {"T-37", "-10", 1, 2.5, 2.5},
    {"T-106", "-10", 0, 0, 0},       {"K20x12x6", "2000NM", 0, 0, 0},
    {"FT-50", "-2", 0, 0, 0},
};

TEST(WindingData, PublishedAlFigures) {
    for (const AlCase& c : kAl) {
        SCOPED_TRACE(std::string(c.ring) + " " + c.material);
        double least = -1, greatest = -1;
        EXPECT_EQ(RingAl(FindRing(c.ring), FindMaterial(c.material), &least, &greatest), c.count);
        EXPECT_EQ(least, c.least);
        EXPECT_EQ(greatest, c.greatest);
    }
    double a = -1, b = -1;
    EXPECT_EQ(RingAl(nullptr, FindMaterial("43"), &a, &b), 0);
    for (int i = 0; i < RingAlFigureCount(); ++i) {
        const RingAlFigure* f = RingAlFigureAt(i);
        EXPECT_EQ(MaterialAt(f->material)->series, RingAt(f->ring)->series);
        EXPECT_GT(f->al, 0);
        EXPECT_TRUE(f->source && f->source[0]);
    }
}

} // namespace
