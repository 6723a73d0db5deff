/*
 * Lets tests touch and read cards by name. A name such as "3s" is turned into a card, its face is
 * looked up in the card holder, and the face's position gives the point to touch. The other way
 * round, visible faces are filtered, sorted by position and written back as names, so that a test
 * can compare a whole row with one string.
 */
#include "support/card_flow.h"

#include <climits>
#include <random>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

using platform::Vec2;

namespace {

constexpr float kEdgeInset = 8;

// The name must belong to a card that has a face in the holder, because the result of the search
// is dereferenced directly.
CGrCard& FaceOf(std::string_view name) {
    return *std::ranges::find(CGui::Inst().CardHolder().Faces(), Cards(name)[0], &CGrCard::Card);
}

std::string NameFaces(const std::function<bool(const CGrCard&)>& wanted) {
    std::vector<const CGrCard*> faces;
    for (const CGrCard& face : CGui::Inst().CardHolder().Faces()) {
        if (face.IsVisible() && !face.IsShowBack() && wanted(face)) faces.push_back(&face);
    }
    // Compares x first and y only for equal x, so a column of cards reads as one group.
    std::ranges::stable_sort(
        faces, {}, [](const CGrCard* face) { return std::pair(face->GetPos().x, face->GetPos().y); });

    std::string names;
    for (const CGrCard* face : faces) {
        if (!names.empty()) names += ' ';
        // Reverses Cards: value 1 with suit 0 becomes "3s".
        names += {kTwoHighRanks[face->Card().value - 1], kSuitLetters[face->Card().suit]};
    }
    return names;
}

}  // namespace

void CardFlow::TapCards(std::string_view cards) {
    // A name takes two characters and a space, so names start at 0, 3, 6 and so on.
    for (std::size_t at = 0; at < cards.size(); at += 3) TapAt(PointOn(cards.substr(at, 2)));
    Animate(kMoveSeconds);
}

Vec2 CardFlow::PointOn(std::string_view card) {
    const CGrCard& face = FaceOf(card);
    // Half the scaled width leads to the edge, and the inset comes back inside it. A face 100 wide
    // at scale .8 gives 8 - 40 = -32.
    const Vec2 toLeftEdge{kEdgeInset - face.FaceSize().width * face.GetScale() / 2, 0};
    // Positions of faces count from the centre of the table, while touches need design
    // coordinates.
    return platform::kDesignSize.Center() + face.GetPos() + toLeftEdge;
}

Vec2 CardFlow::PositionOf(std::string_view card) {
    return FaceOf(card).GetPos();
}

float CardFlow::ScaleOf(std::string_view card) {
    return FaceOf(card).GetScale();
}

std::string CardFlow::FacesAt(int seat, CardPlace place) {
    return NameFaces([=](const CGrCard& face) { return face.LiesIn(seat, place); });
}

std::string CardFlow::FacesIn(CardPlace place) {
    return NameFaces([=](const CGrCard& face) { return face.place == place; });
}

std::string CardFlow::DarkFaces() {
    return NameFaces(&CGrCard::IsDark);
}

int CardFlow::BacksAt(int seat) {
    const auto liesFaceDown = [seat](const CGrCard& card) {
        return card.IsVisible() && card.IsShowBack() && card.LiesIn(seat, CardPlace::kHand);
    };
    CGrCardHolder& cards = CGui::Inst().CardHolder();
    // A hidden card may be a plain back or a face that is turned over, so both lists are counted.
    return std::ranges::count_if(cards.Backs(), liesFaceDown) +
           std::ranges::count_if(cards.Faces(), liesFaceDown);
}

bool CardFlow::SeatHasMark(int seat, SeatMark mark) {
    // Held in a std::function so that it can call itself. A sprite with the mark's image ends its
    // own branch, and if it is hidden the search goes on among its siblings.
    const std::function<bool(const platform::Node&)> shows = [&](const platform::Node& node) {
        const auto* sprite = dynamic_cast<const platform::Sprite*>(&node);
        if (sprite && sprite->GetPicture().Name() == LookOf(mark).image) return sprite->IsShown();
        return std::ranges::any_of(node.Children(), [&](const auto& child) { return shows(*child); });
    };
    return shows(CGui::Inst().GetClient(seat).Root());
}

bool CardFlow::SeatShows(int seat, std::string_view part) {
    return CGui::Inst().GetClient(seat).Root().Get(part).IsShown();
}

std::string CardFlow::SeatText(int seat, std::string_view part) {
    const auto& label = CGui::Inst().GetClient(seat).Root().Get<platform::Label>(part);
    return label.IsShown() ? label.Text() : "";
}

std::string CardFlow::ImageOf(std::string_view path) {
    const auto& sprite = CGui::Inst().Root().Get<platform::Sprite>(path);
    return std::string(sprite.IsShown() ? sprite.GetPicture().Name() : "");
}

void CardFlow::PushWildMessages(const std::vector<int>& types, const std::vector<const char*>& buttons) {
    constexpr int kNumbers[] = {0,  1,  1,  2,     3,       4,       5,       6,
                                13, 14, -1, kMyId, IdOf(0), IdOf(2), INT_MAX, INT_MIN};
    // The fixed seed repeats the same 400 messages on each run, with 0 to 29 integers apiece.
    // Nothing is asserted here; the point is that the table gets through them.
    std::mt19937 random(4);
    for (int count = 0; count < 400; ++count) {
        Wire message(types[random() % types.size()]);
        for (auto ints = random() % 30; ints > 0; --ints)
            message.Int(kNumbers[random() % std::size(kNumbers)]);
        Push(message);
        TapAt({568, 160});
        for (const char* button : buttons) Driver().Tap(button);
    }
}

Wire& CardFlow::AddCards(Wire& message, const CCardSet& cards) {
    for (const CCard& card : cards) message.Int(card.value, card.suit);
    return message;
}

// For "3s 3c" this appends 2, then 1 0 and 1 1.
Wire& CardFlow::AddCountedCards(Wire& message, const CCardSet& cards) {
    return AddCards(message.Int(cards.Size()), cards);
}
