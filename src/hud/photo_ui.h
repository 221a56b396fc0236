#pragma once

#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;

// The photo shown over the scene while a cut's line is read. Photos are
// drawn with Korean writing; other languages get a text-free photo with
// an overlay of their own writing, placed where the image-position sheet
// says.
class PhotoUI : public Behaviour {
 public:
  static constexpr int kHideAll = -1;
  static constexpr int kHidePhoto = -2;

  void OnShowPhoto(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHidePhoto(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Sets the photo's picture (and the overlay) for photo `n`.
  void SetPhoto(int n);
  const std::string* FindLocalized(std::string_view name) const;
  void SetPhotoPartsActive(bool active);

  std::vector<std::string> photoSpriteList;
  std::vector<std::string> localizedSpriteList;
  WeakRef<Image> modelImage;
  WeakRef<Image> backgroundImage;
  WeakRef<Image> textImage;
  EventListeners listeners_;
};

}  // namespace cutline
