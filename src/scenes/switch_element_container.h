#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class SwitchElement;

// A room seen as a set of close-ups (the entrance, Soy's room): each show
// event opens the room with one of its switch elements; elements opened
// earlier stay open until the back button closes them all. The elements
// keep their states for the whole game scene.
class SwitchElementContainer : public Behaviour {
 public:
  // The element a show event opens, by its position in `elements`, and the
  // sound it makes as it opens (empty for none).
  struct Place {
    EVENT_TYPE showEvent;
    std::string_view sound;
  };

  void OnShow(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnBackButtonTouched();

  SwitchElement* Element(size_t position) const;

  void Deserialize(LayoutReader& reader) override;

 protected:
  explicit SwitchElementContainer(std::span<const Place> places) : places_(places) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Closes every element and the room.
  void HideAll();

  EventListeners listeners_;

 private:
  std::span<const Place> places_;
  std::vector<WeakRef<SwitchElement>> elements;
};

}  // namespace cutline
