/*
 * Turns getter and setter pairs into TweenCore objects and steps them in Update. The typed
 * factories go through Make, and both Make and CreateSequence go through NewCore, which adds the
 * core to tweens_. That list shares ownership, so a tween runs on after its caller drops the
 * handle. Kill only marks cores finished; the end of Update removes them, together with cores that
 * a sequence has taken over.
 */
#include "engine/tween_manager.h"

#include <algorithm>

#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/tween_core.h"

namespace cutline {

TweenManager::~TweenManager() = default;

std::shared_ptr<TweenCore> TweenManager::NewCore(const Trackable* target, double duration) {
  auto core = std::make_shared<TweenCore>();
  // Without a target hasTarget is not set, so Kill cannot match this core itself, only tweens
  // inside it.
  if (target) {
    core->target = target->lifeline();
    core->hasTarget = true;
  }
  core->duration = std::max(0.0, duration);
  core->onError = [this](const std::string& message) { runtime_.LogError(message); };
  tweens_.push_back(core);
  return core;
}

template <class V>
Tween TweenManager::Make(const Trackable& target, std::function<V()> get,
                         std::function<void(V)> set, V to, double duration) {
  auto core = NewCore(&target, duration);
  auto range = std::make_shared<std::pair<V, V>>(to, to);  // from, to
  // The closures are stored in the core, so they take a raw pointer: a shared_ptr here would make
  // the core own itself and never be freed.
  TweenCore* raw = core.get();
  // The start value is read when begin runs, not when the tween is made, so changes in between
  // count.
  core->begin = [raw, range, get] {
    if (!raw->fromMode) range->first = get();
  };
  core->apply = [range, set](float eased) {
    // The end value exactly, not a sum that rounds near it.
    set(eased == 1.0f ? range->second : range->first + (range->second - range->first) * eased);
  };
  // Swaps the direction: the current value becomes the end and the given one the start, applied at
  // once. With alpha 1 and a given 0, alpha drops to 0 and then runs back to 1.
  core->makeFrom = [range, get, set] {
    range->second = get();
    set(range->first);
  };
  return Tween(core);
}

Tween TweenManager::Fade(Graphic& graphic, float to, double duration) {
  return Make<float>(
      graphic, [&graphic] { return graphic.alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); },
      to, duration);
}

Tween TweenManager::Fade(CanvasGroup& group, float to, double duration) {
  return Make<float>(
      group, [&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, to,
      duration);
}

Tween TweenManager::Move(Node& node, Vec2 to, double duration) {
  return Make<Vec2>(
      node, [&node] { return node.anchoredPosition(); },
      [&node](Vec2 p) { node.SetAnchoredPosition(p); }, to, duration);
}

Tween TweenManager::Size(Node& node, Vec2 to, double duration) {
  return Make<Vec2>(
      node, [&node] { return node.rectTransform().sizeDelta; },
      [&node](Vec2 s) { node.rectTransform().sizeDelta = s; }, to, duration);
}

Tween TweenManager::Scale(Node& node, Vec2 to, double duration) {
  return Make<Vec2>(
      node, [&node] { return node.localScale(); }, [&node](Vec2 s) { node.SetLocalScale(s); }, to,
      duration);
}

Tween TweenManager::Float(const Trackable& target, std::function<float()> get,
                          std::function<void(float)> set, float to, double duration) {
  return Make<float>(target, std::move(get), std::move(set), to, duration);
}

Tween TweenManager::Vector(const Trackable& target, std::function<Vec2()> get,
                           std::function<void(Vec2)> set, Vec2 to, double duration) {
  return Make<Vec2>(target, std::move(get), std::move(set), to, duration);
}

Sequence TweenManager::CreateSequence(const Trackable* target) {
  auto core = NewCore(target, 0.0);
  core->isSequence = true;
  return Sequence(core);
}

namespace {
// Compares control blocks, which works even for expired pointers. Two empty ones also count as
// equal, hence the hasTarget test in KillFor.
bool SameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

void KillFor(TweenCore& core, const std::weak_ptr<void>& target) {
  if (core.hasTarget && SameOwner(core.target, target)) core.finished = true;
  // Update drops sequence members from tweens_, so they can be reached only through their
  // sequence. Items without a tween are skipped.
  for (auto& item : core.items) {
    if (item.tween) KillFor(*item.tween, target);
  }
}
}  // namespace

void TweenManager::Kill(const Trackable& target) {
  auto life = target.lifeline();
  for (auto& core : tweens_) KillFor(*core, life);
}

size_t TweenManager::playingCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& core) {
    return !core->finished && !core->inSequence && core->TargetAlive();
  }));
}

void TweenManager::Update(double deltaSeconds) {
  // Tweens made during this pass start with the next frame.
  size_t count = tweens_.size();
  // Loops by index and holds its own shared_ptr, because a setter or callback may make a tween and
  // so reallocate tweens_.
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> core = tweens_[i];
    if (core->inSequence || core->finished) continue;
    core->AdvanceTo(core->elapsed + deltaSeconds);
  }
  // Erasing waits until the loop is over, so the indices above stay valid.
  std::erase_if(tweens_, [](const auto& core) { return core->finished || core->inSequence; });
}

}  // namespace cutline
