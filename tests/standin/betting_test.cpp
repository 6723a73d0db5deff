/*
 * Runs a Lieng and a Xi To table for 2000 seconds of the server's clock, with one connected person
 * who sends nothing after joining. The rounds must keep ending regardless.
 */
#include <gmock/gmock.h>

#include "rules/lieng/messages.h"
#include "rules/xito/messages.h"
#include "standin/table.h"
#include "standin/wire_client.h"

namespace standin {
namespace {

TEST(StandInBetting, PlaysHandAfterHandAroundAPersonWhoNeverMoves) {
    const struct {
        GameId game;
        int result;
        int rarity;  // a message that only some hands get to
    } games[] = {
        {GameId::kLieng, MT_LIENG_GAME_RESULT, MT_LIENG_BUY_CARD},
        {GameId::kXiTo, MT_XITO_GAME_RESULT, MT_XITO_OPEN_CARD_CONTINUE},
    };
    // Each game gets its own server and client, so messages of the first cannot count for the
    // second.
    for (const auto& [game, result, rarity] : games) {
        Server server;
        WireClient client(server);
        client.LogIn("lan");
        client.Ask(CPacket(MT_JOIN_GAME).WriteInt(server.tables.With(game, Company::kWaiting).Id()));

        const std::vector<int> types = Types(client.Advance(2000));
        EXPECT_THAT(types, testing::Contains(result).Times(testing::Ge(10)));
        EXPECT_THAT(types, testing::Contains(rarity));
    }
}

}  // namespace
}  // namespace standin
