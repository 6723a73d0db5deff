/*
 * Shows and hides the pages and fills their rows. A list page builds its rows at the first Refill
 * and reuses them afterwards, so each refill has to wipe what the last one wrote.
 */
#include "games/floating/page.h"

#include "platform/scene/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/widgets/pop_in.h"
#include "ui/widgets/tap.h"

namespace {

constexpr float kRowPitch = 38;

}  // namespace

CGrPage::CGrPage(platform::Node& root, std::function<void()> onClosed) : root_(root) {
    Hide();
    // The handler holds the node and not the page object, so it does not depend on where that
    // object lives.
    OnTap(root.Get<platform::Widget>("ButtonClose"), [&root, onClosed = std::move(onClosed)] {
        root.SetVisible(false);
        if (onClosed) onClosed();
    });
}

void CGrPage::Open() {
    root_.SetVisible(true);
    PopIn(root_);
}

void CGrPage::Hide() {
    root_.SetVisible(false);
}

CGrListPage::CGrListPage(platform::Node& root, int rowCount, std::vector<std::string_view> columns,
                         std::function<void()> onClosed)
    : CGrPage(root, std::move(onClosed)), rowCount_(rowCount), columns_(std::move(columns)) {}

void CGrListPage::Refill(const CGrRowList::Filler& fill) {
    if (!rows_) rows_.emplace(Root().Get<platform::ScrollView>("ScrollView_2"), rowCount_, kRowPitch);
    rows_->Fill(rowCount_, [&](platform::Node& row, int index) {
        if (platform::Node* stripe = row.Find("Image_3_0")) stripe->SetVisible(index % 2 == 1);
        // The dots go in before `fill` runs, so a filler may leave a row alone when it has no data
        // for it.
        for (const std::string_view column : columns_) SetLabel(row, column, "...");
        fill(row, index);
    });
}

void SetLabel(platform::Node& parent, std::string_view name, std::string text) {
    parent.Get<platform::Label>(name).SetText(std::move(text));
}
