#include <gmock/gmock.h>

#include "rules/phom/messages.h"
#include "standin/table.h"
#include "standin/wire_client.h"

namespace standin {
namespace {

// Eating shifts the order of the last lap, which is where the stock could run out or a round could stall.
TEST(StandInPhom, PlaysRoundAfterRoundWithEveryKindOfMove) {
    Server server;
    WireClient client(server);
    client.LogIn("lan");
    Table& table = server.tables.With(GameId::kPhom, Company::kWaiting);
    client.Ask(CPacket(MT_JOIN_GAME).WriteInt(table.Id()));
    while (!table.IsFull()) table.AddBot();

    std::map<int, int> seen;
    for (const CPacket& message : client.Advance(7200)) ++seen[message.Type()];
    EXPECT_GE(seen[MT_TALA_GAME_RESULT], 20);
    for (const int type :
         {MT_TALA_EAT_CARD, MT_TALA_MOVE_CARD_DOWN, MT_TALA_DOWN_GROUP, MT_CONTRIBUTE_CARD}) {
        EXPECT_GT(seen[type], 0) << type;
    }
}

}  // namespace
}  // namespace standin
