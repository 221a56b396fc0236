#pragma once

#include <cstdint>
#include <vector>

#include "core/event_listeners.h"
#include "core/room.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

// The floor plan of the house on the map background: one spot per room, the
// player's marker in the room last visited and three character markers in
// the rooms the story has put them in. It keeps nothing: every update reads
// the saved progress afresh.
class RoomUI : public Behaviour {
 public:
  static constexpr int kRoomCount = 8;
  static constexpr int kMarkerCount = 3;

  void OnUpdateRoomUI(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void UpdateRoomUI();

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Node& Spot(int room) const;
  Node& Marker(int marker) const;

  std::vector<WeakRef<Node>> indicatorsList;  // by Room
  std::vector<WeakRef<Node>> indicatorList;   // the character markers
  WeakRef<Node> myLocation;

  EventListeners listeners_;
};

}  // namespace cutline
