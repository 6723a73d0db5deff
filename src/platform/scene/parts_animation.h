// Pictures that move by keyframes, for effects such as a shower of coins. The file is JSON:
//
//     {"pieces": [{"name": "coin", "image": "effect/coin.png", "x": 0, "y": 0, "opacity": 0}],
//      "clips": {"burst": {"duration": 1.5,
//                          "tracks": {"coin": [{"t": 0, "opacity": 255}, {"t": 1.5, "y": 200}]}}}}
//
// Pieces are listed back to front, each centred on its x and y about the node's position. A piece and a key
// may give x, y, scale, rotation (degrees clockwise) and opacity (0 to 255). What a key leaves out stays as
// in the key before it, or for the first key as in the piece. Keys are in order of time, and values run
// linearly between them. An image is a resource name; a bare file name is looked for beside the file.
#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/node.h"

namespace platform {

struct PartsClip;
struct PartsFile;

class PartsAnimation : public Node {
public:
    PartsAnimation() = default;
    // A file that is absent or faulty is reported as missing and shows nothing.
    explicit PartsAnimation(std::string_view name);

    // Plays a clip once from its start, and stays on its last pose.
    void Play(std::string_view clip);
    bool IsPlaying() const;
    // 0.5 plays at half speed.
    void SetSpeed(float speed) { speed_ = speed; }

protected:
    void Tick(float dt) override;
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    std::shared_ptr<const PartsFile> file_;
    const PartsClip* clip_ = nullptr;
    float time_ = 0;
    float speed_ = 1;
};

}  // namespace platform
