#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/rect_transform.h"
#include "engine/weak_ref.h"

namespace cutline {

class Runtime;

// A named object of the scene tree: a rectangle placed in its parent's
// rectangle, with ordered children and components. Nodes are made by the
// runtime (Runtime::CreateNode, Node::CreateChild, layouts) and freed at the
// end of the frame in which they are destroyed.
//
// Visibility: a node is visible when it and all its ancestors are active
// (SetActive) and it belongs to the runtime's tree. Later siblings draw over
// earlier ones and get the pointer first.
class Node final : public Trackable {
 public:
  Node(Runtime& runtime, std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Runtime& runtime() const { return *runtime_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // --- tree ---
  Node* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  // The child at `index`, or null when there is none.
  Node* child(size_t index) const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node& CreateChild(std::string name);
  // Moves this node under `parent` (null: a root of the tree), as its last
  // child. With `worldPositionStays` the node keeps where and how large it is
  // on the canvas; otherwise it keeps its anchored position and scale. A
  // parent inside this node's own subtree is refused.
  bool SetParent(Node* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // "Child/Grandchild" below this node, ".." for the parent, "." for itself;
  // a path starting with "/" is looked up from the roots ("/Canvas/NextButton").
  Node* Find(std::string_view path) const;
  Node* FindChild(std::string_view name) const;
  // "/Canvas/TextBox/Body".
  std::string path() const;
  bool IsAncestorOf(const Node& other) const;

  // --- visibility ---
  bool activeSelf() const { return activeSelf_; }
  void SetActive(bool active);
  bool visible() const;
  // Destroy() was called on this node or an ancestor.
  bool destroyed() const { return destroyPending_; }

  // Roots draw and take input in this order (higher on top); among equal
  // orders, by position in the tree.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // --- rectangle ---
  RectTransform& rectTransform() { return rect_; }
  const RectTransform& rectTransform() const { return rect_; }
  // Own rectangle in its local space (pivot at the origin).
  Rect rect() const;
  Vec2 size() const;
  void SetSize(Vec2 size);
  // The node's local space mapped to the canvas.
  Transform2D worldTransform() const;
  Rect worldRect() const;
  // The pivot relative to the parent's pivot.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 position);
  // The pivot on the canvas.
  Vec2 worldPosition() const { return worldTransform().offset; }
  void SetWorldPosition(Vec2 position);
  Vec2 anchoredPosition() const { return rect_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { rect_.anchoredPosition = position; }
  Vec2 localScale() const { return rect_.localScale; }
  void SetLocalScale(Vec2 scale) { rect_.localScale = scale; }
  // The rectangle the parent gives (the canvas for a root), in the parent's
  // local space.
  Rect parentRect() const;

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  // The first component of type T (or derived from it), or null.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This node's or the first in its subtree, depth first; hidden nodes are
  // searched only with `includeHidden`.
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

 private:
  friend class Runtime;
  friend class LayoutLoader;

  Behaviour& Attach(std::unique_ptr<Behaviour> component);
  void Adopt(std::unique_ptr<Node> child, size_t index);
  std::unique_ptr<Node> Release();
  std::vector<std::unique_ptr<Node>>& siblings() const;
  template <class F>
  void ForEachInSubtree(bool includeHidden, F&& visit) const;

  Runtime* runtime_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;
  RectTransform rect_;
  bool activeSelf_ = true;
  bool inWorld_ = false;  // set on roots that belong to the runtime's tree
  bool destroyPending_ = false;
  bool persistent_ = false;  // roots kept across scene loads
  int sortingOrder_ = 0;
};

// ---- templates ----

// Shows or hides a node that a layout may leave out; a missing one ignores it.
inline void SetActive(const WeakRef<Node>& node, bool active) {
  if (Node* target = node.get()) target->SetActive(active);
}

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed()) {
      return match;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed()) {
      found.push_back(match);
    }
  }
  return found;
}

template <class F>
void Node::ForEachInSubtree(bool includeHidden, F&& visit) const {
  if (!includeHidden && !activeSelf_) return;
  if (!visit(*this)) return;
  for (const auto& child : children_) child->ForEachInSubtree(includeHidden, visit);
}

template <class T>
T* Node::GetComponentInChildren(bool includeHidden) const {
  T* found = nullptr;
  if (!includeHidden && !visible()) return nullptr;
  ForEachInSubtree(includeHidden, [&](const Node& node) {
    if (!found) found = node.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeHidden) const {
  std::vector<T*> found;
  if (!includeHidden && !visible()) return found;
  ForEachInSubtree(includeHidden, [&](const Node& node) {
    for (T* match : node.GetComponents<T>()) found.push_back(match);
    return true;
  });
  return found;
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (T* match = node->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Behaviour::GetComponent() const {
  return node_->GetComponent<T>();
}

template <class T, class... Args>
T& Behaviour::AddComponent(Args&&... args) {
  return node_->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace cutline
