/*
 * Keeps the display tree, in which nodes point plainly to their parent and children, and own only
 * the children made through add or adopt. Changes to the tree or to a node's content raise a count
 * that tells the screen to look again. Hit tests map a point down into the children by inverse
 * matrices, while bounds maps the children's boxes up. Events go from a node to its ancestors
 * along weak pointers, so that handlers may change the tree.
 */
#include "platform/Node.h"

#include <algorithm>
#include <array>

#include "platform/Runtime.h"
#include "platform/qt/Canvas.h"

namespace platform {
namespace {

// One counter serves ids, attachments and revisions. It starts at 1, so a revision or attachment
// of 0 means that none has been given yet.
std::uint64_t nextStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

}

std::uint64_t detail::treeChanges = 0;

std::uint64_t displayChanges() {
    return detail::treeChanges + latestBitmapRevision();
}

// One signal for each event type, indexed by the enum, so RollOut must stay the last of its
// values.
struct Node::PointerSignals : std::array<Signal<PointerEvent&>, std::size_t(Pointer::RollOut) + 1> {};

Node::Node(std::string nodeName) : name(std::move(nodeName)), id_(nextStamp()) {}

Node::~Node() {
    // Watchers must find this node gone before its children are destroyed.
    self_.reset();
    removeFromParent();
    removeAllChildren();
}

void Node::addChildAt(Node& child, std::size_t index) {
    // The parent is tested first: if the child is already here, the list is not empty and size() -
    // 1 cannot wrap.
    if (child.parent_ == this && children_[std::min(index, children_.size() - 1)] == &child) return;
    child.removeFromParent();
    // The index is cut after the removal: raising A in A, B, C asks for 3, gets 2 and gives B, C,
    // A.
    children_.insert(children_.begin() + std::min(index, children_.size()), &child);
    child.parent_ = this;
    child.attachment_ = nextStamp();
    noteDisplayChange();
}

void Node::removeFromParent() {
    if (parent_) std::erase(parent_->children_, this), noteDisplayChange();
    parent_ = nullptr;
}

void Node::removeAllChildren() {
    if (!children_.empty()) noteDisplayChange();
    // Without a parent, the children destroyed below do not reach back into this list. Those owned
    // elsewhere are only detached.
    for (Node* child : children_) child->parent_ = nullptr;
    children_.clear();
    // Last made, first destroyed, like members: a later child may refer to an earlier one.
    while (!owned_.empty()) {
        // Taken off the list first and destroyed at the end of the round, so that its destructor
        // finds owned_ in order.
        const auto last = std::move(owned_.back());
        owned_.pop_back();
    }
}

bool Node::contains(const Node& other) const {
    return &other == this || (other.parent_ && contains(*other.parent_));
}

bool Node::isShowing() const {
    return visible && (parent_ ? parent_->isShowing() : this == &stage());
}

Matrix Node::matrix() const {
    // What the product below gives without a rotation, at less cost.
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    return Matrix::scaling(scaleX, scaleY).then(Matrix::rotation(rotation)).then(Matrix::translation(x, y));
}

Matrix Node::matrixToStage() const {
    return parent_ ? matrix().then(parent_->matrixToStage()) : matrix();
}

Point Node::toStage(Point local) const {
    return matrixToStage().map(local);
}

Point Node::fromStage(Point stagePoint) const {
    return matrixToStage().inverted().map(stagePoint);
}

Rect Node::bounds() const {
    Rect box = contentBounds().united(hitArea.value_or(Rect{}));
    for (const Node* child : children_) {
        if (child->visible) box = box.united(child->matrix().mapBounds(child->bounds()));
    }
    return mask ? box.intersected(mask->bounds()) : box;
}

Node* Node::hitTest(Point local) {
    if (!visible || !takesPointer || (mask && !mask->bounds().contains(local))) return nullptr;
    // The last child is drawn on top, so it is asked first. The node's own content lies below them
    // all and comes last.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        Node& node = **child;
        // A scale of 0 has no inverse to map the point with.
        if (!node.visible || !node.takesPointer || node.scaleX == 0 || node.scaleY == 0) continue;
        if (Node* hit = node.hitTest(node.matrix().inverted().map(local))) return childrenTakePointer ? hit : this;
    }
    return (hitArea && hitArea->contains(local)) || contentBounds().contains(local) ? this : nullptr;
}

Signal<PointerEvent&>& Node::on(Pointer type) {
    if (!signals_) signals_ = std::make_unique<PointerSignals>();
    return (*signals_)[std::size_t(type)];
}

void Node::dispatch(PointerEvent event) {
    const bool bubbles = event.type != Pointer::RollOver && event.type != Pointer::RollOut;
    // The way is fixed beforehand, and a handler may destroy any node on it.
    std::vector<std::weak_ptr<Node>> way;
    for (Node* node = this; node; node = bubbles ? node->parent_ : nullptr) way.push_back(node->watch());
    for (const auto& step : way) {
        // Looked up at each step: the ancestors still get the event after a handler has destroyed
        // the target.
        event.target = way.front().lock().get();
        Node* const node = step.lock().get();
        if (node && node->signals_) node->on(event.type).emit(event);
        if (event.stopped) return;
    }
}

std::weak_ptr<Node> Node::watch() {
    // The empty deleter makes this a sign of life, not an owner: locking it does not keep the node
    // alive. A locked pointer must not be kept, or other watchers would still see the node after
    // its end.
    if (!self_) self_ = std::shared_ptr<Node>(this, [](Node*) {});
    return self_;
}

void Node::contentChanged() {
    revision_ = nextStamp();
    noteDisplayChange();
}

Node& Clip::frame(int number) {
    while (totalFrames() < number) {
        frames_.push_back(std::make_unique<Node>());
        // The new frame is already counted, so totalFrames() is its number. After gotoAndStop(3)
        // on an empty clip, no frame shows until the third is made.
        frames_.back()->visible = totalFrames() == current_;
        addChild(*frames_.back());
    }
    return *frames_[number - 1];
}

void Clip::gotoAndStop(int number) {
    current_ = number;
    for (int i = 0; i < totalFrames(); ++i) frames_[i]->visible = i + 1 == number;
}

void Clip::nextFrame() {
    if (current_ < totalFrames()) gotoAndStop(current_ + 1);
}

void Shape::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    contentChanged();
}

void Shape::paint(Canvas& canvas) const {
    canvas.draw(drawing_);
}

void Picture::setBitmap(SharedBitmap bitmap) {
    // The same bitmap is no new content; changes to its pixels are counted by its own revision.
    if (bitmap == bitmap_) return;
    bitmap_ = std::move(bitmap);
    contentChanged();
}

}
