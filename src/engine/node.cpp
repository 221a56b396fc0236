/*
 * Keeps the scene tree and works out where its nodes lie. A parent owns its children and the
 * runtime owns the roots, so moving a node means taking its unique_ptr out of one list and putting
 * it into another. Rectangles and transforms are not cached: each query walks up to the root and
 * combines the placements on the way back. Changes of parent or activity and new components are
 * reported to the runtime through its refresh calls.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/runtime.h"
#include "engine/scroll_rect.h"
#include "engine/vertical_layout_group.h"

namespace cutline {

namespace {

// world maps the node's local space to the canvas, and local is its rectangle in that space.
struct Placement {
  Transform2D world;
  Rect local;
};

// Recurses to the root first, since a node's rectangle depends on its parent's. The cost grows
// with depth, so callers needing both parts should take them from one call.
Placement PlacementOf(const Node& node) {
  Rect parentLocal;
  Transform2D parentWorld;
  if (const Node* parent = node.parent()) {
    Placement p = PlacementOf(*parent);
    parentLocal = p.local;
    parentWorld = p.world;
  } else {
    // Reached only without a parent, where parentRect gives the canvas and does not call back into
    // this function.
    parentLocal = node.parentRect();
  }
  const RectTransform& rt = node.rectTransform();
  return {parentWorld.Then(rt.LocalTransformIn(parentLocal)),
          rt.LocalRectIn({parentLocal.width, parentLocal.height})};
}

}  // namespace

Node::Node(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Node::~Node() {
  // Children first, then components, so that nothing outlives what it sits on.
  children_.clear();
  components_.clear();
}

Node* Node::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

Node& Node::CreateChild(std::string name) {
  return runtime_->CreateNode(std::move(name), this);
}

// For a detached node this returns the runtime's roots, which do not contain it. Callers that
// search or reorder the list must rule that case out first.
std::vector<std::unique_ptr<Node>>& Node::siblings() const {
  return parent_ ? parent_->children_ : runtime_->roots_;
}

bool Node::IsAncestorOf(const Node& other) const {
  for (const Node* n = other.parent_; n; n = n->parent_) {
    if (n == this) return true;
  }
  return false;
}

// The child must already be out of its former list. Both flags cleared here are meant for roots,
// and an index past the end appends.
void Node::Adopt(std::unique_ptr<Node> child, size_t index) {
  child->parent_ = this;
  child->inWorld_ = false;
  child->persistent_ = false;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

// The caller receives ownership, and dropping the result destroys the node with its whole subtree.
std::unique_ptr<Node> Node::Release() {
  if (!parent_) return runtime_->ReleaseRoot(*this);
  auto& list = parent_->children_;
  auto it =
      std::find_if(list.begin(), list.end(), [this](const auto& n) { return n.get() == this; });
  // The pointer is moved out before the erase, which would otherwise delete this node in the
  // middle of its own method.
  std::unique_ptr<Node> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

// Refuses the node itself, its descendants and nodes of another runtime. If the parent is already
// the right one it returns true and leaves the sibling order alone.
bool Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == this || (parent && (IsAncestorOf(*parent) || &parent->runtime() != runtime_))) {
    return false;
  }
  if (parent && parent == parent_) return true;
  if (!parent && !parent_ && inWorld_) return true;
  // Measured before the release, because the placement depends on the old parent.
  Transform2D before = worldTransform();
  std::unique_ptr<Node> self = Release();
  if (!self) return false;
  if (parent) {
    parent->Adopt(std::move(self), parent->children_.size());
  } else {
    runtime_->AdoptRoot(std::move(self));
  }
  if (worldPositionStays) {
    Transform2D parentWorld = parent ? parent->worldTransform() : Transform2D{};
    // A node at world scale 2 under a parent at scale 4 gets local scale 0.5. With a parent scale
    // of 0 the world scale is kept, which avoids the division.
    auto ratio = [](float a, float b) { return b == 0.0f ? a : a / b; };
    rect_.localScale = {ratio(before.scale.x, parentWorld.scale.x),
                        ratio(before.scale.y, parentWorld.scale.y)};
    // Brings the old canvas position of the pivot into the new parent's space. parentRect already
    // refers to the new parent here, so the anchor offset fits it.
    Vec2 pivotInParent = parentWorld.Unapply(before.offset);
    rect_.anchoredPosition = pivotInParent - rect_.AnchorReferenceIn(parentRect());
  }
  runtime_->RefreshSubtree(*this);
  return true;
}

int Node::siblingIndex() const {
  if (!parent_ && !inWorld_) return 0;
  const auto& list = siblings();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

// A negative index or one past the end means the last place. Detached nodes have no siblings and
// are left alone.
void Node::SetSiblingIndex(int index) {
  if (!parent_ && !inWorld_) return;
  auto& list = siblings();
  int current = siblingIndex();
  int last = static_cast<int>(list.size()) - 1;
  int target = index < 0 || index > last ? last : index;
  if (target == current) return;
  std::unique_ptr<Node> self = std::move(list[static_cast<size_t>(current)]);
  list.erase(list.begin() + current);
  // The target is the final index in both directions. Moving A to 2 in A B C D leaves B C D after
  // the erase, and the insert gives B C A D.
  list.insert(list.begin() + target, std::move(self));
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

// Empty parts and "." are skipped, so "A//B" equals "A/B" and an empty path gives this node.
// "../NameTag" steps to the parent, then to its child. Going above a root gives null and ends the
// loop. Among children of equal name the first wins.
Node* Node::Find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') return runtime_->Find(path);
  const Node* at = this;
  while (at && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    at = part == ".." ? at->parent_ : at->FindChild(part);
  }
  return const_cast<Node*>(at);
}

std::string Node::path() const {
  std::string out = parent_ ? parent_->path() : std::string{};
  out += '/';
  out += name_;
  return out;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  runtime_->RefreshSubtree(*this);
}

// inWorld_ is read on the topmost node alone, since adopted children have it cleared. A detached
// tree is therefore never visible.
bool Node::visible() const {
  for (const Node* n = this;; n = n->parent_) {
    if (!n->activeSelf_) return false;
    if (!n->parent_) return n->inWorld_;
  }
}

Rect Node::parentRect() const {
  if (parent_) return parent_->rect();
  Vec2 canvas = runtime_->canvasSize();
  return {0.0f, 0.0f, canvas.x, canvas.y};
}

Rect Node::rect() const {
  return PlacementOf(*this).local;
}

Vec2 Node::size() const {
  Rect r = rect();
  return {r.width, r.height};
}

void Node::SetSize(Vec2 size) {
  Rect parent = parentRect();
  rect_.SetSizeIn(size, {parent.width, parent.height});
}

Transform2D Node::worldTransform() const {
  return PlacementOf(*this).world;
}

Rect Node::worldRect() const {
  Placement p = PlacementOf(*this);
  return p.world.Apply(p.local);
}

Vec2 Node::localPosition() const {
  return rect_.PivotIn(parentRect());
}

void Node::SetLocalPosition(Vec2 position) {
  rect_.anchoredPosition = position - rect_.AnchorReferenceIn(parentRect());
}

// For a root the parent transform is the default one, so the canvas position is used directly.
void Node::SetWorldPosition(Vec2 position) {
  Transform2D parentWorld = parent_ ? parent_->worldTransform() : Transform2D{};
  SetLocalPosition(parentWorld.Unapply(position));
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> component) {
  Behaviour& ref = *component;
  ref.node_ = this;
  // Stores the results of the casts as bits, so the kind can be tested later without a
  // dynamic_cast. One component may carry several.
  ref.kinds_ = static_cast<uint8_t>(
      (dynamic_cast<Graphic*>(&ref) ? Behaviour::kGraphic : 0) |
      (dynamic_cast<CanvasGroup*>(&ref) ? Behaviour::kCanvasGroup : 0) |
      (dynamic_cast<ScrollRect*>(&ref) ? Behaviour::kScrollRect : 0) |
      (dynamic_cast<VerticalLayoutGroup*>(&ref) ? Behaviour::kLayoutGroup : 0));
  ref.AttachScheduler(runtime_->routines());
  components_.push_back(std::move(component));
  // Comes last, when the component has its node, kinds and scheduler and is already in the list.
  // The reference stays valid because moving the unique_ptr does not move the object.
  runtime_->Refresh(ref);
  return ref;
}

}  // namespace cutline
