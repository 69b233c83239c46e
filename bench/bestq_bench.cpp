// Timing of the highest-Q search over a whole wire family: every wire of
// metric grade 2 (the dialog's default), grade 1 and AWG, close-wound (112,
// one winding per wire) and pitched (113, each wire over its pitch range),
// with the block's lines through the number text. The goal: a whole family
// under 50 ms (median), so that the dialog answers at once. The requests:
// 2 uH at 14 MHz on a 20 mm former, and the same with a 30 mm longest
// winding (the golden sections then end at the limit's edge), and 10 uH at
// 3.5 MHz on 30 mm with f_sr at least 5 f, and 2 uH at 1 GHz, where no wire
// has a winding and each pitch's turns search ends at the resonance edge
// (the slowest kind found).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAVREL_BENCH=ON
//   ninja -C build-bench kavrel-bench
//   build-bench/bin/kavrel-bench --benchmark_filter=BestQ --benchmark_repetitions=5
//       (with --benchmark_report_aggregates_only=true for the medians alone)
#include <benchmark/benchmark.h>

#include "calc/bestq.h"
#include "calc/native_io/native_io.h"

static const BestQRequest kRequests[] = {
    {113, 2, 14, 20, 0, 3},
    {113, 2, 14, 20, 30, 3},
    {113, 10, 3.5, 30, 0, 5},
    {113, 2, 1000, 20, 0, 1},
};

static BestQResult Result;

// range(0): the WireFamily; range(1): the request; range(2): the form.
static void BestQFamily(benchmark::State& state) {
    BestQRequest rq = kRequests[state.range(1)];
    rq.form = (int)state.range(2);
    NativeIoReset();
    for (auto _ : state) {
        SearchBestQFamily(&rq, (int)state.range(0), &Result);
        NativeIoReset();
        AppendBestQBlock(&rq, &Result);
        benchmark::DoNotOptimize(Result);
    }
    state.counters["wires"] = Result.count;
}
BENCHMARK(BestQFamily)
    ->ArgsProduct({{kWireMetric2, kWireMetric1, kWireAwgSingle}, {0, 1, 2, 3}, {112, 113}})
    ->Unit(benchmark::kMillisecond);
