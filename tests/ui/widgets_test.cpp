/*
 * Checks the small widgets that the screens share: message lines, timers, the rolling number and
 * the money text. Each is built on a host node of the test's own, and its effect is read from the
 * nodes it puts there. Widgets with an OnFrame are driven by hand, through Tick or frame by frame,
 * while the fading money text runs on the client's own clock through Animate.
 */
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "support/flow.h"
#include "ui/gui.h"
#include "ui/widgets/bitmap_text.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/rolling_text.h"
#include "ui/widgets/text_report.h"
#include "ui/widgets/time_circle.h"
#include "ui/widgets/time_counter.h"

namespace {

class SharedWidgets : public Flow {
protected:
    SharedWidgets() {
        host.SetName("Host");
        host.SetZOrder(layer::kPopups);
    }

    template <typename... Widgets>
    static void Tick(float seconds, Widgets&... widgets) {
        // The steps are rounded and not cut off, because 0.05 has no exact float: 1.9 seconds must
        // give 38 steps even if the division lands just below. All widgets take each step
        // together.
        constexpr float kStep = 0.05F;
        for (long step = std::lround(seconds / kStep); step > 0; --step) (widgets.OnFrame(kStep), ...);
    }

    platform::Node& host = CGui::Inst().Root().Add();
};

TEST_F(SharedWidgets, AMessageLineStaysForTwoSecondsAfterItsLastText) {
    CGrTextReport line(host, CGrTextReport::kBottom, 0);
    line.Show("Một");
    Tick(1.5F, line);
    line.Show("Hai");
    // The line has had 3.4 seconds since its first text but 1.9 since its last, and the last one
    // counts.
    Tick(1.9F, line);
    EXPECT_TRUE(Shows("Hai"));
    Tick(0.2F, line);
    EXPECT_FALSE(Shows("Hai"));
}

TEST_F(SharedWidgets, MessageLinesShareOneTimer) {
    CGrTextReport first(host, {568, 100}, 0);
    CGrTextReport second(host, {568, 200}, 0);
    first.Show("Một");
    second.Show("Hai");
    Tick(1.1F, first, second);
    // Just one of the two is up, and the test leaves open which.
    EXPECT_NE(bool(Shows("Một")), bool(Shows("Hai")));
    Tick(1.7F, first, second);
    EXPECT_TRUE(IsShown("Host/TextReport"));
    Tick(0.3F, first, second);
    EXPECT_FALSE(IsShown("Host/TextReport"));
}

TEST_F(SharedWidgets, TheTimersDrainAndThenHide) {
    CGrProgressBar bar(host, {568, 470});
    CGrTimeCircle circle(host);
    CGrTimeCounter counter(host, {568, 240});
    bar.Show(10, "Mời sâm");
    circle.Show(10);
    counter.Show(10);

    Tick(7.4F, bar, circle, counter);
    // After 7.4 of 10 seconds, 2.6 are left: 0.26 of the bar, 26 percent of the circle, and a
    // countdown that rounds up to 3.
    EXPECT_NEAR(host.Get("Fill").ScaleX(), 0.26, 0.001);
    EXPECT_NEAR(host.Get<platform::RadialTimer>("TurnTimer").Percent(), 26, 0.1);
    EXPECT_TRUE(Shows("Ván chơi bắt đầu sau 3 giây..."));

    Tick(2.7F, bar, circle, counter);
    for (const char* path : {"Host/ProgressBar", "Host/TurnTimer", "Host/StartCountdown"}) {
        EXPECT_FALSE(IsShown(path)) << path;
    }
}

TEST_F(SharedWidgets, ARollingNumberJumpsCloseAndRollsTheRestEvenBeyond32Bits) {
    CGrText number(host, {568, 320});
    number.SetNumber(5'000'000'000.9);
    number.OnFrame();
    // The fraction is dropped. The number jumps to 100 short of its target and then rolls by 1 a
    // frame, so the first frame shows 99 short. A target only 10 away is rolled to without a jump,
    // and on the way down 1000 is first seen as 1.099.
    EXPECT_EQ(TextOf("Host/JackPot"), "4.999.999.901");
    for (int frame = 0; frame < 200; ++frame) number.OnFrame();
    EXPECT_EQ(TextOf("Host/JackPot"), "5.000.000.000");

    number.SetNumber(5'000'000'010);
    number.OnFrame();
    EXPECT_EQ(TextOf("Host/JackPot"), "5.000.000.001");

    number.SetNumber(1000);
    number.OnFrame();
    EXPECT_EQ(TextOf("Host/JackPot"), "1.099");
}

TEST_F(SharedWidgets, AMoneyChangeCastsASharpBlackShadowAndHasNoOutline) {
    CBitmapText money(host);
    money.Show("+500", MoneyStyle::kWon);
    const platform::TextStyle& style = host.Get<platform::Label>("MoneyChange").Style();
    EXPECT_EQ(style.size, 45);
    EXPECT_EQ(style.shadowOffset, (platform::Vec2{2, -2}));
    EXPECT_EQ(style.shadowColor, platform::kBlack);
    EXPECT_EQ(style.outlineWidth, 0);
}

TEST_F(SharedWidgets, ANewMoneyChangeOutlastsTheFadeOfTheOneBefore) {
    CBitmapText money(host, {568, 320});
    money.ShowEffect("-500", MoneyStyle::kLost, {0, 50});
    Animate(2);
    money.ShowEffect("+1.000", MoneyStyle::kWon, {0, 50});
    // The new text starts from the resting place, not from where the old one had drifted to.
    EXPECT_EQ(host.Get("MoneyChange").Position(), (platform::Vec2{568, 320}));
    Animate(2.2);
    EXPECT_TRUE(Shows("+1.000"));
    Animate(0.4);
    EXPECT_FALSE(Shows("+1.000"));
}

}  // namespace
