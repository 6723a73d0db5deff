// The scene graph. A node is a box placed in its parent; it owns its children and may draw something.
//
// Local space has its origin at the bottom-left corner of the box, and children are placed in it. World
// space is the design area. Every node lives in a shared_ptr: a screen keeps a NodePtr to its root, and plain
// pointers or references to what is below it. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/action.h"
#include "platform/scene/geometry.h"

namespace platform {

class ActionRun;
class DrawList;
class Node;
class Stage;

using NodePtr = std::shared_ptr<Node>;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    // Copies the node's own properties only: no parent, children or actions. See Clone().
    Node(const Node& other);
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    // Makes a child and returns it.
    template <typename T = Node, typename... Args>
    T& Add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(child);
        return *child;
    }
    // Takes `child` from its present parent, if any, and puts it above its siblings of the same z order. It
    // keeps its actions, and its z order unless one is given. Attaching a child of this node only sets its z.
    void Attach(NodePtr child);
    void Attach(NodePtr child, int zOrder);
    // Leaves the parent, if any, and ends the actions of this node and of all below it. The node is destroyed
    // unless someone holds a NodePtr to it.
    void Detach();
    // The same, but the actions only wait, and go on when the node is back on the stage.
    void DetachKeepingActions();
    void DetachChildren();

    Node* Parent() const { return parent_; }
    // Back to front. Attaching, detaching or reordering a child invalidates a loop over them.
    const std::vector<NodePtr>& Children() const { return children_; }
    NodePtr Shared() { return shared_from_this(); }

    // A deep copy with no parent and no actions. T is this node's type or a base of it.
    template <typename T = Node>
    std::shared_ptr<T> Clone() const {
        return std::dynamic_pointer_cast<T>(CloneTree());
    }

    // Lookup

    // The descendant of that name nearest to this node (children first, then grandchildren, ...), or null
    // when there is none or it is no T. In a path "A/B" each name is looked up so below the one before.
    template <typename T = Node>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(FindNode(path));
    }
    // Find() for a node that must exist. When it does not, it is reported as missing and a stand-in that is
    // never shown takes its place, so that a faulty scene file crashes nothing.
    template <typename T = Node>
    T& Get(std::string_view path) const {
        if (T* found = Find<T>(path)) return *found;
        return static_cast<T&>(StandIn(path, std::make_shared<T>()));
    }

    const std::string& Name() const { return own_.name; }
    void SetName(std::string name) { own_.name = std::move(name); }
    int Tag() const { return own_.tag; }
    void SetTag(int tag) { own_.tag = tag; }

    // Placement

    // Where the anchor lies in the parent's local space.
    Vec2 Position() const { return own_.position; }
    void SetPosition(Vec2 position) { Change(own_.position, position); }
    void SetPosition(float x, float y) { SetPosition({x, y}); }
    void SetX(float x) { SetPosition(x, own_.position.y); }
    void SetY(float y) { SetPosition(own_.position.x, y); }

    // The point of the box that is placed, scaled and turned about, as a fraction of the size. It starts at
    // (0, 0) for a plain node and at the centre for pictures and labels.
    Vec2 Anchor() const { return own_.anchor; }
    void SetAnchor(Vec2 anchor) { Change(own_.anchor, anchor); }

    float ScaleX() const { return own_.scale.x; }
    float ScaleY() const { return own_.scale.y; }
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(float x, float y) { Change(own_.scale, {x, y}); }

    // Degrees, clockwise.
    float Rotation() const { return own_.rotation; }
    void SetRotation(float degrees) { Change(own_.rotation, degrees); }

    // The box before scale and rotation.
    virtual Size GetSize() const { return own_.size; }
    virtual void SetSize(Size size) { Change(own_.size, size); }
    float Width() const { return GetSize().width; }
    float Height() const { return GetSize().height; }

    // Higher is in front; of equals, the one attached or reordered last. A negative z is behind the parent.
    int ZOrder() const { return own_.zOrder; }
    void SetZOrder(int zOrder);

    // The upright rectangle around the scaled and turned box, in the parent's space and in world space.
    Rect BoundingBox() const;
    Rect WorldBox() const;
    Vec2 ToWorld(Vec2 local) const;
    // Nothing while the node or an ancestor has a scale of 0.
    std::optional<Vec2> ToLocal(Vec2 world) const;
    Transform ToParentTransform() const;
    Transform ToWorldTransform() const;

    // Looks

    bool IsVisible() const { return own_.visible; }
    void SetVisible(bool visible);
    bool IsOnStage() const { return stage_ != nullptr; }
    // On the stage, and visible along with all its ancestors.
    bool IsShown() const;

    // 0 to 255. It fades the children too.
    int Opacity() const { return own_.opacity; }
    void SetOpacity(int opacity);

    // Tints what this node draws, not its children. It is the colour of a label's text.
    Color GetColor() const { return own_.color; }
    void SetColor(Color color) { Change(own_.color, color); }

    // Actions. They advance while the node is on the stage, shown or not.

    void Run(Action action);
    void StopActions();
    bool HasActions() const;

    // For widgets, touch routing and the driver

    // The text that a person reads on this node, if it is of a kind that shows one.
    virtual std::optional<std::string> VisibleText() const { return std::nullopt; }
    // Whether a point in local space is on the node. By default, whether it is in the box.
    virtual bool HitTest(Vec2 local) const;
    // The part of local space outside which the children are neither drawn nor touched.
    virtual std::optional<Rect> ChildClip() const { return std::nullopt; }
    // Adds this node and all below it to the list, back to front.
    void DrawTree(DrawList& list) const;

protected:
    // Adds what the node itself shows, in local space.
    virtual void Draw(DrawList& /*list*/) const {}
    // Adds what the node shows in front of its children.
    virtual void DrawOverChildren(DrawList& /*list*/) const {}
    // Narrows the list's clip for the children. By default, to ChildClip().
    virtual void ClipChildren(DrawList& list) const;
    // Every subclass returns std::make_shared<Subclass>(*this).
    virtual NodePtr CloneSelf() const;

    // Called on every frame on the stage, after SetTicking(true).
    virtual void Tick(float /*dt*/) {}
    void SetTicking(bool ticking);

    // Shifts all the children, as scrolling does.
    Vec2 ChildOffset() const { return own_.childOffset; }
    void SetChildOffset(Vec2 offset) { Change(own_.childOffset, offset); }
    // Draws the node and its children enlarged about the centre. Positions and touches are not affected.
    void SetZoom(float zoom) { Change(zoom_, zoom); }

    // Asks for the frame to be drawn again, if this node is shown.
    void Invalidate();
    // Sets a property that affects drawing.
    template <typename T>
    void Change(T& property, T value) {
        if (property == value) return;
        property = std::move(value);
        Invalidate();
    }

private:
    friend class Stage;

    // What a copy takes over.
    struct Properties {
        std::string name;
        int tag = -1;
        int zOrder = 0;
        Vec2 position;
        Vec2 anchor;
        Vec2 scale{1, 1};
        float rotation = 0;
        Size size;
        Vec2 childOffset;
        Color color;
        int opacity = kOpaque;
        bool visible = true;
        bool ticking = false;
    };

    NodePtr CloneTree() const;
    Node* FindNode(std::string_view path) const;
    Node& StandIn(std::string_view path, NodePtr spare) const;
    void InsertChild(NodePtr child);
    NodePtr RemoveChild(const Node& child);
    void SetStage(Stage* stage);
    void StopActionsInTree();
    bool NeedsFrames() const { return own_.ticking || !actions_.empty(); }
    void RequestFrames();
    void Advance(float dt);

    Properties own_;
    float zoom_ = 1;
    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    bool scheduled_ = false;  // in the stage's list of nodes to advance
    std::vector<NodePtr> children_;
    std::vector<std::shared_ptr<ActionRun>> actions_;
    mutable std::vector<NodePtr> standIns_;
};

}  // namespace platform
