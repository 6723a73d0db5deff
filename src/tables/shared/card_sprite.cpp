/*
 * Wraps the scene of one card: a face, a back and a dark overlay under one root node. Turning the
 * card shows or hides the back, while moves, scale and visibility act on the root. Seat, place and
 * hand index are plain records that do not follow from the position, so whoever moves a card to
 * another spot must update them too. target_ holds the end of the latest SetPos or MoveTo, from
 * which the holder resumes an interrupted move.
 */
#include "tables/shared/card_sprite.h"

#include <array>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "platform/widgets/widget.h"
#include "ui/widgets/add_scene.h"
#include "ui/widgets/motion.h"

using platform::Vec2;
namespace act = platform::act;

namespace {

constexpr std::array kRankNames{"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
constexpr std::array kSuitNames{"bich", "tep", "ro", "co"};
constexpr float kPutSeconds = .2f;

// The name of the card's scene file, and of the face in it.
std::string NameOf(CCard card) {
    if (card.IsHidden()) return "card_back";
    // Values count from 1 and suits from 0, so {1, 0} is 3_bich and {13, 3} is 2_co. Anything
    // outside makes at() throw.
    return fmt::format("{}_{}", kRankNames.at(card.value - 1), kSuitNames.at(card.suit));
}

}  // namespace

CGrCard::CGrCard(platform::Node& parent, CCard card)
    : card_(card),
      root_(AddScene(parent, NameOf(card) + ".csb")),
      face_(root_.Get<platform::Widget>(NameOf(card))),
      back_(root_.Get("card_back")),
      overlay_(root_.Get("card_overlay")) {
    ShowBack();
}

void CGrCard::LayIn(int atSeat, CardPlace atPlace) {
    seat = atSeat;
    place = atPlace;
}

void CGrCard::Reset() {
    LayIn(kNoSeat, CardPlace::kFree);
    handIndex = kNoIndex;
    moved = false;
    HideDark();
}

void CGrCard::ShowFront() {
    root_.SetVisible(true);
    // A hidden card has no other side, so its back stays up and IsShowBack remains true.
    back_.SetVisible(card_.IsHidden());
}

void CGrCard::ShowBack() {
    root_.SetVisible(true);
    back_.SetVisible(true);
    HideDark();
}

bool CGrCard::IsShowBack() const {
    return back_.IsVisible();
}

void CGrCard::ShowDark() {
    overlay_.SetVisible(true);
}

void CGrCard::HideDark() {
    overlay_.SetVisible(false);
}

bool CGrCard::IsDark() const {
    return overlay_.IsVisible();
}

void CGrCard::SetVisible(bool visible) {
    root_.SetVisible(visible);
}

bool CGrCard::IsVisible() const {
    return root_.IsVisible();
}

void CGrCard::SetScale(float scale) {
    root_.SetScale(scale);
}

float CGrCard::GetScale() const {
    return root_.ScaleX();
}

platform::Size CGrCard::FaceSize() const {
    return face_.GetSize();
}

Vec2 CGrCard::GetPos() const {
    return root_.Position();
}

void CGrCard::SetPos(Vec2 position) {
    target_ = position;
    // A move still running would carry the card away from the position set here.
    root_.StopActions();
    root_.SetPosition(position);
}

void CGrCard::MoveTo(Vec2 position, float seconds) {
    target_ = position;
    CCommon::MoveTo(root_, position, seconds);
}

void CGrCard::PutTo(Vec2 position) {
    root_.Run(act::Together(act::MoveTo(kPutSeconds, position), act::ScaleTo(kPutSeconds, kSmallScale)));
}

void CGrCard::OnMove() {
    // Keeps the grabbed point under the finger: a card at x 100 that was grabbed at 105 goes to
    // 120 when the finger reaches 125.
    root_.SetPosition(finger_ - grabOffset_);
}

void CGrCard::SwapSpot(CGrCard& other) {
    const auto take = [](CGrCard& card, Vec2 position, bool faceDown, bool visible) {
        card.SetPos(position);
        faceDown ? card.ShowBack() : card.ShowFront();
        // Comes last, since ShowBack and ShowFront both make the card visible.
        card.SetVisible(visible);
    };
    // Saved first, because the first take overwrites them. Scale and hand index are not part of
    // the exchange.
    const Vec2 position = GetPos();
    const bool faceDown = IsShowBack();
    const bool visible = IsVisible();
    take(*this, other.GetPos(), other.IsShowBack(), other.IsVisible());
    take(other, position, faceDown, visible);
    std::swap(seat, other.seat);
    std::swap(place, other.place);
}
