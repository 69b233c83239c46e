// The same numbers in every build: a fingerprint of the bits of all twelve
// Variables fields and of every log line over 3520 calculations that cover
// all seventeen routines with pseudo-random inputs. The native build and
// the Windows build (run under Wine) must both give kFingerprint. It is a
// consistency check between builds (x87 transcendental instructions, the
// floating-point state, the number text), not a figure of any formula: the
// correctness of the figures is checked against independent references in
// the other engine tests. When a deliberate change of the engine changes
// results, the new fingerprint is taken from one build and must then match
// in the other.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include "calc/native_io/native_io.h"
#include "calc/ringcalc.h"
#include "calc/variables.h"
#include "calc_util.h"

static const uint64_t kFingerprint = 0xa46677337ffd524aull;
static const uint64_t kRingFingerprint = 0xd79ea65f5f9e379full;

static uint64_t Hash = 1469598103934665603ull;
static void Mix(const void* data, size_t size) {
    const unsigned char* p = (const unsigned char*)data;
    for (size_t i = 0; i < size; ++i)
        Hash = (Hash ^ p[i]) * 1099511628211ull;
}

static uint64_t Seed = 12345;
static double Draw(double lo, double hi) {
    Seed = Seed * 6364136223846793005ull + 1442695040888963407ull;
    const double u = (double)(Seed >> 11) * 0x1p-53;
    return lo + (hi - lo) * u * u; // more small values
}

// The ferrite ring's options beside its own dimensions (a standard ring, by
// A_L, from a measured coil) came later: the first fingerprint leaves them
// out, so that it still shows the older calculations unchanged, and the
// second covers them.
static bool RingOption(const CalcEntry* e) {
    return ((e->mode == 0 && e->point1 == 117) || (e->mode == 1 && e->point1 == 116)) &&
           e->point2 > 0;
}

static uint64_t Fingerprint(bool rings) {
    Hash = 1469598103934665603ull;
    Seed = 12345;
    for (int i = 0; i < kCalcTableSize; ++i) {
        const CalcEntry* e = &kCalcTable[i];
        if (RingOption(e) != rings)
            continue;
        const int option = e->point2 == -1 ? 0 : e->mode == 0 && e->point1 == 118 ? 131 : e->point2;
        for (int round = 0; round < 160; ++round) {
            for (int f = 0; f < kVariableCount; ++f)
                *VariableField(f) = 0;
            for (int j = 0; j < e->inputCount; ++j)
                *VariableField(e->inputs[j].field) = Draw(0.05, 60);
            if (e->inputs[0].field == kVarInduct)
                Variables.Induct = Draw(0.001, 30);
            // Keep the searches short and the checked pairs in order.
            if (e->check == kCheckPitch)
                Variables.h = Variables.dw * Draw(1, 20);
            if (e->check == kCheckDiameters)
                Variables.dk = Variables.d * Draw(0.05, 0.95);
            char row4[32];
            snprintf(row4, sizeof row4, "%d", 3 + round % 9);
            RunEntry(e, option, 0, row4);
            const VariableBits bits = SnapshotVariables();
            Mix(bits.bits, sizeof bits.bits);
            for (int l = 0; l < NativeIo.logCount; ++l)
                Mix(NativeIo.log[l], strlen(NativeIo.log[l]) + 1);
        }
    }
    return Hash;
}

TEST(Builds, SameBitsInEveryBuild) {
    const uint64_t older = Fingerprint(false);
    printf("fingerprint %016llx\n", (unsigned long long)older);
    EXPECT_EQ(older, kFingerprint);
    // A standard ring chosen, so that the maker's A_L lines are in it too.
    ChosenRing = FindRing("FT-50");
    ChosenMaterial = FindMaterial("43");
    const uint64_t rings = Fingerprint(true);
    ChosenRing = nullptr;
    ChosenMaterial = nullptr;
    printf("ring fingerprint %016llx\n", (unsigned long long)rings);
    EXPECT_EQ(rings, kRingFingerprint);
}
