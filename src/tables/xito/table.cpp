/*
 * Shows the betting side of Xì Tố: the pot, the amount to call, each seat's bet, the eight bet
 * buttons and the names of hands. The tables at the top tie buttons to bet codes and hand types to
 * texts and pictures. The rules object pushes amounts and allowed bets in, and a tap on a bright
 * button goes back to it as a request. Widgets appear as their values arrive, and ClearRound hides
 * them all again for the next round.
 */
#include "tables/xito/table.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/widget.h"
#include "rules/xito/game.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/tap.h"

using platform::Label;
using platform::Vec2;
using xito::HandType;

namespace {

constexpr Vec2 kSeats[] = {{568, 80}, {986, 280}, {986, 480}, {150, 480}, {150, 280}};
// Indexed by seat in step with kSeats. The constructor makes one label for each entry, so both
// arrays must keep the same length.
constexpr Vec2 kBets[] = {{568, 245}, {775, 355}, {775, 555}, {281, 555}, {281, 355}};
constexpr Vec2 kWatchedBet{699, 145};  // of seat 0, whose cards lie beside it for a viewer
constexpr float kBetTextSize = 20;
constexpr platform::Color kOwnBetColor{255, 255, 0};
constexpr Vec2 kViewerLabel{1056, 155};
constexpr Vec2 kHandTypePos{643, 50};  // its left end
constexpr float kHandTypeSize = 30;
constexpr float kHandTypeWidth = 250;
constexpr Vec2 kBannerPos{568, 350};
constexpr float kOutlineWidth = 1.5f;

struct Move {
    BetCode code;
    SeatAction action;
};

// By the number in the name of its button.
constexpr Move kMoves[] = {
    {BetCode::kCheck, SeatAction::kXiToCheck},
    {BetCode::kRaise, SeatAction::kXiToRaise},
    {BetCode::kCall, SeatAction::kXiToCall},
    {BetCode::kFold, SeatAction::kXiToFold},
    {BetCode::kRaiseQuarter, SeatAction::kXiToRaiseQuarter},
    {BetCode::kRaiseHalf, SeatAction::kXiToRaiseHalf},
    {BetCode::kRaiseDouble, SeatAction::kXiToRaiseDouble},
    {BetCode::kAllIn, SeatAction::kXiToAllIn},
};

struct HandLook {
    HandType type;
    const char* name;
    const char* banner;
};

// Searched by type and not indexed, so the order of the rows is free. The number in a banner's
// name does not follow the row.
constexpr HandLook kHandLooks[] = {
    {HandType::kMauThau, "Mậu Thầu", "0009_Mau-thau"},
    {HandType::kDoi, "Đôi", "0010_Doi"},
    {HandType::kThu, "Thú", "0014_Thu"},
    {HandType::kSamCo, "Sám Cô", "0011_Xam-co"},
    {HandType::kSanh, "Sảnh", "0015_Sanh"},
    {HandType::kThung, "Thùng", "0013_Layer-3"},
    {HandType::kCuLu, "Cù Lũ", "0016_Cu-lu"},
    {HandType::kTuQuy, "Tứ Quý", "0012_Tu-quy"},
    {HandType::kThungPhaSanh, "Thùng Phá Sảnh", "0008_Thung-pha-sanh"},
};

// Null for a type without a row. Callers then show an empty name or no banner.
const HandLook* FindLook(HandType type) {
    const HandLook* look = std::ranges::find(kHandLooks, type, &HandLook::type);
    return look != std::end(kHandLooks) ? look : nullptr;
}

// Outlined, because it may lie on the felt, the rail or the wall.
Label& AddLabel(platform::Node& root, std::string name, float size, Vec2 position) {
    auto& label = AddAt<Label>(root, std::move(name), position, "", kBoldFont, size);
    label.SetOutline(platform::kBlack, kOutlineWidth);
    return label;
}

}  // namespace

CGrXiTo::CGrXiTo(platform::Node& parent)
    : CGrBettingTable(
          parent,
          {.scene = "LayerGameXiTo.csb", .seats = kSeats, .viewerLabel = kViewerLabel, .ranked = true}),
      amounts_(Root().Get("BgBetTable")),
      total_(Root().Get<Label>("TextGoldTable")),
      toCall_(Root().Get<Label>("TextGoldFollow")),
      handType_(AddLabel(Root(), "TextHandType", kHandTypeSize, kHandTypePos)),
      banner_(AddAt<platform::Sprite>(Root(), "WinningHand", kBannerPos)) {
    handType_.SetAnchor({0, .5f});
    handType_.SetMaxWidth(kHandTypeWidth);

    // The count of buttons so far gives the name, so kCheck gets Button0 and kAllIn gets Button7.
    // Changing the order of kMoves would make a button send another button's bet.
    for (const Move& move : kMoves) {
        auto& button = Root().Get<platform::Widget>(fmt::format("Button{}", buttons_.size()));
        // A greyed button still takes its touch and clicks, but sends nothing.
        OnTap(button, [&button, code = move.code] {
            if (button.IsBright()) Game().RequestXiToCallBet(code);
        });
        buttons_.push_back(&button);
    }
    for (const Vec2 position : kBets) {
        bets_.push_back(&AddLabel(Root(), fmt::format("TextBet{}", bets_.size()), kBetTextSize, position));
    }
    bets_[0]->SetColor(kOwnBetColor);
}

CXiToGame& CGrXiTo::Game() {
    return *CGlobal::Inst().LogicAs<CXiToGame>();
}

void CGrXiTo::ClearRound() {
    for (platform::Widget* button : buttons_) button->SetVisible(false);
    for (Label* label : bets_) label->SetVisible(false);
    for (Label* label : {&total_, &toCall_, &handType_}) label->SetVisible(false);
    amounts_.SetVisible(false);
    banner_.SetVisible(false);
}

// The panel behind the amounts comes up with whichever amount is shown first, and only ClearRound
// takes it away.
void CGrXiTo::ShowAmount(Label& label, std::string_view caption, double amount) {
    label.SetText(fmt::format("{}: {} Xu", caption, CCommon::GoldFormat(amount)));
    label.SetVisible(true);
    amounts_.SetVisible(true);
}

void CGrXiTo::UpdateGoldTable(double amount) {
    ShowAmount(total_, "Tổng", amount);
}

void CGrXiTo::XiToUpdateGoldFollow(double amount) {
    ShowAmount(toCall_, "Theo", amount);
}

// The seat is used as an index unchecked and must be 0 to 4. The position is set on every call
// because seat 0 depends on whether the local player plays: (568, 245) if he does, (699, 145) if
// he watches.
void CGrXiTo::UpdateGoldBet(int seat, double amount) {
    Label& label = *bets_[seat];
    label.SetText(CCommon::GoldFormat(amount) + " Xu");
    label.SetPosition(seat == 0 && !Game().IsPlaying() ? kWatchedBet : kBets[seat]);
    label.SetVisible(true);
}

// Button and move share an index. With kCall and kFold allowed, Button2 and Button3 are bright and
// the other six grey. Only the brightness changes, and the tap handler reads it to decide whether
// to send.
void CGrXiTo::XiToSetBgButtonBet(std::span<const BetCode> allowed) {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->SetVisible(true);
        buttons_[index]->SetBright(std::ranges::find(allowed, kMoves[index].code) != allowed.end());
    }
}

// A code outside kMoves gives no action.
std::optional<SeatAction> CGrXiTo::ActionOf(const CGameClient& /*player*/, BetCode code) const {
    const Move* move = std::ranges::find(kMoves, code, &Move::code);
    return move != std::end(kMoves) ? std::optional(move->action) : std::nullopt;
}

void CGrXiTo::ShowFold(const CGameClient& player) {
    CloseAllCard(player);
    // His hand is out of the round, so its name goes as well. Another player's fold leaves the
    // label alone.
    if (&player == Game().me) handType_.SetVisible(false);
}

void CGrXiTo::XiToShowTypeCard(HandType type) {
    const HandLook* look = FindLook(type);
    handType_.SetText(look ? look->name : "");
    handType_.SetVisible(true);
}

// The betting display is closed before the winner's type is looked up, so it ends even when the
// type has no banner.
void CGrXiTo::XiToUpdateGuiInGame(HandType winner) {
    HideTextBet();
    handType_.SetVisible(false);
    XiToShowDisableAll();
    const HandLook* look = FindLook(winner);
    if (!look) return;
    banner_.SetImage(fmt::format("res/quorvel/07_gameplay/xito/xi-to_{}.png", look->banner));
    banner_.SetVisible(true);
}
