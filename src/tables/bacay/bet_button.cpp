/*
 * Builds the bet buttons in one common look and turns a seat number into the path of a picture in
 * that seat's colour. It keeps no state; the table, the popup and the side bet panel call it.
 */
#include "tables/bacay/bet_button.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "platform/widgets/button.h"
#include "ui/widgets/add_at.h"

namespace bacay {
namespace {

constexpr std::string_view kButtonImage = "res/quorvel/07_gameplay/bacay/button1.png";
constexpr std::string_view kDisabledImage = "res/quorvel/07_gameplay/bacay/button1-disable.png";
constexpr platform::Size kButtonSize{160, 55};
constexpr float kTitleSize = 20;
// The index is the seat number, so reordering the names recolours the seats.
constexpr std::array<std::string_view, kSeatCount> kColours{"cyan",  "orange", "violet",
                                                            "green", "red",    "blue"};

}  // namespace

platform::Button& AddBetButton(platform::Node& parent, std::string name, platform::Vec2 position) {
    auto& button = AddAt<platform::Button>(parent, std::move(name), position, kButtonImage, kButtonImage,
                                           kDisabledImage);
    button.SetSize(kButtonSize);
    button.SetTitleSize(kTitleSize);
    return button;
}

std::string GetSeatImage(int seat, std::string_view shape) {
    // Seat 2 with "stick" gives "res/bacay/button_violet_stick.png". A seat outside 0 to 5 makes
    // at() throw.
    return fmt::format("res/bacay/button_{}_{}.png", kColours.at(seat), shape);
}

}  // namespace bacay
