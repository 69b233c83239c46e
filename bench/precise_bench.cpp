// Timing of the precise calculations: every model in both directions, for
// wanted inductances of 1, 10, 100 and 1000 uH in mode 0; PreciseFigures
// computes the figures, PreciseBlock also appends the block's lines (each
// through the program's number text). The goal: under 10 us per calculation
// (median), the multilayer integral under 200 us.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVREL_BENCH=ON
//   ninja -C build-bench kavrel-bench
//   build-bench/bin/kavrel-bench --benchmark_filter=Precise --benchmark_repetitions=5
//       (with --benchmark_report_aggregates_only=true for the medians alone)
#include <benchmark/benchmark.h>

#include "calc/native_io/native_io.h"
#include "calc/precise.h"
#include "calc/variables.h"

struct BenchPrecise {
    int mode, form, option;
    double d, l, w, dw, h, b, dk, n;
};

// Ordinary coils: former 10 mm with 0.5 mm wire, pitch 1 mm, hexagon,
// multilayer 10 x 10 x 5 mm, ring 16/10 x 5 mm, spiral 20/8 mm, strip 0.5 mm.
static const BenchPrecise kSingleLayerL = {1, 112, 0, 9.5, 20, 30, 0.5, 0, 0, 0, 0};
static const BenchPrecise kPitchedL = {1, 113, 0, 10, 20, 30, 0.5, 1, 0, 0, 0};
static const BenchPrecise kPolygonL = {1, 114, 0, 10, 20, 30, 0.5, 1, 0, 0, 6};
static const BenchPrecise kToroidL = {1, 116, 0, 16, 0, 100, 0, 5, 600, 10, 0};
static const BenchPrecise kSpiralL = {1, 117, 0, 20, 0, 10, 0, 0, 0, 8, 0};
static const BenchPrecise kStripL = {1, 119, 0, 0, 50, 0, 0, 0, 0.5, 0, 0};
static const BenchPrecise kCloseWoundTurns = {0, 112, 0, 10, 0, 0, 0.5, 0, 0, 0, 0};
static const BenchPrecise kCloseWoundWire = {0, 112, 1, 10, 20, 0, 0, 0, 0, 0, 0};
static const BenchPrecise kPitchedTurns = {0, 113, 0, 10, 0, 0, 0.5, 1, 0, 0, 0};
static const BenchPrecise kPolygonTurns = {0, 114, 0, 10, 0, 0, 0.5, 1, 0, 0, 6};
static const BenchPrecise kMultilayerTurns = {0, 115, 0, 10, 10, 0, 0, 0, 5, 0, 0};
static const BenchPrecise kToroidTurns = {0, 117, 0, 16, 0, 0, 0, 5, 600, 10, 0};
static const BenchPrecise kSpiralTurns = {0, 119, 1, 20, 0, 0, 0, 0, 0, 8, 0};
static const BenchPrecise kStripLength = {0, 119, 2, 0, 0, 0, 0, 0, 0.5, 0, 0};

static void RunPrecise(benchmark::State& state, const BenchPrecise* s, int lines) {
    Variables = VariablesRecord{};
    Variables.Induct = (double)state.range(0);
    Variables.d = s->d;
    Variables.l = s->l;
    Variables.w = s->w;
    Variables.dw = s->dw;
    Variables.h = s->h;
    Variables.b = s->b;
    Variables.dk = s->dk;
    Variables.n = s->n;
    NativeIo.coilForm = s->form;
    NativeIo.option = s->option;
    PreciseRecord r;
    for (auto _ : state) {
        ComputePrecise(s->mode, s->form, s->option, &r);
        if (lines) {
            NativeIoReset();
            AppendPreciseBlock(&r);
        }
        benchmark::DoNotOptimize(r);
    }
    if (r.reason != kPreciseOk)
        state.SkipWithError("no solution");
}

static void PreciseFigures(benchmark::State& state, const BenchPrecise* s) {
    RunPrecise(state, s, 0);
}
static void PreciseBlock(benchmark::State& state, const BenchPrecise* s) {
    RunPrecise(state, s, 1);
}

#define BENCH_INDUCTANCE(name, c)                                                                  \
    BENCHMARK_CAPTURE(PreciseFigures, name, &c)->Arg(0)->Unit(benchmark::kMicrosecond);            \
    BENCHMARK_CAPTURE(PreciseBlock, name, &c)->Arg(0)->Unit(benchmark::kMicrosecond)
#define BENCH_WINDING(name, c)                                                                     \
    BENCHMARK_CAPTURE(PreciseFigures, name, &c)                                                    \
        ->Arg(1)                                                                                   \
        ->Arg(10)                                                                                  \
        ->Arg(100)                                                                                 \
        ->Arg(1000)                                                                                \
        ->Unit(benchmark::kMicrosecond);                                                           \
    BENCHMARK_CAPTURE(PreciseBlock, name, &c)                                                      \
        ->Arg(1)                                                                                   \
        ->Arg(10)                                                                                  \
        ->Arg(100)                                                                                 \
        ->Arg(1000)                                                                                \
        ->Unit(benchmark::kMicrosecond)

BENCH_INDUCTANCE(SingleLayerInductance, kSingleLayerL);
BENCH_INDUCTANCE(PitchedInductance, kPitchedL);
BENCH_INDUCTANCE(PolygonInductance, kPolygonL);
BENCH_INDUCTANCE(ToroidInductance, kToroidL);
BENCH_INDUCTANCE(SpiralInductance, kSpiralL);
BENCH_INDUCTANCE(StripInductance, kStripL);
BENCH_WINDING(CloseWoundTurns, kCloseWoundTurns);
BENCH_WINDING(CloseWoundWire, kCloseWoundWire);
BENCH_WINDING(PitchedTurns, kPitchedTurns);
BENCH_WINDING(PolygonTurns, kPolygonTurns);
BENCH_WINDING(MultilayerTurns, kMultilayerTurns);
BENCH_WINDING(ToroidTurns, kToroidTurns);
BENCH_WINDING(SpiralTurns, kSpiralTurns);
BENCH_WINDING(StripLength, kStripLength);
