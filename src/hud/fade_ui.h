#pragma once

#include <string>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class Text;

// The black screen of the game scene: it fades out and in around cut and
// chapter transitions, and shows the chapter card (the day and the place)
// while a chapter begins.
class FadeUI : public Behaviour {
 public:
  static constexpr double kFadeSeconds = 0.4;
  static constexpr double kCardSeconds = 5.0;

  void OnFadeOut(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnFadeIn(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowChapterFlow(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // The card's texts for a chapter and cut in the device language.
  static std::string DateText(int chapterIndex, int cutIndex);
  static std::string LocationText(int chapterIndex, int cutIndex);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FadeTo(float alpha);
  void SetCardActive(bool active);
  Routine HideCardLater();

  WeakRef<Image> image;
  WeakRef<Text> date;
  WeakRef<Text> location;
  EventListeners listeners_;
};

}  // namespace cutline
