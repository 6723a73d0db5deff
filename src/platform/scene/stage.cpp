#include "platform/scene/stage.h"

namespace platform {

Stage::Stage() {
    stage_ = this;
    Node::SetSize(kDesignSize);
}

// Nodes that someone else holds may outlive the stage.
Stage::~Stage() {
    SetStage(nullptr);
    for (const auto& entry : busy_) {
        if (const NodePtr node = entry.lock()) node->scheduled_ = false;
    }
}

void Stage::AdvanceNodes(float dt) {
    ++frame_;
    // Nodes that become busy during the loop wait for the next frame.
    for (std::size_t i = 0, count = busy_.size(); i < count; ++i) {
        if (const NodePtr node = busy_[i].lock()) node->Advance(dt);
    }
    std::erase_if(busy_, [](const std::weak_ptr<Node>& entry) {
        const NodePtr node = entry.lock();
        if (!node) return true;
        node->scheduled_ = node->IsOnStage() && node->NeedsFrames();
        return !node->scheduled_;
    });
}

}  // namespace platform
