// The rows of a scrolling list. They are built once, as the scene's row "Button0" and copies of it named
// "Button1" and so on, each tagged with its index, and are filled anew whenever the list changes.
#pragma once

#include <functional>
#include <vector>

namespace platform {
class Node;
class ScrollView;
}  // namespace platform

class CGrRowList {
public:
    using Filler = std::function<void(platform::Node& row, int index)>;

    // Rows lie `pitch` apart and are placed by their centres.
    CGrRowList(platform::ScrollView& view, int capacity, float pitch);

    platform::ScrollView& View() const { return view_; }
    int Capacity() const { return static_cast<int>(rows_.size()); }
    platform::Node& Row(int index) const { return *rows_.at(index); }

    // Shows `count` rows, or as many as there are, hides the others and scrolls to the top.
    void Fill(int count, const Filler& fill);

private:
    platform::ScrollView& view_;
    std::vector<platform::Node*> rows_;
    float pitch_;
};
