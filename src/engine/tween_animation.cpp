/*
 * Plays tweens and delayed calls set up in a layout. Deserialize fills in the settings and
 * OnEnable starts the work: TweenAnimation builds a tween through the runtime's TweenManager, and
 * DelayedCall starts a coroutine that waits. Each ends by passing its list of calls to
 * InvokeCalls, and being disabled first stops the tween or routine.
 */
#include "engine/tween_animation.h"

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/tween_manager.h"

namespace cutline {

void TweenAnimation::OnEnable() {
  if (playOnEnable_) Play();
}

void TweenAnimation::Play() {
  // Ends an earlier run without completing it, so its completion calls do not run and a replay
  // leaves only one tween at work.
  tween_.Kill();
  TweenManager& tweens = runtime().tweens();
  switch (property_) {
    case Property::Alpha:
      // A canvas group wins over a graphic when the node has both.
      if (auto* group = GetComponent<CanvasGroup>()) {
        tween_ = tweens.Fade(*group, to_.x, duration_);
      } else if (auto* graphic = GetComponent<Graphic>()) {
        tween_ = tweens.Fade(*graphic, to_.x, duration_);
      } else {
        runtime().LogError("TweenAnimation at " + node().path() + " has nothing to fade");
        return;
      }
      break;
    case Property::Position:
      tween_ = tweens.Move(node(), to_, duration_);
      break;
    case Property::Size:
      tween_ = tweens.Size(node(), to_, duration_);
      break;
    case Property::Scale:
      tween_ = tweens.Scale(node(), to_, duration_);
      break;
  }
  // Must come before the tween first advances past its delay, since a started tween ignores both
  // setters.
  tween_.SetEase(ease_).SetDelay(delay_);
  // Shows the `to` value at once, even while the delay is still running.
  if (from_) tween_.From();
  if (!completeCalls_.empty()) {
    // The tween holds the callback, so a weak reference lets it do nothing once this component is
    // gone.
    WeakRef<TweenAnimation> self = this;
    tween_.OnComplete([self] {
      if (TweenAnimation* animation = self.get())
        InvokeCalls(*animation, animation->completeCalls_);
    });
  }
}

void TweenAnimation::Deserialize(LayoutReader& reader) {
  reader.Read("property", property_,
              {{"alpha", Property::Alpha},
               {"position", Property::Position},
               {"size", Property::Size},
               {"scale", Property::Scale}});
  std::vector<float> to;
  reader.Read("to", to);
  // Depends on the property read above: alpha takes one number, the others two.
  size_t wanted = property_ == Property::Alpha ? 1 : 2;
  if (reader.Has("to") && to.size() != wanted) {
    reader.Fail("to", wanted == 1 ? "expected [alpha]" : "expected [x, y]");
  }
  if (!to.empty()) to_ = {to[0], wanted == 2 ? to[1] : 0.0f};
  reader.Read("duration", duration_);
  reader.Read("delay", delay_);
  std::string ease;
  reader.Read("ease", ease);
  if (!ease.empty() && !ParseEase(ease, ease_)) reader.Fail("ease", "unknown ease '" + ease + "'");
  reader.Read("from", from_);
  reader.Read("playOnEnable", playOnEnable_);
  reader.Read("onComplete", completeCalls_);
}

void DelayedCall::OnEnable() {
  // The handle is kept so that OnDisable can cancel calls still waiting.
  routine_ = StartCoroutine(Run());
}

Routine DelayedCall::Run() {
  co_await Wait(delay_);
  InvokeCalls(*this, calls_);
}

void DelayedCall::Deserialize(LayoutReader& reader) {
  reader.Read("delay", delay_);
  reader.Read("calls", calls_);
}

}  // namespace cutline
