// The small things that the pieces of the Chắn table are made of.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"
#include "ui/widgets/add_at.h"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

class CChanGame;
struct CGameClient;

namespace chan {

inline constexpr std::string_view kBoardImage = "res/chan/wating_chan.png";
inline constexpr std::string_view kAcceptImage = "res/quorvel/01_splash/splash_popup_bt1.png";
inline constexpr std::string_view kDismissImage = "res/quorvel/01_splash/splash_popup_bt2.png";

// None unless the player is at a Chắn table.
CChanGame* CurrentGame();
std::string NameOf(const CGameClient& player);

// An empty node whose origin is the centre of the table.
platform::Node& AddLayer(platform::Node& table, std::string name, int zOrder);
// It swallows touches.
platform::Image& AddPanel(platform::Node& parent, std::string name, platform::Vec2 centre,
                          platform::Size size);
platform::Button& AddTitledButton(platform::Node& parent, std::string name, platform::Vec2 centre,
                                  std::string_view image, std::string title);
platform::Label& AddText(platform::Node& parent, std::string name, platform::Vec2 centre);
// Black, and wrapped at the width.
platform::Label& AddPaperText(platform::Node& parent, std::string name, platform::Vec2 centre, float width);
// Sets a wrapped text, in smaller letters if it would be higher than that.
void FitText(platform::Label& label, std::string text, float height);

}  // namespace chan
