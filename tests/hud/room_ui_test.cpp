// The house map: the player's marker in the room last visited and the three
// character markers where the story has put them.
#include "hud/room_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "hud_world.h"

namespace cutline::testing {
namespace {

using ::testing::HasSubstr;
using E = EVENT_TYPE;

// Rooms R0-R7 (in `Room` order), each a node holding its spot; the markers
// start outside the house, the player's marker in the living room.
std::string MapLayout() {
  // Builds the JSON text piece by piece. The markers are placed by the OUT and LIVINGROOM
  // constants, but the paths at the end name R7 and R4 outright, so the two agree only while those
  // constants are 7 and 4.
  std::string rooms;
  for (int r = 0; r < RoomUI::kRoomCount; ++r) {
    std::string spotChildren;
    if (r == OUT) {
      spotChildren = R"(, "children": [{"name": "M0"}, {"name": "M1"}, {"name": "M2"}])";
    }
    std::string roomChildren = R"({"name": "Spot")" + spotChildren + "}";
    // The player's marker is a direct child of the room, beside the spot, whereas the three
    // characters' markers hang under the spot.
    if (r == LIVINGROOM) roomChildren += R"(, {"name": "Me"})";
    rooms += (r ? "," : "") + std::string(R"({"name": "R)") + std::to_string(r) +
             R"(", "children": [)" + roomChildren + "]}";
  }
  std::string spots;
  for (int r = 0; r < RoomUI::kRoomCount; ++r) {
    // The comma goes before each entry but the first, so the list has no trailing one. For r = 1
    // this appends ,"R1/Spot" with its quotes.
    spots += (r ? "," : "") + std::string(R"("R)") + std::to_string(r) + R"(/Spot")";
  }
  return R"({"name": "Map", "components": [{"type": "RoomUI", "indicatorsList": [)" + spots +
         R"(], "indicatorList": ["R7/Spot/M0", "R7/Spot/M1", "R7/Spot/M2"], "myLocation": "R4/Me"}],
    "children": [)" +
         rooms + "]}";
}

class RoomMapTest : public ::testing::Test {
 protected:
  RoomMapTest() {
    map = &world.Add(MapLayout());
    world.Start(false);
  }

  Node& Spot(int room) const { return *map->Find("R" + std::to_string(room) + "/Spot"); }
  // Finds a marker only while it is still outside the house. Once an update has moved it, the path
  // no longer leads to it, so a test that moves markers must keep its own pointers.
  Node& Marker(int m) const { return *map->Find("R7/Spot/M" + std::to_string(m)); }
  // Where marker m is now, as a room, or -1.
  int RoomOf(const Node& marker) const {
    // Compares the parent with each room's spot. The player's marker would give -1, since it hangs
    // under the room itself.
    for (int r = 0; r < RoomUI::kRoomCount; ++r) {
      if (marker.parent() == &Spot(r)) return r;
    }
    return -1;
  }
  void Update() { world.bus.dispatchEvent(E::UPDATE_ROOM); }

  HudWorld world;
  Node* map = nullptr;
};

TEST_F(RoomMapTest, TheStoryPutsTheCharactersInTheirRooms) {
  struct Case {
    int chapter, cut, returnIndex;
    std::vector<int32_t> evidences;
    std::array<int, 3> rooms;  // KITCHEN throughout: left where they were
  };
  const std::vector<int32_t> eight = {0, 1, 2, 3, 4, 5, 6, 7};
  const std::vector<int32_t> both = {8, 9};
  // Many rows sit on either side of a limit. In chapter 2, cut 26 leaves everyone out and cut 27
  // puts the second marker in the bathroom, where it stays even at cut 400 while evidence 8 or 9
  // is missing. At cut 101 a returnIndex of 114 or 115 decides between Seo's room and the veranda.
  const Case cases[] = {
      {1, 0, 0, {}, {ROOM_KIM, ROOM_SEO, ROOM_KIM}},
      {1, 199, 0, {}, {ROOM_KIM, ROOM_SEO, ROOM_KIM}},
      // Eight evidences send Lee to the veranda at any cut.
      {1, 150, 0, eight, {ROOM_KIM, ROOM_SEO, VERANDA}},
      {1, 250, 0, eight, {ROOM_KIM, ROOM_SEO, VERANDA}},
      {1, 200, 0, {0, 1, 2, 3, 4, 5, 6}, {KITCHEN, KITCHEN, KITCHEN}},
      {2, 26, 0, both, {OUT, OUT, OUT}},
      {2, 27, 0, {8}, {OUT, BATHROOM, OUT}},
      {2, 400, 0, {9}, {OUT, BATHROOM, OUT}},
      {2, 92, 0, both, {OUT, ROOM_SEO, OUT}},
      {2, 95, 0, both, {BATHROOM, ROOM_SEO, OUT}},
      {2, 101, 114, both, {ROOM_KIM, ROOM_SEO, OUT}},
      {2, 101, 115, both, {ROOM_KIM, VERANDA, OUT}},
      {3, 10, 0, eight, {KITCHEN, KITCHEN, KITCHEN}},
      {4, 47, 74, {}, {OUT, ROOM_SEO, OUT}},
      {4, 48, 74, {}, {OUT, LIVINGROOM, OUT}},
      {4, 500, 74, {}, {OUT, LIVINGROOM, OUT}},
      {4, 416, 0, {}, {KITCHEN, KITCHEN, KITCHEN}},
      {4, 417, 0, {}, {OUT, ROOM_SEO, OUT}},
  };
  // Taken before the first move, because Marker looks under R7 and would find nothing afterwards.
  std::array<Node*, 3> marker = {&Marker(0), &Marker(1), &Marker(2)};
  for (const Case& c : cases) {
    // Starting each case from the kitchen keeps the previous case's result from passing for this
    // one. It also means a row cannot test a move to the kitchen, which would look like no move.
    for (Node* m : marker) m->SetParent(&Spot(KITCHEN), false);
    UserData& record = world.record();
    record.chapterIndex = c.chapter;
    record.cutIndex = c.cut;
    record.returnIndex = c.returnIndex;
    record.evidences = c.evidences;
    Update();
    for (int m = 0; m < 3; ++m) {
      EXPECT_EQ(RoomOf(*marker[m]), c.rooms[m])
          << "marker " << m << " at chapter " << c.chapter << ", cut " << c.cut;
    }
  }
  // Cases that match no placement must leave the markers alone without reporting an error.
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(RoomMapTest, ThePlayerIsInTheRoomLastVisitedAndTheFirstNightShowsNobodyElse) {
  // Fetched before the update, since the path R4/Me breaks as soon as the marker changes rooms.
  Node& me = *map->Find("R4/Me");
  world.record().lastVisit = BATHROOM;
  Update();
  EXPECT_EQ(me.parent(), map->Find("R2"));
  for (int m = 0; m < 3; ++m) EXPECT_FALSE(Marker(m).activeSelf());
  // Chapter 3 is expected to show the markers without moving them, which the lookups through
  // Marker below depend on.
  world.record().chapterIndex = 3;
  Update();
  for (int m = 0; m < 3; ++m) EXPECT_TRUE(Marker(m).activeSelf());
}

TEST_F(RoomMapTest, ALastRoomOffTheMapIsReportedAndMovesNobody) {
  world.record().chapterIndex = 1;
  // The map has rooms 0 to 7. In chapter 1 the first marker would otherwise go to Kim's room, so
  // finding it still outside shows that the update stopped before placing anyone.
  world.record().lastVisit = 9;
  Update();
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_THAT(world.errors[0], HasSubstr("room 9 is not on the map (8 given)"));
  EXPECT_EQ(RoomOf(Marker(0)), OUT);
}

}  // namespace
}  // namespace cutline::testing
