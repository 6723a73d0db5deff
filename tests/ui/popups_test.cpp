/*
 * Checks the popup layer through the whole client: what each popup shows, what its buttons send,
 * and when it goes away. A test opens a popup through Layer(), lets time pass with Animate or
 * touches a node by its path, and then looks at the screen and at the messages that reached the
 * scripted server. The layer holds one popup at a time, so many cases open a second one and check
 * that nothing of the first, neither its timer nor its action, lives on. The mail reader is the
 * exception, as it sits on a node of its own.
 */
#include "ui/popups/popups.h"

#include "core/services/config.h"
#include "core/state/global.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "support/flow.h"
#include "ui/gui.h"
#include "ui/popups/message_popups.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kTimedOut = "Lỗi mạng, vui lòng kết nối lại";

class Popups : public Flow {
protected:
    static CGrPopups& Layer() { return CGui::Inst().Popups(); }

    // A node of the popup that is up.
    template <typename T>
    static T& Get(const std::string& path) {
        return CGui::Inst().Root().Get<T>("Popups/" + path);
    }
};

TEST_F(Popups, AWaitTimesOutTenSecondsAfterItLastBegan) {
    LogIn();
    Layer().ShowPopupLoading("Đang tải");
    Animate(6);
    Layer().ShowPopupLoading("Xin chờ");
    // The first wait began 15.9 seconds ago and the second 9.9, so a timer that was not restarted
    // would have fired by now. The next 0.2 seconds bring the second to 10.1.
    Animate(9.9);
    EXPECT_TRUE(Shows("Xin chờ"));

    Animate(0.2);
    EXPECT_TRUE(Shows(kTimedOut));
    EXPECT_FALSE(Shows("Xin chờ"));
}

TEST_F(Popups, TheTimerOfAReplacedPopupLeavesItsSuccessorAlone) {
    Layer().ShowPopupLoading("Xin chờ");
    Animate(9.9);
    Layer().ShowPopupEffect(WinEffect::kBig, 3);
    // Both timers are now 0.1 seconds or less from their end: the wait was left at 9.9 of 10 and
    // the effect at 2.9 of 3. The 11 seconds below would let either one close the message if it
    // still ran. HideLoading must spare the message too.
    Animate(2.9);
    Layer().ShowPopupOk("Xin chào");
    Layer().HideLoading();
    Animate(11);
    EXPECT_TRUE(Shows("Xin chào"));
}

TEST_F(Popups, TheNewestReplacesTheOneBeforeWithoutItsAction) {
    LogIn();
    Layer().ShowPopupConfirm("Vào bàn?", {.id = ConfirmId::kJoinTable, .tableId = 7});
    Layer().ShowPopupOk("Xin chào");
    EXPECT_FALSE(Shows("Vào bàn?"));
    EXPECT_TRUE(Layer().IsMessageOrConfirmShown());

    // Empties the list of sounds, so that the click of the close button stands alone below.
    Driver().Sounds();
    Tap("Popups/ButtonClose2");
    EXPECT_THAT(Driver().Sounds(), ElementsAre("sound/click.mp3"));
    EXPECT_FALSE(IsShown("Popups"));
    EXPECT_FALSE(Layer().IsMessageOrConfirmShown());
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Popups, AYesToRemovingAFriendSendsHisFriendIdAndWaits) {
    LogIn();
    Layer().ShowPopupConfirm("Xóa bạn?", {.id = ConfirmId::kRemoveFriend, .userId = 4321});
    Tap("Popups/ButtonOk");
    // The answer replaces the question with a wait, and the id in the message is the userId that
    // was given with the question.
    EXPECT_TRUE(Shows("Xin chờ"));
    EXPECT_THAT(Sent(), ElementsAre(Wire(22).Int(4321)));
}

TEST_F(Popups, TouchesDoNotReachTheScreenBelow) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    Layer().ShowPopupLoading("Đang tải");
    Tap("ButtonExit");
    EXPECT_THAT(Sent(), IsEmpty());

    Layer().HideLoading();
    // The same tap now gets through, which shows that it was the popup that held back the first
    // one and not a dead button.
    Tap("ButtonExit");
    EXPECT_THAT(Sent(), ElementsAre(Wire(103)));
}

TEST_F(Popups, APressThatSlidesOffItsButtonDoesNothing) {
    Layer().ShowPopupOk("Xin chào");
    Animate(0.5);
    // The press begins on the centre of the button and is let go at {10, 10}, far outside it, so
    // it must not count as a tap.
    Drag(Driver().Find("Popups/ButtonClose2").value().center, {10, 10});
    EXPECT_TRUE(Shows("Xin chào"));
}

TEST_F(Popups, OnlyALongMessageScrolls) {
    Layer().ShowPopupOk(fmt::format("{}", fmt::join(std::vector<std::string>(30, "Một dòng thư"), "\n")));
    auto& view = Get<platform::ScrollView>("ScrollView1");
    EXPECT_TRUE(view.CanScroll());

    Layer().ShowPopupOk("Xin chào");
    // The reference was taken while the long message was up. It still holds because the layer
    // keeps its scroll view from one message to the next.
    EXPECT_FALSE(view.CanScroll());
}

TEST_F(Popups, TheOfferToTopUpAsksForTheChargingInfo) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    Layer().ShowPopupConfirm2("Bạn không đủ Xu");
    Tap("Popups/ButtonPayment");
    EXPECT_THAT(Sent(), ElementsAre(Wire(30)));
}

TEST_F(Popups, SupportCallsTheHotlineOrOpensTheFanPage) {
    CGlobal::Inst().supportPhone = "19001234";
    const std::pair<std::string, std::string> cases[] = {{"ButtonPayment", "19001234"},
                                                         {"ButtonFree", Config::FanPage()}};
    for (const auto& [button, target] : cases) {
        Layer().ShowPopupConfirm3("Gọi hỗ trợ?");
        Tap("Popups/" + button);
        // Exactly one intent is expected in each round, so the phone call of the first must not
        // show up again in the second. The target is only a part of the intent's text.
        EXPECT_THAT(Driver().Intents(), ElementsAre(HasSubstr(target)));
        EXPECT_FALSE(IsShown("Popups"));
    }
}

TEST_F(Popups, TheMailReaderClosesOnlyItself) {
    platform::Node& mailbox = CGui::Inst().Root().Add();
    // Puts the reader on the level of the popups, although it does not belong to their layer.
    mailbox.SetZOrder(layer::kPopups);
    CGrPopupRead reader(mailbox);
    CGui::Inst().reshowMessage = true;
    reader.Show("Thư thứ nhất");
    reader.Show("Thư thứ hai");
    EXPECT_TRUE(Shows("Thư thứ hai"));

    Tap("ButtonClose2");
    EXPECT_THAT(mailbox.Children(), IsEmpty());
    // Closing the reader must leave this flag as it was set above, since the flag is not the
    // reader's own.
    EXPECT_TRUE(CGui::Inst().reshowMessage);
}

TEST_F(Popups, EachGameHasItsTabOfRules) {
    const std::pair<GameId, std::string> cases[] = {
        {GameId::kTienLen, "Tiến Lên"}, {GameId::kPhom, "Phỏm"},      {GameId::kSam, "Xâm Lốc"},
        {GameId::kXiTo, "Xì Tố"},       {GameId::kXocDia, "Xóc Đĩa"}, {GameId::kBaCay, "Ba Cây"},
        {GameId::kLieng, "Liêng"},      {GameId::kChan, "Chắn"},      {GameId::kMauBinh, "Mậu Binh"},
        {GameId::kLoto, "Điều khoản"}};
    for (const auto& [game, title] : cases) {
        Layer().ShowPopupContent(RulesTabOf(game));
        EXPECT_EQ(TextOf("Popups/TextTitle"), title);
    }
}

TEST_F(Popups, ATappedTabOfRulesOpensAtItsTop) {
    Layer().ShowPopupContent(RulesTab::kXocDia);
    Animate(0.5);
    auto& view = Get<platform::ScrollView>("ScrollView1");
    Drag({700, 200}, {700, 400});
    // Without a scrolled view to begin with, the 0 expected after the change of tab would prove
    // nothing.
    ASSERT_GT(view.Scrolled(), 0);

    Tap("Popups/Button9");
    EXPECT_THAT(TextOf("Popups/TextContent"), testing::StartsWith("Chắn"));
    EXPECT_EQ(view.Scrolled(), 0);
    EXPECT_TRUE(Get<platform::Button>("Button6").IsBright());
    // The button of the open tab is the one that is not bright.
    EXPECT_FALSE(Get<platform::Button>("Button9").IsBright());
}

TEST_F(Popups, QuickChatSendsTheTappedPhraseSilently) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    Layer().ShowPopupChat();
    // Read before the tap, because the tap closes the popup. The length in the message is one more
    // than the phrase's size, which counts bytes and not letters.
    const std::string phrase = TextOf("Phrase2");
    Driver().Sounds();
    Tap("Phrase2");
    EXPECT_THAT(Sent(), ElementsAre(Wire(2).Int(kMyId).Text(phrase, static_cast<int>(phrase.size()) + 1)));
    EXPECT_THAT(Driver().Sounds(), IsEmpty());
    EXPECT_FALSE(IsShown("Popups"));
}

TEST_F(Popups, QuickChatSendsNothingBesideTheListForAViewerOrAwayFromATable) {
    LogIn();
    Layer().ShowPopupChat();
    Tap("Phrase0");
    EXPECT_FALSE(IsShown("Popups"));

    // With no chair of his own the player is a viewer. A touch beside the list just closes it,
    // while a phrase gets him an explanation.
    ScriptTable(GameId::kTienLen, {0, 1}, standin::kNoChair);
    Layer().ShowPopupChat();
    TapAt({100, 300});
    EXPECT_FALSE(IsShown("Popups"));

    Layer().ShowPopupChat();
    Tap("Phrase0");
    EXPECT_TRUE(Shows("Không thể chát khi đang xem."));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Popups, TheWinEffectPlaysOneAnimationAndThenClosesTheLayer) {
    Layer().ShowPopupEffect(WinEffect::kBig, 3);
    Animate(1);
    Layer().ShowPopupEffect(WinEffect::kJackpot, 3);
    // The first effect would have ended at 3 seconds, and this is 3.9 after its start but 2.9
    // after the second's. Only the second may be seen, and it closes the layer at its own end.
    Animate(2.9);
    EXPECT_TRUE(IsShown("WinEffect3"));
    EXPECT_FALSE(IsShown("WinEffect2"));

    Animate(0.2);
    EXPECT_FALSE(IsShown("Popups"));
}

}  // namespace
