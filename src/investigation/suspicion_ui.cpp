#include "investigation/suspicion_ui.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/tween_manager.h"
#include "platform/random.h"

namespace cutline {

namespace {

constexpr Color kBlinkColor{1.0f, 1.0f, 1.0f, 1.0f};

// Points below zero leave the bar empty rather than folded over.
float WidthFor(float value) {
  return std::max(value, 0.0f) * SuspicionUI::kFullWidth;
}

int SuspicionPoint() {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData().suspicionPoint;
}

}  // namespace

void SuspicionUI::Deserialize(LayoutReader& reader) {
  reader.Read("rect", rect);
  reader.Read("gaugeImage", gaugeImage);
  reader.Read("originalColor", originalColor);
  reader.Read("center", center);
}

void SuspicionUI::Awake() {
  listeners_.On(EVENT_TYPE::UPDATE_SUSPICION, onEvent::Bind<&SuspicionUI::OnUpdateSuspicion>(this));
}

void SuspicionUI::OnDestroy() {
  listeners_.OffAll();
}

void SuspicionUI::OnUpdateSuspicion(EVENT_TYPE, Object*, const EventArg&) {
  const float value = static_cast<float>(SuspicionPoint()) / 100.0f;
  if (node().visible() && init) {
    ChangeFillAmount(value);
    return;
  }
  // The first value after the screen opens, and any change while the meter
  // is away, is simply drawn.
  init = true;
  fill_.Kill();
  if (Node* bar = rect.get()) bar->rectTransform().sizeDelta.x = WidthFor(value);
}

void SuspicionUI::ChangeFillAmount(float value) {
  Node* bar = rect.get();
  if (bar == nullptr) return;
  // A newer value takes over from a glide still under way.
  fill_.Kill();
  fill_ = runtime()
              .tweens()
              .Size(*bar, {WidthFor(value), bar->rectTransform().sizeDelta.y}, kFillSeconds)
              .SetEase(Ease::OutQuad);
}

void SuspicionUI::OnHit() {
  StartCoroutine(Shake());
  StartCoroutine(Blink());
}

float SuspicionUI::ShakeOffset() const {
  Random* random = runtime().services().random;
  return random ? random->Range(-kShakeRange, kShakeRange) : 0.0f;
}

Routine SuspicionUI::Shake() {
  for (int step = 0; step < kShakeSteps; ++step) {
    // Drawn before the holder is looked at: the offsets do not depend on it.
    const Vec2 offset{ShakeOffset(), ShakeOffset()};
    if (Node* holder = center.get()) holder->SetAnchoredPosition(offset);
    co_await WaitFixed();
  }
  if (Node* holder = center.get()) holder->SetAnchoredPosition({0.0f, 0.0f});
}

void SuspicionUI::SetTint(const Color& color) {
  if (Image* image = gaugeImage.get()) image->SetColor(color);
}

Routine SuspicionUI::Blink() {
  for (int blink = 0; blink < kBlinks; ++blink) {
    SetTint(kBlinkColor);
    co_await Wait(kBlinkSeconds);
    SetTint(originalColor);
    co_await Wait(kBlinkSeconds);
  }
}

}  // namespace cutline
