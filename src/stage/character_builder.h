#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "core/sprite_list.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class Image;

// One character's face positions by expression number, with a lookup that
// is safe for any number.
struct VectorList {
  std::vector<Vec2> vectors;

  std::optional<Vec2> Get(int index) const;
};

// The character portrait of the game screen, in front of the background
// and behind the text box: a body picture with a face laid over it, both
// chosen by the speaker and the expression of the cut. A speaker or an
// expression the game does not know greys the portrait shown; the
// protagonist, who has no portrait, leaves it as it is.
class CharacterBuilder : public Behaviour {
 public:
  static constexpr Vec2 kPlacement{0.0f, -30.0f};

  void OnShowCharacterModel(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHideCharacterModel(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnClearChracterModel(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnGrayScale(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnGrayScaleOff(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void SetFace(int characterIndex, int emotionIndex);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Listen();
  void SetPicture(Image& image, const std::string& picture);
  template <class F>
  void ForBoth(F&& change);

  std::vector<SpriteList> modelSpriteList;
  std::vector<SpriteList> faceSpriteList;
  std::vector<VectorList> facePositionList;
  std::string transparentSprite;
  WeakRef<Image> modelImage;
  WeakRef<Image> faceImage;
  Color deactivatedColor{0.5f, 0.5f, 0.5f, 1.0f};
  EventListeners listeners_;
};

}  // namespace cutline
