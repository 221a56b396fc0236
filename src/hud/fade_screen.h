#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;

// The fade screen of the title: it darkens the title before the game scene
// loads and calls back when a fade ends. The title finds it through
// Instance.
class FadeScreen : public Behaviour {
 public:
  static constexpr double kFadeOutSeconds = 0.5;
  static constexpr double kFadeInSeconds = 1.0;

  // The last fade screen made, or null.
  static FadeScreen* Instance;

  // Catches touches and fades to black in 0.5 s.
  FadeScreen& FadeOut();
  // Lets touches through and fades to clear in 1 s.
  FadeScreen& FadeIn();
  // Run when the fade under way (or a later one) completes.
  FadeScreen& SetFadeCallback(std::function<void()> action);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Fade(float alpha, double seconds, bool runCallback);

  WeakRef<Image> fadeImage;
  std::function<void()> fadeCallback;
  bool startFadeIn = false;
};

}  // namespace cutline
