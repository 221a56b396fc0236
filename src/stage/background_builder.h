#pragma once

#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class BackgroundAvatar;
class Prefab;

// The stage of the game scene: it makes every background of the game from
// its template when the scene starts, shows the one the cut builder asks
// for (with the exit button, room map and hint button that go with it),
// keeps the states of every spot of every background in the saved progress
// and restores them at start.
class BackgroundBuilder : public Behaviour {
 public:
  // Backgrounds that show the hint button (besides the room map, 7).
  static constexpr int kHintBackgrounds[] = {3, 5, 8, 10, 12, 13, 14, 20, 24};
  static constexpr int kRoomMapBackground = 7;

  const std::vector<WeakRef<BackgroundAvatar>>& GetBackgroundList() const { return backgroundList; }
  BackgroundAvatar* currentBackground() const { return currentBackground_.get(); }

  // Restores the saved spot states. A background whose saved list is
  // shorter than its spots keeps its later spots as they are; the other
  // backgrounds are still restored.
  void ApplyItemData();

  void OnShowBackGround(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnLock(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnUpdateItemStateData(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnGrayScale(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnGrayScaleOff(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnChapterEnd(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Listen();
  void Dispatch(EVENT_TYPE eventType, const EventArg& param = EventArg());
  void SetGreyscale(bool greyscale);

  std::vector<const Prefab*> backgroundTemplateList;
  std::vector<WeakRef<BackgroundAvatar>> backgroundList;
  WeakRef<BackgroundAvatar> currentBackground_;
  EventListeners listeners_;
};

}  // namespace cutline
