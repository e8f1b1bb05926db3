#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Drawing.h"
#include "platform/Input.h"
#include "platform/Signal.h"

namespace platform {

class Canvas;

/// Rises whenever anything that the display tree shows may have changed: a field of a node assigned another value, a
/// node's content, a child added or removed, or a bitmap's pixels. While it stays, the screen need not look again.
std::uint64_t displayChanges();
namespace detail {
/// Only the frames' own thread changes the display tree, so its count needs no lock; bitmaps, which pictures are
/// decoded into beside it, are counted by their revisions.
extern std::uint64_t treeChanges;
}
inline void noteDisplayChange() {
    ++detail::treeChanges;
}

/// A field of a node, assigned to and read like the value itself. Another value counts as a change of the display.
template <typename T>
class Field {
public:
    Field(T value = T()) : value_(std::move(value)) {}
    Field(const Field&) = default;
    Field& operator=(const T& value) {
        if (!(value_ == value)) value_ = value, noteDisplayChange();
        return *this;
    }
    Field& operator=(const Field& other) { return *this = other.value_; }
    template <typename U>
    Field& operator+=(const U& step) {
        return *this = T(value_ + step);
    }
    template <typename U>
    Field& operator-=(const U& step) {
        return *this = T(value_ - step);
    }
    template <typename U>
    Field& operator*=(const U& factor) {
        return *this = T(value_ * factor);
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    T value_;
};

/// As a field, for what a node may have or lack.
template <typename T>
class Field<std::optional<T>> {
public:
    Field() = default;
    Field(const Field&) = default;
    Field& operator=(const std::optional<T>& value) {
        if (!(value_ == value)) value_ = value, noteDisplayChange();
        return *this;
    }
    Field& operator=(const T& value) { return *this = std::optional<T>(value); }
    Field& operator=(std::nullopt_t) { return *this = std::optional<T>(); }
    Field& operator=(const Field& other) { return *this = other.value_; }

    operator const std::optional<T>&() const { return value_; }
    const std::optional<T>& get() const { return value_; }
    explicit operator bool() const { return value_.has_value(); }
    bool has_value() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    void reset() { *this = std::nullopt; }

private:
    std::optional<T> value_;
};

/// A thing in the display tree, and a container of others. Its fields are simply assigned: each frame finds what
/// changed. A parent does not own the children given to `addChild`; a node that is destroyed leaves the tree.
class Node {
public:
    explicit Node(std::string nodeName = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // What moves at every frame first, close together, so that following a moving thing reads one cache line.
    Field<double> x = 0, y = 0;
    Field<double> alpha = 1;
    Field<bool> visible = true;
    /// Fades as one picture, so that its overlapping children do not show through each other.
    Field<bool> grouped = false;
    Field<double> scaleX = 1, scaleY = 1;
    /// Degrees, clockwise.
    Field<double> rotation = 0;
    /// Only what lies within it, in the node's own coordinates, is drawn, hit and counted in `bounds`.
    Field<std::optional<Path>> mask;
    Field<std::optional<Glow>> glow;
    std::string name;

    /// False lets the pointer pass through the node and all that it holds.
    bool takesPointer = true;
    /// False makes the node itself the target when one of its children is hit.
    bool childrenTakePointer = true;
    /// Where the node is hit, even though it draws nothing there. It counts in `bounds`.
    std::optional<Rect> hitArea;

    Point position() const { return {x, y}; }
    void setPosition(Point point) { x = point.x, y = point.y; }
    void setScale(double factor) { scaleX = scaleY = factor; }

    /// On top of the other children; a child that is here already is raised.
    void addChild(Node& child) { addChildAt(child, children_.size()); }
    void addChildAt(Node& child, std::size_t index);
    /// Makes a child that this node owns, for as long as it lives or until `removeAllChildren`.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <typename T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        owned_.push_back(std::move(child));
        addChild(adopted);
        return adopted;
    }
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    /// Whether the other is this node or lies below it.
    bool contains(const Node& other) const;
    /// On the stage, and visible like all its ancestors.
    bool isShowing() const;

    /// From the node's own coordinates to its parent's.
    Matrix matrix() const;
    Point toStage(Point local) const;
    Point fromStage(Point stagePoint) const;
    /// The box around the node's content and its visible children, in its own coordinates.
    Rect bounds() const;
    /// In the parent's coordinates.
    double width() const { return matrix().mapBounds(bounds()).width; }
    double height() const { return matrix().mapBounds(bounds()).height; }
    /// The topmost node that takes the pointer at a point in this node's own coordinates.
    Node* hitTest(Point local);

    /// `on(Pointer::Click).listen(...)`, or `.always(...)` for the node's owner.
    Signal<PointerEvent&>& on(Pointer type);
    /// Sends the event to this node and, but for roll-overs, up through its ancestors.
    void dispatch(PointerEvent event);

    /// What the node itself shows, below its children. It is hit anywhere within this box.
    virtual Rect contentBounds() const { return {}; }
    /// All that painting the content may touch.
    virtual Rect paintedBounds() const { return contentBounds(); }
    virtual void paint(Canvas&) const {}
    /// The content, if it is a bitmap rather than something to paint.
    virtual const Bitmap* shownBitmap() const { return nullptr; }

    std::uint64_t id() const { return id_; }
    /// Rises when the content changes.
    std::uint64_t revision() const { return revision_; }
    /// Rises when the node takes another place among its siblings.
    std::uint64_t attachment() const { return attachment_; }
    /// Expires with the node.
    std::weak_ptr<Node> watch();

protected:
    void contentChanged();

private:
    struct PointerSignals;

    Matrix matrixToStage() const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Node>> owned_;
    std::unique_ptr<PointerSignals> signals_;
    std::shared_ptr<Node> self_;
    std::uint64_t id_, revision_ = 0, attachment_ = 0;
};

/// Numbered frames, from 1, of which one is shown. Children of the clip itself show on every frame.
class Clip : public Node {
public:
    using Node::Node;

    /// The container of a frame; it is made, with those before it, when it is first asked for.
    Node& frame(int number);
    void gotoAndStop(int number);
    /// Stays on the last frame.
    void nextFrame();
    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }

private:
    std::vector<std::unique_ptr<Node>> frames_;
    int current_ = 1;
};

/// Shows a vector drawing at the screen's own resolution.
class Shape : public Node {
public:
    Shape() = default;
    explicit Shape(Drawing drawing) : drawing_(std::move(drawing)) {}

    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }

    Rect contentBounds() const override { return drawing_.bounds(); }
    Rect paintedBounds() const override { return drawing_.paintedBounds(); }
    void paint(Canvas& canvas) const override;

private:
    Drawing drawing_;
};

/// Shows a bitmap, a unit a pixel, smoothed and not snapped. It follows changes to the bitmap by itself.
class Picture : public Node {
public:
    Picture() = default;
    explicit Picture(SharedBitmap bitmap) : bitmap_(std::move(bitmap)) {}

    void setBitmap(SharedBitmap bitmap);
    const SharedBitmap& bitmap() const { return bitmap_; }

    Rect contentBounds() const override { return bitmap_ ? bitmap_->rect().toRect() : Rect{}; }
    const Bitmap* shownBitmap() const override { return bitmap_.get(); }

private:
    SharedBitmap bitmap_;
};

}
