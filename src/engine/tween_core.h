#pragma once

// Internal to the tweens: the shared state behind Tween handles.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ease.h"

namespace cutline {

struct TweenCore {
  struct Item {
    double at = 0.0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    bool fired = false;
  };

  std::weak_ptr<void> target;
  bool hasTarget = false;
  double delay = 0.0;
  double duration = 0.0;
  double elapsed = 0.0;  // since it was made (or placed), delay included
  Ease ease = Ease::OutQuad;
  bool fromMode = false;
  bool started = false;
  bool finished = false;
  bool inSequence = false;
  std::function<void()> begin;       // takes the start value
  std::function<void(float)> apply;  // shows eased progress 0-1
  std::function<void()> makeFrom;    // switches to "from" mode
  std::function<void()> onComplete;
  std::function<void(const std::string&)> onError;

  bool isSequence = false;
  std::vector<Item> items;
  double lastStart = 0.0;  // where the last appended tween started
  double length = 0.0;     // the timeline's end; Append goes here

  bool TargetAlive() const { return !hasTarget || !target.expired(); }
  double End() const { return delay + (isSequence ? length : duration); }
  // Advances to `time` since it was made; false once finished.
  bool AdvanceTo(double time);
  void Complete();
};

}  // namespace cutline
