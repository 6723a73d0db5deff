/*
 * The constructor clones the scene's first row up to the capacity, and Fill then places, shows or
 * hides those rows without creating more.
 */
#include "ui/widgets/row_list.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/widgets/scroll_view.h"

CGrRowList::CGrRowList(platform::ScrollView& view, int capacity, float pitch)
    : view_(view), rows_{&view.Get("Button0")}, pitch_(pitch) {
    rows_.front()->SetTag(0);
    rows_.front()->SetVisible(false);
    // Row 0 is the scene's own, so a capacity below 1 still leaves one row.
    for (int index = 1; index < capacity; ++index) {
        const platform::NodePtr row = rows_.front()->Clone();
        row->SetName(fmt::format("Button{}", index));
        row->SetTag(index);
        view_.Attach(row);
        rows_.push_back(row.get());
    }
}

void CGrRowList::Fill(int count, const Filler& fill) {
    count = std::clamp(count, 0, Capacity());
    view_.SetInnerHeight(pitch_ * static_cast<float>(count));
    // With a pitch of 100 and an inner height of 500, row 0 is centred at 450 and row 1 at 350.
    const float firstY = view_.InnerSize().height - pitch_ / 2;
    for (int index = 0; index < Capacity(); ++index) {
        platform::Node& row = Row(index);
        row.SetVisible(index < count);
        if (index >= count) continue;
        row.SetY(firstY - pitch_ * static_cast<float>(index));
        fill(row, index);
    }
}
