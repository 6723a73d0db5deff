/*
 * Plays the ritual as a chain of phases driven by OnFrame. Start sends the two halves of the backs
 * hopping over the left and right piles, and once they have settled the halves join and the choice
 * of the stock begins. ChonNoc and BocCai lead on to drawing and dealing, each through Begin,
 * whose pause ends in Act. A back carries the number of its pile, and that number, not its place
 * on the screen, decides where it is sent later. Reset returns everything to idle.
 */
#include "tables/chan/ritual.h"

#include <fmt/core.h>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "rules/chan/game.h"
#include "tables/chan/layout.h"
#include "tables/chan/parts.h"
#include "ui/widgets/motion.h"
#include "ui/widgets/tap.h"

using chan::kDeckSize;
using chan::kPileCount;
using platform::Vec2;

namespace {

// The deck's spot, the five piles of the right half, and the five of the left half, which join them.
constexpr Vec2 CARD_POS[] = {{198, -9},   {97, 90},   {202, 178},   {315, 100},   {276, -101}, {138, -100},
                             {-224, 177}, {-111, 99}, {-150, -102}, {-288, -102}, {-330, 88}};
constexpr int kDeckSpot = 0;
// The deck's own menu lies apart from it, and is never offered.
constexpr Vec2 kDeckMenuPos{10, 10};
constexpr int kFirstRightPile = 1;
constexpr int kFirstLeftPile = 6;
constexpr int kLastLeftPile = 10;

constexpr int kHalf = kDeckSize / 2;
// Cards are laid in twos up to here, then singly, and the last few go back to the deck's spot.
constexpr int kFirstSingle = 90;
constexpr int kFirstSpare = 95;

constexpr float kCardScale = .45f;
constexpr Vec2 kFaceDrop{0, 100};  // a face stands on its pivot, and a back is centred
constexpr float kHopSeconds = .1f;
constexpr float kPauseSeconds = 1;
constexpr float kDealSeconds = .5f;

constexpr Vec2 kGatherPos{0, 70};
constexpr float kGatherScale = .2f;
constexpr float kGatherSeconds = .7f;

constexpr Vec2 kPromptPos{300, -230};
constexpr float kPromptStretch = .8f;
constexpr float kPromptWidth = 370;

int LeftPileOf(int back) {
    // Two neighbouring backs share a pile, and the piles repeat in a cycle of five: back 13 gives
    // 13 / 2 = 6, 6 % 5 = 1, so pile 7.
    return kFirstLeftPile + back / 2 % kPileCount;
}

int RightPileOf(int back) {
    // Backs 88 and 89 share pile 5. From 90 on each back takes the next pile by itself, so 90 goes
    // to pile 1 and 94 to pile 5.
    return kFirstRightPile + (back < kFirstSingle ? back / 2 : back) % kPileCount;
}

bool CanBePicked(int pile) {
    // The left piles, 6 and up, are refused, since they are gone once the halves have joined. The
    // deck's own spot passes.
    return pile >= kDeckSpot && pile <= kPileCount;
}

int PileBefore(int pile) {
    // Wraps round within the right piles: 4 gives 3, and 1 gives 5.
    return pile > kFirstRightPile ? pile - 1 : kPileCount;
}

}  // namespace

CGrChanDistributeHolder::CGrChanDistributeHolder(platform::Node& table, platform::Node& stock)
    : root_(chan::AddLayer(table, "Ritual", chan::kCardsZ)),
      stock_(stock),
      prompt_(AddAt(root_, "Prompt", kPromptPos)),
      promptText_(chan::AddText(prompt_, "TextPrompt", {})) {
    auto& board = prompt_.Add<platform::Sprite>(chan::kBoardImage);
    board.SetScale(kPromptStretch, 1);
    board.SetZOrder(-1);
    promptText_.SetMaxWidth(kPromptWidth);

    for (int i = 0; i < kDeckSize; ++i) backs_.push_back({{root_, CCard{}}});
    // BocCai looks a face up by its kind, so the faces must stay in the order of their kinds.
    for (int kind = 0; kind < chan::kKinds; ++kind) faces_.push_back({{root_, chan::CardAt(kind)}});
    for (int pile = kDeckSpot; pile <= kPileCount; ++pile) {
        // Menus are indexed by pile, and pile 0 is the deck.
        const Vec2 position = pile == kDeckSpot ? kDeckMenuPos : CARD_POS[pile];
        auto& menu = AddAt<platform::Button>(root_, fmt::format("ButtonPile{}", pile), position,
                                             "res/chan_card/CHAN_OVER.png");
        menu.SetScale(kCardScale);
        OnTap(menu, [this, pile] { OnMenuClick(pile); });
        menus_[pile] = &menu;
    }
    // Must come last, because it hides the prompt and goes through every menu.
    Reset();
}

template <typename Visitor>
void CGrChanDistributeHolder::ForEachCard(Vec2 point, Visitor visit) {
    for (PileCard& back : backs_) visit(back, point);
    // Lowers the faces by their drop, so callers give one point for both: {0, 70} becomes {0, -30}
    // for a face.
    for (PileCard& face : faces_) visit(face, point - kFaceDrop);
}

void CGrChanDistributeHolder::Reset() {
    phase_ = Phase::kIdle;
    pause_.Stop();
    // With both counters at their ends the two spreading steps do nothing until Start sets them
    // back.
    nextLeft_ = kHalf;
    nextRight_ = kDeckSize;
    lastMenu_ = stockPile_ = drawnPile_ = kNoPile;
    ForEachCard({}, [](PileCard& card, Vec2) {
        card.picture.Reset();
        card.pile = kNoPile;
    });
    prompt_.SetVisible(false);
    HideFilters();
}

void CGrChanDistributeHolder::OnFrame(float dt) {
    // Without a current game nothing moves on, and a running pause waits where it is.
    CChanGame* game = phase_ == Phase::kIdle ? nullptr : chan::CurrentGame();
    if (!game) return;
    if (pause_.IsRunning()) {
        pause_.Advance(dt);
        // Acts once, on the frame in which the pause runs out.
        if (!pause_.IsRunning()) Act(*game);
    }
    SpreadLeftHalf();
    SpreadRightHalf();
    if (IsFinishDistribute()) {
        // Joins before the phase changes, so that every back has a right pile's number or the
        // deck's by the time a stock can be picked.
        JoinHalves();
        Begin(Phase::kChoosingStock);
    }
}

void CGrChanDistributeHolder::Begin(Phase phase) {
    phase_ = phase;
    pause_.Start(kPauseSeconds);
}

void CGrChanDistributeHolder::Act(CChanGame& game) {
    if (phase_ == Phase::kChoosingStock) return AskChooser(game, "chọn nọc");
    if (phase_ == Phase::kDrawing) return AskChooser(game, "bốc cái");
    // Begin is called for three phases only, so what is left here is dealing.
    DealPiles(game);
    HideFilters();
}

// --- Spreading. Each half hops from pile to pile, and leaves its lowest cards behind.

void CGrChanDistributeHolder::Start() {
    // Clears the picks and pile numbers of the last ritual before the backs are placed anew.
    Reset();
    phase_ = Phase::kSpreading;
    for (PileCard& back : backs_) back.picture.Place(CARD_POS[kDeckSpot], kCardScale);
    nextLeft_ = 0;
    nextRight_ = kHalf;
    MoveToPile(nextLeft_, kHalf, kFirstLeftPile);
    MoveToPile(nextRight_, kDeckSize, kFirstRightPile);
}

void CGrChanDistributeHolder::MoveToPile(int first, int end, int pile) {
    for (int i = first; i < end; ++i) {
        // The number changes at once, while the picture is still on its way. An empty range does
        // nothing, which ends a half's last hop.
        backs_[i].pile = pile;
        CCommon::MoveTo(backs_[i].picture.Root(), CARD_POS[pile], kHopSeconds);
    }
}

bool CGrChanDistributeHolder::StandsAt(int back, int pile) const {
    // An exact comparison: a hop counts as done only when the position equals the pile's own.
    return backs_[back].picture.Root().Position() == CARD_POS[pile];
}

void CGrChanDistributeHolder::SpreadLeftHalf() {
    if (nextLeft_ >= kHalf || !StandsAt(nextLeft_, LeftPileOf(nextLeft_))) return;
    nextLeft_ += 2;
    // The pair just passed stays, and the rest of the half hops on. After backs 0 and 1 settle on
    // pile 6, backs 2 and up go to pile 7.
    MoveToPile(nextLeft_, kHalf, LeftPileOf(nextLeft_));
}

void CGrChanDistributeHolder::SpreadRightHalf() {
    if (nextRight_ >= kDeckSize) return;
    // From here on it takes a step in each frame, without waiting for a back to arrive.
    if (nextRight_ >= kFirstSpare) return MoveToPile(++nextRight_ + 1, kDeckSize, kDeckSpot);
    if (!StandsAt(nextRight_, RightPileOf(nextRight_))) return;
    nextRight_ += nextRight_ < kFirstSingle ? 2 : 1;
    MoveToPile(nextRight_, kDeckSize, RightPileOf(nextRight_));
}

bool CGrChanDistributeHolder::IsFinishDistribute() const {
    // The last left back stands on pile 10 at the end of every round of five, so it proves nothing
    // alone. The last back of the deck returns to the deck's spot only at the end. The phase keeps
    // the joining from happening twice.
    return phase_ == Phase::kSpreading && StandsAt(kHalf - 1, kLastLeftPile) &&
           StandsAt(kDeckSize - 1, kDeckSpot);
}

void CGrChanDistributeHolder::JoinHalves() {
    // A left back takes the right pile of the same rank, so pile 6 joins pile 1 and pile 10 joins
    // pile 5.
    for (int back = 0; back < kHalf; ++back) MoveToPile(back, back + 1, RightPileOf(back));
}

// --- Picking

void CGrChanDistributeHolder::AskChooser(CChanGame& game, std::string_view task) {
    const CGameClient* chooser = game.Chooser();
    if (!chooser) return;
    const bool mine = game.IsMe(*chooser);
    prompt_.SetVisible(true);
    promptText_.SetText(mine ? fmt::format("Mời bạn {}...", task)
                             : fmt::format("Xin chờ {} {}...", chan::NameOf(*chooser), task));
    for (int pile = kFirstRightPile; pile <= kPileCount; ++pile)
        menus_[pile]->SetVisible(mine && pile != lastMenu_);
}

void CGrChanDistributeHolder::HideFilters() {
    for (platform::Node* menu : menus_) menu->SetVisible(false);
}

void CGrChanDistributeHolder::OnMenuClick(int pile) {
    // Hidden before anything is sent, so that the same menu cannot be tapped twice.
    menus_[pile]->SetVisible(false);
    lastMenu_ = pile;
    CChanGame* game = chan::CurrentGame();
    const CGameClient* chooser = game ? game->Chooser() : nullptr;
    if (!chooser || !game->IsMe(*chooser)) return;
    if (phase_ == Phase::kChoosingStock) game->RequestChonNoc(pile);
    // The stock may still be on offer here if another player chose it, and a tap on it sends
    // nothing.
    if (phase_ == Phase::kDrawing && pile != stockPile_) game->RequestBocCai(pile);
}

void CGrChanDistributeHolder::ChonNoc(int pile) {
    if (!CanBePicked(pile)) return;
    stockPile_ = pile;
    for (int back = 0; back < kDeckSize; ++back) {
        // The stock's backs now carry the deck's number, so DealPiles finds them under no player's
        // pile and gathers them at the end.
        if (backs_[back].pile == pile) MoveToPile(back, back + 1, kDeckSpot);
    }
    Begin(Phase::kDrawing);
}

void CGrChanDistributeHolder::BocCai(int pile, CCard face, const CGameClient& drawer) {
    if (!CanBePicked(pile)) return;
    // The pile and the chair are kept for DealPiles, which runs only after the pause.
    drawnPile_ = pile;
    drawerChair_ = drawer.chair;
    // A card without a kind shows no face, but the deal still goes on.
    if (const int kind = chan::GetIndexCard({face, /*copy=*/0}); kind >= 0) {
        faces_[kind].pile = pile;
        faces_[kind].picture.Place(CARD_POS[pile] - kFaceDrop, kCardScale);
    }
    Begin(Phase::kDealing);
}

// --- Dealing

// The drawn pile goes to the drawer, and the piles before it to the players before him.
void CGrChanDistributeHolder::DealPiles(CChanGame& game) {
    const CGameClient* player = game.GetGameClientByChair(drawerChair_);
    if (!player) return;
    int pile = drawnPile_;
    for (int left = game.GetNumPlayer(); left > 0 && player; --left) {
        ForEachCard(chan::GetCardDistributePos(game.SeatOf(*player)), [pile](PileCard& card, Vec2 seat) {
            if (card.pile != pile) return;
            card.pile = kNoPile;
            CCommon::MoveTo(card.picture.Root(), seat, kDealSeconds);
        });
        pile = PileBefore(pile);
        // The stock's pile is passed over. With stock 3 and drawn pile 4, four players get piles
        // 4, 2, 1 and 5, starting with the drawer.
        if (pile == stockPile_) pile = PileBefore(pile);
        player = game.GetPrevClient(*player);
    }
    ForEachCard(kGatherPos, [](PileCard& card, Vec2 stock) {
        // Dealt cards have lost their number by now. What still has one is the stock, the spares
        // and any pile left over when there are fewer players.
        if (card.pile != kNoPile)
            CCommon::MoveAndScale(card.picture.Root(), stock, kGatherScale, kGatherSeconds);
    });
    stock_.SetVisible(true);
}
