/*
 * Keeps a tree of boxes that own their children and point back at their parents, draws it and
 * advances its actions. InsertChild and RemoveChild make the structural changes and keep the
 * children sorted by z order; SetStage then carries the stage down the subtree. A node asks the
 * stage for frames only while it ticks or has actions, and off the stage these wait until SetStage
 * asks again. Changes to looks and placement end in Invalidate, which marks the stage dirty if the
 * node is shown.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <functional>
#include <span>
#include <typeinfo>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/scene/action_run.h"
#include "platform/scene/stage.h"
#include "platform/services/services.h"

namespace platform {
namespace {

// Searches breadth first, so a shallower match wins. The root's own name is not compared, and the
// loop goes by index because the queue grows meanwhile.
Node* NearestDescendant(const Node& root, std::string_view name) {
    std::vector<const Node*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const NodePtr& child : queue[next]->Children()) {
            if (child->Name() == name) return child.get();
            if (!child->Children().empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool IsWithin(const Node* node, const Node& root) {
    while (node && node != &root) node = node->Parent();
    return node != nullptr;
}

}  // namespace

// Copying the base does not share ownership: the copy gets its own shared_ptr. The ticking flag is
// among the copied properties, so a ticking node's copy ticks once it is on a stage.
Node::Node(const Node& other) : std::enable_shared_from_this<Node>(other), own_(other.own_) {}

Node::~Node() {
    // A child that someone else holds outlives this node and must not point back at it.
    for (const NodePtr& child : children_) child->parent_ = nullptr;
}

// The tree

void Node::Attach(NodePtr child) {
    if (!child || child->parent_ == this) return;
    // A node counts as within itself, so this refuses both self-attachment and cycles, which would
    // make the walks up the parents endless.
    if (IsWithin(this, *child)) {
        Log("Node \"{}\" cannot be attached below itself", child->Name());
        return;
    }
    child->DetachKeepingActions();
    Node& node = *child;
    InsertChild(std::move(child));
    // This comes after the insertion and reaches the whole subtree, so actions that waited off the
    // stage go on. Invalidate needs the stage and therefore follows.
    node.SetStage(stage_);
    node.Invalidate();
}

void Node::Attach(NodePtr child, int zOrder) {
    // Setting the z order first puts the child in its right place at once, and it takes effect
    // even if the child is already attached here.
    if (child) child->SetZOrder(zOrder);
    Attach(std::move(child));
}

void Node::Detach() {
    if (!parent_) return;
    // The parent may hold the last other pointer, and the node is still needed after its removal
    // to stop the actions.
    const NodePtr self = Shared();
    DetachKeepingActions();
    StopActionsInTree();
}

void Node::DetachKeepingActions() {
    if (!parent_) return;
    // This must precede the removal, because a node without a stage is not shown and would ask for
    // no redraw.
    Invalidate();
    const NodePtr self = parent_->RemoveChild(*this);
    SetStage(nullptr);
}

void Node::DetachChildren() {
    while (!children_.empty()) children_.back()->Detach();
}

void Node::SetZOrder(int zOrder) {
    if (zOrder == own_.zOrder) return;
    own_.zOrder = zOrder;
    // RemoveChild clears parent_, hence the local copy. The new z order is already set, as
    // InsertChild sorts by it.
    if (Node* parent = parent_) parent->InsertChild(parent->RemoveChild(*this));
    Invalidate();
}

void Node::InsertChild(NodePtr child) {
    child->parent_ = this;
    // The upper bound puts the child after its equals: with z orders 0, 0, 1 a new 0 goes to index
    // 2. DrawTree relies on this sorting.
    const auto place = std::ranges::upper_bound(children_, child->ZOrder(), {}, &Node::ZOrder);
    children_.insert(place, std::move(child));
}

NodePtr Node::RemoveChild(const Node& child) {
    // Callers reach this through the child's parent_, so the search finds it.
    const auto place = std::ranges::find(children_, &child, &NodePtr::get);
    NodePtr removed = std::move(*place);
    children_.erase(place);
    removed->parent_ = nullptr;
    return removed;
}

void Node::SetStage(Stage* stage) {
    // A subtree shares one stage, so there is nothing to pass on when this node has it already.
    if (stage == stage_) return;
    stage_ = stage;
    RequestFrames();
    for (const NodePtr& child : children_) child->SetStage(stage);
}

NodePtr Node::CloneSelf() const {
    return std::make_shared<Node>(*this);
}

NodePtr Node::CloneTree() const {
    NodePtr copy = CloneSelf();
    for (const NodePtr& child : children_) copy->InsertChild(child->CloneTree());
    return copy;
}

// Lookup

Node* Node::FindNode(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Node* found = NearestDescendant(*this, path.substr(0, slash));
    // For "A/B/C" this finds the nearest A and then looks for "B/C" below it. It does not go back
    // to try another A.
    return found && slash != std::string_view::npos ? found->FindNode(path.substr(slash + 1)) : found;
}

Node& Node::StandIn(std::string_view path, NodePtr spare) const {
    const Node& wanted = *spare;
    for (const NodePtr& known : standIns_) {
        const Node& standIn = *known;
        if (standIn.Name() == path && typeid(standIn) == typeid(wanted)) return *known;
    }
    Engine::Get().GetServices().files.ReportMissing(Name().empty() ? std::string(path)
                                                                   : fmt::format("{}/{}", Name(), path));
    spare->SetName(std::string(path));
    spare->SetVisible(false);
    return *standIns_.emplace_back(std::move(spare));
}

// Placement

Transform Node::ToParentTransform() const {
    // GetSize() is virtual, so the pivot of a label moves along with its text.
    const Size size = GetSize();
    const Vec2 pivot{own_.anchor.x * size.width, own_.anchor.y * size.height};
    return Transform::Placement(pivot, own_.position, own_.scale, own_.rotation);
}

Transform Node::ToWorldTransform() const {
    if (!parent_) return ToParentTransform();
    // Read from the right: the node's own placement, then the parent's shift of its children, then
    // the parent's way to the world.
    return parent_->ToWorldTransform() * Transform::Translation(parent_->ChildOffset()) * ToParentTransform();
}

Rect Node::BoundingBox() const {
    return ToParentTransform().Bounds(Rect::Of(GetSize()));
}

Rect Node::WorldBox() const {
    return ToWorldTransform().Bounds(Rect::Of(GetSize()));
}

Vec2 Node::ToWorld(Vec2 local) const {
    return ToWorldTransform().Apply(local);
}

std::optional<Vec2> Node::ToLocal(Vec2 world) const {
    const std::optional<Transform> inverse = ToWorldTransform().Inverse();
    if (!inverse) return std::nullopt;
    return inverse->Apply(world);
}

bool Node::HitTest(Vec2 local) const {
    const Rect box = Rect::Of(GetSize());
    // Contains() includes the edges, so without the first test a box of no size would still be hit
    // at its corner.
    return !box.IsEmpty() && box.Contains(local);
}

// Looks

void Node::SetVisible(bool visible) {
    if (visible == own_.visible) return;
    // The node is shown either before the change or after it.
    Invalidate();
    own_.visible = visible;
    Invalidate();
}

bool Node::IsShown() const {
    if (!stage_) return false;
    const Node* node = this;
    while (node && node->IsVisible()) node = node->parent_;
    // The walk runs off the top of the tree only if it met no hidden node.
    return node == nullptr;
}

void Node::SetOpacity(int opacity) {
    Change(own_.opacity, std::clamp(opacity, 0, kOpaque));
}

void Node::Invalidate() {
    // The dirty check comes before IsShown(), which spares the walk up the ancestors once a redraw
    // is due.
    if (stage_ && !stage_->IsDirty() && IsShown()) stage_->MarkDirty();
}

void Node::ClipChildren(DrawList& list) const {
    if (const std::optional<Rect> clip = ChildClip()) list.Clip(*clip);
}

void Node::DrawTree(DrawList& list) const {
    if (!own_.visible || own_.opacity == 0) return;
    const DrawList::Scope nodeScope(list);
    list.Concat(ToParentTransform());
    list.Fade(static_cast<float>(own_.opacity) / kOpaque);
    if (zoom_ != 1) {
        const Vec2 center = GetSize().Center();
        // With the centre as both pivot and position, the centre stays where it is.
        list.Concat(Transform::Placement(center, center, {zoom_, zoom_}, 0));
    }

    const auto drawChildren = [&](std::span<const NodePtr> children) {
        if (children.empty()) return;
        // The clip and the child offset belong to this scope, so they do not reach Draw() between
        // the two groups of children.
        const DrawList::Scope childScope(list);
        ClipChildren(list);
        list.Concat(Transform::Translation(own_.childOffset));
        for (const NodePtr& child : children) child->DrawTree(list);
    };
    // With z orders -1, 0, 2 this is index 1: only the -1 is drawn behind the node.
    const auto firstInFront = std::ranges::lower_bound(children_, 0, {}, &Node::ZOrder);
    drawChildren({children_.begin(), firstInFront});
    Draw(list);
    drawChildren({firstInFront, children_.end()});
    DrawOverChildren(list);
}

// Actions

void Node::Run(Action action) {
    // The run sits out the stage's current frame; off the stage it counts from 0.
    actions_.push_back(std::make_shared<ActionRun>(std::move(action), stage_ ? stage_->frame_ : 0));
    RequestFrames();
}

void Node::StopActions() {
    // The list is emptied first, and Stop() still reaches a run that is playing right now, which
    // Advance keeps alive.
    for (const auto& run : std::exchange(actions_, {})) run->Stop();
}

void Node::StopActionsInTree() {
    StopActions();
    for (const NodePtr& child : children_) child->StopActionsInTree();
}

bool Node::HasActions() const {
    // Finished runs stay in the list until Advance clears them, so a list that is not empty proves
    // nothing.
    return !std::ranges::all_of(actions_, &ActionRun::IsOver);
}

void Node::SetTicking(bool ticking) {
    own_.ticking = ticking;
    RequestFrames();
}

void Node::RequestFrames() {
    // The flag prevents a second entry in the stage's list. Without a stage, as in a constructor,
    // nothing happens here, and SetStage asks later.
    if (!stage_ || scheduled_ || !NeedsFrames()) return;
    scheduled_ = true;
    stage_->busy_.push_back(weak_from_this());
}

void Node::Advance(float dt) {
    // A callback may change the list, so go by index and keep each run alive while it plays.
    for (std::size_t i = 0; i < actions_.size() && stage_; ++i) {
        const std::shared_ptr<ActionRun> run = actions_[i];
        run->Advance(*this, dt, stage_->frame_);
    }
    // Removal waits until the loop is done, so that no index shifts under it.
    std::erase_if(actions_, std::mem_fn(&ActionRun::IsOver));
    // The stage is checked again because a callback above may have detached the node.
    if (own_.ticking && stage_) Tick(dt);
}

}  // namespace platform
