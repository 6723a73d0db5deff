// The pages that open over a game: its top list, its history and the like.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/row_list.h"

// The defaults are those of the mini games' windows.
struct PageStyle {
    std::string_view closeButton = "ButtonClose";
    bool popsIn = true;
    float rowPitch = 38;
};

class CGrPage {
public:
    // It starts hidden, and its close button hides it again.
    explicit CGrPage(platform::Node& root, const PageStyle& style = {}, std::function<void()> onClosed = {});

    platform::Node& Root() const { return root_; }
    void Open();
    void Hide();

private:
    platform::Node& root_;
    bool popsIn_;
};

// A page with a fixed number of rows.
class CGrListPage : public CGrPage {
public:
    // `columns` names the labels of a row, which read "..." until they are filled.
    CGrListPage(platform::Node& root, int rowCount, std::vector<std::string_view> columns,
                const PageStyle& style = {}, std::function<void()> onClosed = {});

    // Blanks every row, passes it to `fill` and scrolls to the top.
    void Refill(const CGrRowList::Filler& fill);
    // The same, but `fill` gets only the rows that have a record, each with its own.
    template <typename Record>
    void Refill(const std::vector<Record>& records, const auto& fill) {
        Refill([&](platform::Node& row, int index) {
            if (index < std::ssize(records)) fill(row, records[index]);
        });
    }

private:
    int rowCount_;
    float rowPitch_;
    std::vector<std::string_view> columns_;
    std::optional<CGrRowList> rows_;  // made on first use, because rows of cards are thousands of nodes
};

// Sets the text of a label below `parent`.
void SetLabel(platform::Node& parent, std::string_view name, std::string text);
