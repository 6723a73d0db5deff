/*
 * Measures the visible rows along the scroll direction, then places them in a second pass, because
 * a vertical stack counts down from the final inner height.
 */
#include "platform/widgets/list_view.h"

namespace platform {

ListView::ListView(Size size, Direction direction, float gap) : ScrollView(size, direction), gap_(gap) {}

void ListView::StackRows() {
    const bool vertical = GetDirection() == Direction::Vertical;
    const auto advance = [&](const Rect& box) { return (vertical ? box.height : box.width) + gap_; };

    // Starting one gap short cancels the gap after the last row: three rows of 10 with a gap of 2
    // give -2 + 36 = 34.
    float length = -gap_;
    for (const NodePtr& row : Children()) {
        if (row->IsVisible()) length += advance(row->BoundingBox());
    }
    SetInnerSize(vertical ? Size{Width(), length} : Size{length, Height()});

    float filled = 0;
    for (const NodePtr& row : Children()) {
        if (!row->IsVisible()) continue;
        const Rect box = row->BoundingBox();
        const Vec2 corner = vertical
                                ? Vec2{(Width() - box.width) / 2, InnerSize().height - filled - box.height}
                                : Vec2{filled, (Height() - box.height) / 2};
        // Shifts the row by the distance between its box's corner and the wanted one, whatever its
        // anchor.
        row->SetPosition(row->Position() + corner - Vec2{box.x, box.y});
        filled += advance(box);
    }
}

NodePtr ListView::CloneSelf() const {
    return std::make_shared<ListView>(*this);
}

}  // namespace platform
