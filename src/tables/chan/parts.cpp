/*
 * Builds the common pieces of the table with one look, so that sizes, fonts and images are set in
 * one place. The `Add` functions attach the new node to its parent and return a reference for
 * further changes.
 */
#include "tables/chan/parts.h"

#include "core/common/common.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/widgets/button.h"
#include "rules/chan/game.h"
#include "ui/widgets/fonts.h"

using platform::Label;
using platform::Node;
using platform::Vec2;

namespace chan {
namespace {

constexpr float kFontSize = 20;
constexpr float kSmallestFontSize = 11;
constexpr platform::Size kButtonSize{140, 75};
constexpr platform::Rect kPanelMiddle{18, 18, 30, 30};

}  // namespace

// Looked up on each call instead of being kept, so callers must check for null every time.
CChanGame* CurrentGame() {
    return CGlobal::Inst().LogicAs<CChanGame>();
}

std::string NameOf(const CGameClient& player) {
    return CCommon::GetDisplayName(player.displayName, player.userName);
}

Node& AddLayer(Node& table, std::string name, int zOrder) {
    // All layers share this origin, so the offsets from `layout.h` fit each of them, and a card
    // can change layers without moving.
    Node& layer = AddAt(table, std::move(name), platform::kDesignSize.Center());
    layer.SetZOrder(zOrder);
    return layer;
}

platform::Image& AddPanel(Node& parent, std::string name, Vec2 centre, platform::Size size) {
    auto& panel = AddAt<platform::Image>(parent, std::move(name), centre,
                                         "res/quorvel/01_splash/splash_popup_bg_content.png");
    panel.SetSize(size);
    // Only the middle stretches, so the borders keep their shape from the small stock panel up to
    // one of the full design size.
    panel.SetSliced(kPanelMiddle);
    panel.SetTouchable(true);
    return panel;
}

platform::Button& AddTitledButton(Node& parent, std::string name, Vec2 centre, std::string_view image,
                                  std::string title) {
    auto& button = AddAt<platform::Button>(parent, std::move(name), centre, image);
    button.SetSize(kButtonSize);
    button.SetTitle(std::move(title));
    button.SetTitleSize(kFontSize);
    return button;
}

Label& AddText(Node& parent, std::string name, Vec2 centre) {
    return AddAt<Label>(parent, std::move(name), centre, "", kRegularFont, kFontSize);
}

Label& AddPaperText(Node& parent, std::string name, Vec2 centre, float width) {
    Label& label = AddText(parent, std::move(name), centre);
    label.SetColor(platform::kBlack);
    label.SetSize({width, 0});
    return label;
}

// Starts again from the full size, because an earlier, longer text may have shrunk the label. It
// then goes down a point at a time, measuring after each step, and stops at 11 even if the text is
// still too high.
void FitText(Label& label, std::string text, float height) {
    label.SetText(std::move(text));
    label.SetFontSize(kFontSize);
    while (label.Height() > height && label.Style().size > kSmallestFontSize)
        label.SetFontSize(label.Style().size - 1);
}

}  // namespace chan
