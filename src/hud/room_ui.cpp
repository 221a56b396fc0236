#include "hud/room_ui.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/game_manager.h"
#include "engine/guarded_step.h"
#include "engine/layout_reader.h"

namespace cutline {

namespace {

// What a row of the marker table looks at.
struct Story {
  int cut;
  int returnIndex;
  size_t evidences;
  bool holdsBoth;  // evidence 8 and 9, the third chapter's turn
};

// Markers 0, 1 and 2 go to these rooms in a chapter when `applies` holds.
// Every row that applies is carried out, in order; chapters without rows
// leave the markers where they are.
struct MarkerRow {
  int chapterIndex;
  bool (*applies)(const Story&);
  std::array<Room, 3> rooms;
};

constexpr MarkerRow kMarkerRows[] = {
    {1, [](const Story& s) { return s.cut <= 199; }, {ROOM_KIM, ROOM_SEO, ROOM_KIM}},
    {1, [](const Story& s) { return s.evidences == 8; }, {ROOM_KIM, ROOM_SEO, VERANDA}},
    {2, [](const Story& s) { return s.cut <= 26; }, {OUT, OUT, OUT}},
    {2, [](const Story& s) { return s.cut >= 27 && !s.holdsBoth; }, {OUT, BATHROOM, OUT}},
    {2,
     [](const Story& s) { return s.holdsBoth && s.cut >= 27 && s.cut <= 92; },
     {OUT, ROOM_SEO, OUT}},
    {2,
     [](const Story& s) { return s.holdsBoth && s.cut >= 93 && s.cut <= 100; },
     {BATHROOM, ROOM_SEO, OUT}},
    {2,
     [](const Story& s) { return s.holdsBoth && s.cut >= 101 && s.returnIndex < 115; },
     {ROOM_KIM, ROOM_SEO, OUT}},
    {2,
     [](const Story& s) { return s.holdsBoth && s.cut >= 101 && s.returnIndex >= 115; },
     {ROOM_KIM, VERANDA, OUT}},
    {4, [](const Story& s) { return s.cut <= 47; }, {OUT, ROOM_SEO, OUT}},
    {4, [](const Story& s) { return s.cut >= 48 && s.returnIndex == 74; }, {OUT, LIVINGROOM, OUT}},
    // From 48 to 416 (without return point 74) the markers stay where they were.
    {4, [](const Story& s) { return s.cut >= 417 && s.returnIndex != 74; }, {OUT, ROOM_SEO, OUT}},
};

Node& Checked(const std::vector<WeakRef<Node>>& list, int position, const char* what) {
  if (position < 0 || static_cast<size_t>(position) >= list.size() || !list[position]) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(position) +
                            " is not on the map (" + std::to_string(list.size()) + " given)");
  }
  return *list[static_cast<size_t>(position)];
}

}  // namespace

void RoomUI::Deserialize(LayoutReader& reader) {
  reader.Read("indicatorsList", indicatorsList);
  reader.Read("indicatorList", indicatorList);
  reader.Read("myLocation", myLocation);
}

void RoomUI::Awake() {
  listeners_.On(EVENT_TYPE::UPDATE_ROOM, onEvent::Bind<&RoomUI::OnUpdateRoomUI>(this));
}

void RoomUI::OnDestroy() {
  listeners_.OffAll();
}

void RoomUI::OnUpdateRoomUI(EVENT_TYPE, Object*, const EventArg&) {
  UpdateRoomUI();
}

Node& RoomUI::Spot(int room) const {
  return Checked(indicatorsList, room, "room");
}

Node& RoomUI::Marker(int marker) const {
  return Checked(indicatorList, marker, "character marker");
}

void RoomUI::UpdateRoomUI() {
  GuardedStep(*this, "room map", [&] {
    GameManager& game = GameManager::getInstance();
    const UserData& record = game.GetLocalDataHandler().GetUserData();
    const int chapterIndex = record.chapterIndex;
    // The first night nobody is placed on the map yet.
    for (int m = 0; m < kMarkerCount; ++m) Marker(m).SetActive(chapterIndex != 0);
    if (Node* me = myLocation.get()) me->SetParent(Spot(record.lastVisit).parent(), false);

    const Story story{record.cutIndex, record.returnIndex, record.evidences.size(),
                      GameManager::ChapterPoint::GetChapterFlag(2)};
    for (const MarkerRow& row : kMarkerRows) {
      if (row.chapterIndex != chapterIndex || !row.applies(story)) continue;
      for (int m = 0; m < kMarkerCount; ++m) {
        Marker(m).SetParent(&Spot(row.rooms[static_cast<size_t>(m)]), false);
      }
    }
  });
}

}  // namespace cutline
