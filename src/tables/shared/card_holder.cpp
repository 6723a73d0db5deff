/*
 * Creates the card pictures once and then re-uses them: finding one means searching the deques for
 * a value, a free place, or a seat and place. LayIn takes a picture out of the free ones, and
 * Reset frees them all again. When a card becomes known, its face trades spots with a back that
 * lies there, and carries on that back's move. Touches pass a filter here before the table on show
 * hears of them.
 */
#include "tables/shared/card_holder.h"

#include <algorithm>
#include <utility>

#include "core/state/global.h"
#include "platform/log.h"
#include "platform/widgets/widget.h"

using platform::TouchPhase;
using platform::Vec2;

namespace {

constexpr int kDeckSize = CGrCard::kRankCount * kSuitCount;
constexpr float kCatchUpSeconds = .3f;

template <typename Predicate>
CGrCard* FindFirst(std::deque<CGrCard>& cards, Predicate matches) {
    const auto found = std::ranges::find_if(cards, matches);
    return found != cards.end() ? &*found : nullptr;
}

bool IsFree(const CGrCard& card) {
    return card.place == CardPlace::kFree;
}

}  // namespace

CGrCardHolder::CGrCardHolder(platform::Node& parent) : root_(parent.Add()) {
    root_.SetName("Cards");
    root_.SetPosition(platform::kDesignSize.Center());
    for (int index = 0; index < kDeckSize; ++index) {
        backs_.emplace_back(root_, CCard());
        // A deque does not move its elements when it grows at the end, so the touch handler can
        // hold a reference to the card. Index 5, for example, is value 2 of suit 1.
        ListenToTouches(faces_.emplace_back(root_, CCard{index / kSuitCount + 1, index % kSuitCount}));
    }
    Reset();
}

void CGrCardHolder::SetTable(CCardHolderDelegate* table) {
    table_ = table;
    for (CGrCard& card : faces_) card.face_.SetEndsOutside(table && table->TouchesEndOffCards());
    Reset();
}

void CGrCardHolder::Reset() {
    deal_.reset();
    inputEnabled_ = false;
    // The numbering restarts before the loop, which then gives the backs 0 to 51 and the faces 52
    // to 103.
    nextZOrder_ = 0;
    const Vec2 restPos = table_ ? table_->GetRestPos() : Vec2();
    for (std::deque<CGrCard>* cards : {&backs_, &faces_}) {
        for (CGrCard& card : *cards) {
            card.Reset();
            card.SetPos(restPos);
            card.SetScale(CGrCard::kSmallScale);
            card.SetVisible(false);
            OnTopIndex(card);
        }
    }
}

void CGrCardHolder::SetVisible(bool visible) {
    root_.SetVisible(visible);
}

CGameLogic* CGrCardHolder::Logic() const {
    // Null without a table, so a caller that has tested this may use table_ as well.
    return table_ ? CGlobal::Inst().Logic() : nullptr;
}

CGrCard* CGrCardHolder::FindFace(CCard card) {
    // No game numbers beyond a high ace, so a table's conversion never meets a wild value.
    constexpr int kHighestValue = 14;
    if (card.value < 1 || card.value > kHighestValue || card.suit < 0 || card.suit >= kSuitCount)
        return nullptr;
    // The faces stop at 13, so a high ace, 14, is only found if the table's conversion lowers it.
    const CCard pooled = table_ ? table_->ToPoolCard(card) : card;
    return FindFirst(faces_, [pooled](const CGrCard& face) { return face.Card() == pooled; });
}

CGrCard* CGrCardHolder::GetGrCard(CCard card) {
    if (!card.IsHidden()) return FindFace(card);
    // The back stays free until the caller lays it in, so a second call before that returns the
    // same one.
    CGrCard* back = FindFirst(backs_, IsFree);
    if (!back) platform::Log("NULL");
    return back;
}

CGrCard* CGrCardHolder::GetGrCard(CCard card, int seat, CardPlace place) {
    return BringFace(card, seat, place, "NOT FOUND 1239");
}

CGrCard* CGrCardHolder::GetGrCardBinh(CCard card, int seat, CardPlace place) {
    return BringFace(card, seat, place, "NOT FOUND 123");
}

// A face that finds no back in its new spot is laid there as it is: taking a back from some other spot would
// carry it off to that one.
CGrCard* CGrCardHolder::BringFace(CCard card, int seat, CardPlace place, std::string_view noBackNote) {
    CGrCard* face = seat >= 0 ? FindFace(card) : nullptr;
    if (!face || face->LiesIn(seat, place)) return face;
    if (CGrCard* back = FindFirst(backs_, [=](const CGrCard& each) { return each.LiesIn(seat, place); })) {
        // The back takes the seat and place that the face had, so a back that replaces a free face
        // is free again.
        SwapCard(*back, *face);
    } else {
        platform::Log("{}", noBackNote);
        face->LayIn(seat, place);
    }
    return face;
}

CGrCard* CGrCardHolder::GetGrCardByValue(CCard card) {
    return card.IsHidden() ? FindFirst(faces_, IsFree) : FindFace(card);
}

CGrCard* CGrCardHolder::GetCardImageByIndex(int handIndex, int seat, CardPlace place) {
    const auto matches = [=](const CGrCard& card) {
        return card.handIndex == handIndex && card.LiesIn(seat, place);
    };
    CGrCard* face = FindFirst(faces_, matches);
    return face ? face : FindFirst(backs_, matches);
}

void CGrCardHolder::OnTopIndex(CGrCard& card) {
    card.root_.SetZOrder(nextZOrder_++);
}

void CGrCardHolder::SwapTwoGrCard(CGrCard& one, CGrCard& other) {
    one.SwapSpot(other);
    std::swap(one.handIndex, other.handIndex);
}

// Each also takes over the other's scale, and the move that it was making.
void CGrCardHolder::SwapCard(CGrCard& back, CGrCard& face) {
    const auto takeOver = [](CGrCard& card, float scale, Vec2 target) {
        card.SetScale(scale);
        if (target != card.GetPos()) card.MoveTo(target, kCatchUpSeconds);
    };
    const float backScale = back.GetScale();
    // Both targets are read before the swap, since SwapSpot goes through SetPos, which stops the
    // move and overwrites target_. If a back is caught at x 40 on its way to 100, the face appears
    // at 40 and goes on to 100.
    const Vec2 backTarget = back.target_;
    const Vec2 faceTarget = face.target_;
    back.SwapSpot(face);
    takeOver(back, face.GetScale(), faceTarget);
    takeOver(face, backScale, backTarget);
}

void CGrCardHolder::ListenToTouches(CGrCard& card) {
    card.face_.SetTouchHandler([this, &card](const platform::Touch& touch) {
        // Tested for every phase, so a deal that starts in the middle of a drag silences the rest
        // of it.
        if (!TakesTouches(card)) return;
        card.finger_ = touch.position;
        switch (touch.phase) {
            case TouchPhase::Began:
                card.grabOffset_ = touch.position - card.GetPos();
                return table_->OnCardDown(card);
            case TouchPhase::Moved: return table_->OnCardMove(card);
            case TouchPhase::Ended: return table_->OnCardUp(card);
            case TouchPhase::Cancelled: return;
        }
    });
}

bool CGrCardHolder::TakesTouches(const CGrCard& card) const {
    return inputEnabled_ && Logic() && card.seat == 0 &&
           (!card.IsShowBack() || table_->TouchesFaceDownCards());
}
