#pragma once

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class Image;

// The suspicion meter's gauge in the top bar: a bar whose width shows the
// player's credibility (1500 units at 100 points, no upper limit), gliding
// to each new value, and the jolt and white flash of a wrong answer. The
// rules of when points change and when the meter shows belong to the top
// bar (TopUI).
class SuspicionUI : public Behaviour {
 public:
  static constexpr float kFullWidth = 1500.0f;  // at 100 points
  static constexpr double kFillSeconds = 0.5;
  static constexpr int kShakeSteps = 10;
  static constexpr float kShakeRange = 5.0f;  // layout units either way
  static constexpr int kBlinks = 3;
  static constexpr double kBlinkSeconds = 0.1;

  void OnUpdateSuspicion(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  // Glides the bar to `value` (0-1 of full) of its full width.
  void ChangeFillAmount(float value);
  // The hit of a wrong answer: the shake and the blink, side by side.
  void OnHit();
  Routine Shake();
  Routine Blink();

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float ShakeOffset() const;
  void SetTint(const Color& color);

  WeakRef<Node> rect;
  WeakRef<Image> gaugeImage;
  Color originalColor;
  WeakRef<Node> center;
  bool init = false;

  Tween fill_;
  EventListeners listeners_;
};

}  // namespace cutline
