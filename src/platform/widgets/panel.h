// A box that groups other nodes, anchored at its bottom-left corner. It may have a fill and a picture, and
// may clip its children. A touchable one that covers the screen makes a modal layer.
#pragma once

#include "platform/widgets/image.h"

namespace platform {

class Panel : public Image {
public:
    static constexpr Color kNoFill{0, 0, 0, 0};

    explicit Panel(Size size = {}, Color fill = kNoFill);

    // The fill's alpha does not fade the children.
    void SetFill(Color fill) { Change(fill_, fill); }
    void SetClipping(bool clipping) { Change(clipping_, clipping); }

    std::optional<Rect> ChildClip() const override;

protected:
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    Color fill_;
    bool clipping_ = false;
};

}  // namespace platform
