#include "core/object_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cutline {
namespace {

// The least of a scene node the pool needs: a tree, visibility, one component.
class FakeNode {
 public:
  struct Popup {
    std::string label;
  };

  explicit FakeNode(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  FakeNode& CreateChild(std::string name) {
    // The creating node owns the child for good, apart from the tree, so moving it to another
    // parent never destroys it.
    owned_.push_back(std::make_unique<FakeNode>(std::move(name)));
    Adopt(*owned_.back());
    return *owned_.back();
  }
  bool SetParent(FakeNode* parent) {
    // Leaves the old parent's list first, or the node would be a child in two places.
    if (parent_) std::erase(parent_->children_, this);
    if (parent) parent->Adopt(*this);
    return true;
  }
  void SetActive(bool active) { active_ = active; }
  bool active() const { return active_; }
  size_t childCount() const { return children_.size(); }
  FakeNode* child(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
  }
  FakeNode* parent() const { return parent_; }
  template <class T>
  T* GetComponent() {
    // The type asked for is not looked at: Popup is the only component this node can have.
    return popup ? &*popup : nullptr;
  }

  std::optional<Popup> popup;

 private:
  void Adopt(FakeNode& child) {
    child.parent_ = this;
    children_.push_back(&child);
  }

  std::string name_;
  bool active_ = true;
  FakeNode* parent_ = nullptr;
  std::vector<FakeNode*> children_;
  std::vector<std::unique_ptr<FakeNode>> owned_;
};

TEST(ObjectPool, HolderSitsUnderTheParent) {
  FakeNode canvas("GameUI");
  ObjectPool<FakeNode> pool(canvas);
  EXPECT_EQ(pool.holder().name(), "GameUIPool");
  EXPECT_EQ(pool.holder().parent(), &canvas);
  EXPECT_EQ(pool.getSize(), 0);
  EXPECT_EQ(pool.get(), nullptr);  // empty and no factory: refused
}

TEST(ObjectPool, TakesInPutOrderAndReturnsToTheBack) {
  FakeNode canvas("GameUI");
  FakeNode elsewhere("Screen");
  ObjectPool<FakeNode> pool(canvas);
  std::vector<FakeNode*> popups;
  for (const char* name : {"p0", "p1", "p2"}) {
    FakeNode& popup = elsewhere.CreateChild(name);
    pool.put(popup);
    EXPECT_FALSE(popup.active());
    popups.push_back(&popup);
  }
  EXPECT_EQ(pool.getSize(), 3);

  auto take = [&] {
    FakeNode* item = pool.get();
    EXPECT_TRUE(item->active());
    // Until this move the item is still the holder's first child, and the next get() would return
    // it again.
    item->SetParent(&elsewhere);  // every caller moves it out at once
    return item;
  };
  EXPECT_EQ(take(), popups[0]);
  FakeNode* second = take();
  EXPECT_EQ(second, popups[1]);
  // Goes behind p2, which is still waiting, so p2 comes out next and then this one.
  pool.put(*second);
  EXPECT_EQ(take(), popups[2]);
  EXPECT_EQ(take(), popups[1]);
  EXPECT_EQ(pool.getSize(), 0);
}

TEST(ObjectPool, EmptyPoolGrowsThroughTheFactory) {
  FakeNode canvas("Effects");
  int made = 0;
  ObjectPool<FakeNode> pool(canvas, [&](FakeNode& holder) {
    FakeNode& node = holder.CreateChild("extra" + std::to_string(made++));
    node.popup = FakeNode::Popup{"made"};
    return &node;
  });
  // Asks for a component, so the pool returns the popup of the node it took and not the node
  // itself.
  FakeNode::Popup* popup = pool.get<FakeNode::Popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->label, "made");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(pool.getSize(), 1);  // still under the holder until moved
}

}  // namespace
}  // namespace cutline
