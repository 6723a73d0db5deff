/*
 * Checks the notices that the lobby singleton keeps and its search for a table by id. Each test
 * starts from reset data and releases the singleton afterwards, so nothing carries over to the
 * next.
 */
#include "core/state/lobby.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class LobbyModel : public testing::Test {
protected:
    void SetUp() override { lobby.ResetData(); }
    void TearDown() override { CLobby::Release(); }

    CLobby& lobby = CLobby::Inst();
};

TEST_F(LobbyModel, KeepsTheTenLatestNoticesAndUpdatesOneThatComesAgain) {
    using enum NotifyKind;
    for (int id = 1; id <= CLobby::kMaxNotifications; ++id) lobby.AddNotify({kNumbered, id, "cũ"});
    // A numbered notice is known by its id, so this one changes its text in place and the count
    // stays at 10.
    lobby.AddNotify({kNumbered, 3, "mới"});
    ASSERT_EQ(lobby.GetNumNotify(kAny), 10);
    EXPECT_THAT(lobby.Notifications()[2], FieldsAre(kNumbered, 3, "mới"));
    // The eleventh notice pushes out the oldest, number 1.
    lobby.AddNotify({kNumbered, 11, "cũ"});
    EXPECT_THAT(lobby.Notifications().front(), FieldsAre(kNumbered, 2, "cũ"));

    lobby.AddNotify({kText, 0, "Bảo trì lúc 22h"});
    // Text notices are matched by their text, so this repeat only changes the id from 0 to 7. The
    // two different texts together push out numbers 2 and 3.
    lobby.AddNotify({kText, 7, "Bảo trì lúc 22h"});
    // A text notice matches none of the numbered ones, whatever its id.
    lobby.AddNotify({kText, 4, "Chào mừng"});
    EXPECT_EQ(lobby.GetNumNotify(kAny), 10);
    EXPECT_EQ(lobby.GetNumNotify(kNumbered), 8);
    EXPECT_EQ(lobby.GetNumNotify(kText), 2);
    EXPECT_THAT(lobby.Notifications()[0], FieldsAre(kNumbered, 4, "cũ"));
    EXPECT_THAT(lobby.Notifications()[8], FieldsAre(kText, 7, "Bảo trì lúc 22h"));

    lobby.ResetData();
    EXPECT_EQ(lobby.GetNumNotify(kAny), 0);
}

TEST_F(LobbyModel, FindsATableOnlyByAnIdThatARowHas) {
    lobby.tables = {{.tableId = 7, .players = 1}, {.tableId = 9, .players = 3}};
    ASSERT_NE(lobby.GetTableById(9), nullptr);
    EXPECT_EQ(lobby.GetTableById(9)->players, 3);
    EXPECT_EQ(lobby.GetTableById(8), nullptr);
    lobby.tables.clear();
    EXPECT_EQ(lobby.GetTableById(7), nullptr);
}

}  // namespace
