// The root of everything on screen. It advances the nodes that are busy and knows when to draw again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

class Stage final : public Node {
public:
    Stage();
    ~Stage() override;

    // Runs one frame of actions and ticks. Idle nodes cost nothing, however many there are.
    void AdvanceNodes(float dt);

    // Whether anything shown has changed since MarkDrawn().
    bool IsDirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }
    void MarkDrawn() { dirty_ = false; }

private:
    friend class Node;

    std::vector<std::weak_ptr<Node>> busy_;
    std::uint64_t frame_ = 0;
    bool dirty_ = true;
};

}  // namespace platform
