// The fixture of journeys at Liêng and Xì Tố. At a scripted table the local player sits on chair 1, and the
// other two, on chairs 2 and 0, have seats 1 and 4.
#pragma once

#include "support/card_flow.h"

class BettingFlow : public CardFlow {
protected:
    static constexpr int kRight = IdOf(2);
    static constexpr int kLeft = IdOf(0);
    static constexpr int kGone = 999;

    explicit BettingFlow(GameId game) : game_(game) {}

    // The player on the left is the host.
    void SitDown(int myChair = 1);
    void SetStage(int stage) { Push(Wire(65).Int(stage, 10)); }

    // Appends cards that are named as in "3s Ah", or as "??" when hidden.
    static Wire& AddHand(Wire& message, std::string_view cards);
    static Wire& AddStake(Wire& message, int userId, double money = 99'000, double bet = 1000);
    // A row of a result, which leaves the player with 70 points of experience.
    static Wire& AddOutcome(Wire& message, int userId, int won, double amount, std::string_view cards = "");

    // Drags a card by so much.
    void DragCard(std::string_view card, platform::Vec2 by);
    // The file name of what a sprite of the table shows, or nothing.
    static std::string PictureOf(std::string_view name);
    // Whether the seat shows a picture whose name holds the word.
    static bool SeatPictures(int seat, std::string_view word);

private:
    const GameId game_;
};
