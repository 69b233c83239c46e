// Timing of the wire and ring tables' look-ups as the dimension dialog and
// kavrel-calc use them: a wire by its SPEC (the first and the last of a
// family, a name not in the table with its nearest entries), the wires
// beside a diameter, a ring and a material by name (Latin and Cyrillic) and
// the maker's A_L range, and the standard-ring calculation with its A_L
// line. The goal: every look-up and fill instant, well under a microsecond
// per look-up.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVREL_BENCH=ON
//   ninja -C build-bench kavrel-bench && build-bench/bin/kavrel-bench --benchmark_filter=Table
#include <benchmark/benchmark.h>

#include "calc/native_io/native_io.h"
#include "calc/ringcalc.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "calc/windingdata.h"

static void TableFindWire(benchmark::State& state, const char* spec) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindWire(spec));
}
BENCHMARK_CAPTURE(TableFindWire, first, "0.05");
BENCHMARK_CAPTURE(TableFindWire, last_grade2, "2.5/2");
BENCHMARK_CAPTURE(TableFindWire, awg_heavy, "awg10/heavy");
BENCHMARK_CAPTURE(TableFindWire, unknown, "0.22");

static void TableNearestWireNames(benchmark::State& state) {
    const WireEntry* near[3];
    for (auto _ : state)
        benchmark::DoNotOptimize(NearestWireNames("0.22", near, 3));
}
BENCHMARK(TableNearestWireNames);

static void TableNearestWires(benchmark::State& state) {
    const WireEntry *below, *above;
    for (auto _ : state)
        benchmark::DoNotOptimize(NearestWires(kWireMetric1, 0.4194, &below, &above));
}
BENCHMARK(TableNearestWires);

static void TableFindRing(benchmark::State& state, const char* name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindRing(name));
}
BENCHMARK_CAPTURE(TableFindRing, latin_last, "FT-240");
BENCHMARK_CAPTURE(TableFindRing, cyrillic_utf8, "\xD0\x9A"
                                                "20\xC3\x97"
                                                "12\xC3\x97"
                                                "6");

static void TableRingAl(benchmark::State& state) {
    const RingSize* ring = FindRing("FT-50");
    const RingMaterial* material = FindMaterial("43");
    double least, greatest;
    for (auto _ : state)
        benchmark::DoNotOptimize(RingAl(ring, material, &least, &greatest));
}
BENCHMARK(TableRingAl);

// The fill of a standard ring and its calculation: look-ups, the rows, the
// own-dimension turns and the maker's A_L line.
static void TableStandardRingTurns(benchmark::State& state) {
    for (auto _ : state) {
        ChosenRing = FindRing("FT-50");
        ChosenMaterial = FindMaterial("43");
        Variables.Induct = 10;
        Variables.d = ChosenRing->D;
        Variables.dk = ChosenRing->d;
        Variables.h = ChosenRing->h;
        Variables.b = ChosenMaterial->mu;
        NativeIoReset();
        FindCalcRoutine(0, 117, 1)(0);
        benchmark::DoNotOptimize(Variables.w);
    }
    ChosenRing = nullptr;
    ChosenMaterial = nullptr;
}
BENCHMARK(TableStandardRingTurns);
