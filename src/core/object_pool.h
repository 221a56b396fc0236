#pragma once

#include <functional>
#include <string>

namespace cutline {

// A stock of pre-made, hidden screen objects (popups, touch effects) kept as
// the children of one holder node, taken in the order they were put in.
// Templated over the node type so that it needs only a node's tree and
// visibility: name(), CreateChild(name), SetActive(bool), SetParent(node*),
// childCount(), child(index) and GetComponent<T>().
//
// The holder belongs to the parent's node and lives as long as it; the
// owner keeps the pool no longer than its own node.
template <class NodeT>
class ObjectPool {
 public:
  // Makes a new idle object under the holder when the pool is empty, or
  // returns null to refuse.
  using Factory = std::function<NodeT*(NodeT& holder)>;

  // Creates the holder "<parent's name>Pool" under `parent`.
  explicit ObjectPool(NodeT& parent, Factory factory = {})
      : pool(&parent.CreateChild(parent.name() + "Pool")), factory_(std::move(factory)) {}

  // Hides `item` and makes it the last idle object.
  void put(NodeT& item) {
    item.SetActive(false);
    item.SetParent(pool);
  }

  // The first idle object, made visible; it stays under the holder until the
  // caller moves it. An empty pool grows through the factory; without one
  // (or when it refuses) the answer is null.
  NodeT* get() {
    if (pool->childCount() == 0) {
      NodeT* made = factory_ ? factory_(*pool) : nullptr;
      if (made == nullptr) return nullptr;
      put(*made);
    }
    NodeT* item = pool->child(0);
    item->SetActive(true);
    return item;
  }

  // The same, as the object's component of type T (null when it has none).
  template <class T>
  T* get() {
    NodeT* item = get();
    return item ? item->template GetComponent<T>() : nullptr;
  }

  int getSize() const { return static_cast<int>(pool->childCount()); }
  NodeT& holder() const { return *pool; }

 private:
  NodeT* pool;
  Factory factory_;
};

}  // namespace cutline
