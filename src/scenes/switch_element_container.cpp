/*
 * Opens a room at the close-up that belongs to an incoming event. Places and elements are matched
 * by position, so both lists must keep the same order. Listeners are added in Awake and kept until
 * OnDestroy, since the room is inactive when a show event has to open it.
 */
#include "scenes/switch_element_container.h"

#include <string>

#include "engine/layout_reader.h"
#include "hud/ui_sound.h"
#include "scenes/switch_element.h"

namespace cutline {

void SwitchElementContainer::Deserialize(LayoutReader& reader) {
  reader.Read("elements", elements);
  if (elements.size() != places_.size()) {
    reader.Fail("elements", "expected " + std::to_string(places_.size()) +
                                " switch elements, one per place of the room");
  }
}

void SwitchElementContainer::Awake() {
  for (const Place& place : places_) {
    listeners_.On(place.showEvent, onEvent::Bind<&SwitchElementContainer::OnShow>(this));
  }
}

void SwitchElementContainer::Start() {
  for (const WeakRef<SwitchElement>& element : elements) {
    if (!element) continue;
    // Each element is put into state 0 once, here; HideAll only deactivates nodes, so reopening
    // finds the state it was left in.
    element->Set(0);
    element->node().SetActive(false);
  }
  node().SetActive(false);
}

void SwitchElementContainer::OnDestroy() {
  listeners_.OffAll();
}

SwitchElement* SwitchElementContainer::Element(size_t position) const {
  return position < elements.size() ? elements[position].get() : nullptr;
}

void SwitchElementContainer::OnShow(EVENT_TYPE eventType, Object*, const EventArg&) {
  node().SetActive(true);
  for (size_t position = 0; position < places_.size(); ++position) {
    // The loop does not stop at a match, so places sharing one event would open together.
    if (places_[position].showEvent != eventType) continue;
    if (!places_[position].sound.empty()) PlayUiSound(places_[position].sound);
    if (SwitchElement* element = Element(position)) element->node().SetActive(true);
  }
}

void SwitchElementContainer::OnBackButtonTouched() {
  PlayUiSound("common_btn_2");
  HideAll();
}

void SwitchElementContainer::HideAll() {
  for (const WeakRef<SwitchElement>& element : elements) {
    if (element) element->node().SetActive(false);
  }
  node().SetActive(false);
}

}  // namespace cutline
