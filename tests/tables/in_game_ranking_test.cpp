// The ranking that tournament tables show: the players by their money, richest first.

#include "tables/shared/in_game_ranking.h"

#include <gmock/gmock.h>

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "support/flow.h"
#include "ui/gui.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr platform::Color kGreen{0, 255, 0};
constexpr platform::Color kWhite{255, 255, 255};
constexpr platform::Rect kScreen = platform::Rect::Of(platform::kDesignSize);

// Tournament mode is switched on in the constructor, before a test opens a table, because other
// tables show no ranking.
class Ranking : public Flow {
protected:
    Ranking() { CGlobal::Inst().tournamentMode = true; }

    // The four rows of the shared ranking, or of the Chắn table's own.
    static std::vector<platform::Label*> Rows(std::string_view ranking = "InGameRanking") {
        // Always gives kRowCount entries, null for a missing panel or label. Names and Colours
        // turn a null into "(no row)" and black, which no test expects, so a missing row fails the
        // comparison and nothing is dereferenced.
        std::vector<platform::Label*> rows;
        auto* panel = CGui::Inst().Root().Find(fmt::format("{}/PanelRanking", ranking));
        for (int row = 1; row <= CGrInGameRanking::kRowCount; ++row) {
            rows.push_back(panel ? panel->Find<platform::Label>(fmt::format("TextRank{}", row)) : nullptr);
        }
        return rows;
    }

    // The one that most tables show.
    static const platform::Node& Shared() { return CGui::Inst().Root().Get("InGameRanking"); }

    static std::vector<std::string> Names(std::string_view ranking = "InGameRanking") {
        std::vector<std::string> names;
        for (const platform::Label* row : Rows(ranking)) names.push_back(row ? row->Text() : "(no row)");
        return names;
    }

    static std::vector<platform::Color> Colours() {
        std::vector<platform::Color> colours;
        for (const platform::Label* row : Rows()) colours.push_back(row ? row->GetColor() : platform::kBlack);
        return colours;
    }

    // Sets the money of the players on the chairs through the server's money update.
    void GiveMoney(const std::vector<std::pair<int, double>>& goldByChair) {
        // The message holds the number of players, then a user id and the new total for each. The
        // ids are looked up by chair in the client's own state, so somebody must already sit on
        // every chair named.
        Wire update(248);
        update.Int(static_cast<int>(goldByChair.size()));
        for (const auto& [chair, gold] : goldByChair) {
            update.Int(CGlobal::Inst().Logic()->GetGameClientByChair(chair)->userId).Double(gold);
        }
        Push(update);
    }
};

TEST_F(Ranking, ListsTheRichestFirstAndColoursTheLeaders) {
    struct Case {
        std::vector<std::pair<int, double>> goldByChair;  // the local player sits on the last chair
        std::vector<std::string> names;
        // In these cases one row is green for one or two players, and two rows from three players
        // on.
        int greenRows;
    };
    // In the case of 5, 5 and 9, chair 2 trades places with chair 0, which so ends up behind its
    // equal, chair 1. With five players the poorest finds no row. In the last case, 5e9 cut to an
    // unsigned 32-bit number would be 705,032,704 and fall behind 4e9.
    const std::vector<Case> cases = {
        {{{0, 500}}, {"Ghế 0", "", "", ""}, 1},
        // Equal money leaves the lower chair first.
        {{{0, 500}, {1, 500}}, {"Ghế 0", "Ghế 1", "", ""}, 1},
        {{{0, 500}, {1, 900}}, {"Ghế 1", "Ghế 0", "", ""}, 1},
        // The exchanges do not keep the chair order of equals.
        {{{0, 5}, {1, 5}, {2, 9}}, {"Ghế 2", "Ghế 1", "Ghế 0", ""}, 2},
        {{{0, 1}, {1, 4}, {2, 3}, {3, 2}, {4, 5}}, {"Ghế 4", "Ghế 1", "Ghế 2", "Ghế 3"}, 2},
        // Beyond 32 bits.
        {{{0, 5e9}, {1, 6e9}, {2, 4e9}}, {"Ghế 1", "Ghế 0", "Ghế 2", ""}, 2},
    };
    for (const Case& c : cases) {
        std::vector<int> others;
        // The last chair is left out, because ScriptTable seats the local player there. With a
        // single entry nobody else joins.
        for (std::size_t i = 0; i + 1 < c.goldByChair.size(); ++i) others.push_back(c.goldByChair[i].first);
        ScriptTable(GameId::kXiTo, others, c.goldByChair.back().first);
        GiveMoney(c.goldByChair);

        EXPECT_THAT(Names(), ElementsAreArray(c.names)) << c.names[0];
        // Rows without a player are expected in white too, so all four are compared.
        std::vector<platform::Color> colours(CGrInGameRanking::kRowCount, kWhite);
        std::fill_n(colours.begin(), c.greenRows, kGreen);
        EXPECT_THAT(Colours(), ElementsAreArray(colours)) << c.names[0];
    }
}

TEST_F(Ranking, FollowsThePlayersWhoComeAndGoAndTheResults) {
    // Both players start with 100.000, so the order of the chairs decides.
    ScriptTable(GameId::kSam, {0}, 1);
    EXPECT_THAT(Names(), ElementsAre("Ghế 0", "Ghế 1", "", ""));
    Push(PlayerJoins(IdOf(2), 2));
    // The newcomer's 150.000 puts him first. He trades places with chair 0, which leaves chair 1
    // ahead of chair 0 although the two are equal.
    GiveMoney({{2, 150'000}});
    EXPECT_THAT(Names(), ElementsAre("Ghế 2", "Ghế 1", "Ghế 0", ""));

    // This message takes the named user from the table, and the remaining two are back in the
    // order of their chairs.
    Push(Wire(58).Int(IdOf(2)));
    EXPECT_THAT(Names(), ElementsAre("Ghế 0", "Ghế 1", "", ""));

    // The local player wins 40.000 of the round.
    Wire result(1101);
    // The leading 1 is the number of rows, and the rest is the row of the local player: his new
    // total of 140.000, then the change of 40.000. That lifts him above chair 0, which still has
    // 100.000.
    result.Int(1, kMyId, /*rank*/ 1, /*experience*/ 70, /*gained*/ 20, 0, 0);
    result.Double(140'000).Double(40'000).Double(0).Text("user1001", 30).Text("Ghế 1", 30);
    Push(result.Int(/*no declaration*/ -1));
    EXPECT_THAT(Names(), ElementsAre("Ghế 1", "Ghế 0", "", ""));
}

TEST_F(Ranking, OnlyTournamentTablesShowIt) {
    struct Case {
        GameId game;
        const char* ranking;  // the one that the table shows, if any
    };
    // A null ranking marks a game whose table shows none even in a tournament. The Chắn table has
    // its own under Overlay and leaves the shared one hidden.
    const std::vector<Case> cases = {
        {GameId::kTienLen, "InGameRanking"}, {GameId::kSam, "InGameRanking"},
        {GameId::kPhom, "InGameRanking"},    {GameId::kMauBinh, "InGameRanking"},
        {GameId::kXiTo, "InGameRanking"},    {GameId::kChan, "Overlay/InGameRanking"},
        {GameId::kBaCay, nullptr},           {GameId::kLieng, nullptr},
        {GameId::kXocDia, nullptr},
    };
    for (const bool tournament : {true, false}) {
        // Set before ScriptTable, so that each table opens in the mode under test.
        CGlobal::Inst().tournamentMode = tournament;
        for (const auto& [game, ranking] : cases) {
            const std::string_view name = CCommon::GetAppName(game);
            ScriptTable(game, {0}, 1);
            const bool expected = tournament && ranking;
            // Holds for the Chắn table too, since the driver also finds this path below Overlay.
            // The next line tells the two rankings apart.
            EXPECT_EQ(IsShown("InGameRanking/PanelRanking"), expected) << name << tournament;
            // Compares the characters, not the pointers. When `expected` is false the comparison
            // is skipped, so a null `ranking` is never read as text.
            EXPECT_EQ(Shared().IsVisible(), expected && ranking == std::string_view("InGameRanking")) << name;
            if (expected) {
                EXPECT_THAT(Names(ranking), ElementsAre("Ghế 0", "Ghế 1", "", "")) << name;
                const platform::Rect panel = CGui::Inst().Root().Get(ranking).Get("PanelRanking").WorldBox();
                // Two opposite corners on the screen mean that the whole panel is on it.
                EXPECT_TRUE(kScreen.Contains({panel.x, panel.y}) &&
                            kScreen.Contains({panel.Right(), panel.Top()}))
                    << name;
            }
            // The ranking takes the back button's place.
            EXPECT_EQ(IsShown("ButtonExit"), !tournament) << name;
        }
    }
    Push(Wire(58).Int(kMyId));
    EXPECT_FALSE(IsShown("InGameRanking"));
}

TEST_F(Ranking, ItsButtonOpensAndClosesThePanelWhichClosesSilently) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    // Drops the sounds of opening the table, so that the two clicks below are the whole list.
    Driver().Sounds();
    // The panel is open when the table appears, so the first tap closes it and the second opens it
    // again.
    Tap("ButtonRanking");
    EXPECT_FALSE(IsShown("PanelRanking"));
    EXPECT_TRUE(IsShown("ButtonRanking"));
    Tap("ButtonRanking");
    EXPECT_TRUE(IsShown("PanelRanking"));
    EXPECT_THAT(Driver().Sounds(), ElementsAre("sound/click.mp3", "sound/click.mp3"));

    // Leaving hides the ranking with its closing sound, which never plays.
    Push(Wire(58).Int(kMyId));
    EXPECT_FALSE(IsShown("ButtonRanking"));
    EXPECT_THAT(Driver().Sounds(), testing::Not(testing::Contains("sound/player_menu_disappear.mp3")));
}

TEST_F(Ranking, AwayFromATableItListsNobody) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    // Without a rules object there are no players to list. No message announces this change, so
    // the test asks for the update itself, which must empty the rows that still hold the two
    // names.
    CGlobal::Inst().SetLogic(nullptr);
    CGui::Inst().Ranking().UpdateInfo();
    EXPECT_THAT(Names(), ElementsAre("", "", "", ""));
}

}  // namespace
