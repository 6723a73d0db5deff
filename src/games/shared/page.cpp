/*
 * Shows or hides a page through its root node, and fills a list page by blanking each row and
 * handing it to the caller's filler.
 */
#include "games/shared/page.h"

#include "platform/scene/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/widgets/pop_in.h"
#include "ui/widgets/tap.h"

CGrPage::CGrPage(platform::Node& root, const PageStyle& style, std::function<void()> onClosed)
    : root_(root), popsIn_(style.popsIn) {
    Hide();
    // Captures the root node rather than the page object. The callback runs after a tap only, not
    // after Hide.
    OnTap(root.Get<platform::Widget>(style.closeButton), [&root, onClosed = std::move(onClosed)] {
        root.SetVisible(false);
        if (onClosed) onClosed();
    });
}

void CGrPage::Open() {
    root_.SetVisible(true);
    if (popsIn_) PopIn(root_);
}

void CGrPage::Hide() {
    root_.SetVisible(false);
}

CGrListPage::CGrListPage(platform::Node& root, int rowCount, std::vector<std::string_view> columns,
                         const PageStyle& style, std::function<void()> onClosed)
    : CGrPage(root, style, std::move(onClosed)),
      rowCount_(rowCount),
      rowPitch_(style.rowPitch),
      columns_(std::move(columns)) {}

void CGrListPage::Refill(const CGrRowList::Filler& fill) {
    if (!rows_) rows_.emplace(Root().Get<platform::ScrollView>("ScrollView_2"), rowCount_, rowPitch_);
    rows_->Fill(rowCount_, [&](platform::Node& row, int index) {
        if (platform::Node* stripe = row.Find("Image_3_0")) stripe->SetVisible(index % 2 == 1);
        // A filler may leave a row untouched when it has no record for it, so without the blanking
        // old values would stay on show.
        for (const std::string_view column : columns_) SetLabel(row, column, "...");
        fill(row, index);
    });
}

void SetLabel(platform::Node& parent, std::string_view name, std::string text) {
    parent.Get<platform::Label>(name).SetText(std::move(text));
}
