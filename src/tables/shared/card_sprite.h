// One card on the table: a face of the deck, which can also lie face down, or a back, which stands for a card
// that the local player may not see. Only the card holder makes them. Positions are from the table's centre.
#pragma once

#include "platform/scene/geometry.h"
#include "rules/shared/card.h"

namespace platform {
class Node;
class Widget;
}  // namespace platform

enum class CardPlace {
    kFree,  // in the pool
    kHand,
    kDown,  // played, discarded or arranged
    kMeld,
};

class CGrCard {
public:
    static constexpr int kNoSeat = -1;
    static constexpr int kNoIndex = -1;
    static constexpr int kRankCount = 13;

    // The scales of the local player's hand and of the others' cards.
    static constexpr float kLargeScale = .8f;
    static constexpr float kSmallScale = .5f;

    // `card` is in the pool's numbering, 1 to 13 for 3 to king, ace, 2. A hidden card makes a back.
    CGrCard(platform::Node& parent, CCard card);
    CGrCard(const CGrCard&) = delete;
    CGrCard& operator=(const CGrCard&) = delete;

    CCard Card() const { return card_; }
    bool LiesIn(int atSeat, CardPlace atPlace) const { return seat == atSeat && place == atPlace; }
    void LayIn(int atSeat, CardPlace atPlace);
    // Frees the card and takes its overlay off.
    void Reset();

    // Both make the card visible. A back stays a back.
    void ShowFront();
    void ShowBack();
    bool IsShowBack() const;
    // The overlay that darkens the card. Turning the card to its back takes it off.
    void ShowDark();
    void HideDark();
    bool IsDark() const;

    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetScale(float scale);
    float GetScale() const;
    // Before scaling.
    platform::Size FaceSize() const;

    platform::Vec2 GetPos() const;
    // Both end a move that is under way.
    void SetPos(platform::Vec2 position);
    void MoveTo(platform::Vec2 position, float seconds);
    // Throws the card there and shrinks it on the way.
    void PutTo(platform::Vec2 position);
    // Keeps the card under the finger that drags it.
    void OnMove();

    int seat = kNoSeat;
    CardPlace place = CardPlace::kFree;
    int handIndex = kNoIndex;
    // For the tables on which cards are dragged.
    bool moved = false;

private:
    friend class CGrCardHolder;

    // Exchanges position, seat, place, side and visibility.
    void SwapSpot(CGrCard& other);

    const CCard card_;
    platform::Node& root_;
    platform::Widget& face_;
    platform::Node& back_;
    platform::Node& overlay_;
    platform::Vec2 target_;      // where the card lies or is heading
    platform::Vec2 finger_;      // the latest point of the touch on it
    platform::Vec2 grabOffset_;  // from the card to that finger, when it came down
};
