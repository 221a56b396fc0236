/*
 * Plays the opening text as one sequence and then loads the splash scene; without a text only the
 * pause precedes the load.
 */
#include "frontend/first_load.h"

#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "frontend/splash_scene.h"

namespace cutline {

void FirstLoad::Deserialize(LayoutReader& reader) {
  reader.Read("firstLoadText", firstLoadText);
}

void FirstLoad::Awake() {
  // Cleared before Start, so the text does not flash up ahead of its fade.
  if (firstLoadText) firstLoadText->SetAlpha(0.0f);
}

void FirstLoad::Start() {
  TweenManager& tweens = runtime().tweens();
  // Tied to this component, since the callback below uses it. With a text the load comes after 0.5
  // + 2 + 0.5 + 1 = 4 seconds.
  Sequence sequence = tweens.CreateSequence(this);
  if (firstLoadText) {
    sequence.Append(tweens.Fade(*firstLoadText, 1.0f, kFadeSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(tweens.Fade(*firstLoadText, 0.0f, kFadeSeconds));
  }
  sequence.AppendInterval(kPauseSeconds).AppendCallback([this] {
    runtime().scenes().LoadScene(std::string(SplashScene::kSceneName));
  });
}

}  // namespace cutline
