// The connection is cut at random moments of every game. Whatever was going on, the retry must bring back
// exactly the screen that a freshly started client gets.

#include <set>

#include "games/minipoker/window.h"
#include "games/taixiu/window.h"
#include "platform/scene/node.h"
#include "rig/games.h"
#include "rig/monkey.h"
#include "standin/table.h"
#include "support/flow.h"
#include "ui/gui.h"

namespace {

constexpr int kCuts = 4;
// Long enough for a message line to go and for the cards to reach their places.
constexpr double kSecondsToComeToRest = 4;

std::vector<std::string> Difference(const std::multiset<std::string>& one,
                                    const std::multiset<std::string>& other) {
    std::vector<std::string> extra;
    std::ranges::set_difference(one, other, std::back_inserter(extra));
    return extra;
}

class Reconnecting : public Flow {
protected:
    // `arrive` takes the player to the game, before each cut.
    void PlayAndCut(const std::function<void()>& arrive) {
        standin::Random random(1, 0);
        Monkey monkey(*this, 1, Monkey::Temper::kTame);
        LogIn();
        for (int cut = 0; cut < kCuts; ++cut) {
            SCOPED_TRACE(fmt::format("cut {}", cut));
            arrive();
            for (int steps = random.Between(10, 120); steps > 0; --steps) {
                Leap(0.25);
                monkey.Act();
            }
            CutAndCompare();
        }
    }

private:
    void CutAndCompare() {
        server.DropConnections();
        Settle();
        ASSERT_TRUE(Shows("Lỗi mạng.\nKiểm tra và thử lại"));
        Tap("Popups/ButtonOk");
        ASSERT_FALSE(IsShown("Popups"));
        const std::multiset<std::string> afterRetry = Screen();

        Relaunch();
        server.DropConnections();
        LogIn();
        const std::multiset<std::string> afterStart = Screen();
        EXPECT_THAT(Difference(afterRetry, afterStart), testing::IsEmpty()) << "left over";
        EXPECT_THAT(Difference(afterStart, afterRetry), testing::IsEmpty()) << "left out";
    }

    // Everything that is shown, by path and text.
    std::multiset<std::string> Screen() {
        Animate(kSecondsToComeToRest);
        std::multiset<std::string> screen;
        for (const platform::Node* node : Driver().Nodes()) {
            std::string path = node->VisibleText().value_or("");
            for (; node; node = node->Parent()) path.insert(0, node->Name() + "/");
            screen.insert(path);
        }
        return screen;
    }
};

TEST_F(Reconnecting, AtTheSlotMachine) {
    PlayAndCut([] { CGui::Inst().ShowSlotGame(1); });
}

TEST_F(Reconnecting, AtTaiXiu) {
    PlayAndCut([] { CGui::Inst().TaiXiu().Open(); });
}

TEST_F(Reconnecting, AtMiniPoker) {
    PlayAndCut([] { CGui::Inst().MiniPoker().Open(); });
}

class ReconnectingAtTable : public Reconnecting, public testing::WithParamInterface<GameId> {};

TEST_P(ReconnectingAtTable, BringsBackTheTableAsItStands) {
    PlayAndCut([this] {
        if (!server.Player().table) Join(GetParam());
    });
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ReconnectingAtTable, testing::ValuesIn(kTableGames),
                         [](const auto& test) {
                             return fmt::format("Game{}", static_cast<int>(test.param));
                         });

}  // namespace
