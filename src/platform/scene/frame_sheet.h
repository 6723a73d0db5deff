// Many frames in one picture, and the action that plays them on a sprite.
//
// A sheet is a JSON file, whatever its ending. Frames are x, y, width, height in points from the top left:
//
//     {"image": "res/animation/dice.png", "frames": {"1.png": [0, 0, 80, 80], "2.png": [80, 0, 80, 80]}}
//
// The image is a resource name; a bare file name is looked for beside the sheet.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/action.h"
#include "platform/scene/picture.h"

namespace platform {

class FrameSheet {
public:
    // A sheet that is absent or faulty is reported as missing and has no frames.
    explicit FrameSheet(std::string_view name);

    // An unknown frame is reported as missing and gives no picture.
    Picture Frame(std::string_view frame) const;

private:
    std::string name_;
    std::map<std::string, Picture, std::less<>> frames_;
};

namespace act {

// Shows the frames in turn on a Sprite, which is left with the last one.
Action Animate(std::vector<Picture> frames, float secondsPerFrame);

}  // namespace act
}  // namespace platform
