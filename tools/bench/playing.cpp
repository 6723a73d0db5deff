// The client at its tables, played by a monkey against the stand-in: memory, and the work of a frame.

#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include "bench/process.h"
#include "platform/engine.h"
#include "rig/games.h"
#include "rig/monkey.h"
#include "rig/rig.h"
#include "standin/table.h"
#include "ui/gui.h"

namespace bench {
namespace {

constexpr double kPurse = 1e9;
constexpr int kRoundsForGrowth = 1000;
constexpr int kRoundsPerVisit = 10;
constexpr int kTimedFrames = 20'000;
constexpr int kFramesBetweenTouches = 15;

class Player {
public:
    explicit Player(Rig::Display display) : rig("", display) { rig.server.options.keepsRequests = false; }

    void SitDown(GameId game) {
        // Whoever sat here before is gone once his round is over.
        CGui::Inst().LogOut();
        rig.server.DropConnections();
        rig.server.Advance(600);
        rig.EnterLobby(fmt::format("player-{}", static_cast<int>(game)));
        rig.server.Player().gold = kPurse;
        rig.Join(game);
    }

    // In long frames, each of which is drawn when there is a window.
    void PlayRounds(GameId game, int rounds) {
        SitDown(game);
        for (bool wasRunning = false; rounds > 0;) {
            rig.Leap(0.5);
            monkey.Act();
            platform::Engine::Get().Draw();
            const standin::Account* account = rig.server.Client()->account;
            const standin::Table* table = account ? account->table : nullptr;
            if (!table) SitDown(game);  // he is broke, or has found a way out
            const bool running = table && table->IsRoundRunning();
            if (std::exchange(wasRunning, running) && !running) --rounds;
        }
    }

    Rig rig;
    Monkey monkey{rig, 1, Monkey::Temper::kTame};
};

double HeapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// One game after another in one window. The stand-in's memory is counted as the client's.
void Memory(benchmark::State& state) {
    const double bare = ResidentMiB(WindowedProgram("tamberin-bare-window").Id());
    Player player(Rig::Display::kWindow);
    double most = 0;
    for ([[maybe_unused]] auto once : state) {
        for (const GameId game : kTableGames) {
            player.PlayRounds(game, 2);
            most = std::max(most, ResidentMiB(getpid()));
        }
    }
    state.counters["bare_MiB"] = bare;
    state.counters["above_bare_MiB"] = most - bare;
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

void Growth(benchmark::State& state) {
    Player player(Rig::Display::kHeadless);
    const auto tour = [&player] {
        for (const GameId game : kTableGames) player.PlayRounds(game, kRoundsPerVisit);
        player.rig.Driver().Sounds();  // or the headless client would keep their list
        return kRoundsPerVisit * std::ssize(kTableGames);
    };
    tour();
    const double before = HeapMiB();
    for ([[maybe_unused]] auto once : state) {
        for (int rounds = 0; rounds < kRoundsForGrowth;) rounds += tour();
    }
    state.counters["heap_MiB"] = before;
    state.counters["grown_KiB"] = (HeapMiB() - before) * 1024;
}
BENCHMARK(Growth)->Iterations(1)->Unit(benchmark::kSecond);

// The message, the ticks, the actions and the draw list; not the rasterising.
void FrameWork(benchmark::State& state) {
    const GameId game = kTableGames[state.range()];
    Player player(Rig::Display::kHeadless);
    player.SitDown(game);
    std::vector<double> seconds;
    for ([[maybe_unused]] auto frame : state) {
        if (seconds.size() % kFramesBetweenTouches == 0) player.monkey.Act();
        player.rig.server.Advance(platform::kFrameSeconds);
        player.rig.Exchange();

        const auto start = std::chrono::steady_clock::now();
        platform::Engine::Get().Step();
        benchmark::DoNotOptimize(&platform::Engine::Get().BuildFrame());
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }
    std::ranges::sort(seconds);
    state.counters["p99_us"] = seconds[seconds.size() * 99 / 100] * 1e6;
    state.SetLabel(std::string(CCommon::GetAppName(game)));
}
BENCHMARK(FrameWork)
    ->DenseRange(0, kTableGames.size() - 1)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
