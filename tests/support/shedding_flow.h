// What the journeys at a Tiến Lên and at a Sâm table share: the messages that both games lay out alike.
#pragma once

#include "support/card_flow.h"

class SheddingFlow : public CardFlow {
protected:
    SheddingFlow(int dealType, int playType) : dealType_(dealType), playType_(playType) {}

    // Sends the cards in reverse, so that the client has to sort them.
    void DealHand(std::string_view cards) {
        CCardSet dealt = Cards(cards);
        std::ranges::reverse(dealt);
        Wire deal(dealType_);
        Push(AddCountedCards(deal, dealt));
        Animate(kDealSeconds);
    }

    void Plays(int userId, std::string_view cards, bool closesTrick = false) {
        Push(AddCountedCards(Wire(playType_).Int(userId), Cards(cards)).Int(closesTrick));
        Animate(kMoveSeconds);
    }

    // The row of a player who had 100.000.
    static Wire& AddResult(Wire& message, int userId, double change) {
        message.Int(userId, /*rank*/ 1, /*experience*/ 70, /*gained*/ 20, 0, 0);
        return message.Double(100'000 + change).Double(change).Double(0).Text("user", 30).Text("Tên mới", 30);
    }

    static std::string CardCountAt(int seat) { return SeatText(seat, "NumberBg/Text1"); }

private:
    const int dealType_;
    const int playType_;
};
