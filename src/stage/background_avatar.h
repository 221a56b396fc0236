#pragma once

#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "core/item_state.h"
#include "engine/behaviour.h"
#include "engine/method_call.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class ItemAvatar;

// One background of the stage: a picture at least 640 units wide with the
// touchable spots of that place on it. The cut builder says which part to
// look at (its focus); while it is on show a drag pans it sideways within
// its edges and it glides after the finger on every fixed step. It keeps
// its spots' states while it is hidden.
class BackgroundAvatar : public Behaviour {
 public:
  static constexpr float kReferenceWidth = 640.0f;
  static constexpr float kGlide = 0.14f;  // of the way to the target, per fixed step
  static constexpr float kSpeed = 0.8f;
  static constexpr float kMaxDiff = 0.4f;

  const std::vector<WeakRef<ItemAvatar>>& GetInteractionList() const { return interactionList; }
  ItemStateList GetItemStateList() const;
  // Every spot decides its look from the story (UpdateItemAvatar).
  void Init();
  bool GetIsExitable() const { return isExitable; }
  void SetIsExitable(bool exitable) { isExitable = exitable; }
  void SetPositionByFocus();
  // The room map this background carries, brought up to date.
  void RefreshRoomMap() const;

  int divisionCount() const { return division; }
  float panDiff() const { return diff; }
  Vec2 target() const { return targetPosition; }
  float width() const;
  // How far the picture may move either way from the centre.
  float panLimit() const;

  void OnFocus(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnChangeItemIndex(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnCursorDown(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnCursorMove(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void ListenForLife();
  void ListenWhileShown(bool on);
  // A drag of `dx` layout units, in the screen pixels the pan speed is for.
  float PanBy(float dx) const;
  float Clamped(float x) const;

  bool isExitable = false;
  int focus = 0;
  int division = 0;
  Vec2 targetPosition;
  std::vector<WeakRef<ItemAvatar>> interactionList;
  float speed = kSpeed;
  float diff = 0.0f;
  std::vector<MethodCall> roomMap;
  bool listensToDrags_ = false;
  EventListeners lifeListeners_;
  EventListeners shownListeners_;
};

}  // namespace cutline
