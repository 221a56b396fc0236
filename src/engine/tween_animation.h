#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/ease.h"
#include "engine/method_call.h"
#include "engine/tween.h"
#include "platform/geometry.h"

namespace cutline {

// A tween described in a layout, played each time its node is shown: a
// fade of the node's canvas group (or graphic), or a move, resize or scale
// of the node. For the simple entrances and fades of layouts that need no
// code:  {"type": "TweenAnimation", "property": "alpha", "to": [0], "duration": 0.5}
class TweenAnimation : public Behaviour {
 public:
  enum class Property { Alpha, Position, Size, Scale };

  void Play();
  const Tween& tween() const { return tween_; }
  void Deserialize(LayoutReader& reader) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { tween_.Kill(); }

 private:
  Property property_ = Property::Alpha;
  Vec2 to_;
  double duration_ = 0.0;
  double delay_ = 0.0;
  Ease ease_ = Ease::OutQuad;
  bool from_ = false;
  bool playOnEnable_ = true;
  std::vector<MethodCall> completeCalls_;
  Tween tween_;
};

// Calls layout bindings once its node is shown and a delay of game time
// has passed (a routine of its own), and again each time it is shown anew.
class DelayedCall : public Behaviour {
 public:
  void Deserialize(LayoutReader& reader) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopCoroutine(routine_); }

 private:
  Routine Run();

  double delay_ = 0.0;
  std::vector<MethodCall> calls_;
  RoutineHandle routine_;
};

}  // namespace cutline
