// The real program from outside: how soon it shows the login screen, and what it costs while nothing moves.

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/process.h"

namespace bench {
namespace {

constexpr int kStarts = 15;
constexpr std::chrono::seconds kStillTime{5};

// Taking the vector by value lets the sort leave the caller's samples in order. With 15 samples
// the answer is index 7, with seven on either side. An even count would give the upper of the two
// middle values, and an empty vector has no valid index.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Start(benchmark::State& state) {
    std::vector<double> bare;
    std::vector<double> client;
    for ([[maybe_unused]] auto round : state) {
        bare.push_back(WindowedProgram("tamberin-bare-window").SecondsToFirstFrame());
        client.push_back(WindowedProgram("tamberin").SecondsToFirstFrame());
        // Only the client's start counts as the round's time, since the bare window serves for the
        // ratio.
        state.SetIterationTime(client.back());
    }
    state.counters["bare_ms"] = Median(bare) * 1000;
    state.counters["client_ms"] = Median(client) * 1000;
    state.counters["ratio"] = Median(client) / Median(bare);
}
BENCHMARK(Start)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

void StillScreen(benchmark::State& state) {
    const WindowedProgram client("tamberin");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double before = CpuSeconds(client.Id());
    for ([[maybe_unused]] auto round : state) std::this_thread::sleep_for(kStillTime);
    // CPU spent before the first reading is left out. For example, 0.1 CPU seconds over 5 seconds
    // gives 2 percent.
    state.counters["percent_of_core"] = 100 * (CpuSeconds(client.Id()) - before) / kStillTime.count();
}
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
