// Timing of every search routine of the engine, the fast one and the literal
// step-by-step reference, for wanted inductances of 1, 10, 100 and 1000 uH
// (plus 10^6 uH and an input that never ends, fast only). The goal: every
// fast routine under 10 us per calculation and at least 1000 times faster
// than the literal search at 1000 uH.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVREL_BENCH=ON
//   ninja -C build-bench kavrel-bench && build-bench/bin/kavrel-bench
#include <benchmark/benchmark.h>

#include "calc/native_io/native_io.h"
#include "calc/routines.h"
#include "calc/variables.h"
#include "numtext/numtext.h"

struct BenchSearch {
    int form, option;
    double d, l, dw, h, b, n;
    const char* row4;
};

// Realistic coils: former 10 mm with 0.5 mm wire, pitch 1 mm, hexagon,
// multilayer 10 x 10 mm under 0.1 ohm, 1 mm wire loop, 2 mm strip.
static const BenchSearch kCloseWoundTurns = {112, 0, 10, 0, 0.5, 0, 0, 0, ""};
static const BenchSearch kCloseWoundWire = {112, 1, 10, 20, 0, 0, 0, 0, ""};
static const BenchSearch kPitched = {113, 0, 10, 0, 0.5, 1, 0, 0, ""};
static const BenchSearch kPolygon = {114, 0, 10, 0, 0.5, 1, 0, 0, "6"};
static const BenchSearch kThickness = {115, 1, 10, 10, 0, 0, 0, 0.1, ""};
static const BenchSearch kTurnDiameter = {111, 0, 1, 0, 0, 0, 0, 0, ""};
static const BenchSearch kStripLength = {119, 2, 0, 0, 0, 0, 2, 0, ""};

static void RunSearch(benchmark::State& state, const BenchSearch* s, int stepwise) {
    const double wanted = (double)state.range(0);
    const CalcEntry* e = FindCalcEntry(0, s->form, s->option);
    NativeIo.coilForm = s->form;
    NativeIo.option = s->option;
    for (auto _ : state) {
        NativeIoReset();
        Variables = VariablesRecord{};
        Variables.Induct = wanted;
        Variables.d = s->d;
        Variables.l = s->l;
        Variables.dw = s->dw;
        Variables.h = s->h;
        Variables.b = s->b;
        Variables.n = s->n;
        if (s->form == 114)
            ParseReal(s->row4, &Variables.n); // row 4, the number of sides, as the dialog reads it
        (stepwise ? e->stepwise : e->routine)(0);
        benchmark::DoNotOptimize(Variables);
    }
}

static void Fast(benchmark::State& state, const BenchSearch* s) {
    RunSearch(state, s, 0);
}
static void Stepwise(benchmark::State& state, const BenchSearch* s) {
    RunSearch(state, s, 1);
}

#define BENCH_SEARCH(name, search)                                                                 \
    BENCHMARK_CAPTURE(Fast, name, &search)                                                         \
        ->Arg(1)                                                                                   \
        ->Arg(10)                                                                                  \
        ->Arg(100)                                                                                 \
        ->Arg(1000)                                                                                \
        ->Arg(1000000)                                                                             \
        ->Arg(1000000000000000000)                                                                 \
        ->Unit(benchmark::kMicrosecond);                                                           \
    BENCHMARK_CAPTURE(Stepwise, name, &search)                                                     \
        ->Arg(1)                                                                                   \
        ->Arg(10)                                                                                  \
        ->Arg(100)                                                                                 \
        ->Arg(1000)                                                                                \
        ->Unit(benchmark::kMicrosecond)

BENCH_SEARCH(CloseWoundTurns, kCloseWoundTurns);
BENCH_SEARCH(CloseWoundWire, kCloseWoundWire);
BENCH_SEARCH(PitchedTurns, kPitched);
BENCH_SEARCH(PitchedTurnsPolygon, kPolygon);
BENCH_SEARCH(MultilayerThickness, kThickness);
BENCH_SEARCH(TurnDiameter, kTurnDiameter);
BENCH_SEARCH(StripLength, kStripLength);

// The floor: a routine without a search (formula and one result line).
static void Formula(benchmark::State& state) {
    const CalcEntry* e = FindCalcEntry(1, 112, 0);
    NativeIo.coilForm = 112;
    for (auto _ : state) {
        NativeIoReset();
        Variables = VariablesRecord{};
        Variables.d = 10;
        Variables.dw = 0.5;
        Variables.l = 20;
        Variables.w = 30;
        e->routine(0);
        benchmark::DoNotOptimize(Variables);
    }
}
BENCHMARK(Formula)->Unit(benchmark::kMicrosecond);
