/*
 * Lets bots play Tien Len around a silent person and replays the server's messages as a referee
 * would. Each play must be legal against the cards on the table, and no card may appear twice in a
 * round.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "rules/shared/card_wire.h"
#include "rules/tienlen/messages.h"
#include "rules/tienlen/plays.h"
#include "standin/table.h"
#include "standin/wire_client.h"

namespace standin {
namespace {

double GoldAt(const Table& table) {
    const std::vector<int> chairs = table.TakenChairs();
    return std::accumulate(chairs.begin(), chairs.end(), 0.0,
                           [&](double sum, int chair) { return sum + table.At(chair)->gold; });
}

TEST(StandInTienLen, PlaysLegalRoundsToTheirEndAroundAPersonWhoNeverMoves) {
    Server server;
    WireClient client(server);
    client.LogIn("lan");
    const Table& table = server.tables.With(GameId::kTienLen, Company::kWaiting);
    // The person is not seated yet, so their gold is added by hand. Rounds may only move gold
    // between chairs, and the final sum has to match.
    const double gold = GoldAt(table) + server.accounts.FindByName("lan")->gold;
    client.Ask(CPacket(MT_JOIN_GAME).WriteInt(table.Id()));

    int results = 0;
    CCardSet onTable;
    CCardSet played;
    for (CPacket& message : client.Advance(2000)) {
        if (message.Type() == MT_TLMN_PUT_CARD) {
            message.Skip(kIntSize);
            const CCardSet play = ReadCountedCards(message);
            ASSERT_TRUE(tienlen::IsLegalPlay(play, onTable));
            for (const CCard& card : play) ASSERT_FALSE(played.Contains(card));
            played.AddSet(play);
            onTable = play;
        } else if (message.Type() == MT_TLMN_LEFT_TURN) {
            message.Skip(2 * kIntSize);
            // The third integer is 1 when the trick is over. The table is then empty, and the next
            // play is judged as a lead.
            if (const bool trickOver = message.ReadInt() == 1; trickOver) onTable.Reset();
        } else if (message.Type() == MT_TLMN_GAME_RESULT) {
            ++results;
            onTable.Reset();
            played.Reset();
        }
    }
    EXPECT_GE(results, 5);
    EXPECT_EQ(GoldAt(table), gold);
}

}  // namespace
}  // namespace standin
