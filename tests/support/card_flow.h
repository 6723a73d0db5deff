// The fixture of journeys at a card table. Cards are named by what their pictures show, as in "3s Tc Qd 2h",
// whatever the game's own numbering.
#pragma once

#include "support/cards.h"
#include "support/flow.h"
#include "tables/shared/card_sprite.h"
#include "tables/shared/seat_marks.h"

class CardFlow : public Flow {
protected:
    // Long enough for any deal to end, and for any card to arrive.
    static constexpr double kDealSeconds = 3;
    static constexpr double kMoveSeconds = .6;

    // Touches the left edge of each card, which its neighbour never covers, and lets it move.
    void TapCards(std::string_view cards);
    static platform::Vec2 PointOn(std::string_view card);
    // The card's centre, from the table's centre.
    static platform::Vec2 PositionOf(std::string_view card);
    static float ScaleOf(std::string_view card);

    // The cards that lie face up, from left to right and then from the bottom up.
    static std::string FacesAt(int seat, CardPlace place = CardPlace::kHand);
    static std::string FacesIn(CardPlace place);
    static std::string DarkFaces();
    // How many cards of the seat's hand lie face down.
    static int BacksAt(int seat);

    static bool SeatHasMark(int seat, SeatMark mark);
    // A part of a seat, such as "TurnTimer", "TextLeft", "TextGold", "MoneyChange" or "NumberBg/Text1".
    static bool SeatShows(int seat, std::string_view part);
    // Empty while the part is not shown.
    static std::string SeatText(int seat, std::string_view part);

    // The name of the picture that a shown sprite of the table has, or else an empty text.
    static std::string ImageOf(std::string_view path);

    // Sends messages of those types that are full of odd numbers, and after each touches the cards and
    // buttons.
    void PushWildMessages(const std::vector<int>& types, const std::vector<const char*>& buttons);

    // Appends value and suit of each card, without and with their number in front.
    static Wire& AddCards(Wire& message, const CCardSet& cards);
    static Wire& AddCountedCards(Wire& message, const CCardSet& cards);
};
