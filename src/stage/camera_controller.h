#pragma once

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/routine.h"
#include "platform/geometry.h"

namespace cutline {

// The view of the game screen, shaken when the suspicion meter drops: six
// random offsets on six fixed steps, then back where it was. The node it
// sits on is the camera; a shake asked during another runs alongside it.
class CameraController : public Behaviour {
 public:
  static constexpr int kShakeSteps = 6;
  static constexpr float kAmplitude = 0.1f;  // world units
  // A camera framing the canvas height with 10 world units (the usual
  // orthographic size of 5).
  static constexpr float kWorldUnitsPerCanvasHeight = 10.0f;

  void OnShake(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine Shake();
  float Offset() const;

  Vec2 origin_;
  float worldUnit = 0.0f;  // layout units per world unit; 0: from the canvas
  EventListeners listeners_;
};

}  // namespace cutline
