// The client in its window in real time, at the lobby and at each kind of table: how much of a core it takes.
//
// The stand-in and the monkey share the main thread with the client, so the time that they take there is
// not counted. The client's own threads are.

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/process.h"
#include "platform/engine.h"
#include "rig/monkey.h"
#include "rig/rig.h"
#include "standin/table.h"
#include "ui/gui.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPurse = 1e9;
constexpr double kWatchSeconds = 15;
constexpr int kFramesBetweenTouches = 60;

double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

class Watcher {
public:
    Watcher() { rig.server.options.keepsRequests = false; }

    void EnterLobby() {
        rig.EnterLobby("watcher");
        rig.server.Player().gold = kPurse;
    }

    void Tap(std::string_view path) {
        const std::optional<drive::FoundNode> found = rig.Driver().Find(path);
        if (!found) throw std::runtime_error(fmt::format("{} is not shown", path));
        rig.TapAt(found->center);
    }

    // Frames at 60 a second, as the window's own loop runs them. The monkey plays when `playing`.
    double PercentOfCore(bool playing) {
        const auto frame = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(platform::kFrameSeconds));
        platform::Engine& engine = platform::Engine::Get();
        const double processBefore = CpuSeconds(getpid());
        double notTheClient = 0;
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        Clock::time_point next = start;
        for (int frames = 0; Clock::now() - start < std::chrono::duration<double>(kWatchSeconds); ++frames) {
            const Clock::time_point now = Clock::now();
            const double dt = std::chrono::duration<double>(now - std::exchange(last, now)).count();
            const double asideFrom = ThreadCpuSeconds();
            rig.server.Advance(dt);
            rig.server.Poll();
            if (playing && frames % kFramesBetweenTouches == kFramesBetweenTouches - 1) monkey.Act();
            notTheClient += ThreadCpuSeconds() - asideFrom;

            engine.Step(static_cast<float>(dt));
            engine.Draw();
            next = std::max(next + frame, Clock::now());
            std::this_thread::sleep_until(next);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        return 100 * (CpuSeconds(getpid()) - processBefore - notTheClient) / wall;
    }

    Rig rig{"", Rig::Display::kWindow};
    Monkey monkey{rig, 1, Monkey::Temper::kTame};
};

void Report(benchmark::State& state, double percent, std::string_view label) {
    state.counters["percent_of_core"] = percent;
    state.SetLabel(std::string(label));
}

void Lobby(benchmark::State& state) {
    Watcher watcher;
    watcher.EnterLobby();
    double percent = 0;
    for ([[maybe_unused]] auto once : state) percent = watcher.PercentOfCore(false);
    Report(state, percent, "lobby");
}
BENCHMARK(Lobby)->Iterations(1)->Unit(benchmark::kSecond);

// From the moment of joining, while the monkey plays.
void AtTable(benchmark::State& state) {
    const auto game = static_cast<GameId>(state.range());
    Watcher watcher;
    watcher.EnterLobby();
    watcher.rig.Join(game);
    double percent = 0;
    for ([[maybe_unused]] auto once : state) percent = watcher.PercentOfCore(true);
    Report(state, percent, CCommon::GetAppName(game));
}
// A shedding table, a betting card table and the dice bowl.
BENCHMARK(AtTable)
    ->Arg(static_cast<int>(GameId::kTienLen))
    ->Arg(static_cast<int>(GameId::kLieng))
    ->Arg(static_cast<int>(GameId::kXocDia))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The slot machine, spinning by itself.
void SlotSpinning(benchmark::State& state) {
    Watcher watcher;
    watcher.EnterLobby();
    watcher.Tap("ButtonSlot");
    watcher.Tap("ScrollView2/ButtonGame1");
    watcher.Tap("Button_7");
    double percent = 0;
    for ([[maybe_unused]] auto once : state) percent = watcher.PercentOfCore(false);
    Report(state, percent, "slot");
}
BENCHMARK(SlotSpinning)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
