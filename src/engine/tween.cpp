/*
 * Plays tweens and sequences along their own time. AdvanceTo gets the time since the tween was
 * made or placed, not a step: it waits out the delay, calls begin once, shows eased progress
 * through apply and calls onComplete at the end. A sequence instead runs the items that are due,
 * passing each child its own local time. Tween and Sequence are handles that edit a shared
 * TweenCore, so copies of a handle act on the same tween.
 */
#include "engine/tween.h"

#include <algorithm>
#include <exception>

#include "engine/tween_core.h"

namespace cutline {

namespace {
// Game time is a sum of frame steps: allow for its rounding at the end.
constexpr double kEndTolerance = 1e-7;

// A callback that throws a std::exception is reported through onError, and the advance goes on.
void Guard(TweenCore& core, const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    if (core.onError) core.onError(std::string("a tween callback failed: ") + error.what());
  }
}
}  // namespace

bool TweenCore::AdvanceTo(double time) {
  if (finished) return false;
  if (!TargetAlive()) {
    finished = true;
    return false;
  }
  elapsed = time;
  // Returning before begin means the start value is taken when the delay ends.
  if (time < delay) return true;
  double local = time - delay;
  if (!started) {
    started = true;
    Guard(*this, begin);
  }
  if (isSequence) {
    for (size_t i = 0; i < items.size() && !finished; ++i) {
      // Items are sorted by time, so the first one not yet due ends the loop.
      if (local + kEndTolerance < items[i].at) break;
      if (auto child = items[i].tween) {
        child->AdvanceTo(local - items[i].at);
      } else if (!items[i].fired) {
        // Set before the call, so a callback that advances this sequence again does not run twice.
        items[i].fired = true;
        Guard(*this, items[i].callback);
      }
    }
    if (finished) return false;  // killed by one of its callbacks
    if (local + kEndTolerance < length) return true;
  } else {
    float t = duration <= 0.0 ? 1.0f : static_cast<float>(std::min(local / duration, 1.0));
    // Close to the end, progress becomes exactly 1 so the final value is reached: with duration
    // 0.4, a local time of 0.39999995 already counts as finished.
    if (local + kEndTolerance >= duration) t = 1.0f;
    if (apply) apply(Evaluate(ease, t));
    if (local + kEndTolerance < duration) return true;
  }
  // Set before onComplete, so a Kill from inside that callback does nothing.
  finished = true;
  Guard(*this, onComplete);
  return false;
}

void TweenCore::Complete() {
  // End() includes the delay, so a tween still waiting also runs begin, its last apply and
  // onComplete.
  AdvanceTo(std::max(elapsed, End()) + kEndTolerance);
}

Tween& Tween::SetEase(Ease ease) {
  if (core_ && !core_->started) core_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  if (core_ && !core_->started) core_->delay = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::From() {
  if (core_ && !core_->started && !core_->fromMode && core_->makeFrom && core_->TargetAlive()) {
    core_->fromMode = true;
    core_->makeFrom();
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_ || core_->finished) return;
  if (complete) core_->Complete();
  // When a sequence's own callback does this, AdvanceTo stops before the next item and skips
  // onComplete.
  core_->finished = true;
}

bool Tween::IsPlaying() const {
  return core_ && !core_->finished && core_->TargetAlive();
}

double Tween::duration() const {
  if (!core_) return 0.0;
  return core_->isSequence ? core_->length : core_->duration;
}

double Tween::delay() const {
  return core_ ? core_->delay : 0.0;
}

void Sequence::Place(double at, const Tween& tween) {
  auto child = tween.core_;
  // A child must be fresh: placing it twice, or after it started, is ignored.
  if (!core_ || !child || child == core_ || child->started || child->inSequence || child->finished)
    return;
  child->inSequence = true;
  child->elapsed = 0.0;
  TweenCore::Item item;
  item.at = std::max(0.0, at);
  item.tween = child;
  // upper_bound puts a new item behind those with the same time, so they run in the order they
  // were added.
  auto position =
      std::upper_bound(core_->items.begin(), core_->items.end(), item.at,
                       [](double value, const TweenCore::Item& i) { return value < i.at; });
  core_->items.insert(position, std::move(item));
  core_->length = std::max(core_->length, at + child->End());
}

Sequence& Sequence::Append(const Tween& tween) {
  if (!core_) return *this;
  // Noted before Place moves the end. After a 0.5 tween and an interval of 2, the next tween
  // starts at 2.5, and a Join then starts there too.
  core_->lastStart = core_->length;
  Place(core_->length, tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (core_) Place(core_->lastStart, tween);
  return *this;
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
  Place(at, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  // Only the end moves; lastStart stays, so a Join after an interval still pairs with the last
  // appended tween.
  if (core_) core_->length += std::max(0.0, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return core_ ? InsertCallback(core_->length, std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
  if (!core_ || !callback) return *this;
  TweenCore::Item item;
  item.at = std::max(0.0, at);
  item.callback = std::move(callback);
  auto position =
      std::upper_bound(core_->items.begin(), core_->items.end(), item.at,
                       [](double value, const TweenCore::Item& i) { return value < i.at; });
  core_->items.insert(position, std::move(item));
  // A callback placed past the end stretches the sequence so that it is reached.
  core_->length = std::max(core_->length, item.at);
  return *this;
}

}  // namespace cutline
