// The entrance close-ups: plain switch elements, the floor and the flower pot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/image.h"
#include "prop_world.h"
#include "scenes/entrance.h"
#include "scenes/entrance_flower_pot.h"
#include "scenes/switch_element.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// The elements differ in what a touch can show: the tap has three pictures and a sound, the shoes
// two pictures and no sound, the umbrella just one picture. The key is inactive in the layout,
// while "Under" is not, so hiding it is left to the floor component. The pot starts at 12, 5 so
// that its first rocking can be seen in both coordinates.
constexpr const char* kEntrance = R"({"name": "Entrance", "rect": {"stretch": true},
  "components": [{"type": "Image"},
    {"type": "Entrance", "elements": ["Tap", "Shoes", "Umbrella", "Floor", "Pot"]}],
  "children": [
    {"name": "Tap", "rect": {"stretch": true},
     "components": [{"type": "SwitchElement", "soundClipName": "item_snap", "view": "View",
                     "spriteList": ["tap_0", "tap_1", "tap_2"]}],
     "children": [{"name": "View", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]}]},
    {"name": "Shoes", "rect": {"stretch": true},
     "components": [{"type": "SwitchElement", "view": "View", "spriteList": ["shoes_0", "shoes_1"]}],
     "children": [{"name": "View", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]}]},
    {"name": "Umbrella", "rect": {"stretch": true},
     "components": [{"type": "SwitchElement", "view": "View", "spriteList": ["umbrella_0"]}],
     "children": [{"name": "View", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]}]},
    {"name": "Floor", "rect": {"stretch": true},
     "components": [{"type": "EntranceFloor", "view": "View", "spriteList": ["floor_0", "floor_1"],
                     "hided": "Under"}],
     "children": [{"name": "View", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
                  {"name": "Under", "rect": {"position": [200, 0], "size": [50, 50]},
                   "components": [{"type": "Image"}, {"type": "ItemAvatar", "spriteIndex": 500}]}]},
    {"name": "Pot", "rect": {"stretch": true},
     "components": [{"type": "EntranceFlowerPot", "view": "View", "spriteList": ["pot_0"],
                     "potImage": "View/Pot", "findedSprite": "pot_broken", "keyItem": "Key"}],
     "children": [{"name": "View", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}],
                   "children": [{"name": "Pot", "rect": {"position": [12, 5], "size": [100, 100]},
                                 "components": [{"type": "Image", "picture": "pot_whole"}]}]},
                  {"name": "Key", "active": false, "rect": {"position": [200, 0], "size": [50, 50]},
                   "components": [{"type": "Image"}, {"type": "ItemAvatar", "spriteIndex": 501}]}]}]})";

class EntranceTest : public ::testing::Test {
 protected:
  // Not part of the constructor, because a test may need another cut and the cut has to be set
  // before the layout loads. Each test calls this first; until then root is null and the paths
  // lead nowhere.
  void Open(int cutIndex = 10) {
    world.StartAt(cutIndex);
    root = &world.Load(kEntrance);
  }
  ~EntranceTest() override { EXPECT_THAT(world.errors, IsEmpty()); }

  bool Active(std::string_view element) const {
    return world.Find("/Canvas/Entrance/" + std::string(element)).activeSelf();
  }
  const std::string& Picture(std::string_view element) const {
    return world.Get<Image>("/Canvas/Entrance/" + std::string(element) + "/View").picture();
  }
  // The touch goes to the element's "View" child, which has a size and a picture of its own, and
  // not to the element's node.
  void Touch(std::string_view element) {
    world.Touch("/Canvas/Entrance/" + std::string(element) + "/View");
  }
  const Node& Pot() const { return world.Find("/Canvas/Entrance/Pot/View/Pot"); }

  PropWorld world;
  Node* root = nullptr;
};

TEST_F(EntranceTest, StartsClosedWithEveryCloseUpAtItsFirstPicture) {
  Open();
  EXPECT_FALSE(root->activeSelf());
  for (const char* element : {"Tap", "Shoes", "Umbrella", "Floor", "Pot"}) {
    EXPECT_FALSE(Active(element)) << element;
  }
  EXPECT_EQ(Picture("Tap"), "tap_0");
  EXPECT_EQ(Picture("Floor"), "floor_0");
  // The layout leaves this node active, so it is hidden by the floor's start-up.
  EXPECT_FALSE(Active("Floor/Under"));
}

TEST_F(EntranceTest, ASwitchStepsThroughItsPicturesOnceWithItsSoundOnTheFirstTouch) {
  Open();
  world.Send(E::SHOW_WATER_TAP);
  world.Clear();
  const SwitchElement& tap = world.Get<SwitchElement>("/Canvas/Entrance/Tap");
  // With three pictures the state goes 1, 2, 3 and stops at 3, the number of pictures. The picture
  // stops one earlier, at the last index, 2, so the third touch changes the state but not what is
  // seen.
  const std::pair<int, const char*> after[] = {
      {1, "tap_1"}, {2, "tap_2"}, {3, "tap_2"}, {3, "tap_2"}};
  for (const auto& [state, picture] : after) {
    Touch("Tap");
    EXPECT_EQ(tap.GetState(), state);
    EXPECT_EQ(Picture("Tap"), picture);
  }
  // Four touches were made since the clear, but the list holds one sound: only the first touch
  // plays it.
  EXPECT_THAT(world.TakeEffects(), ElementsAre("item_snap"));
}

TEST_F(EntranceTest, EachEventOpensItsCloseUpBesideTheOpenOnesUntilBackClosesAll) {
  Open();
  // The sounds belong to the opening of each close-up. The umbrella's empty list is a check too:
  // it has to open in silence.
  const std::tuple<E, const char*, std::vector<std::string>> opens[] = {
      {E::SHOW_WATER_TAP, "Tap", {"item_open_door"}},
      {E::SHOW_SHOES, "Shoes", {"item_wood"}},
      {E::SHOW_UMBRELLA, "Umbrella", {}},
  };
  for (const auto& [event, element, sounds] : opens) {
    world.Send(event);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(Active(element));
    EXPECT_EQ(world.TakeEffects(), sounds) << element;
  }
  // The tap was opened first, so this shows that opening the shoes and the umbrella left it open.
  EXPECT_TRUE(Active("Tap"));
  // The umbrella stand lies over the others now.
  world.Get<SwitchElement>("/Canvas/Entrance/Shoes").OnEvent();
  // One call closes the three open close-ups and the entrance itself, with a single button sound
  // and not one for each.
  root->GetComponent<Entrance>()->OnBackButtonTouched();
  EXPECT_THAT(world.TakeEffects(), ElementsAre("common_btn_2"));
  EXPECT_FALSE(root->activeSelf());
  for (const char* element : {"Tap", "Shoes", "Umbrella"}) EXPECT_FALSE(Active(element));
  // The close-ups keep their states.
  world.Send(E::SHOW_SHOES);
  // The shoes were moved on to their second picture before the closing, so shoes_0 here would mean
  // that closing or reopening had reset them.
  EXPECT_EQ(Picture("Shoes"), "shoes_1");
}

TEST_F(EntranceTest, HideInteractionClosesTheCloseUpsButNotTheEntrance) {
  Open();
  world.Send(E::SHOW_FLOOR);
  world.Send(E::SHOW_FLOWER_POT);
  // Two close-ups are open at once, so the event has to reach both and not just the one opened
  // last.
  world.Send(E::HIDE_INTERACTION);
  EXPECT_FALSE(Active("Floor"));
  EXPECT_FALSE(Active("Pot"));
  EXPECT_TRUE(root->activeSelf());
}

TEST_F(EntranceTest, TheFloorShowsWhatLiesUnderItAndTellsTheStoryOnce) {
  Open();
  world.Send(E::SHOW_FLOOR);
  Touch("Floor");
  EXPECT_TRUE(Active("Floor/Under"));
  EXPECT_THAT(world.TakeItems(), ElementsAre(185));
  // The second touch must neither hide what lies under the floor again nor give item 185 a second
  // time.
  Touch("Floor");
  EXPECT_TRUE(Active("Floor/Under"));
  EXPECT_THAT(world.TakeItems(), IsEmpty());
}

TEST_F(EntranceTest, ThePotRocksUntilTheFifthTouchBreaksItAndShowsTheKey) {
  Open();
  const EntranceFlowerPot& pot = world.Get<EntranceFlowerPot>("/Canvas/Entrance/Pot");
  // The start-up rocked it once, to the other side and down onto the floor.
  EXPECT_EQ(pot.GetCount(), 1);
  // The layout puts the pot at 12, 5. One rocking turns the sign of x and sets y to 0, which gives
  // -12, 0.
  EXPECT_EQ(Pot().anchoredPosition(), (Vec2{-12, 0}));
  world.Send(E::SHOW_FLOWER_POT);
  world.Clear();
  // The start-up left the pot at -12, so odd touches bring it to 12 and even ones back to -12. The
  // count goes from 1 to 5 meanwhile, which is still one short of breaking.
  for (int touch = 1; touch <= 4; ++touch) {
    Touch("Pot");
    EXPECT_EQ(Pot().anchoredPosition(), (Vec2{touch % 2 == 0 ? -12.0f : 12.0f, 0})) << touch;
    EXPECT_THAT(world.TakeEffects(), ElementsAre("sfx_ceramic")) << touch;
  }
  EXPECT_FALSE(Active("Pot/Key"));
  Touch("Pot");
  EXPECT_THAT(world.TakeEffects(), ElementsAre("flower_pot_break"));
  EXPECT_EQ(world.Get<Image>("/Canvas/Entrance/Pot/View/Pot").picture(), "pot_broken");
  // Breaking also puts the pot in the middle, whichever side it was leaning to.
  EXPECT_EQ(Pot().anchoredPosition(), (Vec2{0, 0}));
  EXPECT_TRUE(Active("Pot/Key"));
  Touch("Pot");
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
  // The count was 5 before the breaking touch and 6 after it. The sixth touch leaves it at 6, so a
  // broken pot no longer counts touches.
  EXPECT_EQ(pot.GetCount(), 6);
}

TEST_F(EntranceTest, AtTheCutWhereItIsFoundBrokenThePotLiesBrokenWithoutTheKey) {
  Open(EntranceFlowerPot::kBrokenCut);
  world.Send(E::SHOW_FLOWER_POT);
  EXPECT_EQ(world.Get<Image>("/Canvas/Entrance/Pot/View/Pot").picture(), "pot_broken");
  EXPECT_FALSE(Active("Pot/Key"));
  world.Clear();
  // Six touches are one more than an intact pot needs to break. Here each gives just the ceramic
  // sound, with no breaking sound and no key.
  for (int touch = 0; touch < 6; ++touch) Touch("Pot");
  EXPECT_FALSE(Active("Pot/Key"));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("sfx_ceramic", "sfx_ceramic", "sfx_ceramic",
                                               "sfx_ceramic", "sfx_ceramic", "sfx_ceramic"));
}

}  // namespace
}  // namespace cutline::testing
