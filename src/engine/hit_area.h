#pragma once

#include "engine/behaviour.h"

namespace cutline {

// A rectangle that notices others overlapping it: the search cursor (a
// sensor) against the touchable items of a background. Overlaps are tested
// on fixed steps between each sensor and every other hit area; components
// of both nodes that implement OverlapHandler hear of each begin and end.
class HitArea : public Behaviour {
 public:
  bool sensor() const { return sensor_; }
  void SetSensor(bool sensor) { sensor_ = sensor; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void OnEnable() override;
  // Ends its overlaps at once.
  void OnDisable() override;

 private:
  bool sensor_ = false;
};

}  // namespace cutline
