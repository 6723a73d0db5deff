/*
 * Puts the Tiến Lên round on screen and turns the local player's taps into requests to the rules
 * object. Hand, table cards and selection are read from the rules each time, and the card pictures
 * are looked up from them, so the screen keeps no copy of the cards. Pass and Put send their
 * request and grey their button. The only state kept here is the countdown that OnFrame runs to
 * wipe the gold texts, which ClearRound stops.
 */
#include "tables/tienlen/table.h"

#include <fmt/core.h>

#include "core/services/sound.h"
#include "core/state/global.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/widget.h"
#include "rules/tienlen/game.h"
#include "rules/tienlen/messages.h"
#include "rules/tienlen/plays.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/seat.h"

using platform::Vec2;

namespace {

constexpr Vec2 kSeats[] = {{100, 80}, {1016, 390}, {568, 545}, {120, 390}};
constexpr float kWatchedHandStep = 54;

constexpr float kPlayY = 10;
constexpr float kPlayStep = 30;
constexpr float kPlayScale = .6f;
constexpr float kPlaySeconds = .1f;
constexpr Vec2 kBeatenRise = {0, 60};
constexpr float kSelectSeconds = .2f;
constexpr float kGoldTextSeconds = 1.5f;

// By the code of the instant win.
constexpr std::string_view kBanners[] = {
    "tlmn_0000_Layer-1-copy-7.png",  "sam_0000s_0002_Layer-3-copy-9.png", "tlmn_0002_Layer-1-copy-9.png",
    "tlmn_0001_Layer-1-copy-11.png", "tlmn_0005_Layer-1-copy.png",        "tlmn_0004_Layer-1-copy-3.png",
    "tlmn_0003_Layer-1-copy-5.png",
};

// The result is dereferenced unchecked, so callers need the Tiến Lên rules object to be in place.
CGameTLMN& Rules() {
    return *CGlobal::Inst().LogicAs<CGameTLMN>();
}

}  // namespace

CGrTLMN::CGrTLMN(platform::Node& parent)
    : CGrSheddingTable(parent, {.scene = "LayerGameTLMN.csb", .seats = kSeats, .ranked = true},
                       kWatchedHandStep),
      banner_(Root().Add<platform::Sprite>()) {
    banner_.SetName("InstantWin");
    banner_.SetPosition(Root().GetSize().Center());
}

void CGrTLMN::ClearRound() {
    CGrSheddingTable::ClearRound();
    banner_.SetVisible(false);
    // Stops a countdown left from the last round, which would otherwise wipe gold texts shown in
    // the new one.
    goldTextSeconds_ = 0;
}

// Zero or less means that no countdown runs. The seats are wiped once, on the frame that reaches
// zero: with frames of .5 s, 1.5 goes to 1, .5 and 0, and the next frame returns at once.
void CGrTLMN::OnFrame(float dt) {
    if (goldTextSeconds_ <= 0) return;
    goldTextSeconds_ -= dt;
    if (goldTextSeconds_ <= 0) ForEachSeat([](CGrClient& seat) { seat.ClearGoldAdd(); });
}

void CGrTLMN::ClearGoldTextsSoon() {
    goldTextSeconds_ = kGoldTextSeconds;
}

void CGrTLMN::ShowWinToiTrang(int code) {
    if (code < tienlen::kFirstInstantWinCode) return;
    const int kind = code - tienlen::kFirstInstantWinCode;
    // The code counts from the first instant win, so that code plus 2 shows kBanners[2]. A kind
    // past the last banner is ignored, which keeps the index within the array.
    if (kind >= std::ssize(kBanners)) return;
    banner_.SetImage(fmt::format("res/quorvel/07_gameplay/tlmn/{}", kBanners[kind]));
    banner_.SetVisible(true);
}

// Pass and Put look as usable as they are: the turn may have come during the deal, or not yet.
void CGrTLMN::OnFinishSetCard() {
    for (platform::Widget* button : {&sortButton_, &passButton_, &putButton_}) button->SetVisible(true);
    if (Rules().IsMyTurn()) {
        SetTurnButtonsNormal();
    } else {
        SetTurnButtonsDisable();
    }
    Rules().ShowSuggestions();
    ShowCardCountAll();
}

// The pictures glide to their places but change size at once. Three cards lie at x, x + 30 and x +
// 60, each overlapped by the next if they are stacked in order.
void CGrTLMN::LayOutPlay(std::span<CGrCard* const> play) {
    float x = GetPlayStartX(std::ssize(play), kPlayStep);
    for (CGrCard* card : play) {
        card->MoveTo({x, kPlayY}, kPlaySeconds);
        card->SetScale(kPlayScale);
        x += kPlayStep;
    }
}

// Must run while the rules still list the beaten play as the table cards. A card at y 10 ends at
// 70.
void CGrTLMN::RaiseBeatenCards() {
    for (const CCard& card : Game().TableCards()) {
        if (CGrCard* picture = Cards().GetGrCard(card))
            picture->MoveTo(picture->GetPos() + kBeatenRise, kPlaySeconds);
    }
}

// Goes over the whole hand and sets each picture either way, so cards darkened by an earlier call
// light up again when they are listed. An empty set darkens the entire hand.
void CGrTLMN::UpdateSuggestCards(const CCardSet& suggested) {
    for (const CCard& card : Game().HandOf(*Game().me)) {
        CGrCard* picture = Cards().GetGrCard(card, 0, CardPlace::kHand);
        if (!picture) continue;
        if (suggested.Contains(card)) {
            picture->HideDark();
        } else {
            picture->ShowDark();
        }
    }
}

// The whole hand moves and is stacked anew, because the suggestions may have changed its order.
void CGrTLMN::ShowSelection(CGrCard& /*card*/) {
    for (const CCard& card : Game().HandOf(*Game().me)) {
        CGrCard* picture = Cards().GetGrCard(card, 0, CardPlace::kHand);
        if (!picture) continue;
        // Bringing each card to the top in hand order leaves every later card above the earlier
        // ones.
        Cards().OnTopIndex(*picture);
        picture->MoveTo(GetHandCardPos(card), kSelectSeconds);
    }
}

void CGrTLMN::OnButtonSortClick() {
    CGrSheddingTable::OnButtonSortClick();
    CSound::PlaySound("sound/XepBai.mp3");
}

void CGrTLMN::OnButtonLeftClick() {
    CGameTLMN& game = Rules();
    if (!game.IsMyTurn()) return;
    // The selection is dropped before the hand is arranged, because a selected card's place is the
    // raised one.
    game.UnselectAllCard();
    ArrangeHoldCard();
    game.RequestTLMNLeftTurn();
    SetButtonDisable(passButton_);
}

void CGrTLMN::Play(const CCardSet& play) {
    CGameTLMN& game = Rules();
    // A refused play returns before anything is sent or greyed, so the selection stands and the
    // player can change it and try again.
    if (!tienlen::IsLegalPlay(play, game.TableCards())) return RefuseIllegalPlay();
    game.RequestTLMNPutCard(play);
    SetButtonDisable(putButton_);
}
