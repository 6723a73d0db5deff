// Friends, the top lists, what a tap on a seat leads to, table chat and the tournament's messages.

#include <climits>

#include <fmt/core.h>

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "platform/scene/node.h"
#include "support/flow.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Scripts the server by pushing Wire messages and checks the answers with Sent(), where each
// expectation lists just what went out since the previous check. Requests and replies share a type
// number, so Wire(13) alone asks for the friends while Wire(13) with a count and rows is the list
// that comes back.
class Social : public Flow {
protected:
    // A row with user id -1 gets no chat button, and the invitation list leaves it out. The same
    // list also drops a row whose inviteMark is something other than -1, as the 5 in the empty
    // seat's test shows.
    struct Friend {
        int userId;
        int inviteMark = -1;
    };

    // The friend ids are 500, 501 and so on, and the names "ban0", "ban1".
    static Wire Friends(const std::vector<Friend>& friends) {
        Wire list(13);
        list.Int(std::ssize(friends));
        for (int index = 0; const Friend& each : friends) {
            // The second text stays empty, so the name on screen comes from the first one, cut at
            // its at sign: "ban1@fb" is shown as "ban1".
            list.Int(each.userId, 500 + index).Text(fmt::format("ban{}@fb", index), 30).Text("", 30);
            list.Double(1234).Int(0, each.inviteMark);
            ++index;
        }
        return list;
    }

    static Wire LobbyUsers(const std::vector<int>& ids) {
        Wire list(285);
        list.Int(std::ssize(ids));
        for (const int id : ids) {
            list.Int(id, 0).Text("user", 30).Text(fmt::format("Khách {}", id), 30).Text("", 256);
            list.Double(5000).Int(600).Text("", 50);
        }
        return list;
    }

    // Appends to the given list and returns that same object, so calls can be nested. The
    // innermost call writes the first row. The 155 is experience, which reads as "Level 2" because
    // that level runs from 101 to 210.
    static Wire& AddTopRow(Wire& list, int userId, bool online) {
        return list.Int(0)
            .Text("", 256)
            .Int(155, online, 0, 0, 0)
            .Double(1234567)
            .Text("u", 30)
            .Text("Lan", 30)
            .Int(userId);
    }

    void TapSeat(int seat) { TapAt(CGui::Inst().GetClient(seat).Root().ToWorld({})); }
};

TEST_F(Social, FriendsAreRemovedByFriendIdAndAskedByUserId) {
    LogIn();
    Tap("ButtonFriend");
    EXPECT_THAT(Sent(), ElementsAre(Wire(13)));
    // The rows get the friend ids 500 and 501. The second has no user id to chat with, yet it can
    // still be removed, because removal sends the 501.
    Push(Friends({{7}, {-1}}));
    EXPECT_EQ(TextOf("Button1/TextName"), "ban1");
    EXPECT_FALSE(IsEnabled("Button1/ButtonChat"));
    EXPECT_FALSE(IsShown("Button2"));
    Tap("Button1/ButtonRemove");
    EXPECT_THAT(Sent(), ElementsAre(Wire(22).Int(501)));

    Tap("ButtonOnline");
    EXPECT_THAT(Sent(), ElementsAre(Wire(285).Int(0)));
    // My own row is left out, so Button0 belongs to user 8, as the request below confirms.
    Push(LobbyUsers({kMyId, 8}));
    EXPECT_EQ(TextOf("Button0/TextRank"), "Binh Nhì");
    Tap("Button0/ButtonAdd");
    EXPECT_THAT(Sent(), ElementsAre(Wire(11).Int(8)));

    Push(Friends(std::vector<Friend>(20, {7})));
    EXPECT_TRUE(IsShown("Button11"));
    // A negative count is handled like an empty list: the old rows go and the notice appears.
    Push(Wire(13).Int(-3));
    EXPECT_TRUE(IsShown("TextNon"));
    EXPECT_FALSE(IsShown("Button0"));
}

TEST_F(Social, AFriendRequestShowsOnlyWhenWanted) {
    const Wire request = Wire(11).Int(7).Text("Lan", 30);
    LogIn();
    // With the setting still at its default the request is dropped without a dialog.
    Push(request);
    EXPECT_FALSE(IsShown("TextContent"));

    CGlobal::Inst().settings.showFriendRequests = true;
    Push(request);
    Tap("ButtonOk");
    // The answer repeats the asker's user id, followed by 1 for yes.
    EXPECT_THAT(Sent(), ElementsAre(Wire(12).Int(7, 1)));
    EXPECT_TRUE(Shows("Lan gửi yêu cầu kết bạn. Đồng ý?"));

    Push(Wire(12).Int(1, 0).Text("Lan", 30));
    EXPECT_TRUE(Shows("Bạn đã kết bạn với Lan."));
    Push(Wire(12).Int(0, 0).Text("Lan", 30));
    EXPECT_TRUE(Shows("Lan từ chối kết bạn với bạn."));
}

TEST_F(Social, TopListsOfferFriendshipOnlyWithOthersWhoAreOnline) {
    LogIn();
    Tap("ButtonRank");
    Tap("ButtonOnline");
    // Opening the lists already asks for kind 0, and the online tab then asks for kind 1.
    EXPECT_THAT(Sent(), ElementsAre(Wire(31).Int(0), Wire(31).Int(1)));
    platform::Vec2 byGold;
    // The same rows are pushed as two kinds, and the kind alone decides whether the value column
    // shows money or a level.
    for (const auto& [kind, value] : {std::pair(0, "1.234.567 Xu"), std::pair(7, "Level 2")}) {
        Wire list = Wire(31).Int(kind, 3);
        testing::internal::CaptureStderr();
        Push(AddTopRow(AddTopRow(AddTopRow(list, kMyId, true), 8, false), 9, true));
        // The log names the kind that the server sent, not the tab that it picked.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(fmt::format("Type = {}\n", kind)));
        // Remembered so that the empty list at the end can be compared with a filled one of the
        // same kind.
        if (kind == 0) byGold = CenterOf("ScrollView1");
        EXPECT_EQ(TextOf("Button0/TextGold"), value);
        // The order of the rows ranks the players. A row holds no place of its own.
        EXPECT_THAT(Driver().Texts(), Not(Contains("1")));
        EXPECT_FALSE(IsShown("Button0/Medal1"));
        // Row 0 is me and row 1 is offline, so only row 2, user 9, can be asked.
        EXPECT_FALSE(IsEnabled("Button0/ButtonAdd") || IsEnabled("Button1/ButtonAdd"));
        Tap("Button2/ButtonAdd");
        EXPECT_THAT(Sent(), ElementsAre(Wire(11).Int(9)));
    }

    // An empty list keeps its frame, with the notice over it. The lobby below has a view of that name too.
    Push(Wire(31).Int(0, 0));
    EXPECT_TRUE(IsShown("TextNon"));
    // IsShown would not tell the two views apart, but the position does.
    EXPECT_EQ(CenterOf("ScrollView1"), byGold);
    EXPECT_FALSE(IsShown("Button0"));
}

TEST_F(Social, AnEmptySeatInvitesThoseWhoAreFree) {
    // The list holds the chairs of the other players and the last argument is my own chair, so
    // seat 2 is empty.
    ScriptTable(GameId::kTienLen, {1}, 0);
    TapSeat(2);
    EXPECT_THAT(Sent(), ElementsAre(Wire(285).Int(0)));
    Push(LobbyUsers({7, 8}));
    const platform::Vec2 firstRow = CenterOf("Button0");
    Tap("Button0/ButtonMoi");
    EXPECT_THAT(Sent(), ElementsAre(Wire(107).Int(7, 3)));
    // An invited user leaves the list and the next one moves up into Button0.
    EXPECT_EQ(TextOf("Button0/TextName"), "Khách 8");

    Tap("ButtonFriend");
    EXPECT_THAT(Sent(), ElementsAre(Wire(13)));
    // Only the middle row can be invited. It keeps the name Button1 from its place in the message,
    // but is laid out where the first row of the other list stood.
    Push(Friends({{-1}, {21}, {22, 5}}));
    EXPECT_FALSE(IsShown("Button0") || IsShown("Button2"));
    EXPECT_EQ(CenterOf("Button1"), firstRow);
    Tap("Button1/ButtonMoi");
    EXPECT_THAT(Sent(), ElementsAre(Wire(107).Int(21, 3)));
    // Inviting the last candidate empties the list, which brings up the notice.
    EXPECT_TRUE(IsShown("TextNon"));
}

TEST_F(Social, OnlyTheHostKicksAndOnlyBetweenRounds) {
    ScriptTable(GameId::kTienLen, {1}, 0);
    TapSeat(0);
    EXPECT_FALSE(IsShown("ButtonKetBan"));
    TapSeat(1);
    EXPECT_FALSE(IsEnabled("ButtonKick"));
    Tap("ButtonKetBan");
    EXPECT_THAT(Sent(), ElementsAre(Wire(11).Int(IdOf(1))));
    Tap("ButtonClose2");

    CGameLogic& table = *CGlobal::Inst().Logic();
    // Set directly in the model, so the menu has to read the host anew when the seat is tapped.
    table.host = table.me;
    TapSeat(1);
    Tap("ButtonKick");
    EXPECT_THAT(Sent(), ElementsAre(Wire(105).Int(IdOf(1))));

    // After this stage message even the host finds the button disabled.
    Push(Wire(65).Int(2, 10));
    TapSeat(1);
    EXPECT_TRUE(IsShown("ButtonKick"));
    EXPECT_FALSE(IsEnabled("ButtonKick"));
    // A tap away from the menu closes it.
    TapAt({100, 100});
    EXPECT_FALSE(IsShown("ButtonKick"));
}

TEST_F(Social, SeatsIgnoreAViewerButShowChat) {
    ScriptTable(GameId::kTienLen, {0, 1}, standin::kNoChair);
    for (const int seat : {1, 2}) TapSeat(seat);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_FALSE(IsShown("ButtonKetBan"));

    // Nobody at the table has this id, so the line of chat is dropped.
    Push(Wire(2).Int(IdOf(3)).Text("gone", 5));
    Push(Wire(2).Int(IdOf(1)).Text("hello", 5));
    EXPECT_FALSE(Shows("gone"));
    EXPECT_TRUE(Shows("hello"));
}

TEST_F(Social, ATournamentResultEndsTheTableAndLeavesTheLobby) {
    ScriptTable(GameId::kTienLen, {1}, 0);
    // The text names the round before the one in the message: 3 gives "vòng 2".
    Push(Wire(3002).Int(3, 1, 3));
    EXPECT_TRUE(Shows("Xin chúc mừng! Bạn đã vượt qua vòng 2. Hẹn gặp bạn ở vòng đấu tiếp theo."));
    EXPECT_TRUE(IsShown("ButtonRank"));
    EXPECT_EQ(CGlobal::Inst().Logic(), nullptr);
    EXPECT_THAT(Sent(), IsEmpty());

    // The text for a loss names no round. Taking 1 from INT_MIN would overflow, so the number must
    // not be used here.
    Push(Wire(3002).Int(4, 0, INT_MIN));
    EXPECT_TRUE(
        Shows("Xin chia buồn! Bạn đã bị loại khỏi giải đấu. Xin chờ báo danh lại ở vòng đấu tiếp theo."));
    // This message opens no dialog. It adds an entry to the online list, made of the user id and
    // both names.
    Push(Wire(3003).Int(9, 7, 0).Text("lan", 30).Text("Lan", 30).Int(0, 0));
    EXPECT_FALSE(IsShown("TextContent"));
    EXPECT_THAT(CLobby::Inst().onlineList, ElementsAre(testing::FieldsAre(7, "lan", "Lan")));
}

TEST_F(Social, TheChampionListTellsWhoHoldsATitleAndInWhichGame) {
    LogIn();
    Wire list(15);
    list.Int(3);
    // The last two numbers are the game and the kind of title: 1 is a special champion, 0 a plain
    // one, and the 2 of the third row is not special either.
    list.Int(1).Text("lan", 30).Text("Lan", 30).Int(13, 1);
    list.Int(2).Text("minh", 30).Text("Minh", 30).Int(3, 0);
    list.Int(3).Text("hoa", 30).Text("Hoa", 30).Int(2, 2);
    Push(list);
    const CLobby& lobby = CLobby::Inst();
    EXPECT_TRUE(lobby.IsChampionSpecial("lan"));
    EXPECT_EQ(lobby.GetChampionAppId("lan"), GameId::kChan);
    EXPECT_TRUE(lobby.IsChampion("minh"));
    EXPECT_FALSE(lobby.IsChampionSpecial("minh"));
    EXPECT_EQ(lobby.GetChampionAppId("minh"), GameId::kTienLen);
    EXPECT_FALSE(lobby.IsChampionSpecial("hoa"));
    // Only the user name counts.
    EXPECT_FALSE(lobby.IsChampion("Lan"));
    EXPECT_FALSE(lobby.IsChampionSpecial("Lan"));
    EXPECT_EQ(lobby.GetChampionAppId("Lan"), std::nullopt);

    // Each list replaces the one before, so an empty one takes all titles away.
    Push(Wire(15).Int(0));
    EXPECT_FALSE(lobby.IsChampion("lan"));
}

}  // namespace
