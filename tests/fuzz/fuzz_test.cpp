// Whatever the server sends and the player does, the client neither crashes nor hangs. The sanitizers judge.
//
// A run is a string of episodes, each at one game's table or in the lobby, and the same seed gives the same
// run. TAMBERIN_FUZZ_SEED and TAMBERIN_FUZZ_MESSAGES replay a run or make a longer one.

#include <unistd.h>

#include "core/common/common.h"
#include "core/state/global.h"
#include "fuzz/mutator.h"
#include "platform/services/services.h"
#include "rig/games.h"
#include "rig/monkey.h"
#include "support/flow.h"
#include "ui/gui.h"

namespace {

using standin::Company;

constexpr int kStepsPerEpisode = 120;
constexpr unsigned kSecondsUntilHung = 120;

int Setting(const char* variable, const char* fallback) {
    return CCommon::ParseInt(platform::Environment(variable, fallback));
}

class Fuzz : public Flow {
protected:
    Fuzz() {
        server.options.keepsRequests = false;
        server.wiretap = [this](CPacket& message) { Intercept(message); };
    }
    ~Fuzz() override {
        alarm(0);
        server.DropConnections();
    }

    // GameId::kNone stays in the lobby.
    void PlayEpisode(GameId game) {
        hostility_ = 0;
        Arrive(game);
        // Calm episodes reach deep into a round before something bad happens.
        hostility_ = random_.Pick(std::array{1, 5, 25, 80});
        for (int step = 0; step < kStepsPerEpisode && CGlobal::Inst().screenState != ScreenState::kLogin;
             ++step) {
            alarm(kSecondsUntilHung);
            Leap(random_.Between(1, 1000) / 1000.0);
            while (IsHostile()) SendInvented();
            Settle();
            for (int acts = random_.Between(0, 3); acts > 0; --acts) monkey_.Act();
        }
    }

    const int seed = Setting("TAMBERIN_FUZZ_SEED", "1");
    int badMessages = 0;

private:
    bool IsHostile() { return random_.Between(0, 99) < hostility_; }

    void Arrive(GameId game) {
        CGui::Inst().LogOut();
        server.DropConnections();
        server.options.version = random_.OneIn(10) ? "0.5" : "0.6";
        server.options.displayRatio = random_.OneIn(3) ? 1 : 10;
        server.options.listMode =
            random_.OneIn(3) ? standin::ListMode::kSlotRooms : standin::ListMode::kCardGames;
        Rig::LogIn(fmt::format("monkey{}", ++episodes_));
        if (game != GameId::kNone) {
            Join(game, random_.Pick(std::array{Company::kWaiting, Company::kFew, Company::kNobody,
                                               Company::kPlaying}));
        }
    }

    void Intercept(CPacket& message) {
        if (inventing_) return;
        mutator_.Learn(message);
        if (!IsHostile() || !random_.OneIn(3)) return;
        message = mutator_.Mutate(message);
        ++badMessages;
    }

    void SendInvented() {
        inventing_ = true;
        for (int burst = random_.Between(1, 8); burst > 0; --burst, ++badMessages)
            server.Push(mutator_.Invent());
        inventing_ = false;
    }

    standin::Random random_{static_cast<unsigned>(seed), 2};
    Mutator mutator_{static_cast<unsigned>(seed)};
    Monkey monkey_{*this, static_cast<unsigned>(seed), Monkey::Temper::kWild};
    int hostility_ = 0;  // per cent
    int episodes_ = 0;
    bool inventing_ = false;
};

TEST_F(Fuzz, BadMessagesAndRandomTouchesBreakNothing) {
    const int wanted = Setting("TAMBERIN_FUZZ_MESSAGES", "10000");
    fmt::print("TAMBERIN_FUZZ_SEED={}\n", seed);
    while (badMessages < wanted) {
        for (const GameId game : kTableGames) PlayEpisode(game);
        for (int visit = 0; visit < 3; ++visit) PlayEpisode(GameId::kNone);
    }
    fmt::print("{} bad messages\n", badMessages);
}

}  // namespace
