/*
 * Checks the table model without any screen or server: how chairs map to seats, who comes next in
 * turn, and what happens to the roles of a player who leaves. Two further tests cover the order of
 * the lobby's tables and the parsing of a birthday.
 */
#include <gmock/gmock.h>

#include "core/state/game_logic.h"
#include "core/state/lobby_records.h"

namespace {

using testing::ElementsAre;
using testing::Field;

// Four chairs. The player on chair n has the user id 100 + n.
struct Table : CGameLogic {
    Table(std::initializer_list<int> chairs) : CGameLogic(GameId::kTienLen) {
        // AddGameClient returns null for a chair outside 0 to 3, so the list may name only valid
        // ones.
        for (const int chair : chairs) AddGameClient(chair)->userId = 100 + chair;
    }
    void OnReceive(CPacket& /*packet*/) override {}
    void SetGameStage(int /*newStage*/, int /*time*/) override {}
    CGameClient& On(int chair) { return *GetGameClientByChair(chair); }
};

TEST(GameLogic, TurnsTheTableSoThatIAmOnSeatZero) {
    Table table{2};
    // While me is unset, seat and chair are the same.
    EXPECT_EQ(table.GetSeatByChair(3), 3);
    table.me = &table.On(2);
    // A seat is the chair counted from mine, round the four: chair 1 seen from chair 2 is (1 - 2 +
    // 4) % 4 = 3.
    for (const auto& [chair, seat] : {std::pair{0, 2}, {1, 3}, {2, 0}, {3, 1}}) {
        EXPECT_EQ(table.GetSeatByChair(chair), seat);
    }
}

TEST(GameLogic, RefusesChairsThatTheTableLacks) {
    Table table{};
    EXPECT_EQ(table.AddGameClient(-1), nullptr);
    EXPECT_EQ(table.AddGameClient(4), nullptr);
    EXPECT_EQ(table.GetNumPlayer(), 0);
}

TEST(GameLogic, GoesRoundTheOccupiedChairsAndPassesOverAWatchingMe) {
    Table table{0, 1, 3};
    table.me = &table.On(0);
    EXPECT_EQ(table.GetNextClient(table.On(3)), &table.On(0));
    EXPECT_EQ(table.GetPrevClient(table.On(0)), &table.On(3));

    table.viewer = true;
    EXPECT_EQ(table.GetNextClient(table.On(3)), &table.On(1));
    EXPECT_EQ(table.GetNumPlayer(), 2);

    Table alone{1};
    EXPECT_EQ(alone.GetNextClient(alone.On(1)), nullptr);
}

TEST(GameLogic, ALeaverKeepsNoRole) {
    Table table{0, 1};
    table.host = table.turnHolder = &table.On(1);
    table.RemoveGameClient(101);
    EXPECT_EQ(table.GetGameClientById(101), nullptr);
    EXPECT_EQ(table.host, nullptr);
    EXPECT_EQ(table.turnHolder, nullptr);
}

TEST(LobbyRecords, SortsTablesByStatusAndThenByBet) {
    std::vector<CLobbyGame> tables{
        {1, 2, 4, 500}, {2, 0, 4, 100}, {3, 4, 4, 100}, {4, 1, 4, 100}, {5, 0, 0, 50}};
    SortTableByStatus(tables);
    const auto id = [](int tableId) { return Field(&CLobbyGame::tableId, tableId); };
    // Tables with some players and a free chair come first, then full ones, then empty ones, with
    // the lower bet first in each group. Table 5 has 0 of 0 players and counts as full.
    EXPECT_THAT(tables, ElementsAre(id(4), id(1), id(5), id(3), id(2)));
}

TEST(LobbyRecords, CutsABirthdayOnlyWhenItIsWhole) {
    CLobbyClient account;
    // A text without all three parts of the date leaves the fields at zero.
    for (const char* text : {"", "1990", "7/25 12:00:00 AM"}) {
        account.SetBirthday(text);
        EXPECT_EQ(std::tie(account.birthDay, account.birthMonth, account.birthYear), std::tuple(0, 0, 0));
    }
    account.SetBirthday("7/25/1990 12:00:00 AM");
    EXPECT_EQ(std::tie(account.birthDay, account.birthMonth, account.birthYear), std::tuple(25, 7, 1990));
}

}  // namespace
