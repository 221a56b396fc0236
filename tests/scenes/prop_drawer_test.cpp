// The drawer close-up and the notebook in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/item.h"
#include "prop_world.h"
#include "scenes/drawer.h"
#include "scenes/note.h"
#include "stage/item_avatar.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// Note names its three parts by child node, and "." makes its own node the one with the animator.
// The button calls OnTouched by name, so a touch on the notebook and a direct call in a test take
// the same route.
constexpr const char* kDrawer = R"({"name": "Drawer", "rect": {"stretch": true},
  "components": [{"type": "Image"}, {"type": "Drawer", "note": "Note"}],
  "children": [
    {"name": "Pen", "rect": {"size": [80, 80]},
     "components": [{"type": "Image"}, {"type": "ItemAvatar", "spriteIndex": 500}]},
    {"name": "Note", "rect": {"size": [400, 500]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"method": "OnTouched"}]},
       {"type": "Note", "pagination": "Pagination", "content": "Content", "torned": "Torned",
        "noteAnim": "."},
       {"type": "Animator", "parameters": {"triggers": ["next"]}, "states": [{"name": "Idle"}]}],
     "children": [{"name": "Pagination"}, {"name": "Content"}, {"name": "Torned"}]}]})";

class DrawerTest : public ::testing::Test {
 protected:
  // The cut is started before the layout loads. The three pointers refer to objects in the world's
  // node tree and are valid only as long as the world is.
  DrawerTest() {
    world.StartAt(10);
    root = &world.Load(kDrawer);
    drawer = root->GetComponent<Drawer>();
    note = &world.Get<Note>("/Canvas/Drawer/Note");
  }
  ~DrawerTest() override { EXPECT_THAT(world.errors, IsEmpty()); }
  bool Active(std::string_view path) const { return world.Find(path).activeSelf(); }
  // Page, then whether the written and the torn page show.
  std::tuple<int, bool, bool> Spread() const {
    return {note->GetPage(), Active("/Canvas/Drawer/Note/Content"),
            Active("/Canvas/Drawer/Note/Torned")};
  }

  PropWorld world;
  Node* root = nullptr;
  Drawer* drawer = nullptr;
  Note* note = nullptr;
};

TEST_F(DrawerTest, OpensClosedWithItsThingsLookedUpAndTheNotebookShut) {
  EXPECT_FALSE(root->activeSelf());
  // The pen's item is already looked up while the drawer is still closed, so this does not wait
  // for the first opening.
  EXPECT_EQ(world.Get<ItemAvatar>("/Canvas/Drawer/Pen").GetItem()->index, 500);
  // The tests call OnShow and OnHide themselves, in the place of the host that opens and closes
  // the drawer.
  drawer->OnShow();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(Active("/Canvas/Drawer/Note"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("item_wood"));
  // Only the host closes it: a HIDE_INTERACTION leaves it open.
  world.Send(E::HIDE_INTERACTION);
  EXPECT_TRUE(root->activeSelf());
  drawer->OnHide();
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(DrawerTest, EachTouchTurnsTwoPagesAndTheLastSpreadKeepsHandingOverItsItem) {
  drawer->OnShow();
  world.Send(E::SHOW_NOTE);
  EXPECT_TRUE(Active("/Canvas/Drawer/Note"));
  EXPECT_FALSE(Active("/Canvas/Drawer/Note/Pagination"));
  EXPECT_EQ(Spread(), std::make_tuple(0, false, false));
  // Drops the sounds of the opening, so that the first step below sees only what its own touch
  // caused.
  world.Clear();

  struct Step {
    std::tuple<int, bool, bool> spread;
    std::vector<int> items;
    std::vector<std::string> sounds;
  };
  // Each row is the state after one touch. Pages go up by two: 2 shows neither page, 4 the written
  // one with item 102, 6 the torn one with item 103. Page 8 is the last spread, which is silent;
  // its row is repeated to show that a further touch stays on 8 and gives item 141 again.
  const Step steps[] = {
      {{2, false, false}, {}, {"interaction_note"}},
      {{4, true, false}, {102}, {"interaction_note"}},
      {{6, false, true}, {103}, {"interaction_note"}},
      {{8, false, false}, {141}, {}},
      {{8, false, false}, {141}, {}},
  };
  for (const Step& step : steps) {
    world.Touch("/Canvas/Drawer/Note");
    EXPECT_EQ(Spread(), step.spread);
    EXPECT_EQ(world.TakeItems(), step.items) << "page " << note->GetPage();
    EXPECT_EQ(world.TakeEffects(), step.sounds) << "page " << note->GetPage();
  }
  EXPECT_TRUE(Active("/Canvas/Drawer/Note/Pagination"));
}

TEST_F(DrawerTest, TheNotebookOpensAtTheFirstSpreadEachTime) {
  drawer->OnShow();
  world.Send(E::SHOW_NOTE);
  // Three touches lead to page 6 with the torn page showing, so the reopening below has both a
  // page number and a visible page to reset.
  for (int touch = 0; touch < 3; ++touch) note->OnTouched();
  world.Clear();
  world.Send(E::SHOW_NOTE);
  EXPECT_EQ(Spread(), std::make_tuple(0, false, false));
  EXPECT_FALSE(Active("/Canvas/Drawer/Note/Pagination"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("sfx_move_something2"));
  // From page 0 this touch leads to page 2, which has no item. Had the notebook stayed at page 6,
  // the touch would give item 141.
  note->OnTouched();
  EXPECT_THAT(world.TakeItems(), IsEmpty());
}

TEST_F(DrawerTest, BackClosesTheNotebookFirstThenAsksTheHostToCloseTheDrawer) {
  drawer->OnShow();
  world.Send(E::SHOW_NOTE);
  world.Clear();
  // The first back is used up by the open notebook: the drawer stays, the host is not asked and no
  // sound plays.
  drawer->OnBackButtonTouched();
  EXPECT_FALSE(Active("/Canvas/Drawer/Note"));
  EXPECT_TRUE(root->activeSelf());
  EXPECT_THAT(world.log.Lines({E::HIDE_DRAWER}), IsEmpty());
  EXPECT_THAT(world.TakeEffects(), IsEmpty());

  drawer->OnBackButtonTouched();
  EXPECT_THAT(world.TakeEffects(), ElementsAre("wooden_something"));
  ASSERT_THAT(world.log.Lines({E::HIDE_DRAWER}), ElementsAre("HIDE_DRAWER"));
  // The drawer names itself as the sender, and the request has to be the last event logged.
  EXPECT_EQ(world.log.entries().back().sender, drawer);
}

}  // namespace
}  // namespace cutline::testing
