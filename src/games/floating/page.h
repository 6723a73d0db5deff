// The pages that open over a mini game's window: its top list, its history and the like.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/row_list.h"

class CGrPage {
public:
    // It starts hidden, and its close button hides it again.
    explicit CGrPage(platform::Node& root, std::function<void()> onClosed = {});

    platform::Node& Root() const { return root_; }
    // Pops in.
    void Open();
    void Hide();

private:
    platform::Node& root_;
};

// A page with a fixed number of striped rows.
class CGrListPage : public CGrPage {
public:
    // `columns` names the labels of a row, which read "..." until they are filled.
    CGrListPage(platform::Node& root, int rowCount, std::vector<std::string_view> columns,
                std::function<void()> onClosed = {});

    // Blanks every row, passes it to `fill` and scrolls to the top.
    void Refill(const CGrRowList::Filler& fill);

private:
    int rowCount_;
    std::vector<std::string_view> columns_;
    std::optional<CGrRowList> rows_;  // made on first use, because rows of cards are thousands of nodes
};

// Sets the text of a label below `parent`.
void SetLabel(platform::Node& parent, std::string_view name, std::string text);
