// Toroidal coils: both branches of the ring formula and its inverse.
// Reference figures come from calc/tests/reference_values.py (mpmath).
#include <gtest/gtest.h>

#include "calc/variables.h"
#include "calc_util.h"

static const double kRel = 1e-14;

TEST(Toroid, Inductance) {
    const CalcCase cases[] = {
        {"q 2, logarithm",
         1,
         115,
         0,
         {{kVarD, 20}, {kVarDk, 10}, {kVarH, 5}, {kVarW, 100}},
         "Индуктивность: 6.931 мкГн",
         {{kVarInduct, 6.9314718055994534, kRel}, {kVarB, 1, 0}}},
        {"ferrite 2000",
         1,
         116,
         0,
         {{kVarD, 20}, {kVarDk, 10}, {kVarH, 5}, {kVarW, 100}, {kVarB, 2000}},
         "Индуктивность: 13862.944 мкГн",
         {{kVarInduct, 13862.943611198907, kRel}}},
        {"q 1.6, series",
         1,
         115,
         0,
         {{kVarD, 16}, {kVarDk, 10}, {kVarH, 5}, {kVarW, 100}},
         "Индуктивность: 4.615 мкГн",
         {{kVarInduct, 4.6153846153846159, kRel}}},
        {"q exactly 1.75: logarithm",
         1,
         115,
         0,
         {{kVarD, 17.5}, {kVarDk, 10}, {kVarH, 5}, {kVarW, 100}},
         "Индуктивность: 5.596 мкГн",
         {{kVarInduct, 5.5961578793542271, kRel}}},
        {"just below 1.75: series",
         1,
         115,
         0,
         {{kVarD, 17.49}, {kVarDk, 10}, {kVarH, 5}, {kVarW, 100}},
         "Индуктивность: 5.449 мкГн",
         {{kVarInduct, 5.4492542742815564, kRel}}},
    };
    for (const CalcCase& c : cases)
        CheckCalcCase(c);
}

TEST(Toroid, Turns) {
    const CalcCase cases[] = {
        {"inverse of 6.931 uH",
         0,
         116,
         0,
         {{kVarInduct, 6.931471805599453}, {kVarD, 20}, {kVarDk, 10}, {kVarH, 5}},
         "Число витков: 100",
         {{kVarW, 100, 1e-15}}},
        {"series branch",
         0,
         116,
         0,
         {{kVarInduct, 10}, {kVarD, 16}, {kVarDk, 10}, {kVarH, 5}},
         "Число витков: 147.2",
         {{kVarW, 147.19601443879744, kRel}}},
        {"ferrite 2000",
         0,
         117,
         0,
         {{kVarInduct, 100}, {kVarD, 20}, {kVarDk, 10}, {kVarH, 5}, {kVarB, 2000}},
         "Число витков: 8.5",
         {{kVarW, 8.4932180028801904, kRel}}},
    };
    for (const CalcCase& c : cases)
        CheckCalcCase(c);
}

TEST(Toroid, TurnsAndInductanceAreInverses) {
    const double rings[][3] = {{20, 10, 5}, {16, 10, 3}, {17.5, 10, 8}, {40.2, 7.1, 2.2}};
    for (const auto& r : rings) {
        RunCalc(1, 116, 0, {{kVarD, r[0]}, {kVarDk, r[1]}, {kVarH, r[2]}, {kVarW, 37}, {kVarB, 3}});
        const double L = Variables.Induct;
        RunCalc(0, 117, 0,
                {{kVarInduct, L}, {kVarD, r[0]}, {kVarDk, r[1]}, {kVarH, r[2]}, {kVarB, 3}});
        EXPECT_NEAR(Variables.w, 37, 1e-12);
    }
}

TEST(Toroid, EqualDiametersGiveNoNumberAndSayIt) {
    RunCalc(1, 115, 0, {{kVarD, 10}, {kVarDk, 0}, {kVarH, 5}, {kVarW, 100}});
    EXPECT_EQ(LogText(), "Индуктивность: не определено");
    EXPECT_EQ(Variables.Induct, 0);
    EXPECT_EQ(CalcResultValid, 0);
}

// A result too large for the number text (2^56 and more) is logged as out of
// range and kept from the field, which holds 0, as one that is no number.
TEST(Toroid, AResultBeyondTheNumberRangeIsLoggedAsSuch) {
    RunCalc(1, 115, 0, {{kVarD, 20}, {kVarDk, 10}, {kVarH, 5}, {kVarW, 1e11}});
    EXPECT_EQ(LogText(), "Индуктивность: вне диапазона (не меньше 72057594037927936 (2^56))");
    EXPECT_EQ(Variables.Induct, 0);
    EXPECT_EQ(CalcResultValid, 0);
    // One turn count below, the same ring gives digits.
    RunCalc(1, 115, 0, {{kVarD, 20}, {kVarDk, 10}, {kVarH, 5}, {kVarW, 1e10}});
    EXPECT_EQ(LogText().rfind("Индуктивность: 693147180559945", 0), 0u) << LogText();
    EXPECT_GT(Variables.Induct, 6.9e16);
    EXPECT_EQ(CalcResultValid, 1);
}
