// A scroll view whose children are rows, stacked in their order from the top or from the left, and centred.
#pragma once

#include "platform/widgets/scroll_view.h"

namespace platform {

class ListView : public ScrollView {
public:
    explicit ListView(Size size = {}, Direction direction = Direction::Vertical, float gap = 0);

    // Places the visible rows, fits the inner area to them and scrolls to the start. The scene loader does so
    // once; call it again after adding, hiding or resizing rows.
    void StackRows();

protected:
    NodePtr CloneSelf() const override;

private:
    float gap_;
};

}  // namespace platform
