// Whatever the server sends and the player does, the client neither crashes nor hangs. The sanitizers judge.
//
// A run is a string of episodes, each in one place of the client, and the same seed gives the same run.
// TAMBERIN_FUZZ_SEED and TAMBERIN_FUZZ_MESSAGES replay a run or make a longer one.

#include <unistd.h>

#include "core/common/common.h"
#include "core/state/global.h"
#include "fuzz/mutator.h"
#include "games/minipoker/window.h"
#include "games/taixiu/window.h"
#include "platform/services/services.h"
#include "rig/games.h"
#include "rig/monkey.h"
#include "support/flow.h"
#include "ui/gui.h"

namespace {

using standin::Company;

constexpr int kStepsPerEpisode = 150;
constexpr unsigned kSecondsUntilHung = 120;
constexpr double kSecondsToFreeAChair = 600;

// The places without a stand-in table. Their numbers lie beyond the game ids, which name the others.
enum Place { kLobby = 100, kSlotRoom, kTaiXiu, kMiniPoker, kLotoTable };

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

    void PlayEpisode(int place) {
        hostility_ = 0;
        mutator_.SetTopic(kLobby);
        LogInAnew();
        mutator_.SetTopic(place);
        GoTo(place);

        // Calm episodes reach deep into a round before something bad happens.
        hostility_ = random_.Pick(std::array{2, 10, 40, 75});
        Monkey& monkey = random_.OneIn(4) ? wildMonkey_ : tameMonkey_;
        const ScreenState state = CGlobal::Inst().screenState;
        for (int step = 0; step < kStepsPerEpisode && CGlobal::Inst().screenState == state; ++step) {
            alarm(kSecondsUntilHung);
            Leap(random_.Between(1, random_.OneIn(5) ? 15'000 : 1000) / 1000.0);
            while (IsHostile()) SendInvented();
            Settle();
            for (int acts = random_.Between(0, 3); acts > 0; --acts) {
                if (random_.OneIn(4)) monkey.Fumble();
                monkey.Act();
            }
        }
    }

    const unsigned seed = Setting("TAMBERIN_FUZZ_SEED", "1");
    int badMessages = 0;

private:
    bool IsHostile() { return random_.Between(0, 99) < hostility_; }

    void LogInAnew() {
        CGui::Inst().LogOut();
        server.DropConnections();
        server.Advance(kSecondsToFreeAChair);
        server.options.version = random_.OneIn(10) ? "0.5" : "0.6";
        server.options.displayRatio = random_.OneIn(3) ? 1 : 10;
        server.options.listMode = standin::ListMode{random_.OneIn(3)};
        userName_ = fmt::format("monkey{}", ++episodes_);
        EnterLobby(userName_);
    }

    void GoTo(int place) {
        switch (place) {
            case kLobby: return;
            case kSlotRoom: return CGui::Inst().ShowSlotGame(random_.Between(0, 3));
            case kTaiXiu: return CGui::Inst().TaiXiu().Open();
            case kMiniPoker: return CGui::Inst().MiniPoker().Open();
            case kLotoTable: return ScriptTable(GameId::kLoto, {0, 150}, 1);
            default:
                constexpr std::array kCompanies{Company::kWaiting, Company::kFew, Company::kNobody,
                                                Company::kPlaying};
                Join(GameId{place}, random_.Pick(kCompanies));
                // Rejoining brings the snapshot of a running round.
                if (!random_.OneIn(3)) return;
                Leap(random_.Between(7, 40));
                server.DropConnections();
                EnterLobby(userName_);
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
        for (int burst = random_.Between(1, 20); burst > 0; --burst, ++badMessages) {
            server.Push(mutator_.Invent());
        }
        inventing_ = false;
    }

    standin::Random random_{seed, 2};
    Mutator mutator_{seed};
    Monkey tameMonkey_{*this, seed, Monkey::Temper::kTame};
    Monkey wildMonkey_{*this, seed, Monkey::Temper::kWild};
    std::string userName_;
    int episodes_ = 0;
    int hostility_ = 0;  // per cent
    bool inventing_ = false;
};

TEST_F(Fuzz, BadMessagesAndRandomTouchesBreakNothing) {
    const int wanted = Setting("TAMBERIN_FUZZ_MESSAGES", "20000");
    fmt::print(stderr, "TAMBERIN_FUZZ_SEED={}\n", seed);
    while (badMessages < wanted) {
        for (const GameId game : kTableGames) PlayEpisode(static_cast<int>(game));
        for (const Place place : {kLobby, kLobby, kSlotRoom, kTaiXiu, kMiniPoker, kLotoTable})
            PlayEpisode(place);
    }
    fmt::print(stderr, "{} bad messages\n", badMessages);
}

}  // namespace
