/*
 * Moves cloned chip images between seats and doors without any list of stakes: the layer's
 * children are the only record. A chip's position says which door it is on, and its tag whose it
 * is and whether it is in play. Chips enter through Throw, leave play through TakeOutOfPlay, and
 * remain in the layer until Clear. Losing doors must be collected before SendAllHome, which sends
 * home whatever is still in play.
 */
#include "games/xocdia/chips.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/common/common.h"
#include "platform/scene/node.h"
#include "ui/widgets/motion.h"

using namespace xocdia;
using platform::Node;
using platform::Rect;
using platform::Vec2;

namespace {

// The areas must not overlap, or one chip would count for two doors.
constexpr PerDoor<Rect> kAreas{{
    {260, 380, 155, 70},
    {716, 380, 155, 70},
    {240, 240, 110, 50},
    {420, 240, 110, 50},
    {605, 240, 110, 50},
    {788, 240, 110, 50},
}};

constexpr float kChipScale = .4f;
constexpr float kBetSeconds = .2f;
constexpr float kSettleSeconds = .5f;

// Plus the seat: the chips of a player who has left, once another sits in his chair.
constexpr int kTagLeftBehind = 10;
// Must stay above every tag that Disown can give: with seats below 10, those are 10 to 19.
constexpr int kTagOutOfPlay = 100;

// Doubling makes chips without bound, and by this many the doors are long buried.
constexpr std::size_t kMostStakeChips = 1000;
// Leaves room for one twin beside each of the 1000 stake chips.
constexpr std::size_t kMostChips = 2 * kMostStakeChips;

Vec2 GetRanPoinPhinh(Door door) {
    const auto within = [](float span) {
        return static_cast<float>(CCommon::RandomNumber(CCommon::ToInt(span)));
    };
    const Rect& area = kAreas[door];
    return {area.x + within(area.width), area.y + within(area.height)};
}

// Tags 3 and 13 both give seat 3. A chip out of play no longer tells its seat, so this must be
// read before TakeOutOfPlay changes the tag.
int SeatOf(const Node& chip) {
    return chip.Tag() >= kTagLeftBehind ? chip.Tag() - kTagLeftBehind : chip.Tag();
}

void TakeOutOfPlay(Node& chip, Vec2 to, float seconds) {
    chip.SetTag(kTagOutOfPlay);
    CCommon::MoveTo(chip, to, seconds);
}

}  // namespace

// The seats are only viewed, so the caller's array must outlive this object.
CGrXocDiaChips::CGrXocDiaChips(Node& panel, std::span<const Vec2> seats)
    : panel_(panel), layer_(panel.Get("Panel_4_0")), seats_(seats) {}

void CGrXocDiaChips::Clear() {
    layer_.DetachChildren();
}

void CGrXocDiaChips::Bet(int seat, int value, Door door) {
    if (IsCrowded(kMostStakeChips)) return;
    // The template stands for a value and not for a seat, so the tag is set here. Double and Pay
    // set none and rely on the clone keeping its model's tag.
    Throw(panel_.Get(fmt::format("Image_{}", value)), seats_[seat], door, kBetSeconds).SetTag(seat);
}

bool CGrXocDiaChips::Double(int seat) {
    bool moved = false;
    // OfSeat returns a finished list, so chips thrown in the loop are not doubled in turn.
    for (const Node* chip : OfSeat(seat)) {
        for (const Door door : kDoors) {
            if (!kAreas[door].Contains(chip->Position())) continue;
            if (!IsCrowded(kMostStakeChips)) Throw(*chip, seats_[seat], door, kBetSeconds);
            moved = true;
        }
    }
    return moved;
}

bool CGrXocDiaChips::Cancel(int seat) {
    return SendHome(OfSeat(seat), kBetSeconds);
}

void CGrXocDiaChips::Disown(int seat) {
    for (Node* chip : OfSeat(seat)) chip->SetTag(kTagLeftBehind + seat);
}

bool CGrXocDiaChips::Refund(Door door) {
    return SendHome(InPlay(door), kSettleSeconds);
}

bool CGrXocDiaChips::Collect(Door door, Vec2 collector) {
    const Chips lost = InPlay(door);
    for (Node* chip : lost) TakeOutOfPlay(*chip, collector, kSettleSeconds);
    return !lost.empty();
}

bool CGrXocDiaChips::Pay(Door door, Vec2 payer) {
    const Chips won = InPlay(door);
    for (const Node* chip : won) {
        if (!IsCrowded(kMostChips)) Throw(*chip, payer, door, kSettleSeconds);
    }
    return !won.empty();
}

bool CGrXocDiaChips::SendAllHome() {
    return SendHome(InPlay(), kSettleSeconds);
}

// The pointers are borrowed, and good only while the layer holds the chips.
CGrXocDiaChips::Chips CGrXocDiaChips::InPlay(std::optional<Door> door) const {
    Chips chips;
    for (const platform::NodePtr& chip : layer_.Children()) {
        if (chip->Tag() == kTagOutOfPlay) continue;
        if (!door || kAreas[*door].Contains(chip->Position())) chips.push_back(chip.get());
    }
    return chips;
}

CGrXocDiaChips::Chips CGrXocDiaChips::OfSeat(int seat) const {
    Chips chips = InPlay();
    std::erase_if(chips, [seat](const Node* chip) { return chip->Tag() != seat; });
    return chips;
}

Node& CGrXocDiaChips::Throw(const Node& model, Vec2 from, Door door, float seconds) {
    const platform::NodePtr chip = model.Clone();
    chip->SetScale(kChipScale);
    chip->SetVisible(true);
    chip->SetPosition(from);
    layer_.Attach(chip);
    CCommon::MoveTo(*chip, GetRanPoinPhinh(door), seconds);
    return *chip;
}

bool CGrXocDiaChips::SendHome(const Chips& chips, float seconds) {
    for (Node* chip : chips) TakeOutOfPlay(*chip, seats_[SeatOf(*chip)], seconds);
    return !chips.empty();
}

// Counts chips out of play as well, since they are still in the layer.
bool CGrXocDiaChips::IsCrowded(std::size_t limit) const {
    return layer_.Children().size() >= limit;
}
