#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class CanvasGroup;
class Graphic;
class Node;
class Runtime;

// Makes and runs the tweens of a runtime: each frame, after the routines,
// every tween advances by the frame's game time, in the order they were
// made. Durations and delays are in seconds of game time; the default ease
// is OutQuad.
class TweenManager {
 public:
  explicit TweenManager(Runtime& runtime) : runtime_(runtime) {}
  ~TweenManager();

  // Alpha of a graphic or of a canvas group.
  Tween Fade(Graphic& graphic, float to, double duration);
  Tween Fade(CanvasGroup& group, float to, double duration);
  // Anchored position, size (sizeDelta) and scale of a node.
  Tween Move(Node& node, Vec2 to, double duration);
  Tween Size(Node& node, Vec2 to, double duration);
  Tween Scale(Node& node, Vec2 to, double duration);
  // Any number (music volume: the sound manager's getter and setter); it
  // dies with `target`.
  Tween Float(const Trackable& target, std::function<float()> get, std::function<void(float)> set,
              float to, double duration);
  Tween Vector(const Trackable& target, std::function<Vec2()> get, std::function<void(Vec2)> set,
               Vec2 to, double duration);
  // A sequence that dies with `target` (none: it lives until it ends).
  Sequence CreateSequence(const Trackable* target = nullptr);

  // Kills every tween made for `target` (not completing them).
  void Kill(const Trackable& target);
  size_t playingCount() const;

  void Update(double deltaSeconds);

 private:
  template <class V>
  Tween Make(const Trackable& target, std::function<V()> get, std::function<void(V)> set, V to,
             double duration);
  std::shared_ptr<TweenCore> NewCore(const Trackable* target, double duration);

  Runtime& runtime_;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace cutline
