/*
 * Builds the messages and lookups that tests of the two betting games share. The Add functions
 * append fields to a Wire and return it, so that calls can be chained, while the picture functions
 * search the node tree of the interface.
 */
#include "support/betting_flow.h"

#include "platform/scene/sprite.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

namespace {

// The pictures that are shown at and below the node.
std::string Pictures(const platform::Node& node, std::string_view name = {}) {
    // A hidden node hides its whole subtree, so its children are not searched.
    if (!node.IsShown()) return "";
    const auto* sprite = dynamic_cast<const platform::Sprite*>(&node);
    std::string names(sprite && (name.empty() || node.Name() == name) ? sprite->GetPicture().Name() : "");
    for (const platform::NodePtr& child : node.Children()) names += Pictures(*child, name);
    return names;
}

}  // namespace

void BettingFlow::SitDown(int myChair) {
    ScriptTable(game_, {0, 2}, myChair);
    Push(Wire(64).Int(kLeft));
}

Wire& BettingFlow::AddHand(Wire& message, std::string_view cards) {
    for (std::size_t at = 0; at < cards.size(); at += 3) {
        // The dot fills value 1, so a 2 has value 2 and an ace 14.
        AddCards(message,
                 cards[at] == '?' ? CCardSet::Hidden(1) : Cards(cards.substr(at, 2), ".23456789TJQKA"));
    }
    return message;
}

Wire& BettingFlow::AddStake(Wire& message, int userId, double money, double bet) {
    return message.Int(userId).Double(money).Double(bet);
}

Wire& BettingFlow::AddOutcome(Wire& message, int userId, int won, double amount, std::string_view cards) {
    // The second number is the gold afterwards: winning 5000 gives 105000, losing it 95000.
    message.Int(userId, won).Double(amount).Double(100'000 + (won ? amount : -amount));
    return AddHand(message, cards).Int(70, 20);
}

void BettingFlow::DragCard(std::string_view card, platform::Vec2 by) {
    const platform::Vec2 grip = PointOn(card);
    Drag(grip, grip + by);
}

std::string BettingFlow::PictureOf(std::string_view name) {
    const std::string path = Pictures(CGui::Inst().Root(), name);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return path.substr(path.rfind('/') + 1);
}

bool BettingFlow::SeatPictures(int seat, std::string_view word) {
    return Pictures(CGui::Inst().GetClient(seat).Root()).find(word) != std::string::npos;
}
