#include "hud/fade_screen.h"

#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/tween_manager.h"

namespace cutline {

FadeScreen* FadeScreen::Instance = nullptr;

void FadeScreen::Deserialize(LayoutReader& reader) {
  reader.Read("fadeImage", fadeImage);
  reader.Read("startFadeIn", startFadeIn);
}

void FadeScreen::Awake() {
  Instance = this;
}

void FadeScreen::Start() {
  if (startFadeIn) Fade(0.0f, kFadeInSeconds, false);
}

void FadeScreen::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

FadeScreen& FadeScreen::FadeOut() {
  if (fadeImage) fadeImage->SetRaycastTarget(true);
  Fade(1.0f, kFadeOutSeconds, true);
  return *this;
}

FadeScreen& FadeScreen::FadeIn() {
  if (fadeImage) fadeImage->SetRaycastTarget(false);
  Fade(0.0f, kFadeInSeconds, true);
  return *this;
}

FadeScreen& FadeScreen::SetFadeCallback(std::function<void()> action) {
  fadeCallback = std::move(action);
  return *this;
}

void FadeScreen::Fade(float alpha, double seconds, bool runCallback) {
  TweenManager& tweens = runtime().tweens();
  // Without a picture the fade still takes its time and calls back, so the
  // title always moves on.
  Sequence fade = tweens.CreateSequence(this);
  if (fadeImage) {
    fade.Append(tweens.Fade(*fadeImage, alpha, seconds));
  } else {
    fade.AppendInterval(seconds);
  }
  // The callback is looked up when the fade ends: the title sets it after
  // starting the fade.
  if (runCallback) {
    fade.AppendCallback([this] {
      if (fadeCallback) fadeCallback();
    });
  }
}

}  // namespace cutline
