#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"

namespace cutline {

struct TweenCore;
class TweenManager;

// A handle to a running value change over game time (made by TweenManager),
// set up by chaining:  tweens.Fade(image, 0, 0.4).SetEase(Ease::OutBack).OnComplete(...)
// Setters only take effect before the tween starts. A handle outlives its
// tween harmlessly: on a finished or killed tween everything does nothing.
// A tween dies with what it changes (the node or component it was made for):
// it then stops without calling OnComplete.
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  // Seconds before the change starts; the start value is taken then.
  Tween& SetDelay(double seconds);
  // Runs from the given value to the current one instead, and shows the
  // given value at once.
  Tween& From();
  Tween& OnComplete(std::function<void()> callback);

  // Stops it; with `complete` it jumps to its end (and calls OnComplete).
  void Kill(bool complete = false);
  // Not finished, not killed and its target alive (waiting out a delay counts).
  bool IsPlaying() const;
  double duration() const;
  double delay() const;

 protected:
  friend class TweenManager;
  friend class Sequence;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
  std::shared_ptr<TweenCore> core_;
};

// Tweens and callbacks on one timeline, started together:
//   auto s = tweens.CreateSequence();
//   s.Append(tweens.Fade(text, 1, 0.5)).AppendInterval(2).Append(tweens.Fade(text, 0, 0.5))
//    .AppendCallback([this] { Load(); });
// A tween given to a sequence is played by it only (and must be fresh).
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything so far.
  Sequence& Append(const Tween& tween);
  // Alongside the last appended tween.
  Sequence& Join(const Tween& tween);
  // At a time from the sequence's start.
  Sequence& Insert(double at, const Tween& tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(double at, std::function<void()> callback);

  Sequence& SetDelay(double seconds) { return Tween::SetDelay(seconds), *this; }
  Sequence& OnComplete(std::function<void()> callback) {
    return Tween::OnComplete(std::move(callback)), *this;
  }

 private:
  friend class TweenManager;
  explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
  void Place(double at, const Tween& tween);
};

}  // namespace cutline
