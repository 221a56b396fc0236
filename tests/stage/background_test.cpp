// The stage's backgrounds: widths, focus and panning, what showing one
// tells the rest of the screen, the exit lock, grey scale and the saved
// states of the spots.

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/component_registry.h"
#include "engine/image.h"
#include "stage/background_avatar.h"
#include "stage/background_builder.h"
#include "stage/binetting.h"
#include "stage/item_avatar.h"
#include "stage_world.h"

namespace cutline {
namespace {

using testing::BackgroundJson;
using testing::SpotJson;
using testing::StageJson;
using testing::StageWorld;

// The dispatcher is a process-wide singleton and the handlers run before the call returns, so a
// test can check the result on the very next line.
void Send(EVENT_TYPE id, const EventArg& param = EventArg()) {
  EventManager::getInstance().dispatchEvent(id, nullptr, param);
}

// Only the horizontal movement is filled in. It counts in layout units, which equal screen pixels
// on the default screen but not on a wider one.
PointerEvent Drag(float dx) {
  return {{}, {dx, 0.0f}, {}, 0};
}

class Backgrounds : public ::testing::Test {
 protected:
  // Backgrounds 0-24, 640 wide unless given, each with one spot.
  void Build(std::map<int, std::string> special = {}) {
    // The position in this list is the background's number, so a key in special replaces exactly
    // the background of that number.
    std::vector<std::string> names;
    for (int n = 0; n < 25; ++n) {
      std::string name = "Bg" + std::to_string(n);
      // The contains check has to come first, because operator[] would insert an empty string for
      // a number that has no special layout.
      world.AddPrefab(
          name, special.contains(n)
                    ? special[n]
                    : BackgroundJson(name, 640, 1, {SpotJson("Spot", R"("spriteIndex": 12)")}));
      names.push_back(name);
    }
    // ASSERT needs a function that returns void, so the builder is handed over through the member
    // and not as a return value.
    stage = world.Load(StageJson(names)).GetComponent<BackgroundBuilder>();
    ASSERT_NE(stage, nullptr);
  }
  // The lookup uses at, so a number outside the list throws and does not read past the end.
  BackgroundAvatar& Background(int n) { return *stage->GetBackgroundList().at(n); }

  StageWorld world;
  // Points into the scene that world loaded, stays null until Build has run and is not to be
  // deleted here.
  BackgroundBuilder* stage = nullptr;
};

TEST_F(Backgrounds, WidthGivesPanSpeedBoundsAndFocusPositions) {
  struct Case {
    int width;
    int division;
    float diff;
    float limit;
    std::vector<float> focusX;  // for focus 0, 1, ...
  };
  // The limit is half of what the picture has beyond 640 units: (900 - 640) / 2 = 130. The speed
  // gain is that limit over 500, so 130 gives 0.26, capped at 0.4. Focus positions run from plus
  // the limit to minus the limit in equal steps, while a single division stays in the middle.
  const Case cases[] = {
      {1200, 3, 0.4f, 280.0f, {280.0f, 0.0f, -280.0f}},  // 0.56 clamped
      {900, 3, 0.26f, 130.0f, {130.0f, 0.0f, -130.0f}},
      {1000, 2, 0.36f, 180.0f, {180.0f, -180.0f}},
      {640, 3, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f}},
      {900, 1, 0.26f, 130.0f, {0.0f, 0.0f}},
      {900, 0, 0.26f, 130.0f, {0.0f, 0.0f}},  // 0 in the scene means 1
  };
  // The row number doubles as the background number. The numbers after the last row get the plain
  // 640-wide layout from Build.
  std::map<int, std::string> special;
  for (size_t i = 0; i < std::size(cases); ++i) {
    special[static_cast<int>(i)] =
        BackgroundJson("Wide" + std::to_string(i), cases[i].width, cases[i].division);
  }
  Build(special);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("width " + std::to_string(c.width) + ", division " + std::to_string(c.division));
    BackgroundAvatar& background = Background(static_cast<int>(i));
    EXPECT_NEAR(background.panDiff(), c.diff, 1e-5);
    EXPECT_FLOAT_EQ(background.panLimit(), c.limit);
    EXPECT_EQ(background.divisionCount(), std::max(c.division, 1));
    // A focus event carries no background number, so the background under test must be on show
    // before the focus is set.
    Send(EVENT_TYPE::SHOW_BACKGROUND, static_cast<int>(i));
    // The rows with one division also try focus 1, which is past their only division and still
    // leaves the picture centred.
    for (size_t focus = 0; focus < c.focusX.size(); ++focus) {
      Send(EVENT_TYPE::SET_FOCUS, static_cast<int>(focus));
      EXPECT_NEAR(background.node().anchoredPosition().x, c.focusX[focus], 1e-3);
      // Focus moves the picture and its target together. If only the target moved, later fixed
      // steps would drag the picture across the screen.
      EXPECT_EQ(background.target(), background.node().anchoredPosition());  // no glide
    }
  }
}

TEST_F(Backgrounds, ADragPansWithinTheEdgesAndThePictureGlidesAfterIt) {
  Build({{3, BackgroundJson("Living", 900, 3)}});
  Send(EVENT_TYPE::SHOW_BACKGROUND, 3);
  // The middle one of three divisions puts the picture at 0, so the distances below equal the drag
  // alone.
  Send(EVENT_TYPE::SET_FOCUS, 1);
  BackgroundAvatar& living = Background(3);
  // speed 0.8 + diff 0.26 = 1.06 units per pixel; a pixel is a unit here.
  Send(EVENT_TYPE::CURSOR_DOWN, Drag(0));
  Send(EVENT_TYPE::CURSOR_MOVE, Drag(50));
  // 50 pixels times 1.06 gives 53, well inside the limit of 130, so no clamping takes part here.
  EXPECT_NEAR(living.target().x, 53.0f, 1e-3);
  EXPECT_EQ(living.node().anchoredPosition().x, 0.0f);  // glides on fixed steps only
  // Each fixed step covers 14% of the distance that is left: 53 * 0.14 = 7.42 after the first, and
  // 53 * (1 - 0.7396), about 13.8, after the second.
  world.Frames(1);
  EXPECT_NEAR(living.node().anchoredPosition().x, 53.0f * 0.14f, 1e-3);
  world.Frames(1);
  EXPECT_NEAR(living.node().anchoredPosition().x, 53.0f * (1 - 0.86f * 0.86f), 1e-3);
  // The target keeps moving with the finger, up to the edge.
  Send(EVENT_TYPE::CURSOR_MOVE, Drag(500));
  // 500 pixels would ask for 530 units; the target stops at the limit of a 900-wide picture.
  EXPECT_FLOAT_EQ(living.target().x, 130.0f);
  // The glide nears its target without a fixed end, so it gets many steps and the check allows a
  // small remainder.
  world.Frames(200);
  EXPECT_NEAR(living.node().anchoredPosition().x, 130.0f, 1e-2);
  // A new press starts from where the picture is, not from its target.
  Send(EVENT_TYPE::CURSOR_MOVE, Drag(-1000));
  // One step is enough to part the two: the target is at -130 while the picture has only moved
  // from 130 to about 93.6. The press must then pull the target back to the picture.
  world.Frames(1);
  const float x = living.node().anchoredPosition().x;
  Send(EVENT_TYPE::CURSOR_DOWN, Drag(0));
  EXPECT_FLOAT_EQ(living.target().x, x);
  // A hidden background ignores drags.
  Send(EVENT_TYPE::SHOW_BACKGROUND, 4);
  Send(EVENT_TYPE::CURSOR_MOVE, Drag(100));
  EXPECT_FLOAT_EQ(living.target().x, x);
}

TEST(BackgroundDrag, DragsAreMeasuredInScreenPixels) {
  // A 1080-pixel-wide screen: 100 layout units of drag are 168.75 pixels.
  StageWorld phone(Size{1080, 1920});
  // The picture is 1200 wide so that its limit of 280 leaves room for the expected 202.5 units; a
  // 900-wide one would clamp at 130 and hide the scale.
  phone.AddPrefab("Wide", BackgroundJson("Wide", 1200, 3));
  auto* builder = phone.Load(StageJson({"Wide"})).GetComponent<BackgroundBuilder>();
  Send(EVENT_TYPE::SHOW_BACKGROUND, 0);
  Send(EVENT_TYPE::CURSOR_MOVE, Drag(100));
  // The layout is 640 units wide, so a unit is 1080 / 640 = 1.6875 pixels. The speed is 0.8 plus
  // the capped gain of 0.4, which makes 1.2 units per pixel.
  EXPECT_NEAR(builder->GetBackgroundList()[0]->target().x, 168.75f * 1.2f, 1e-3);
}

TEST_F(Backgrounds, ShowingOneSetsExitHintRoomAndLastVisit) {
  std::map<int, std::string> special;
  // Background 9 is the one with an exit, so the exit event must carry true for it and false for
  // the other rows.
  special[9] = BackgroundJson("Bath", 640, 1, {}, R"(, "isExitable": true)");
  Build(special);
  world.log.Listen({EVENT_TYPE::SET_EXIT_BUTTON, EVENT_TYPE::UPDATE_ROOM,
                    EVENT_TYPE::SHOW_HINT_BUTTON, EVENT_TYPE::HIDE_HINT_BUTTON});
  struct Case {
    int background;
    const char* hint;
    int lastVisit;  // after showing it, from 4
  };
  // A last visit other than 4 means that showing the background wrote the record, as 9 does with
  // 2. The order of the rows is free, since the record is set again before each one.
  const Case cases[] = {
      {7, "SHOW_HINT_BUTTON", 4},  {4, "HIDE_HINT_BUTTON", 4},  {9, "HIDE_HINT_BUTTON", 2},
      {3, "SHOW_HINT_BUTTON", 4},  {6, "HIDE_HINT_BUTTON", 5},  {8, "SHOW_HINT_BUTTON", 1},
      {11, "HIDE_HINT_BUTTON", 1}, {10, "SHOW_HINT_BUTTON", 3}, {12, "SHOW_HINT_BUTTON", 3},
      {13, "SHOW_HINT_BUTTON", 0}, {14, "SHOW_HINT_BUTTON", 6}, {24, "SHOW_HINT_BUTTON", 4},
      {0, "HIDE_HINT_BUTTON", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("background " + std::to_string(c.background));
    // Both the record and the log are reset for every row, so a value or event left by the row
    // before cannot pass for this row's result.
    world.record().lastVisit = 4;
    world.log.Take();
    Send(EVENT_TYPE::SHOW_BACKGROUND, c.background);
    const std::string exit = c.background == 9 ? "SET_EXIT_BUTTON true" : "SET_EXIT_BUTTON false";
    // Comparing the whole list also fixes the order, exit first and hint last, and rules out a
    // second hint event.
    EXPECT_EQ(world.log.Take(), (std::vector<std::string>{exit, "UPDATE_ROOM", c.hint}));
    EXPECT_EQ(world.record().lastVisit, c.lastVisit);
    EXPECT_EQ(stage->currentBackground(), &Background(c.background));
    EXPECT_TRUE(Background(c.background).node().activeSelf());
  }
  // Only the one on show is visible.
  int shown = 0;
  // activeSelf adds 1 for each visible background, so the sum is a count. It shows that each show
  // event also hid the one before it.
  for (const auto& background : stage->GetBackgroundList())
    shown += background->node().activeSelf();
  EXPECT_EQ(shown, 1);
}

TEST_F(Backgrounds, ABackgroundThatDoesNotExistIsRefusedAndTheStageStays) {
  Build();
  Send(EVENT_TYPE::SHOW_BACKGROUND, 3);
  // Drops whatever was reported so far, so that the count of two below belongs to the two refused
  // numbers.
  world.TakeErrors();
  // With 25 backgrounds the valid numbers are 0 to 24; 25 is the first one past the end and -1
  // lies just before the start.
  Send(EVENT_TYPE::SHOW_BACKGROUND, 25);
  Send(EVENT_TYPE::SHOW_BACKGROUND, -1);
  EXPECT_EQ(stage->currentBackground(), &Background(3));
  auto errors = world.TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("background 25 does not exist (25 backgrounds)"), std::string::npos);
}

TEST_F(Backgrounds, ALockedExitStaysLockedUntilTheChapterEnds) {
  std::map<int, std::string> special;
  // The two flags start out opposite to what the end of the chapter must set, so both checks at
  // the end prove a change.
  special[0] = BackgroundJson("Alley", 640, 1, {}, R"(, "isExitable": false)");
  special[3] = BackgroundJson("Living", 640, 1, {}, R"(, "isExitable": true)");
  Build(special);
  world.log.Listen({EVENT_TYPE::SET_EXIT_BUTTON});
  Send(EVENT_TYPE::SHOW_BACKGROUND, 3);
  Send(EVENT_TYPE::LOCK_EXIT);
  Send(EVENT_TYPE::SHOW_BACKGROUND, 4);
  Send(EVENT_TYPE::SHOW_BACKGROUND, 3);
  // The first entry comes from showing 3 before the lock. The lock itself sends false at once, and
  // after it even background 3, exitable in its layout, sends false.
  EXPECT_EQ(world.log.Take(),
            (std::vector<std::string>{"SET_EXIT_BUTTON true", "SET_EXIT_BUTTON false",
                                      "SET_EXIT_BUTTON false", "SET_EXIT_BUTTON false"}));
  // The end of the chapter rewrites the backgrounds' own flags: 0 becomes exitable and 3 no longer
  // is.
  Send(EVENT_TYPE::CHAPTER_END);
  EXPECT_TRUE(Background(0).GetIsExitable());
  EXPECT_FALSE(Background(3).GetIsExitable());
}

TEST_F(Backgrounds, GreyScaleTouchesOnlyTheBackgroundOnShowWhileTheVignetteStays) {
  Build();
  // The vignette starts inactive but must still hear the grey-scale events, so its listening
  // cannot depend on being visible.
  Node& vignette = world.Load(R"({"name": "Vignette", "components": [{"type": "Binetting"}]})");
  EXPECT_FALSE(vignette.activeSelf());
  Send(EVENT_TYPE::SHOW_BACKGROUND, 3);
  Send(EVENT_TYPE::GRAYSCALE);
  // Switching after the effect began shows that a background which comes on show later keeps its
  // colours, while 3 stays grey though hidden.
  Send(EVENT_TYPE::SHOW_BACKGROUND, 4);
  EXPECT_TRUE(Background(3).GetComponent<Image>()->greyscale());
  EXPECT_FALSE(Background(4).GetComponent<Image>()->greyscale());
  EXPECT_TRUE(vignette.activeSelf());
  Send(EVENT_TYPE::GRAYSCALE_OFF);
  EXPECT_FALSE(vignette.activeSelf());
  EXPECT_TRUE(Background(3).GetComponent<Image>()->greyscale());  // changed only while on show
}

// Counts the refreshes the room map background asks for.
class MapProbe : public Behaviour {
 public:
  void UpdateRoomUI() { ++refreshes; }
  int refreshes = 0;
};

TEST_F(Backgrounds, TheRoomMapBackgroundRefreshesItsMap) {
  // The layout below names the type and the method as text, so both must be registered before
  // Build loads it.
  world.runtime->components()
      .Register<MapProbe>("MapProbe")
      .Method("UpdateRoomUI", &MapProbe::UpdateRoomUI);
  Build({{7, R"({"name": "Map", "rect": {"size": [640, 1136]},
                 "components": [{"type": "BackgroundAvatar",
                                 "roomMap": [{"node": "RoomUI", "method": "UpdateRoomUI"}]}],
                 "children": [{"name": "RoomUI", "components": [{"type": "MapProbe"}]}]})"}});
  Send(EVENT_TYPE::SHOW_BACKGROUND, 7);
  Send(EVENT_TYPE::SHOW_BACKGROUND, 8);
  Send(EVENT_TYPE::SHOW_BACKGROUND, 7);
  // Background 7 was shown twice. Neither loading it nor showing 8 may add a refresh.
  EXPECT_EQ(Background(7).node().Find("RoomUI")->GetComponent<MapProbe>()->refreshes, 2);
}

class SavedSpots : public ::testing::Test {
 protected:
  // Three backgrounds with 2, 3 and 1 spots.
  BackgroundBuilder& Build(StageWorld& w) {
    // Each spot has its own number, with the tens telling the background, so a state that lands on
    // the wrong spot shows up in the comparison.
    w.AddPrefab("A", BackgroundJson("A", 640, 1,
                                    {SpotJson("A0", R"("spriteIndex": 10)"),
                                     SpotJson("A1", R"("spriteIndex": 11)")}));
    w.AddPrefab("B", BackgroundJson("B", 640, 1,
                                    {SpotJson("B0", R"("spriteIndex": 20)"),
                                     SpotJson("B1", R"("spriteIndex": 21)"),
                                     SpotJson("B2", R"("spriteIndex": 22)")}));
    w.AddPrefab("C", BackgroundJson("C", 640, 1, {SpotJson("C0", R"("spriteIndex": 30)")}));
    return *w.Load(StageJson({"A", "B", "C"})).GetComponent<BackgroundBuilder>();
  }
  // Joins the states in background order and then spot order. With the layouts above that makes
  // six entries: two, three and one.
  static std::vector<ItemState> States(const BackgroundBuilder& builder) {
    std::vector<ItemState> states;
    for (const auto& background : builder.GetBackgroundList()) {
      for (const ItemState& state : background->GetItemStateList().stateList)
        states.push_back(state);
    }
    return states;
  }
};

TEST_F(SavedSpots, EveryChangeRebuildsTheSavedStatesOfAllBackgrounds) {
  StageWorld world;
  BackgroundBuilder& builder = Build(world);
  ItemAvatar& b1 = *builder.GetBackgroundList()[1]->GetInteractionList()[1];
  b1.Hide();
  b1.SetItemNumber(99);
  // The changes to the spot are made directly on it; this event makes the stage write the record
  // anew.
  Send(EVENT_TYPE::UPDATE_ITEM_STATE);
  const auto& saved = world.record().itemStateData;
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].stateList.size(), 2u);
  // Hiding turned the two flags from true, false into false, true; the last line shows the
  // untouched pair on another background.
  EXPECT_EQ(saved[1].stateList[1], ItemState(99, false, true));
  EXPECT_EQ(saved[2].stateList[0], ItemState(30, true, false));
}

TEST_F(SavedSpots, AShortSavedListRestoresWhatItHoldsAndTheBackgroundsAfterIt) {
  StageWorld world;
  // The record must be filled before Build, because the spots take their saved states while the
  // stage loads. The saved numbers are 100 above those of the layout, which tells a restored spot
  // from a fresh one.
  world.record().itemStateData = {
      {{{110, false, true}, {111, true, false}}},
      {{{120, false, false}}},                    // two spots short
      {{{130, false, true}, {131, true, true}}},  // one state too many
  };
  BackgroundBuilder& builder = Build(world);
  // B has a state for its first spot only, so 21 and 22 keep their layout values. C still starts
  // at 130, which shows that the gap does not shift later backgrounds, and the surplus 131 is
  // dropped.
  EXPECT_EQ(States(builder), (std::vector<ItemState>{{110, false, true},
                                                     {111, true, false},
                                                     {120, false, false},
                                                     {21, true, false},
                                                     {22, true, false},
                                                     {130, false, true}}));
  // Restored spots look their record up again.
  EXPECT_EQ(builder.GetBackgroundList()[2]->GetInteractionList()[0]->GetItem()->index, 130);
}

TEST_F(SavedSpots, TheStatesSurviveARestartOfTheScene) {
  StageWorld world;
  BackgroundBuilder* builder = &Build(world);
  builder->GetBackgroundList()[0]->GetInteractionList()[0]->Hide();
  builder->GetBackgroundList()[2]->GetInteractionList()[0]->ChangeItemAvatar(77);
  Send(EVENT_TYPE::UPDATE_ITEM_STATE);
  // This is a copy by value, because the spots it was read from are destroyed on the next line.
  const std::vector<ItemState> before = States(*builder);
  world.runtime->Destroy(builder->node());
  world.Frames(1);
  // The prefabs are still registered, so only the scene is loaded again. The old pointer is
  // replaced, and the record is what carries the hidden A0 over.
  builder = world.Load(StageJson({"A", "B", "C"})).GetComponent<BackgroundBuilder>();
  EXPECT_EQ(States(*builder), before);
}

}  // namespace
}  // namespace cutline
