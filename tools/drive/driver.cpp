/*
 * Turns paths and gestures into engine input, and reads the stage back as names, positions and
 * texts. The queries about nodes share one walk, ShownNodes, which lists the visible nodes in
 * drawing order; Find searches that list from its end so that the front node wins. Each query
 * walks the stage afresh and nothing is cached, so the node pointers from Nodes are good only
 * while those nodes exist. Tap is built from Find and the two touch calls, with no frame in
 * between.
 */
#include "drive/driver.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/label.h"
#include "platform/services/services.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input.h"
#include "platform/widgets/text_field.h"

namespace drive {
namespace {

using platform::Node;
using platform::NodePtr;
using platform::Vec2;

// An invisible node hides its whole subtree. Children with a negative z-order are drawn behind
// their parent and so go in before it, the rest after: children at -1 and 0 give the first child,
// the node, then the second child. Within each pass siblings keep the order of Children().
void CollectShown(const Node& node, std::vector<const Node*>& shown) {
    if (!node.IsVisible()) return;
    for (const NodePtr& child : node.Children()) {
        if (child->ZOrder() < 0) CollectShown(*child, shown);
    }
    shown.push_back(&node);
    for (const NodePtr& child : node.Children()) {
        if (child->ZOrder() >= 0) CollectShown(*child, shown);
    }
}

// Back to front.
std::vector<const Node*> ShownNodes(const Node& root) {
    std::vector<const Node*> shown;
    CollectShown(root, shown);
    return shown;
}

// Works from the right: the last name must be the node's own, and the remainder must match some
// ancestor by the same rule. For "A/B/C" that means a node C with a B anywhere above it and an A
// anywhere above that B. The empty path matches nothing, not even a nameless node.
bool Matches(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return !path.empty() && node.Name() == path;
    if (node.Name() != path.substr(slash + 1)) return false;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

std::string FirstLabelText(const Node& root) {
    for (const Node* node : ShownNodes(root)) {
        if (const auto* label = dynamic_cast<const platform::Label*>(node)) return label->Text();
    }
    return {};
}

std::string TextOf(const Node& node) {
    const auto* button = dynamic_cast<const platform::Button*>(&node);
    // An untitled button may carry its caption as a child label, so the rearmost shown label
    // stands in for the title.
    if (button && button->Title().empty()) return FirstLabelText(node);
    // A placeholder is not the field's text.
    const auto* field = dynamic_cast<const platform::TextField*>(&node);
    if (field && field->Text().empty()) return {};
    return node.VisibleText().value_or("");
}

}  // namespace

void Driver::Frames(int count) {
    for (; count > 0; --count) engine_.Step();
}

// True means that the touch was sent, not that the node took it: a disabled or covered node is
// tapped all the same.
bool Driver::Tap(std::string_view path) {
    const std::optional<FoundNode> found = Find(path);
    if (!found) return false;
    TouchDown(found->center);
    TouchUp(found->center);
    return true;
}

void Driver::TouchDown(Vec2 point) {
    engine_.GetInput().TouchBegan(point);
}

void Driver::TouchMove(Vec2 point) {
    engine_.GetInput().TouchMoved(point);
}

void Driver::TouchUp(Vec2 point) {
    engine_.GetInput().TouchEnded(point);
}

bool Driver::Type(std::string_view text) {
    platform::Input& input = engine_.GetInput();
    const platform::TextField* field = input.FocusedField();
    if (!field) return false;
    input.TextComposing({});
    // Backspace removes what stands before the cursor, so the cursor goes to the end first. From
    // the front of the text the loop below would delete nothing and never finish.
    input.KeyPressed(platform::EditKey::End);
    while (!field->Text().empty()) input.KeyPressed(platform::EditKey::Backspace);
    input.TextTyped(text);
    return true;
}

void Driver::PressBack() {
    engine_.PressBackKey();
}

std::vector<const Node*> Driver::Nodes() const {
    return ShownNodes(engine_.GetStage());
}

std::optional<FoundNode> Driver::Find(std::string_view path) const {
    const std::vector<const Node*> shown = ShownNodes(engine_.GetStage());
    const auto topmost =
        std::find_if(shown.rbegin(), shown.rend(), [path](const Node* node) { return Matches(*node, path); });
    if (topmost == shown.rend()) return std::nullopt;
    const Node& node = **topmost;
    // The centre is computed in the node's own space and then converted, because touches are given
    // in stage coordinates.
    return FoundNode{IsEnabledInTree(node), node.ToWorld(node.GetSize().Center()), TextOf(node)};
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const Node* node : ShownNodes(engine_.GetStage())) {
        // Nodes without text are skipped, so an index in this list does not correspond to one in
        // Nodes().
        std::string text = node->VisibleText().value_or("");
        if (!text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<std::string> Driver::Sounds() {
    return engine_.GetServices().TakeSounds();
}

std::vector<std::string> Driver::Intents() {
    return engine_.GetServices().TakeIntents();
}

std::vector<std::string> Driver::Missing() const {
    return engine_.GetServices().files.Missing();
}

bool Driver::Shot(const std::string& file) {
    return engine_.SaveScreenshot(file);
}

}  // namespace drive
