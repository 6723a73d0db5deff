/*
 * Keeps the running text of the lobby chat and sends what the player types. Arriving messages are
 * joined to the text already held in the label lines_, which is the sole store of the
 * conversation, then cut to a fixed number of lines and scrolled to the end. Sending does not
 * touch lines_: a line appears there when OnLobbyChat is called. Showing the panel also slides the
 * main panel aside to make room.
 */
#include "games/taixiu/chat.h"

#include <algorithm>

#include "core/messages/packet_handler.h"
#include "core/services/sound.h"
#include "platform/log.h"
#include "platform/scene/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_field.h"
#include "ui/widgets/motion.h"
#include "ui/widgets/scrolling_text.h"
#include "ui/widgets/tap.h"

using platform::Widget;

namespace {

constexpr int kMostLineBreaks = 12;

constexpr platform::Size kFieldSize{214, 30};
constexpr platform::Vec2 kFieldPosition{112, 19};
constexpr std::string_view kFieldBackground = "res/quorvel/01_splash/textbox_empty.png";
constexpr float kFieldFontSize = 18;
constexpr int kLongestLine = 50;

// Where the main panel leaves room for the chat beside it.
constexpr float kRightmost = 405;
constexpr float kLowest = 265;
constexpr float kHighest = 455;
constexpr float kMoveSeconds = 0.1F;

// Twelve breaks separate thirteen lines, so that many stay. With 14 breaks the loop runs twice,
// start ends just past the second break, and the two oldest lines go. At 12 or fewer start stays 0
// and nothing is erased.
void DropOldestLines(std::string& text) {
    auto breaks = std::ranges::count(text, '\n');
    if (breaks > kMostLineBreaks) platform::Log("count = {} Index = {}", breaks, text.find('\n'));
    size_t start = 0;
    for (; breaks > kMostLineBreaks; --breaks) start = text.find('\n', start) + 1;
    text.erase(0, start);
}

}  // namespace

CGrTaiXiuChat::CGrTaiXiuChat(platform::Node& mainPanel)
    : mainPanel_(mainPanel),
      root_(mainPanel.Get("PanelChat")),
      lines_(root_.Get<platform::Label>("Image1/Text1")),
      field_(root_.Get("Image2").Add<platform::TextField>(kFieldSize, kFieldBackground)) {
    field_.SetName("ChatField");
    field_.SetPosition(kFieldPosition);
    field_.SetFontSize(kFieldFontSize);
    field_.SetMaxLength(kLongestLine);
    field_.SetPlaceholder("Nhập nội dung");
    root_.SetVisible(false);

    OnTap(mainPanel.Get<Widget>("Button_12"), [this] { OnButtonShowChatClick(); });
    OnTap(root_.Get<Widget>("ButtonClose"), [this] { root_.SetVisible(false); });
    // The tap is silent because OnButtonSendClick plays the click itself, and does so after
    // finding that there is text to send.
    OnSilentTap(root_.Get<Widget>("ButtonSend"), [this] { OnButtonSendClick(); });
}

void CGrTaiXiuChat::OnLobbyChat(const std::string& name, const std::string& text) {
    const std::string& earlier = lines_.Text();
    // The first line gets no break before it, since that would leave a blank line at the top.
    std::string lines = fmt::format("{}{}{}: {}", earlier, earlier.empty() ? "" : "\n", name, text);
    DropOldestLines(lines);
    SetScrollingText(lines_, lines, platform::VerticalAlign::Top);
    // Long lines wrap and need more room than there is. The newest must stay in sight.
    if (auto* view = dynamic_cast<platform::ScrollView*>(lines_.Parent())) view->ScrollTo(lines_.Height());
}

void CGrTaiXiuChat::OnButtonShowChatClick() {
    root_.SetVisible(!root_.IsVisible());
    if (!root_.IsVisible()) return;
    const platform::Vec2 at = mainPanel_.Position();
    // The panel moves just as far as it must: from (500, 200) it goes to (405, 265), while (300,
    // 300) stays where it is.
    CCommon::MoveTo(mainPanel_, {std::min(at.x, kRightmost), std::clamp(at.y, kLowest, kHighest)},
                    kMoveSeconds);
}

void CGrTaiXiuChat::OnButtonSendClick() {
    if (field_.Text().empty()) return;
    CSound::PlaySound("sound/click.mp3");
    CPacketHandler::Inst().RequestLobbyChat(field_.Text());
    field_.SetText("");
}
