/*
 * Checks where nodes end up on the canvas, and how they are moved, found and hidden in the tree. A
 * child's rectangle follows from its parent's rectangle and its own anchors, pivot, position, size
 * and scale, and scales multiply on the way down. Paths and visibility depend on the chain of
 * parents in the same way.
 */
#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace cutline {
namespace {

struct RectCase {
  const char* what;
  RectTransform rect;
  Rect expected;  // inside a 200 × 100 parent at (0, 0)
};

TEST(NodeRect, AnchorsPivotsAndSizesPlaceTheRectangle) {
  // The values are two anchors, pivot, position, size and scale. Where the anchors differ, size is
  // added to the span between them: the stretched case is 200 - 20 = 180 wide and 100 - 10 = 90
  // high. The second case puts its pivot at (200, 100) + (-10, -5) = (190, 95).
  const RectCase cases[] = {
      {"centred fixed size",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {1, 1}},
       {80, 40, 40, 20}},
      {"bottom-left pivot at the top-right anchor",
       {{1, 1}, {1, 1}, {0, 0}, {-10, -5}, {40, 20}, {1, 1}},
       {190, 95, 40, 20}},
      {"stretched with insets",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {1, 1}},
       {10, 5, 180, 90}},
      {"bottom strip, pivot at its bottom",
       {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 30}, {1, 1}},
       {0, 8, 200, 30}},
      {"scaled about its pivot",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 20}, {2, 0.5f}},
       {100, 50, 80, 10}},
  };
  for (const auto& c : cases) {
    TestRuntime t;
    Node& parent = t.runtime.CreateNode("Parent");
    parent.rectTransform() = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {1, 1}};
    Node& child = parent.CreateChild("Child");
    child.rectTransform() = c.rect;
    EXPECT_EQ(child.worldRect(), c.expected) << c.what;
  }
}

TEST(NodeRect, NestedScalesMultiplyAndCanvasFollowsTheScreen) {
  TestRuntime t;
  t.runtime.SetScreenSize({540, 960});
  // This is the height of a canvas 640 units wide with the screen's proportions, about 1137.8.
  EXPECT_FLOAT_EQ(t.runtime.canvasSize().y, 640.0f * 960.0f / 540.0f);
  Node& canvas = t.runtime.CreateNode("Canvas");
  canvas.rectTransform() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1}};
  Node& outer = canvas.CreateChild("Outer");
  outer.rectTransform() = {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 100}, {2, 2}};
  Node& inner = outer.CreateChild("Inner");
  inner.rectTransform() = {{1, 1}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {10, 10}, {0.5f, 3}};
  // Inner's pivot: outer's top-right corner (100,100 local) + (10,0), doubled.
  EXPECT_EQ(inner.worldPosition(), (Vec2{100 + 2 * 110, 100 + 2 * 100}));
  // The width is 10 * 2 * 0.5 = 10 and the height 10 * 2 * 3 = 60; centred on (320, 300), the
  // rectangle starts at (315, 270).
  EXPECT_EQ(inner.worldRect(), (Rect{315, 270, 10, 60}));
}

TEST(NodeTree, ReparentingKeepsOrDropsTheWorldPlacement) {
  TestRuntime t;
  Node& a = t.runtime.CreateNode("A");
  a.rectTransform() = {{0, 0}, {0, 0}, {0, 0}, {100, 0}, {10, 10}, {2, 2}};
  Node& b = t.runtime.CreateNode("B");
  b.rectTransform() = {{0, 0}, {0, 0}, {0, 0}, {0, 50}, {10, 10}, {1, 1}};
  Node& moving = b.CreateChild("Moving");
  moving.rectTransform() = {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {4, 4}, {1, 1}};
  Rect before = moving.worldRect();

  // Moving stands at (5, 55) in the world. Under A, which is at (100, 0) with scale 2, the same
  // place is (-95 / 2, 55 / 2) = (-47.5, 27.5), and the scale is halved to make up for A's.
  ASSERT_TRUE(moving.SetParent(&a, true));
  EXPECT_EQ(moving.parent(), &a);
  EXPECT_EQ(moving.worldRect(), before);
  EXPECT_EQ(moving.localScale(), (Vec2{0.5f, 0.5f}));

  ASSERT_TRUE(moving.SetParent(&b, false));
  EXPECT_EQ(moving.anchoredPosition(), (Vec2{-47.5f, 27.5f}));  // kept, not recomputed
  EXPECT_FALSE(b.SetParent(&moving)) << "a node cannot move into its own subtree";
}

TEST(NodeTree, PathsFindNodesAbsoluteAndRelative) {
  TestRuntime t;
  Node& canvas = t.runtime.CreateNode("Canvas");
  Node& box = canvas.CreateChild("TextBox");
  Node& body = box.CreateChild("Body");
  Node& next = canvas.CreateChild("NextButton");
  EXPECT_EQ(t.runtime.Find("/Canvas/NextButton"), &next);
  EXPECT_EQ(body.Find("../../NextButton"), &next);
  EXPECT_EQ(canvas.Find("TextBox/Body"), &body);
  EXPECT_EQ(body.Find("."), &body);
  EXPECT_EQ(body.Find("/Canvas/TextBox"), &box);
  // A step that leads nowhere, be it a missing name or a climb above the root, gives null for the
  // whole path.
  EXPECT_EQ(canvas.Find("Missing/Body"), nullptr);
  EXPECT_EQ(canvas.Find("../.."), nullptr);
  EXPECT_EQ(body.path(), "/Canvas/TextBox/Body");
}

TEST(NodeTree, VisibleOnlyWhenEveryAncestorIsActiveAndSiblingsReorder) {
  TestRuntime t;
  Node& root = t.runtime.CreateNode("Root");
  Node& a = root.CreateChild("A");
  Node& b = root.CreateChild("B");
  Node& leaf = a.CreateChild("Leaf");
  root.SetActive(false);
  // activeSelf is the node's own flag and ignores its parents, while visible needs the ancestors
  // to be active too.
  EXPECT_TRUE(leaf.activeSelf());
  EXPECT_FALSE(leaf.visible());
  root.SetActive(true);
  EXPECT_TRUE(leaf.visible());
  a.SetAsLastSibling();
  EXPECT_EQ(root.child(0), &b);
  EXPECT_EQ(a.siblingIndex(), 1);
  EXPECT_EQ(root.child(7), nullptr);
}

}  // namespace
}  // namespace cutline
